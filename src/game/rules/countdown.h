// The timed game's time: from Begin, through each tick, to time up or the last word.
// Every `reading` is a reading of the Clock.
#pragma once

#include "common/game_state.h"

namespace lexzell {

// The width of the time bar that stands for the whole game, in twips.
inline constexpr int kFullTimeBar = 5685;

// What a tick asks of the play window.
struct Tick {
  bool warn = false;
  bool time_up = false;
  int bar_width = 0;
};

void StartCountdown(GameState& state, float reading);

// The seconds since StartTime, counted across midnight and not rounded.
double ElapsedSeconds(const GameState& state, float reading);

Tick CountDown(GameState& state, float reading);

// Gives the time between two readings back to the player, in whole seconds.
void GiveTimeBack(GameState& state, float from_reading, float to_reading);

// Notes the seconds that were left at the winning word. Between two ticks they can be 0 or just below.
void NoteSecondsLeft(GameState& state, float reading);

}  // namespace lexzell
