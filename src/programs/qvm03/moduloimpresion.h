#pragma once

#include "output/parametrosmodulo.h"
#include "registromodulo.h"

#include <QString>
#include <QStringList>

namespace quelt {

class DatosImpresion;
class EntornoModulo;

// One run of the print module over its parameter file: it reads the
// print-data file through the layout that wrote it and
// - with FICHEROINTERNET filled, writes the internet filing file there;
// - with OPCIONES filled (loose sheets: section codes, comma-separated), or
//   with neither (official forms), prints the forms, one sheet per section,
//   for each copy the copy counts ask for: on the printer named by
//   IMPRESORA when there is one of that name, else into a PDF file in the
//   declarations folder (DATOS) of the work folder, named after the tax
//   number and the model.
// It lists what it made (one receipt a line) in FICHEROSALIDA and every
// event in the error log FICHEROERRORES; "GRV" there means the output must
// not be used (a file it cannot read, an unknown record, a missing required
// value, an output it cannot write).
class ModuloImpresion {
 public:
  // The exit code: 0 when the log was written (whatever it says), 2 when
  // there was nowhere to write it.
  int intEjecutar(const QString& ficheroParametros);

 private:
  void Internet(EntornoModulo& entorno, const DatosImpresion& datos);
  void Impresos(EntornoModulo& entorno, const DatosImpresion& datos);

  ParametrosModulo parametros_;
  RegistroModulo registro_;
  QStringList justificantes_;
};

// Writes a receipt list (one line each, Windows-1252, CR LF) and the log
// of a run; the exit code of the run: 0, or 2 when the log could not be
// written.
int intTerminarModulo(EntornoModulo& entorno, const QString& salida, const QStringList& justificantes,
                      const QString& registro);

}  // namespace quelt
