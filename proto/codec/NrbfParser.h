// First step of reading a payload: checks the stream record by record against the
// record classes and collects its objects by id. No record object is built here;
// references are resolved afterwards (NrbfReader), when every object is known.
#pragma once
#include <cstdint>
#include <forward_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
  /// A record whose own record described its class, which later ClassWithId records may name.
  bool describes_class = false;
  /// Record class index of a record, or of the elements of a record array.
  uint32_t record = 0;
  /// Members in stream order, or the elements of a record array: Stream::values from here.
  uint32_t first_value = 0, value_count = 0;
  /// Elements of a record array (a null run is one value for many elements).
  uint32_t length = 0;
  /// A string's text: the payload's own bytes when they are sound UTF-8, else repaired.
  std::string_view text;
  /// An int32 array's elements, little-endian, in the payload's bytes.
  const uint8_t* ints = nullptr;
  uint32_t int_count = 0;

  // What the reader has built of it, where it was first placed, held as class `held_as`:
  /// a record: its shared pointer; a record array: its elements.
  const void* built = nullptr;
  uint32_t held_as = 0;
};

/// Object and library ids, each used once: small ids (all that an honest writer uses,
/// which numbers objects from 1) in a table, others in a map.
class ObjectIds {
 public:
  static constexpr uint32_t None = UINT32_MAX;
  static constexpr uint32_t Library = UINT32_MAX - 1;

  /// Forgets every id; ids below `dense_limit` go to the table from now on.
  void reset(std::size_t dense_limit);
  /// Records the id as the object at `index` (or Library); false when it was used before.
  bool claim(int32_t id, uint32_t index) {
    const auto at = static_cast<std::size_t>(id);
    if (id <= 0 || at >= dense_.size() || at >= dense_limit_) return claim_elsewhere(id, index);
    if (dense_[at] != 0) return false;
    dense_[at] = index + 1;
    if (at >= dense_used_) dense_used_ = at + 1;
    ++count_;
    return true;
  }
  /// The object index of the id, Library, or None.
  uint32_t find(int32_t id) const {
    const auto at = static_cast<std::size_t>(id);
    if (id > 0 && at < dense_limit_) return at < dense_used_ ? dense_[at] - 1 : None;  // 0 - 1 is None
    return find_elsewhere(id);
  }
  std::size_t size() const { return count_; }
  /// Lets go of a table grown for an unusually large stream.
  void trim(std::size_t keep);

 private:
  bool claim_elsewhere(int32_t id, uint32_t index);
  uint32_t find_elsewhere(int32_t id) const;

  std::vector<uint32_t> dense_;  // index + 1, or 0 for an unused id; grown as ids come
  std::size_t dense_limit_ = 0;
  std::size_t dense_used_ = 0;   // entries below this may be set
  std::unordered_map<int32_t, uint32_t> sparse_;
  std::size_t count_ = 0;
};

/// The objects of one stream. Texts and int arrays refer to the payload's bytes: the
/// stream is valid while they are. One stream is reused read after read, so that
/// its tables are not made anew for every payload.
struct Stream {
  int32_t root_id = 0;
  std::vector<Object> objects;
  std::vector<Value> values;
  ObjectIds ids;
  /// Texts with damaged UTF-8, after repair (a list, so that their addresses stay put).
  std::forward_list<std::string> repaired;
  /// Elements of the record arrays being read, innermost last, before they move to `values`.
  std::vector<Value> elements;

  /// Empty again, for a stream of `size` bytes.
  void reset(std::size_t size);
  /// Lets go of the room an unusually large stream needed.
  void trim();

  /// The object with that id, or null (never written, or the library).
  const Object* object(int32_t id) const {
    const uint32_t i = ids.find(id);
    return i < objects.size() ? &objects[i] : nullptr;
  }
  Object* object(int32_t id) { return const_cast<Object*>(std::as_const(*this).object(id)); }
  std::span<const Value> values_of(const Object& o) const { return std::span(values).subspan(o.first_value, o.value_count); }
};

/// Reads the objects of one complete stream into `stream` (reset first); the reason
/// the bytes are not one, or empty.
std::string parse(std::span<const uint8_t> bytes, Stream& stream);

}  // namespace Protocol::Nrbf
