/*
 * Measures the timed game against StartTime, a whole second of the day. StartCountdown sets it,
 * each tick compares the clock with it, and GiveTimeBack moves it forward so that less time seems
 * to have passed.
 */
#include "game/rules/countdown.h"

#include <cmath>

#include "common/clock.h"

namespace lexzell {
namespace {

constexpr int kWarningSeconds = 30;

// Banker's rounding, which std::lround is not.
std::int32_t Rounded(double value) { return static_cast<std::int32_t>(std::lrint(value)); }

double SecondsBetween(double from, double to) {
  if (to >= from) return to - from;
  // A start that was rounded up lies a moment ahead of the clock, which is not midnight passing.
  if (from - to < 1) return 0;
  // From 86,390 to 5 is 86,400 - 86,390 + 5 = 15 seconds.
  return kSecondsPerDay - from + to;
}

}  // namespace

void StartCountdown(GameState& state, float reading) { state.StartTime = Rounded(reading); }

double ElapsedSeconds(const GameState& state, float reading) {
  return SecondsBetween(state.StartTime, reading);
}

Tick CountDown(GameState& state, float reading) {
  const double time_left = state.GameSeconds - ElapsedSeconds(state, reading);
  // Every tick clears this, so NoteSecondsLeft has to come after the last one.
  state.SecondsLeft = 0;

  // Warns once a game. With the sound off the flag stays 0, so switching it on later still brings
  // the warning.
  const bool warn = time_left < kWarningSeconds && state.WarningGiven == 0 && state.SoundOn == 1;
  if (warn) state.WarningGiven = 1;
  if (time_left < 1) return {.warn = warn, .time_up = true, .bar_width = 1};

  const float twips_per_second = static_cast<float>(kFullTimeBar) / static_cast<float>(state.GameSeconds);
  // In a game of 120 seconds each is worth 47.375 twips, so 60 left give 2842.5, rounded to the
  // even 2842.
  return {.warn = warn, .bar_width = Rounded(static_cast<float>(time_left * twips_per_second))};
}

void GiveTimeBack(GameState& state, float from_reading, float to_reading) {
  // A look-up of 0.4 seconds moves the start by nothing, one of 0.6 by a whole second.
  state.StartTime = Rounded(state.StartTime + SecondsBetween(from_reading, to_reading));
}

void NoteSecondsLeft(GameState& state, float reading) {
  state.SecondsLeft = state.GameSeconds - Rounded(ElapsedSeconds(state, reading));
}

}  // namespace lexzell
