// The timed game: 25 words against a shrinking time bar.
#pragma once

#include <QTimer>

#include <vector>

#include "game/windows/play_window.h"

namespace lexzell {

class TimedPlayWindow : public PlayWindow {
 public:
  TimedPlayWindow(Desktop& desktop, GameState& state, const Surroundings& surroundings);

 private:
  void AddWordCells();

  void SSCommand1_Click() { BeginOrQuit(); }
  void Timer1_Timer();

  void Begin() override;
  void ShowAcceptedWord(const QString& word) override;
  void Win() override;
  void LeaveForScoreCard() override;

  // In the order of finding; the window owns the labels, as it does the bar and the timer.
  std::vector<Label*> word_cells_;
  Label* time_bar_;
  // Stands still until Begin, since AddTimer sets it up without starting it.
  QTimer* countdown_;
};

}  // namespace lexzell
