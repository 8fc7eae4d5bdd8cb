/*
 * Loads the printable sheets of a model from the application database, formats them for a list and
 * turns the user's marks into a page list. The marks are matched to the sheets by position, so
 * both lists must keep the same order.
 */
#include "output/hojassueltas.h"

#include "sibling/consultabd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace quelt {

QList<HojaImpreso> colHojasImpreso(ServidorAplicaciones& servidor, const QString& modelo) {
  const DefRegistroPtr definicion = servidor.objDefRegistro(u"HOJA_IMPRESO"_s);
  const DefAccesoPtr acceso = servidor.objDefAccesoBD(u"HOJAS_IMPRESO"_s);
  if (!acceso || !definicion) return {};
  ConsultaBD consulta = acceso->objConsulta();
  consulta.Inicializar(1);
  // The model is trimmed and upper-cased for the filter, so "200a " looks for "200A".
  consulta.AgregarFiltro(u"MODELO"_s, modelo.trimmed().toUpper());
  consulta.AgregarOrden(u"MODELO"_s);
  consulta.AgregarOrden(u"ORDEN"_s);
  const ListaPtr lista = definicion->objNuevaLista();
  // A failed load gives the same empty list as a model without sheets.
  if (!servidor.objBDLectura().CargarLista(*lista, consulta)) return {};
  QList<HojaImpreso> hojas;
  for (const RegistroPtr& fila : lista->colElementos())
    hojas.append({fila->strValor(u"PAGINA"_s).trimmed(), fila->strValor(u"DES_CAS"_s).trimmed(),
                  fila->strValor(u"DES_EUS"_s).trimmed()});
  return hojas;
}

QString strLineaHoja(const HojaImpreso& hoja, const QString& idioma) {
  // The language code must be exactly "EUS" to get the Basque text.
  return hoja.strPagina + u" - "_s + (idioma == u"EUS" ? hoja.strDesEus : hoja.strDesCas);
}

QString strPaginas(const QList<HojaImpreso>& hojas, const QList<bool>& marcadas) {
  QStringList paginas;
  for (qsizetype i = 0; i < hojas.size(); ++i)
    if (marcadas.value(i)) paginas << hojas[i].strPagina;
  // Sheets 1, 2 and 3 with the first and last marked give "1,3".
  return paginas.join(u',');
}

}  // namespace quelt
