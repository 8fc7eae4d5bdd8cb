/*
 * Reads a declaration kept as a tab-separated table and replays it into a record tree. booLeer
 * turns each row into a Fila, keeping its source line for messages; strModelo then tells which
 * model to create, and booLlenar writes the rows into that declaration in file order.
 */
#include "declaraciontsv.h"

#include "rutas.h"

#include "fuentesdefiniciones.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

QString carpetaGolden(const QString& caso) { return QDir(carpetaFuentes()).filePath(u"tests/golden/"_s + caso); }

bool DeclaracionTsv::booLeer(const QString& ruta) {
  ruta_ = ruta;
  filas_.clear();
  errores_.clear();
  QStringList cabecera;
  QList<QStringList> filas;
  QList<int> lineas;
  if (!FuentesDefiniciones::booLeerTsv(ruta, ruta, cabecera, filas, lineas, errores_)) return false;
  // Columns are found by header name, so their order is free; a missing column or a short row
  // yields empty text.
  auto col = [&](const QStringList& fila, const QString& nombre) { return fila.value(cabecera.indexOf(nombre)); };
  for (int i = 0; i < filas.size(); ++i)
    filas_.append({col(filas[i], u"REGISTRO"_s), col(filas[i], u"FILA"_s).trimmed(), col(filas[i], u"CAMPO"_s),
                   col(filas[i], u"VALOR"_s), lineas[i]});
  return errores_.isEmpty();
}

QString DeclaracionTsv::strModelo() const {
  for (const Fila& f : filas_)
    if (f.registro == u"DECLARACION" && f.campo == u"MODELO") return f.valor;
  return {};
}

bool DeclaracionTsv::booLlenar(const RegistroPtr& declaracion) {
  errores_.clear();
  for (const Fila& f : filas_) {
    RegistroPtr destino;
    if (f.fila.isEmpty()) {
      destino = RegistroDatos::objRegistroDeclaracion(declaracion, f.registro);
    } else {
      const ListaPtr lista = RegistroDatos::objListaDeclaracion(declaracion, f.registro);
      // FILA counts from 1: "3" on an empty list first adds three rows, then fills the third.
      const int n = f.fila.toInt();
      while (lista && lista->lngNumElementos() < n) lista->objAgregarNuevo();
      destino = lista ? lista->objElemento(n) : nullptr;
    }
    // A refused value is noted and the loop goes on, so one run reports every bad row.
    if (!destino || !destino->strValor(f.campo, f.valor))
      errores_ << u"%1:%2: %3.%4 cannot take '%5'"_s.arg(ruta_).arg(f.linea).arg(f.registro, f.campo, f.valor);
  }
  return errores_.isEmpty();
}

}  // namespace quelt::pruebas
