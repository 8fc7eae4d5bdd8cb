/*
 * Derives paths from the folders it was given and passes requests on to the helpers its opener
 * supplied, with a harmless answer where the helper used is absent.
 */
#include "declarations/logic/entornodeclaraciones.h"

#include "common/rutas.h"
#include "declarations/logic/aperturadeclaracion.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {

QString EntornoDeclaraciones::strCarpetaDatos() const {
  return strComponerRuta(strCarpetaTrabajo, QStringLiteral("DATOS"));
}

QString EntornoDeclaraciones::strPlantilla() const {
  return strComponerRuta(strCarpetaPrograma, QStringLiteral("_NEW\\NEW.MDB"));
}

QString EntornoDeclaraciones::strMensaje(const QString& grupo, int numero) const {
  return servidor ? servidor->strMensaje(grupo, numero) : QString();
}

void EntornoDeclaraciones::Ejecutar(const QString& accion, const QString& parametros) const {
  // Calling an empty std::function would throw, so a command without a handler is dropped.
  if (ejecutar) ejecutar(accion, parametros);
}

bool EntornoDeclaraciones::booAbierta(const QString& fichero) const {
  // A blank name is refused first; otherwise it would match an empty open-file name.
  if (!apertura || fichero.trimmed().isEmpty()) return false;
  return apertura->strFicheroAbierto().trimmed().compare(fichero.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace quelt
