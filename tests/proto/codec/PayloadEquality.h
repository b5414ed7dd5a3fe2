// Compares two payloads member by member, records by their own class, and names the
// first place where they differ.
#pragma once
#include <string>
#include <typeinfo>
#include <variant>

#include "proto/codec/Payload.h"

namespace payload_equality {

using namespace Protocol;

// Walks two payloads in step through overloads of same_value, one for each kind of member.
// Recursion ends at the first mismatch, and the path to it is passed down as text, such as
// "root[2]" for the third record of an array.
class Differ {
 public:
  // Meaningful only after same returned false: a call that finds no difference leaves an earlier
  // text in place.
  std::string where;

  bool same(const Payload& a, const Payload& b) {
    // Must come before the visit, because std::get<T>(b) throws when b holds another alternative
    // than a.
    if (a.index() != b.index()) return differ("root", "another kind of root");
    return std::visit(
        [&](const auto& x) {
          using T = std::remove_cvref_t<decltype(x)>;
          return same_value(x, std::get<T>(b), "root");
        },
        a);
  }

 private:
  // Returns false so that a comparison can be written as "equal || differ(...)".
  bool differ(const std::string& at, const std::string& why) {
    where = at + ": " + why;
    return false;
  }

  bool same_value(int32_t a, int32_t b, const std::string& at) {
    return a == b || differ(at, std::to_string(a) + " vs " + std::to_string(b));
  }
  bool same_value(const Dto::DateTime& a, const Dto::DateTime& b, const std::string& at) {
    return a == b || differ(at, "date-times differ");
  }
  bool same_value(const std::string& a, const std::string& b, const std::string& at) {
    return a == b || differ(at, "\"" + a.substr(0, 40) + "\" vs \"" + b.substr(0, 40) + "\"");
  }
  bool same_value(const std::vector<int32_t>& a, const std::vector<int32_t>& b, const std::string& at) {
    return a == b || differ(at, "int arrays differ");
  }
  template <class T>
  bool same_value(const std::optional<T>& a, const std::optional<T>& b, const std::string& at) {
    if (a.has_value() != b.has_value()) return differ(at, a ? "value vs null" : "null vs value");
    return !a || same_value(*a, *b, at);
  }
  template <class R>
  bool same_value(const std::vector<std::shared_ptr<R>>& a, const std::vector<std::shared_ptr<R>>& b,
                  const std::string& at) {
    if (a.size() != b.size()) return differ(at, "length " + std::to_string(a.size()) + " vs " + std::to_string(b.size()));
    // The length check above keeps b[i] in range.
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!same_value(a[i], b[i], at + "[" + std::to_string(i) + "]")) return false;
    return true;
  }
  template <class R>
  bool same_value(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b, const std::string& at) {
    if (!a || !b) return (!a && !b) || differ(at, a ? "record vs null" : "null vs record");
    // The casts to D below rely on this: a's class alone is looked up, and b is cast to the same
    // one.
    if (typeid(*a) != typeid(*b)) return differ(at, "records of different classes");
    bool result = true, matched = false;
    // Turns the runtime class into a compile-time type by trying the known records in turn. The
    // match is exact, so a derived record is compared with its own members and not just those of
    // R. The is_base_of_v test keeps the cast from being compiled for unrelated classes.
    for (std::size_t i = 0; i < record_count && !matched; ++i)
      with_record(i, [&]<class D>() {
        if constexpr (std::is_base_of_v<R, D>)
          if (typeid(*a) == typeid(D)) {
            matched = true;
            result = same_value(static_cast<const D&>(*a), static_cast<const D&>(*b), at);
          }
      });
    // A class missing from the record list counts as a difference, so it can't pass as equal
    // without being compared.
    return matched ? result : differ(at, "record of no known class");
  }
  template <class C>
    requires(record_index<C> < record_count)
  bool same_value(const C& a, const C& b, const std::string& at) {
    bool result = true;
    for_each_field<C>([&](const auto& f) {
      // The field loop isn't stopped from here, so the guard skips the remaining fields and keeps
      // where at the first difference.
      if (result) result = same_value(a.*(f.member), b.*(f.member), at + "." + std::string(f.name));
    });
    return result;
  }
};

}  // namespace payload_equality
