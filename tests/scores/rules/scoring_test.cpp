/*
 * Checks the arithmetic of scores with hand-worked totals: the parts of a timed score, the
 * percentage and bonuses of Guess All, and the running average kept for a player. The states are
 * filled in directly, so FoundCount need not agree with the words listed.
 */
#include "scores/rules/scoring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace lexzell {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ScoringTest, AWonTimedGameAddsAllBonusesAndDropsTheFractionOfTheTotal) {
  GameState state;
  // 25 words at 100 give 2500, and a second left is worth 5, even when negative. The sum is 2500 +
  // 1000 - 5 + 50 + 50 + 100 + 150 = 3845, and 3845 x 1.35 = 5190.75 becomes 5190.
  state.FoundCount = 25;
  state.SecondsLeft = -1;
  // Two words of five letters earn 25 each; the word of four earns nothing.
  state.UsedWords = {U"ABCD", U"ABCDE", U"BCDEF", U"ABCDEF", U"ABCDEFG", U"ABCDEFGH"};
  for (const auto& [level, caption, total] : {std::tuple<TextView, TextView, int>{U"Easy", U"X 1.0", 3845},
                                              {U"Normal", U"X 1.25", 4806},
                                              {U"Moderate", U"X 1.35", 5190},
                                              {U"Difficult", U"X 1.50", 5767}}) {
    state.LevelName = level;
    EXPECT_THAT(ScoreGame(state, GameKind::kTimed), FieldsAre(2500, 1000, -5, ElementsAre(50, 50, 100, 150),
                                                              3845, FieldsAre(caption, testing::_), total));
  }
}

TEST(ScoringTest, TheGuessAllPercentageIsWorkedInSinglePrecision) {
  struct Case {
    std::int16_t found, possible;
    int basic, completion;
  };
  GameState state;
  // Exact arithmetic would make 21 of 40 worth 5250, but the rounded fraction falls just short and
  // is cut to 5249. 25 of 50 is exact in binary and loses nothing. The completion bonus needs all
  // possible words.
  for (const Case c :
       {Case{0, 40, 0, 0}, Case{21, 40, 5249, 0}, Case{21, 80, 2624, 0}, Case{53, 100, 5299, 0},
        Case{21, 125, 1679, 0}, Case{25, 50, 5000, 0}, Case{400, 400, 10'000, 1000}}) {
    state.FoundCount = c.found;
    state.PossibleCount = c.possible;
    const Score score = ScoreGame(state, GameKind::kGuessAll);
    EXPECT_EQ(score.basic, c.basic);
    EXPECT_EQ(score.completion_bonus, c.completion);
  }
}

TEST(ScoringTest, GuessAllHasNoTimeBonusAndLetterBonusesForTheFirst25WordsOnly) {
  GameState state;
  state.PossibleCount = 40;
  state.SecondsLeft = 50;
  // Index 24 is the 25th word and earns 25. The next would earn 150 if it counted.
  state.GuessedWords[24] = U"ABCDE";
  state.GuessedWords[25] = U"ABCDEFGH";
  EXPECT_EQ(ScoreGame(state, GameKind::kGuessAll).sub_total, 25);
}

TEST(RunningAverageTest, TruncatesNeverOverflowsAndStartsAfreshAfterDamage) {
  constexpr int kMost = std::numeric_limits<std::int32_t>::max();
  EXPECT_THAT(AddGameToAverage(0, 0, 4758), FieldsAre(4758, 1));
  // (3879 x 2 + 3881) / 3 is 3879.67, cut to 3879.
  EXPECT_THAT(AddGameToAverage(3879, 2, 3881), FieldsAre(3879, 3));
  // The sum of the earlier games, 2,535,000,000, does not fit in 32 bits.
  EXPECT_THAT(AddGameToAverage(12'675, 200'000, 12'675), FieldsAre(12'675, 200'001));
  // The count stays at its maximum instead of wrapping to a negative number.
  EXPECT_THAT(AddGameToAverage(kMost, kMost, 0), FieldsAre(kMost - 1, kMost));
  // A negative count or average cannot come from real games, so the new game counts as the first.
  EXPECT_THAT(AddGameToAverage(500, -1, 900), FieldsAre(900, 1));
  EXPECT_THAT(AddGameToAverage(-500, 7, 900), FieldsAre(900, 1));
}

}  // namespace
}  // namespace lexzell
