#include "proto/codec/NrbfWriter.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "proto/codec/NrbfFormat.h"
#include "proto/codec/Utf8.h"

namespace Protocol::Nrbf {
namespace {

using Dto::DateTime;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<std::shared_ptr<T>> : std::true_type {
  using Record = T;
};
template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<std::optional<std::vector<std::shared_ptr<T>>>> : std::true_type {
  using Record = T;
};

class Writer {
 public:
  std::vector<uint8_t> run(const Payload& root) {
    // Header: root id 1, no header objects (id -1), version 1.0.
    byte(RecordType::SerializedStreamHeader);
    i32(1);
    i32(-1);
    i32(1);
    i32(0);
    next_id_ = 2;
    std::visit([&](const auto& value) { write_root(value); }, root);
    while (!pending_.empty()) {
      auto next = std::move(pending_.front());
      pending_.pop_front();
      next();
    }
    byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  std::vector<uint8_t> out_;
  int32_t next_id_ = 1;
  int32_t library_id_ = 0;
  /// Records already numbered, by address, so a shared record is written once.
  std::unordered_map<const void*, int32_t> ids_;
  /// The record met last, when nothing else has been numbered since.
  const void* previous_ = nullptr;
  int32_t previous_id_ = 0;
  /// The id of the first object of each class: later ones refer to its member list.
  std::unordered_map<std::size_t, int32_t> class_ids_;
  /// Objects referred to but not written yet, in the order they were met.
  std::deque<std::function<void()>> pending_;

  void byte(RecordType t) { out_.push_back(static_cast<uint8_t>(t)); }
  void u8(uint8_t v) { out_.push_back(v); }
  void i32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int s = 0; s < 32; s += 8) out_.push_back(static_cast<uint8_t>(u >> s));
  }
  void i64(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    for (int s = 0; s < 64; s += 8) out_.push_back(static_cast<uint8_t>(u >> s));
  }
  /// A length-prefixed string: UTF-8 bytes after their count in 7-bit groups.
  void text(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      out_.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }

  void ensure_library() {
    if (library_id_ != 0) return;
    library_id_ = fresh_id();
    byte(RecordType::BinaryLibrary);
    i32(library_id_);
    text(LibraryName);
  }

  template <class C>
  void write_root(const C& record) {
    ensure_library();
    write_record(1, record);
  }
  template <class C>
  void write_root(const RecordArray<C>& array) {
    ensure_library();
    write_record_array(1, array);
  }
  void write_root(const std::string& s) { write_string(1, s); }
  void write_root(const std::vector<int32_t>& ints) { write_ints(1, ints); }

  void write_string(int32_t id, const std::string& s) {
    byte(RecordType::BinaryObjectString);
    i32(id);
    text(sanitize_utf8(s));
  }

  void write_ints(int32_t id, const std::vector<int32_t>& ints) {
    byte(RecordType::ArraySinglePrimitive);
    i32(id);
    i32(static_cast<int32_t>(ints.size()));
    u8(static_cast<uint8_t>(PrimitiveType::Int32));
    for (int32_t v : ints) i32(v);
  }

  /// The member type information of one member, as the class record lists it.
  template <class M>
  void member_type(std::vector<uint8_t>& types, std::vector<uint8_t>& infos) {
    auto info_text = [&](std::string_view s) {
      std::swap(out_, infos);
      text(s);
      i32(library_id_);
      std::swap(out_, infos);
    };
    if constexpr (std::is_same_v<M, int32_t>) {
      types.push_back(static_cast<uint8_t>(BinaryType::Primitive));
      infos.push_back(static_cast<uint8_t>(PrimitiveType::Int32));
    } else if constexpr (std::is_same_v<M, DateTime>) {
      types.push_back(static_cast<uint8_t>(BinaryType::Primitive));
      infos.push_back(static_cast<uint8_t>(PrimitiveType::DateTime));
    } else if constexpr (std::is_same_v<M, Dto::String>) {
      types.push_back(static_cast<uint8_t>(BinaryType::String));
    } else if constexpr (std::is_same_v<M, Dto::Int32Array>) {
      types.push_back(static_cast<uint8_t>(BinaryType::PrimitiveArray));
      infos.push_back(static_cast<uint8_t>(PrimitiveType::Int32));
    } else if constexpr (IsRef<M>::value) {
      types.push_back(static_cast<uint8_t>(BinaryType::Class));
      info_text(Schema<typename IsRef<M>::Record>::name);
    } else {
      static_assert(IsArray<M>::value, "member type without a wire form");
      types.push_back(static_cast<uint8_t>(BinaryType::Class));
      info_text(Schema<typename IsArray<M>::Record>::array_name);
    }
  }

  template <class C>
  void write_record(int32_t id, const C& record) {
    const auto known = class_ids_.find(record_index<C>);
    if (known != class_ids_.end()) {
      byte(RecordType::ClassWithId);
      i32(id);
      i32(known->second);
    } else {
      class_ids_.emplace(record_index<C>, id);
      byte(RecordType::ClassWithMembersAndTypes);
      i32(id);
      text(Schema<C>::name);
      i32(static_cast<int32_t>(field_count<C>));
      std::vector<uint8_t> types, infos;
      for_each_field<C>([&](const auto& f) {
        text(f.name);
        member_type<std::remove_cvref_t<decltype(record.*(f.member))>>(types, infos);
      });
      out_.insert(out_.end(), types.begin(), types.end());
      out_.insert(out_.end(), infos.begin(), infos.end());
      i32(library_id_);
    }
    for_each_field<C>([&](const auto& f) { write_member(record.*(f.member)); });
  }

  void write_member(int32_t v) { i32(v); }
  void write_member(const DateTime& t) {
    const int64_t ticks = std::clamp<int64_t>(t.Ticks, 0, DateTime::MaxTicks);
    i64(ticks | static_cast<int64_t>(static_cast<uint64_t>(t.Kind) << 62));
  }
  void write_member(const Dto::String& s) {
    if (!s) return byte(RecordType::ObjectNull);
    write_string(fresh_id(), *s);
  }
  void write_member(const Dto::Int32Array& ints) {
    if (!ints) return byte(RecordType::ObjectNull);
    const int32_t id = fresh_id();
    pending_.push_back([this, id, p = &*ints] { write_ints(id, *p); });
    reference(id);
  }
  template <class R>
  void write_member(const Dto::Ref<R>& record) {
    if (!record) return byte(RecordType::ObjectNull);
    reference(schedule(record));
  }
  template <class R>
  void write_member(const Dto::Array<R>& array) {
    if (!array) return byte(RecordType::ObjectNull);
    const int32_t id = fresh_id();
    pending_.push_back([this, id, p = &*array] { write_record_array(id, *p); });
    reference(id);
  }

  void reference(int32_t id) {
    byte(RecordType::MemberReference);
    i32(id);
  }

  /// The id of an object that cannot have been met before (a string, an array held
  /// by its member, the library).
  int32_t fresh_id() {
    previous_ = nullptr;
    return next_id_++;
  }

  /// The id of a referred-to record, numbering and queueing it when first met.
  /// A standard writer counts every meeting, not only the first: a record met again
  /// keeps its id but uses up the next number, unless it is the very object met last.
  template <class R>
  int32_t schedule(const std::shared_ptr<R>& record) {
    const void* p = record.get();
    if (p == previous_) return previous_id_;
    const int32_t next = next_id_++;
    const auto [it, first] = ids_.emplace(p, next);
    if (first) pending_.push_back([this, id = next, r = record.get()] { write_as_own_class(id, *r); });
    previous_ = p;
    previous_id_ = it->second;
    return it->second;
  }

  /// Writes a record under its own class, which may derive from the declared one.
  template <class R>
  void write_as_own_class(int32_t id, const R& record) {
    bool written = false;
    for (std::size_t i = 0; i < record_count && !written; ++i)
      with_record(i, [&]<class D>() {
        if constexpr (std::is_base_of_v<R, D>) {
          if (typeid(record) == typeid(D)) {
            write_record(id, static_cast<const D&>(record));
            written = true;
          }
        }
      });
    if (!written) write_record(id, record);
  }

  template <class R>
  void write_record_array(int32_t id, const RecordArray<R>& array) {
    byte(RecordType::BinaryArray);
    i32(id);
    u8(SingleArray);
    i32(1);  // rank
    i32(static_cast<int32_t>(array.size()));
    u8(static_cast<uint8_t>(BinaryType::Class));
    text(Schema<R>::name);
    i32(library_id_);
    int32_t nulls = 0;
    for (const auto& element : array) {
      if (!element) {
        ++nulls;
        continue;
      }
      null_run(nulls);
      nulls = 0;
      reference(schedule(element));
    }
    null_run(nulls);
  }

  /// A run of null elements in the shortest form a standard writer uses.
  void null_run(int32_t n) {
    if (n == 0) return;
    if (n == 1) return byte(RecordType::ObjectNull);
    if (n < 256) {
      byte(RecordType::ObjectNullMultiple256);
      return u8(static_cast<uint8_t>(n));
    }
    byte(RecordType::ObjectNullMultiple);
    i32(n);
  }
};

}  // namespace

std::vector<uint8_t> write(const Payload& root) { return Writer{}.run(root); }

}  // namespace Protocol::Nrbf
