/*
 * Checks the countdown arithmetic on made-up clock readings in seconds since midnight, from a
 * two-minute game that TwoMinutesFrom starts.
 */
#include "game/rules/countdown.h"

#include <gtest/gtest.h>

namespace lexzell {
namespace {

GameState TwoMinutesFrom(float reading) {
  GameState state;
  state.GameSeconds = kTwoMinutes;
  state.SoundOn = 1;
  StartCountdown(state, reading);
  return state;
}

TEST(CountdownTest, ElapsedTimeCrossesMidnightButNotBecauseTheStartWasRoundedUp) {
  struct Case {
    float begun, now;
    double elapsed;
  };
  // The start is rounded to a whole second, halves to even: 100.5 becomes 100. A start of 100.625
  // becomes 101, ahead of the reading, and must give 0, not nearly a day.
  for (const Case c : {Case{100.25F, 130.5F, 30.5}, Case{100.5F, 110, 10}, Case{101.5F, 110, 8},
                       Case{100.625F, 100.75F, 0}, Case{86'370.4F, 10, 40}, Case{86'399.75F, 0.5F, 0.5}}) {
    EXPECT_EQ(ElapsedSeconds(TwoMinutesFrom(c.begun), c.now), c.elapsed) << c.begun;
  }
}

TEST(CountdownTest, WarnsOnceBelow30SecondsAndEndsBelowOne) {
  struct Case {
    float now;
    Tick tick;
  };
  GameState state = TwoMinutesFrom(0);
  // One state serves all cases in turn, so the warning given at 90.1 must not return at 116.
  for (const auto& [now, expected] :
       {Case{0, {.bar_width = 5685}}, Case{90, {.bar_width = 1421}},
        Case{90.1F, {.warn = true, .bar_width = 1417}}, Case{116, {.bar_width = 190}},
        Case{119, {.bar_width = 47}}, Case{119.1F, {.time_up = true, .bar_width = 1}}}) {
    SCOPED_TRACE(now);
    const Tick tick = CountDown(state, now);
    EXPECT_EQ(tick.warn, expected.warn);
    EXPECT_EQ(tick.time_up, expected.time_up);
    EXPECT_EQ(tick.bar_width, expected.bar_width);
  }
}

TEST(CountdownTest, SecondsLeftAreRoundedAndMayFallBelowZero) {
  GameState state = TwoMinutesFrom(86'340);
  // The two minutes end 60 seconds after midnight; at 1.5 the 58.5 left rounds to the even 58.
  for (const auto& [now, left] : {std::pair{0.2F, 60}, {0.5F, 60}, {1.5F, 58}, {60.8F, -1}}) {
    NoteSecondsLeft(state, now);
    EXPECT_EQ(state.SecondsLeft, left) << now;
  }
}

}  // namespace
}  // namespace lexzell
