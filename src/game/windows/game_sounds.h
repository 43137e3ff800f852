// A play window's sound control: the six sounds of a game, silent while sound is off.
#pragma once

#include <QObject>

#include "common/game_state.h"
#include "platform/sound_output.h"

namespace lexzell {

namespace wave {

inline constexpr const char* kStandBy = "stndby.wav";
inline constexpr const char* kRejected = "not.wav";
inline constexpr const char* kAccepted = "hit.wav";
inline constexpr const char* kWon = "wins.wav";
inline constexpr const char* kWarning = "30.wav";
inline constexpr const char* kTimeUp = "alarm.wav";

}  // namespace wave

class GameSounds : public QObject {
 public:
  GameSounds(QObject* window, const GameState& state, SoundOutput& output);

  void OpenSoundDevice();
  void PlayWave(const QString& file_name);

 private:
  const GameState& state_;
  SoundOutput& output_;
};

}  // namespace lexzell
