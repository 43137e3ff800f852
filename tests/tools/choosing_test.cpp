// Which words win a place, and what the builder says when the places cannot be filled.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/rules/word_files.h"
#include "tools/dictionary.h"
#include "tools/puzzles.h"
#include "tools/vocabulary.h"

namespace lexzell {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Rare made-up words of five letters, exactly as many as each letter has places. X has 66.
Vocabulary ExactFit() {
  // The size of the whole vocabulary is compared with the range's last record, so a record that
  // two ranges share is filled by the earlier letter, just as ChooseDictionary does it. The last
  // three letters count in base 26: for X, n = 0 gives XQAAA and n = 65 gives XQACN.
  Vocabulary vocabulary;
  const auto letter = [](int number) { return static_cast<char>('A' + number % 26); };
  for (const LetterRange& range : LetterRanges) {
    for (int n = 0; std::ssize(vocabulary) < range.last; ++n) {
      const std::string word{static_cast<char>(range.letter), 'Q', letter(n / 26 / 26), letter(n / 26),
                             letter(n)};
      vocabulary[word] = kLargestSize;
    }
  }
  return vocabulary;
}

TEST(ChooseDictionaryTest, TakesCommonWordsThenTheirInflectionsThenTheShortest) {
  Vocabulary vocabulary = ExactFit();
  vocabulary.insert({{"XYLENE", kLargestCommonSize},
                     {"XYLENES", kLargestSize},
                     {"XYST", kLargestSize},
                     {"XENIAL", kLargestSize}});
  // X now has 70 candidates for 66 places. The common word goes first, its inflection second and
  // the four-letter XYST third. The five-letter words take the other 63 places, which leaves none
  // for the six letters of XENIAL.
  const std::vector<std::string> dictionary = ChooseDictionary(vocabulary);
  for (const char* word : {"XYLENE", "XYLENES", "XYST"}) {
    EXPECT_TRUE(std::ranges::binary_search(dictionary, word)) << word;
  }
  EXPECT_FALSE(std::ranges::binary_search(dictionary, "XENIAL"));
}

TEST(ChooseDictionaryTest, NamesTheLetterThatItCannotFill) {
  Vocabulary vocabulary = ExactFit();
  // Every letter before X still fits exactly, so X is the first to fail.
  vocabulary.erase("XQAAA");
  EXPECT_THAT([&] { ChooseDictionary(vocabulary); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("The dictionary has 66 places for the letter X, but only 65 words begin with it.")));
}

TEST(ChooseDictionaryTest, RefusesToDropACommonWord) {
  Vocabulary vocabulary = ExactFit();
  vocabulary["XYST"] = kLargestSize;
  // XYST is the 67th word for X. With all words made common, none may be left out.
  for (auto& [word, size] : vocabulary) size = kLargestCommonSize;
  EXPECT_THAT([&] { ChooseDictionary(vocabulary); },
              ThrowsMessage<std::runtime_error>(StrEq(
                  "The dictionary has 66 places for the letter X, but 67 common words begin with it.")));
}

TEST(ChoosePuzzlesTest, SaysHowFewWordsArePlayable) {
  Vocabulary vocabulary = ExactFit();
  // Chosen before the three candidates are added, so none of them is in the dictionary or takes a
  // place from a made-up word.
  const std::vector<std::string> dictionary = ChooseDictionary(vocabulary);
  // The first two make enough of the made-up words, but one is barred; the third makes none.
  vocabulary.insert({{"QAZYXJVK", 10}, {"KVJXYZAQ", 10}, {"NOTHINGS", 10}});
  // The first two are anagrams and make the same words, so only the bar tells them apart. NOTHINGS
  // has no Q, which every made-up word needs.
  EXPECT_THAT([&] { ChoosePuzzles(vocabulary, {"KVJXYZAQ"}, dictionary); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("The puzzle file has 28404 places, but only 1 words are playable.")));
}

TEST(InflectsCommonWordTest, KnowsTheRegularEndings) {
  const Vocabulary vocabulary{{"BOX", 10}, {"TRY", 10}, {"BAKE", 10}, {"HOT", 10}, {"XYST", kLargestSize}};
  // BAKING needs the E put back, TRIED turns IED into Y, and HOTTER loses ER and then its doubled
  // T.
  for (const char* word : {"BOXES", "BOXED", "TRIED", "TRIES", "BAKES", "BAKING", "HOTTER", "HOTTEST"}) {
    EXPECT_TRUE(InflectsCommonWord(word, vocabulary)) << word;
  }
  // BOX and HOTEL have no listed ending, the stem of XYSTS is too rare, and ED and ING leave no
  // stem of two letters.
  for (const char* word : {"BOX", "HOTEL", "XYSTS", "ED", "ING"}) {
    EXPECT_FALSE(InflectsCommonWord(word, vocabulary)) << word;
  }
}

}  // namespace
}  // namespace lexzell
