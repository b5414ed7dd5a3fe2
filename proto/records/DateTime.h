// The date-time value of the wire: 100-nanosecond ticks since 0001-01-01 and a kind.
#pragma once
#include <cstdint>

namespace Protocol::Dto {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  /// The last tick of 9999-12-31; larger values do not exist on the wire.
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  /// Ticks of 1970-01-01 00:00:00.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  /// The device's wall clock in its local time zone, kind Local.
  static DateTime LocalNow();

  bool operator==(const DateTime&) const = default;
};

}  // namespace Protocol::Dto
