// The words to choose from, and how common each is: read from SCOWL and from our curated lists.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace lexzell {

// SCOWL files each word under a "size": 10 holds the commonest words, 95 the rarest.
inline constexpr int kLargestCommonSize = 70;
inline constexpr int kLargestSize = 80;

// Each word, of two to eight capitals, with its size.
using Vocabulary = std::unordered_map<std::string, int>;

using WordSet = std::unordered_set<std::string>;

// The words up to kLargestSize in American and British spelling, accents folded. Throws FileError.
Vocabulary ReadScowl(const std::filesystem::path& folder);

// Words in capitals, separated by blanks or lines; "#" starts a comment. Throws FileError.
WordSet ReadCuratedList(const std::filesystem::path& path);

// SCOWL's words, with the additions and without the exclusions of the curated lists. Throws FileError.
Vocabulary ReadVocabulary(const std::filesystem::path& scowl_folder,
                          const std::filesystem::path& curated_folder);

// Whether the word looks like a regular form (BOXES, TRIED, BAKING, HOTTER) of a common word.
bool InflectsCommonWord(const std::string& word, const Vocabulary& vocabulary);

}  // namespace lexzell
