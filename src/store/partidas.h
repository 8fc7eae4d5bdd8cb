#pragma once

#include "common/resultado.h"

#include <QList>
#include <QString>

namespace quelt {

class ConexionBD;

// Single boxes of an open declaration database: table PARTIDAS holds one
// row (CONTADORPARTIDA, VALOR) per box with a value. The schema is "main"
// or the name of an attached declaration file.

// Sets one box: the value is trimmed; a blank value removes the box; a
// counter of 0 or less does nothing. An error gives false and adds its
// message, titled "GestorDeclaraciones:booGrabarPartida", to avisos.
bool booGrabarPartida(ConexionBD& bd, qint32 contador, const QString& valor, QList<Resultado>& avisos);

// The box's value trimmed; "" when it has no row or a null value. An error
// adds its message, titled "GestorDeclaraciones:strRecuperarPartida", to
// avisos.
QString strRecuperarPartida(ConexionBD& bd, qint32 contador, QList<Resultado>& avisos,
                            const QString& esquema = QStringLiteral("main"));

// Whether a box value counts as ticked: "X", "S" or "1" without regard to
// case or blanks.
bool booMarcada(const QString& valor);

}  // namespace quelt
