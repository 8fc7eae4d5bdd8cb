/*
 * Judges a finished program by its error log. The layout is loaded first, then the log is looked
 * for, read and searched line by line, and the first grave line decides the result.
 */
#include "output/print_engine/registroerrores.h"

#include "common/ficherotexto.h"
#include "common/rutas.h"
#include "sibling/gestorficheros.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quelt {

// The comparison is exact after trimming, so "grv" is not grave.
bool booTipoErrorGrave(const QString& tipo) {
  const QString t = tipo.trimmed();
  return t == u"GRV" || t == u"GRAVE";
}

EstadoRegistroErrores estadoRegistroErrores(const QString& registro, const QString& formato, QString& detalle) {
  // A layout of its own: the shared engine keeps the print-data layout.
  GestorFicheros disposicion;
  // A bad layout gives Ilegible even when there is no log; detalle is then the layout's path.
  if (!disposicion.booCargarFormato(formato)) {
    detalle = formato;
    return EstadoRegistroErrores::Ilegible;
  }
  const QString nativa = rutaNativa(registro);
  if (registro.trimmed().isEmpty() || !QFileInfo(nativa).isFile()) return EstadoRegistroErrores::SinRegistro;
  QString texto;
  if (!booLeerTextoAnsi(registro, texto, detalle)) return EstadoRegistroErrores::Ilegible;
  for (QString linea : texto.split(u'\n')) {
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty()) continue;
    if (booTipoErrorGrave(disposicion.strLeerCampo(linea, u"TIPO_ERROR"_s))) return EstadoRegistroErrores::ErrorGrave;
  }
  return EstadoRegistroErrores::SinErrorGrave;
}

}  // namespace quelt
