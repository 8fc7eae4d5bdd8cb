/*
 * Turns the print data of one or two years into a list of annual-account boxes, and regroups that
 * list into abbreviated lines when asked. colCuentasRegistro pairs the years by box number,
 * LineasAbreviadas reads which boxes each line sums, and colCuentasAbreviadas joins the two.
 * Amounts are signed cents throughout, and -1 as a row index means that the year lacks the box.
 */
#include "cuentasregistro.h"

#include "datosimpresion.h"
#include "programaregistro.h"

#include "output/print_engine/clsimpresion.h"
#include "sibling/registrodatos.h"

#include "common/ficherotexto.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Print data keeps sign and magnitude apart; the sums need them joined.
qint64 lngConSigno(const CasillaImpresa& c) { return c.booNegativa ? -c.lngNumero : c.lngNumero; }

}  // namespace

QList<CuentaRegistro> colCuentasRegistro(clsImpresion& impresion, const DatosImpresion& actual,
                                         const DatosImpresion* anterior) {
  const QString modelo = actual.objIdentificacion().strModelo;
  const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(modelo);
  QList<CuentaRegistro> cuentas;
  // Holds positions in cuentas rather than pointers, since an append may move the elements.
  QHash<qint32, qsizetype> porPartida;
  auto anotar = [&](const DatosImpresion& datos, bool esAnterior) {
    for (qint32 i = 0; i < datos.colCasillas().size(); ++i) {
      const CasillaImpresa& c = datos.colCasillas()[i];
      if (c.strTipo != u"IM") continue;
      const RegistroPtr maestro = impresion.objDatoMaestro_PorPartida(modelo, c.lngPartida);
      // A box without a master record, or outside the two statements, gets an empty state and is
      // left out.
      const QString estado = maestro ? ProgramaRegistro::strEstado(clsImpresion::strApartadoImpreso(clave, *maestro)) : QString();
      if (estado.isEmpty()) continue;
      qsizetype n = porPartida.value(c.lngPartida, -1);
      if (n < 0) {
        n = cuentas.size();
        porPartida.insert(c.lngPartida, n);
        cuentas.append({estado, c.lngPartida});
      }
      CuentaRegistro& cuenta = cuentas[n];
      (esAnterior ? cuenta.intFilaAnterior : cuenta.intFila) = i;
      (esAnterior ? cuenta.lngImporteAnterior : cuenta.lngImporte) = lngConSigno(c);
    }
  };
  anotar(actual, false);
  if (anterior) anotar(*anterior, true);
  // The balance sheet before the profit and loss account, each keeping its order.
  std::stable_sort(cuentas.begin(), cuentas.end(),
                   [](const CuentaRegistro& a, const CuentaRegistro& b) { return a.strEstado < b.strEstado; });
  return cuentas;
}

bool LineasAbreviadas::booCargar(const QString& ruta, QString& error) {
  lineas_.clear();
  QString texto;
  if (!booLeerTextoAnsi(ruta, texto, error)) return false;
  bool cabecera = true;
  int numero = 0;
  for (const QString& linea : texto.split(u'\n')) {
    ++numero;
    const QString l = linea.trimmed();
    if (l.isEmpty() || l.startsWith(u'#')) continue;
    if (cabecera) {  // the column names
      cabecera = false;
      continue;
    }
    const QStringList campos = l.split(u'\t');
    Linea fila;
    bool bien = campos.size() == 3 && !campos[0].trimmed().isEmpty();
    fila.lngLinea = bien ? campos[1].trimmed().toInt(&bien) : 0;
    // value(2) gives an empty text when the column is absent; its single empty part fails as a
    // number, so the line is refused. A trailing comma, as in "10,11,", is refused the same way.
    for (const QString& partida : campos.value(2).split(u',')) {
      bool numeroBien = false;
      fila.colPartidas << partida.trimmed().toInt(&numeroBien);
      bien = bien && numeroBien;
    }
    if (!bien) {
      error = u"%1: line %2 is not a model, a line and its boxes"_s.arg(ruta).arg(numero);
      // Lines already read are dropped, so a failed load leaves the table empty.
      lineas_.clear();
      return false;
    }
    lineas_[campos[0].trimmed().toUpper()] << fila;
  }
  return true;
}

QList<CuentaRegistro> colCuentasAbreviadas(const QList<CuentaRegistro>& cuentas,
                                           const QList<LineasAbreviadas::Linea>& lineas) {
  // The pointers stay valid because cuentas is not changed here.
  QHash<qint32, const CuentaRegistro*> porPartida;
  for (const CuentaRegistro& c : cuentas) porPartida.insert(c.lngPartida, &c);
  QList<CuentaRegistro> abreviadas;
  for (const LineasAbreviadas::Linea& linea : lineas) {
    CuentaRegistro suma;
    suma.lngPartida = linea.lngLinea;
    for (const qint32 partida : linea.colPartidas) {
      const CuentaRegistro* c = porPartida.value(partida);
      if (!c) continue;
      if (suma.strEstado.isEmpty()) suma.strEstado = c->strEstado;
      // A sum has no row of its own; it takes that of its last box present, so -1 still means none
      // that year.
      if (c->intFila >= 0) suma.intFila = c->intFila;
      if (c->intFilaAnterior >= 0) suma.intFilaAnterior = c->intFilaAnterior;
      suma.lngImporte += c->lngImporte;
      suma.lngImporteAnterior += c->lngImporteAnterior;
    }
    // A line with none of its boxes present is left out, while boxes that are present and add up
    // to zero, such as 500 and -500, keep it.
    if (!suma.strEstado.isEmpty()) abreviadas << suma;
  }
  return abreviadas;
}

}  // namespace quelt
