/*
 * Answers requests for print options without asking anybody, combining today's date, the language
 * of the request and the values remembered in an INI file. For loose sheets it joins the codes of
 * the sections that the database lists for the model. The INI file is read afresh for each value.
 */
#include "output/opcionesomision.h"

#include "common/ini.h"
#include "common/interaccionusuario.h"
#include "common/reloj.h"
#include "common/rutas.h"
#include "output/print_engine/apartadosimpresos.h"
#include "sibling/servidoraplicaciones.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSeccion = u"OPCIONES IMPRESION"_s;

QString strFicheroKzr() { return strComponerRuta(strDirectorioWindows(), u"KZR.INI"_s); }

QString strRecordado(const QString& clave, const QString& porDefecto) {
  const LecturaIni lectura = leerIni(strFicheroKzr(), kSeccion, clave, porDefecto);
  // The outcome of the read goes to mostrar but does not stop the run: strValor is returned either
  // way.
  mostrar(lectura.objFallo, Icono::Ninguno);
  return lectura.strValor;
}

// The number a copy box holds: text that does not begin with a number counts
// as 0.
qint16 intCopias(const QString& texto) {
  // "2x" gives 2. "x2" gives 0, and so does "40000", because toShort() returns 0 for a number
  // above 32767.
  qsizetype fin = 0;
  while (fin < texto.size() && texto.at(fin).isDigit()) ++fin;
  return static_cast<qint16>(texto.left(fin).toShort());
}

}  // namespace

QString OpcionesPresentacionOmision::strDecripcionMes(qint32 p_lngMes, const QString& idioma) const {
  if (p_lngMes < 1 || p_lngMes > 12) return {};
  return servidor_.strMensaje(u"MESES"_s, p_lngMes, idioma == u"E" ? u"EUS"_s : u"CAS"_s);
}

OpcionesImpresion OpcionesPresentacionOmision::objOpcionesImpresion(const PeticionOpciones& peticion) {
  OpcionesImpresion o;
  o.booAceptado = true;
  // The clock is read once, so the date and the month name belong to the same day even around
  // midnight.
  const QDate hoy = reloj().ahora().date();
  o.strFecha = hoy.toString(u"dd/MM/yyyy"_s);
  o.strMes = strDecripcionMes(hoy.month(), peticion.strIdioma);
  o.strLocalidad = strRecordado(u"Localidad"_s, QString()).toUpper();
  o.intCopiasInteresado = intCopias(strRecordado(u"Interesado"_s, u"1"_s));
  o.intCopiasAdministracion = intCopias(strRecordado(u"Administracion"_s, u"1"_s));
  o.strImpresora = strRecordado(u"Impresora"_s, QString());
  o.strIdioma = peticion.strIdioma == u"E" ? u"E"_s : u"C"_s;
  return o;
}

OpcionesHojasSueltas OpcionesPresentacionOmision::objOpcionesHojasSueltas(const PeticionOpciones& peticion) {
  QStringList hojas;
  for (const ApartadoImpreso& a : colApartadosImpresos(servidor_, peticion.strModelo)) hojas << a.strApartado;
  OpcionesHojasSueltas o;
  // With no sections the run counts as not accepted. colApartadosImpresos also returns an empty
  // list when its load fails.
  o.booAceptado = !hojas.isEmpty();
  o.strPaginas = hojas.join(u',');
  o.strImpresora = strRecordado(u"Impresora"_s, QString());
  return o;
}

}  // namespace quelt
