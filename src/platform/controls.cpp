/*
 * Supplies the labels, list boxes, entry boxes and mouse hooks that a canvas places. The label and
 * the list box narrow the font to fit a text, so both need their width and font beforehand. The
 * entry box does not edit its own text: it turns keys into characters for a handler, and the owner
 * writes the result back with setText. Clicks and moves are watched through event filters, which
 * let the control handle the event as usual.
 */
#include "platform/controls.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace lexzell {
namespace {

constexpr double kLineSpacing = 1.2;

// Lets a function watch one type of mouse event of a control, for as long as the control lives.
class MouseWatcher : public QObject {
 public:
  MouseWatcher(QWidget* control, QEvent::Type type, std::function<void(const QMouseEvent&)> watch)
      : QObject(control), type_(type), watch_(std::move(watch)) {
    control->installEventFilter(this);
  }

  bool eventFilter(QObject* control, QEvent* event) override {
    if (event->type() == type_ && static_cast<QWidget*>(control)->isEnabled()) {
      watch_(*static_cast<QMouseEvent*>(event));
    }
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(const QMouseEvent&)> watch_;
};

}  // namespace

QString ToQString(TextView text) { return QString::fromUcs4(text.data(), std::ssize(text)); }

void SetColour(QWidget* control, QPalette::ColorRole role, QRgb colour) {
  QPalette palette = control->palette();
  palette.setColor(role, colour);
  control->setPalette(palette);
}

void SetWidth(QWidget* control, int twips) { control->resize(Pixels(twips), control->height()); }

void OnMouseMove(QWidget* control, Handler handler) {
  // Without tracking, Qt reports moves only while a button is held down.
  control->setMouseTracking(true);
  new MouseWatcher(control, QEvent::MouseMove, [control, run = std::move(handler)](const QMouseEvent& move) {
    // Qt 6.8 overlooks a child that is one pixel thin, and sends its moves here.
    for (const QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->geometry().contains(move.position().toPoint())) return;
    }
    run();
  });
}

void OnClick(QWidget* control, Handler handler) {
  new MouseWatcher(control, QEvent::MouseButtonRelease,
                   [control, run = std::move(handler)](const QMouseEvent& release) {
                     // Qt sends the release to the control that was pressed, wherever the pointer
                     // is by then; dragging off before letting go thus cancels the click.
                     const bool inside = control->rect().contains(release.position().toPoint());
                     if (release.button() == Qt::LeftButton && inside) run();
                   });
}

Label::Label(const Look& look) : full_width_font_(ToQFont(look.font)), bordered_(look.bordered) {
  setTextFormat(Qt::PlainText);
  setAlignment(look.alignment.testFlag(Qt::AlignVCenter) ? look.alignment : look.alignment | Qt::AlignTop);
  setWordWrap(look.wraps);
  if (bordered_) setContentsMargins(2, 1, 2, 1);
  // Moves the label to the roles that Canvas::Place colours; QLabel itself uses WindowText and
  // Window.
  setForegroundRole(QPalette::Text);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(look.background.has_value());
}

void Label::SetCaption(const QString& caption) {
  // Starts from the full-width font, or one long caption would leave later short ones narrow.
  if (!wordWrap()) setFont(NarrowedToFit(full_width_font_, caption, contentsRect().width()));
  setText(caption);
}

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!bordered_) return;
  QPainter painter(this);  // Qt's own plain frame would take the colour of the text
  qDrawPlainRect(&painter, rect(), kBlack);
}

ListBox::ListBox(int columns) : columns_(columns) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  if (columns_ > 1) {
    // Lines then run down one column and on into the next, and scrolling goes sideways.
    setWrapping(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

void ListBox::AddLine(const QString& line) {
  // The font's size must be set in pixels, as pixelSize is -1 otherwise. A size of 13 gives a cell
  // 16 high, from 15.6 rounded.
  const QSize cell(contentsRect().width() / columns_, qRound(font().pixelSize() * kLineSpacing));
  const int text_margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  const int scroll_bar = columns_ == 1 ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  auto* item = new QListWidgetItem(line, this);
  item->setSizeHint(cell);
  item->setFont(NarrowedToFit(font(), line, cell.width() - text_margins - scroll_bar));

  // Left to itself, Qt would keep the scroll bar's room empty before there is anything to scroll.
  const int rows = (contentsRect().height() - 1) / cell.height();
  if (columns_ > 1 && count() > columns_ * rows) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollToItem(item);
  }
}

EntryBox::EntryBox(KeyHandler key_press) : key_press_(std::move(key_press)) {
  setFrame(false);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
}

bool EntryBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:  // has already given the box the focus
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // Swallowed so that the mouse can neither move the cursor nor select text.
      return true;
    default:
      return QLineEdit::event(event);
  }
}

// QLineEdit does not get to see these keys, so arrow keys and shortcuts such as Ctrl+V do nothing.
void EntryBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    key_press_(kEnter);
  } else if (event->key() == Qt::Key_Backspace) {
    key_press_(kBackspace);
  } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    Type(event->text());
  }
}

// Only finished text counts; what is still being composed is ignored.
void EntryBox::inputMethodEvent(QInputMethodEvent* event) { Type(event->commitString()); }

void EntryBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  deselect();  // arriving by Tab selects all
}

void EntryBox::Type(const QString& characters) {
  // Goes by whole code points, so a character that takes two UTF-16 units reaches the handler
  // once.
  for (const char32_t character : characters.toStdU32String()) {
    if (!IsControl(character)) key_press_(character);
  }
}

}  // namespace lexzell
