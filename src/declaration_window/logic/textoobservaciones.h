#pragma once

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

namespace quelt {

// The remarks of a declaration as text and as rows of its list
// OBSERVACIONES (CLAVE "OBS", CLAVE_INSERCION "K_" and the row number,
// TEXTO one line of at most 75 characters).
class TextoObservaciones {
 public:
  static const QString kLista;  // "OBSERVACIONES"
  static constexpr int kAnchoLinea = 75;
  static constexpr int kMaxLineas = 99;

  // The rows' TEXTO in row order, a carriage return and line feed between
  // two rows.
  static QString strUnirFilas(const ListaRegistros& lista);

  // The text as lines: trimmed of blanks at both ends, split at each
  // carriage return (line feeds are dropped; an empty line between two
  // breaks counts, a last empty line does not), each line then cut to 75
  // characters after its last blank up to position 76 (trailing blanks off
  // the first part, leading blanks off the rest), or hard at 75 when there
  // is none.
  static QStringList colLineas(const QString& texto);
  // The line-splitting step alone.
  static QStringList colDescomponerCadena(const QString& texto);
  // The 75-character rule for one line, appended to `lineas`.
  static void AgregarLinea(QStringList& lineas, const QString& linea);

  // A new list of the definition's rows holding the lines, numbered from 1;
  // nullptr when a row cannot take its values (nothing half made is given).
  static ListaPtr objNuevaLista(const DefRegistroPtr& definicionFila, const QStringList& lineas);
};

}  // namespace quelt
