// Plays wave files. No call waits, and none can fail: without a device or a file there is silence.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

namespace lexzell {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Gets these files of the working directory ready, in place of any earlier ones.
  virtual void Open(const QStringList& file_names) = 0;

  // A sound plays to its end, alongside any others, whatever becomes of the window that asked for it.
  virtual void Play(const QString& file_name) = 0;
};

// The machine's speakers. Reaching a sound server can take long, so all of it happens on a thread of its
// own, which starts with the first Open.
class Speakers : public SoundOutput {
 public:
  Speakers();
  ~Speakers() override;

  void Open(const QStringList& file_names) override;
  void Play(const QString& file_name) override;

 private:
  QThread thread_;
  QObject effects_;  // lives on the thread; its children are the open files, each under its name
};

}  // namespace lexzell
