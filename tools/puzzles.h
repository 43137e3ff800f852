// Choosing the words of the puzzle file: the commonest eight-letter words that both games can play.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/vocabulary.h"

namespace lexzell {

// One word for each record, in alphabetical order, and none of them barred. `dictionary` is the result of
// ChooseDictionary. Throws std::runtime_error when too few words are playable.
std::vector<std::string> ChoosePuzzles(const Vocabulary& vocabulary, const WordSet& barred,
                                       std::span<const std::string> dictionary);

}  // namespace lexzell
