/*
 * Reads the system's clock for the local time of day, and counts on from such a start by the
 * steady clock.
 */
#include "common/clock.h"

#include <cmath>
#include <ctime>

namespace lexzell {

std::chrono::duration<double> TimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  // localtime_r knows whole seconds only, so the fraction is split off here and added back at the
  // end.
  const auto whole_second = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t time = std::chrono::system_clock::to_time_t(whole_second);
  std::tm local{};
  localtime_r(&time, &local);
  return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
         std::chrono::seconds(local.tm_sec) + (now - whole_second);
}

Clock SteadyClockFrom(std::chrono::duration<double> time_of_day) {
  return [time_of_day, start = std::chrono::steady_clock::now()] {
    const auto now = time_of_day + (std::chrono::steady_clock::now() - start);
    // Narrowed to float last: late in the day a float moves in steps of 1/128 second.
    return static_cast<float>(std::fmod(std::chrono::duration<double>(now).count(), kSecondsPerDay));
  };
}

}  // namespace lexzell
