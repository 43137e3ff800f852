// The answers to a finished game. Left open, it keeps showing them through later games.
#pragma once

#include "common/game_state.h"
#include "platform/window.h"

namespace lexzell {

class WordListWindow : public Window {
 public:
  WordListWindow(Desktop& desktop, const GameState& state);

 private:
  void Form_Load() override;
  void Command1_Click() { Unload(); }

  const GameState& state_;
  Label* puzzle_word_ = nullptr;
  ListBox* words_ = nullptr;
};

}  // namespace lexzell
