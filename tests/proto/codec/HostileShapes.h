// Payloads a hostile client can craft within the server's body limit, each built to
// make the reader do as much work per byte as it can: objects referred to from many
// places, runs of nulls, many small objects. Shared by the reader's tests and the
// cost benchmark, so the shapes measured are the shapes tested.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "NrbfSamples.h"

namespace hostile_shapes {

using nrbf_samples::B;
using nrbf_samples::Bytes;

/// `records` 排行榜玩家战绩 in a root array, all sharing one passive-item array of
/// `elements` entries (each the same passive item).
inline Bytes shared_record_array(int32_t records, int32_t elements) {
  B b;
  b.header().library().record_array(1, records, "Protocol.Dto.排行榜玩家战绩");
  for (int32_t i = 0; i < records; ++i) b.ref(10 + i);
  b.战绩_class(10).null().null().null().ref(3);
  for (int32_t i = 1; i < records; ++i) b.class_with_id(10 + i, 10).null().null().null().ref(3);
  b.record_array(3, elements, "Protocol.Dto.排行榜数据_被动道具");
  for (int32_t i = 0; i < elements; ++i) b.ref(4);
  b.被动道具_class(4).i32(10001).i32(1);
  return b.end();
}

/// `records` leaderboard entries whose name and platform are both one shared string of `length` bytes.
inline Bytes shared_string(int32_t records, int32_t length) {
  B b;
  b.header().library().record_array(1, records, "Protocol.Dto.排行榜基础数据");
  for (int32_t i = 0; i < records; ++i) b.ref(10 + i);
  b.基础数据_class(10).i32(0).str(3, std::string(static_cast<std::size_t>(length), 'x')).i32(0).i32(0).i32(0).ref(3).i32(0);
  for (int32_t i = 1; i < records; ++i) b.class_with_id(10 + i, 10).i32(i).ref(3).i32(0).i32(0).i32(0).ref(3).i32(0);
  return b.end();
}

/// `records` 排行榜玩家战绩 whose two weapon lists are one shared int array of `length` ints.
inline Bytes shared_int_array(int32_t records, int32_t length) {
  B b;
  b.header().library().record_array(1, records, "Protocol.Dto.排行榜玩家战绩");
  for (int32_t i = 0; i < records; ++i) b.ref(10 + i);
  b.战绩_class(10).null();
  b.u8(0x0F).i32(3).i32(length).u8(0x08);
  for (int32_t i = 0; i < length; ++i) b.i32(i);
  b.ref(3).null();
  for (int32_t i = 1; i < records; ++i) b.class_with_id(10 + i, 10).null().ref(3).ref(3).null();
  return b.end();
}

/// `records` 排行榜玩家战绩, each with a passive-item array of 65 536 nulls written as one run.
inline Bytes null_runs(int32_t records) {
  B b;
  b.header().library().record_array(1, records, "Protocol.Dto.排行榜玩家战绩");
  for (int32_t i = 0; i < records; ++i) b.ref(10 + 2 * i);
  b.战绩_class(10).null().null().null().ref(11);
  b.record_array(11, 65'536, "Protocol.Dto.排行榜数据_被动道具").u8(0x0E).i32(65'536);
  for (int32_t i = 1; i < records; ++i) {
    b.class_with_id(10 + 2 * i, 10).null().null().null().ref(11 + 2 * i);
    b.record_array(11 + 2 * i, 65'536, "Protocol.Dto.排行榜数据_被动道具").u8(0x0E).i32(65'536);
  }
  return b.end();
}

/// One array of `elements` distinct passive items, the smallest objects there are.
inline Bytes many_small_records(int32_t elements) {
  B b;
  b.header().library().record_array(1, elements, "Protocol.Dto.排行榜数据_被动道具");
  b.被动道具_class(10).i32(1).i32(1);
  for (int32_t i = 1; i < elements; ++i) b.class_with_id(10 + i, 10).i32(i).i32(1);
  return b.end();
}

struct Shape {
  const char* name;
  Bytes payload;
};

/// The worst shapes found, each sized to fill a server body (64 KiB less the message codes).
inline std::vector<Shape> worst_shapes() {
  return {
      {"shared_record_array", shared_record_array(140, 7'700)},
      {"shared_record_array_wide", shared_record_array(900, 5'000)},
      {"shared_string", shared_string(700, 30'000)},
      {"shared_int_array", shared_int_array(700, 7'000)},
      {"null_runs", null_runs(700)},
      {"many_small_records", many_small_records(3'500)},
  };
}

}  // namespace hostile_shapes
