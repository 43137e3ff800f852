/*
 * Checks the main window: the ticks in its menu and the variables behind them, the hint line, the
 * windows that its commands open, and the ways to leave. Settings are changed through the menu or
 * the sound button and then compared with both the ticks and the game state, since the two must
 * agree. Starting and ending a game puts them back to three minutes and sound on.
 */
#include <QAction>

#include "common/window_name.h"
#include "support/game_test.h"

namespace lexzell {
namespace {

using namespace WindowName;
using testing::ElementsAre;
using testing::IsEmpty;

class MainWindowTest : public GameTest {
 protected:
  std::string Hint() { return Caption(zell2, "SSPanel1"); }

  // Sorted, so that the expected names do not depend on the order in which the menu items were
  // created.
  Strings Marks() {
    Strings marks;
    for (const QAction* item : Get(zell2).findChildren<QAction*>()) {
      if (item->isChecked()) marks.push_back(item->objectName().toStdString());
    }
    std::sort(marks.begin(), marks.end());
    return marks;
  }
};

TEST_F(MainWindowTest, EachSettingKeepsItsTickAndItsVariableEvenWhenChosenTwice) {
  for (const auto& [item, seconds] :
       {std::pair{"mnutwo", 120}, {"mnuthree", 180}, {"mnufour", 240}, {"mnuguessall", 99}}) {
    // Each game item is chosen three times in a row and the sound is turned off twice, so an item
    // that merely flipped its tick would lose it.
    for (const auto& [sound, on] : {std::pair{"mnusoundoff", 0}, {"mnusoundoff", 0}, {"mnusoundon", 1}}) {
      Choose(item);
      Choose(sound);
      EXPECT_THAT(Marks(), testing::UnorderedElementsAre(item, sound));
      EXPECT_EQ(state().GameSeconds, seconds);
      EXPECT_EQ(state().SoundOn, on);
    }
  }
  EXPECT_EQ(Hint(), "Lexzell for Windows v1.2");
}

TEST_F(MainWindowTest, TheSoundButtonTogglesAndSaysSo) {
  Click(zell2, "SSCommand3");
  EXPECT_EQ(Hint(), "Sound now OFF");
  // A new program starts with three minutes and sound on, so one click turns the sound off.
  EXPECT_THAT(Marks(), ElementsAre("mnusoundoff", "mnuthree"));
  PointAt(Get(zell2, "SSCommand3"), {3, 3});
  EXPECT_EQ(Hint(), "Toggle Sound On/Off.   Sound now OFF");

  Click(zell2, "SSCommand3");
  EXPECT_EQ(Hint(), "Sound now ON");
  EXPECT_EQ(state().SoundOn, 1);
}

TEST_F(MainWindowTest, OnlyTheTopmostControlUnderThePointerSetsTheHint) {
  // The pointer visits these in turn with no reset between them, so a hint left over from an
  // earlier control would show. Image1 must give the same hint as SSCommand1, and SSPanel1 and
  // Line1 leave the text as it was.
  const std::vector<std::pair<const char*, const char*>> path{
      {"SSCommand1", "Play normal game"},
      {"Image1", "Play normal game"},
      {"SSPanel1", "Play normal game"},
      {"Line1", "Play normal game"},
      {"Picture1", "Lexzell for Windows v1.2"},
      {"SSCommand2", "View Scores"},
      {"SSCommand3", "Toggle Sound On/Off.   Sound now ON"},
      {"SSCommand4", "Exit Game"},
      {"Image20", "Copyright © 2026 the Lexzell project"},
      {"Picture2", "Lexzell for Windows v1.2"},
  };
  for (const auto& [control, hint] : path) {
    // One pixel in from the left edge at half height, which also lands on a control that is very
    // flat.
    PointAt(Get(zell2, control), {1, Get(zell2, control).height() / 2});
    EXPECT_EQ(Hint(), hint) << control;
  }
  PointAt(Get(zell2), Get(zell2).rect().bottomLeft());
  // The blank at the end tells the window's own hint from the one given by Picture1 and Picture2.
  EXPECT_EQ(Hint(), "Lexzell for Windows v1.2 ");
}

TEST_F(MainWindowTest, EachCommandOpensItsWindow) {
  const auto expect_and_close = [&](std::string_view window) {
    EXPECT_THAT(OpenWindows(), testing::UnorderedElementsAre(zell2, window));
    // Closed before the next command, as the check above expects no third window.
    ClickCloseBox(Get(window));
  };
  for (const auto& [item, window] : {std::pair{"mnunormpl", zell9},
                                     {"mnunormsco", zell10},
                                     {"mnunorhelp", zellhelp},
                                     {"mnutech", zelltech},
                                     {"mnuabout", lzabout}}) {
    Choose(item);
    expect_and_close(window);
  }
  for (const auto& [control, window] :
       {std::pair{"SSCommand1", zell9}, {"Image1", zell9}, {"SSCommand2", zell10}}) {
    Click(zell2, control);
    expect_and_close(window);
  }
}

TEST_F(MainWindowTest, EachWayOutEndsTheProgramWithAllItsWindows) {
  const std::vector<Handler> ways_out{[&] { Choose("mnuexit"); }, [&] { Click(zell2, "SSCommand4"); },
                                      [&] { ClickCloseBox(Get(zell2)); }};
  for (const Handler& leave : ways_out) {
    // Each way out needs a running program, and this also clears ended_ from the round before.
    Restart();
    // Two more windows are open when the program ends, and they must go with it.
    Choose("mnunorhelp");
    Choose("mnunormpl");
    leave();
    EXPECT_TRUE(ended_);
    EXPECT_THAT(OpenWindows(), IsEmpty());
  }
}

TEST_F(MainWindowTest, SettingsSurviveCancelButNotAGame) {
  Choose("mnufour");
  Choose("mnusoundoff");
  Choose("mnunormpl");
  Click(zell9, "Command2");
  EXPECT_THAT(Marks(), ElementsAre("mnufour", "mnusoundoff"));

  StartGame("mnufour");
  // Closing the game opens its card, and leaving the card brings back the initial settings without
  // ending the program.
  ClickCloseBox(Get(zell5));
  Click(zell8, "Command1");
  EXPECT_FALSE(ended_);
  EXPECT_THAT(Marks(), ElementsAre("mnusoundon", "mnuthree"));
  EXPECT_EQ(state().GameSeconds, 180);
  EXPECT_EQ(state().SoundOn, 1);
  EXPECT_EQ(state().PlayerName, U"");
  EXPECT_EQ(Hint(), "Lexzell for Windows v1.2");
}

}  // namespace
}  // namespace lexzell
