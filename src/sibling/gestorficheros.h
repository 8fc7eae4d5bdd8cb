#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

// Kinds of field of a record layout, by their code in the layout file.
enum class TipoCampoFormato {
  Texto,     // "A": left-aligned, blanks on the right
  Digitos,   // "N": digits only, right-aligned, zeros on the left
  Entero,    // "S": a whole number with an optional leading "-", right-aligned, blanks on the left
  Registro,  // "R": the record type's own name, set by the empty line and never written
};

struct CampoFormato {
  QString strNombre;
  int intPosicion = 0;  // 1-based column of its first character
  int intLongitud = 0;
  TipoCampoFormato tipo = TipoCampoFormato::Texto;
  QString strDescripcion;
  bool booNumerico() const { return tipo == TipoCampoFormato::Digitos || tipo == TipoCampoFormato::Entero; }
};

struct RegistroFormato {
  QString strTipo;
  QList<CampoFormato> campos;  // in line order, added by booAgregarCampo
  int intLongitud = 0;         // every line of the type is this long
  // A field by its name, compared without regard to letter case.
  const CampoFormato* objCampo(const QString& nombre) const;
  // Adds a field at the end of the line, where its position follows;
  // false (and nothing added) when the type has a field of that name.
  bool booAgregarCampo(CampoFormato campo);

 private:
  // Plain ASCII names are found by their upper-case key; any other name
  // in the type keeps QString's case-insensitive comparison, field by field.
  QHash<QString, qsizetype> indice_;
  bool soloAscii_ = true;
};

// The record-layout engine: makes and reads fixed-layout text lines by
// record type and field name, after loading a layout file.
//
// A layout file is UTF-8 text, tab-separated, one field per line; lines that
// begin with "#" and blank lines are skipped. The first other line is the
// header naming the columns (in any order):
//   REGISTRO     the record type; several types that share their fields are
//                written separated by ","
//   CAMPO        the field's name, unique within its record type
//   LONGITUD     its width in characters (at least 1)
//   TIPO         A, N, S or R (see TipoCampoFormato)
//   DESCRIPCION  what it holds (for the reader only)
// A record type's fields follow one another in file order from column 1, so
// positions are never written: they follow from the widths. A layout whose
// record types carry an "R" field tells its lines apart by it.
//
// Values are written unpadded and placed by the engine. A value is refused
// (booEscribirCampo answers false, the line keeps its content, fallo() says
// why) when the field is unknown, when the line is not a line of the type,
// when a number holds anything but digits (and its "-"), when the value is
// wider than the field (a number is never cut) or when a character has no
// byte in the Windows-1252 code page. An empty value blanks the field.
class GestorFicheros {
 public:
  enum class Fallo {
    Ninguno,
    FicheroIlegible,   // the layout file cannot be read
    LineaErronea,      // a line of the layout lacks a column or has a bad width or type
    CampoRepetido,     // a field twice in one record type
    SinRegistros,      // the layout defines no record type
    TipoDesconocido,   // a record type the layout lacks (or "" in a layout of several types)
    CampoDesconocido,  // a field the record type lacks, or its "R" field
    LineaAjena,        // the line is not as long as the type's lines
    NoNumerico,        // a number field given something other than a number
    NoCabe,            // the value is wider than its field
    Caracter,          // a character without a byte in the code page
  };

  // Loads the layout file at that program path; false (and the loaded
  // layout emptied) when it cannot be read or is not a valid layout.
  bool booCargarFormato(const QString& ruta);
  bool booCargado() const { return !registros_.isEmpty(); }

  // The empty line of a record type: every field blank but the record type's
  // own; "" for a type the layout lacks.
  QString strNuevaLinea(const QString& tipo) const;
  // Sets one field of a line of that type (see the class comment).
  bool booEscribirCampo(QString& linea, const QString& valor, const QString& campo, const QString& tipo);
  // The content of a field of a line, as it stands in the line (padding
  // included); a line shorter than the type's reads as if filled with
  // blanks. "" for an unknown field. An empty type stands for the layout's
  // only record type.
  QString strLeerCampo(const QString& linea, const QString& campo, const QString& tipo = {}) const;
  // The record type of a line, by its "R" field; "" when no type matches.
  QString strTipoLinea(const QString& linea) const;

  QStringList colTiposRegistro() const { return orden_; }
  const RegistroFormato* objRegistro(const QString& tipo) const;

  // Why the last load or write failed; the layout line and the offending
  // text (a file path, a width, a field or record type name, a value).
  Fallo fallo() const { return fallo_; }
  int intLineaFallo() const { return lineaFallo_; }
  QString strDetalleFallo() const { return detalleFallo_; }

 private:
  bool fallar(Fallo fallo, int linea = 0, const QString& detalle = {});

  QHash<QString, RegistroFormato> registros_;  // upper-cased type -> layout
  QStringList orden_;                          // types in file order
  Fallo fallo_ = Fallo::Ninguno;
  int lineaFallo_ = 0;
  QString detalleFallo_;
};

}  // namespace quelt
