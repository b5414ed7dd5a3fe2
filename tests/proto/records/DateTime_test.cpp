/*
 * Checks that LocalNow is marked as local and that its ticks lie less than 15 hours from the
 * system clock's UTC time, whatever zone the machine is in.
 */
#include "proto/records/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Protocol::Dto::DateTime;

TEST(DateTime, LocalNowIsTheWallClockShiftedByTheZoneOffset) {
  const auto now = DateTime::LocalNow();
  EXPECT_EQ(now.Kind, Protocol::Dto::DateTimeKind::Local);
  const int64_t utc_ticks =
      DateTime::UnixEpochTicks +
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() *
          10'000'000;
  // No zone is more than 14 hours from UTC.
  EXPECT_LT(std::abs(now.Ticks - utc_ticks), int64_t{15} * 3600 * 10'000'000);
}

}  // namespace
