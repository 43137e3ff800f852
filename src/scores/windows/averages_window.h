// The table of averages, with the button that wipes the score file.
#pragma once

#include "common/game_state.h"
#include "platform/window.h"

namespace lexzell {

class AveragesWindow : public Window {
 public:
  AveragesWindow(Desktop& desktop, GameState& state);

 private:
  void Form_Load() override;
  void SSOption1_Click() { ListAverages(kTwoMinutes); }
  void SSOption2_Click() { ListAverages(kThreeMinutes); }
  void SSOption3_Click() { ListAverages(kFourMinutes); }
  void SSOption4_Click() { ListAverages(kGuessAllGame); }
  void Command4_Click();
  void Command5_Click() { Unload(); }

  void ListAverages(int game_seconds);

  GameState& state_;
  ListBox* list_ = nullptr;
};

}  // namespace lexzell
