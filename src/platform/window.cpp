#include "platform/window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <utility>

#include "platform/desktop.h"

namespace lexzell {
namespace {

// How long after a show a repaint waits for the window manager to put the window on the screen.
constexpr std::chrono::milliseconds kLongestExposureWait(200);

// A window's frame is unknown until it is on the screen, so the last frame seen stands in for it.
QMargins last_frame;

}  // namespace

Window::Window(Desktop& desktop, const WindowDesign& design)
    : Canvas(design.colour, design.picture), desktop_(desktop), name_(design.name) {
  setObjectName(QString::fromUtf8(name_.data(), std::ssize(name_)));
  setWindowTitle(design.caption);
  setWindowIcon(LoadIcon(design.icon));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowFlag(Qt::WindowMinimizeButtonHint, design.frame == Frame::kResizable);
  resize(Pixels(design.client.width), Pixels(design.client.height));
  if (design.frame == Frame::kFixedDialog) setFixedSize(size());
}

void Window::RepaintNow() {
  while (isVisible() && !windowHandle()->isExposed() && !exposure_deadline_.hasExpired()) {
    QThread::usleep(100);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void Window::ShowMessage(const QString& text, const Handler& then) {
  desktop_.message_boxes().Tell(*this, text, WhileLoaded(then));
}

void Window::Confirm(const QString& title, const QString& question, const Handler& on_yes) {
  desktop_.message_boxes().Ask(*this, title, question, WhileLoaded(on_yes));
}

QMenuBar* Window::AddMenuBar() {
  constexpr int kMenuBarHeight = 19;
  menu_bar_ = new QMenuBar(this);
  menu_bar_->setNativeMenuBar(false);
  menu_bar_->setFixedHeight(kMenuBarHeight);
  menu_bar_->setAttribute(Qt::WA_NoMousePropagation);
  setContentsMargins(0, kMenuBarHeight, 0, 0);
  resize(width(), height() + kMenuBarHeight);
  return menu_bar_;
}

void Window::CentreOnScreen() {
  const QRect whole = screen()->geometry();
  const QSize spare = whole.size() - size().grownBy(last_frame);
  move(whole.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
}

void Window::Unload() { desktop_.Unload(name_); }

void Window::showEvent(QShowEvent* /*event*/) {
  exposure_deadline_.setRemainingTime(kLongestExposureWait);
  if (focusWidget() == nullptr) focusNextChild();
}

bool Window::event(QEvent* event) {
  // Some window managers frame a window before it is first painted, others afterwards, which moves it.
  const bool may_be_framed = event->type() == QEvent::Paint || event->type() == QEvent::Move;
  if (may_be_framed && !framed_ && isVisible()) {
    const QMargins frame = windowHandle()->frameMargins();
    framed_ = frame.top() > 0 && frame.bottom() >= 0;  // a frame in the making may be too small
    if (framed_ && std::exchange(last_frame, frame) != frame) CentreOnScreen();
  }
  return Canvas::event(event);
}

void Window::resizeEvent(QResizeEvent* /*event*/) {
  if (menu_bar_ != nullptr) menu_bar_->resize(width(), menu_bar_->height());
}

void Window::closeEvent(QCloseEvent* /*event*/) {
  if (IsLoaded()) desktop_.Unload(name_, UnloadMode::kClosedByUser);
}

bool Window::IsLoaded() const { return desktop_.Find(name_) == this; }

Handler Window::WhileLoaded(const Handler& handler) {
  return [window = QPointer(this), handler] {
    if (handler && window && window->IsLoaded()) handler();
  };
}

}  // namespace lexzell
