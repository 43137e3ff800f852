// The game's clock: seconds since midnight, with fractions.
#pragma once

#include <chrono>
#include <functional>

namespace lexzell {

inline constexpr int kSecondsPerDay = 86'400;

using Clock = std::function<float()>;

// The local time of day, by the system's clock.
std::chrono::duration<double> TimeOfDay();

// A clock that starts at the given time of day, advances steadily whatever is done to the system's clock,
// and wraps at midnight.
Clock SteadyClockFrom(std::chrono::duration<double> time_of_day);

}  // namespace lexzell
