#pragma once

#include "pages/template/logic/reglaslista.h"

#include <QString>

namespace quelt {

// The rules of the list of companies under international fiscal
// transparency (window frmTRANS_FIS_INT) beside its profile: a new company
// only while the declaration is under that regime (state 17), else message
// 10 of group TRANS_FIS_INT and nothing more; and a deleted company takes
// its administrators with it.
class ReglasTransparenciaInternacional final : public ReglasLista {
 public:
  static const QString kVentana;  // "frmTRANS_FIS_INT"

  bool booComando(CicloLista& lista, int comando) override;
  void Borrada(CicloLista& lista, const RegistroDatos& fila) override;
};

}  // namespace quelt
