/*
 * Runs the whole program without a screen and lets tests act on it as a player would. One
 * application serves all tests, while the fixture writes word files and builds a new program for
 * each. Input goes through the native windows, so Qt itself decides which control receives it, and
 * most actions end with Settle so that their effects are complete before a test looks. Clock,
 * random numbers and sound are supplied by the fixture, which makes games repeatable.
 */
#include "support/game_test.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/window_name.h"

namespace lexzell {
namespace {

class OffScreenApplication : public testing::Environment {
  void SetUp() override {
    // The platform is read when the application is created, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_.emplace(argc_, nullptr);

    // The off-screen platform remarks on everything that it lacks. Any other warning is a fault.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
      if (!text.startsWith("This plugin does not support")) ADD_FAILURE() << text.toStdString();
    });
  }
  void TearDown() override { application_.reset(); }

  // QApplication keeps a reference to this number, so it is a member that outlives the application
  // and not a local variable.
  int argc_ = 0;
  std::optional<QApplication> application_;
};

// The environment is registered before main runs, and GoogleTest takes ownership of it and deletes
// it.
[[maybe_unused]] const auto* const kApplication = testing::AddGlobalTestEnvironment(new OffScreenApplication);

}  // namespace

GameTest::GameTest() {
  // The word files are in place before the program is built.
  WritePuzzles({kPuzzle});
  WriteDictionary(words_);
  Restart();
}

GameTest::~GameTest() {
  // The program goes first, while the clock and sounds that it refers to still exist. Settle then
  // carries out deletions that were put off.
  program_.reset();
  Settle();
}

void GameTest::Restart() {
  ended_ = false;
  program_.emplace(
      Surroundings{
          .clock = [this] { return clock_; }, .random = [this] { return random_(); }, .sound = *this},
      [this] { ended_ = true; });
  Settle();
}

Window& GameTest::Get(std::string_view window) { return program_->desktop().Get<Window>(window); }

Strings GameTest::OpenWindows() {
  Strings names;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The cast leaves out message boxes, which are top-level widgets as well.
    if (widget->isVisible() && dynamic_cast<Window*>(widget))
      names.push_back(widget->objectName().toStdString());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string GameTest::Caption(std::string_view window, const QString& control) {
  // Reads the text by property name, so it works for labels, buttons and others alike; a control
  // without that property gives an empty string.
  return Get(window, control).property("text").toString().toStdString();
}

Strings GameTest::Lines(std::string_view window) {
  const auto& list = Get<QListWidget>(window, "List1");
  Strings lines;
  for (int row = 0; row < list.count(); ++row) lines.push_back(list.item(row)->text().toStdString());
  return lines;
}

std::string GameTest::Focus() {
  const QWidget* control = QApplication::focusWidget();
  return control ? (control->window()->objectName() + '.' + control->objectName()).toStdString() : "";
}

void GameTest::PointAt(QWidget& widget, QPoint position) {
  // The event is sent to the window and not to the widget, so a control lying on top of the widget
  // gets it.
  QTest::mouseMove(widget.window()->windowHandle(), widget.mapTo(widget.window(), position));
  Settle();
}

void GameTest::Click(QWidget& widget, QPoint position, Qt::MouseButton button) {
  // A click on a real screen would activate the window. While a message is open, it must stay the
  // active one.
  if (Message() == nullptr) widget.activateWindow();
  QCoreApplication::processEvents();
  QTest::mouseClick(widget.window()->windowHandle(), button, {}, widget.mapTo(widget.window(), position));
  Settle();
}

void GameTest::Choose(const QString& menu_item) {
  Get<QAction>(WindowName::zell2, menu_item).trigger();
  Settle();
}

void GameTest::ClickCloseBox(QWidget& window) {
  window.windowHandle()->close();
  Settle();
}

void GameTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Keys go to whichever window has the focus, and are lost if there is none.
  if (QWindow* window = QGuiApplication::focusWindow())
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
  Settle();
}

void GameTest::Type(const QString& text) {
  for (const char32_t character : text.toStdU32String()) {
    // Qt names letter keys by their capitals, while the text keeps the case that was typed.
    Press(static_cast<Qt::Key>(QChar::toUpper(character)), {}, QString::fromUcs4(&character, 1));
  }
}

void GameTest::Enter(const std::string& word) {
  Type(QString::fromStdString(word));
  Press(Qt::Key_Return);
}

QMessageBox* GameTest::Message() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

std::string GameTest::Dismiss() {
  if (Message() == nullptr) return "";
  // Copied before Return closes the box, after which its text may be gone.
  std::string text = Message()->text().toStdString();
  Press(Qt::Key_Return);
  return text;
}

void GameTest::Wait(float seconds) {
  // The clock counts seconds since midnight and starts again there: ten seconds before the end of
  // the day, Wait(100) leaves it at 90.
  clock_ = std::fmod(clock_ + seconds, float{kSecondsPerDay});
  if (program_->desktop().Find(WindowName::zell5) == nullptr) return;
  auto& countdown = Get<QTimer>(WindowName::zell5, "Timer1");
  // Fires the countdown once by hand, so that no real time passes. The signal is private to QTimer
  // and can only be raised by name.
  if (countdown.isActive()) QMetaObject::invokeMethod(&countdown, "timeout");
  Settle();
}

void GameTest::StartGame(const QString& game_item, const QString& player) {
  Choose(game_item);
  Choose("mnunormpl");
  // The name goes to the control that has the focus when the player window opens.
  Type(player);
  Click(WindowName::zell9, "Command1");
}

// Empties the list as well, so the next call returns only later sounds.
Strings GameTest::TakeSounds() { return std::exchange(sounds_, {}); }

void GameTest::Settle() {
  QCoreApplication::processEvents();
  // Deletions asked for with deleteLater wait for an event loop, which tests do not run, so
  // processEvents alone would leave closed windows alive.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameTest::Open(const QStringList& file_names) { open_sounds_ = file_names; }

void GameTest::Play(const QString& file_name) {
  // A sound has to be in the list last given to Open, or the test fails.
  EXPECT_TRUE(open_sounds_.contains(file_name)) << file_name.toStdString() << " was never opened";
  sounds_.push_back(file_name.toStdString());
}

}  // namespace lexzell
