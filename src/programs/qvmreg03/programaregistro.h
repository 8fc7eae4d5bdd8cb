#pragma once

#include "output/parametrosregistro.h"
#include "registromodulo.h"

#include <QString>
#include <QStringList>

namespace quelt {

class DatosImpresion;
class EntornoModulo;
class TextosModulo;

// One run of the commercial-register program over its parameter file. It
// reads this year's print-data file and, when FICHERODATOS2 names one, last
// year's (of the same declarant), and takes their balance sheet and profit
// and loss account (the amount boxes of the sections BAL_<model> and
// PYG_<model>):
// - with FICHEROSALIDA filled, writes the register deposit file there in the
//   layout REGMER\_TAB\F_RM_200.TXT, whole or not at all, so that a failed
//   run leaves an earlier file as it was;
// - else prints the two statements, each box with this year's and last
//   year's amounts, as the print module prints its forms (the copies for the
//   interested party and for the register), on the printer IMPRESORA or into
//   a PDF in the declarations folder.
// Every event goes to the error log FICHEROERRORES; "GRV" there means the
// output must not be used.
class ProgramaRegistro {
 public:
  // The exit code: 0 when the log was written, 2 when there was nowhere to
  // write it.
  int intEjecutar(const QString& ficheroParametros);

  // The statement a section belongs to: "B" the balance sheet, "P" the
  // profit and loss account, "" neither.
  static QString strEstado(const QString& apartado);

 private:
  void Fichero(EntornoModulo& entorno, const TextosModulo& textos, const DatosImpresion& actual,
               const DatosImpresion* anterior);
  void Impresos(EntornoModulo& entorno, const TextosModulo& textos, const DatosImpresion& actual,
                const DatosImpresion* anterior);

  ParametrosRegistro parametros_;
  RegistroModulo registro_;
  QStringList justificantes_;
};

}  // namespace quelt
