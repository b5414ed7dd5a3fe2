// Record codes, type codes and limits of the payload stream (MS-NRBF).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Protocol::Nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, Class = 4, PrimitiveArray = 7 };
enum class PrimitiveType : uint8_t { Int32 = 8, DateTime = 13 };
/// BinaryArrayTypeEnum: only single-dimensional, zero-based arrays are used.
inline constexpr uint8_t SingleArray = 0;

/// The library every record class belongs to.
inline constexpr std::string_view LibraryName = "Protocol, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// What a decoder accepts at most; the bytes come from the network.
inline constexpr int32_t MaxArrayLength = 65'536;
inline constexpr std::size_t MaxObjects = 100'000;
/// Objects written inside another object's member, nested at most this deep.
inline constexpr int MaxDepth = 16;
/// Bytes the decoded records may occupy: a fixed allowance plus a multiple of the input,
/// so that shared strings and arrays cannot blow a small payload up.
inline constexpr std::size_t MaxDecodedBase = std::size_t{16} << 20;
inline constexpr std::size_t MaxDecodedPerInputByte = 16;
/// Where the reader knows the largest body its side accepts, the allowance is also at
/// most this multiple of that limit: a peer held to small bodies cannot make the reader
/// build megabytes out of one of them.
inline constexpr std::size_t MaxDecodedPerBodyByte = 8;

/// The bytes the records decoded from `input_size` bytes may occupy, for a side that
/// accepts bodies of at most `max_body` bytes (0: no such limit).
constexpr std::size_t decoded_allowance(std::size_t input_size, std::size_t max_body) {
  const std::size_t open = MaxDecodedBase + MaxDecodedPerInputByte * input_size;
  if (max_body == 0) return open;
  const std::size_t capped = MaxDecodedPerBodyByte * max_body;
  return capped < open ? capped : open;
}

}  // namespace Protocol::Nrbf
