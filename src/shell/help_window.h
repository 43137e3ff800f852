// The help window: a list of four topics, or the text of one of them.
#pragma once

#include <array>
#include <cstddef>

#include "platform/window.h"

namespace lexzell {

class HelpWindow : public Window {
 public:
  explicit HelpWindow(Desktop& desktop);

 private:
  void Form_Load() override;
  void SSCommand1_Click() { Unload(); }
  void SSCommand2_Click() { ShowTopicList(); }
  void Label3_Click() { ShowTopic(0); }
  void Label4_Click() { ShowTopic(1); }
  void Label5_Click() { ShowTopic(2); }
  void Label6_Click() { ShowTopic(3); }

  void ShowTopicList();
  void ShowTopic(std::size_t index);

  Label* heading_;
  Label* body_;
  std::array<Label*, 4> topic_labels_;
};

}  // namespace lexzell
