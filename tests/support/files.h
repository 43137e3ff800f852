// Files for tests to work on: a folder of their own, small word files, and score records byte for byte.
#pragma once

#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lexzell {

// An empty folder that is the working directory for as long as this lives.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

 private:
  std::filesystem::path former_ = std::filesystem::current_path();
  std::filesystem::path path_;
};

// Makes writing beyond this length of file fail, even for root, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();

 private:
  rlimit former_{};
};

std::string ReadFile(const std::string& name);
void WriteFile(const std::string& name, const std::string& bytes);

// Leaves something under this name that not even root can open.
void MakeUnopenable(const std::string& name);

// Its letters all differ, and include the neighbours A and B, S and T.
inline const std::string kPuzzle = "ABSOLUTE";

// Distinct words of three or four letters that can be made from kPuzzle, in alphabetical order.
std::vector<std::string> MadeUpWords(int count);

// The puzzle file repeats these over and over.
void WritePuzzles(const std::vector<std::string>& puzzles);

// Puts each word inside its letter's range and off the shared records, and `by_number` where it says.
// All other records are blank.
void WriteDictionary(const std::vector<std::string>& words, const std::map<int, std::string>& by_number = {});

// The integers are average and games of the 2, 3 and 4 minute games, then of Guess All.
std::string ScoreRecord(const std::string& name, const std::array<std::int32_t, 8>& integers = {});

}  // namespace lexzell
