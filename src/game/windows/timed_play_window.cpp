/*
 * Adds a clock and 25 word cells to the shared game. Begin starts the timer and the countdown;
 * each tick reads the clock, sets the width of the bar and may give the warning. Time up, a win
 * and leaving each stop the timer before the base class or a message takes over, so that no tick
 * comes in behind them.
 */
#include "game/windows/timed_play_window.h"

#include <array>

#include "common/window_name.h"
#include "game/rules/countdown.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::zell5,
                               .caption = "Lexzell - Regular Play",
                               .client = {7485, 4800},
                               .icon = "book",
                               .picture = "timed-play"};

constexpr PlayVariant kVariant{.kind = GameKind::kTimed,
                               .score_card = WindowName::zell8,
                               .repaints_wait_window = false,
                               .takes_words_before_begin = false};

// Sets only how often the bar is brought up to date; the time itself comes from the clock.
constexpr std::chrono::milliseconds kTickInterval(2000);

constexpr Look Centred(QRgb colour) {
  return {.font = {.points = 9.75}, .text = colour, .alignment = Qt::AlignHCenter};
}

}  // namespace

TimedPlayWindow::TimedPlayWindow(Desktop& desktop, GameState& state, const Surroundings& surroundings)
    : PlayWindow(desktop, kDesign, kVariant, state, surroundings),
      time_bar_(AddLabel("Label29", {1350, 3645, kFullTimeBar, 195}, {.text = kRed, .background = kRed})),
      countdown_(AddTimer("Timer1", kTickInterval, [this] { Timer1_Timer(); })) {
  // The braces are evaluated from top to bottom, so the entry box comes before the button in the
  // tab order.
  controls_ = {
      .title = AddLabel("Label30", {2025, 660, 3480, 315}, Centred(kYellow)),
      .possible_count = AddLabel("Label27", {1935, 1170, 420, 240}, Centred(qRgb(128, 64, 0))),
      .puzzle_word = AddLabel("Label26", {2475, 1125, 2535, 330}, kPuzzleWordLook),
      .level = AddLabel("Label28", {5940, 1170, 1095, 240}, Centred(kDarkRed)),
      .entry = AddEntryBox("Text1", {1620, 4185, 2580, 285}, kEntryLook,
                           [this](char32_t key) { Text1_KeyPress(key); }),
      .begin_quit = AddButton("SSCommand1", {5640, 4170, 1035, 375}, "Begin", [this] { SSCommand1_Click(); }),
  };
  AddWordCells();
}

// Fills one column before the next: Label1 to Label5 run down the first, and Label6 heads the
// second at left 1980.
void TimedPlayWindow::AddWordCells() {
  struct Column {
    int left;
    int width;
  };
  constexpr std::array<Column, 5> kColumns{
      {{585, 1095}, {1980, 1050}, {3375, 1005}, {4725, 1050}, {6075, 1050}}};
  constexpr std::array kRowTops{1890, 2205, 2520, 2835, 3150};

  for (const Column column : kColumns) {
    for (const int top : kRowTops) {
      const QString name = QString("Label%1").arg(word_cells_.size() + 1);
      word_cells_.push_back(AddLabel(name, {column.left, top, column.width, 240}, {.text = kYellow}));
    }
  }
}

void TimedPlayWindow::Timer1_Timer() {
  const Tick tick = CountDown(state_, surroundings_.clock());
  if (tick.warn) sounds_->PlayWave(wave::kWarning);
  SetWidth(time_bar_, tick.bar_width);
  if (!tick.time_up) return;

  countdown_->stop();
  sounds_->PlayWave(wave::kTimeUp);
  ShowMessage("Sorry, Time Up. Game Over !", [this] { LeaveForScoreCard(); });
}

void TimedPlayWindow::Begin() {
  countdown_->start();
  StartCountdown(state_, surroundings_.clock());
  PlayWindow::Begin();
}

void TimedPlayWindow::ShowAcceptedWord(const QString& word) {
  // FoundCount already counts this word: the seventh goes to index 6, the second cell of the
  // second column. It must stay within 1 to 25.
  word_cells_[static_cast<std::size_t>(state_.FoundCount - 1)]->SetCaption(word);
}

void TimedPlayWindow::Win() {
  // Noted before the message goes up, so that the time it stands there is not taken off.
  NoteSecondsLeft(state_, surroundings_.clock());
  countdown_->stop();
  PlayWindow::Win();
}

void TimedPlayWindow::LeaveForScoreCard() {
  countdown_->stop();
  PlayWindow::LeaveForScoreCard();
}

}  // namespace lexzell
