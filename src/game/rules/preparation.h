// Getting a game ready: drawing a puzzle, and finding every word that can be made from it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include "common/game_state.h"
#include "common/record_file.h"
#include "common/text.h"

namespace lexzell {

inline constexpr int kFewestPossibleWords = 40;

// With one playable puzzle in fifty, this many draws all miss twice in a billion games.
inline constexpr int kMostDraws = 1000;

// Gives values from 0 up to, not including, 1.
using RandomSource = std::function<double()>;

// Seed it once: seeding at every draw would repeat a rejected puzzle on a fast machine.
RandomSource RandomSeededFrom(std::chrono::duration<double> time_of_day);

// Is told each new width of the progress bar, in twips.
using ProgressReport = std::function<void(int width)>;

// A letter that the word repeats must be in the pool as often.
bool CanBeMadeFrom(TextView word, TextView pool);

TextView LevelFor(int possible_count);

// Clears what an earlier game has left.
void ResetGame(GameState& state, GameKind kind);

// One draw: takes this record of the puzzle file as the puzzle, and lists its possible words. Returns
// whether they are neither too few nor too many to play. Throws FileError.
bool DrawPuzzle(GameState& state, GameKind kind, int record_number, const ProgressReport& report,
                std::size_t records_per_read = RecordFile::kRecordsPerRead);

// Draws at random until a puzzle is playable, and sets its level. Throws FileError, also on giving up.
void ChoosePuzzle(GameState& state, GameKind kind, const RandomSource& random, const ProgressReport& report);

}  // namespace lexzell
