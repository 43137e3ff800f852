// A seeded random walk through the whole program. LEXZELL_WALK_STEPS makes it longer.

#include <QAction>
#include <QApplication>

#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "common/window_name.h"
#include "scores/rules/score_file.h"
#include "support/game_test.h"

namespace lexzell {
namespace {

using namespace WindowName;

constexpr const char* kFile = "localsco.dat";
constexpr std::size_t kRecordLength = 52;
// After each step exactly one of these must be open, or the player would be stuck or in two places
// at once.
constexpr std::array kWindowsThatLeadOn{zell2, zell5, zell12, zell8, zell13};

class RandomWalkTest : public GameTest {
 protected:
  RandomWalkTest() {
    // The puzzle draw takes its chance from the walk's own engine, in thousandths from 0 to 0.999
    // and never 1, so the seed settles the puzzles too.
    random_ = [this] { return static_cast<double>(Below(1000)) / 1000; };
  }

  void Step() {
    const std::string before = ReadFile(kFile);
    // Noted before the action, which may close the question. Only a question with a Yes button may
    // cost the score file.
    const bool may_reset = Message() != nullptr && Message()->button(QMessageBox::Yes) != nullptr;
    Act();
    for (const std::string& sound : TakeSounds()) ++seen_[sound];
    for (const std::string& window : OpenWindows()) ++seen_[window];

    if (!may_reset || FileExists(kFile)) ExpectOthersUntouched(before, ReadFile(kFile));
    if (ended_) {
      ++seen_["exit"];
      StartAfresh();
    }
    ExpectAWayOn();
  }

  // How many steps each window was open for, and how often each sound played.
  std::map<std::string, int> seen_;

 private:
  std::size_t Below(std::size_t limit) { return engine_() % limit; }

  // Returns a copy, so the choices may be a temporary such as the result of OpenWindows(). They
  // must not be empty, because Below would divide by zero.
  template <class Choices>
  auto Pick(const Choices& choices) {
    return *std::next(std::begin(choices),
                      static_cast<std::ptrdiff_t>(Below(static_cast<std::size_t>(std::size(choices)))));
  }

  // An open message is answered in half the steps; the others go on to the windows beneath it. Of
  // the twelve equal chances below, typing and entering words have two each and clicking six.
  void Act() {
    if (Message() != nullptr && Below(2) == 0) return AnswerMessage();
    if (Message() == nullptr && IsOpen(zell2) && Below(6) == 0) {
      return StartGame(Pick(std::array{"mnutwo", "mnuguessall"}), Pick(std::array{"Ann", "Bob"}));
    }
    switch (Below(12)) {
      case 0:
        return ClickCloseBoxSometimes(Get(Pick(OpenWindows())));
      case 1:
        return ChooseFromMenu();
      case 2:
        // 43'200 seconds is half a day, so two such waits carry the clock past midnight.
        return Wait(Pick(std::array{0.3F, 2.F, 2.F, 29.F, 100.F, 43'200.F}));
      case 3:
        return Press(Pick(std::array{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Backspace,
                                     Qt::Key_Escape, Qt::Key_Down, Qt::Key_Right, Qt::Key_Delete}));
      case 4:
      case 5:
        return Type(Pick(std::array{"Ann", "Bob", "a", " ", "<i>", "é", "Ł", "😀", "absolute"}));
      case 6:
      case 7:
        return EnterPossibleWords();
      default:
        return ClickSomewhere(Get(Pick(OpenWindows())));
    }
  }

  void AnswerMessage() {
    if (Below(4) == 0) return ClickCloseBox(*Message());
    Click(*Pick(Message()->buttons()));
  }

  void ClickCloseBoxSometimes(Window& window) {
    if (Message() == nullptr && Below(2) == 0) ClickCloseBox(window);
  }

  void ChooseFromMenu() {
    if (Message() != nullptr || !IsOpen(zell2)) return;
    Choose(Pick(std::array{"mnunormpl", "mnunormsco", "mnutwo", "mnufour", "mnuguessall", "mnuguessall",
                           "mnusoundoff", "mnunorhelp", "mnutech", "mnuabout"}));
  }

  // Mostly a word or two, but now and then a run long enough to win.
  void EnterPossibleWords() {
    if (!IsOpen(zell5) && !IsOpen(zell12)) return;
    Click(IsOpen(zell5) ? zell5 : zell12, "Text1");
    // One time in ten the run is as long as the list. A message, such as a rejection or a win,
    // ends it early.
    for (std::size_t count = Below(10) == 0 ? words_.size() : 1; count > 0 && Message() == nullptr; --count) {
      // FoundCount moves on with each accepted word, so a run offers the next word rather than a
      // used one; the remainder keeps the index in the list once all are found.
      Enter(words_[static_cast<std::size_t>(state().FoundCount) % words_.size()]);
    }
  }

  void ClickSomewhere(Window& window) {
    const QRect client = window.contentsRect();
    const auto along = [&](int length) { return static_cast<int>(Below(static_cast<std::size_t>(length))); };
    const auto buttons = window.findChildren<QAbstractButton*>();
    if (Below(2) == 0)
      return Click(window, client.topLeft() + QPoint{along(client.width()), along(client.height())});
    QAbstractButton* button = Pick(buttons);
    if (button->isVisible()) Click(*button);
  }

  static bool IsOpen(std::string_view window) { return std::ranges::count(OpenWindows(), window) > 0; }

  // The next run meets no score file, one that cannot be opened, or pure noise, each one time in
  // six, and otherwise good, damaged and repeated records with noise after them.
  void StartAfresh() {
    std::string noise(Below(300), '\0');
    for (char& byte : noise) byte = static_cast<char>(Below(256));
    const std::string damaged =
        ScoreRecord("Ann", {-5, 3, 7, -1, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN});

    std::filesystem::remove(kFile);
    switch (Below(6)) {
      case 0:
        break;
      case 1:
        MakeUnopenable(kFile);
        break;
      case 2:
        WriteFile(kFile, noise);
        break;
      default:
        WriteFile(kFile, ScoreRecord("Bob", {1, 2, 3, 4, 5, 6, 7, 8}) + damaged + damaged + noise);
    }
    Restart();
  }

  // Compares whole records and ignores a partial tail: of 130 bytes it checks those at 0 and 52.
  // The player's own record need keep only its name; the others must keep all 52 bytes in the same
  // place.
  void ExpectOthersUntouched(const std::string& before, const std::string& after) {
    const auto player = ToFixedText<kNameLength>(state().PlayerName);
    for (std::size_t at = 0; at + kRecordLength <= before.size(); at += kRecordLength) {
      ASSERT_LE(at + kRecordLength, after.size());
      const bool own = before.compare(at, kNameLength, player.data(), kNameLength) == 0;
      const std::size_t kept = own ? kNameLength : kRecordLength;
      ASSERT_EQ(after.substr(at, kept), before.substr(at, kept));
    }
  }

  static void ExpectAWayOn() {
    ASSERT_EQ(std::ranges::count_if(kWindowsThatLeadOn, IsOpen), 1);
    ASSERT_FALSE(IsOpen(zell6));
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  }

  std::mt19937 engine_{2026};
};

TEST_F(RandomWalkTest, NothingCrashesStrandsThePlayerOrTouchesAnothersRecord) {
  WritePuzzles({kPuzzle, "XXXXXXXX", "ETULOSBA"});
  const int steps = qEnvironmentVariable("LEXZELL_WALK_STEPS", "5000").toInt();
  for (int step = 0; step < steps; ++step) {
    Step();
    // An ASSERT in a helper leaves only that helper, so the walk must stop itself here.
    ASSERT_FALSE(HasFailure()) << "at step " << step;
  }

  for (const char* place : {"zell2", "zell5", "zell8", "zell9", "zell10", "ZELL11", "zell12", "zell13",
                            "zellhelp", "zelltech", "lzabout", "wins.wav", "alarm.wav", "exit"}) {
    EXPECT_GT(seen_[place], 0) << "The walk never came to " << place;
    std::cout << place << ": " << seen_[place] << '\n';
  }
}

}  // namespace
}  // namespace lexzell
