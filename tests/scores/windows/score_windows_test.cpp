/*
 * Drives the windows for choosing a player, showing a score card and listing averages, by clicks
 * and keys as a player would. Most tests prepare the score file first, act on the windows, and
 * then compare captions and the bytes of the file. Clicking Command1 in the player window starts
 * the game, the end of the game opens its card, and the averages are read from the file when a
 * kind is chosen.
 */
#include <QComboBox>

#include <filesystem>

#include "common/window_name.h"
#include "support/game_test.h"

namespace lexzell {
namespace {

using namespace WindowName;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kFile = "localsco.dat";

using PlayerWindowTest = GameTest;

TEST_F(PlayerWindowTest, ListsThePlayersButNeverChoosesCompletesOrInsertsOne) {
  // Anna begins with the name typed below and ANN differs from it only in case, so a box that
  // completes names would pick one of them. The blank name is listed too.
  const std::string players = ScoreRecord("Anna") + ScoreRecord("") + ScoreRecord("ANN");
  WriteFile(kFile, players);
  Choose("mnunormpl");
  const auto& names = Get<QComboBox>(zell9, "Combo1");
  EXPECT_EQ(names.currentText(), "");

  // Enter ends with Return, on which an editable combo box normally adds the text to its list. The
  // count must stay at 3.
  Enter("Ann");
  Press(Qt::Key_Escape);
  Press(Qt::Key_Tab);
  EXPECT_EQ(names.currentText(), "Ann");
  EXPECT_EQ(names.count(), 3);
  Click(zell9, "Command1");
  EXPECT_EQ(ReadFile(kFile), players + ScoreRecord("Ann"));
}

TEST_F(PlayerWindowTest, AChosenNameWritesNothingAndTheSettingsAreReadAtOk) {
  WriteFile(kFile, ScoreRecord("Zo\xEB", {5, 1}));
  Choose("mnunormpl");
  Press(Qt::Key_Down);
  // The kind of game is changed while the player window is already open, and the game that then
  // starts must be Guess All.
  Choose("mnuguessall");
  Click(zell9, "Command1");
  EXPECT_THAT(OpenWindows(), ElementsAre(zell12));
  EXPECT_EQ(state().PlayerName, U"Zoë");
  EXPECT_EQ(ReadFile(kFile), ScoreRecord("Zo\xEB", {5, 1}));
}

TEST_F(PlayerWindowTest, LongNamesAndTrailingBlanksStillFindTheirRecord) {
  // The third name is cut to 20 characters, the last of them a blank, which then reads the same as
  // the padding after the fourth. Both pairs therefore share a record and count two games of score
  // 0.
  for (const char* name : {" Ann  ", " Ann", "A name of more than twenty", "A name of more than"}) {
    StartGame("mnutwo", name);
    ClickCloseBox(Get(zell5));
    ClickCloseBox(Get(zell8));
  }
  EXPECT_EQ(ReadFile(kFile), ScoreRecord(" Ann", {0, 2}) + ScoreRecord("A name of more than", {0, 2}));
}

TEST_F(PlayerWindowTest, ANameThatCannotBeKeptIsRefusedAndTheWindowStays) {
  Choose("mnunormpl");
  // The code page has no Ł, and a tab is a control character. Blanks alone count as no name.
  for (const auto& [name, message] : {std::pair{"", "You must enter or select a player"},
                                      {"   ", "You must enter or select a player"},
                                      {"Łucja", "can not be saved"},
                                      {"A\tB", "can not be saved"}}) {
    Get<QComboBox>(zell9, "Combo1").setEditText(name);
    Click(zell9, "Command1");
    EXPECT_THAT(Dismiss(), HasSubstr(message));
    // No game window may have opened behind the message.
    EXPECT_THAT(OpenWindows(), ElementsAre(zell2, zell9));
  }
  Click(zell9, "Command2");
  EXPECT_THAT(OpenWindows(), ElementsAre(zell2));
  // Neither opening the window nor a refused name creates the file.
  EXPECT_FALSE(std::filesystem::exists(kFile));
}

class ScoreCardTest : public GameTest {
 protected:
  // Finds one word of each length that earns a bonus, and then `short_words` more, out of 44.
  void FindWords(const char* game, std::string_view window, const char* begin, std::size_t short_words) {
    // Made from the letters of the puzzle, with 5, 6, 7 and 8 letters, these earn 25 + 50 + 100 +
    // 150 = 325.
    Strings words{"ABOUT", "BLOUSE", "OUTSALE", "ABSOLUET"};
    words.insert(words.end(), words_.begin(), words_.end());
    WriteDictionary(words);
    StartGame(game);
    Click(window, begin);
    // Leaves 140 of the 240 seconds in a four minute game. Guess All has no countdown, so there
    // only the clock moves.
    Wait(100);
    for (std::size_t i = 0; i < 4 + short_words; ++i) Enter(words[i]);
  }

  Strings Labels(std::string_view card, int count) {
    Strings captions;
    for (int i = 1; i <= count; ++i) captions.push_back(Caption(card, QString("Label%1").arg(i)));
    return captions;
  }

  // Compares the column that names the lines, which no control covers.
  bool IsDrawnOn(std::string_view card, const QString& picture) {
    const QRect names(10, 80, 140, 220);
    // Images of different formats do not compare equal, so both are brought to the same one first.
    const auto pixels = [](const QPixmap& part) {
      return part.toImage().convertToFormat(QImage::Format_RGB32);
    };
    return pixels(Get(card).grab(names)) == pixels(LoadPicture(picture).copy(names));
  }
};

TEST_F(ScoreCardTest, TheTimedCardShowsEveryLineAndSavesTheAverage) {
  WriteFile(kFile, ScoreRecord("Ann", {1, 2, 3, 4, 1000, 1, 7, 8}));
  // With the four long words this makes 25, which completes the game. 2500 + 1000 + 140 x 5 + 325
  // = 4525, times 1.5 is 6787, and the average with the earlier 1000 is 3893.
  FindWords("mnufour", zell5, "SSCommand1", 21);
  // Closes a message if the last word brought one up, and otherwise does nothing.
  Dismiss();
  EXPECT_THAT(Labels(zell8, 13), ElementsAre("2500", "1000", "700", "25", "50", "100", "150", "4525",
                                             "X 1.50", "6787", "3893", "DIFFICULT", "4 Minute Puzzle"));
  EXPECT_EQ(ReadFile(kFile), ScoreRecord("Ann", {1, 2, 3, 4, 3893, 2, 7, 8}));
  EXPECT_TRUE(IsDrawnOn(zell8, "timed-card"));
}

TEST_F(ScoreCardTest, TheGuessAllCardShowsEveryLineAndSavesTheAverage) {
  WriteFile(kFile, ScoreRecord("Ann", {1, 2, 3, 4, 5, 6, 1000, 1}));
  // 11 of 44 words are a quarter, worth 2500. With 325 for letters that is 2825, times 1.5 is
  // 4237, and the average with 1000 is 2618.
  FindWords("mnuguessall", zell12, "Command1", 7);
  Click(zell12, "Command1");
  EXPECT_THAT(Labels(zell13, 12), ElementsAre("2500", "0", "25", "50", "100", "150", "2825", "X 1.50", "4237",
                                              "2618", "DIFFICULT", "Guess All Puzzle"));
  EXPECT_EQ(ReadFile(kFile), ScoreRecord("Ann", {1, 2, 3, 4, 5, 6, 2618, 2}));
  EXPECT_TRUE(IsDrawnOn(zell13, "guess-all-card"));
  Click(zell13, "Command2");
  EXPECT_THAT(OpenWindows(), ElementsAre(zell2));
}

TEST_F(ScoreCardTest, NoScoreIsKeptWhenTheFileWasResetDuringTheGame) {
  FindWords("mnutwo", zell5, "SSCommand1", 0);
  // The player's record goes with the file, so the card has no average to show and its last line
  // stays blank as well. Saving makes the file again, but empty, and without a message.
  std::filesystem::remove(kFile);
  ClickCloseBox(Get(zell5));
  EXPECT_THAT(Labels(zell8, 13), ElementsAre("400", "0", "0", "25", "50", "100", "150", "725", "X 1.50",
                                             "1087", "", "DIFFICULT", ""));
  EXPECT_EQ(Message(), nullptr);
  EXPECT_EQ(std::filesystem::file_size(kFile), 0U);
}

TEST_F(ScoreCardTest, AnUnusableFileIsReportedAtEachUseAndTheGameGoesOn) {
  // The second Dismiss returns an empty text only if no further message was waiting.
  const auto expect_one_message = [&] {
    EXPECT_THAT(Dismiss(), HasSubstr("\"localsco.dat\": Too many levels of symbolic links"));
    EXPECT_EQ(Dismiss(), "");
  };
  MakeUnopenable(kFile);
  // The file is used three times: to list the players, to enter the name, and to save the score.
  // The game starts although the name could not be entered.
  Choose("mnunormpl");
  expect_one_message();
  Type("Ann");
  Click(zell9, "Command1");
  expect_one_message();

  Click(zell5, "SSCommand1");
  Enter("abe");
  Click(zell5, "SSCommand1");
  expect_one_message();
  EXPECT_EQ(Caption(zell8, "Label10"), "150");
  EXPECT_EQ(Caption(zell8, "Label11"), "");
}

class AveragesWindowTest : public GameTest {
 protected:
  AveragesWindowTest() {
    // A different average for each kind of game shows which one is listed.
    WriteFile(kFile, ScoreRecord("Ann", {2222, 1, 3333, 1, 4444, 1, 9999, 1}));
    Choose("mnunormsco");
  }
};

TEST_F(AveragesWindowTest, ListsNothingUntilAKindIsChosenByClickOrArrowKey) {
  // Moving the focus across the controls must not choose a kind by itself.
  for (int i = 0; i < 7; ++i) Press(Qt::Key_Tab);
  EXPECT_THAT(Lines(zell10), ElementsAre("      Select which game level to view"));

  Click(zell10, "SSOption1");
  EXPECT_THAT(Lines(zell10), ElementsAre("      2222     Ann"));
  for (const char* line : {"      3333     Ann", "      4444     Ann", "      9999     Ann"}) {
    Press(Qt::Key_Right);
    EXPECT_THAT(Lines(zell10), ElementsAre(line));
  }
}

TEST_F(AveragesWindowTest, ResetDeletesOnlyOnYesAndShowsAtTheNextListing) {
  Click(zell10, "SSOption1");
  Click(zell10, "Command4");
  EXPECT_EQ(Message()->windowTitle(), "DELETE SCORES?");
  // Dismiss presses Return, so the default button must not be the one that deletes. The close box
  // below must not delete either.
  EXPECT_EQ(Dismiss(), "Are you sure you want to DELETE ALL scores?");
  Click(zell10, "Command4");
  ClickCloseBox(*Message());
  EXPECT_TRUE(std::filesystem::exists(kFile));

  // The second round finds no file, and that must not be reported as a failure.
  for (int i = 0; i < 2; ++i) {
    Click(zell10, "Command4");
    Click(*Message()->button(QMessageBox::Yes));
    EXPECT_EQ(Message(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(kFile));
  }
  EXPECT_THAT(Lines(zell10), ElementsAre("      2222     Ann"));

  // Choosing the same kind again reads the file afresh, which also creates it, empty.
  Click(zell10, "SSOption1");
  EXPECT_THAT(Lines(zell10), ElementsAre(std::string(24, ' ') + "No Scores"));
  EXPECT_EQ(std::filesystem::file_size(kFile), 0U);
}

TEST_F(AveragesWindowTest, AFailedListingOrDeletionIsReportedOnce) {
  std::filesystem::remove(kFile);
  // A folder under this name can be neither opened for writing nor deleted as a file, whoever runs
  // the test.
  std::filesystem::create_directory(kFile);
  Click(zell10, "SSOption2");
  EXPECT_EQ(Dismiss(), "Could not open \"localsco.dat\": Is a directory.");
  EXPECT_EQ(Dismiss(), "");
  EXPECT_THAT(Lines(zell10), ElementsAre());

  Click(zell10, "Command4");
  Click(*Message()->button(QMessageBox::Yes));
  EXPECT_EQ(Dismiss(), "Could not delete \"localsco.dat\": Is a directory.");
}

}  // namespace
}  // namespace lexzell
