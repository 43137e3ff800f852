// The program-wide variables: all that one window hands to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text.h"

namespace lexzell {

// The values of GameSeconds.
inline constexpr std::int16_t kTwoMinutes = 120;
inline constexpr std::int16_t kThreeMinutes = 180;
inline constexpr std::int16_t kFourMinutes = 240;
inline constexpr std::int16_t kGuessAllGame = 99;  // a mark, not a length of time

// The values of LevelName.
inline constexpr TextView kEasy = U"Easy";
inline constexpr TextView kNormal = U"Normal";
inline constexpr TextView kModerate = U"Moderate";
inline constexpr TextView kDifficult = U"Difficult";

inline constexpr std::size_t kPuzzleLength = 8;
inline constexpr std::size_t kNameLength = 20;
inline constexpr int kTimedGameWords = 25;
inline constexpr int kMostPossibleWords = 400;

enum class GameKind { kTimed, kGuessAll };

// A record of either word file.
using WordRecord = FixedText<kPuzzleLength>;

struct ScoreRec {
  FixedText<kNameLength> Name{};
  std::int32_t Avg2Min = 0;
  std::int32_t Games2Min = 0;
  std::int32_t Avg3Min = 0;
  std::int32_t Games3Min = 0;
  std::int32_t Avg4Min = 0;
  std::int32_t Games4Min = 0;
  std::int32_t AvgGuessAll = 0;
  std::int32_t GamesGuessAll = 0;
};

struct GameState {
  // The player's choices.
  std::int16_t GameSeconds = 0;
  std::int16_t SoundOn = 0;
  Text PlayerName;

  // The puzzle. Words are in upper case, and the first empty entry ends a list.
  std::string PuzzleFile;
  std::string DictFile;
  WordRecord PuzzleRec{};
  WordRecord DictRec{};
  Text PuzzleWord;
  std::array<Text, kMostPossibleWords> PossibleWords;
  std::int16_t PossibleCount = 0;
  Text LevelName;

  // The game in play.
  Text TypedWord;
  std::int16_t FoundCount = 0;
  std::array<Text, kTimedGameWords> UsedWords;        // accepted in the timed game
  std::array<Text, kMostPossibleWords> GuessedWords;  // accepted in the Guess All game
  std::int32_t StartTime = 0;                         // a second of the day
  std::int32_t SecondsLeft = 0;                       // 0 unless the timed game was won
  std::int16_t WarningGiven = 0;

  // Every score record is read and written through this.
  ScoreRec ScoreBuf;
};

// The title line of a play window and of its score card.
constexpr TextView PuzzleTitle(GameKind kind, int game_seconds) {
  if (kind == GameKind::kGuessAll) return U"Guess All Puzzle";
  if (game_seconds == kTwoMinutes) return U"2 Minute Puzzle";
  return game_seconds == kThreeMinutes ? U"3 Minute Puzzle" : U"4 Minute Puzzle";
}

}  // namespace lexzell
