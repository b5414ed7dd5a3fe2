// The interface's side of the presentation port: damage numbers, sound
// players, creature icons, the death and system message panels, the panel
// manager's state and the slot markers of the management panel. The boot
// (content) installs it; tests that look at the view install it too.
#pragma once
#include "game/core/表现端口.h"

class 界面表现端口 : public 表现端口 {
 public:
  void 伤害数字(int 数值, 伤害参数类型 类型, eng::Vec3 位置, eng::Object* 目标) override;
  void 播放一次音效(eng::Object* 坐标, const std::vector<std::string>& 音源) override;
  eng::AudioSource* 音效播放器(eng::Object& 物体) override;
  void 生物图标(eng::Object& 生物) override;
  void 打开死亡面板(eng::Object* 面板) override;
  void 系统消息(const std::string& 文本, float 秒) override;
  void 撤回系统消息(const std::string& 前缀) override;
  void 提示面板(const std::string& 标题, const std::string& 内容) override;
  void 载入主菜单() override;
  void 本局结算() override;
  bool 面板已打开() const override;
  void 关闭面板() override;
  bool 管理模式() const override;
  eng::Object* 创建武器槽标记(eng::Object& 武器槽) override;
  void 刷新武器槽标记(eng::Object& 标记) override;
  bool 已选中炮台() const override;
  void 配件已安装() override;
  void 刷新武器列表() override;
  void 打开武器列表(eng::Object* 接收者, 武器列表用途 用途, const eng::OrderedMap<int, int>& 道具组, int 最大道具数量,
                    bool 打开价格) override;
  void 刷新武器列表显示(const eng::OrderedMap<int, int>& 道具组, int 最大道具数量) override;

  /// Installs a fresh interface port.
  static void 安装();
};
