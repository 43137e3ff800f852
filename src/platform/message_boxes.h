// The open message boxes. They are modal but run no event loop of their own, so no handler is ever left
// half-done on the stack while timers tick and windows come and go beneath a box.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include "platform/controls.h"

namespace lexzell {

class MessageBoxes : public QObject {
 public:
  explicit MessageBoxes(QString title);

  // The owner lends the box its icon and gets the keyboard back afterwards. The box may outlive it.
  void Tell(QWidget& owner, const QString& text, const Handler& on_close);
  void Ask(QWidget& owner, const QString& title, const QString& question, const Handler& on_yes);

  // Comes before a window is hidden for good. On Wayland, Qt would close the box above it as well.
  static void DetachFrom(const QWidget& window);

 private:
  void Open(QMessageBox* box, QWidget& owner);

  QString title_;
};

}  // namespace lexzell
