#include <QApplication>

#include <csignal>
#include <cstdlib>

#include "app/program.h"
#include "common/clock.h"
#include "game/rules/preparation.h"
#include "platform/sound_output.h"

int main(int argc, char* argv[]) {
  // Meeting a limit on file size is then a failed write like any other, not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);

  QApplication::setDesktopSettingsAware(false);
  const QApplication application(argc, argv);

  const auto start = lexzell::TimeOfDay();
  lexzell::Speakers speakers;
  const lexzell::Program program({.clock = lexzell::SteadyClockFrom(start),
                                  .random = lexzell::RandomSeededFrom(start),
                                  .sound = speakers},
                                 [] { QApplication::exit(); });

  // Nothing is unsaved by now, and tidying up would wait for a stalled sound server or a broken wave file.
  std::quick_exit(QApplication::exec());
}
