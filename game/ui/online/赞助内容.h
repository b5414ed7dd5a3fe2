// One row of the sponsor list: the sponsor it shows, and the gallery of
// pictures and sounds every row carries. Clicking the row opens the content view.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/ui/online/获取赞助列表.h"

class 赞助内容 : public eng::Comp<赞助内容> {
 public:
  /// Sound clips and pictures of the gallery (resource names), the same on every row.
  std::vector<std::string> 音效文件;
  std::vector<std::string> 图片;
  获取赞助列表::赞助数据 数据;

  /// Opens the content view for this row.
  void 按钮_打开内容();

  /// A clone starts without listeners: every row hooks its own button.
  void on_create() override;
};
