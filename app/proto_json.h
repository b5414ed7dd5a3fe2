// The JSON form of payloads used by steelswarm-proto: a record is an object with
// "$type" (its full class name) first and then its members in stream order; a
// record array is {"$type": "<element class>[]", "$values": [...]}; an int32 array
// is a JSON array; null is null; a date-time is
// {"$type": "System.DateTime", "ticks": N, "kind": "Local" | "Utc" | "Unspecified"}.
#pragma once
#include <nlohmann/json.hpp>

#include "proto/codec/Payload.h"

namespace proto_json {

nlohmann::ordered_json to_json(const Protocol::Payload& payload);

/// The payload the JSON describes; unknown classes or members, values of the wrong
/// type and numbers out of range are errors.
Protocol::Result<Protocol::Payload> from_json(const nlohmann::ordered_json& j);

}  // namespace proto_json
