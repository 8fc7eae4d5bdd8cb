#pragma once

#include <QString>

#include <optional>

namespace quelt {

// The two questions of the first-run installation. The program answers them
// with its modal dialogs; tests answer them from a script.
class DialogosInstalacion {
 public:
  virtual ~DialogosInstalacion() = default;
  // The type of installation: true for a network one.
  virtual bool booRed() = 0;
  // The network work folder, already trimmed and created; nothing when the
  // user cancels.
  virtual std::optional<QString> strRutaRed() = 0;
};

}  // namespace quelt
