// What the game relies on, checked on the word files that the build has made.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/rules/preparation.h"
#include "game/rules/word_files.h"
#include "tools/files.h"
#include "tools/vocabulary.h"

namespace lexzell {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using Words = std::vector<std::string>;

// Cuts a file into records of kPuzzleLength bytes and strips the padding: "QI" and six spaces come
// back as "QI". When a record is all spaces, find_last_not_of gives npos, and adding 1 makes that
// 0, so the word is empty and fails the length checks in the tests. A size that is no multiple of
// the record length is reported, but reading goes on.
Words ReadRecords(std::string_view file_name) {
  const std::string bytes = ReadWholeFile(fs::path(LEXZELL_GAME_DIR) / file_name);
  EXPECT_EQ(bytes.size() % kPuzzleLength, 0U) << file_name;
  Words words;
  for (std::size_t at = 0; at < bytes.size(); at += kPuzzleLength) {
    const std::string record = bytes.substr(at, kPuzzleLength);
    words.push_back(record.substr(0, record.find_last_not_of(' ') + 1));
  }
  return words;
}

WordSet Curated(std::string_view file_name) {
  return ReadCuratedList(fs::path(LEXZELL_CURATED_DIR) / file_name);
}

bool IsAllCapitals(const std::string& word) {
  return std::ranges::all_of(word, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

bool Holds(const Words& sorted, const std::string& word) { return std::ranges::binary_search(sorted, word); }

struct ListLengths {
  int timed = 0;
  int guess_all = 0;
};

// Works out a puzzle's two lists by a method that neither the builder nor the game uses: it looks up every
// subset of the puzzle's letters.
class SubsetCounter {
 public:
  // Files each record under its sorted letters, so that anagrams share a key. Record numbers count
  // from 1, hence the subtraction. A record that two ranges share is visited once for each range
  // and so gets two entries, at most one of them marked as its own range.
  explicit SubsetCounter(const Words& dictionary) : dictionary_(dictionary) {
    for (const LetterRange& range : LetterRanges) {
      for (int record = range.first; record <= range.last; ++record) {
        std::string letters = dictionary.at(static_cast<std::size_t>(record - 1));
        const char scanned = static_cast<char>(range.letter);
        // This has to be read before the sort below, which moves another letter to the front:
        // CZARS becomes ACRSZ.
        const bool own_range = letters.front() == scanned;
        std::ranges::sort(letters);
        Key key = 0;
        for (const char letter : letters) key = Extended(key, letter);
        entries_[key].push_back({scanned, own_range});
      }
    }
  }

  // The timed list takes an entry for every range whose letter the puzzle holds, the other list
  // only the entry from the word's own range. If CZARS lies in a record shared by C and D, a
  // puzzle with the letters of CZARS and a D adds 2 to `timed` and 1 to `guess_all`.
  ListLengths Count(const std::string& puzzle) const {
    ListLengths lengths;
    for (const Key subset : SubsetsOf(puzzle)) {
      const auto found = entries_.find(subset);
      if (found == entries_.end()) continue;
      for (const Entry& entry : found->second) {
        lengths.timed += puzzle.find(entry.scanned) != std::string::npos;
        lengths.guess_all += entry.own_range;
      }
    }
    // The puzzle is among its own subsets. It counts in the timed game, but is no word to find in
    // the other one.
    lengths.guess_all -= Holds(dictionary_, puzzle);
    return lengths;
  }

 private:
  using Key = std::uint64_t;  // sorted letters, a byte each

  struct Entry {
    char scanned;
    bool own_range;
  };

  // Eight letters fill the 64 bits exactly; a ninth would push the first one out. "AB" gives
  // 0x4142.
  static Key Extended(Key key, char letter) { return key << 8U | static_cast<unsigned char>(letter); }

  // Taking each letter from none up to all of its copies gives every subset once.
  static std::vector<Key> SubsetsOf(const std::string& puzzle) {
    // The std::set hands out the letters in ascending order, so the keys are built in the same
    // sorted order as those in the constructor. For AAB the list grows from the empty subset to A
    // and AA, and then to B, AB and AAB.
    std::vector<Key> subsets{0};
    for (const char letter : std::set(puzzle.begin(), puzzle.end())) {
      // Fixed before the loop, because the loop reads entries that it has just added. With two
      // copies of A and one subset so far, `added` is 2: the first pass makes A, the second
      // extends that A to AA.
      const std::size_t added = subsets.size() * static_cast<std::size_t>(std::ranges::count(puzzle, letter));
      for (std::size_t i = 0; i < added; ++i) subsets.push_back(Extended(subsets[i], letter));
    }
    return subsets;
  }

  // Only a reference is kept, so the dictionary must outlive the counter.
  const Words& dictionary_;
  std::unordered_map<Key, std::vector<Entry>> entries_;
};

class BuiltFilesTest : public ::testing::Test {
 protected:
  // DrawPuzzle is told no folder, so the tests run inside the one that holds the built files.
  void SetUp() override { fs::current_path(LEXZELL_GAME_DIR); }
  void TearDown() override { fs::current_path(former_folder); }

  // Members are initialised before SetUp runs, so this still holds the folder to go back to.
  const fs::path former_folder = fs::current_path();
  const Words dictionary = ReadRecords(kDictionaryFileName);
  const Words puzzles = ReadRecords(kPuzzleFileName);
};

TEST_F(BuiltFilesTest, DictionaryHoldsDistinctWordsInOrderEachInsideItsRange) {
  ASSERT_EQ(std::ssize(dictionary), kDictionaryRecords);
  // Looks for a neighbour that is greater or equal, which catches duplicates as well as disorder.
  // The binary search in Holds depends on this order.
  EXPECT_EQ(std::ranges::adjacent_find(dictionary, std::greater_equal{}), dictionary.end());
  int record = 0;
  for (const std::string& word : dictionary) {
    ++record;
    ASSERT_TRUE(word.size() >= kShortestWord && IsAllCapitals(word)) << record << ": " << word;
    // The check above has made sure of a capital first letter, so the index lies between 0 and 25.
    const LetterRange range = LetterRanges.at(static_cast<std::size_t>(word.front() - 'A'));
    ASSERT_TRUE(record >= range.first && record <= range.last) << record << ": " << word;
  }
}

TEST_F(BuiltFilesTest, PuzzlesAreDistinctEightLetterWords) {
  ASSERT_EQ(std::ssize(puzzles), kPuzzleRecords);
  EXPECT_EQ(std::ranges::adjacent_find(puzzles, std::greater_equal{}), puzzles.end());
  for (const std::string& puzzle : puzzles) {
    ASSERT_TRUE(puzzle.size() == kPuzzleLength && IsAllCapitals(puzzle)) << puzzle;
  }
}

TEST_F(BuiltFilesTest, EveryPuzzleIsPlayableInBothGamesAndEveryLevelOccurs) {
  const SubsetCounter counter(dictionary);
  std::set<TextView> timed_levels;
  std::set<TextView> guess_all_levels;
  for (const std::string& puzzle : puzzles) {
    const ListLengths lengths = counter.Count(puzzle);
    // Every word counted in `guess_all` begins with a letter of the puzzle and so counts in
    // `timed` too. The timed list is therefore never the shorter one, and checking its upper limit
    // and the other list's lower limit covers both limits for both games.
    ASSERT_LE(lengths.timed, kMostPossibleWords) << puzzle;
    ASSERT_GE(lengths.guess_all, kFewestPossibleWords) << puzzle;
    timed_levels.insert(LevelFor(lengths.timed));
    guess_all_levels.insert(LevelFor(lengths.guess_all));
  }
  EXPECT_THAT(timed_levels, UnorderedElementsAre(kDifficult, kModerate, kNormal, kEasy));
  EXPECT_EQ(guess_all_levels, timed_levels);
}

TEST_F(BuiltFilesTest, TheGameDrawsTheListsThatWereCounted) {
  const SubsetCounter counter(dictionary);
  GameState state;
  const auto drawn_length = [&](GameKind kind, int record) {
    EXPECT_TRUE(DrawPuzzle(state, kind, record, [](int /*width*/) {}));
    return state.PossibleCount;
  };
  // Counts down from the last record, so that the end of the file is always among the samples.
  for (int record = kPuzzleRecords; record >= 1; record -= 500) {
    const std::string& puzzle = puzzles.at(static_cast<std::size_t>(record - 1));
    SCOPED_TRACE(puzzle);
    const ListLengths lengths = counter.Count(puzzle);
    EXPECT_EQ(drawn_length(GameKind::kTimed, record), lengths.timed);
    EXPECT_EQ(drawn_length(GameKind::kGuessAll, record), lengths.guess_all);
  }
}

TEST_F(BuiltFilesTest, CuratedListsAreObeyed) {
  // An added word enters the vocabulary as a common one, and ChooseDictionary throws rather than
  // drop a common word.
  for (const std::string& word : Curated("added.txt")) EXPECT_TRUE(Holds(dictionary, word)) << word;
  for (const std::string& word : Curated("not_puzzles.txt")) EXPECT_FALSE(Holds(puzzles, word)) << word;
  for (const char* list : {"not_words.txt", "slurs.txt"}) {
    for (const std::string& word : Curated(list)) {
      // Unlike the words in not_puzzles.txt, which may stay in the dictionary, these are barred
      // from both files.
      EXPECT_FALSE(Holds(dictionary, word) || Holds(puzzles, word)) << word;
    }
  }
}

TEST_F(BuiltFilesTest, DictionaryHasOrdinaryWordsButNoNamesOrSymbols) {
  for (const char* word : {"THE", "QI", "COLOR", "COLOUR", "REALISE", "CAFE", "PINATA", "INTRO", "SPICES"}) {
    EXPECT_TRUE(Holds(dictionary, word)) << word;
  }
  // AddScowlList accepts small letters only, so a capital or an apostrophe keeps an entry out.
  for (const char* word : {"LONDON", "DIDNT", "KHZ", "MPH", "XIV", "TS"}) {
    EXPECT_FALSE(Holds(dictionary, word)) << word;
  }
  EXPECT_TRUE(Holds(puzzles, "QUESTION"));
}

TEST(WordsLicenseTest, CreditsScowlAndCarriesItsNotices) {
  const std::string license = ReadWholeFile(fs::path(LEXZELL_GAME_DIR) / "WORDS-LICENSE.txt");
  // The name stands in the credit that the builder writes itself; the permission below has to come
  // from the notices appended to it.
  EXPECT_THAT(license, HasSubstr("SCOWL"));
  EXPECT_THAT(license, HasSubstr("Permission to use, copy, modify"));
}

}  // namespace
}  // namespace lexzell
