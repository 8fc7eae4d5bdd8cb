#pragma once

#include <QString>

class QAbstractButton;

namespace quelt {

class PantallaApartado;

// What the hooks of the establishment and partner pages look up by field
// name through the screen definition, beside the detail template's helpers.
class AyudasDetalle {
 public:
  // The text of the entry box bound to the field ("" when there is none).
  static QString strTexto(PantallaApartado& pagina, const QString& campo);
  // The check box bound to the field; nullptr when there is none.
  static QAbstractButton* objCasilla(PantallaApartado& pagina, const QString& campo);
  // The label of the province-or-country box and its picker follow the
  // resident mark: message 1 (resident, "DPROV") or 2 (non-resident,
  // "DPAIS") of the page key's group.
  static void RotuloProvincia(PantallaApartado& pagina, const QString& campo, bool noResidente);
};

}  // namespace quelt
