/*
 * Builds the main window and keeps the settings for the next game. The check marks in the Settings
 * menu hold the choice: ChooseGame and ChooseSound change the marks and the shared GameState
 * together, and MarkedGame reads the marks back. Menu items, toolbar buttons and the title picture
 * open the other windows by name through the desktop. Moving the mouse over a part of the window
 * puts that part's hint on the hint line.
 */
#include "shell/main_window.h"

#include "common/window_name.h"
#include "platform/desktop.h"
#include "platform/menus.h"
#include "shell/maker.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::zell2,
                               .caption = "LEXZELL for Windows 95",
                               .client = {6030, 4155},
                               .icon = "book",
                               .colour = kLightGrey};

constexpr const char* kVersionLine = "Lexzell for Windows v1.2";

}  // namespace

// Form_Load reads the marks and writes to the hint line, so both must be built here first.
MainWindow::MainWindow(Desktop& desktop, GameState& state) : Window(desktop, kDesign), state_(state) {
  QMenuBar* bar = AddMenuBar();
  AddGameMenu(bar);
  AddSettingsMenu(bar);
  AddHelpMenu(bar);
  AddToolbar();
  AddTitleAndHintLine();
  OnMouseMove(this, [this] { Form_MouseMove(); });
}

void MainWindow::AddGameMenu(QMenuBar* bar) {
  QMenu* game = AddMenu(bar, "mnugame", "&Game");
  AddMenuItem(game, "mnunormpl", "&Play Game", [this] { mnunormpl_Click(); });
  AddMenuItem(game, "mnunormsco", "&View Scores", [this] { mnunormsco_Click(); });
  AddSeparator(game, "mnusep3");
  AddMenuItem(game, "mnuexit", "&Exit", [this] { mnuexit_Click(); });
}

void MainWindow::AddSettingsMenu(QMenuBar* bar) {
  QMenu* settings = AddMenu(bar, "mnusetting", "&Settings");

  QMenu* game = AddMenu(settings, "mnunormset", "&Game");
  QMenu* timed = AddMenu(game, "mnuminper", "&Timed 25 Word Game");
  // The keys are the GameSeconds values themselves, so a choice needs no translation. Guess All
  // sits one menu higher than the timed games, but the map makes the four act as one group. A new
  // game length needs an entry here to be marked.
  game_marks_ = {
      {kTwoMinutes, AddMarkableItem(timed, "mnutwo", "&2 Minutes", [this] { mnutwo_Click(); })},
      {kThreeMinutes, AddMarkableItem(timed, "mnuthree", "&3 Minutes", [this] { mnuthree_Click(); })},
      {kFourMinutes, AddMarkableItem(timed, "mnufour", "&4 Minutes", [this] { mnufour_Click(); })},
      {kGuessAllGame,
       AddMarkableItem(game, "mnuguessall", "&Guess All Game", [this] { mnuguessall_Click(); })},
  };
  // This must follow the filling of the map, since operator[] on a missing key would add a null
  // pointer and the call would go through it.
  game_marks_[kThreeMinutes]->setChecked(true);

  QMenu* sound = AddMenu(settings, "mnusound", "&Sound Effects");
  sound_on_mark_ = AddMarkableItem(sound, "mnusoundon", "&On", [this] { mnusoundon_Click(); });
  sound_off_mark_ = AddMarkableItem(sound, "mnusoundoff", "&Off", [this] { mnusoundoff_Click(); });
  // This sets the mark alone. Form_Load carries this default and the three-minute one into the
  // GameState.
  sound_on_mark_->setChecked(true);
}

void MainWindow::AddHelpMenu(QMenuBar* bar) {
  QMenu* help = AddMenu(bar, "mnuhelp", "&Help");
  AddMenuItem(help, "mnunorhelp", "&Lexzell Help", [this] { mnunorhelp_Click(); });
  AddSeparator(help, "mnusep");
  AddMenuItem(help, "mnutech", "&Obtaining Technical Support", [this] { mnutech_Click(); });
  AddSeparator(help, "mnusep2");
  AddMenuItem(help, "mnuabout", "&About Lexzell", [this] { mnuabout_Click(); });
}

void MainWindow::AddToolbar() {
  Canvas* bar = AddPictureBox("Picture1", {0, 0, 6015, 735}, kLightGrey);
  auto* play = bar->AddIconButton("SSCommand1", {210, 90, 735, 555}, "key", "Play Game",
                                  [this] { SSCommand1_Click(); });
  auto* scores = bar->AddIconButton("SSCommand2", {1050, 90, 735, 555}, "pencil", "View Scores",
                                    [this] { SSCommand2_Click(); });
  auto* sound = bar->AddIconButton("SSCommand3", {1860, 90, 735, 555}, "ear", "Toggle Sound",
                                   [this] { SSCommand3_Click(); });
  auto* exit = bar->AddIconButton("SSCommand4", {2670, 90, 735, 555}, "stop", "Exit Game",
                                  [this] { SSCommand4_Click(); });
  auto* logos = bar->AddImage("Image20", {3690, 120, 2025, 510}, "logo-strip");

  // White on the top and left with dark grey on the right and bottom makes the bar look raised.
  bar->AddLine("Line1", {60, 30}, {5940, 30}, kWhite);
  bar->AddLine("Line2", {60, 30}, {60, 690}, kWhite);
  bar->AddLine("Line3", {5940, 30}, {5940, 690}, kDarkGrey);
  bar->AddLine("Line4", {60, 690}, {5940, 690}, kDarkGrey);
  // The same colours the other way round make the frame about the logos look sunken.
  bar->AddLine("Line5", {3660, 120}, {5730, 120}, kDarkGrey);
  bar->AddLine("Line6", {5730, 120}, {5730, 630}, kWhite);
  bar->AddLine("Line7", {3660, 630}, {5730, 630}, kWhite);
  bar->AddLine("Line8", {3660, 120}, {3660, 630}, kDarkGrey);

  // The bar needs a handler of its own, so that the version line comes back when the pointer moves
  // off a button onto the bar.
  OnMouseMove(bar, [this] { Picture1_MouseMove(); });
  OnMouseMove(play, [this] { SSCommand1_MouseMove(); });
  OnMouseMove(scores, [this] { SSCommand2_MouseMove(); });
  OnMouseMove(sound, [this] { SSCommand3_MouseMove(); });
  OnMouseMove(exit, [this] { SSCommand4_MouseMove(); });
  OnMouseMove(logos, [this] { Image20_MouseMove(); });
}

void MainWindow::AddTitleAndHintLine() {
  // The picture starts at 1080 but the strip below ends at 750 + 345 = 1095. The strip is added
  // later, so Qt stacks it on top where they overlap.
  OnClick(AddImage("Image1", {0, 1080, 6015, 3030}, "title"), [this] { Image1_Click(); });

  Canvas* strip = AddPictureBox("Picture2", {0, 750, 6015, 345}, kLightGrey);
  // The box is measured from the strip, not the window: it runs from 30 to 285 within the strip's
  // height of 345.
  hint_line_ =
      strip->AddLabel("SSPanel1", {30, 30, 5955, 255}, {.alignment = Qt::AlignLeft | Qt::AlignVCenter});
  hint_line_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  OnMouseMove(strip, [this] { Picture2_MouseMove(); });
}

std::int16_t MainWindow::MarkedGame() const {
  for (const auto& [game_seconds, mark] : game_marks_) {
    if (mark->isChecked()) return game_seconds;
  }
  // Reached when no game is marked, and then the value last stored stands.
  return state_.GameSeconds;
}

void MainWindow::ShowHint(const QString& text) { hint_line_->SetCaption(text); }

void MainWindow::ShowVersionLine() { ShowHint(kVersionLine); }

// The marks decide the settings at each load, so values another window has left in the GameState
// are overwritten, and the player's name is emptied.
void MainWindow::Form_Load() {
  CentreOnScreen();
  state_.PlayerName.clear();
  ShowVersionLine();
  state_.GameSeconds = MarkedGame();
  state_.SoundOn = sound_on_mark_->isChecked() ? 1 : 0;
}

void MainWindow::Form_QueryUnload(UnloadMode mode) {
  // Closing the window by hand ends the program just as Exit does. An unload from code does not.
  if (mode == UnloadMode::kClosedByUser) desktop().End();
}

void MainWindow::mnunormpl_Click() { desktop().Show(WindowName::zell9); }

void MainWindow::mnunormsco_Click() { desktop().Show(WindowName::zell10); }

void MainWindow::mnuexit_Click() { desktop().End(); }

void MainWindow::mnunorhelp_Click() { desktop().Show(WindowName::zellhelp); }

void MainWindow::mnutech_Click() { desktop().Show(WindowName::zelltech); }

void MainWindow::mnuabout_Click() { desktop().Show(WindowName::lzabout); }

void MainWindow::SSCommand3_Click() {
  ChooseSound(!sound_on_mark_->isChecked());
  // Must come after ChooseSound, because SoundStatus reads the GameState and not the marks.
  ShowHint(SoundStatus());
}

void MainWindow::Image20_MouseMove() { ShowHint(maker::kCopyright); }

void MainWindow::Form_MouseMove() { ShowHint(QString(kVersionLine) + ' '); }

void MainWindow::ChooseGame(std::int16_t game_seconds) {
  // Setting all the marks clears the old choice. It also restores the mark when the chosen game is
  // clicked again, since a checkable QAction flips its own mark on a click. With kGuessAllGame,
  // the Guess All mark goes on and the three timed ones go off.
  for (const auto& [value, mark] : game_marks_) mark->setChecked(value == game_seconds);
  state_.GameSeconds = game_seconds;
}

void MainWindow::ChooseSound(bool on) {
  // Both marks are set from one value, so they stay opposite, even when the item already marked is
  // clicked again.
  sound_on_mark_->setChecked(on);
  sound_off_mark_->setChecked(!on);
  state_.SoundOn = on ? 1 : 0;
}

QString MainWindow::SoundStatus() const { return state_.SoundOn == 0 ? "Sound now OFF" : "Sound now ON"; }

}  // namespace lexzell
