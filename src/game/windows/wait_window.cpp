/*
 * Draws a small dialog with a red bar over a scale from 0 to 100. PlayWindow shows it, moves the
 * bar through SetBarWidth while the puzzle is chosen, and then unloads it.
 */
#include "game/windows/wait_window.h"

#include "common/window_name.h"

namespace lexzell {
namespace {

constexpr WindowDesign kDesign{.name = WindowName::zell6,
                               .caption = "PLEASE WAIT!",
                               .client = {3015, 1485},
                               .icon = "hand",
                               .colour = kBlue,
                               .frame = Frame::kFixedDialog};

constexpr Look kHeadingLook{
    .font = {.points = 18, .serif = true}, .text = kPaleYellow, .alignment = Qt::AlignHCenter};
constexpr Look kScaleLook{.text = qRgb(128, 255, 255)};

}  // namespace

WaitWindow::WaitWindow(Desktop& desktop, GameState& state)
    : Window(desktop, kDesign),
      state_(state),
      bar_(AddLabel("tbar", {180, 960, 2625, 240}, {.background = kRed})) {
  AddLabel("Label1", {45, 300, 2895, 465}, kHeadingLook, "Initializing Game");
  // Dark lines at the top and left and bright ones at the right and bottom make the bar look
  // sunken.
  AddLine("Line1", {180, 960}, {2790, 960}, kNavy, 2);
  AddLine("Line2", {2790, 960}, {2790, 1200}, kBrightBlue, 2);
  AddLine("Line3", {180, 960}, {180, 1200}, kNavy, 3);
  AddLine("Line4", {225, 1200}, {2790, 1200}, kBrightBlue, 2);
  AddLabel("Label2", {90, 1260, 285, 225}, kScaleLook, "0");
  AddLabel("Label4", {1350, 1260, 285, 225}, kScaleLook, "50");
  AddLabel("Label3", {2610, 1230, 375, 225}, kScaleLook, "100");
}

void WaitWindow::Form_Load() {
  CentreOnScreen();
  // Loading clears the count of the last game before the next puzzle is chosen.
  state_.PossibleCount = 0;
}

}  // namespace lexzell
