// A second program for the single-instance tests: runs the start-up's
// instance check on a program folder and reports on its standard output.
//   ayudante_instancia <folder> mantener   holds the folder until a line
//                                           arrives on its standard input
//   ayudante_instancia <folder> probar     checks and ends at once
// Exit code 0 when the folder was free, 1 when it was refused.

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "program/arranque.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Writes every message on the standard output instead of showing it.
class InteraccionSalida final : public quelt::InteraccionUsuario {
 public:
  quelt::Respuesta mostrarMensaje(const quelt::PeticionMensaje& p) override {
    QTextStream salida(stdout);
    salida << "MENSAJE|" << p.titulo << '|' << QString(p.texto).replace(u'\n', u'/') << '\n';
    return p.porDefecto;
  }
  QString elegirFichero(const quelt::PeticionFichero&) override { return {}; }
  QString elegirCarpeta(const quelt::PeticionCarpeta&) override { return {}; }
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) return 2;
  quelt::instalarInteraccion(std::make_unique<InteraccionSalida>());
  quelt::establecerCarpetaPrograma(args.at(1));

  quelt::Arranque arranque({});
  quelt::SecuenciaArranque& s = arranque.secuencia();
  for (const QString& n : s.nombres()) {
    if (n != u"instancia") s.sustituir(n, [] { return true; });
  }
  const bool libre = s.ejecutar();
  std::cout << (libre ? "ADQUIRIDA" : "RECHAZADA") << std::endl;
  if (libre && args.at(2) == u"mantener") {
    std::string linea;
    std::getline(std::cin, linea);
  }
  arranque.TerminarAplicacion();
  std::cout << "FIN" << std::endl;
  return libre ? 0 : 1;
}
