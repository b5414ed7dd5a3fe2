#include "proto/codec/NrbfParser.h"

#include <string_view>
#include <unordered_set>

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
  explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

  Result<Stream> run() {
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
    if (ok() && !stream_.objects.count(stream_.root_id)) fail("the root object is never written");
    // A standard reader takes the root only from a record of its own, not from an
    // object written inside another one's member.
    if (ok() && !root_on_top_) fail("the root object is written inside another object");
    if (!ok()) return Result<Stream>::fail(error_);
    return Result<Stream>::ok(std::move(stream_));
  }

 private:
  std::span<const uint8_t> in_;
  std::size_t pos_ = 0;
  std::string error_;
  Stream stream_;
  int32_t library_id_ = 0;
  bool root_on_top_ = false;
  std::unordered_set<int32_t> ids_;
  /// Objects whose record described their class, by id, for ClassWithId.
  std::unordered_map<int32_t, std::size_t> class_of_;

  bool ok() const { return error_.empty(); }
  void fail(std::string why) {
    if (ok()) error_ = std::move(why);
  }
  std::size_t left() const { return in_.size() - pos_; }
  bool need(std::size_t n) {
    if (ok() && left() < n) fail("payload truncated");
    return ok();
  }
  uint8_t u8() { return need(1) ? in_[pos_++] : 0; }
  int32_t i32() {
    if (!need(4)) return 0;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= uint32_t{in_[pos_++]} << (8 * k);
    return static_cast<int32_t>(v);
  }
  int64_t i64() {
    if (!need(8)) return 0;
    uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= uint64_t{in_[pos_++]} << (8 * k);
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
  bool expect_text(std::string_view want, const char* what) {
    const std::string_view got = raw_text();
    if (ok() && got != want) fail(std::string(what) + " \"" + sanitize_utf8(got) + "\", expected \"" + std::string(want) + "\"");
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
  bool claim(int32_t id) {
    if (!ok()) return false;
    if (id <= 0) fail("invalid object id " + std::to_string(id));
    else if (!ids_.insert(id).second) fail("object id " + std::to_string(id) + " used twice");
    else if (ids_.size() > MaxObjects) fail("too many objects");
    return ok();
  }

  void library() {
    const int32_t id = i32();
    if (!claim(id)) return;
    if (library_id_ != 0) return fail("a second library");
    if (!expect_text(LibraryName, "unknown library")) return;
    library_id_ = id;
  }

  void expect_library(int32_t id) {
    if (ok() && (library_id_ == 0 || id != library_id_)) fail("class of an unknown library");
  }

  Object* new_object(int32_t id, Object::Kind kind) {
    if (!claim(id)) return nullptr;
    Object& o = stream_.objects[id];
    o.kind = kind;
    return &o;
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
        if (Object* o = ok() ? new_object(id, Object::Kind::String) : nullptr) o->text = sanitize_utf8(s);
        break;
      }
      case RecordType::ClassWithMembersAndTypes: class_with_members(id, depth); break;
      case RecordType::ClassWithId: {
        const int32_t metadata = i32();
        if (!ok()) break;
        const auto known = class_of_.find(metadata);
        if (known == class_of_.end()) {
          fail("ClassWithId refers to a class not described before");
          break;
        }
        members(new_object(id, Object::Kind::Record), known->second, depth);
        break;
      }
      case RecordType::BinaryArray: record_array(id, depth); break;
      case RecordType::ArraySinglePrimitive: int_array(id); break;
      default: fail("unexpected record type " + std::to_string(t));
    }
    return ok() ? id : 0;
  }

  void class_with_members(int32_t id, int depth) {
    const std::string_view name = raw_text();
    if (!ok()) return;
    const std::size_t record = record_by_name(name);
    if (record == record_count) return fail("unknown class \"" + sanitize_utf8(name) + "\"");
    const auto& layout = member_layouts()[record];
    const std::string cls(name);
    const int32_t count = i32();
    if (ok() && count != static_cast<int32_t>(layout.size())) return fail(cls + ": wrong member count");
    for (const MemberLayout& m : layout)
      if (!expect_text(m.name, (cls + ": member").c_str())) return;
    for (const MemberLayout& m : layout)
      if (u8() != static_cast<uint8_t>(m.type) && ok()) return fail(cls + ": member " + std::string(m.name) + " has another type");
    for (const MemberLayout& m : layout) {
      if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) {
        if (u8() != static_cast<uint8_t>(m.primitive) && ok()) return fail(cls + ": member " + std::string(m.name) + " has another type");
      } else if (m.type == BinaryType::Class) {
        if (!expect_text(m.class_name, (cls + ": member " + std::string(m.name) + " of class").c_str())) return;
        expect_library(i32());
      }
    }
    expect_library(i32());
    Object* o = ok() ? new_object(id, Object::Kind::Record) : nullptr;
    if (!o) return;
    class_of_.emplace(id, record);
    members(o, record, depth);
  }

  void members(Object* o, std::size_t record, int depth) {
    if (!o) return;
    o->record = record;
    for (const MemberLayout& m : member_layouts()[record]) {
      if (!ok()) return;
      Value v;
      if (m.type == BinaryType::Primitive) {
        v.kind = Value::Kind::Primitive;
        v.number = m.primitive == PrimitiveType::Int32 ? i32() : date_time();
      } else {
        v = reference(depth, false, 0);
      }
      o->values.push_back(v);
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
    Object* o = ok() ? new_object(id, Object::Kind::RecordArray) : nullptr;
    if (!o) return;
    o->record = record;
    for (int64_t i = 0; i < length && ok();) {
      const Value v = reference(depth, true, length - i);
      i += v.kind == Value::Kind::NullRun ? v.number : 1;
      o->values.push_back(v);
    }
  }

  void int_array(int32_t id) {
    const int32_t length = array_length();
    if (u8() != static_cast<uint8_t>(PrimitiveType::Int32) && ok()) return fail("primitive array is not of Int32");
    if (ok() && static_cast<std::size_t>(length) * 4 > left()) return fail("payload truncated");
    Object* o = ok() ? new_object(id, Object::Kind::Int32Array) : nullptr;
    if (!o) return;
    o->ints.reserve(static_cast<std::size_t>(length));
    for (int32_t i = 0; i < length; ++i) o->ints.push_back(i32());
  }
};

}  // namespace

Result<Stream> parse(std::span<const uint8_t> bytes) { return Parser(bytes).run(); }

}  // namespace Protocol::Nrbf
