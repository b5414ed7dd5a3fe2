// What a class record says about a record class after the object id of its first
// object: the class name, the member count, names, types and type details, then its
// library. The same bytes in every payload but for the library id, so the writer
// copies them whole and the reader checks them in one comparison.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "proto/codec/NrbfFormat.h"
#include "proto/codec/RecordSchema.h"

namespace Protocol::Nrbf {

struct ClassDescription {
  /// With 0 for the library id.
  std::vector<uint8_t> bytes;
  /// Where the library id goes (little-endian int32), in order.
  std::vector<std::size_t> library_at;
};

namespace detail {

struct DescriptionBytes {
  std::vector<uint8_t> out;
  void u8(uint8_t v) { out.push_back(v); }
  void i32(int32_t v) {
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
  }
  void text(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      out.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), s.begin(), s.end());
  }
};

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

template <class C>
ClassDescription describe() {
  DescriptionBytes names, types, infos;
  std::vector<std::size_t> library_in_infos;
  names.text(Schema<C>::name);
  names.i32(static_cast<int32_t>(field_count<C>));
  const auto info_class = [&](std::string_view cls) {
    infos.text(cls);
    library_in_infos.push_back(infos.out.size());
    infos.i32(0);
  };
  for_each_field<C>([&](const auto& f) {
    names.text(f.name);
    using M = std::remove_cvref_t<decltype(std::declval<const C&>().*(f.member))>;
    if constexpr (std::is_same_v<M, int32_t>) {
      types.u8(static_cast<uint8_t>(BinaryType::Primitive));
      infos.u8(static_cast<uint8_t>(PrimitiveType::Int32));
    } else if constexpr (std::is_same_v<M, Dto::DateTime>) {
      types.u8(static_cast<uint8_t>(BinaryType::Primitive));
      infos.u8(static_cast<uint8_t>(PrimitiveType::DateTime));
    } else if constexpr (std::is_same_v<M, Dto::String>) {
      types.u8(static_cast<uint8_t>(BinaryType::String));
    } else if constexpr (std::is_same_v<M, Dto::Int32Array>) {
      types.u8(static_cast<uint8_t>(BinaryType::PrimitiveArray));
      infos.u8(static_cast<uint8_t>(PrimitiveType::Int32));
    } else if constexpr (IsRef<M>::value) {
      types.u8(static_cast<uint8_t>(BinaryType::Class));
      info_class(Schema<typename IsRef<M>::Record>::name);
    } else {
      static_assert(IsArray<M>::value, "member type without a wire form");
      types.u8(static_cast<uint8_t>(BinaryType::Class));
      info_class(Schema<typename IsArray<M>::Record>::array_name);
    }
  });
  ClassDescription d;
  const std::size_t infos_start = names.out.size() + types.out.size();
  for (std::size_t at : library_in_infos) d.library_at.push_back(infos_start + at);
  d.library_at.push_back(infos_start + infos.out.size());
  infos.i32(0);
  d.bytes = std::move(names.out);
  d.bytes.insert(d.bytes.end(), types.out.begin(), types.out.end());
  d.bytes.insert(d.bytes.end(), infos.out.begin(), infos.out.end());
  return d;
}

}  // namespace detail

template <class C>
const ClassDescription& class_description() {
  static const ClassDescription description = detail::describe<C>();
  return description;
}

/// The description of the record class with that index.
inline const ClassDescription& class_description(std::size_t record) {
  const ClassDescription* d = nullptr;
  with_record(record, [&]<class C>() { d = &class_description<C>(); });
  return *d;
}

}  // namespace Protocol::Nrbf
