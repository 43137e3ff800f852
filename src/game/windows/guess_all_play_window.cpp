/*
 * Lays out the untimed game on top of PlayWindow, which prepares the puzzle, collects the keys and
 * judges each word. The button and the entry box hand their events straight to that base class. It
 * comes back here with each accepted word, which goes into the list while the count below it is
 * brought up to date.
 */
#include "game/windows/guess_all_play_window.h"

#include "common/window_name.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::zell12,
                               .caption = "Guess All",
                               .client = {7500, 4800},
                               .icon = "guess-all-book",
                               .picture = "guess-all-play"};

// Typed words count even before Begin, which here only reveals the puzzle word, turns the button
// into QUIT and moves the focus.
constexpr PlayVariant kVariant{.kind = GameKind::kGuessAll,
                               .score_card = WindowName::zell13,
                               .repaints_wait_window = true,
                               .takes_words_before_begin = true};

constexpr Look kListLook{.text = qRgb(255, 128, 255), .background = kBlack};
constexpr int kListColumns = 6;

}  // namespace

GuessAllPlayWindow::GuessAllPlayWindow(Desktop& desktop, GameState& state, const Surroundings& surroundings)
    : PlayWindow(desktop, kDesign, kVariant, state, surroundings),
      found_words_(AddListBox("List1", {390, 1830, 6720, 1980}, kListLook, kListColumns)),
      found_count_(
          AddLabel("Label5", {4815, 3900, 2085, 195}, {.text = kYellow, .alignment = Qt::AlignHCenter})) {
  // PlayWindow uses these pointers unchecked from Form_Load on, so the constructor has to fill in
  // all six.
  controls_.title =
      AddLabel("Label1", {2385, 810, 2670, 195}, {.text = kPaleYellow, .alignment = Qt::AlignHCenter});
  controls_.possible_count = AddLabel("Label2", {1980, 1200, 375, 255}, {.text = kRed});
  controls_.level = AddLabel("Label3", {5985, 1200, 1050, 255}, {.text = kRed});
  controls_.puzzle_word = AddLabel("Label4", {2430, 1110, 2625, 345}, kPuzzleWordLook);
  controls_.begin_quit =
      AddButton("Command1", {5310, 4140, 1185, 405}, "Begin", [this] { Command1_Click(); });
  controls_.entry = AddEntryBox("Text1", {1620, 4200, 2580, 315}, kEntryLook,
                                [this](char32_t key) { Text1_KeyPress(key); });
}

// FoundCount already includes this word, since AcceptWord runs first.
void GuessAllPlayWindow::ShowAcceptedWord(const QString& word) {
  found_words_->AddLine(word);
  found_count_->SetCaption(QString::number(state_.FoundCount));
}

}  // namespace lexzell
