#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace lexzell {
namespace {

// Restarting an effect waits for it to finish, so the sounds of quick words would lag ever further behind.
constexpr int kVoicesPerFile = 3;

void CloseAll(QObject& effects) { qDeleteAll(effects.findChildren<QSoundEffect*>()); }

void OpenAll(QObject& effects, const QStringList& file_names) {
  CloseAll(effects);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  for (const QString& name : file_names) {
    const QFileInfo file(name);
    if (!file.isFile()) continue;
    for (int voice = 0; voice < kVoicesPerFile; ++voice) {
      auto* effect = new QSoundEffect(device, &effects);
      effect->setObjectName(name);
      effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    }
  }
}

void PlayOnIdleVoice(QObject& effects, const QString& file_name) {
  for (QSoundEffect* effect : effects.findChildren<QSoundEffect*>(file_name)) {
    if (effect->isPlaying()) continue;
    effect->play();  // one that is still loading plays as soon as it is ready
    return;
  }
}

}  // namespace

Speakers::Speakers() {
  effects_.moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, &effects_, [this] { CloseAll(effects_); });
}

Speakers::~Speakers() {
  thread_.quit();
  thread_.wait();
}

void Speakers::Open(const QStringList& file_names) {
  thread_.start();
  QMetaObject::invokeMethod(&effects_, [this, file_names] { OpenAll(effects_, file_names); });
}

void Speakers::Play(const QString& file_name) {
  QMetaObject::invokeMethod(&effects_, [this, file_name] { PlayOnIdleVoice(effects_, file_name); });
}

}  // namespace lexzell
