#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace quelt {

// The main window's size and place as the user left it, kept in the
// program INI (section "Ventana Principal") from one run to the next.
struct PosicionVentanaPrincipal {
  QRect rectNormal;  // its place when not maximised
  bool booMaximizada = false;

  // What the file holds; nothing when it holds no usable size.
  static std::optional<PosicionVentanaPrincipal> leer(const QString& ficheroIni);
  // False when the file could not be written.
  bool booEscribir(const QString& ficheroIni) const;
};

}  // namespace quelt
