#pragma once

#include <QString>
#include <QStringView>

#include "common/importes.h"

namespace quelt {

// The amount conversions for the code that talks to the user: those of
// common/importes.h, with the failure of a text out of range shown at once
// (the module's title, the information icon).

Moneda curBAS_VAL(const QString& texto, QStringView unidad = kUnidadEuros);
Moneda curPAN_VAL(const QString& texto, QStringView unidad = kUnidadEuros);
Moneda curCrearCurrency(const QString& signo, const QString& entero, const QString& fraccion,
                        QStringView unidad = kUnidadEuros);

}  // namespace quelt
