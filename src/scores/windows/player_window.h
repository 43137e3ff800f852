// Asks who is playing, and starts the game that the main window's settings call for.
#pragma once

#include <QComboBox>

#include "common/game_state.h"
#include "platform/window.h"

namespace lexzell {

class MainWindow;

class PlayerWindow : public Window {
 public:
  PlayerWindow(Desktop& desktop, GameState& state);

 private:
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();

  void StartGame();

  // It exists whenever this window does.
  MainWindow& main_window() const;

  GameState& state_;
  QComboBox* name_;
};

}  // namespace lexzell
