// A fixture that runs the whole program off screen and uses it as a player would. Clicks and keys enter
// where the window system's do, so focus, stacking and modal boxes all have their say.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "support/files.h"

namespace lexzell {

using Strings = std::vector<std::string>;

class GameTest : public testing::Test, private SoundOutput {
 protected:
  // Starts on the main window, with kPuzzle as the only puzzle, `words_` as its words, and no score file.
  GameTest();
  ~GameTest() override;

  void Restart();
  GameState& state() { return program_->state(); }

  // Throws when the window or control does not exist.
  Window& Get(std::string_view window);
  template <class Control = QWidget>
  Control& Get(std::string_view window, const QString& control) {
    if (auto* found = Get(window).findChild<Control*>(control)) return *found;
    throw std::runtime_error("No control " + control.toStdString() + " in " + std::string(window));
  }

  // The names of the windows on the screen, in alphabetical order.
  static Strings OpenWindows();
  std::string Caption(std::string_view window, const QString& control);
  Strings Lines(std::string_view window);
  static std::string Focus();

  // Positions are relative to the widget. A click goes to whatever lies on top there.
  static void PointAt(QWidget& widget, QPoint position);
  static void Click(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
  static void Click(QWidget& widget) { Click(widget, widget.rect().center()); }
  void Click(std::string_view window, const QString& control) { Click(Get(window, control)); }
  void Choose(const QString& menu_item);
  static void ClickCloseBox(QWidget& window);

  // Keys go to the active window.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
  static void Type(const QString& text);
  static void Enter(const std::string& word);

  // Null when no message is open.
  static QMessageBox* Message();

  // Closes the topmost message with Enter, and returns its text: empty when there was none.
  static std::string Dismiss();

  // Moves the clock on, then lets the countdown tick if it is running.
  void Wait(float seconds);

  // From the main window to the play window, or to whatever stops the way there.
  void StartGame(const QString& game_item = "mnuthree", const QString& player = "Ann");

  Strings TakeSounds();

  ScratchFolder folder_;
  const Strings words_ = MadeUpWords(40);
  float clock_ = 36'000;
  RandomSource random_ = [] { return 0.0; };
  QStringList open_sounds_;
  bool ended_ = false;

 private:
  static void Settle();
  void Open(const QStringList& file_names) override;
  void Play(const QString& file_name) override;

  Strings sounds_;
  std::optional<Program> program_;
};

}  // namespace lexzell
