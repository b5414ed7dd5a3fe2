// Small shared tools: weighted picks, random directions, time differences,
// and whole-object saving and loading of device files.
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

class 工具 {
 public:
  /// Weighted pick: index i with probability weight i / total; the last index when the total is 0.
  static int 计算概率(const std::vector<int>& 概率组);
  /// The pick for a drawn r in [0, total): the first index whose weight exceeds what is left
  /// of r after the earlier weights; the last index when none does.
  static int 按权重选择(const std::vector<int>& 概率组, int32_t r);
  /// A random unit direction in the plane (zero stays zero).
  static eng::Vec3 随机方向();
  /// (原时间 - 目标时间) in whole seconds, truncated toward zero.
  static int 时间差(std::time_t 原时间, std::time_t 目标时间);

  /// Serialises obj (to_json into nlohmann::ordered_json, fields in declaration
  /// order) into 文件夹/文件名称.json. True on success; failures are logged.
  template <class T>
  static bool 保存数据(const T& obj, const std::string& 文件夹, const std::string& 文件名称) {
    nlohmann::ordered_json j;
    try {
      j = obj;
    } catch (const std::exception& e) {
      记录保存失败(文件夹, 文件名称, e.what());
      return false;
    }
    return 保存JSON(j, 文件夹, 文件名称);
  }
  /// Reads 文件夹/文件名称.json as T (from_json); none when missing or unreadable.
  template <class T>
  static std::optional<T> 加载数据(const std::string& 文件夹, const std::string& 文件名称) {
    std::optional<nlohmann::ordered_json> j = 加载JSON(文件夹, 文件名称);
    if (!j) return std::nullopt;
    try {
      return j->template get<T>();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  static bool 保存JSON(const nlohmann::ordered_json& j, const std::string& 文件夹, const std::string& 文件名称);
  static std::optional<nlohmann::ordered_json> 加载JSON(const std::string& 文件夹, const std::string& 文件名称);
  static void 记录保存失败(const std::string& 文件夹, const std::string& 文件名称, const std::string& 原因);
};
