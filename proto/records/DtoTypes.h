// Building blocks of the wire records: nullable strings and arrays, and shared
// references to other records (a record may be referred to from several places).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Protocol::Dto {

/// A string member; none stands for a null string.
using String = std::optional<std::string>;
/// An int[] member; none stands for a null array, an empty vector for an empty one.
using Int32Array = std::optional<std::vector<int32_t>>;
/// A record member; empty stands for null. May point to a record of a derived class.
template <class T>
using Ref = std::shared_ptr<T>;
/// A record-array member; none stands for a null array, an empty pointer for a null element.
template <class T>
using Array = std::optional<std::vector<std::shared_ptr<T>>>;

}  // namespace Protocol::Dto
