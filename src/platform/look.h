// How windows and controls are described: sizes in twips, colours, fonts and pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <optional>

namespace lexzell {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// These three are in twips.
struct Point {
  int x;
  int y;
};
struct Size {
  int width;
  int height;
};
struct Box {
  int left;
  int top;
  int width;
  int height;
};

constexpr QRect Pixels(Box box) {
  return {Pixels(box.left), Pixels(box.top), Pixels(box.width), Pixels(box.height)};
}

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kPaleYellow = qRgb(255, 255, 128);
inline constexpr QRgb kPink = qRgb(255, 192, 192);
inline constexpr QRgb kRed = qRgb(192, 0, 0);
inline constexpr QRgb kDarkRed = qRgb(128, 0, 0);
inline constexpr QRgb kBrightBlue = qRgb(0, 0, 255);
inline constexpr QRgb kBlue = qRgb(0, 0, 192);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);

struct Font {
  double points = 8.25;
  bool bold = true;
  bool underline = false;
  bool serif = false;
};

struct Look {
  Font font{};
  QRgb text = kBlack;
  std::optional<QRgb> background{};  // transparent when there is none
  Qt::Alignment alignment = Qt::AlignLeft;
  bool wraps = false;  // a text that does not wrap is narrowed to fit instead
  bool bordered = false;
};

// Gives the whole program the classic style, palette and font, whatever the desktop's theme.
void UseClassicLook();

QFont ToQFont(Font font);

// The font, narrowed as little as lets the text fit into so many pixels.
QFont NarrowedToFit(QFont font, const QString& text, int width);

// The compiled-in artwork, in its double-size drawing where a screen is dense enough to show it.
QIcon LoadIcon(const QString& name);
QPixmap LoadPicture(const QString& name);

}  // namespace lexzell
