/*
 * Runs a game from preparation to score card for both play windows. Form_Load resets the state and
 * chooses a puzzle behind the wait window; Begin then reveals it. Keys build up a word in the
 * shared GameState, Enter has it judged, and an accepted word goes to the subclass to be shown. A
 * win, QUIT and the user's closing of the window all end in LeaveForScoreCard.
 */
#include "game/windows/play_window.h"

#include <QScopeGuard>

#include <utility>

#include "common/window_name.h"
#include "game/rules/word_checks.h"
#include "game/windows/wait_window.h"
#include "platform/desktop.h"

namespace lexzell {

PlayWindow::PlayWindow(Desktop& desktop, const WindowDesign& design, const PlayVariant& variant,
                       GameState& state, const Surroundings& surroundings)
    : Window(desktop, design),
      state_(state),
      surroundings_(surroundings),
      sounds_(new GameSounds(this, state, surroundings.sound)),
      variant_(variant) {}

void PlayWindow::Form_Load() {
  CentreOnScreen();
  sounds_->OpenSoundDevice();
  ResetGame(state_, variant_.kind);
  DrawBehindWaitWindow();
  // These captions wait for the preparation: loading the wait window zeroes PossibleCount, and the
  // puzzle is chosen only after that.
  controls_.level->SetCaption(ToQString(state_.LevelName));
  controls_.possible_count->SetCaption(QString::number(state_.PossibleCount));
  desktop().Unload(WindowName::zell2);
  controls_.title->SetCaption(ToQString(PuzzleTitle(variant_.kind, state_.GameSeconds)));
}

void PlayWindow::DrawBehindWaitWindow() {
  desktop().Show(WindowName::zell6);
  // Takes the wait window down even when ChoosePuzzle throws, so that a failed preparation does
  // not leave it standing.
  const auto unload_wait_window = qScopeGuard([this] { desktop().Unload(WindowName::zell6); });
  sounds_->PlayWave(wave::kStandBy);

  const Hourglass hourglass;
  auto& wait_window = desktop().Get<WaitWindow>(WindowName::zell6);
  ChoosePuzzle(state_, variant_.kind, surroundings_.random, [&](int width) {
    wait_window.SetBarWidth(width);
    if (variant_.repaints_wait_window) wait_window.RepaintNow();
  });
}

void PlayWindow::Form_QueryUnload(UnloadMode mode) {
  // Other unloads are let through, because LeaveForScoreCard itself unloads the window.
  if (mode == UnloadMode::kClosedByUser) LeaveForScoreCard();
}

void PlayWindow::Text1_KeyPress(char32_t KeyAscii) {
  if (!begun_ && !variant_.takes_words_before_begin) return;

  if (KeyAscii == EntryBox::kEnter) {
    JudgeTypedWord();
    return;
  }
  if (KeyAscii != EntryBox::kBackspace) {
    state_.TypedWord += KeyAscii;
  } else if (!state_.TypedWord.empty()) {
    state_.TypedWord.pop_back();
  }
  // The box shows a copy of TypedWord, which is the word that gets judged.
  controls_.entry->setText(ToQString(state_.TypedWord));
}

void PlayWindow::JudgeTypedWord() {
  // Emptied before judging, so that a rejected word leaves nothing in front of the next one.
  const Text word = UpperCase(std::exchange(state_.TypedWord, {}));
  controls_.entry->clear();

  const auto rejection = Judge(word, state_, variant_.kind, surroundings_.clock);
  if (WasLookedUp(rejection)) SetColour(controls_.entry, QPalette::Text, kYellow);
  if (rejection) {
    sounds_->PlayWave(wave::kRejected);
    ShowMessage(ToQString(RejectionMessage(*rejection, word, state_.PuzzleWord)));
    return;
  }

  AcceptWord(word, state_, variant_.kind);
  sounds_->PlayWave(wave::kAccepted);
  ShowAcceptedWord(ToQString(word));
  if (IsGameComplete(state_, variant_.kind)) {
    state_.TypedWord = word;  // the winning word stays until the next preparation
    Win();
  }
}

void PlayWindow::BeginOrQuit() {
  if (begun_) {
    LeaveForScoreCard();
  } else {
    Begin();
  }
}

void PlayWindow::Begin() {
  begun_ = true;
  controls_.puzzle_word->SetCaption(ToQString(state_.PuzzleWord));
  controls_.begin_quit->setText("QUIT");
  controls_.entry->setFocus();
}

void PlayWindow::Win() {
  sounds_->PlayWave(wave::kWon);
  ShowMessage("CONGRATULATIONS!  You have finished.", [this] { LeaveForScoreCard(); });
}

void PlayWindow::LeaveForScoreCard() {
  Unload();
  desktop().Show(variant_.score_card);
}

}  // namespace lexzell
