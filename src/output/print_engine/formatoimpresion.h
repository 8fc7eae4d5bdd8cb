#pragma once

#include <QString>

namespace quelt {

class GestorFicheros;
class ServidorAplicaciones;

// Loads the print-data layout (a program path) into the layout engine and
// checks that it has every record type and field the print-data file is
// written with; false when it cannot be used, with the message for the user
// (it names the file and what is wrong with it) in `mensaje`.
bool booCargarFormatoImpresion(GestorFicheros& formato, const QString& ruta, ServidorAplicaciones& servidor,
                               QString& mensaje);

}  // namespace quelt
