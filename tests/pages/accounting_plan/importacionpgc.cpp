/*
 * Starts the program with a new declaration open, writes balance files in the import layout, and
 * reads boxes back in cents. The lookup by counter only finds the record and field names in the
 * print master and passes them to the lookup by name, which reads the open declaration, so both
 * need SetUp to have succeeded.
 */
#include "importacionpgc.h"

#include "common/moneda.h"
#include "common/textoansi.h"
#include "output/print_engine/iimpresion.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

void ImportacionPGC::SetUp() {
  ProgramaPrueba::SetUp();
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ventana_ = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana_) << interaccion_.textos().join(u'\n').toStdString();
  // Drops what starting up said, so that a test's checks on textos() see only its own messages.
  interaccion_.limpiar();
}

QString ImportacionPGC::lineaEmpresa(const QString& nif, const QString& nombre) {
  return u"P01"_s + nif.leftJustified(9, u' ') + nombre.leftJustified(60, u' ');
}

// The sign has its own column, so the zeros pad the absolute amount: 2821 with -2000000 gives A03,
// 000000000002821, a minus and 000000002000000.
QString ImportacionPGC::lineaCuenta(const Cuenta& c) {
  return u"A03"_s + c.cuenta.rightJustified(15, u'0') + (c.centimos < 0 ? u"-"_s : u"+"_s) +
         QString::number(qAbs(c.centimos)).rightJustified(15, u'0');
}

QString ImportacionPGC::escribir(const QString& nombre, const QStringList& lineas) const {
  const QString ruta = QDir(programa_).filePath(nombre);
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  for (const QString& l : lineas) f.write(bytesAnsi(l) + "\r\n");
  return ruta;
}

std::optional<qint64> ImportacionPGC::importe(int contador) const {
  Aplicacion* app = aplicacion();
  const RegistroPtr maestro = app->objBoundaryMain->objGesImpresion()->objDatoMaestro_PorContador(u"200N"_s, contador);
  if (!maestro) return std::nullopt;
  return importe(maestro->strValor(u"NOMBRE"_s), maestro->strValor(u"CAMPO"_s));
}

std::optional<qint64> ImportacionPGC::importe(const QString& nombre, const QString& campo) {
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  const RegistroPtr registro = RegistroDatos::objRegistroDeclaracion(raiz, nombre);
  // A missing record and a null field both give nothing, which keeps an empty box apart from a
  // stored zero.
  if (!registro || registro->booEsNulo(campo)) return std::nullopt;
  return registro->curValor(campo).centimos();
}

}  // namespace quelt::pruebas
