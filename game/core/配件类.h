// The item record: every item, turret and drone of the catalogue, with the
// resource paths of its template and icon derived from its kind and name.
#pragma once
#include <string>

/// Item kinds (stored as int).
enum class 道具种类 : int { 被动道具 = 0, 主动道具 = 1, 炮台 = 2, 芯片 = 3 };

/// The weapon-slot kind a turret fits.
enum class 配件部位 : int { 通用 = 0, 攻击A = 1, 支援 = 2, 功能 = 3, 医疗 = 4 };

struct 配件类 {
  int ID = 0;
  /// Display name, also the last part of the template path.
  std::string Name;
  std::string 描述;
  /// Resource path of the item's template object.
  std::string 地址;
  /// Resource path of its icon.
  std::string 图片;
  /// Material value, the base of its price.
  int 所需材料数 = 0;
  ::道具种类 道具种类 = ::道具种类::被动道具;
  /// The slot kind a turret fits; 通用 for other kinds.
  配件部位 部位 = 配件部位::通用;

  /// Template folder of each kind ("物体/道具/炮台/" …).
  static std::string 模板前缀(::道具种类 种类);
  static inline const std::string 炮台图片前缀 = "Texture/UI/炮台图片/";
  static inline const std::string 道具图片前缀 = "Texture/UI/道具图片/";

  配件类() = default;
  /// Turret form. A turret's icon is 炮台图片前缀 + 图片key, and its description
  /// becomes "消耗能量: <cost>" when its template carries a turret that reports
  /// an energy cost; other kinds get 道具图片前缀 + 图片key and 部位 通用.
  配件类(int ID, std::string Name, std::string 描述, const std::string& 图片key, int 所需材料数,
         ::道具种类 种类, 配件部位 部位);
  /// Item form: the icon is 道具图片前缀 + the decimal ID; a turret fits 通用 slots.
  配件类(int ID, std::string Name, std::string 描述, int 所需材料数, ::道具种类 种类);
  /// Short form: no description, no material value; a turret fits 攻击A slots
  /// and shows the bare turret picture folder.
  配件类(int ID, std::string Name, ::道具种类 种类);
};
