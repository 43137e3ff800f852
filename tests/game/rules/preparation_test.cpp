/*
 * Checks how a puzzle is drawn and its list of possible words is built from the word files. Tests
 * on the fixture work in a scratch folder, write word files there and draw into state_, from which
 * List() reads the words back. Draw makes a single attempt with a fixed choice, while Choose goes
 * on drawing from a random source until a puzzle is playable.
 */
#include "game/rules/preparation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "game/rules/word_files.h"
#include "support/files.h"

namespace lexzell {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

void IgnoreProgress(int /*width*/) {}

class PreparationTest : public testing::Test {
 protected:
  PreparationTest() { WritePuzzles({kPuzzle}); }

  bool Draw(GameKind kind = GameKind::kTimed) { return DrawPuzzle(state_, kind, 1, IgnoreProgress); }
  void Choose(const RandomSource& random) { ChoosePuzzle(state_, GameKind::kTimed, random, IgnoreProgress); }

  std::vector<Text> List() const {
    // The words fill the array from the front, so the first empty entry ends them; a full array
    // has none and is returned whole.
    return {state_.PossibleWords.begin(), std::ranges::find(state_.PossibleWords, Text())};
  }

  ScratchFolder folder_;
  GameState state_;
};

TEST(CanBeMadeFromTest, UsesEachLetterOfThePoolAtMostOnce) {
  for (const TextView word : {U"", U"BOOK", U"book", U"NOTEBOOK"})
    EXPECT_TRUE(CanBeMadeFrom(word, U"NOTEBOOK"));
  // NOTEBOOK has three of O, one T, no S and no space, so each of these asks for one character too
  // many.
  for (const TextView word : {U"OOOO", U"TOTE", U"BOOKS", U"NO "})
    EXPECT_FALSE(CanBeMadeFrom(word, U"NOTEBOOK"));
}

TEST(LevelTest, FollowsTheNumberOfWords) {
  const std::map<int, TextView> levels{{40, U"Difficult"}, {50, U"Difficult"}, {51, U"Moderate"},
                                       {99, U"Moderate"},  {100, U"Normal"},   {199, U"Normal"},
                                       {200, U"Easy"}};
  for (const auto& [count, level] : levels) EXPECT_EQ(LevelFor(count), level) << count;
}

TEST_F(PreparationTest, OnlyTheTimedListKeepsThePuzzleWordAndASharedRecordTwice) {
  WritePuzzles({"absolute"});
  // A is too short, ALL needs a second L, AXE has an X and A B a space. BUS in record 4454 enters
  // the timed list twice but the guess-all list once; that and the missing puzzle word turn 6
  // entries into 4.
  WriteDictionary({"ABSOLUTE", "ale", "A", "ALL", "AXE", "A B", "LOT"}, {{4454, "BUS"}, {9823, "BUT"}});

  Draw(GameKind::kTimed);
  EXPECT_EQ(state_.PuzzleWord, U"ABSOLUTE");
  EXPECT_THAT(List(), ElementsAre(U"ABSOLUTE", U"ALE", U"BUS", U"BUS", U"BUT", U"LOT"));
  EXPECT_EQ(state_.PossibleCount, 6);

  Draw(GameKind::kGuessAll);
  EXPECT_THAT(List(), ElementsAre(U"ALE", U"BUS", U"BUT", U"LOT"));
  EXPECT_EQ(state_.PossibleCount, 4);
}

TEST_F(PreparationTest, ScansOnlyThePuzzlesRangesFromEndToEnd) {
  WritePuzzles({"AZ\xE9     "});
  WriteDictionary({}, {{1, "AZ"}, {4456, "ZA"}, {80'267, "Z\xC9"}});
  Draw();
  EXPECT_EQ(state_.PuzzleWord, U"AZÉ     ");
  EXPECT_THAT(List(), ElementsAre(U"AZ", U"ZÉ"));
}

TEST_F(PreparationTest, APlayableDrawHas40To400Entries) {
  for (const auto& [count, playable] :
       std::map<int, bool>{{39, false}, {40, true}, {400, true}, {401, false}}) {
    WriteDictionary(MadeUpWords(count));
    EXPECT_EQ(Draw(), playable) << count;
  }

  // The puzzle word makes 40 entries of 39 in the timed game, but guess-all leaves it out.
  WriteDictionary(MadeUpWords(39), {{4000, kPuzzle}});
  EXPECT_TRUE(Draw(GameKind::kTimed));
  EXPECT_FALSE(Draw(GameKind::kGuessAll));
}

TEST_F(PreparationTest, DrawsAgainUntilPlayableAndKeepsNothingOfARejectedDraw) {
  std::vector<std::string> puzzles(kPuzzleRecords, "ZZZZZZZZ");
  puzzles.front() = kPuzzle;
  puzzles.back() = "ABSOLZZZ";
  WritePuzzles(puzzles);
  WriteDictionary(MadeUpWords(600));

  // Too many words, then none, then the last record.
  const std::vector values{0.0, 0.5, std::nextafter(1.0, 0.0)};
  // A fourth draw would throw from at(), so these three values must suffice.
  Choose([&, next = 0U]() mutable { return values.at(next++); });
  EXPECT_EQ(state_.PuzzleWord, U"ABSOLZZZ");
  // Leftovers of the 600-word draw would show as too few empty entries.
  EXPECT_EQ(std::ranges::count(state_.PossibleWords, Text()), kMostPossibleWords - state_.PossibleCount);
  EXPECT_EQ(state_.LevelName, U"Moderate");
}

TEST_F(PreparationTest, OnePlayablePuzzleInFiftyIsFoundEveryTime) {
  std::vector<std::string> puzzles(50, "XXXXXXXX");
  puzzles[17] = kPuzzle;
  WritePuzzles(puzzles);
  WriteDictionary(MadeUpWords(40));
  const RandomSource random = RandomSeededFrom(std::chrono::hours(9));
  // One draw in fifty is playable. With up to 1000 draws a game, finding none has a chance of 0.98
  // to the power 1000, about 2 in a billion.
  for (int game = 0; game < 100; ++game) ASSERT_NO_THROW(Choose(random));
}

TEST(RandomSourceTest, DiffersFromDrawToDrawAndFromStartToStart) {
  const RandomSource first = RandomSeededFrom(std::chrono::milliseconds(1));
  const RandomSource second = RandomSeededFrom(std::chrono::milliseconds(2));
  EXPECT_EQ((std::set{first(), first(), second(), second()}).size(), 4U);
}

TEST_F(PreparationTest, TheBarGrowsThroughTheWholeAlphabetWhateverThePuzzle) {
  WriteDictionary({});
  std::vector<int> widths;
  DrawPuzzle(state_, GameKind::kTimed, 1, [&](int width) { widths.push_back(width); });
  EXPECT_THAT(widths, ElementsAre(1, 131, 263, 395, 525, 656, 787, 918, 1050, 1181, 1312, 1445, 1575, 1706,
                                  1837, 1903, 1968, 2100, 2231, 2363, 2490, 2625));
}

TEST_F(PreparationTest, ABadWordFileIsNamedWithItsCauseAndNeverCreated) {
  const auto fails_with = [&](const char* text) {
    EXPECT_THAT([&] { Draw(); }, ThrowsMessage<FileError>(StrEq(text)));
  };
  fails_with("Could not open \"lzell.dic\": No such file or directory.");
  EXPECT_FALSE(std::filesystem::exists("lzell.dic"));

  std::filesystem::create_directory("lzell.dic");
  fails_with("Could not read \"lzell.dic\": Is a directory.");

  // One byte short of 28404 words of 8 bytes. lzell.dic is still a directory, so this message also
  // shows that the puzzle file is read first.
  std::filesystem::resize_file("puzzle.dat", 227'231);
  fails_with("Could not read \"puzzle.dat\": The file is too short (28403 of 28404 words).");
}

}  // namespace
}  // namespace lexzell
