#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

class ServidorAplicaciones;

// The texts of a program of the output roads (the print module's group
// QVM03 of table Mensajes, unless another group is named) in the language
// of the run: "E" Basque, anything else Spanish.
class TextosModulo {
 public:
  enum Texto {
    kTituloImpreso = 1,       // the form's title, %1 the model
    kEjemplarInteresado = 2,  // the copy for the taxpayer
    kEjemplarAdministracion = 3,
    kNif = 4,                 // %1 the tax number
    kRazonSocial = 5,         // %1 the name
    kColumnaCasilla = 6,
    kColumnaDescripcion = 7,
    kColumnaValor = 8,
    kPagina = 9,              // %1 this page, %2 of how many
    kApartado = 10,           // %1 the section code: a section without a title
    kSinCasillas = 11,        // a loose sheet without a filled box
    kParametros = 20,         // the log: %1 the parameter file
    kFormato = 21,            // %1 a layout file
    kDatos = 22,              // %1 the print-data file, %2 why
    kRegistroDesconocido = 23,  // %1 the line, %2 its record type
    kObligatorio = 24,        // %1 what is missing
    kCasillaDesconocida = 25,   // %1 the box, %2 the model
    kEscritura = 26,          // %1 a file, %2 why
    kDefiniciones = 27,       // %1 the definitions database
    kValorErroneo = 28,       // %1 the line, %2 the record type
    kSinCopias = 29,
    kHojaDesconocida = 30,    // %1 the sheet, %2 the model
    kImpresion = 31,          // %1 how many pages
    kInternet = 32,           // %1 how many boxes
    kImpresora = 33,          // %1 the printer: it cannot be used
    kAvisoDefiniciones = 34,  // %1 what the definitions said
    kJustificantePdf = 40,    // receipts: %1 the PDF
    kJustificanteImpresora = 41,  // %1 the printer
    kJustificanteInternet = 42,   // %1 the internet filing file
    kJustificanteHojas = 43,      // %1 the PDF of loose sheets
  };

  TextosModulo(ServidorAplicaciones& servidor, const QString& idioma, const QString& grupo = QStringLiteral("QVM03"));
  QString strIdioma() const { return idioma_; }  // "C" or "E"
  QString strTexto(int numero, const QStringList& valores = {}) const;

 private:
  ServidorAplicaciones& servidor_;
  QString idioma_;
  QString grupo_;
};

}  // namespace quelt
