#pragma once

#include <QString>

#include "common/resultado.h"

namespace quelt {

class RegistroDatos;

// The text a box shows for a field, and the field's value from what a box
// holds, by the field's type:
// - amounts: the screen form of the common module ("1.234,50", "" for zero);
// - other numbers: "," before the field's decimals, no thousands separator
//   ("2003", "12,50");
// - dates: DD/MM/YYYY; marks: "1" or "0"; texts as stored.
// An empty text makes the field empty.
QString strValorPantalla(const RegistroDatos& registro, const QString& campo);
// False (the field unchanged) for a field the record lacks or a text that
// does not fit its type. An amount out of range keeps its rounded fraction
// and gives its failure in `aviso`, for the caller to show
// (sibling/ui/valorpantallaventana.h does).
bool booValorDesdePantalla(RegistroDatos& registro, const QString& campo, const QString& texto, Resultado& aviso);

}  // namespace quelt
