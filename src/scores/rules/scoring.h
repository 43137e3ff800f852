// What a finished game scores, and how that enters the player's running average.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/game_state.h"
#include "common/text.h"

namespace lexzell {

// The fewer words a puzzle allows, the higher its factor.
struct Multiplier {
  TextView caption;
  double factor;
};

// The lines of a score card, from top to bottom.
struct Score {
  std::int32_t basic = 0;
  std::int32_t completion_bonus = 0;
  std::optional<std::int32_t> time_bonus{};      // the Guess All game has none
  std::array<std::int32_t, 4> letter_bonuses{};  // for words of 5, 6, 7 and 8 letters
  std::int32_t sub_total = 0;
  Multiplier multiplier{};
  std::int32_t total = 0;
};

Score ScoreGame(const GameState& state, GameKind kind);

struct RunningAverage {
  std::int32_t average;
  std::int32_t games;
};

// Drops the fraction at every game. A negative average or count is damage, and counts as no games yet.
RunningAverage AddGameToAverage(std::int32_t average, std::int32_t games, std::int32_t total);

}  // namespace lexzell
