/*
 * Opens a file of fixed-length word records, counting them first so that a short file fails at
 * once and not at a late read, and makes upper-case words of them; only dictionary words are
 * trimmed.
 */
#include "game/rules/word_files.h"

namespace lexzell {

WordFile::WordFile(const std::string& name, int records_needed, std::size_t records_per_read)
    : file_(name, kPuzzleLength, RecordFile::Access::kRead, records_per_read) {
  const auto records = file_.RecordCount();
  if (records < records_needed) {
    throw FileError("read", name,
                    "The file is too short (" + std::to_string(records) + " of " +
                        std::to_string(records_needed) + " words)");
  }
}

Text PuzzleWordOf(const WordRecord& record) { return UpperCase(ToText(record)); }

Text DictionaryWordOf(const WordRecord& record) { return UpperCase(Trimmed(ToText(record))); }

}  // namespace lexzell
