// The stored state of one achievement in "Save"/"成就": a JSON array of
// {"id": the achievement's number, "b": earned}. Keys this version does not
// know are kept with the record and written back after "id" and "b".
#pragma once
#include <optional>

#include <nlohmann/json.hpp>

class 成就数据类 {
 public:
  int id = 0;
  bool b = false;
  /// The record's other keys, as they were found (an object, or null for none).
  nlohmann::ordered_json 其他字段;

  成就数据类() = default;
  成就数据类(int id_, bool b_) : id(id_), b(b_) {}

  nlohmann::ordered_json 转JSON() const;
  /// A record of this form: an object whose "id" is a whole number in the int range and
  /// whose "b" is true or false. Anything else is none (and is kept by the caller as found).
  static std::optional<成就数据类> 读取(const nlohmann::ordered_json& e);
};
