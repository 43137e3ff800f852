// Stands on the screen, with a progress bar, while a game is prepared.
#pragma once

#include "common/game_state.h"
#include "platform/window.h"

namespace lexzell {

class WaitWindow : public Window {
 public:
  WaitWindow(Desktop& desktop, GameState& state);

  void SetBarWidth(int twips) { SetWidth(bar_, twips); }

 private:
  void Form_Load() override;

  GameState& state_;
  Label* bar_;
};

}  // namespace lexzell
