#include "platform/message_boxes.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace lexzell {
namespace {

// Ample for a window manager to pass the focus from a closed box back to its owner.
constexpr std::chrono::milliseconds kHandOverTime(250);

void ReleaseKeyboard() {
  if (QWidget* grabber = QWidget::keyboardGrabber()) grabber->releaseKeyboard();
}

}  // namespace

MessageBoxes::MessageBoxes(QString title) : title_(std::move(title)) {
  hand_over_.setSingleShot(true);
  hand_over_.callOnTimeout([this] {
    ReleaseKeyboard();
    last_closed_.reset();
  });
}

void MessageBoxes::Tell(QWidget& owner, const QString& text, const Handler& on_close) {
  Open(std::make_unique<QMessageBox>(QMessageBox::NoIcon, title_, text, QMessageBox::Ok), owner, {},
       on_close);
}

void MessageBoxes::Ask(QWidget& owner, const QString& title, const QString& question, const Handler& on_yes) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, question,
                                           QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::No);
  Open(std::move(box), owner, on_yes, {});
}

void MessageBoxes::BringToFront(QWidget& window) {
  ReleaseKeyboard();
  window.raise();
  QWidget& front = open_.empty() ? window : *open_.back();
  front.raise();
  front.activateWindow();
}

void MessageBoxes::Open(std::unique_ptr<QMessageBox> new_box, QWidget& owner, const Handler& on_yes,
                        const Handler& otherwise) {
  QMessageBox& box = *open_.emplace_back(std::move(new_box));
  box.setTextFormat(Qt::PlainText);
  box.setWindowIcon(owner.windowIcon());

  const auto closing_with = [&](const Handler& then) {
    return [this, &box, window = QPointer(&owner), then] { Close(box, window, then); };
  };
  for (QAbstractButton* button : box.buttons()) {
    // Qt's own answer to a click destroys the box's window at once, which Close must prevent.
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    const bool is_yes = box.standardButton(button) == QMessageBox::Yes;
    QObject::connect(button, &QAbstractButton::clicked, closing_with(is_yes ? on_yes : otherwise));
  }
  QObject::connect(&box, &QDialog::finished, closing_with(otherwise));  // by its close box

  box.show();
  BringToFront(box);

  // Some window managers let a box be minimised. It would go on blocking every window, unseen.
  QObject::connect(
      box.windowHandle(), &QWindow::windowStateChanged, &box,
      [&box] {
        if (box.isVisible() && box.isMinimized()) box.showNormal();
      },
      Qt::QueuedConnection);
}

// The window manager takes a moment to give the focus back, and a fast typist's next letters would be lost
// in it. So the owner holds the keyboard for that moment, and the box lives on, hidden, because keys that
// are already on their way to a window are dropped when it is destroyed.
void MessageBoxes::Close(QMessageBox& box, QWidget* owner, const Handler& then) {
  const auto place = std::find_if(open_.begin(), open_.end(), [&](auto& open) { return open.get() == &box; });
  if (place == open_.end()) return;  // such a key has pressed its button again
  last_closed_ = std::move(*place);
  open_.erase(place);
  hand_over_.start(kHandOverTime);

  const bool owner_is_next = open_.empty() && owner != nullptr && owner->isVisible();
  if (owner_is_next && owner->focusWidget() != nullptr && QGuiApplication::platformName() == "xcb") {
    owner->focusWidget()->grabKeyboard();
  }
  box.hide();
  if (owner_is_next) owner->activateWindow();
  if (then) then();
}

}  // namespace lexzell
