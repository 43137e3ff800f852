/*
 * Formats the averages of one kind of game by reading the score file once, keeping the positive
 * ones, and sorting the finished lines as text.
 */
#include "scores/rules/averages.h"

#include <algorithm>
#include <string>

#include "scores/rules/score_file.h"

namespace lexzell {
namespace {

constexpr std::size_t kPaddedNumberWidth = 5;

Text AveragesLine(std::int32_t average, const Text& name, bool padded) {
  const std::string digits = std::to_string(average);
  Text number = U' ' + Text(digits.begin(), digits.end());
  // With its leading space 250 is filled up to five characters, which 1000 has already, so their
  // names line up.
  if (padded && number.size() < kPaddedNumberWidth) number.resize(kPaddedNumberWidth, U' ');
  const Text separator(5, U' ');
  return separator + number + separator + name;
}

}  // namespace

std::vector<Text> AveragesLines(GameState& state, int game_seconds) {
  const auto average = PairFor(game_seconds).average;
  const bool padded = game_seconds == kThreeMinutes || game_seconds == kGuessAllGame;

  std::vector<Text> lines;
  ForEachRecord(state, [&](const ScoreRec& record) {
    if (record.*average > 0) lines.push_back(AveragesLine(record.*average, NameOf(record), padded));
  });
  if (lines.empty()) return {Text(24, U' ') + U"No Scores"};

  // Equal averages share their beginning, so the name decides between them, whatever its case.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Text& a, const Text& b) { return UpperCase(a) < UpperCase(b); });
  return lines;
}

}  // namespace lexzell
