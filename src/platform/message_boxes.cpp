#include "platform/message_boxes.h"

#include <QApplication>
#include <QWindow>

#include <utility>

namespace lexzell {
namespace {

// The window is the box's parent for the window system alone: a parent widget would take the box with it
// when it goes. A Wayland compositor learns of the parent only as the box appears.
void ShowAbove(QWidget& box, QWindow* window) {
  box.hide();
  box.createWinId();
  box.windowHandle()->setTransientParent(window);
  box.showNormal();
}

// Wayland may give the keyboard to a window that a box blocks, and lets no program raise the box or restore
// it. A box that appears anew gets both the top place and the keyboard.
void BringBackBox(QWindow* focused) {
  QWidget* box = QApplication::activeModalWidget();
  if (box != nullptr && focused != nullptr && focused != box->windowHandle()) ShowAbove(*box, focused);
}

}  // namespace

MessageBoxes::MessageBoxes(QString title) : title_(std::move(title)) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this, BringBackBox);
}

void MessageBoxes::Tell(QWidget& owner, const QString& text, const Handler& on_close) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title_, text, QMessageBox::Ok);
  Open(box, owner);
  connect(box, &QDialog::finished, on_close);
}

void MessageBoxes::Ask(QWidget& owner, const QString& title, const QString& question, const Handler& on_yes) {
  auto* box = new QMessageBox(QMessageBox::Critical, title, question, QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::No);
  Open(box, owner);
  connect(box, &QDialog::finished, [on_yes](int answer) {
    if (answer == QMessageBox::Yes) on_yes();
  });
}

void MessageBoxes::DetachFrom(const QWidget& window) {
  QWidget* box = QApplication::activeModalWidget();
  if (box != nullptr && box->windowHandle()->transientParent() == window.windowHandle()) {
    ShowAbove(*box, nullptr);
  }
}

void MessageBoxes::Open(QMessageBox* box, QWidget& owner) {
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(this, &QObject::destroyed, box, &QObject::deleteLater);
  box->setTextFormat(Qt::PlainText);
  box->setWindowIcon(owner.windowIcon());
  connect(box, &QDialog::finished, &owner, &QWidget::activateWindow);

  const QWidget* earlier_box = QApplication::activeModalWidget();
  ShowAbove(*box, (earlier_box != nullptr ? earlier_box : &owner)->windowHandle());
}

}  // namespace lexzell
