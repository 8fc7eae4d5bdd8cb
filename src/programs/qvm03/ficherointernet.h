#pragma once

#include "datosimpresion.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quelt {

class GestorFicheros;

// The internet filing file of a declaration, in the layout
// MODIMP\_TAB\F_INT_200.TXT (see there): a header line "CAB" with the model,
// the year, the tax number, the name, the count of the lines that follow it
// and their check sum, one line "PAR" per filled box in the order of the
// print data, and a totals line "TOT". Windows-1252, CR LF after every line.
class FicheroInternet {
 public:
  // The file's bytes; false, with the field and value refused, when a value
  // does not fit the layout (nothing is ever cut).
  static bool booComponer(GestorFicheros& formato, const IdentificacionImpresa& identificacion,
                          const QList<CasillaImpresa>& casillas, QByteArray& bytes, QString& error);
};

}  // namespace quelt
