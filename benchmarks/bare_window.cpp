// The baseline for the game's start: a window of the same size, with one line of text, on the same libraries.

#include <QApplication>
#include <QLabel>
#include <QSoundEffect>

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QLabel window(QSoundEffect::staticMetaObject.className());  // keeps the linker from dropping Qt Multimedia
  window.setWindowTitle("Bare window");
  window.resize(402, 296);
  window.show();
  return QApplication::exec();
}
