// Choosing the words of the dictionary file, whose every letter has a fixed number of records to fill.
#pragma once

#include <string>
#include <vector>

#include "tools/vocabulary.h"

namespace lexzell {

// One word for each record, in alphabetical order. Throws std::runtime_error when a letter has too few
// words to fill its range, or more common words than the range can hold.
std::vector<std::string> ChooseDictionary(const Vocabulary& vocabulary);

}  // namespace lexzell
