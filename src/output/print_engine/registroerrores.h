#pragma once

#include <QString>

namespace quelt {

// What the error log of a sibling program (the print module, the register
// program) says about its run. The log is a text file in the Windows-1252
// code page, one event a line, laid out as MODIMP\_TAB\F_LOG_200.TXT says;
// a line whose TIPO_ERROR, without surrounding blanks, is exactly "GRV" or
// "GRAVE" reports an error that makes the output unusable. Lines that are
// blank are skipped.
enum class EstadoRegistroErrores {
  SinErrorGrave,
  ErrorGrave,
  SinRegistro,  // the program left no log: its run cannot be trusted
  Ilegible,     // the log, or its layout, cannot be read
};

// Reads the log at `registro` with the layout at `formato` (program
// paths); `detalle` receives the reason when the log cannot be read.
EstadoRegistroErrores estadoRegistroErrores(const QString& registro, const QString& formato, QString& detalle);

// Whether a value of TIPO_ERROR reports a grave error.
bool booTipoErrorGrave(const QString& tipo);

}  // namespace quelt
