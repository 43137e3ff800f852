// Makes the game's dictionary and puzzle file, and the licence text that goes with them.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_state.h"
#include "game/rules/word_files.h"
#include "tools/dictionary.h"
#include "tools/files.h"
#include "tools/puzzles.h"
#include "tools/vocabulary.h"

namespace lexzell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLicenseFileName = "WORDS-LICENSE.txt";
// Ends with a blank line because the notices are appended to it directly.
constexpr std::string_view kCredit =
    R"(Lexzell's word files, lzell.dic and puzzle.dat, are a modified selection from
SCOWL (Spell Checker Oriented Word Lists), Copyright Kevin Atkinson.

SCOWL draws on the ENABLE word list, on WordNet, and on the UK Advanced Cryptics
Dictionary, Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.

SCOWL's licence notices follow.

--------------------------------------------------------------------------------

)";

// Pads each word with spaces to the length of a record and puts nothing between records, so a
// record's place follows from its number alone. The subtraction is unsigned and would wrap for a
// word longer than a record; the vocabulary admits none.
std::string AsRecords(std::span<const std::string> words) {
  std::string bytes;
  for (const std::string& word : words) bytes.append(word).append(sizeof(WordRecord) - word.size(), ' ');
  return bytes;
}

// The order matters: puzzles are judged by the words they make from the finished dictionary, and
// by which of its records two letters share. All three contents, the notices included, are
// complete in memory before WriteTogether touches the game folder, so bad input leaves the old
// files alone.
void MakeWordFiles(const fs::path& scowl_folder, const fs::path& scowl_notices,
                   const fs::path& curated_folder, const fs::path& game_folder) {
  const Vocabulary vocabulary = ReadVocabulary(scowl_folder, curated_folder);
  const std::vector<std::string> dictionary = ChooseDictionary(vocabulary);
  const std::vector<std::string> puzzles =
      ChoosePuzzles(vocabulary, ReadCuratedList(curated_folder / "not_puzzles.txt"), dictionary);
  const std::vector<OutputFile> files{
      {game_folder / kDictionaryFileName, AsRecords(dictionary)},
      {game_folder / kPuzzleFileName, AsRecords(puzzles)},
      {game_folder / kLicenseFileName, std::string(kCredit) + ReadWholeFile(scowl_notices)},
  };
  WriteTogether(files);
}

}  // namespace
}  // namespace lexzell

int main(int argc, char** argv) {
  // The program's own name counts as one, so four arguments make five.
  if (argc != 5) {
    std::cerr << "Usage: make_word_files SCOWL_FOLDER SCOWL_NOTICES CURATED_FOLDER GAME_FOLDER\n";
    return EXIT_FAILURE;
  }
  try {
    lexzell::MakeWordFiles(argv[1], argv[2], argv[3], argv[4]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Errors from reading, choosing and writing all end here, and the exit status tells the
    // calling build to stop.
    std::cerr << "make_word_files: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
