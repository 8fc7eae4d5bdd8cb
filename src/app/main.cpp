/*
 * Starts the Qt application, installs the Qt interaction service before the window asks for its
 * title, and runs the event loop until exit.
 */
#include "shell/ui/interaccionqt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Impuesto sobre Sociedades 2003"));
  quelt::instalarInteraccion(std::make_unique<quelt::InteraccionQt>());

  QMainWindow ventana;
  ventana.setWindowTitle(quelt::tituloAplicacion());
  ventana.resize(1024, 720);
  ventana.show();
  return app.exec();
}
