#pragma once

#include "shell/logic/dialogosinstalacion.h"

namespace quelt {

// The installation questions asked with the program's modal dialogs.
class DialogosInstalacionQt final : public DialogosInstalacion {
 public:
  bool booRed() override;
  std::optional<QString> strRutaRed() override;
};

}  // namespace quelt
