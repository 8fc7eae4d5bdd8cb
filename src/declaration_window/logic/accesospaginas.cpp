/*
 * Fills two in-memory lists from the rows of one database table and answers, for a screen key,
 * which window shows it and whether that window is modal. booCargar empties both lists, finds the
 * columns by name and passes each row of a known operation to booAgregar, which checks it against
 * the rows accepted before it. Refused rows become texts in errores_, shown together in one
 * message at the end of the load. The lookups scan the lists and load nothing themselves.
 */
#include "declaration_window/logic/accesospaginas.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"
#include "sibling/textosprograma.h"


using namespace Qt::StringLiterals;

namespace quelt {

const QString AccesosPaginas::kTabla = u"AccesosPaginas"_s;

QString AccesosPaginas::strOperacion(Tabla tabla) {
  return tabla == Tabla::Apartado ? u"PanMantenimiento"_s : u"PanMantenimientoLista"_s;
}

bool AccesosPaginas::booAgregar(Tabla tabla, const QString& clave, const QString& ventana, bool modal) {
  const QString k = clave.trimmed();
  const QString v = ventana.trimmed();
  const QString donde = strOperacion(tabla);
  if (k.isEmpty() || v.isEmpty()) {
    errores_.append(u"%1: a row needs CLAVE and VENTANA ('%2', '%3')"_s.arg(donde, k, v));
    return false;
  }
  // A key must be unique across both lists, while a window only has to be unique within its own
  // list, so the same window may serve one key of each.
  for (const Tabla t : {Tabla::Apartado, Tabla::Lista})
    for (const Entrada& e : entradas(t))
      if (e.clave == k) {
        errores_.append(u"%1: the key '%2' is already a key of %3"_s.arg(donde, k, strOperacion(t)));
        return false;
      }
  for (const Entrada& e : std::as_const(entradas(tabla)))
    if (e.ventana.compare(v, Qt::CaseInsensitive) == 0) {
      errores_.append(u"%1: the window %2 of '%3' already shows '%4'"_s.arg(donde, v, k, e.clave));
      return false;
    }
  entradas(tabla).append({k, v, modal});
  return true;
}

bool AccesosPaginas::booCargar(ConexionBD& definiciones) {
  const QString titulo = strTextoPrograma(u"VENTANA"_s, 2);
  apartados_.clear();
  listas_.clear();
  errores_.clear();
  // Cleared before the first check, so a reload that fails does not leave the object marked as
  // loaded from an earlier read.
  cargada_ = false;
  if (!definiciones.booAbierta() || !definiciones.booExisteTabla(kTabla)) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 13).arg(kTabla));
    return false;
  }
  FilasBD filas;
  if (!definiciones.booLeerTabla({.tabla = kTabla}, filas)) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 14).arg(kTabla, definiciones.strUltimoError()));
    return false;
  }
  const int cClave = filas.columna(u"CLAVE"_s);
  const int cVentana = filas.columna(u"VENTANA"_s);
  const int cOperacion = filas.columna(u"OPERACION"_s);
  const int cModal = filas.columna(u"MODAL"_s);
  // MODAL is left out of this test because it is optional: without that column each row counts as
  // not modal.
  if (cClave < 0 || cVentana < 0 || cOperacion < 0) {
    informar(titulo, strTextoPrograma(u"VENTANA"_s, 35).arg(kTabla));
    return false;
  }
  for (const QVariantList& fila : std::as_const(filas.filas)) {
    const QString operacion = fila.value(cOperacion).toString().trimmed();
    const bool modal = cModal >= 0 && fila.value(cModal).toString().trimmed().compare(u"S"_s, Qt::CaseInsensitive) == 0;
    if (operacion.compare(strOperacion(Tabla::Apartado), Qt::CaseInsensitive) == 0)
      booAgregar(Tabla::Apartado, fila.value(cClave).toString(), fila.value(cVentana).toString(), modal);
    else if (operacion.compare(strOperacion(Tabla::Lista), Qt::CaseInsensitive) == 0)
      booAgregar(Tabla::Lista, fila.value(cClave).toString(), fila.value(cVentana).toString(), modal);
    else
      errores_.append(u"%1: unknown OPERACION '%2' of the key '%3'"_s.arg(kTabla, operacion,
                                                                          fila.value(cClave).toString()));
  }
  // The accepted rows stay and can be looked up, but cargada_ remains false, so a caller that
  // tests booCargada will load the table again.
  if (!errores_.isEmpty()) {
    informar(titulo, strTextoPrograma(u"VENTANA"_s, 36).arg(kTabla, errores_.join(u'\n')));
    return false;
  }
  cargada_ = true;
  return true;
}

// The key is compared as given, while stored keys were trimmed: ' A' does not find 'A'.
QString AccesosPaginas::strVentana(Tabla tabla, const QString& clave) const {
  for (const Entrada& e : entradas(tabla))
    if (e.clave == clave) return e.ventana;
  return {};
}

bool AccesosPaginas::booModal(Tabla tabla, const QString& clave) const {
  for (const Entrada& e : entradas(tabla))
    if (e.clave == clave) return e.modal;
  return false;
}

QStringList AccesosPaginas::colClaves(Tabla tabla) const {
  QStringList claves;
  for (const Entrada& e : entradas(tabla)) claves.append(e.clave);
  return claves;
}

}  // namespace quelt
