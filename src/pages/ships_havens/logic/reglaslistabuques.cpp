/*
 * Builds the ship's label for the delete question by joining three message texts with the row's
 * NUMERO, TONELADAS and DIAS.
 */
#include "pages/ships_havens/logic/reglaslistabuques.h"

#include "pages/template/logic/entornopaginas.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString ReglasListaBuques::kVentana = u"frmBuques"_s;

QString ReglasListaBuques::strEtiqueta(const QString& buque, const QString& toneladas, const QString& dias,
                                       qint64 numero, qint64 tonelaje, qint64 diasOperativo) {
  // All six texts go into one arg call, which fills the marks in a single pass, so a % followed by
  // a digit inside a name is not taken for a mark.
  return u"%1: #%2 %3 = %4 %5 = %6"_s.arg(buque, QString::number(numero), toneladas, QString::number(tonelaje), dias,
                                          QString::number(diasOperativo));
}

QString ReglasListaBuques::strEtiquetaBorrar(CicloLista&, const RegistroDatos& fila, const QString&) {
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  const QString grupo = u"LISTA_BUQUES"_s;
  return strEtiqueta(mensaje.strMensaje(grupo, 1), mensaje.strMensaje(grupo, 2), mensaje.strMensaje(grupo, 3),
                     fila.lngValor(u"NUMERO"_s), fila.lngValor(u"TONELADAS"_s), fila.lngValor(u"DIAS"_s));
}

}  // namespace quelt
