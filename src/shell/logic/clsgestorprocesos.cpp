/*
 * Launches a program through EjecutarProceso after translating its path, and tells the user about
 * a failed start before returning false.
 */
#include "shell/logic/clsgestorprocesos.h"

#include "common/interaccionusuario.h"
#include "common/procesoexterno.h"
#include "common/textosprograma.h"

namespace quelt {

QString clsGestorProcesos::strProgramaNativo(const QString& p_strPrograma) {
  // Without the quelt:: prefix the name would find this method itself and recurse without end.
  return quelt::strProgramaNativo(p_strPrograma);
}

bool clsGestorProcesos::booLanzarProceso(const QString& p_strPrograma,
                                         const QStringList& p_argumentos, bool p_booEsperar) {
  if (p_strPrograma.trimmed().isEmpty()) return true;
  const ResultadoProceso r = EjecutarProceso(strProgramaNativo(p_strPrograma), p_argumentos, p_booEsperar);
  if (r.booIniciado()) return true;
  // The system's own description is preferred; text 21 with the caller's path stands in when it is
  // empty.
  informar(strTextoPrograma(QStringLiteral("PROGRAMA"), 20), r.strError.isEmpty() ? strTextoPrograma(QStringLiteral("PROGRAMA"), 21).arg(p_strPrograma) : r.strError);
  return false;
}

}  // namespace quelt
