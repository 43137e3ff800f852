/*
 * Starts two clocks, lets real time pass, and checks their readings in seconds.
 */
#include "common/clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace lexzell {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, RunsOnFromItsStartAndWrapsAtMidnight) {
  const Clock at_noon = SteadyClockFrom(12h);
  // Ten milliseconds before midnight, so the 20 ms sleep carries it past.
  const Clock near_midnight = SteadyClockFrom(24h - 10ms);
  std::this_thread::sleep_for(20ms);
  EXPECT_GT(at_noon(), 43'200);
  EXPECT_GT(near_midnight(), 0);
  EXPECT_LT(near_midnight(), 43'200);
}

}  // namespace
}  // namespace lexzell
