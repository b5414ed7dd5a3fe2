/*
 * Turns the system clock's time into ticks of local wall-clock time.
 */
#include "proto/records/DateTime.h"

#include <chrono>
#include <ctime>

namespace Protocol::Dto {

DateTime DateTime::LocalNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t ticks_since_epoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  // tm_gmtoff counts seconds east of UTC: at UTC+1 its 3600 adds 36,000,000,000 ticks.
  return DateTime{UnixEpochTicks + ticks_since_epoch + int64_t{local.tm_gmtoff} * 10'000'000, DateTimeKind::Local};
}

}  // namespace Protocol::Dto
