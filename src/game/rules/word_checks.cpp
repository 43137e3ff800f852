/*
 * Decides whether a typed word counts, and keeps the accepted ones. Judge makes the plain
 * comparisons first and the look-ups last; a word it does not reject is for AcceptWord, after
 * which IsGameComplete can tell whether the game is won. The kind of game selects the list of
 * accepted words and whether time is given back.
 */
#include "game/rules/word_checks.h"

#include <algorithm>
#include <span>

#include "game/rules/countdown.h"
#include "game/rules/preparation.h"
#include "game/rules/word_files.h"

namespace lexzell {
namespace {

std::span<Text> AcceptedWords(GameState& state, GameKind kind) {
  if (kind == GameKind::kTimed) return state.UsedWords;
  return state.GuessedWords;
}

// Compares exactly, so both sides must be in upper case. Unused entries are empty and match no
// word that has passed the length checks.
bool Contains(std::span<const Text> words, TextView word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

std::optional<Rejection> Judge(TextView word, GameState& state, GameKind kind, const Clock& clock) {
  const auto look_up = [&](const auto& passes) {
    const float start = clock();
    const bool passed = passes();
    // Given back whether the look-up succeeds or not.
    if (kind == GameKind::kTimed) GiveTimeBack(state, start, clock());
    return passed;
  };

  if (word.size() < kShortestWord) return Rejection::kTooShort;
  if (word.size() > kPuzzleLength) return Rejection::kTooLong;
  if (word == state.PuzzleWord) return Rejection::kPuzzleWord;
  if (Contains(AcceptedWords(state, kind), word)) return Rejection::kAlreadyUsed;
  if (!look_up([&] { return CanBeMadeFrom(word, PuzzleWordOf(state.PuzzleRec)); })) {
    return Rejection::kWrongLetters;
  }
  // Searches the list that DrawPuzzle made, not the dictionary file.
  if (!look_up([&] { return Contains(state.PossibleWords, word); })) return Rejection::kNotInDictionary;
  return std::nullopt;
}

bool WasLookedUp(std::optional<Rejection> verdict) {
  // Relies on the order of the enumerators: a new check must be placed on its proper side of
  // kWrongLetters.
  return !verdict || *verdict >= Rejection::kWrongLetters;
}

Text RejectionMessage(Rejection rejection, const Text& word, const Text& puzzle_word) {
  switch (rejection) {
    case Rejection::kTooShort:
      return U"Word must be at least two characters!";
    case Rejection::kTooLong:
      return U"Word can not be over eight characters!";
    case Rejection::kPuzzleWord:
      return U"Word can not be same as puzzle word!";
    case Rejection::kAlreadyUsed:
      return U"You've already used " + word + U"!";
    case Rejection::kWrongLetters:
      return U"The word " + word + U" can not be made from " + puzzle_word + U"!";
    case Rejection::kNotInDictionary:
      break;
  }
  return U"Sorry, " + word + U" not found in Lexzell Dictionary!";
}

void AcceptWord(TextView word, GameState& state, GameKind kind) {
  // FoundCount is both the count and the next free index. Nothing here checks the bound, so no
  // word may be added once the game is complete.
  AcceptedWords(state, kind)[static_cast<std::size_t>(state.FoundCount++)] = word;
}

bool IsGameComplete(const GameState& state, GameKind kind) {
  // Guess All can reach its full count because its list holds neither repeats nor the puzzle word.
  return state.FoundCount == (kind == GameKind::kTimed ? kTimedGameWords : state.PossibleCount);
}

}  // namespace lexzell
