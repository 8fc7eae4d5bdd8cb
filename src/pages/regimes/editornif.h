#pragma once

#include "pages/template/dialogocaja.h"

namespace quelt {

// The editors of a row of the group volume-of-operations lists
// (frmVOLUMEN_OPER_LSTG_G, frmVOLUMEN_OPER_LSTNR_G): one box, the NIF,
// handed back as typed in strNif once accepted and valid (empty after a
// cancel, which the page takes as adding nothing); "..." (cmdPantalla 0)
// shows the control-character dialog and changes nothing.
class EditorNif final : public DialogoCaja {
 public:
  static const QString kNif;  // "strNif"

  EditorNif() : DialogoCaja(kNif) {}
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
};

}  // namespace quelt
