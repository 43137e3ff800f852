/*
 * Scores a finished game and lays the results as a column of texts over a painted table. The
 * constructor of each card fixes the rows and makes the level and title labels. Form_Load then
 * fills the cells from ScoreGame, saves the total, and puts the new average in the last cell. It
 * uses the cells and labels unchecked, so a card must have made them all before it loads.
 */
#include "scores/windows/score_cards.h"

#include "common/record_file.h"
#include "common/window_name.h"
#include "platform/desktop.h"
#include "scores/rules/score_file.h"
#include "scores/rules/scoring.h"

namespace lexzell {
namespace {

constexpr WindowDesign kTimedDesign{.name = WindowName::zell8,
                                    .caption = "Score Card",
                                    .client = {6015, 5400},
                                    .icon = "card-pencil",
                                    .colour = kBlue,
                                    .picture = "timed-card"};

constexpr WindowDesign kGuessAllDesign{.name = WindowName::zell13,
                                       .caption = "Guess All Score Card",
                                       .client = {6000, 5400},
                                       .icon = "card-pencil",
                                       .picture = "guess-all-card"};

constexpr int kValueCellsLeft = 4950;
constexpr QRgb kCream = qRgb(255, 255, 224);

// The texts of the value cells, down to the total.
std::vector<QString> CellTexts(const Score& score) {
  std::vector texts{QString::number(score.basic), QString::number(score.completion_bonus)};
  // Without a time bonus the later texts move up a row. A timed game gives 2 + 1 + 4 + 3 = 10
  // texts, Guess All gives 9, and each card has one cell more than that for the average.
  if (score.time_bonus) texts.push_back(QString::number(*score.time_bonus));
  for (const int bonus : score.letter_bonuses) texts.push_back(QString::number(bonus));
  texts.push_back(QString::number(score.sub_total));
  texts.push_back(ToQString(score.multiplier.caption));
  texts.push_back(QString::number(score.total));
  return texts;
}

}  // namespace

ScoreCard::ScoreCard(Desktop& desktop, const WindowDesign& design, GameKind kind, GameState& state)
    : Window(desktop, design), kind_(kind), state_(state) {}

void ScoreCard::AddValueCells(Size size, const Font& font, std::initializer_list<int> tops) {
  for (const int top : tops) {
    // Numbered from the cells made so far, so a second call would carry on the count. The timed
    // card's eleven cells take Label1 to Label11, which is why its level label is Label12.
    const QString name = QString("Label%1").arg(value_cells_.size() + 1);
    const Box box{kValueCellsLeft, top, size.width, size.height};
    value_cells_.push_back(AddLabel(name, box, {.font = font, .alignment = Qt::AlignRight}));
  }
}

void ScoreCard::Form_Load() {
  CentreOnScreen();
  const Score score = ScoreGame(state_, kind_);
  const std::vector<QString> texts = CellTexts(score);
  // The index into value_cells_ is not checked, so a card needs at least as many cells as
  // CellTexts returns, in the same order.
  for (std::size_t row = 0; row < texts.size(); ++row) value_cells_[row]->SetCaption(texts[row]);
  level_->SetCaption(ToQString(UpperCase(state_.LevelName)));
  // The scores are already in their cells, so a file failure costs the title and the average but
  // not the card.
  try {
    SaveAndShowAverage(score.total);
  } catch (const FileError& error) {
    ShowMessage(error.what());
  }
}

void ScoreCard::SaveAndShowAverage(std::int32_t total) {
  // The Guess All card passes its own constant and does not look at GameSeconds. The timed card
  // depends on GameSeconds still holding the length of the game just played.
  const ScorePair pair = PairFor(kind_ == GameKind::kGuessAll ? kGuessAllGame : state_.GameSeconds);
  const auto average = SaveGame(state_, pair, total);
  if (!average) return;  // the scores were reset during the game
  title_->SetCaption(ToQString(PuzzleTitle(kind_, state_.GameSeconds)));
  // The last cell lies beyond those Form_Load filled: on the timed card the texts end at index 10
  // - 1 = 9 and this is index 10, so the total stays.
  value_cells_.back()->SetCaption(QString::number(*average));
}

void ScoreCard::Form_QueryUnload(UnloadMode mode) {
  // Closing the window by hand must lead back to the main window, as OK does. LeaveForMainWindow
  // calls Unload itself, so without the test an unload from code could come back here.
  if (mode == UnloadMode::kClosedByUser) LeaveForMainWindow();
}

void ScoreCard::ViewWordList() { desktop().Show(WindowName::ZELL11); }

void ScoreCard::LeaveForMainWindow() {
  Unload();
  desktop().Show(WindowName::zell2);
}

TimedScoreCard::TimedScoreCard(Desktop& desktop, GameState& state)
    : ScoreCard(desktop, kTimedDesign, GameKind::kTimed, state) {
  constexpr Font kTitleFont{.points = 13.5, .bold = false, .serif = true};
  AddValueCells({825, 240}, {.points = 12},
                {1305, 1620, 1890, 2205, 2520, 2790, 3105, 3420, 3690, 4005, 4290});
  level_ = AddLabel("Label12", {2430, 3735, 2400, 195}, {.alignment = Qt::AlignHCenter});
  title_ = AddLabel("Label13", {2025, 840, 2265, 255}, {.font = kTitleFont, .alignment = Qt::AlignHCenter});
  AddButton("Command1", {3330, 4770, 1770, 375}, "OK", [this] { Command1_Click(); }, kCream);
  AddButton("Command2", {900, 4770, 1770, 375}, "View Word List", [this] { Command2_Click(); });
}

GuessAllScoreCard::GuessAllScoreCard(Desktop& desktop, GameState& state)
    : ScoreCard(desktop, kGuessAllDesign, GameKind::kGuessAll, state) {
  constexpr Font kFont{.points = 9.75};
  // Ten rows, one fewer than on the timed card, as there is no time bonus.
  AddValueCells({870, 255}, kFont, {1320, 1620, 1920, 2220, 2520, 2820, 3120, 3420, 3720, 4020});
  level_ = AddLabel("Label11", {2430, 3420, 2445, 255}, {.font = kFont, .alignment = Qt::AlignHCenter});
  title_ = AddLabel("Label12", {2070, 840, 2085, 255}, {.font = kFont, .alignment = Qt::AlignRight});
  // The button names are the other way round from the timed card, where Command1 is OK, so each
  // class has its own click handlers.
  AddButton("Command1", {900, 4620, 1590, 375}, "View Word List", [this] { Command1_Click(); });
  AddButton("Command2", {3465, 4620, 1590, 375}, "OK", [this] { Command2_Click(); });
}

}  // namespace lexzell
