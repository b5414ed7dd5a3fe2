// A headless game with the achievement system on a systems object (next to the
// settings holder, as the boot scene places it), the four achievements
// defined, their reward vehicles in the table (locked), and a pop-up template
// under a canvas.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/achievements/成就系统.h"
#include "game/core/字典.h"
#include "game/core/机型参数类.h"
#include "game/ui/界面构建.h"
#include "tests/game/core/游戏测试夹具.h"

struct 成就测试 : 游戏测试 {
  using 名称 = 成就类::成就名称类型;
  std::filesystem::path 存档 = app.platform().data_dir() / "Save";
  std::filesystem::path 文件 = 存档 / "成就.json";
  eng::Object* 弹出列表 = nullptr;
  eng::Object* 样板 = nullptr;
  eng::Object* 系统 = nullptr;

  成就测试() {
    for (int id : {2, 101, 102, 202, 501})
      字典::配置机型(机型参数类(id, "车" + std::to_string(id), 100, 0, 8, 2, 操作模式::经典, 100, 1, id == 101));
    eng::Object& 画布 = 界面::画布("成就画布");
    弹出列表 = &界面::矩形(画布, "列表", 界面::右上, {-300, -300}, {560, 400});
    样板 = &界面::图片(画布, "样板", 界面::右上, {-300, -200}, {560, 120}, {0, 0, 0, 1}).object();
    界面::图片(*样板, "图标", 界面::左, {60, 0}, {96, 96}, {1, 1, 1, 1});
    界面::文字(*样板, "Text", "", 界面::左, {330, 0}, {400, 50}, 36);
    样板->set_active(false);
  }

  static std::vector<成就类> 定义() {
    return {{名称::我比你更毒呢, "毒", "图/501"},
            {名称::墨翁也无法触及的高度, "高", "图/2"},
            {名称::冠军, "冠", "图/202"},
            {名称::成就_奔跑吧风暴雨燕, "燕", "图/102"}};
  }

  /// The systems object with the settings holder and the achievement system; it loads
  /// "Save"/"成就" as it is created (a launch of the game).
  成就系统& 启动() {
    eng::Object& o = e.create("游戏系统");
    o.set_active(false);
    o.add<游戏设置>();
    auto* s = o.add<成就系统>();
    s->成就定义列表 = 定义();
    s->样板 = 样板->ref();
    s->列表 = 弹出列表->ref();
    o.set_active(true);
    系统 = &o;
    return *s;
  }
  /// The game closes: the systems go (the file stays).
  void 关闭() {
    eng::destroy(系统);
    app.run_frames(1);
    系统 = nullptr;
  }

  static bool 已获得(名称 n) {
    const 成就类* a = 成就系统::查找(n);
    return a && a->完成状态;
  }
  static bool 已解锁(int id) {
    const 机型参数类* v = 字典::机型.find(id);
    return v && v->解锁;
  }
  static void 上锁(int id) {
    if (机型参数类* v = 字典::机型.find(id)) v->解锁 = false;
  }
  /// The pop-ups shown now (the active rows under the list).
  std::vector<std::string> 弹出() const {
    std::vector<std::string> out;
    for (const auto& c : 弹出列表->children())
      if (const eng::Object* o = c.get(); o && o->active_self() && !o->destroyed_pending())
        if (const eng::Object* t = o->find_child("Text")) out.push_back(t->get<eng::UiText>()->text);
    return out;
  }

  void 写(const std::string& bytes) {
    std::filesystem::create_directories(存档);
    std::ofstream(文件, std::ios::binary) << bytes;
  }
  std::string 读() const { return 读(文件); }
  static std::string 读(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  nlohmann::ordered_json 读JSON() const { return nlohmann::ordered_json::parse(读(), nullptr, false); }
};
