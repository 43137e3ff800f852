/*
 * Fills a list with the possible words of the puzzle in the game state and heads it with the
 * puzzle word. Both are copied into the controls while loading, so later changes to the state do
 * not reach an open window.
 */
#include "game/windows/word_list_window.h"

#include "common/window_name.h"
#include "game/rules/word_files.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::ZELL11,
                               .caption = "Possible Word List",
                               .client = {3315, 4365},
                               .icon = "notebook",
                               .colour = kDarkRed};

}  // namespace

WordListWindow::WordListWindow(Desktop& desktop, const GameState& state)
    : Window(desktop, kDesign), state_(state) {
  AddButton("Command1", {1080, 3930, 1230, 345}, "OK", [this] { Command1_Click(); });
  AddLabel("Label1", {45, 150, 1905, 255}, {.text = kWhite}, "Possible Words From:");
  puzzle_word_ = AddLabel("Label2", {1980, 150, 1095, 255}, {.text = kYellow});
  words_ = AddListBox("List1", {495, 630, 2355, 2955}, {.background = kPink});
}

void WordListWindow::Form_Load() {
  CentreOnScreen();
  for (const Text& word : state_.PossibleWords) {
    // The first entry shorter than two characters ends the list, so empty places after the last
    // word do not show.
    if (word.size() < kShortestWord) break;
    words_->AddLine(ToQString(word));
  }
  puzzle_word_->SetCaption(ToQString(state_.PuzzleWord));
}

}  // namespace lexzell
