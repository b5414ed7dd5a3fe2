// How a record's lists are kept in a text column, the same in every database: the
// weapon ids as a JSON array, the passive items as [id, count] pairs. Reading is
// forgiving: what does not parse reads as an empty list.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "proto/records/Dto.h"

namespace server {

std::string ids_json(const Protocol::Dto::Int32Array& ids);
std::vector<int32_t> ids_from_json(const std::string& text);

std::string passives_json(const Protocol::Dto::Array<Protocol::Dto::排行榜数据_被动道具>& items);
std::vector<std::shared_ptr<Protocol::Dto::排行榜数据_被动道具>> passives_from_json(const std::string& text);

}  // namespace server
