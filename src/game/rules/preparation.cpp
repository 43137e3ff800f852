/*
 * Draws puzzles at random until one has a playable number of possible words. ChoosePuzzle repeats
 * DrawPuzzle, which puts the puzzle into the game state and scans the dictionary by letter ranges,
 * passing over those whose letter the puzzle lacks. LetterSieve throws out most records on their
 * bytes, and BelongsInList decides on the rest. ResetGame clears the fields of play and leaves the
 * puzzle alone.
 */
#include "game/rules/preparation.h"

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <string>
#include <utility>

#include "game/rules/word_files.h"

namespace lexzell {
namespace {

constexpr int kEmptyBar = 1;
// Marks a letter whose turn reports nothing; it is not a width.
constexpr int kNoChange = 0;

// The width of the progress bar after each letter's turn, from A to Z.
constexpr std::array<int, LetterRanges.size()> kBarWidths{
    131,  263,  395,  525,  656,  787,  918,  kNoChange, kNoChange, 1050, 1181, 1312,      1445,
    1575, 1706, 1837, 1903, 1968, 2100, 2231, kNoChange, 2363,      2490, 2625, kNoChange, kNoChange};

// Nearly every record holds some letter that the puzzle lacks. Seeing that on the raw bytes, without
// making a word of them, is what keeps a draw well under a millisecond.
class LetterSieve {
 public:
  explicit LetterSieve(TextView puzzle_word) {
    for (std::size_t byte = 0; byte < foreign_.size(); ++byte) {
      const char32_t character = UpperCase(FromCodePage(static_cast<char>(byte)));
      // Blanks must pass, since they pad short words. The byte is put in upper case first because
      // the puzzle word is.
      foreign_[byte] = character != U' ' && puzzle_word.find(character) == TextView::npos;
    }
  }

  // Tells only that no letter is foreign, not that there are enough of each: with one E in the
  // puzzle, a word with two still passes and is left to CanBeMadeFrom.
  bool Passes(const WordRecord& record) const {
    bool foreign = false;
    for (const char byte : record) foreign |= foreign_[static_cast<unsigned char>(byte)];
    return !foreign;
  }

 private:
  std::array<bool, 256> foreign_{};
};

bool BelongsInList(const Text& word, const GameState& state, GameKind kind) {
  if (word.size() < kShortestWord || !CanBeMadeFrom(word, state.PuzzleWord)) return false;
  // Repeated words and the puzzle word itself may stay in the timed list. Judge refuses them when
  // typed, and the game ends at a fixed number of words, not at the end of the list.
  if (kind == GameKind::kTimed) return true;

  // Guess All is won by finding every entry, so it lists none that the word checks would refuse.
  const auto listed = std::span(state.PossibleWords).first(static_cast<std::size_t>(state.PossibleCount));
  return word != state.PuzzleWord && std::find(listed.begin(), listed.end(), word) == listed.end();
}

// Adds the range's possible words to the list. Returns false when the list cannot hold them all.
bool ScanRange(WordFile& dictionary, LetterRange range, const LetterSieve& sieve, GameState& state,
               GameKind kind) {
  for (int number = range.first; number <= range.last; ++number) {
    dictionary.Read(number, state.DictRec);
    if (!sieve.Passes(state.DictRec)) continue;
    Text word = DictionaryWordOf(state.DictRec);
    if (!BelongsInList(word, state, kind)) continue;
    // Tested only once another word belongs in the list, so exactly 400 words are still playable
    // and the 401st ends the draw.
    if (state.PossibleCount == kMostPossibleWords) return false;
    state.PossibleWords[static_cast<std::size_t>(state.PossibleCount++)] = std::move(word);
  }
  return true;
}

bool ScanDictionary(WordFile& dictionary, GameState& state, GameKind kind, const ProgressReport& report) {
  const LetterSieve sieve(state.PuzzleWord);
  report(kEmptyBar);
  for (std::size_t turn = 0; turn < LetterRanges.size(); ++turn) {
    const LetterRange range = LetterRanges[turn];
    const bool in_puzzle = state.PuzzleWord.find(range.letter) != Text::npos;
    if (in_puzzle && !ScanRange(dictionary, range, sieve, state, kind)) return false;
    // Skipped ranges move the bar too, so every completed scan ends at 2625, the width for X.
    if (kBarWidths[turn] != kNoChange) report(kBarWidths[turn]);
  }
  return true;
}

}  // namespace

RandomSource RandomSeededFrom(std::chrono::duration<double> time_of_day) {
  // Counted in nanoseconds, so that starts within the same second differ in seed.
  const auto seed =
      static_cast<std::uint64_t>(std::chrono::round<std::chrono::nanoseconds>(time_of_day).count());
  // The engine lives in the closure and moves on with each call. A copy of the source would repeat
  // the same values, so pass it by reference.
  return [engine = std::mt19937_64(seed)]() mutable { return std::uniform_real_distribution<>()(engine); };
}

// Each letter found is struck from a copy of the pool. SEEN from PLANTERS fails at its second E,
// the only one being used up. Only the word is put in upper case here; the pool must be so
// already.
bool CanBeMadeFrom(TextView word, TextView pool) {
  Text unused(pool);
  for (const char32_t character : word) {
    const std::size_t place = unused.find(UpperCase(character));
    if (place == Text::npos) return false;
    unused.erase(place, 1);
  }
  return true;
}

// 50 words are Difficult, 51 to 99 Moderate, 100 to 199 Normal, and 200 or more Easy.
TextView LevelFor(int possible_count) {
  if (possible_count <= 50) return kDifficult;
  if (possible_count < 100) return kModerate;
  return possible_count < 200 ? kNormal : kEasy;
}

void ResetGame(GameState& state, GameKind kind) {
  if (kind == GameKind::kTimed) {
    state.UsedWords.fill({});
    state.SecondsLeft = 0;
  } else {
    state.GuessedWords.fill({});
  }
  state.WarningGiven = 0;
  state.FoundCount = 0;
  state.TypedWord.clear();
}

bool DrawPuzzle(GameState& state, GameKind kind, int record_number, const ProgressReport& report,
                std::size_t records_per_read) {
  // Judge searches the whole array, so words left behind a shorter new list would still be
  // accepted.
  state.PossibleWords.fill({});
  state.PossibleCount = 0;

  state.PuzzleFile = kPuzzleFileName;
  WordFile(state.PuzzleFile, kPuzzleRecords, 1).Read(record_number, state.PuzzleRec);
  state.PuzzleWord = PuzzleWordOf(state.PuzzleRec);

  state.DictFile = kDictionaryFileName;
  WordFile dictionary(state.DictFile, kDictionaryRecords, records_per_read);
  // After false the state still holds the rejected puzzle and what was listed of it, until the
  // next draw clears them.
  return ScanDictionary(dictionary, state, kind, report) && state.PossibleCount >= kFewestPossibleWords;
}

void ChoosePuzzle(GameState& state, GameKind kind, const RandomSource& random, const ProgressReport& report) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    // The cast cuts off the fraction: 0 gives record 1, and a value just below 1 gives the last
    // record.
    const int record_number = static_cast<int>(random() * kPuzzleRecords) + 1;
    if (DrawPuzzle(state, kind, record_number, report)) {
      state.LevelName = LevelFor(state.PossibleCount);
      return;
    }
  }
  throw FileError("find a playable puzzle in", kPuzzleFileName,
                  "None of " + std::to_string(kMostDraws) + " draws had " +
                      std::to_string(kFewestPossibleWords) + " to " + std::to_string(kMostPossibleWords) +
                      " words in \"" + std::string(kDictionaryFileName) + "\"");
}

}  // namespace lexzell
