/*
 * Works out the score of a game and the player's new average, from memory alone. ScoreGame takes
 * its lines from TimedLines or GuessAllLines, adds them up, and applies the level's multiplier to
 * the sum. AddGameToAverage needs just a total and the stored pair of numbers.
 */
#include "scores/rules/scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace lexzell {
namespace {

constexpr int kPointsPerWord = 100;
constexpr int kCompletionBonus = 1000;
constexpr int kPointsPerSecondLeft = 5;
constexpr std::size_t kShortestBonusWord = 5;
constexpr std::array kLetterBonuses{25, 50, 100, 150};

Multiplier MultiplierFor(TextView level) {
  if (level == kDifficult) return {U"X 1.50", 1.5};
  if (level == kModerate) return {U"X 1.35", 1.35};
  if (level == kNormal) return {U"X 1.25", 1.25};
  return {U"X 1.0", 1.0};
}

std::int32_t WholePart(double value) { return static_cast<std::int32_t>(std::floor(value)); }

// In either game only the first 25 words earn these.
std::array<std::int32_t, 4> LetterBonuses(std::span<const Text> accepted) {
  std::array<std::int32_t, 4> bonuses{};
  // The list must hold at least 25 entries, which first() requires; words under five letters,
  // empty ones too, earn nothing.
  for (const Text& word : accepted.first(kTimedGameWords)) {
    if (word.size() < kShortestBonusWord) continue;
    // Lengths 5 to 8 map to rows 0 to 3, so two six-letter words put 100 in row 1. No longer word
    // may get here.
    const std::size_t row = word.size() - kShortestBonusWord;
    bonuses[row] += kLetterBonuses[row];
  }
  return bonuses;
}

Score TimedLines(const GameState& state) {
  return {.basic = state.FoundCount * kPointsPerWord,
          .completion_bonus = state.FoundCount == kTimedGameWords ? kCompletionBonus : 0,
          .time_bonus = state.SecondsLeft * kPointsPerSecondLeft,
          .letter_bonuses = LetterBonuses(state.UsedWords)};
}

// PossibleCount must be above zero, since it divides.
Score GuessAllLines(const GameState& state) {
  // These must stay floats, or scores would change: 21 words of 40 earn 5249, not 5250.
  const float share = static_cast<float>(state.FoundCount) / static_cast<float>(state.PossibleCount);
  const float percentage = share * 100;
  return {.basic = WholePart(percentage * 100),
          .completion_bonus = state.FoundCount == state.PossibleCount ? kCompletionBonus : 0,
          .letter_bonuses = LetterBonuses(state.GuessedWords)};
}

}  // namespace

Score ScoreGame(const GameState& state, GameKind kind) {
  Score score = kind == GameKind::kTimed ? TimedLines(state) : GuessAllLines(state);
  score.sub_total = score.basic + score.completion_bonus + score.time_bonus.value_or(0) +
                    std::reduce(score.letter_bonuses.begin(), score.letter_bonuses.end());
  score.multiplier = MultiplierFor(state.LevelName);
  // A sum of 1150 at X 1.35 makes 1552.5, which counts as 1552.
  score.total = WholePart(score.sub_total * score.multiplier.factor);
  return score;
}

RunningAverage AddGameToAverage(std::int32_t average, std::int32_t games, std::int32_t total) {
  // Negative stored numbers are not averaged in: the count starts again with this game.
  if (average < 0 || games < 0) return {total, 1};
  // In 64 bits the product cannot overflow. An average of 250 over 3 games and a total of 401 make
  // 1151 / 4 = 287, and the remainder is dropped.
  const std::int64_t sum = std::int64_t{average} * games + total;
  const std::int64_t count = std::int64_t{games} + 1;
  return {static_cast<std::int32_t>(sum / count),
          static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()))};
}

}  // namespace lexzell
