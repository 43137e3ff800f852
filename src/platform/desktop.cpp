/*
 * Keeps the living windows in a map by name and takes them through creation, load, display and
 * removal. Show loads a window on demand, Unload first calls its query handler, and End removes
 * them all without asking. Each removal goes through Discard, which empties the map entry before
 * Qt deletes the window, so that Find stops returning it at once.
 */
#include "platform/desktop.h"

#include <QGuiApplication>

#include <utility>

#include "platform/look.h"

namespace lexzell {

Desktop::Desktop(QString title, Handler end_program)
    : end_program_(std::move(end_program)), message_boxes_(std::move(title)) {
  UseClassicLook();
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

// The map holds just the view of the name, so its characters must outlive the Desktop.
void Desktop::Register(std::string_view name, Factory factory) { factories_[name] = std::move(factory); }

void Desktop::Show(std::string_view name) {
  if (Find(name) == nullptr) Load(name);
  Window* window = Find(name);
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

void Desktop::Unload(std::string_view name, UnloadMode mode) {
  if (Window* window = Find(name)) window->Form_QueryUnload(mode);
  Discard(name);
}

void Desktop::End() {
  while (!windows_.empty()) Discard(windows_.begin()->first);
  end_program_();
}

Window* Desktop::Find(std::string_view name) const {
  const auto found = windows_.find(name);
  return found == windows_.end() ? nullptr : found->second.get();
}

void Desktop::Load(std::string_view name) {
  // The factory is looked up first, so an unregistered name throws without leaving an empty entry.
  const auto& window = windows_[name] = factories_.at(name)();
  try {
    window->Form_Load();
  } catch (...) {
    Discard(name);
    throw;
  }
}

void Desktop::Discard(std::string_view name) {
  auto entry = windows_.extract(name);
  if (entry.empty()) return;

  // One of its handlers may be running, so it is destroyed later; input already on its way must not reach it.
  Window* window = entry.mapped().release();
  MessageBoxes::DetachFrom(*window);
  window->hide();
  window->setEnabled(false);
  window->deleteLater();
}

Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace lexzell
