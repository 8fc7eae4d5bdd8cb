#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quelt::pruebas {

// A window that leaves an empty strip along its bottom: more room below its
// lowest control than above its highest one or beside its first (a size
// grip aside). Says how large the strip is; nothing when there is none.
std::optional<QString> franjaAbajo(const QWidget& ventana);

}  // namespace quelt::pruebas
