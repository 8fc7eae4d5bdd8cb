/*
 * Runs the generation steps in a fixed order over one in-memory model and one shared error list,
 * and writes the databases only if that list is still empty after the checks.
 */
#include "generadordefiniciones.h"

#include "comprobadordefiniciones.h"
#include "derivaciondefiniciones.h"
#include "derivacionpantallas.h"
#include "escritorbases.h"
#include "fuentesdefiniciones.h"
#include "modelodefiniciones.h"
#include "textoseuskera.h"

namespace quelt {

QStringList GeneradorDefiniciones::Comprobar(const QString& carpetaFuentes, ModeloDefiniciones* destino) {
  ModeloDefiniciones propio;
  // A caller's model is filled in place, even when errors are returned; Generar needs it
  // afterwards for writing.
  ModeloDefiniciones& modelo = destino ? *destino : propio;
  QStringList errores;
  FuentesDefiniciones::Leer(carpetaFuentes, modelo, errores);
  // Checks over sources that could not be read would only repeat the
  // complaint in other words.
  if (!errores.isEmpty()) return errores;
  // Runs before the derivations so that they read rows whose "=" marks are already resolved.
  TextosEuskera::Completar(modelo, errores);
  DerivacionDefiniciones::Derivar(modelo, errores);
  DerivacionPantallas::Derivar(modelo, errores);
  errores += ComprobadorDefiniciones::Comprobar(modelo);
  return errores;
}

QStringList GeneradorDefiniciones::Generar(const QString& carpetaFuentes, const QString& carpetaPrograma) {
  ModeloDefiniciones modelo;
  QStringList errores = Comprobar(carpetaFuentes, &modelo);
  if (errores.isEmpty()) EscritorBases::booEscribir(modelo, carpetaPrograma, errores);
  return errores;
}

}  // namespace quelt
