/*
 * Reads a page's rows from the definition tables, builds a DisenoPagina from them and hands it out
 * only if it has no faults. Two stores save work: leidas_ carries the rows from booExisteDiseno to
 * the next read of the same page, and disenos_ keeps the finished layouts. booExisteDiseno stays
 * quiet on failure, whereas objDiseno tells the user and returns an empty layout.
 */
#include "pages/template/logic/lectordisenos.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"
#include "sibling/textosprograma.h"


using namespace Qt::StringLiterals;

namespace quelt {

const QString LectorDisenos::kTablaPantallas = u"DefPantallas"_s;
const QString LectorDisenos::kTablaEnlaces = u"DefPantallas_DefRegistros"_s;
const QString LectorDisenos::kTablaControles = u"DefPantallas_Controles"_s;
const QString LectorDisenos::kGrupoMarco = u"APARTADO"_s;

// Read once and then kept, even when the table is missing or the read fails; the texts are then
// empty and no message is shown.
const MarcoEstandar::Textos& LectorDisenos::textosMarco() {
  if (textosMarco_) return *textosMarco_;
  MarcoEstandar::Textos textos;
  if (bd_.booAbierta() && bd_.booExisteTabla(u"Mensajes"_s)) {
    FilasBD filas;
    if (bd_.booLeerTabla({.tabla = u"Mensajes"_s,
                          .columnas = {u"NUMERO"_s, u"TEXTO_CAS"_s, u"TEXTO_EUS"_s},
                          .filtros = {{u"GRUPO"_s, kGrupoMarco}},
                          .ordenEscritura = false},
                         filas))
      for (const QVariantList& fila : std::as_const(filas.filas)) {
        const int numero = fila.value(0).toInt();
        if (numero == 1) {
          textos.strAceptarCas = fila.value(1).toString();
          textos.strAceptarEus = fila.value(2).toString();
        } else if (numero == 2) {
          textos.strCancelarCas = fila.value(1).toString();
          textos.strCancelarEus = fila.value(2).toString();
        }
      }
  }
  textosMarco_ = textos;
  return *textosMarco_;
}

// A missing table is an error only when it is obligatory; otherwise it counts as a success with no
// rows.
bool LectorDisenos::leerTabla(const QString& tabla, const QString& pantalla, bool obligatoria,
                              QList<QHash<QString, QVariant>>& filas, QString& error) {
  if (!bd_.booExisteTabla(tabla)) {
    if (obligatoria) error = strTextoPrograma(u"PAGINAS"_s, 13).arg(tabla);
    return !obligatoria;
  }
  // Rows in the order they were written: the order of creation within a
  // container, and of tabulation among rows without ORDEN.
  FilasBD leidas;
  if (!bd_.booLeerTabla({.tabla = tabla, .filtros = {{u"PANTALLA"_s, pantalla}}}, leidas)) {
    error = strTextoPrograma(u"PAGINAS"_s, 14).arg(tabla, bd_.strUltimoError());
    return false;
  }
  for (qsizetype i = 0; i < leidas.filas.size(); ++i) filas.append(leidas.porNombre(i));
  return true;
}

bool LectorDisenos::leer(const QString& pantalla, Filas& filas, QString& error) {
  if (!bd_.booAbierta()) {
    error = strTextoPrograma(u"PAGINAS"_s, 9);
    return false;
  }
  // Rows kept by booExisteDiseno are used up here: they are copied out before the erase, and a
  // later read goes to the tables again.
  if (const auto it = leidas_.constFind(pantalla); it != leidas_.constEnd()) {
    filas = *it;
    leidas_.erase(it);
    return true;
  }
  // Stops at the first table that fails, so error describes that one.
  return leerTabla(kTablaPantallas, pantalla, true, filas.pantalla, error) &&
         leerTabla(kTablaEnlaces, pantalla, false, filas.enlaces, error) &&
         leerTabla(kTablaControles, pantalla, false, filas.controles, error);
}

bool LectorDisenos::booExisteDiseno(const QString& pantalla) {
  if (disenos_.contains(pantalla)) return true;
  Filas filas;
  QString error;
  if (!leer(pantalla, filas, error)) return false;
  // A screen row alone is no layout; it needs at least one bound or unbound control. This says
  // nothing about faults, which objDiseno looks for.
  const bool existe = !filas.pantalla.isEmpty() && (!filas.enlaces.isEmpty() || !filas.controles.isEmpty());
  // Put back after each successful check, since leer removes the entry it finds.
  if (existe) leidas_.insert(pantalla, filas);
  return existe;
}

DisenoPagina LectorDisenos::objDiseno(const QString& pantalla) {
  if (const auto it = disenos_.constFind(pantalla); it != disenos_.constEnd()) return *it;
  const QString titulo = strTextoPrograma(u"PAGINAS"_s, 4);
  Filas filas;
  QString error;
  if (!leer(pantalla, filas, error)) {
    informar(titulo, error);
    return {};
  }
  if (filas.pantalla.isEmpty() || (filas.enlaces.isEmpty() && filas.controles.isEmpty())) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 10).arg(pantalla));
    return {};
  }
  QStringList errores;
  const ControlDiseno formulario =
      ControlDiseno::desdePantalla(filas.pantalla.first(), u"%1 %2"_s.arg(kTablaPantallas, pantalla), errores);
  QList<ControlDiseno> controles;
  // Rows of kTablaControles go before those of kTablaEnlaces, and this order decides creation
  // within a container and ties in tabulation. Origins count from 1, so index 0 is "fila 1".
  for (int i = 0; i < filas.controles.size(); ++i)
    controles.append(ControlDiseno::desdeFila(filas.controles[i],
                                              u"%1 %2, fila %3"_s.arg(kTablaControles, pantalla).arg(i + 1), errores));
  for (int i = 0; i < filas.enlaces.size(); ++i)
    controles.append(ControlDiseno::desdeFila(filas.enlaces[i],
                                              u"%1 %2, fila %3"_s.arg(kTablaEnlaces, pantalla).arg(i + 1), errores));
  const DisenoPagina diseno(pantalla, formulario, controles, textosMarco());
  errores.append(diseno.colErrores());
  // Row faults and layout faults are shown together in one message. A faulty layout isn't stored,
  // so asking for it again reads and reports it again.
  if (!errores.isEmpty()) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 11).arg(pantalla, errores.join(u'\n')));
    return {};
  }
  disenos_.insert(pantalla, diseno);
  return diseno;
}

}  // namespace quelt
