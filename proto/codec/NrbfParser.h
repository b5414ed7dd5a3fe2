// First step of reading a payload: checks the stream record by record against the
// record classes and collects its objects by id. No record object is built here;
// references are resolved afterwards (NrbfReader), when every object is known.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "proto/codec/Payload.h"

namespace Protocol::Nrbf {

/// A member or element value: an inline primitive, null, a run of null elements, or
/// a reference to an object of the stream (strings written in place get an id too).
struct Value {
  enum class Kind : uint8_t { Null, NullRun, Primitive, Reference };
  Kind kind = Kind::Null;
  /// Int32 or raw DateTime for Primitive, element count for NullRun, object id for Reference.
  int64_t number = 0;
};

struct Object {
  enum class Kind : uint8_t { Record, String, RecordArray, Int32Array };
  Kind kind = Kind::Record;
  /// Record class index of a record, or of the elements of a record array.
  std::size_t record = 0;
  /// Members in stream order, or the elements of a record array.
  std::vector<Value> values;
  std::string text;
  std::vector<int32_t> ints;
};

struct Stream {
  int32_t root_id = 0;
  std::unordered_map<int32_t, Object> objects;
};

/// The objects of one complete stream, or why the bytes are not one.
Result<Stream> parse(std::span<const uint8_t> bytes);

}  // namespace Protocol::Nrbf
