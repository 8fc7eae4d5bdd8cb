#pragma once

#include "pages/template/dialogocaja.h"

namespace quelt {

// The one-box dialog for the name of an administrator of a foreign company
// (window frmDAT_ADM_EMP, key DAT_ADM_EMP). Accepting reads and validates
// the row like any page, refuses a blank name with message 1 of its group,
// and hands the name back, as typed, in the page member strAdministrador.
class DAT_ADM_EMP final : public DialogoCaja {
 public:
  static const QString kAdministrador;  // "strAdministrador"

  DAT_ADM_EMP() : DialogoCaja(kAdministrador, 1) {}
};

}  // namespace quelt
