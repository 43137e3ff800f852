/*
 * Turns font descriptions and artwork names into Qt objects, and sets the application's style,
 * palette and default font. The QApplication must exist before UseClassicLook or LoadPicture is
 * called. Font sizes are set in pixels, like the sizes made from twips.
 */
#include "platform/look.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmapCache>

namespace lexzell {
namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

QPalette ClassicPalette() {
  QPalette palette(QColor{kLightGrey}, QColor{kLightGrey});
  palette.setColor(QPalette::Light, kWhite);
  palette.setColor(QPalette::Mid, kDarkGrey);
  palette.setColor(QPalette::Dark, kDarkGrey);
  palette.setColor(QPalette::Midlight, qRgb(223, 223, 223));
  palette.setColor(QPalette::Shadow, kBlack);
  palette.setColor(QPalette::Highlight, kNavy);
  palette.setColor(QPalette::HighlightedText, kWhite);
  return palette;
}

}  // namespace

void UseClassicLook() {
  QApplication::setStyle("Windows");
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(ToQFont({.bold = false}));
  QApplication::setCursorFlashTime(0);  // a blinking caret would wake the idle program twice a second

  // Qt caches each new window's drawings under new keys and never drops the keys, so it grows with every
  // game.
  QPixmapCache::setCacheLimit(0);
}

QFont ToQFont(Font font) {
  QFont result(font.serif ? "Liberation Serif" : "Liberation Sans");
  // At 96 dots to the inch, the default 8.25 points make 11 pixels.
  result.setPixelSize(qRound(font.points * kPixelsPerPoint));
  result.setBold(font.bold);
  result.setUnderline(font.underline);
  return result;
}

QFont NarrowedToFit(QFont font, const QString& text, int width) {
  constexpr int kStep = 2;
  // Each pass measures the font as it stands, so the stretch goes 100, 98, 96 and so on until the
  // text fits. At 50 it stops, and the text may still be too wide.
  for (int stretch = QFont::Unstretched - kStep;
       stretch >= QFont::UltraCondensed && QFontMetrics(font).horizontalAdvance(text) > width;
       stretch -= kStep) {
    font.setStretch(stretch);
  }
  return font;
}

QIcon LoadIcon(const QString& name) {
  QIcon icon(":/icons/" + name + ".png");
  if (const QString small = ":/icons/" + name + "-16.png"; QFile::exists(small)) icon.addFile(small);
  return icon;
}

QPixmap LoadPicture(const QString& name) {
  const bool doubled = qApp->devicePixelRatio() > 1;
  QPixmap picture(":/pictures/" + name + (doubled ? "@2x.png" : ".png"));
  // A double-size drawing 80 pixels wide thus still takes up 40 in the layout.
  picture.setDevicePixelRatio(doubled ? 2 : 1);
  return picture;
}

}  // namespace lexzell
