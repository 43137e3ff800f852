#include "shell/information_windows.h"

#include "common/window_name.h"
#include "shell/maker.h"

namespace lexzell {
namespace {

constexpr WindowDesign kSupportDesign{
    .name = WindowName::zelltech, .caption = "Technical Support", .client = {4080, 3315}, .icon = "emblem"};
constexpr WindowDesign kAboutDesign{
    .name = WindowName::lzabout, .caption = "About Lexzell", .client = {4050, 4005}, .icon = "emblem"};

constexpr Look kSupportBandLook{
    .font = {.points = 9.75, .underline = true}, .background = kPink, .alignment = Qt::AlignHCenter};
constexpr Look kContactLook{.font = {.points = 9.75}, .wraps = true};
constexpr Look kTitleBandLook{.font = {.points = 12, .underline = true},
                              .text = qRgb(64, 64, 64),
                              .background = kPink,
                              .alignment = Qt::AlignHCenter};

QString ContactBlock() {
  // All six values go in with a single call to arg, so a percent sign and digit inside one value
  // is not taken for a place to fill, as it could be with chained calls. The web address, street
  // and town have no label of their own.
  return QString("Email:   %1\nBBS:     %2\n%3\nMail:     %4\n%5\n%6")
      .arg(maker::kEmail, maker::kBulletinBoard, maker::kWebAddress, maker::kName, maker::kStreet,
           maker::kTown);
}

}  // namespace

SupportWindow::SupportWindow(Desktop& desktop) : Window(desktop, kSupportDesign) {
  // The band is 4110 wide in a window of 4080, so its colour reaches the right edge.
  AddLabel("Label1", {0, 0, 4110, 345}, kSupportBandLook, "Lexzell Project Product Support");
  // The block may grow to 450 + 2385 = 2835 before it meets the button at 2910.
  AddLabel("Label2", {225, 450, 3660, 2385}, kContactLook, ContactBlock());
  AddButton("Command1", {1620, 2910, 960, 315}, "OK", [this] { Command1_Click(); });
}

AboutWindow::AboutWindow(Desktop& desktop) : Window(desktop, kAboutDesign) {
  AddImage("Image1", {450, 510, 3135, 1590}, "maker-logo");
  AddLabel("Label1", {0, 0, 4065, 315}, kTitleBandLook, "LEXZELL for Windows 95");
  AddLabel("Label2", {90, 300, 3930, 225}, {.alignment = Qt::AlignHCenter}, maker::kCopyright);
  AddButton("Command1", {1305, 3600, 1410, 375}, "OK", [this] { Command1_Click(); });
}

}  // namespace lexzell
