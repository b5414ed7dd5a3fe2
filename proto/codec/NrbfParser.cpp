#include "proto/codec/NrbfParser.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "proto/codec/ClassDescription.h"
#include "proto/codec/NrbfFormat.h"
#include "proto/codec/Utf8.h"

namespace Protocol::Nrbf {
namespace {

/// One member as the class record must describe it.
struct MemberLayout {
  std::string_view name;
  BinaryType type;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string_view class_name;                     // Class
};

template <class M>
MemberLayout layout_of(std::string_view name) {
  if constexpr (std::is_same_v<M, int32_t>) return {name, BinaryType::Primitive, PrimitiveType::Int32, {}};
  if constexpr (std::is_same_v<M, Dto::DateTime>) return {name, BinaryType::Primitive, PrimitiveType::DateTime, {}};
  if constexpr (std::is_same_v<M, Dto::String>) return {name, BinaryType::String, PrimitiveType::Int32, {}};
  if constexpr (std::is_same_v<M, Dto::Int32Array>) return {name, BinaryType::PrimitiveArray, PrimitiveType::Int32, {}};
  if constexpr (requires { typename M::element_type; })
    return {name, BinaryType::Class, PrimitiveType::Int32, Schema<typename M::element_type>::name};
  if constexpr (requires { typename M::value_type::value_type::element_type; })
    return {name, BinaryType::Class, PrimitiveType::Int32, Schema<typename M::value_type::value_type::element_type>::array_name};
}

const std::vector<std::vector<MemberLayout>>& member_layouts() {
  static const auto layouts = [] {
    std::vector<std::vector<MemberLayout>> all(record_count);
    for (std::size_t i = 0; i < record_count; ++i)
      with_record(i, [&]<class C>() {
        for_each_field<C>([&](const auto& f) {
          using M = std::remove_cvref_t<decltype(std::declval<C&>().*(f.member))>;
          all[i].push_back(layout_of<M>(f.name));
        });
      });
    return all;
  }();
  return layouts;
}

const ClassDescription& description_of(std::size_t record) {
  static const auto all = [] {
    std::vector<const ClassDescription*> d(record_count);
    for (std::size_t i = 0; i < record_count; ++i) d[i] = &class_description(i);
    return d;
  }();
  return *all[record];
}

bool is_object_record(uint8_t t) {
  switch (static_cast<RecordType>(t)) {
    case RecordType::ClassWithId:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
      return true;
    default:
      return false;
  }
}

class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, Stream& stream) : in_(bytes), stream_(stream) { stream_.reset(bytes.size()); }

  std::string run() {
    header();
    while (ok()) {
      const uint8_t t = u8();
      if (!ok()) break;
      if (t == static_cast<uint8_t>(RecordType::MessageEnd)) break;
      if (t == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        library();
      } else if (is_object_record(t)) {
        if (object(t, 0) == stream_.root_id && ok()) root_on_top_ = true;
      } else {
        fail("unexpected record type " + std::to_string(t));
      }
    }
    if (ok() && pos_ != in_.size()) fail("bytes after the end of the payload");
    if (ok() && !stream_.object(stream_.root_id)) fail("the root object is never written");
    // A standard reader takes the root only from a record of its own, not from an
    // object written inside another one's member.
    if (ok() && !root_on_top_) fail("the root object is written inside another object");
    return error_;
  }

 private:
  std::span<const uint8_t> in_;
  std::size_t pos_ = 0;
  std::string error_;
  Stream& stream_;
  int32_t library_id_ = 0;
  bool root_on_top_ = false;

  bool ok() const { return error_.empty(); }
  void fail(std::string why) {
    if (ok()) error_ = std::move(why);
  }
  std::size_t left() const { return in_.size() - pos_; }
  bool need(std::size_t n) {
    if (ok() && left() < n) fail("payload truncated");
    return ok();
  }
  // The bytes are read through a local pointer: a byte store could alias pos_, which
  // would then be written back after every byte.
  uint8_t u8() { return need(1) ? in_[pos_++] : 0; }
  int32_t i32() {
    if (!need(4)) return 0;
    const uint8_t* p = in_.data() + pos_;
    pos_ += 4;
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
  }
  int64_t i64() {
    if (!need(8)) return 0;
    const uint8_t* p = in_.data() + pos_;
    pos_ += 8;
    uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= uint64_t{p[k]} << (8 * k);
    return static_cast<int64_t>(v);
  }
  /// A length-prefixed string; the raw bytes, checked against the input left.
  std::string_view raw_text() {
    uint32_t n = 0;
    for (int k = 0;; ++k) {
      const uint8_t b = u8();
      if (!ok()) return {};
      if (k == 4 && (b & 0x80)) {
        fail("string length prefix too long");
        return {};
      }
      if (k == 4 && b > 0x07) {
        fail("string length out of range");
        return {};
      }
      n |= uint32_t{b & 0x7Fu} << (7 * k);
      if (!(b & 0x80)) break;
    }
    if (!need(n)) return {};
    std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  /// Reads a string that must be `want`; `what` names it in the error (made only then).
  template <class What>
  bool expect_text(std::string_view want, What&& what) {
    const std::string_view got = raw_text();
    if (ok() && got != want) fail(std::string(what()) + " \"" + sanitize_utf8(got) + "\", expected \"" + std::string(want) + "\"");
    return ok();
  }

  void header() {
    if (u8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return fail("payload does not start with a stream header");
    stream_.root_id = i32();
    i32();  // header id: no header objects are used
    const int32_t major = i32(), minor = i32();
    if (ok() && (major != 1 || minor != 0)) fail("unsupported stream version");
    if (ok() && stream_.root_id <= 0) fail("invalid root id");
  }

  /// Claims an object or library id: positive, used once, within the object limit.
  bool claim(int32_t id, uint32_t index) {
    if (!ok()) return false;
    if (id <= 0) fail("invalid object id " + std::to_string(id));
    else if (!stream_.ids.claim(id, index)) fail("object id " + std::to_string(id) + " used twice");
    else if (stream_.ids.size() > MaxObjects) fail("too many objects");
    return ok();
  }

  void library() {
    const int32_t id = i32();
    if (!claim(id, ObjectIds::Library)) return;
    if (library_id_ != 0) return fail("a second library");
    if (!expect_text(LibraryName, [] { return "unknown library"; })) return;
    library_id_ = id;
  }

  void expect_library(int32_t id) {
    if (ok() && (library_id_ == 0 || id != library_id_)) fail("class of an unknown library");
  }

  /// The index of a new object with that id, or NoObject after a failure. Objects
  /// are held by index: reading the ones written inside it adds to the list.
  static constexpr uint32_t NoObject = ObjectIds::None;
  uint32_t new_object(int32_t id, Object::Kind kind) {
    const auto index = static_cast<uint32_t>(stream_.objects.size());
    if (!claim(id, index)) return NoObject;
    stream_.objects.emplace_back().kind = kind;
    return index;
  }

  /// One object record; returns its id (0 after a failure).
  int32_t object(uint8_t t, int depth) {
    if (depth > MaxDepth) {
      fail("objects nested too deep");
      return 0;
    }
    const int32_t id = i32();
    switch (static_cast<RecordType>(t)) {
      case RecordType::BinaryObjectString: {
        const std::string_view s = raw_text();
        const uint32_t o = ok() ? new_object(id, Object::Kind::String) : NoObject;
        if (o == NoObject) break;
        // Sound text (nearly all of it) stays where it is in the payload.
        stream_.objects[o].text = valid_utf8(s) ? s : std::string_view(stream_.repaired.emplace_front(sanitize_utf8(s)));
        break;
      }
      case RecordType::ClassWithMembersAndTypes: class_with_members(id, depth); break;
      case RecordType::ClassWithId: {
        const int32_t metadata = i32();
        if (!ok()) break;
        const Object* known = stream_.object(metadata);
        if (!known || !known->describes_class) {
          fail("ClassWithId refers to a class not described before");
          break;
        }
        const uint32_t record = known->record;
        members(new_object(id, Object::Kind::Record), record, depth);
        break;
      }
      case RecordType::BinaryArray: record_array(id, depth); break;
      case RecordType::ArraySinglePrimitive: int_array(id); break;
      default: fail("unexpected record type " + std::to_string(t));
    }
    return ok() ? id : 0;
  }

  void class_with_members(int32_t id, int depth) {
    const std::size_t start = pos_;
    const std::string_view name = raw_text();
    if (!ok()) return;
    const std::size_t record = record_by_name(name);
    if (record == record_count) return fail("unknown class \"" + sanitize_utf8(name) + "\"");
    if (!described_as_written(start, record)) check_description(name, record);
    const uint32_t o = ok() ? new_object(id, Object::Kind::Record) : NoObject;
    if (o == NoObject) return;
    stream_.objects[o].describes_class = true;
    members(o, record, depth);
  }

  /// Whether the class description from `start` (its name) is byte for byte the one
  /// a writer makes, with this stream's library; it is then passed over whole. What
  /// it accepts, the member-by-member check would too.
  bool described_as_written(std::size_t start, std::size_t record) {
    const ClassDescription& d = description_of(record);
    if (library_id_ == 0 || in_.size() - start < d.bytes.size()) return false;
    const uint8_t* p = in_.data() + start;
    std::size_t at = 0;
    for (std::size_t library : d.library_at) {
      if (std::memcmp(p + at, d.bytes.data() + at, library - at) != 0) return false;
      const uint8_t* id = p + library;
      if (static_cast<int32_t>(uint32_t{id[0]} | uint32_t{id[1]} << 8 | uint32_t{id[2]} << 16 | uint32_t{id[3]} << 24) != library_id_)
        return false;
      at = library + 4;
    }
    pos_ = start + d.bytes.size();
    return true;
  }

  /// The class description after its name, member by member, failing at the first
  /// difference.
  void check_description(std::string_view name, std::size_t record) {
    const auto& layout = member_layouts()[record];
    // The class name is the record's own (it matched), so it needs no repair in messages.
    const auto cls = [&] { return std::string(name); };
    const int32_t count = i32();
    if (ok() && count != static_cast<int32_t>(layout.size())) return fail(cls() + ": wrong member count");
    for (const MemberLayout& m : layout)
      if (!expect_text(m.name, [&] { return cls() + ": member"; })) return;
    for (const MemberLayout& m : layout)
      if (u8() != static_cast<uint8_t>(m.type) && ok()) return fail(cls() + ": member " + std::string(m.name) + " has another type");
    for (const MemberLayout& m : layout) {
      if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) {
        if (u8() != static_cast<uint8_t>(m.primitive) && ok()) return fail(cls() + ": member " + std::string(m.name) + " has another type");
      } else if (m.type == BinaryType::Class) {
        if (!expect_text(m.class_name, [&] { return cls() + ": member " + std::string(m.name) + " of class"; })) return;
        expect_library(i32());
      }
    }
    expect_library(i32());
  }

  void members(uint32_t o, std::size_t record, int depth) {
    if (o == NoObject) return;
    const auto& layout = member_layouts()[record];
    // The members' room is taken first; objects written inside them come after it.
    const auto first = static_cast<uint32_t>(stream_.values.size());
    stream_.values.resize(first + layout.size());
    Object& object = stream_.objects[o];
    object.record = static_cast<uint32_t>(record);
    object.first_value = first;
    object.value_count = static_cast<uint32_t>(layout.size());
    for (std::size_t k = 0; k < layout.size(); ++k) {
      if (!ok()) return;
      const MemberLayout& m = layout[k];
      Value v;
      if (m.type == BinaryType::Primitive) {
        v.kind = Value::Kind::Primitive;
        v.number = m.primitive == PrimitiveType::Int32 ? i32() : date_time();
      } else {
        v = reference(depth, false, 0);
      }
      stream_.values[first + k] = v;
    }
  }

  int64_t date_time() {
    const int64_t raw = i64();
    const int64_t ticks = raw & 0x3FFF'FFFF'FFFF'FFFF;
    if (ok() && ticks > Dto::DateTime::MaxTicks) fail("date-time out of range");
    return raw;
  }

  /// A member or element that is not primitive: null, a null run (elements only),
  /// a reference, or an object written in place.
  Value reference(int depth, bool element, int64_t elements_left) {
    Value v;
    for (;;) {
      const uint8_t t = u8();
      if (!ok()) return v;
      switch (static_cast<RecordType>(t)) {
        case RecordType::BinaryLibrary: library(); continue;
        case RecordType::ObjectNull: return v;
        case RecordType::MemberReference:
          v.kind = Value::Kind::Reference;
          v.number = i32();
          if (ok() && v.number <= 0) fail("invalid reference");
          return v;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
          if (!element) {
            fail("null run outside an array");
            return v;
          }
          v.kind = Value::Kind::NullRun;
          v.number = t == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ? u8() : i32();
          if (ok() && (v.number < 1 || v.number > elements_left)) fail("null run beyond the end of its array");
          return v;
        default:
          if (!is_object_record(t)) {
            fail("unexpected record type " + std::to_string(t));
            return v;
          }
          v.kind = Value::Kind::Reference;
          v.number = object(t, depth + 1);
          return v;
      }
    }
  }

  int32_t array_length() {
    const int32_t n = i32();
    if (ok() && (n < 0 || n > MaxArrayLength)) fail("array length out of range");
    return n;
  }

  void record_array(int32_t id, int depth) {
    if (u8() != SingleArray && ok()) return fail("only single-dimensional arrays are accepted");
    if (i32() != 1 && ok()) return fail("only arrays of rank 1 are accepted");
    const int32_t length = array_length();
    if (u8() != static_cast<uint8_t>(BinaryType::Class) && ok()) return fail("array elements are not records");
    const std::string_view name = raw_text();
    if (!ok()) return;
    const std::size_t record = record_by_name(name);
    if (record == record_count) return fail("unknown class \"" + sanitize_utf8(name) + "\"");
    expect_library(i32());
    const uint32_t o = ok() ? new_object(id, Object::Kind::RecordArray) : NoObject;
    if (o == NoObject) return;
    // The element count is unknown until the end (null runs), and elements may hold
    // arrays of their own: they gather on a stack and move to the stream at the end.
    std::vector<Value>& elements = stream_.elements;
    const std::size_t mark = elements.size();
    for (int64_t i = 0; i < length && ok();) {
      const Value v = reference(depth, true, length - i);
      i += v.kind == Value::Kind::NullRun ? v.number : 1;
      elements.push_back(v);
    }
    Object& object = stream_.objects[o];
    object.record = static_cast<uint32_t>(record);
    object.length = static_cast<uint32_t>(length);
    object.first_value = static_cast<uint32_t>(stream_.values.size());
    object.value_count = static_cast<uint32_t>(elements.size() - mark);
    stream_.values.insert(stream_.values.end(), elements.begin() + static_cast<std::ptrdiff_t>(mark), elements.end());
    elements.resize(mark);
  }

  void int_array(int32_t id) {
    const int32_t length = array_length();
    if (u8() != static_cast<uint8_t>(PrimitiveType::Int32) && ok()) return fail("primitive array is not of Int32");
    if (ok() && static_cast<std::size_t>(length) * 4 > left()) return fail("payload truncated");
    const uint32_t o = ok() ? new_object(id, Object::Kind::Int32Array) : NoObject;
    if (o == NoObject) return;
    stream_.objects[o].ints = in_.data() + pos_;
    stream_.objects[o].int_count = static_cast<uint32_t>(length);
    pos_ += 4 * static_cast<std::size_t>(length);
  }
};

}  // namespace

void ObjectIds::reset(std::size_t dense_limit) {
  std::fill(dense_.begin(), dense_.begin() + static_cast<std::ptrdiff_t>(dense_used_), 0);
  dense_used_ = 0;
  dense_limit_ = dense_limit;
  if (!sparse_.empty()) sparse_.clear();
  count_ = 0;
}

bool ObjectIds::claim_elsewhere(int32_t id, uint32_t index) {
  const auto at = static_cast<std::size_t>(id);
  if (id > 0 && at < dense_limit_) {
    // The table grows as the ids come.
    dense_.resize(std::min(dense_limit_, std::max({std::size_t{64}, 2 * dense_.size(), at + 1})), 0);
    return claim(id, index);
  }
  if (!sparse_.emplace(id, index).second) return false;
  ++count_;
  return true;
}

uint32_t ObjectIds::find_elsewhere(int32_t id) const {
  const auto it = sparse_.find(id);
  return it == sparse_.end() ? None : it->second;
}

void ObjectIds::trim(std::size_t keep) {
  if (dense_.size() > keep) std::vector<uint32_t>().swap(dense_);
  if (sparse_.size() > keep) std::unordered_map<int32_t, uint32_t>().swap(sparse_);
  dense_used_ = 0;
}

void Stream::reset(std::size_t size) {
  root_id = 0;
  objects.clear();
  values.clear();
  elements.clear();
  repaired.clear();
  // Every object takes at least five bytes, and an honest writer numbers them from 1.
  ids.reset(std::min<std::size_t>(size / 4 + 16, MaxObjects + 1));
}

void Stream::trim() {
  // Room for a few pages; a stream beyond that gives its room back.
  constexpr std::size_t Keep = 4096;
  if (objects.capacity() > Keep) std::vector<Object>().swap(objects);
  if (values.capacity() > 4 * Keep) std::vector<Value>().swap(values);
  if (elements.capacity() > 4 * Keep) std::vector<Value>().swap(elements);
  repaired.clear();
  ids.reset(0);
  ids.trim(4 * Keep);
}

std::string parse(std::span<const uint8_t> bytes, Stream& stream) { return Parser(bytes, stream).run(); }

}  // namespace Protocol::Nrbf
