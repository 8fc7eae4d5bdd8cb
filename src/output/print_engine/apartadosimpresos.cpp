/*
 * Looks up the printable sections of one model in the database and returns them as plain
 * structures. The model code is first split into a form and a type, and both filter the query.
 */
#include "output/print_engine/apartadosimpresos.h"

#include "output/print_engine/clsimpresion.h"
#include "sibling/consultabd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"


using namespace Qt::StringLiterals;

namespace quelt {

QList<ApartadoImpreso> colApartadosImpresos(ServidorAplicaciones& servidor, const QString& modelo) {
  const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(modelo);
  const DefAccesoPtr acceso = servidor.objDefAccesoBD(u"APARTADOSPDF"_s);
  const DefRegistroPtr definicion = servidor.objDefRegistro(u"APARTADO_PDF"_s);
  if (!acceso || !definicion) return {};
  ConsultaBD consulta = acceso->objConsulta();
  consulta.Inicializar(1);
  consulta.AgregarFiltro(u"MODELO"_s, clave.forma);
  consulta.AgregarFiltro(u"TIPO"_s, clave.tipo);
  consulta.AgregarOrden(u"ORDEN"_s);
  // The second key settles the order of rows that share the same ORDEN.
  consulta.AgregarOrden(u"APARTADO"_s);
  const ListaPtr lista = definicion->objNuevaLista();
  // A failed load gives an empty list, as a missing definition does above, so the caller cannot
  // tell either from a model without sections.
  if (!servidor.objBDLectura().CargarLista(*lista, consulta)) return {};
  QList<ApartadoImpreso> apartados;
  for (const RegistroPtr& fila : lista->colElementos())
    apartados.append({fila->strValor(u"APARTADO"_s).trimmed(), static_cast<qint32>(fila->lngValor(u"ORDEN"_s)),
                      fila->strValor(u"DES_CAS"_s).trimmed(), fila->strValor(u"DES_EUS"_s).trimmed()});
  return apartados;
}

}  // namespace quelt
