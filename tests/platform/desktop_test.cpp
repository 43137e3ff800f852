// The window rules, tried on the game's own windows.

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "common/window_name.h"
#include "support/game_test.h"

namespace lexzell {
namespace {

using namespace WindowName;
using testing::ElementsAre;
using DesktopTest = GameTest;

TEST_F(DesktopTest, ShowingRestoresAnOpenWindowAsItIsButCreatesAClosedOneAfresh) {
  Choose("mnunorhelp");
  const QPoint centred = Get(zellhelp).pos();
  const QPoint off_centre =
      Get(zellhelp).frameGeometry().center() - Get(zellhelp).screen()->geometry().center();
  // Half pixels are lost when an odd size is centred, so a small distance is allowed.
  EXPECT_LE(off_centre.manhattanLength(), 2);

  // Leaves the first page, so that the two ways back can be told apart: restoring keeps this page,
  // position and all, while a window made afresh starts centred on TOPICS.
  Click(zellhelp, "Label6");
  Get(zellhelp).move(10, 20);
  Get(zellhelp).showMinimized();
  Choose("mnunorhelp");
  EXPECT_FALSE(Get(zellhelp).isMinimized());
  EXPECT_EQ(Get(zellhelp).pos(), QPoint(10, 20));
  EXPECT_EQ(Caption(zellhelp, "Label1"), "A Few Tips");

  Click(zellhelp, "SSCommand1");
  Choose("mnunorhelp");
  EXPECT_EQ(Get(zellhelp).pos(), centred);
  EXPECT_EQ(Caption(zellhelp, "Label1"), "TOPICS");
}

TEST_F(DesktopTest, TheClientAreaLiesBelowTheMenuBar) {
  EXPECT_EQ(Get(zell2).contentsRect().size(), QSize(402, 277));
  // Controls are placed below the menu bar, so it takes no room from the client area.
  EXPECT_EQ(Get(zell2, "Picture1").y(), Get(zell2).findChild<QMenuBar*>()->height());
}

TEST_F(DesktopTest, IndependentWindowsOutlastAGameAndIgnoreEnterAndEscape) {
  for (const char* item : {"mnunorhelp", "mnutech", "mnuabout", "mnunormsco"}) {
    Choose(item);
    // In an ordinary dialog Enter would press a button and Escape would close it; these windows
    // must stay.
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
  }
  StartGame();
  // The main window has given way to the game, but the four others stay.
  EXPECT_THAT(OpenWindows(), ElementsAre(lzabout, zell10, zell5, zellhelp, zelltech));

  Click(lzabout, "Command1");
  Click(zelltech, "Command1");
  Click(zell10, "Command5");
  EXPECT_THAT(OpenWindows(), ElementsAre(zell5, zellhelp));
}

TEST_F(DesktopTest, FocusStartsOnTheFirstControlAndTabsRoundInOrder) {
  const auto tab_order = [&] {
    const std::string first = Focus();
    std::string order = first;
    // Stops when the focus comes round to where it began. The length limit ends the loop if it
    // never does.
    for (Press(Qt::Key_Tab); Focus() != first && order.size() < 200; Press(Qt::Key_Tab))
      order += ' ' + Focus();
    return order;
  };
  Choose("mnunorhelp");
  EXPECT_EQ(tab_order(), "zellhelp.SSCommand1 zellhelp.SSCommand2");
  Choose("mnunormsco");
  EXPECT_EQ(tab_order(),
            "zell10.Command4 zell10.Command5 zell10.List1 zell10.SSOption1 zell10.SSOption2 "
            "zell10.SSOption3 zell10.SSOption4");
  Choose("mnunormpl");
  EXPECT_EQ(tab_order(), "zell9.Combo1 zell9.Command1 zell9.Command2");
  StartGame();
  EXPECT_EQ(tab_order(), "zell5.Text1 zell5.SSCommand1");
  ClickCloseBox(Get(zell5));
  EXPECT_EQ(tab_order(), "zell8.Command1 zell8.Command2");
  ClickCloseBox(Get(zell8));
  StartGame("mnuguessall");
  EXPECT_EQ(tab_order(), "zell12.List1 zell12.Command1 zell12.Text1");
  ClickCloseBox(Get(zell12));
  EXPECT_EQ(tab_order(), "zell13.Command1 zell13.Command2");
  Click(zell13, "Command1");
  EXPECT_EQ(tab_order(), "ZELL11.Command1 ZELL11.List1");
}

TEST_F(DesktopTest, AMessageCannotBeMinimisedOutOfSight) {
  Choose("mnunorhelp");
  Get(zell2).ShowMessage("Text");
  EXPECT_EQ(Message()->windowHandle()->transientParent(), Get(zell2).windowHandle());

  // It comes back, with the keyboard, above whichever window the player turns to.
  for (const std::string_view window : {zell2, zellhelp}) {
    // A minimised message would block the windows while out of sight. Turning to a window must
    // bring it back, attach it to that window and give it the keyboard again.
    Message()->showMinimized();
    Get(window).activateWindow();
    PointAt(Get(window), {1, 1});
    EXPECT_FALSE(Message()->isMinimized());
    EXPECT_EQ(Message()->windowHandle()->transientParent(), Get(window).windowHandle());
    EXPECT_EQ(QApplication::focusWindow(), Message()->windowHandle());
  }
}

TEST_F(DesktopTest, AMessageBlocksEveryWindowUntilItIsClosedInAnyWay) {
  const std::vector<Handler> ways{[] { Press(Qt::Key_Return); }, [] { Press(Qt::Key_Escape); },
                                  [] { ClickCloseBox(*Message()); }};
  for (const Handler& close : ways) {
    int continued = 0;
    // ShowMessage returns at once, and the given step runs only when the message closes, exactly
    // once for each way of closing.
    Get(zell2).ShowMessage("Text", [&] { ++continued; });
    // If the message let this click through, ended_ would be set.
    Click(zell2, "SSCommand4");
    ASSERT_FALSE(ended_);
    EXPECT_EQ(Message()->windowTitle(), "LZell95");
    EXPECT_EQ(continued, 0);
    close();
    EXPECT_EQ(Message(), nullptr);
    EXPECT_EQ(continued, 1);
  }
}

}  // namespace
}  // namespace lexzell
