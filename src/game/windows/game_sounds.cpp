/*
 * Passes the sounds of a game to an output it shares and does not own; both calls do nothing
 * unless SoundOn is 1 at that moment.
 */
#include "game/windows/game_sounds.h"

namespace lexzell {

GameSounds::GameSounds(QObject* window, const GameState& state, SoundOutput& output)
    : QObject(window), state_(state), output_(output) {
  setObjectName("MMControl1");
}

void GameSounds::OpenSoundDevice() {
  if (state_.SoundOn != 1) return;
  output_.Open({wave::kStandBy, wave::kRejected, wave::kAccepted, wave::kWon, wave::kWarning, wave::kTimeUp});
}

void GameSounds::PlayWave(const QString& file_name) {
  if (state_.SoundOn == 1) output_.Play(file_name);
}

}  // namespace lexzell
