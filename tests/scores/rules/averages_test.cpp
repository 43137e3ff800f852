/*
 * Checks the text lines built from a score file of made-up records: how wide the number is, which
 * players get a line, and in what order the lines come.
 */
#include "scores/rules/averages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files.h"

namespace lexzell {
namespace {

using testing::ElementsAre;

TEST(AveragesTest, OnlyThe3MinuteAndGuessAllLinesPadTheirNumber) {
  const ScratchFolder folder;
  GameState state;
  // Bo's averages of 0 and -5 earn no line for the two and four minute games, although a game is
  // counted for both.
  WriteFile("localsco.dat", ScoreRecord("Ann", {7, 1, 8, 1, 250, 1, 251, 1}) +
                                ScoreRecord(" Bo", {0, 1, 10'000, 1, -5, 1, 9999, 1}));
  EXPECT_THAT(AveragesLines(state, kTwoMinutes), ElementsAre(U"      7     Ann"));
  EXPECT_THAT(AveragesLines(state, kThreeMinutes),
              ElementsAre(U"      10000      Bo", U"      8        Ann"));
  EXPECT_THAT(AveragesLines(state, kFourMinutes), ElementsAre(U"      250     Ann"));
  EXPECT_THAT(AveragesLines(state, kGuessAllGame), ElementsAre(U"      251      Ann", U"      9999      Bo"));
}

TEST(AveragesTest, LinesAreOrderedAsTextWithoutRegardToCase) {
  const ScratchFolder folder;
  GameState state;
  // Compared as text, 1000 comes before 25 because 1 precedes 2, and 25 before 250 because a blank
  // precedes 0. Equal numbers are ordered by name.
  WriteFile("localsco.dat", ScoreRecord("C", {90}) + ScoreRecord("b", {90}) + ScoreRecord("A", {90}) +
                                ScoreRecord("D", {250}) + ScoreRecord("E", {25}) + ScoreRecord("F", {1000}));
  EXPECT_THAT(AveragesLines(state, kTwoMinutes),
              ElementsAre(U"      1000     F", U"      25     E", U"      250     D", U"      90     A",
                          U"      90     b", U"      90     C"));
}

}  // namespace
}  // namespace lexzell
