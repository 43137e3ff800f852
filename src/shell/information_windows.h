// The support window and the about window: fixed texts, and an OK button.
#pragma once

#include "platform/window.h"

namespace lexzell {

class SupportWindow : public Window {
 public:
  explicit SupportWindow(Desktop& desktop);

 private:
  void Command1_Click() { Unload(); }
};

class AboutWindow : public Window {
 public:
  explicit AboutWindow(Desktop& desktop);

 private:
  void Command1_Click() { Unload(); }
};

}  // namespace lexzell
