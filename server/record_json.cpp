/*
 * Converts weapon id lists and passive items to JSON text and back. The writers give a valid
 * array, "[]", even for an absent list. The readers check each element by itself and drop those of
 * the wrong shape, so one bad element does not cost the others.
 */
#include "server/record_json.h"

#include <nlohmann/json.hpp>

namespace server {
namespace Dto = Protocol::Dto;
using nlohmann::json;

std::string ids_json(const Dto::Int32Array& ids) {
  json out = json::array();
  if (ids)
    for (int32_t id : *ids) out.push_back(id);
  return out.dump();
}

std::vector<int32_t> ids_from_json(const std::string& text) {
  std::vector<int32_t> out;
  // With exceptions off, a failed parse gives a discarded value, which is_array() turns down
  // below.
  const json j = json::parse(text, nullptr, false);
  if (!j.is_array()) return out;
  for (const auto& v : j)
    if (v.is_number_integer()) out.push_back(v.get<int32_t>());
  return out;
}

std::string passives_json(const Dto::Array<Dto::排行榜数据_被动道具>& items) {
  json out = json::array();
  if (items)
    for (const auto& item : *items)
      if (item) out.push_back(json::array({item->道具id, item->道具数量}));
  return out.dump();
}

std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>> passives_from_json(const std::string& text) {
  std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>> out;
  const json j = json::parse(text, nullptr, false);
  if (!j.is_array()) return out;
  for (const auto& v : j)
    if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer())
      out.push_back(std::make_shared<Dto::排行榜数据_被动道具>(v[0].get<int32_t>(), v[1].get<int32_t>()));
  return out;
}

}  // namespace server
