// One program run with a network manager, driven by the multi-process tests.
// Argument: the program folder. Orders, one per line, fields split by tabs:
//   INICIALIZAR <users folder>   BD <lock database>   COMPARTIDO   EXCLUSIVO
//   BLOQUEAR <object> <value>    DESBLOQUEAR <object> <value>
//   ACTIVO   CONECTADO   FIN
//   ABRIRDECLARACION <file>   CERRARDECLARACION   (held as the program holds
//     the declaration it has open)
//   GUARDARAMEDIAS <file> <name>   (a save of the name left half done, as
//     when the program is killed in the middle of one)
// Every order gets one answer line "=<result>[\t<detail>]"; every message the
// manager shows comes first as a line "!<title>\t<text>".

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/tenenciadeclaracion.h"
#include "sibling/conexionbd.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <memory>
#include <string>

using namespace quelt;

namespace {

void escribir(const QString& linea) {
  std::cout << linea.toStdString() << std::endl;  // flushed: the test waits for it
}

class InteraccionSalida final : public InteraccionUsuario {
 public:
  Respuesta mostrarMensaje(const PeticionMensaje& p) override {
    QString texto = p.texto;
    texto.replace(u'\n', QStringLiteral("\\n"));
    escribir(u'!' + p.titulo + u'\t' + texto);
    return p.porDefecto;
  }
  QString elegirFichero(const PeticionFichero&) override { return {}; }
  QString elegirCarpeta(const PeticionCarpeta&) override { return {}; }
};

QString booleano(bool valor) { return valor ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc > 1) establecerCarpetaPrograma(QString::fromLocal8Bit(argv[1]));
  instalarInteraccion(std::make_unique<InteraccionSalida>());
  auto gestor = std::make_unique<clsGestorRed>();
  instalarBuscadorTitular(buscadorTitular([&gestor] { return gestor.get(); }, {}));
  TenenciaDeclaracion tenencia;
  ConexionBD declaracion;
  ConexionBD guardado;

  std::string entrada;
  while (std::getline(std::cin, entrada)) {
    const QStringList campos = QString::fromStdString(entrada).split(u'\t');
    const QString orden = campos.value(0);
    const QString a = campos.value(1);
    const QString b = campos.value(2);
    if (orden == u"INICIALIZAR") {
      const bool bien = gestor->booInicializar(a);
      escribir(u'=' + booleano(bien) + u'\t' + gestor->strUsuario());
    } else if (orden == u"BD") {
      gestor->setStrBD_RED(a);
      escribir(QStringLiteral("=1"));
    } else if (orden == u"COMPARTIDO") {
      escribir(u'=' + booleano(gestor->booConectarAccesoCompartido()));
    } else if (orden == u"EXCLUSIVO") {
      escribir(u'=' + booleano(gestor->booConectarAccesoExclusivo()));
    } else if (orden == u"BLOQUEAR") {
      const bool bien = gestor->booBloquear(a, b);
      escribir(u'=' + booleano(bien) + u'\t' + gestor->strUsuarioenLinea());
    } else if (orden == u"DESBLOQUEAR") {
      gestor->Desbloquear(a, b);
      escribir(QStringLiteral("=1"));
    } else if (orden == u"ACTIVO") {
      escribir(u'=' + booleano(gestor->booActivo()));
    } else if (orden == u"CONECTADO") {
      escribir(u'=' + booleano(gestor->booConectado()));
    } else if (orden == u"ABRIRDECLARACION") {
      bool bien = tenencia.booTomar(gestor.get(), a);
      if (bien) {
        declaracion.strRuta(a);
        bien = declaracion.booAbrir(true);
        if (!bien) tenencia.Soltar(gestor.get());
      }
      escribir(u'=' + booleano(bien) + u'\t' + tenencia.uso().strTitular);
    } else if (orden == u"CERRARDECLARACION") {
      declaracion.Cerrar();
      tenencia.Soltar(gestor.get());
      escribir(QStringLiteral("=1"));
    } else if (orden == u"GUARDARAMEDIAS") {
      // A cache of one page makes the change reach the file before the end.
      bool bien = guardado.booConectar(a, ConexionBD::Acceso::Escritura) &&
                  guardado.booEjecutar(QStringLiteral("PRAGMA cache_size = 1")) && guardado.booComenzarEscritura() &&
                  guardado.booEjecutar(QStringLiteral("UPDATE PARTIDAS SET VALOR = ? WHERE CONTADORPARTIDA = 2"), {b});
      for (int i = 0; bien && i < 2000; ++i)
        bien = guardado.booEjecutar(QStringLiteral("INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (?, ?)"),
                                    {900000 + i, QString(200, u'X')});
      escribir(u'=' + booleano(bien) + u'\t' + guardado.strUltimoError());
    } else if (orden == u"FIN") {
      declaracion.Cerrar();
      tenencia.Soltar(gestor.get());
      gestor.reset();
      escribir(QStringLiteral("=1"));
      return 0;
    } else {
      escribir(QStringLiteral("=?"));
    }
  }
  return 0;
}
