/*
 * Checks how Judge rejects a typed word or lets it pass, and how it moves StartTime on by the time
 * spent in look-ups. The tests hand it made-up clocks.
 */
#include "game/rules/word_checks.h"

#include <gtest/gtest.h>

#include <utility>

namespace lexzell {
namespace {

GameState NotebookPuzzle() {
  GameState state;
  state.PuzzleRec = ToFixedText<kPuzzleLength>(U"notebook");
  state.PuzzleWord = U"NOTEBOOK";
  state.PossibleWords = {U"BOOK", U"NOTEBOOK"};
  return state;
}

float StoppedClock() { return 0; }

TEST(WordChecksTest, EachGameRemembersAllOfItsOwnWordsAndOnlyThose) {
  GameState state = NotebookPuzzle();
  state.GuessedWords.back() = U"BOOK";
  EXPECT_EQ(Judge(U"BOOK", state, GameKind::kGuessAll, StoppedClock), Rejection::kAlreadyUsed);
  EXPECT_EQ(Judge(U"BOOK", state, GameKind::kTimed, StoppedClock), std::nullopt);
}

TEST(WordChecksTest, OnlyTheTimedGameGivesBackEachLookUpRoundedByItself) {
  struct Case {
    TextView word;
    GameKind kind;
    float each_look_up;
    int given_back;
  };
  // Each reading moves the clock on by the given step. BOOK is looked up twice, and 0.6 rounds to
  // 1 each time, giving 2 where the sum of 1.2 would give 1. ZZ fails at its first look-up and Z
  // before it.
  for (const Case c : {Case{U"BOOK", GameKind::kTimed, 0.4F, 0}, Case{U"BOOK", GameKind::kTimed, 0.6F, 2},
                       Case{U"ZZ", GameKind::kTimed, 0.6F, 1}, Case{U"Z", GameKind::kTimed, 0.6F, 0},
                       Case{U"BOOK", GameKind::kGuessAll, 0.6F, 0}}) {
    GameState state = NotebookPuzzle();
    Judge(c.word, state, c.kind, [&, now = 50.F]() mutable { return now += c.each_look_up; });
    EXPECT_EQ(state.StartTime, c.given_back);
  }
}

TEST(WordChecksTest, ALookUpAcrossMidnightDoesNotCostADay) {
  GameState state = NotebookPuzzle();
  state.StartTime = 86'390;
  // The clock reads just before midnight, then just after; a plain difference would be nearly a
  // day.
  Judge(U"ZZ", state, GameKind::kTimed, [now = 86'399.99F]() mutable { return std::exchange(now, 0.01F); });
  EXPECT_EQ(state.StartTime, 86'390);
}

}  // namespace
}  // namespace lexzell
