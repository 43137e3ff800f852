#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace lexzell {
namespace {

// More copies of one sound at once would only be noise.
constexpr int kVoicesPerFile = 3;

void CloseAll(QObject& effects) {
  qDeleteAll(effects.findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly));
}

void OpenAll(QObject& effects, const QStringList& file_names) {
  CloseAll(effects);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  for (const QString& name : file_names) {
    const QFileInfo file(name);
    if (!file.isFile()) continue;
    auto* effect = new QSoundEffect(device, &effects);
    effect->setObjectName(name);
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  }
}

// No effect plays twice: Qt 6.4 shrinks its buffer at each playing, and the sixth stalls for good. The
// opened one just keeps the samples in Qt's cache for the voices, which are its children.
void PlayOnNewVoice(QObject& effects, const QString& file_name) {
  auto* opened = effects.findChild<QSoundEffect*>(file_name);
  if (opened == nullptr || opened->findChildren<QSoundEffect*>().size() >= kVoicesPerFile) return;
  auto* voice = new QSoundEffect(opened->audioDevice(), opened);
  voice->setSource(opened->source());
  QObject::connect(voice, &QSoundEffect::playingChanged, voice, [voice] {
    if (!voice->isPlaying()) voice->deleteLater();
  });
  voice->play();  // one that is still loading plays as soon as it is ready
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
  QMetaObject::invokeMethod(&effects_, [this, file_name] { PlayOnNewVoice(effects_, file_name); });
}

}  // namespace lexzell
