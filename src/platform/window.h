// A top-level window. It is created, shown and unloaded by name, through the Desktop.
#pragma once

#include <QDeadlineTimer>
#include <QMenuBar>
#include <QString>

#include <string_view>

#include "platform/canvas.h"
#include "platform/look.h"

namespace lexzell {

class Desktop;

enum class UnloadMode { kClosedByUser, kByCode };

enum class Frame { kResizable, kFixedDialog };

struct WindowDesign {
  std::string_view name;
  const char* caption;
  Size client;  // the room for controls
  const char* icon;
  QRgb colour = kWhite;
  const char* picture = "";
  Frame frame = Frame::kResizable;
};

class Window : public Canvas {
 public:
  Window(Desktop& desktop, const WindowDesign& design);

  // Paints what has changed now rather than after the running handler, and handles no input meanwhile.
  void RepaintNow();

  // Opens a modal message box and returns at once. `then` is the rest of the handler: it runs when the
  // player has closed the box, unless this window has been unloaded by then.
  void ShowMessage(const QString& text, const Handler& then = {});

  // Asks before something drastic, with No as the default. `on_yes` runs like ShowMessage's `then`.
  void Confirm(const QString& title, const QString& question, const Handler& on_yes);

 protected:
  // Runs once, before the window is first displayed.
  virtual void Form_Load() { CentreOnScreen(); }

  // Runs before the window is unloaded.
  virtual void Form_QueryUnload(UnloadMode /*mode*/) {}

  // Comes before any control is added.
  QMenuBar* AddMenuBar();

  void CentreOnScreen();

  // The window is gone at once for the player, but outlives the running handler.
  void Unload();

  Desktop& desktop() const { return desktop_; }

  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class Desktop;

  bool IsLoaded() const;
  Handler WhileLoaded(const Handler& handler);

  Desktop& desktop_;
  std::string_view name_;
  QMenuBar* menu_bar_ = nullptr;
  QDeadlineTimer exposure_deadline_;
  bool framed_ = false;
};

}  // namespace lexzell
