/*
 * Keeps the players' averages and game counts in a file of fixed-length records, numbered from 1.
 * The functions that go through the records open the file, call Scan and close it again. Scan
 * overwrites state.ScoreBuf with each record in turn; the callbacks work on that buffer, and
 * whatever it held before is lost. Decode and Encode must agree on the order and size of the
 * fields.
 */
#include "scores/rules/score_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/record_file.h"
#include "scores/rules/scoring.h"

namespace lexzell {
namespace {

// The integers that follow the name, each four bytes with the least significant first.
constexpr std::array kIntegerFields{&ScoreRec::Avg2Min,     &ScoreRec::Games2Min,    &ScoreRec::Avg3Min,
                                    &ScoreRec::Games3Min,   &ScoreRec::Avg4Min,      &ScoreRec::Games4Min,
                                    &ScoreRec::AvgGuessAll, &ScoreRec::GamesGuessAll};
// The eight integers take 32 bytes, which leaves 20 for the name.
constexpr std::size_t kRecordLength = 52;

ScoreRec Decode(std::string_view bytes) {
  ScoreRec record;
  // The copy returns the number of bytes it took, so the integers start right after the name.
  std::size_t place = bytes.copy(record.Name.data(), kNameLength);
  for (const auto field : kIntegerFields) {
    // Bytes 44, 1, 0, 0 give 44 + 256 = 300. Going through an unsigned byte keeps one above 127
    // from filling the higher bits with its sign.
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
      bits |= std::uint32_t{static_cast<std::uint8_t>(bytes[place++])} << shift;
    record.*field = static_cast<std::int32_t>(bits);
  }
  return record;
}

std::string Encode(const ScoreRec& record) {
  std::string bytes(record.Name.begin(), record.Name.end());
  for (const auto field : kIntegerFields) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(record.*field >> shift);
  }
  return bytes;
}

RecordFile OpenScoreFile(RecordFile::Access access) { return {kScoreFileName, kRecordLength, access}; }

// Reads each whole record into ScoreBuf in turn, and hands its number to `visit`.
void Scan(RecordFile& file, GameState& state, const std::function<void(std::int64_t)>& visit) {
  const std::int64_t count = file.RecordCount();
  for (std::int64_t number = 1; number <= count; ++number) {
    state.ScoreBuf = Decode(file.Read(number));
    visit(number);
  }
}

bool HoldsPlayer(const GameState& state) { return NameOf(state.ScoreBuf) == state.PlayerName; }

}  // namespace

ScorePair PairFor(int game_seconds) {
  switch (game_seconds) {
    case kTwoMinutes:
      return {&ScoreRec::Avg2Min, &ScoreRec::Games2Min};
    case kThreeMinutes:
      return {&ScoreRec::Avg3Min, &ScoreRec::Games3Min};
    case kFourMinutes:
      return {&ScoreRec::Avg4Min, &ScoreRec::Games4Min};
    // Any length but the three timed ones is taken for a guess-all game.
    default:
      return {&ScoreRec::AvgGuessAll, &ScoreRec::GamesGuessAll};
  }
}

Text NameOf(const ScoreRec& record) { return Trimmed(ToText(record.Name)); }

bool CanBeStored(TextView name) {
  // An empty name passes, as it has no character that fails.
  return std::all_of(name.begin(), name.end(),
                     [](char32_t character) { return !IsControl(character) && ToCodePage(character); });
}

bool FileExists(const std::string& name) {
  // Given an error code, status does not throw, and a file that it may not examine gets a type
  // other than not_found.
  std::error_code ignored;
  return std::filesystem::status(name, ignored).type() != std::filesystem::file_type::not_found;
}

void ForEachRecord(GameState& state, const std::function<void(const ScoreRec&)>& visit) {
  RecordFile file = OpenScoreFile(RecordFile::Access::kReadOrCreate);
  Scan(file, state, [&](std::int64_t) { visit(state.ScoreBuf); });
  file.Close();
}

std::vector<Text> PlayerNames(GameState& state) {
  std::vector<Text> names;
  // Checked first, because ForEachRecord would create the file.
  if (FileExists(kScoreFileName)) {
    ForEachRecord(state, [&](const ScoreRec& record) { names.push_back(NameOf(record)); });
  }
  return names;
}

void EnsurePlayerRecord(GameState& state) {
  RecordFile file = OpenScoreFile(RecordFile::Access::kUpdateOrCreate);
  bool known = false;
  // The scan runs on after a match, so ScoreBuf ends up with the last record, not the player's.
  Scan(file, state, [&](std::int64_t) { known = known || HoldsPlayer(state); });
  if (!known) {
    state.ScoreBuf = {.Name = ToFixedText<kNameLength>(state.PlayerName)};
    file.Write(file.RecordCount() + 1, Encode(state.ScoreBuf));
  }
  file.Close();
}

std::optional<std::int32_t> SaveGame(GameState& state, ScorePair pair, std::int32_t total) {
  RecordFile file = OpenScoreFile(RecordFile::Access::kUpdateOrCreate);
  std::optional<std::int32_t> saved_average;
  Scan(file, state, [&](std::int64_t number) {
    if (!HoldsPlayer(state)) return;
    ScoreRec& record = state.ScoreBuf;
    const auto [average, games] = AddGameToAverage(record.*pair.average, record.*pair.games, total);
    record.*pair.average = average;
    record.*pair.games = games;
    // Rewriting a record in its own place leaves the count and the later records as they were.
    file.Write(number, Encode(record));
    saved_average = average;
  });
  file.Close();
  return saved_average;
}

void DeleteAllScores() {
  if (FileExists(kScoreFileName) && unlink(kScoreFileName) != 0) {
    throw FileError("delete", kScoreFileName, std::generic_category().message(errno));
  }
}

}  // namespace lexzell
