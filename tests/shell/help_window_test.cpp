/*
 * Walks through the topics of the help window, going back to the list after each one.
 */
#include "common/window_name.h"
#include "support/game_test.h"

namespace lexzell {
namespace {

using namespace WindowName;
using HelpWindowTest = GameTest;

TEST_F(HelpWindowTest, EachTopicReplacesTheListAndFitsItsLabel) {
  Choose("mnunorhelp");
  for (const auto& [topic, heading] : {std::pair{"Label3", "Objective"},
                                       {"Label4", "Starting the Game"},
                                       {"Label5", "Game Play"},
                                       {"Label6", "A Few Tips"}}) {
    EXPECT_EQ(Caption(zellhelp, "Label1"), "TOPICS");
    EXPECT_EQ(Caption(zellhelp, "Label2"), "");
    Click(zellhelp, topic);
    Click(zellhelp, "Label5");  // gone with the rest of the list
    EXPECT_EQ(Caption(zellhelp, "Label1"), heading);
    EXPECT_EQ(Caption(zellhelp, "Label5"), "");

    const auto& body = Get<QLabel>(zellhelp, "Label2");
    EXPECT_NE(body.text(), "");
    // The wrapped text must not need more height than the label has, or its last lines would be
    // cut off.
    EXPECT_LE(body.heightForWidth(body.width()), body.height());
    // Brings back the list, which the next pass checks before it clicks a topic.
    Click(zellhelp, "SSCommand2");
  }
}

}  // namespace
}  // namespace lexzell
