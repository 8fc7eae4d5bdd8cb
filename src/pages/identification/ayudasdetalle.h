#pragma once

#include <QString>

class QWidget;

namespace quelt {

class CampoPantalla;
class PantallaApartado;

// What the detail pages' hooks look up on their page, by field name through
// the screen definition (never by fixed position).
class AyudasDetalle {
 public:
  static CampoPantalla* objCampo(PantallaApartado& pagina, const QString& campo);
  // The control bound to the field; nullptr when there is none.
  static QWidget* objControl(PantallaApartado& pagina, const QString& campo);
  // The text of the entry box bound to the field ("" when there is none).
  static QString strTexto(PantallaApartado& pagina, const QString& campo);
  static void Texto(PantallaApartado& pagina, const QString& campo, const QString& texto);
  // Whether the check box bound to the field (or, with `indice`, check box
  // chk(indice)) is ticked.
  static bool booMarcada(PantallaApartado& pagina, const QString& campo);
  // Enables or disables the entry box bound to the field, both states.
  static void Habilitar(PantallaApartado& pagina, const QString& campo, bool habilitada);
  // The label of the province-or-country box and its picker follow the
  // resident mark: message 1 (resident, "DPROV") or 2 (non-resident,
  // "DPAIS") of the page key's group.
  static void RotuloProvincia(PantallaApartado& pagina, const QString& campo, bool noResidente);
  // The picker of the box's field, through the interface agent; `comoTexto`
  // as the agent takes it.
  static void SeleccionarValor(PantallaApartado& pagina, int indice, bool comoTexto);
};

}  // namespace quelt
