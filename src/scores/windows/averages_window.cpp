/*
 * Lists the stored averages for one kind of game at a time, and can delete all scores. Each option
 * button passes its own GameSeconds value to ListAverages, which refills the list box from
 * AveragesLines. Until one is picked, the list holds just the prompt that Form_Load adds. Reading
 * and deleting both catch FileError here and show its text as a message.
 */
#include "scores/windows/averages_window.h"

#include "common/record_file.h"
#include "common/window_name.h"
#include "scores/rules/averages.h"
#include "scores/rules/score_file.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::zell10,
                               .caption = "Player Averages",
                               .client = {5250, 3000},
                               .icon = "notebook",
                               .colour = kLightGrey,
                               .picture = "averages"};

constexpr Look kListLook{.font = {.points = 9.75}, .text = kPaleYellow, .background = kNavy};

}  // namespace

AveragesWindow::AveragesWindow(Desktop& desktop, GameState& state) : Window(desktop, kDesign), state_(state) {
  AddButton("Command4", {945, 2580, 1410, 315}, "Reset Scores", [this] { Command4_Click(); });
  AddButton("Command5", {3015, 2580, 1410, 315}, "Exit Scores", [this] { Command5_Click(); });
  // Form_Load and ListAverages use list_ without a null check, so the list must be made in the
  // constructor.
  list_ = AddListBox("List1", {450, 1050, 4380, 1230}, kListLook);
  AddOptionButton("SSOption1", {270, 510, 1155, 255}, "2 Minute", [this] { SSOption1_Click(); });
  AddOptionButton("SSOption2", {1410, 510, 1155, 255}, "3 Minute", [this] { SSOption2_Click(); });
  AddOptionButton("SSOption3", {2550, 510, 1155, 255}, "4 Minute", [this] { SSOption3_Click(); });
  AddOptionButton("SSOption4", {3690, 510, 1305, 255}, "Guess All", [this] { SSOption4_Click(); });
  AddLine("Line1", {225, 480}, {4995, 480}, kDarkGrey);
  AddLine("Line2", {4995, 480}, {4995, 780}, kDarkGrey);
  AddLine("Line3", {225, 480}, {225, 780}, kWhite);
  AddLine("Line4", {225, 780}, {4995, 780}, kWhite);
}

void AveragesWindow::Form_Load() {
  CentreOnScreen();
  list_->AddLine("      Select which game level to view");
}

void AveragesWindow::Command4_Click() {
  // The deletion is passed to Confirm as a callback, not run here, so nothing placed after this
  // call may count on the scores being gone.
  Confirm("DELETE SCORES?", "Are you sure you want to DELETE ALL scores?", [this] {
    try {
      DeleteAllScores();
    } catch (const FileError& error) {
      ShowMessage(error.what());
    }
  });
}

void AveragesWindow::ListAverages(int game_seconds) {
  // Cleared before the read, so if AveragesLines throws, the list is left empty and not showing
  // the rows of another game.
  list_->clear();
  try {
    for (const Text& line : AveragesLines(state_, game_seconds)) list_->AddLine(ToQString(line));
  } catch (const FileError& error) {
    ShowMessage(error.what());
  }
}

}  // namespace lexzell
