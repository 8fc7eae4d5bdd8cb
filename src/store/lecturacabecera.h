#pragma once

#include "store/cabeceradeclaracion.h"

#include <QString>

namespace quelt {

// Reads the header boxes of a declaration file (native path), opened
// read-only, into a catalogue entry: NIF, name, model, model kind, period,
// print date and time and the file it was made from. Boxes without a row
// keep the entry's value. Shows nothing: false leaves the reason in error
// (not a database, no table PARTIDAS) and the entry may be partly filled.
bool booLeerCabecera(const QString& rutaNativa, qint32 ejercicio, CabeceraDeclaracion& entrada,
                     QString& error);

}  // namespace quelt
