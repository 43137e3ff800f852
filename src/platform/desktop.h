// The program's windows, by name. Each exists at most once: showing creates it, unloading destroys it.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "platform/controls.h"
#include "platform/message_boxes.h"
#include "platform/window.h"

namespace lexzell {

class Desktop {
 public:
  using Factory = std::function<std::unique_ptr<Window>()>;

  // `title` is that of the message boxes. `end_program` stops the event loop.
  Desktop(QString title, Handler end_program);

  void Register(std::string_view name, Factory factory);

  // Creates and loads the window if it does not exist, then brings it to the front. When its load handler
  // throws, the window is discarded and the exception passed on.
  void Show(std::string_view name);

  // Does nothing when the window does not exist.
  void Unload(std::string_view name, UnloadMode mode = UnloadMode::kByCode);

  // Ends the program at once. Every window goes, and no close-request handler runs.
  void End();

  // Null when the window does not exist.
  Window* Find(std::string_view name) const;

  // For a window that is known to exist.
  template <class Kind>
  Kind& Get(std::string_view name) const {
    return dynamic_cast<Kind&>(*windows_.at(name));
  }

  MessageBoxes& message_boxes() { return message_boxes_; }

 private:
  void Load(std::string_view name);
  void Discard(std::string_view name);

  Handler end_program_;
  std::map<std::string_view, Factory> factories_;
  std::map<std::string_view, std::unique_ptr<Window>> windows_;
  MessageBoxes message_boxes_;
};

// Shows the hourglass pointer over all windows for as long as it lives.
class Hourglass {
 public:
  Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
  ~Hourglass();
};

}  // namespace lexzell
