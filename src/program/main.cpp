#include "program/motorpaginas.h"
#include "shell/dialogosinstalacionqt.h"
#include "program/entornoarranqueqt.h"
#include "shell/frminicio.h"
#include "shell/frmmsginformativo.h"
#include "program/arranque.h"
#include "shell/ui/interaccionqt.h"
#include "program/ventanasaplicacionqt.h"
#include "output/ui/impresorassistema.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Impuesto sobre Sociedades 2003"));
  // The program ends through its shut-down routine, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  quelt::instalarInteraccion(std::make_unique<quelt::InteraccionQt>());
  // Section pages are built by the page engine on the program's objects.
  quelt::instalarMotorPaginas();
  // The windows that ask for a printer list the system's.
  quelt::instalarListaImpresoras(std::make_unique<quelt::ImpresorasSistema>());

  if (quelt::Arranque::booEsAyudaTelematica(QApplication::arguments().mid(1))) {
    quelt::frmMsgInformativo ventana;
    ventana.strIdioma = QStringLiteral("C");
    ventana.Inicializar(1, false);
    ventana.Mostrar();
    return 0;
  }

  quelt::VentanasAplicacionQt ventanas;
  quelt::DialogosInstalacionQt dialogos;
  quelt::frmInicio aviso;
  quelt::Arranque::Entorno entorno{
      .aviso = &aviso, .ventanas = &ventanas, .dialogos = &dialogos, .alTerminar = [] { QCoreApplication::quit(); }};
  quelt::completarEntornoArranqueQt(entorno);
  quelt::Arranque arranque(std::move(entorno));
  if (!arranque.Main()) return 1;
  return QApplication::exec();
}
