// The hub between games: menus, toolbar, hint line and the game settings.
#pragma once

#include <QAction>

#include <cstdint>
#include <map>

#include "common/game_state.h"
#include "platform/window.h"

namespace lexzell {

// Other windows fetch this one through the desktop. PlayerWindow asks it for the marked game and
// uses its hint line while a game loads.
class MainWindow : public Window {
 public:
  // Keeps a reference to the state, which must outlive the window.
  MainWindow(Desktop& desktop, GameState& state);

  // The value of GameSeconds that the check marks of the Settings menu stand for.
  std::int16_t MarkedGame() const;

  // The text stays until the next hint, and a mouse movement is enough to replace it.
  void ShowHint(const QString& text);
  void ShowVersionLine();

 private:
  void AddGameMenu(QMenuBar* bar);
  void AddSettingsMenu(QMenuBar* bar);
  void AddHelpMenu(QMenuBar* bar);
  void AddToolbar();
  void AddTitleAndHintLine();

  void Form_Load() override;
  void Form_QueryUnload(UnloadMode mode) override;

  void mnunormpl_Click();
  void mnunormsco_Click();
  void mnuexit_Click();
  void mnunorhelp_Click();
  void mnutech_Click();
  void mnuabout_Click();

  void mnutwo_Click() { ChooseGame(kTwoMinutes); }
  void mnuthree_Click() { ChooseGame(kThreeMinutes); }
  void mnufour_Click() { ChooseGame(kFourMinutes); }
  void mnuguessall_Click() { ChooseGame(kGuessAllGame); }
  void mnusoundon_Click() { ChooseSound(true); }
  void mnusoundoff_Click() { ChooseSound(false); }

  // The title picture, the key button and the menu item share one handler, so a change to
  // mnunormpl_Click reaches all three.
  void Image1_Click() { mnunormpl_Click(); }
  void SSCommand1_Click() { mnunormpl_Click(); }
  void SSCommand2_Click() { mnunormsco_Click(); }
  void SSCommand3_Click();
  void SSCommand4_Click() { mnuexit_Click(); }

  void SSCommand1_MouseMove() { ShowHint("Play normal game"); }
  void SSCommand2_MouseMove() { ShowHint("View Scores"); }
  // The status is read at each movement, so the hint follows a change made in the menu.
  void SSCommand3_MouseMove() { ShowHint("Toggle Sound On/Off.   " + SoundStatus()); }
  void SSCommand4_MouseMove() { ShowHint("Exit Game"); }
  void Image20_MouseMove();
  void Picture1_MouseMove() { ShowVersionLine(); }
  void Picture2_MouseMove() { ShowVersionLine(); }
  void Form_MouseMove();

  void ChooseGame(std::int16_t game_seconds);
  void ChooseSound(bool on);
  QString SoundStatus() const;

  GameState& state_;
  std::map<std::int16_t, QAction*> game_marks_;  // by the value of GameSeconds
  // Null until AddSettingsMenu has run.
  QAction* sound_on_mark_ = nullptr;
  QAction* sound_off_mark_ = nullptr;
  // Null until AddTitleAndHintLine has run; ShowHint does not check it.
  Label* hint_line_ = nullptr;
};

}  // namespace lexzell
