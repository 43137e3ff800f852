// The six checks that a typed word must pass, and the count of the words that did.
#pragma once

#include <optional>

#include "common/clock.h"
#include "common/game_state.h"
#include "common/text.h"

namespace lexzell {

// The checks, in the order in which they run.
enum class Rejection { kTooShort, kTooLong, kPuzzleWord, kAlreadyUsed, kWrongLetters, kNotInDictionary };

// The first check that the upper-case word fails, or nothing when it is to be accepted. In the timed game
// the time spent on the last two checks, the look-ups, is given back to the player.
std::optional<Rejection> Judge(TextView word, GameState& state, GameKind kind, const Clock& clock);

// Whether a word with this verdict got as far as the look-ups.
bool WasLookedUp(std::optional<Rejection> verdict);

Text RejectionMessage(Rejection rejection, const Text& word, const Text& puzzle_word);

// Counts and stores a word that has passed the checks.
void AcceptWord(TextView word, GameState& state, GameKind kind);

bool IsGameComplete(const GameState& state, GameKind kind);

}  // namespace lexzell
