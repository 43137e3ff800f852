// The whole game but for its surroundings: the program-wide variables, and the twelve windows by name.
#pragma once

#include "common/game_state.h"
#include "game/windows/play_window.h"
#include "platform/desktop.h"

namespace lexzell {

class Program {
 public:
  // Shows the main window. `end_program` runs when the player leaves the game.
  Program(Surroundings surroundings, Handler end_program);

  GameState& state() { return state_; }
  Desktop& desktop() { return desktop_; }

 private:
  template <class Kind, class... Needs>
  void Register(std::string_view name, Needs&... needs);

  GameState state_;
  Surroundings surroundings_;
  Desktop desktop_;
};

}  // namespace lexzell
