// What the two games share: the preparation, the word entry, Begin and QUIT, and the way to the score card.
#pragma once

#include <QPushButton>

#include <string_view>

#include "common/clock.h"
#include "common/game_state.h"
#include "game/rules/preparation.h"
#include "game/windows/game_sounds.h"
#include "platform/sound_output.h"
#include "platform/window.h"

namespace lexzell {

// What a game takes from the world outside. It is handed in so that a test can replay a game at will.
struct Surroundings {
  Clock clock;
  RandomSource random;
  SoundOutput& sound;
};

// Where the two games' shared steps differ.
struct PlayVariant {
  GameKind kind;
  std::string_view score_card;
  bool repaints_wait_window;
  bool takes_words_before_begin;
};

class PlayWindow : public Window {
 protected:
  // Each game lays these out in its own way.
  struct Controls {
    Label* title = nullptr;
    Label* possible_count = nullptr;
    Label* puzzle_word = nullptr;
    Label* level = nullptr;
    EntryBox* entry = nullptr;
    QPushButton* begin_quit = nullptr;
  };

  static constexpr Look kPuzzleWordLook{
      .font = {.points = 12}, .text = kYellow, .alignment = Qt::AlignHCenter};
  static constexpr Look kEntryLook{.text = kPaleYellow, .background = kBlack};

  PlayWindow(Desktop& desktop, const WindowDesign& design, const PlayVariant& variant, GameState& state,
             const Surroundings& surroundings);

  // The preparation. Throws FileError when the word files yield no game.
  void Form_Load() override;
  void Form_QueryUnload(UnloadMode mode) override;
  void Text1_KeyPress(char32_t KeyAscii);

  void BeginOrQuit();
  virtual void Begin();
  virtual void ShowAcceptedWord(const QString& word) = 0;
  virtual void Win();
  virtual void LeaveForScoreCard();

  GameState& state_;
  const Surroundings& surroundings_;
  GameSounds* sounds_;
  Controls controls_;

 private:
  void DrawBehindWaitWindow();
  void JudgeTypedWord();

  PlayVariant variant_;
  bool begun_ = false;
};

}  // namespace lexzell
