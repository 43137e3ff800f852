/*
 * Turns positions in twips into Qt widgets on a painted surface. Visible controls go through
 * Place, which makes the canvas their parent and so their owner, then sets geometry, font and
 * colours; settings that depend on these follow. Lines, images and picture boxes are themselves
 * small canvases. A timer has no place on the surface but is owned in the same way.
 */
#include "platform/canvas.h"

#include <QPainter>
#include <QRadioButton>

#include <utility>

namespace lexzell {
namespace {

constexpr QSize kIconSize(32, 32);

// Runs its handler once each time that it is chosen: by click or arrow key, selected already or not.
class OptionButton : public QRadioButton {
 public:
  OptionButton(const QString& caption, const Handler& chosen) : QRadioButton(caption) {
    // A click on an unselected button notes false on the press, runs the handler through toggled
    // and is then passed over by clicked. On a selected one toggled stays silent, so clicked runs
    // it.
    connect(this, &QRadioButton::toggled, [chosen](bool selected) {
      if (selected) chosen();
    });
    connect(this, &QRadioButton::pressed, [this] { was_selected_ = isChecked(); });
    connect(this, &QRadioButton::clicked, [this, chosen] {
      if (was_selected_) chosen();
    });
  }

 protected:
  // Qt's buttons would take the rest of the group out of the tab order here.
  void focusInEvent(QFocusEvent* /*event*/) override { update(); }

 private:
  bool was_selected_ = false;
};

}  // namespace

Canvas::Canvas(QRgb colour, const QString& picture) : colour_(colour) {
  // Holds because paintEvent fills the whole widget; Qt then need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!picture.isEmpty()) picture_ = LoadPicture(picture);
}

template <class Control>
Control* Canvas::Place(Control* control, const QString& name, QRect pixels, const Look& look) {
  control->setParent(this);
  control->setObjectName(name);
  control->setGeometry(pixels.translated(contentsRect().topLeft()));  // below the menu bar, if any
  // Otherwise a mouse event that the control ignores would go on to the canvas beneath.
  control->setAttribute(Qt::WA_NoMousePropagation);
  control->setFont(ToQFont(look.font));
  SetColour(control, QPalette::Text, look.text);
  if (look.background) SetColour(control, QPalette::Base, *look.background);
  return control;
}

Canvas* Canvas::AddPictureBox(const QString& name, Box box, QRgb colour) {
  return Place(new Canvas(colour), name, Pixels(box));
}

QWidget* Canvas::AddImage(const QString& name, Box box, const QString& picture) {
  // Takes this canvas's colour, so that the part a smaller picture leaves bare blends in.
  return Place(new Canvas(colour_, picture), name, Pixels(box));
}

void Canvas::AddLine(const QString& name, Point from, Point to, QRgb colour, int pixels_wide) {
  // Both corners of this QRect are inclusive, so a level or upright line starts one pixel thick. A
  // width of 2 adds one pixel before and none after; 3 adds one on each side. The line must not
  // slant, as the rectangle gets filled, and must run rightwards or downwards.
  const QRect thin(QPoint(Pixels(from.x), Pixels(from.y)), QPoint(Pixels(to.x), Pixels(to.y)));
  const int before = pixels_wide / 2;
  const int after = (pixels_wide - 1) / 2;
  Place(new Canvas(colour), name, thin.adjusted(-before, -before, after, after));
}

Label* Canvas::AddLabel(const QString& name, Box box, const Look& look, const QString& caption) {
  auto* label = Place(new Label(look), name, Pixels(box), look);
  // Has to follow Place, since the caption is fitted to the width set there.
  label->SetCaption(caption);
  return label;
}

QPushButton* Canvas::AddButton(const QString& name, Box box, const QString& caption, const Handler& click,
                               QRgb face) {
  auto* button = Place(new QPushButton(caption), name, Pixels(box));
  SetColour(button, QPalette::Button, face);
  connect(button, &QPushButton::clicked, click);
  return button;
}

QPushButton* Canvas::AddIconButton(const QString& name, Box box, const QString& icon,
                                   const QString& spoken_name, const Handler& click) {
  auto* button = AddButton(name, box, {}, click);
  button->setIcon(LoadIcon(icon));
  button->setIconSize(kIconSize);
  button->setAccessibleName(spoken_name);
  return button;
}

void Canvas::AddOptionButton(const QString& name, Box box, const QString& caption, const Handler& click) {
  Place(new OptionButton(caption, click), name, Pixels(box));
}

EntryBox* Canvas::AddEntryBox(const QString& name, Box box, const Look& look,
                              EntryBox::KeyHandler key_press) {
  return Place(new EntryBox(std::move(key_press)), name, Pixels(box), look);
}

ListBox* Canvas::AddListBox(const QString& name, Box box, const Look& look, int columns) {
  return Place(new ListBox(columns), name, Pixels(box), look);
}

QComboBox* Canvas::AddComboBox(const QString& name, Box box, const Look& look, int longest_text) {
  auto* combo = Place(new QComboBox, name, Pixels(box), look);
  // Comes first because a combo box has a line edit, which the completer and the length limit
  // need, only while it is editable.
  combo->setEditable(true);
  combo->setFrame(false);
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->lineEdit()->setMaxLength(longest_text);
  return combo;
}

QTimer* Canvas::AddTimer(const QString& name, std::chrono::milliseconds interval, const Handler& tick) {
  auto* timer = new QTimer(this);
  timer->setObjectName(name);
  // Qt's default coarse timer may be 5 percent out, which is 100 ms in an interval of 2000 ms.
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(interval);
  connect(timer, &QTimer::timeout, tick);
  return timer;
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(contentsRect().topLeft(), picture_);
}

}  // namespace lexzell
