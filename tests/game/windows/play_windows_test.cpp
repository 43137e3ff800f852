/*
 * Plays both games through their windows, from the menu to the score card, and checks captions,
 * sounds, messages and the score file on the way. EitherGameTest runs the rules that the games
 * share once for each Game, and PlayTest holds the rest, such as the preparation, the countdown
 * and the word list. A typical test starts with Begin, enters words as keys, moves the clock with
 * Wait, and then takes the sounds and messages that have piled up; taking them clears them, so the
 * order of these calls matters.
 */
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QScrollBar>

#include <filesystem>
#include <set>

#include "common/window_name.h"
#include "support/game_test.h"

namespace lexzell {
namespace {

using namespace WindowName;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCongratulations = "CONGRATULATIONS!  You have finished.";
constexpr const char* kTimeUp = "Sorry, Time Up. Game Over !";

// What differs between the two games for a shared test: how to start it, its window, the button
// that both begins and quits it, and the window that follows.
struct Game {
  const char* menu_item;
  std::string_view window;
  const char* button;
  std::string_view card;
};

constexpr Game kTimed{"mnutwo", zell5, "SSCommand1", zell8};
constexpr Game kGuessAll{"mnuguessall", zell12, "Command1", zell13};

// GoogleTest finds this by its argument's type, so it must stay in the namespace of Game; without
// it a failure would print raw bytes.
void PrintTo(const Game& game, std::ostream* out) { *out << game.window; }

class PlayTest : public GameTest {
 protected:
  void Begin(const Game& game) {
    StartGame(game.menu_item);
    Click(game.window, game.button);
    TakeSounds();
  }

  void EnterFirst(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Enter(words_[i]);
  }
};

class EitherGameTest : public PlayTest, public testing::WithParamInterface<Game> {
 protected:
  const Game game_ = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Both, EitherGameTest, testing::Values(kTimed, kGuessAll));

TEST_P(EitherGameTest, EachCheckHasItsMessageAndLeavesTheBoxEmptyAndFocused) {
  Begin(game_);
  Enter("abe");
  EXPECT_THAT(TakeSounds(), ElementsAre("hit.wav"));

  // The emoji counts as one character although Qt stores it in two units. The trailing space of
  // "abl " is judged like a letter, and <b> must appear as typed, not as formatting.
  const std::vector<std::pair<const char*, const char*>> rejections{
      {"", "Word must be at least two characters!"},
      {"😀", "Word must be at least two characters!"},
      {"absolutes", "Word can not be over eight characters!"},
      {"Absolute", "Word can not be same as puzzle word!"},
      {"Abe", "You've already used ABE!"},
      {"all", "The word ALL can not be made from ABSOLUTE!"},
      {"abl ", "The word ABL  can not be made from ABSOLUTE!"},
      {"<b>x", "The word <B>X can not be made from ABSOLUTE!"},
      {"éßяſolut", "The word ÉßяſOLUT can not be made from ABSOLUTE!"},
      {"tub", "Sorry, TUB not found in Lexzell Dictionary!"},
  };
  for (const auto& [word, message] : rejections) {
    Enter(word);
    ASSERT_NE(Message(), nullptr) << word;
    EXPECT_EQ(Message()->textFormat(), Qt::PlainText);
    EXPECT_EQ(Dismiss(), message);
    EXPECT_THAT(TakeSounds(), ElementsAre("not.wav"));
    EXPECT_EQ(Caption(game_.window, "Text1"), "");
    EXPECT_EQ(Focus(), std::string(game_.window) + ".Text1");
  }
  EXPECT_EQ(state().FoundCount, 1);
}

TEST_P(EitherGameTest, TheBoxAlwaysShowsJustWhatWillBeJudged) {
  Begin(game_);
  auto& box = Get<QLineEdit>(game_.window, "Text1");
  QApplication::clipboard()->setText("pasted");
  Press(Qt::Key_Backspace);
  Type("ab");

  // Keys such as Escape and Ctrl+A carry a control character as their text, which must not be
  // typed into the box. Nothing here may move the cursor, select or paste: words grow and shrink
  // only at the end.
  const std::vector<Handler> meddling{
      [] { Press(Qt::Key_Left); },
      [] { Press(Qt::Key_Home, Qt::ShiftModifier); },
      [] { Press(Qt::Key_Delete, {}, "\x7F"); },
      [] { Press(Qt::Key_Escape, {}, "\x1B"); },
      [] { Press(Qt::Key_A, Qt::ControlModifier, "\x01"); },
      [] { Press(Qt::Key_V, Qt::ControlModifier, "\x16"); },
      [] { Press(Qt::Key_X, Qt::AltModifier, "x"); },
      [] { Press(Qt::Key_Tab), Press(Qt::Key_Backtab); },
      [&] { Click(box, {2, 5}); },
      [&] { Click(box, {2, 5}, Qt::RightButton); },
  };
  for (const Handler& meddle : meddling) {
    meddle();
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(state().TypedWord, U"ab");
    EXPECT_EQ(box.cursorPosition(), 2);
    EXPECT_FALSE(box.hasSelectedText());
  }

  // Text from an input method comes without key presses, yet it must reach the box and the judged
  // word alike. Backspace then takes off the é as a whole and leaves abe, which counts.
  QInputMethodEvent composed;
  composed.setCommitString("eé");
  QApplication::sendEvent(&box, &composed);
  EXPECT_EQ(box.text(), "abeé");
  Press(Qt::Key_Backspace);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(state().FoundCount, 1);
}

TEST_P(EitherGameTest, TheBoxTurnsYellowAtTheFirstWordThatIsLookedUp) {
  Begin(game_);
  const auto colour_after = [&](const char* word) {
    Enter(word);
    Dismiss();
    return Get(game_.window, "Text1").palette().text().color().rgb();
  };
  // The puzzle word itself is turned down before any look-up, so the colour has yet to change; zz
  // gets as far as the look-up.
  EXPECT_EQ(colour_after("absolute"), qRgb(255, 255, 128));
  EXPECT_EQ(colour_after("zz"), qRgb(255, 255, 0));
}

TEST_P(EitherGameTest, QuitAndTheCloseBoxLeadToTheCardAndTheNextGameStartsClean) {
  Begin(game_);
  EnterFirst(2);
  Type("unfinished");
  Click(game_.window, game_.button);
  EXPECT_THAT(OpenWindows(), ElementsAre(game_.card));
  ClickCloseBox(Get(game_.card));

  Begin(game_);
  EnterFirst(1);
  // Dismiss gives an empty text when no message is open. The first word was used in the last game,
  // so a list carried over would have rejected it.
  EXPECT_EQ(Dismiss(), "");
  EXPECT_EQ(state().FoundCount, 1);
  ClickCloseBox(Get(game_.window));
  EXPECT_THAT(OpenWindows(), ElementsAre(game_.card));
}

TEST_P(EitherGameTest, WordFilesThatYieldNoGameLeaveTheMainWindowAndOneMessage) {
  const auto expect_failure = [&](const char* message) {
    StartGame(game_.menu_item);
    EXPECT_THAT(OpenWindows(), ElementsAre(zell2));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Caption(zell2, "SSPanel1"), "Lexzell for Windows v1.2");
    EXPECT_THAT(Dismiss(), HasSubstr(message));
    EXPECT_EQ(Dismiss(), "");
    EXPECT_EQ(ReadFile("localsco.dat"), ScoreRecord("Ann"));
  };
  WritePuzzles({"XXXXXXXX"});
  expect_failure(R"("puzzle.dat": None of 1000 draws had 40 to 400 words in "lzell.dic".)");
  std::filesystem::remove("puzzle.dat");
  expect_failure("\"puzzle.dat\": No such file or directory");

  WritePuzzles({kPuzzle});
  StartGame(game_.menu_item);
  EXPECT_THAT(OpenWindows(), ElementsAre(game_.window));
}

// Notes the width at each painting of the wait window's bar, and the text at each painting of the hint line.
class PaintRecorder : public QObject {
 public:
  PaintRecorder() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* control, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (control->objectName() == "tbar") bar_widths.insert(control->property("width").toInt());
    if (control->objectName() == "SSPanel1") hint = control->property("text").toString();
    return false;
  }

  std::set<int> bar_widths;
  QString hint;
};

TEST_F(PlayTest, ThePreparationShowsItsProgressUnderTheHourglass) {
  const PaintRecorder painted;
  testing::MockFunction<double()> draw;
  // The preparation calls this random source while it draws the puzzle, so the checks inside see
  // the windows, hint and cursor in the middle of the work. A second draw would fail the test.
  EXPECT_CALL(draw, Call).WillOnce([&] {
    EXPECT_THAT(OpenWindows(), ElementsAre(zell2, zell6));
    EXPECT_EQ(painted.hint, "LOADING GAME DATA.");
    EXPECT_THAT(QApplication::overrideCursor(), testing::Pointee(QCursor(Qt::WaitCursor)));
    return 0.0;
  });
  random_ = draw.AsStdFunction();
  StartGame("mnuguessall");
  EXPECT_EQ(painted.bar_widths.size(), 21U);  // the empty bar has nothing to paint
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PlayTest, TheTimedGameHidesThePuzzleAndTakesNoKeysUntilBegin) {
  StartGame("mnufour");
  EXPECT_THAT(TakeSounds(), ElementsAre("stndby.wav"));
  EXPECT_EQ(Caption(zell5, "Label30"), "4 Minute Puzzle");
  EXPECT_EQ(Caption(zell5, "Label27"), "40");
  EXPECT_EQ(Caption(zell5, "Label28"), "Difficult");

  Enter("abe");
  Type("ab");
  // Longer than the four minutes, to show that the clock does not run before Begin.
  Wait(1000);
  EXPECT_EQ(Message(), nullptr);
  EXPECT_EQ(Caption(zell5, "Text1"), "");
  EXPECT_EQ(Caption(zell5, "Label26"), "");

  Click(zell5, "SSCommand1");
  EXPECT_EQ(Caption(zell5, "Label26"), "ABSOLUTE");
  EXPECT_EQ(Caption(zell5, "SSCommand1"), "QUIT");
  Enter("abe");
  EXPECT_EQ(Caption(zell5, "Label1"), "ABE");
}

TEST_F(PlayTest, The25thWordWinsTheTimedGameAndStopsItsClock) {
  Begin(kTimed);
  EnterFirst(24);
  Wait(83);
  TakeSounds();
  Enter(words_[24]);
  EXPECT_EQ(Caption(zell5, "Label25"), words_[24]);
  EXPECT_EQ(Get(zell5, "Label5").x(), Get(zell5, "Label1").x());  // the cells fill column by column

  // The game ended with 37 of its 120 seconds left. This long wait must bring no alarm and must
  // not lower the 185 on the card, which is 5 for each of them.
  Wait(500);
  EXPECT_THAT(TakeSounds(), ElementsAre("hit.wav", "wins.wav"));
  EXPECT_EQ(Dismiss(), kCongratulations);
  EXPECT_THAT(OpenWindows(), ElementsAre(zell8));
  EXPECT_EQ(Caption(zell8, "Label3"), "185");

  // Those seconds must not reach the next game's card.
  Click(zell8, "Command1");
  StartGame();
  ClickCloseBox(Get(zell5));
  EXPECT_EQ(Caption(zell8, "Label3"), "0");
}

TEST_F(PlayTest, TheBarShrinksTheWarningSoundsOncePerGameAndTimeRunsOut) {
  // Ten seconds before midnight, so the countdown has to carry on across it.
  clock_ = 86'390;
  Begin(kTimed);
  const auto& countdown = Get<QTimer>(zell5, "Timer1");
  EXPECT_EQ(countdown.interval(), 2000);
  EXPECT_FALSE(countdown.isSingleShot());

  const QWidget& bar = Get(zell5, "Label29");
  Wait(90);
  EXPECT_EQ(bar.geometry(), QRect(90, 243, 95, 13));
  EXPECT_THAT(TakeSounds(), IsEmpty());
  // At exactly 30 seconds left no warning sounds; it comes on the next tick and not again on the
  // one after.
  Wait(2);
  Wait(2);
  EXPECT_THAT(TakeSounds(), ElementsAre("30.wav"));

  Wait(26);
  // Time is up at 120 seconds, so this further wait must add no second alarm or message.
  Wait(2);
  EXPECT_EQ(bar.width(), 0);
  EXPECT_THAT(TakeSounds(), ElementsAre("alarm.wav"));
  EXPECT_EQ(Dismiss(), kTimeUp);
  EXPECT_THAT(OpenWindows(), ElementsAre(zell8));
  EXPECT_EQ(Message(), nullptr);

  Click(zell8, "Command1");
  Begin(kTimed);
  Wait(92);
  EXPECT_THAT(TakeSounds(), ElementsAre("30.wav"));
}

TEST_F(PlayTest, WithSoundOffNothingPlays) {
  Choose("mnusoundoff");
  StartGame();
  Click(zell5, "SSCommand1");
  Enter("abe");
  Wait(180);
  EXPECT_EQ(Dismiss(), kTimeUp);
  EXPECT_THAT(TakeSounds(), IsEmpty());
  EXPECT_THAT(open_sounds_, IsEmpty());
  EXPECT_EQ(state().WarningGiven, 0);
}

TEST_F(PlayTest, TimeCanRunOutBeneathARejectionMessage) {
  Begin(kTimed);
  Enter("abe");
  Enter("tub");
  Wait(120);
  EXPECT_THAT(TakeSounds(), ElementsAre("hit.wav", "not.wav", "30.wav", "alarm.wav"));
  EXPECT_EQ(Dismiss(), kTimeUp);
  EXPECT_THAT(OpenWindows(), ElementsAre(zell8));

  // The rejection message was open first and still stands under the other one; closing it must not
  // move the player again.
  EXPECT_THAT(Dismiss(), HasSubstr("TUB not found"));
  EXPECT_THAT(OpenWindows(), ElementsAre(zell8));
  EXPECT_EQ(ReadFile("localsco.dat"), ScoreRecord("Ann", {150, 1}));
}

TEST_F(PlayTest, GuessAllTakesWordsBeforeBeginAndIsWonByTheLastOne) {
  // Neither the puzzle word nor the second entry of the first word counts, so the total stays 40.
  WriteDictionary(words_, {{4000, kPuzzle}, {4455, words_[0]}});
  StartGame("mnuguessall");
  EXPECT_EQ(Caption(zell12, "Label1"), "Guess All Puzzle");
  EXPECT_EQ(Caption(zell12, "Label2"), "40");
  EXPECT_EQ(Caption(zell12, "Label3"), "Difficult");
  EXPECT_EQ(Caption(zell12, "Label5"), "");

  Click(zell12, "Text1");
  EnterFirst(40);
  EXPECT_EQ(Caption(zell12, "Label4"), "");
  EXPECT_EQ(Caption(zell12, "Label5"), "40");
  EXPECT_EQ(Lines(zell12), words_);
  EXPECT_EQ(TakeSounds().back(), "wins.wav");
  EXPECT_EQ(Dismiss(), kCongratulations);
  EXPECT_THAT(OpenWindows(), ElementsAre(zell13));
}

TEST_F(PlayTest, TheFoundWordsFillSixColumnsAndThenScrollSideways) {
  const Strings words = MadeUpWords(100);
  WriteDictionary(words);
  Begin(kGuessAll);
  const auto& list = Get<QListWidget>(zell12, "List1");
  // Stops one word short of the hundred, since the last would end the game. The first 54 words
  // fill six columns of nine, and the 55th, at index 54, brings the scroll bar.
  for (std::size_t i = 0; i < 99; ++i) {
    Enter(words[i]);
    const QRect newest = list.visualItemRect(list.item(list.count() - 1));
    EXPECT_TRUE(list.viewport()->rect().contains(newest)) << i;
    EXPECT_EQ(list.horizontalScrollBar()->isVisible(), i >= 54) << i;
  }
}

TEST_F(PlayTest, TheWidestWordsAreNarrowedToBeReadWhole) {
  const auto enter_wide_word = [&] {
    // PuzzleWord stays ABSOLUTE, or the wide word would be turned down as the puzzle word itself.
    state().PuzzleRec = ToFixedText<kPuzzleLength>(U"WWWWWWWW");
    state().PossibleWords[0] = U"WWWWWWWW";
    Enter("wwwwwwww");
  };
  Begin(kTimed);
  enter_wide_word();
  const auto& cell = Get<QLabel>(zell5, "Label1");
  EXPECT_EQ(cell.text(), "WWWWWWWW");
  EXPECT_LE(cell.fontMetrics().horizontalAdvance(cell.text()), cell.width());

  Restart();
  Begin(kGuessAll);
  enter_wide_word();
  const auto& list = Get<QListWidget>(zell12, "List1");
  ASSERT_EQ(list.count(), 1);
  EXPECT_LT(QFontMetrics(list.item(0)->font()).horizontalAdvance("WWWWWWWW"),
            list.visualItemRect(list.item(0)).width());
}

TEST_F(PlayTest, TheWordListKeepsItsPuzzleUntilItIsClosed) {
  const auto play_and_view_list = [&] {
    StartGame();
    ClickCloseBox(Get(zell5));
    Click(zell8, "Command2");
  };
  play_and_view_list();
  Click(zell8, "Command1");
  WritePuzzles({"ETULOSBA"});
  Strings most_words = MadeUpWords(400);
  most_words.front() = "AB";
  WriteDictionary(most_words);
  // The list is still open when the second game ends, so asking for it again shows the old words;
  // only after it is closed does the same button show the new ones.
  play_and_view_list();
  EXPECT_EQ(Caption(ZELL11, "Label2"), "ABSOLUTE");
  EXPECT_EQ(Lines(ZELL11), words_);

  Click(ZELL11, "Command1");
  Click(zell8, "Command2");
  EXPECT_EQ(Caption(ZELL11, "Label2"), "ETULOSBA");
  EXPECT_EQ(Lines(ZELL11), most_words);
}

}  // namespace
}  // namespace lexzell
