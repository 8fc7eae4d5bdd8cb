#pragma once

#include "output/parametrosmodulo.h"
#include "registromodulo.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class clsImpresion;
class DatosImpresion;
class GestorFicheros;
class ServidorAplicaciones;
class TextosModulo;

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
  ModuloImpresion();
  ~ModuloImpresion();

  // The exit code: 0 when the log was written (whatever it says), 2 when
  // there was nowhere to write it.
  int intEjecutar(const QString& ficheroParametros);

 private:
  bool booPreparar();
  bool booLeerDatos(DatosImpresion& datos);
  void Internet(const DatosImpresion& datos);
  void Impresos(const DatosImpresion& datos);
  QString strCarpetaDeclaraciones() const;
  void Grave(int texto, const QStringList& valores = {});

  ParametrosModulo parametros_;
  RegistroModulo registro_;
  QStringList justificantes_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<GestorFicheros> formatoDatos_;
  std::unique_ptr<GestorFicheros> formatoInternet_;
  std::unique_ptr<clsImpresion> impresion_;
  std::unique_ptr<TextosModulo> textos_;
};

}  // namespace quelt
