/*
 * Sets up the files and limits that tests work with. The two classes change something that belongs
 * to the whole process, the working directory or the limit on file length, and put it back when
 * they are destroyed. The functions write and read files relative to the working directory, so a
 * ScratchFolder should exist first.
 */
#include "support/files.h"

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game/rules/word_files.h"

namespace lexzell {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "lexzell-test-XXXXXX";
  // mkdtemp writes the final name over the X's, so path_ is set only afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Could not create " + name);
  path_ = name;
  fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  // Leaves the folder before removing it, so that the process is not left in a directory that is
  // gone.
  fs::current_path(former_);
  fs::remove_all(path_);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // By default this signal ends the process. When it is ignored, the write fails with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &former_);
  // The hard limit is kept, since without privileges a lowered one could not be raised again by
  // the destructor.
  const rlimit limit{bytes, former_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &former_); }

std::string ReadFile(const std::string& name) {
  std::ostringstream bytes;
  bytes << std::ifstream(name, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

void MakeUnopenable(const std::string& name) {
  // A link cannot be created over an existing name. As the new link points to itself, following it
  // never ends and opening it fails.
  fs::remove(name);
  fs::create_symlink(name, name);
}

std::vector<std::string> MadeUpWords(int count) {
  std::set<std::string> all;
  std::string letters = kPuzzle;
  std::sort(letters.begin(), letters.end());
  do {
    // Permutations with the same beginning give the same words, which the set drops. A round can
    // add two and overshoot, so the result is cut to `count`, which may be at most 336 + 1680 =
    // 2016.
    all.insert({letters.substr(0, 3), letters.substr(0, 4)});
  } while (std::ssize(all) < count && std::next_permutation(letters.begin(), letters.end()));
  return {all.begin(), std::next(all.begin(), count)};
}

void WritePuzzles(const std::vector<std::string>& puzzles) {
  std::string bytes;
  // Starts over after the last puzzle; the list must not be empty, as its size is the divisor.
  for (std::size_t i = 0; i < kPuzzleRecords; ++i) bytes += puzzles[i % puzzles.size()];
  WriteFile("puzzle.dat", bytes);
}

void WriteDictionary(const std::vector<std::string>& words, const std::map<int, std::string>& by_number) {
  std::string bytes(kDictionaryRecords * kPuzzleLength, ' ');
  const auto put = [&](int number, const std::string& word) {
    // Record numbers start at 1. The text replaces as many blanks as it has letters, so the
    // records behind it keep their places.
    bytes.replace(static_cast<std::size_t>(number - 1) * kPuzzleLength, word.size(), word);
  };
  std::map<char32_t, int> placed;
  for (const std::string& word : words) {
    const LetterRange range = LetterRanges.at(UpperCase(FromCodePage(word.front())) - U'A');
    // The count of words placed so far starts at 0 for each letter, so its words lie on
    // consecutive records from the third of its range.
    put(range.first + 2 + placed[range.letter]++, word);
  }
  // Comes last, so a numbered word wins over one placed by its letter.
  for (const auto& [number, word] : by_number) put(number, word);
  WriteFile("lzell.dic", bytes);
}

std::string ScoreRecord(const std::string& name, const std::array<std::int32_t, 8>& integers) {
  static_assert(std::endian::native == std::endian::little);
  const auto bytes = std::bit_cast<std::array<char, sizeof integers>>(integers);
  // The name may have at most 20 bytes; with more, the count of blanks wraps around and the string
  // constructor throws.
  return name + std::string(20 - name.size(), ' ') + std::string(bytes.begin(), bytes.end());
}

}  // namespace lexzell
