// The two score cards. Opening one scores the game that has just ended and saves the player's new average.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/game_state.h"
#include "platform/window.h"

namespace lexzell {

class ScoreCard : public Window {
 protected:
  ScoreCard(Desktop& desktop, const WindowDesign& design, GameKind kind, GameState& state);

  // One cell for each row of the painted table, named Label1 onwards. The last is the average's.
  void AddValueCells(Size size, const Font& font, std::initializer_list<int> tops);

  void Form_Load() override;
  void Form_QueryUnload(UnloadMode mode) override;

  void ViewWordList();
  void LeaveForMainWindow();

  Label* level_ = nullptr;
  Label* title_ = nullptr;

 private:
  void SaveAndShowAverage(std::int32_t total);

  GameKind kind_;
  GameState& state_;
  std::vector<Label*> value_cells_;
};

class TimedScoreCard : public ScoreCard {
 public:
  TimedScoreCard(Desktop& desktop, GameState& state);

 private:
  void Command1_Click() { LeaveForMainWindow(); }
  void Command2_Click() { ViewWordList(); }
};

class GuessAllScoreCard : public ScoreCard {
 public:
  GuessAllScoreCard(Desktop& desktop, GameState& state);

 private:
  void Command1_Click() { ViewWordList(); }
  void Command2_Click() { LeaveForMainWindow(); }
};

}  // namespace lexzell
