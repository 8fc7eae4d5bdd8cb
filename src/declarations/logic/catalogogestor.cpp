/*
 * Forwards the calls of the declaration windows to the store, held by reference, which must
 * outlive this object. The messages the store gathers during a refresh or a creation are taken
 * from it and shown right after the call.
 */
#include "declarations/logic/catalogogestor.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "store/clsgestordeclaraciones.h"

namespace quelt {

ListaCabeceras& CatalogoGestor::lstDeclaraciones() { return gestor_.lstDeclaraciones(); }

void CatalogoGestor::Refresh() {
  gestor_.Refresh();
  mostrar(gestor_.colTomarAvisos());
}

// Replaces the fixed number of the base class with the store's own constant, which the check of
// importable files compares against.
int CatalogoGestor::intVersionBD() const { return clsGestorDeclaraciones::intVersionBD; }

QString CatalogoGestor::strRutaDeclaraciones() const { return gestor_.strRutaDeclaraciones(); }

bool CatalogoGestor::booNuevaDeclaracion(qint32 p_lngModo, qint32 p_lngModelo,
                                         const QString& p_strFicheroAnterior, QString& p_strFichero,
                                         QString& p_strModelo, const CabeceraDeclaracion* p_objDeclaracionBase) {
  // The result is kept while the messages are shown; they appear after a success as well as after
  // a failure.
  const bool hecha = gestor_.booNuevaDeclaracion(p_lngModo, p_lngModelo, p_strFicheroAnterior, p_strFichero,
                                                 p_strModelo, p_objDeclaracionBase);
  mostrar(gestor_.colTomarAvisos());
  return hecha;
}

bool CatalogoGestor::booRecuperarValores(CabeceraDeclaracion& entrada, const QString& ruta) {
  // The store takes a missing file for an unchanged one; here it is unreadable.
  if (!booExisteFichero(ruta)) return false;
  return gestor_.booRecuperarValores(entrada, ruta);
}

}  // namespace quelt
