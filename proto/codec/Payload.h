// What a message may carry: one record, an array of records, a string or an int32 array.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "proto/codec/RecordSchema.h"

namespace Protocol {

/// An array of records carried as a whole payload; an empty pointer is a null element.
template <class T>
using RecordArray = std::vector<std::shared_ptr<T>>;

namespace detail {
template <class L>
struct PayloadOf;
template <class... R>
struct PayloadOf<TypeList<R...>> {
  using type = std::variant<R..., RecordArray<R>..., std::string, std::vector<int32_t>>;
};
}  // namespace detail

/// The root object of one payload, held by value.
using Payload = detail::PayloadOf<Records>::type;

/// A value or the reason there is none.
template <class T>
struct Result {
  std::optional<T> value;
  std::string error;

  static Result ok(T v) { return Result{std::move(v), {}}; }
  static Result fail(std::string why) { return Result{std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

/// The record or array of type T the payload holds, or null.
template <class T>
const T* payload_as(const std::optional<Payload>& value) {
  return value ? std::get_if<T>(&*value) : nullptr;
}

}  // namespace Protocol
