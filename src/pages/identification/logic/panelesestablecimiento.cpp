/*
 * Turns the premises key into the panels to show, and uses the same answer to empty the fields of
 * the hidden ones. Both uses go through `deClave`, so what is shown and what is kept cannot drift
 * apart.
 */
#include "pages/identification/logic/panelesestablecimiento.h"

#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

PanelesEstablecimiento::Disposicion PanelesEstablecimiento::deClave(const QString& clave) {
  const QString c = clave.trimmed();
  if (c.isEmpty() || c == u"PR"_s) return {true, false, false};
  if (c == u"CE"_s) return {true, true, false};
  if (c == u"AR"_s) return {true, true, true};
  // An unknown key leaves `booConocida` false, which callers must check before trusting the two
  // panel flags.
  return {};
}

const QStringList& PanelesEstablecimiento::colCamposArrendador() {
  static const QStringList campos{u"NIF"_s, u"PROVINCIA"_s, u"COD_PRO"_s, u"MARCA"_s};
  return campos;
}

const QStringList& PanelesEstablecimiento::colCamposAlquiler() {
  static const QStringList campos{u"IMPORTE_ALQ"_s};
  return campos;
}

bool PanelesEstablecimiento::booLimpiarOcultos(RegistroDatos& fila) {
  const Disposicion d = deClave(fila.strValor(u"CLAVE"_s));
  if (!d.booConocida) return false;
  QStringList ocultos;
  if (!d.booArrendador) ocultos += colCamposArrendador();
  if (!d.booAlquiler) ocultos += colCamposAlquiler();
  bool limpiado = false;
  // The call to `EstablecerNulo` stands before the `||` so that it runs for each field even after
  // one was emptied. With key "CE" only IMPORTE_ALQ is in the list; the lessor's fields stay.
  for (const QString& campo : ocultos)
    if (fila.booTieneCampo(campo) && !fila.booEsNulo(campo)) limpiado = fila.EstablecerNulo(campo) || limpiado;
  return limpiado;
}

}  // namespace quelt
