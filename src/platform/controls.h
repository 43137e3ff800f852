// Qt's own widgets, with the few changes of behaviour that the windows need.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>

#include <functional>

#include "common/text.h"
#include "platform/look.h"

namespace lexzell {

using Handler = std::function<void()>;

QString ToQString(TextView text);

void SetColour(QWidget* control, QPalette::ColorRole role, QRgb colour);
void SetWidth(QWidget* control, int twips);

// Runs the handler on every move of the pointer while the control is the topmost one under it.
void OnMouseMove(QWidget* control, Handler handler);

// Makes a label or an image answer clicks, while it is enabled.
void OnClick(QWidget* control, Handler handler);

class Label : public QLabel {
 public:
  explicit Label(const Look& look);

  // Always plain text, never markup.
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont full_width_font_;
  bool bordered_;
};

class ListBox : public QListWidget {
 public:
  // Several columns fill from top to bottom, then from left to right, and scroll sideways.
  explicit ListBox(int columns);

  void AddLine(const QString& line);

 private:
  int columns_;
};

// A text box that edits nothing itself. It hands each typed character to its owner, and shows just the text
// that it is given, with the caret at the end.
class EntryBox : public QLineEdit {
 public:
  static constexpr char32_t kBackspace = 8;
  static constexpr char32_t kEnter = 13;

  // Is given no control character but those two.
  using KeyHandler = std::function<void(char32_t)>;

  explicit EntryBox(KeyHandler key_press);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Type(const QString& characters);

  KeyHandler key_press_;
};

}  // namespace lexzell
