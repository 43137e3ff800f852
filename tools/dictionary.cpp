#include "tools/dictionary.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <tuple>

#include "game/rules/word_files.h"

namespace lexzell {
namespace {

// The claim a word has to a record, the strongest first.
enum class Claim { kCommon, kInflection, kRare };

struct Candidate {
  Claim claim;
  std::string word;
};

Claim ClaimOf(const std::string& word, int size, const Vocabulary& vocabulary) {
  if (size <= kLargestCommonSize) return Claim::kCommon;
  return InflectsCommonWord(word, vocabulary) ? Claim::kInflection : Claim::kRare;
}

// Short words are what gets typed.
bool IsPreferred(const Candidate& a, const Candidate& b) {
  return std::forward_as_tuple(a.claim, a.word.size(), a.word) <
         std::forward_as_tuple(b.claim, b.word.size(), b.word);
}

void CheckFit(char letter, const std::vector<Candidate>& candidates, std::size_t places) {
  const auto fail = [&](const std::string& words) {
    throw std::runtime_error("The dictionary has " + std::to_string(places) + " places for the letter " +
                             letter + ", but " + words + " begin with it.");
  };
  if (candidates.size() < places) fail("only " + std::to_string(candidates.size()) + " words");
  const auto common =
      static_cast<std::size_t>(std::ranges::count(candidates, Claim::kCommon, &Candidate::claim));
  if (common > places) fail(std::to_string(common) + " common words");
}

}  // namespace

std::vector<std::string> ChooseDictionary(const Vocabulary& vocabulary) {
  std::map<char, std::vector<Candidate>> by_initial;
  for (const auto& [word, size] : vocabulary) {
    by_initial[word.front()].push_back({ClaimOf(word, size, vocabulary), word});
  }

  // A record that two ranges share goes to the earlier letter. The timed game lists its word twice when
  // the puzzle holds both letters, and a letter's last word (CZARS) fits far fewer puzzles than the next
  // letter's first (DA).
  std::vector<std::string> dictionary;
  for (const LetterRange& range : LetterRanges) {
    const char letter = static_cast<char>(range.letter);
    const std::size_t places = static_cast<std::size_t>(range.last) - dictionary.size();
    std::vector<Candidate>& candidates = by_initial[letter];
    CheckFit(letter, candidates, places);
    std::ranges::sort(candidates, IsPreferred);
    for (std::size_t i = 0; i < places; ++i) dictionary.push_back(candidates[i].word);
  }
  std::ranges::sort(dictionary);
  return dictionary;
}

}  // namespace lexzell
