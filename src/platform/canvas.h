// A surface on which controls are laid out in twips: a window's client area, or a picture box within it.
// Later controls lie above earlier ones, and follow them in the tab order.
#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>

#include "platform/controls.h"
#include "platform/look.h"

namespace lexzell {

class Canvas : public QWidget {
 public:
  // The colour shows wherever the picture, which is never stretched, does not reach.
  explicit Canvas(QRgb colour, const QString& picture = {});

  Canvas* AddPictureBox(const QString& name, Box box, QRgb colour);
  QWidget* AddImage(const QString& name, Box box, const QString& picture);
  void AddLine(const QString& name, Point from, Point to, QRgb colour, int pixels_wide = 1);
  Label* AddLabel(const QString& name, Box box, const Look& look, const QString& caption = {});
  QPushButton* AddButton(const QString& name, Box box, const QString& caption, const Handler& click,
                         QRgb face = kLightGrey);
  QPushButton* AddIconButton(const QString& name, Box box, const QString& icon, const QString& spoken_name,
                             const Handler& click);
  void AddOptionButton(const QString& name, Box box, const QString& caption, const Handler& click);
  EntryBox* AddEntryBox(const QString& name, Box box, const Look& look, EntryBox::KeyHandler key_press);
  ListBox* AddListBox(const QString& name, Box box, const Look& look, int columns = 1);
  QComboBox* AddComboBox(const QString& name, Box box, const Look& look, int longest_text);
  QTimer* AddTimer(const QString& name, std::chrono::milliseconds interval, const Handler& tick);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  template <class Control>
  Control* Place(Control* control, const QString& name, QRect pixels, const Look& look = {});

  QRgb colour_;
  QPixmap picture_;
};

}  // namespace lexzell
