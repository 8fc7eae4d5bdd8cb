#pragma once

#include <QString>

namespace quelt {

class RegistroDatos;

// A text of a page into its field (sibling/valorpantalla.h), an amount out
// of range told to the user at once.
bool booValorDesdePantalla(RegistroDatos& registro, const QString& campo, const QString& texto);

}  // namespace quelt
