// The Guess All game: every possible word, with no clock.
#pragma once

#include "game/windows/play_window.h"

namespace lexzell {

class GuessAllPlayWindow : public PlayWindow {
 public:
  GuessAllPlayWindow(Desktop& desktop, GameState& state, const Surroundings& surroundings);

 private:
  void Command1_Click() { BeginOrQuit(); }

  void ShowAcceptedWord(const QString& word) override;

  ListBox* found_words_;
  Label* found_count_;
};

}  // namespace lexzell
