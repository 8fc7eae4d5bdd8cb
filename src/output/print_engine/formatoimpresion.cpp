/*
 * Loads a print-data layout and words whatever keeps it from being used. A failed load is
 * explained from the state the layout engine keeps about it; a layout that loads is then searched
 * for a needed record type or field that it lacks. Either cause goes under one heading with the
 * path.
 */
#include "output/print_engine/formatoimpresion.h"

#include "output/print_engine/camposimpresion.h"
#include "output/print_engine/mensajesimpresion.h"
#include "sibling/gestorficheros.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QString strCausa(const GestorFicheros& formato, ServidorAplicaciones& servidor) {
  const QString linea = QString::number(formato.intLineaFallo());
  switch (formato.fallo()) {
    case GestorFicheros::Fallo::FicheroIlegible: return strMensajeImpresion(servidor, 12);
    case GestorFicheros::Fallo::CampoRepetido: return strMensajeImpresion(servidor, 14, {linea, formato.strDetalleFallo()});
    case GestorFicheros::Fallo::SinRegistros: return strMensajeImpresion(servidor, 15);
    default: return strMensajeImpresion(servidor, 13, {linea, formato.strDetalleFallo()});
  }
}

}  // namespace

bool booCargarFormatoImpresion(GestorFicheros& formato, const QString& ruta, ServidorAplicaciones& servidor,
                               QString& mensaje) {
  // On success the function returns before mensaje is set, so the caller's text stays as it was;
  // an empty tipo means that nothing is missing.
  QString causa;
  if (!formato.booCargarFormato(ruta)) {
    causa = strCausa(formato, servidor);
  } else {
    const auto [tipo, campo] = objCampoQueFalta(formato);
    if (tipo.isEmpty()) return true;
    causa = strMensajeImpresion(servidor, 26, {tipo, campo});
  }
  mensaje = strMensajeImpresion(servidor, 11, {ruta}) + u'\n' + causa;
  return false;
}

}  // namespace quelt
