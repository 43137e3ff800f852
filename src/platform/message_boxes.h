// The open message boxes. They are modal but run no event loop of their own, so no handler is ever left
// half-done on the stack while timers tick and windows come and go beneath a box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

#include "platform/controls.h"

namespace lexzell {

class MessageBoxes {
 public:
  explicit MessageBoxes(QString title);

  // The owner lends the box its icon and gets the keyboard back afterwards. The box may outlive it.
  void Tell(QWidget& owner, const QString& text, const Handler& on_close);
  void Ask(QWidget& owner, const QString& title, const QString& question, const Handler& on_yes);

  // Raises and activates the window, yet leaves any open box above it.
  void BringToFront(QWidget& window);

 private:
  void Open(std::unique_ptr<QMessageBox> new_box, QWidget& owner, const Handler& on_yes,
            const Handler& otherwise);
  void Close(QMessageBox& box, QWidget* owner, const Handler& then);

  QString title_;
  std::vector<std::unique_ptr<QMessageBox>> open_;  // the topmost is the last
  std::unique_ptr<QMessageBox> last_closed_;        // until the keyboard has been handed over
  QTimer hand_over_;
};

}  // namespace lexzell
