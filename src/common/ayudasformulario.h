#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

#include "common/resultado.h"

namespace quelt {

// Splits a number text into sign ("+" or "-"), integer digits and decimal
// digits for fixed-width output. The decimal separator is guessed as by
// voidTrocearNumeroSinSeparador. A width greater than 0 pads the integer
// with "0" on the left (or keeps its rightmost digits) and the decimals
// with "0" on the right (or keeps their leftmost digits: no rounding).
void DescomponerNumero(const QString& numero, QString& signo, QString& entero, QString& decimales,
                       qint32 anchoEntero, qint32 anchoDecimales);

// Opens a file (program path) with the program associated with it, through
// the shell of abridorprogramas.h: verb "open", the number as parameter
// text, the working folder (program path, may be empty). When the shell
// cannot open it, the failure is titled "Abrir con programa asociado", for
// the caller to show.
[[nodiscard]] Resultado booAbrirConProgramaAsociado(WId ventana, const QString& fichero, qint32 parametro,
                                 const QString& carpetaTrabajo);

}  // namespace quelt
