// The lines of the averages window.
#pragma once

#include <vector>

#include "common/game_state.h"
#include "common/text.h"

namespace lexzell {

// A line for each player with an average in this kind of game, or else the one "No Scores" line. They are
// ordered as text, so 1000 comes before 250. Throws FileError.
std::vector<Text> AveragesLines(GameState& state, int game_seconds);

}  // namespace lexzell
