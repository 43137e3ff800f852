/*
 * Takes the player's name and opens the windows for the game marked in the main window. Form_Load
 * offers the names already stored; OK writes the game and the name into the shared GameState,
 * checks the name, has EnsurePlayerRecord see to the player's record, and goes on to StartGame.
 * Cancel shows the main window again.
 */
#include "scores/windows/player_window.h"

#include "common/record_file.h"
#include "common/window_name.h"
#include "platform/desktop.h"
#include "scores/rules/score_file.h"
#include "shell/main_window.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::zell9,
                               .caption = "Select Player",
                               .client = {3195, 3240},
                               .icon = "player",
                               .colour = kBrightBlue,
                               .frame = Frame::kFixedDialog};

constexpr Look kPromptLook{.text = kYellow, .background = kBrightBlue, .wraps = true, .bordered = true};

}  // namespace

PlayerWindow::PlayerWindow(Desktop& desktop, GameState& state)
    : Window(desktop, kDesign),
      state_(state),
      name_(AddComboBox("Combo1", {135, 750, 2895, 315}, {.background = qRgb(0, 255, 255)}, kNameLength)) {
  AddLabel("Label1", {45, 150, 3075, 495}, kPromptLook,
           "Enter your name or choose from the list below. Click OK when ready.");
  AddButton("Command1", {225, 2730, 1275, 405}, "OK", [this] { Command1_Click(); }, kWhite);
  AddButton("Command2", {1710, 2730, 1275, 405}, "Cancel", [this] { Command2_Click(); }, kWhite);
}

void PlayerWindow::Form_Load() {
  CentreOnScreen();
  try {
    for (const Text& name : PlayerNames(state_)) name_->addItem(ToQString(name));
  } catch (const FileError& error) {
    ShowMessage(error.what());
  }
  name_->setCurrentIndex(-1);  // adding the first name has chosen it
}

void PlayerWindow::Command1_Click() {
  // Read again from the check marks at each OK, because StartGame picks the game window by this
  // value.
  state_.GameSeconds = main_window().MarkedGame();
  state_.PlayerName = Trimmed(name_->currentText().toStdU32String());
  // Tested after trimming. The return leaves this window open for another try.
  if (state_.PlayerName.empty()) {
    ShowMessage("You must enter or select a player");
    return;
  }
  if (!CanBeStored(state_.PlayerName)) {
    ShowMessage(
        "That name has a character that can not be saved. Please use Western European letters, "
        "digits and punctuation only.");
    return;
  }

  try {
    EnsurePlayerRecord(state_);
  } catch (const FileError& error) {
    // A file failure does not stop play: the message's callback starts the game. The return keeps
    // StartGame below from running as well.
    ShowMessage(error.what(), [this] { StartGame(); });
    return;
  }
  StartGame();
}

void PlayerWindow::Command2_Click() {
  desktop().Show(WindowName::zell2);
  Unload();
}

void PlayerWindow::StartGame() {
  Unload();
  main_window().ShowHint("LOADING GAME DATA.");
  // The windows opened next do their loading within this same click, before Qt would get round to
  // an ordinary repaint, so the hint is painted at once.
  main_window().RepaintNow();
  desktop().Show(WindowName::zell6);
  try {
    desktop().Show(state_.GameSeconds == kGuessAllGame ? WindowName::zell12 : WindowName::zell5);
  } catch (const FileError& error) {
    // The loading hint is no longer true, so the version line replaces it. The message belongs to
    // the main window because this one is already unloaded.
    main_window().ShowVersionLine();
    main_window().ShowMessage(error.what());
  }
}

MainWindow& PlayerWindow::main_window() const { return desktop().Get<MainWindow>(WindowName::zell2); }

}  // namespace lexzell
