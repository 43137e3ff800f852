// The score file: one 52-byte ScoreRec for each player, in the order in which they first played.
// The file never stays open between calls, records pass through ScoreBuf, and every failure is a FileError.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/text.h"

namespace lexzell {

inline constexpr const char* kScoreFileName = "localsco.dat";

// The fields of a ScoreRec that belong to one kind of game.
struct ScorePair {
  std::int32_t ScoreRec::* average;
  std::int32_t ScoreRec::* games;
};

ScorePair PairFor(int game_seconds);

// The name in a record, without its padding.
Text NameOf(const ScoreRec& record);

// Whether each character of the name can be kept in a record.
bool CanBeStored(TextView name);

// A file that is there but cannot be read exists too, so that it is never taken for a fresh start.
bool FileExists(const std::string& name);

// Creates the file, empty, when it is missing.
void ForEachRecord(GameState& state, const std::function<void(const ScoreRec&)>& visit);

// In file order. A missing file has none, and stays missing.
std::vector<Text> PlayerNames(GameState& state);

// Adds a record for PlayerName unless there is one.
void EnsurePlayerRecord(GameState& state);

// Folds the total into every record of PlayerName. Returns the last one's new average, or nothing when the
// player has no record.
std::optional<std::int32_t> SaveGame(GameState& state, ScorePair pair, std::int32_t total);

void DeleteAllScores();

}  // namespace lexzell
