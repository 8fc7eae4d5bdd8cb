#pragma once

#include "pages/template/logic/reglaslista.h"

#include <QString>

namespace quelt {

// The establishments page (frmREL_EST_G): its check box "no establishment"
// (the box of the screen field MARCA, with its label) can be changed only
// while the list is empty, and no row can be added while it is marked: Nuevo
// then shows text 8 of message group REL_EST_G and does nothing more.
class ReglasEstablecimientos final : public ReglasLista {
 public:
  static const QString kVentana;

  void Refrescado(CicloLista& lista) override;
  bool booComando(CicloLista& lista, int comando) override;
};

}  // namespace quelt
