/*
 * Switches one window between a list of topics and the text of a single topic. Both views use the
 * same area, since the topic labels lie inside the box of the body label, so ShowTopicList and
 * ShowTopic each blank what the other has filled. The window opens on the list, a click on a topic
 * label shows its text, and the Topics button goes back. One index links a label, its click
 * handler and its entry in kTopics.
 */
#include "shell/help_window.h"

#include "common/window_name.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{
    .name = WindowName::zellhelp, .caption = "Lexzell Help", .client = {4785, 4815}, .icon = "help-books"};

constexpr Look kHeadingLook{.font = {.points = 18, .underline = true}, .text = qRgb(0, 128, 0)};
// Wrapping is needed because the topic texts hold no line breaks of their own.
constexpr Look kBodyLook{.wraps = true};
constexpr Look kTopicLook{.font = {.points = 9.75, .underline = true}, .text = kRed};

// The caption stands in the list and the heading replaces "TOPICS" once the topic is open. They
// may differ: "Tips" opens under "A Few Tips".
struct Topic {
  const char* caption;
  const char* heading;
  const char* text;
};

// The order matters: entry i appears on topic_labels_[i], and the handlers pass 0 to 3. A fifth
// topic also needs a label, a handler and a larger topic_labels_, which ShowTopicList indexes up
// to the size of this table. The points quoted are plain text, so a change to the scoring does not
// reach them. Adjoining literals are joined as they stand, so each piece must end with its own
// space.
constexpr std::array<Topic, 4> kTopics{{
    {"Objective", "Objective",
     "The aim of the game is to make 25 words from the eight-letter word you are given, in as little time "
     "as possible. If you would rather not race the clock, play the non-timed \"GUESS ALL\" game instead, "
     "and try to make as many words as you can from the eight-letter word. Over 20,000 different puzzles "
     "are included. An 80,000-word dictionary checks your answers. It is a word-game players' dictionary, "
     "based on a published word list, so many slang words and abbreviations are accepted. "
     "Scoring rests on the average of the games you have played, and scores are held for each level of "
     "play."},
    {"Starting Game", "Starting the Game",
     "First choose the kind of game in the Settings menu; the default is the three-minute game of 25 "
     "words. Then click the \"START KEY\" icon on the toolbar. The game asks for your name. If you have "
     "played before, you should find it in the drop-down list, since all player names are stored until the "
     "scores are reset. The game is then prepared, which may take a few moments: a puzzle is chosen at "
     "random from the 20,000 possible and checked against the 80,000-word dictionary to build the game's "
     "data. When the play window opens, click its Begin button to start play. You may quit at any time "
     "during play, but quitting early lowers your score."},
    {"Game Play", "Game Play",
     "Once play has started, type a word that can be made from the puzzle word and press Enter. In a timed "
     "game the timer starts as soon as you press Begin, and runs until the time is up. So when a message "
     "says that a word is not in the dictionary, close it as soon as you can and play on, so as not to "
     "lose time."},
    {"Tips", "A Few Tips",
     "Your score rests on several factors, and these tips will help you towards the highest. In the timed "
     "25-word games your main goal is to complete the game with all 25 words, which earns a 1000-point "
     "bonus. Next, make the longest words you can: each 5-letter word earns a 25-point bonus, each 6-letter "
     "word 50 points, each 7-letter word 100 points and each 8-letter word 150 points. Make the long words "
     "first, and turn to the easier 2-, 3- and 4-letter words as the time runs low. If the puzzle word "
     "holds an S, remember plurals. After the game, review the list of possible words, which may help with "
     "a future puzzle, and look up any unfamiliar word in a dictionary to learn it. ENJOY!!"},
}};

}  // namespace

// The labels are made in the order the members are declared. The body label comes before the topic
// labels that overlap it, and Qt stacks later children of a parent on top, so the topic labels are
// the ones that get the clicks.
HelpWindow::HelpWindow(Desktop& desktop)
    : Window(desktop, kDesign),
      heading_(AddLabel("Label1", {180, 390, 4455, 465}, kHeadingLook)),
      body_(AddLabel("Label2", {270, 900, 4245, 3735}, kBodyLook)),
      topic_labels_{AddLabel("Label3", {360, 990, 2655, 255}, kTopicLook),
                    AddLabel("Label4", {360, 1320, 2655, 255}, kTopicLook),
                    AddLabel("Label5", {360, 1650, 2655, 255}, kTopicLook),
                    AddLabel("Label6", {360, 2010, 2655, 255}, kTopicLook)} {
  AddButton("SSCommand1", {0, 0, 1815, 345}, "Exit Help", [this] { SSCommand1_Click(); });
  AddButton("SSCommand2", {1800, 0, 1815, 345}, "Topics", [this] { SSCommand2_Click(); });
  // The label names run two ahead of the topics: Label5 is element 2 and opens "Game Play".
  OnClick(topic_labels_[0], [this] { Label3_Click(); });
  OnClick(topic_labels_[1], [this] { Label4_Click(); });
  OnClick(topic_labels_[2], [this] { Label5_Click(); });
  OnClick(topic_labels_[3], [this] { Label6_Click(); });
}

void HelpWindow::Form_Load() {
  CentreOnScreen();
  ShowTopicList();
}

void HelpWindow::ShowTopicList() {
  heading_->SetCaption("TOPICS");
  for (std::size_t i = 0; i < kTopics.size(); ++i) {
    // ShowTopic disabled the labels, so they must be enabled again to take clicks. On the first
    // load this changes nothing.
    topic_labels_[i]->setEnabled(true);
    topic_labels_[i]->SetCaption(kTopics[i].caption);
  }
  // Otherwise the last topic's text would show behind the captions.
  body_->clear();
}

// The index is not checked and must be below kTopics.size().
void HelpWindow::ShowTopic(std::size_t index) {
  heading_->SetCaption(kTopics[index].heading);
  for (Label* label : topic_labels_) {
    label->clear();
    // Emptying hides the caption, but the label still covers part of the body text. Disabled, it
    // no longer takes a click there and opens another topic.
    label->setEnabled(false);
  }
  body_->SetCaption(kTopics[index].text);
}

}  // namespace lexzell
