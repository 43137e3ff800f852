/*
 * Gathers the words that the builder may choose from, each with the smallest SCOWL size at which
 * it occurs; a smaller size means a commoner word. ReadVocabulary merges the SCOWL lists, adds the
 * curated words and then takes out the excluded ones. InflectsCommonWord works on the finished
 * result: it strips regular endings from a word and looks up the stems that this gives.
 */
#include "tools/vocabulary.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <vector>

#include "common/game_state.h"
#include "common/record_file.h"
#include "game/rules/word_files.h"
#include "tools/files.h"

namespace lexzell {
namespace {

namespace fs = std::filesystem;

constexpr std::array kSpellings{"english", "american",  "variant_1",         "variant_2",        "variant_3",
                                "british", "british_z", "british_variant_1", "british_variant_2"};
constexpr std::array kSizes{10, 20, 35, 40, 50, 55, 60, kLargestCommonSize, kLargestSize};

// In UTF-8 the small letters from U+00E0 to U+00FF are one lead byte and one of 32 trail bytes.
constexpr char kAccentLead = '\xC3';
constexpr unsigned char kFirstAccentTrail = 0xA0;
// Indexed by the trail byte less 0xA0: é is C3 A9, so index 9, an e. A question mark stands where
// no single plain letter fits, and makes AddScowlList drop the entry.
constexpr std::string_view kUnaccented = "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";

// An ending of an inflection, and what its stem has in that place.
struct Ending {
  std::string_view inflected;
  std::string_view plain;
};

// clang-format off
constexpr std::array<Ending, 15> kEndings{{
    {"S", ""},   {"ES", ""},   {"IES", "Y"},  {"MEN", "MAN"},
    {"ED", ""},  {"ED", "E"},  {"IED", "Y"},
    {"ING", ""}, {"ING", "E"},
    {"ER", ""},  {"ER", "E"},  {"IER", "Y"},
    {"EST", ""}, {"EST", "E"}, {"IEST", "Y"},
}};
// clang-format on

bool IsCapital(char character) { return character >= 'A' && character <= 'Z'; }
bool IsSmall(char character) { return character >= 'a' && character <= 'z'; }
char ToCapital(char small) { return static_cast<char>(small - 'a' + 'A'); }

bool FitsRecord(std::string_view word) {
  return word.size() >= kShortestWord && word.size() <= kPuzzleLength;
}

void FoldAccents(std::string& entry) {
  for (auto at = entry.find(kAccentLead); at != std::string::npos; at = entry.find(kAccentLead, at + 1)) {
    // A trail byte below 0xA0, as in a capital É, wraps round to a huge index, fails the test
    // below and leaves the entry as it is.
    const std::size_t index = std::size_t{static_cast<unsigned char>(entry[at + 1])} - kFirstAccentTrail;
    if (index < kUnaccented.size()) entry.replace(at, 2, 1, kUnaccented[index]);
  }
}

// Keeps the smaller size whatever the order of the calls: a word known at 10 stays at 10 when a
// later list or added.txt brings it again.
void Add(Vocabulary& vocabulary, const std::string& word, int size) {
  int& known_size = vocabulary.try_emplace(word, size).first->second;
  known_size = std::min(known_size, size);
}

void AddScowlList(Vocabulary& vocabulary, const fs::path& path, int size) {
  std::istringstream lines(ReadWholeFile(path));
  for (std::string entry; std::getline(lines, entry);) {
    // Comes before the length check, which counts bytes: "fiancées" has eight letters but nine
    // bytes until it is folded.
    FoldAccents(entry);
    // Asking for small letters keeps out names, symbols (kHz) and everything with an apostrophe.
    if (!FitsRecord(entry) || !std::ranges::all_of(entry, IsSmall)) continue;
    std::ranges::transform(entry, entry.begin(), ToCapital);
    Add(vocabulary, entry, size);
  }
}

// Returns guesses, not all of them words, for the caller to look up: BAKING gives BAK and BAKE.
std::vector<std::string> PossibleStems(const std::string& word) {
  std::vector<std::string> stems;
  for (const auto& [inflected, plain] : kEndings) {
    // Leaves a root of at least two letters, which the look at its last two letters below relies
    // on.
    if (!word.ends_with(inflected) || word.size() < inflected.size() + kShortestWord) continue;
    const std::string root = word.substr(0, word.size() - inflected.size());
    stems.push_back(root + std::string(plain));
    // HOTTER leaves HOTT, so HOT is tried as well. A plain S doubles no letter; without that
    // exception SEES would also give SE.
    const bool last_letter_doubled = inflected != "S" && root.back() == root[root.size() - 2];
    if (plain.empty() && last_letter_doubled) stems.push_back(root.substr(0, root.size() - 1));
  }
  return stems;
}

}  // namespace

Vocabulary ReadScowl(const fs::path& folder) {
  Vocabulary vocabulary;
  for (const std::string spelling : kSpellings) {
    for (const int size : kSizes) {
      // Every pairing of spelling and size must exist as a file, since ReadWholeFile throws when
      // one is missing.
      AddScowlList(vocabulary, folder / (spelling + "-words." + std::to_string(size)), size);
    }
  }
  return vocabulary;
}

WordSet ReadCuratedList(const fs::path& path) {
  WordSet words;
  std::istringstream lines(ReadWholeFile(path));
  for (std::string line; std::getline(lines, line);) {
    // Without a # find returns npos, and substr then keeps the whole line.
    std::istringstream entries(line.substr(0, line.find('#')));
    for (std::string entry; entries >> entry;) {
      if (!FitsRecord(entry) || !std::ranges::all_of(entry, IsCapital)) {
        throw FileError("use", path.string(), "\"" + entry + "\" is not two to eight capital letters");
      }
      words.insert(entry);
    }
  }
  return words;
}

Vocabulary ReadVocabulary(const fs::path& scowl_folder, const fs::path& curated_folder) {
  Vocabulary vocabulary = ReadScowl(scowl_folder);
  for (const std::string& word : ReadCuratedList(curated_folder / "added.txt")) {
    // Added words count as common, so the dictionary must find room for them.
    Add(vocabulary, word, kLargestCommonSize);
  }
  // Exclusions come last and so win over both SCOWL and added.txt.
  for (const char* exclusions : {"not_words.txt", "slurs.txt"}) {
    for (const std::string& word : ReadCuratedList(curated_folder / exclusions)) vocabulary.erase(word);
  }
  return vocabulary;
}

bool InflectsCommonWord(const std::string& word, const Vocabulary& vocabulary) {
  return std::ranges::any_of(PossibleStems(word), [&](const std::string& stem) {
    const auto found = vocabulary.find(stem);
    // A stem that is itself rare lends its inflections no claim.
    return found != vocabulary.end() && found->second <= kLargestCommonSize;
  });
}

}  // namespace lexzell
