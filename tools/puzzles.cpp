#include "tools/puzzles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <tuple>

#include "common/game_state.h"
#include "game/rules/preparation.h"
#include "game/rules/word_files.h"

namespace lexzell {
namespace {

// Counts the words that can be made from a pool of letters. The words lie in a tree by their sorted
// letters, so a count visits only those choices from the pool that lead towards some word.
class WordCounter {
 public:
  void Add(std::string word) {
    std::ranges::sort(word);
    Index node = kRoot;
    for (const char letter : word) {
      if (Child(node, letter) == kNone) {
        nodes_[node].children[PlaceOf(letter)] = static_cast<Index>(nodes_.size());
        nodes_.emplace_back();
      }
      node = Child(node, letter);
    }
    ++nodes_[node].words;
  }

  int CountMadeFrom(std::string pool) const {
    std::ranges::sort(pool);
    std::vector<Index> reached{kRoot};
    std::size_t newest = 0;
    int words = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      // A repeated letter extends only the choices that took its twin, or it would reach nodes twice.
      const std::size_t first = i > 0 && pool[i] == pool[i - 1] ? newest : 0;
      newest = reached.size();
      for (std::size_t choice = first; choice < newest; ++choice) {
        const Index child = Child(reached[choice], pool[i]);
        if (child == kNone) continue;
        reached.push_back(child);
        words += nodes_[child].words;
      }
    }
    return words;
  }

 private:
  using Index = std::uint32_t;
  static constexpr Index kRoot = 0;
  static constexpr Index kNone = 0;  // the root is no node's child

  struct Node {
    std::array<Index, LetterRanges.size()> children{};
    int words = 0;
  };

  static std::size_t PlaceOf(char letter) { return static_cast<std::size_t>(letter - 'A'); }
  Index Child(Index node, char letter) const { return nodes_[node].children[PlaceOf(letter)]; }

  std::vector<Node> nodes_{Node{}};
};

// A word in a shared record is listed a second time when the puzzle also holds the later range's letter.
WordCounter CounterOfRepeats(std::span<const std::string> dictionary) {
  WordCounter repeats;
  for (std::size_t i = 1; i < LetterRanges.size(); ++i) {
    const char later_letter = static_cast<char>(LetterRanges[i].letter);
    for (int record = LetterRanges[i].first; record <= LetterRanges[i - 1].last; ++record) {
      const std::string& word = dictionary[static_cast<std::size_t>(record - 1)];
      repeats.Add(word.find(later_letter) == std::string::npos ? word + later_letter : word);
    }
  }
  return repeats;
}

struct Candidate {
  std::string word;
  int size;
  bool inflection;
  int words_to_find;
};

// Among equally rare words, a puzzle with more to find makes up for a word the player may not know.
bool IsPreferred(const Candidate& a, const Candidate& b) {
  return std::forward_as_tuple(a.size, !a.inflection, -a.words_to_find, a.word) <
         std::forward_as_tuple(b.size, !b.inflection, -b.words_to_find, b.word);
}

std::vector<Candidate> PlayableCandidates(const Vocabulary& vocabulary, const WordSet& barred,
                                          std::span<const std::string> dictionary) {
  WordCounter words;
  for (const std::string& word : dictionary) words.Add(word);
  const WordCounter repeats = CounterOfRepeats(dictionary);

  std::vector<Candidate> candidates;
  for (const auto& [word, size] : vocabulary) {
    if (word.size() != kPuzzleLength || barred.contains(word)) continue;
    const int distinct = words.CountMadeFrom(word);
    const int words_to_find = distinct - (std::ranges::binary_search(dictionary, word) ? 1 : 0);
    const int list_entries = distinct + repeats.CountMadeFrom(word);
    if (words_to_find < kFewestPossibleWords || list_entries > kMostPossibleWords) continue;
    candidates.push_back({word, size, InflectsCommonWord(word, vocabulary), words_to_find});
  }
  return candidates;
}

}  // namespace

std::vector<std::string> ChoosePuzzles(const Vocabulary& vocabulary, const WordSet& barred,
                                       std::span<const std::string> dictionary) {
  std::vector<Candidate> candidates = PlayableCandidates(vocabulary, barred, dictionary);
  if (std::ssize(candidates) < kPuzzleRecords) {
    throw std::runtime_error("The puzzle file has " + std::to_string(kPuzzleRecords) + " places, but only " +
                             std::to_string(candidates.size()) + " words are playable.");
  }
  std::ranges::sort(candidates, IsPreferred);

  std::vector<std::string> puzzles;
  for (const Candidate& chosen : std::span(candidates).first(kPuzzleRecords)) puzzles.push_back(chosen.word);
  std::ranges::sort(puzzles);
  return puzzles;
}

}  // namespace lexzell
