// The two word files: their layout, and how a record becomes a word. The game only reads them.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "common/game_state.h"
#include "common/record_file.h"
#include "common/text.h"

namespace lexzell {

inline constexpr std::string_view kPuzzleFileName = "puzzle.dat";
inline constexpr std::string_view kDictionaryFileName = "lzell.dic";
inline constexpr int kPuzzleRecords = 28'404;
inline constexpr int kDictionaryRecords = 80'267;

inline constexpr std::size_t kShortestWord = 2;

// The dictionary records, both ends included, among which all words with this initial lie.
struct LetterRange {
  char32_t letter;
  int first;
  int last;
};

// Neighbours share one record; A and B share two.
inline constexpr std::array<LetterRange, 26> LetterRanges{{
    {U'A', 1, 4455},      {U'B', 4454, 9823},   {U'C', 9823, 16747},  {U'D', 16747, 21088},
    {U'E', 21088, 23808}, {U'F', 23808, 27510}, {U'G', 27510, 30793}, {U'H', 30793, 33764},
    {U'I', 33764, 35481}, {U'J', 35481, 36443}, {U'K', 36443, 37695}, {U'L', 37695, 40683},
    {U'M', 40683, 44873}, {U'N', 44873, 46492}, {U'O', 46492, 48745}, {U'P', 48745, 54600},
    {U'Q', 54600, 55035}, {U'R', 55035, 59687}, {U'S', 59687, 69075}, {U'T', 69075, 73709},
    {U'U', 73709, 75583}, {U'V', 75583, 76983}, {U'W', 76983, 79352}, {U'X', 79352, 79418},
    {U'Y', 79418, 79875}, {U'Z', 79875, 80267},
}};

// An open word file.
class WordFile {
 public:
  // Throws FileError when the file is missing or unreadable, or has fewer records than it needs.
  WordFile(const std::string& name, int records_needed, std::size_t records_per_read);

  void Read(int number, WordRecord& record) {
    std::memcpy(record.data(), file_.Read(number).data(), record.size());
  }

 private:
  RecordFile file_;
};

// All eight characters, in upper case.
Text PuzzleWordOf(const WordRecord& record);

// Trimmed, in upper case.
Text DictionaryWordOf(const WordRecord& record);

}  // namespace lexzell
