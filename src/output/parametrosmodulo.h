#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quelt {

// The parameter file of the print module: an INI file with the single
// section "Parametros", written by the presentation road before the run and
// read by the module. The file carries no destination code: a filled
// FICHEROINTERNET asks for the internet filing file, filled OPCIONES for
// loose sheets, both empty for the official forms.
struct ParametrosModulo {
  QString strFicheroDatos;      // FICHERODATOS: the print-data file
  QString strFicheroErrores;    // FICHEROERRORES: the error log the module writes
  QString strFicheroInternet;   // FICHEROINTERNET: the internet filing file, "" otherwise
  qint16 intCopiasInteresado = 0;      // COPIASINTERESADO
  qint16 intCopiasAdministracion = 0;  // COPIASADMINISTRACION
  QString strFicheroSalida;     // FICHEROSALIDA: the output list (one receipt a line)
  QString strOpciones;          // OPCIONES: the loose sheets, comma-separated, "" otherwise
  QString strImpresora;         // IMPRESORA: the printer's device name
  QString strKzr = QStringLiteral("S");  // KZR
  QString strIdioma;            // IDIOMA: "C" Spanish, "E" Basque

  // The keys with their values, in the order they are written.
  QList<QPair<QString, QString>> colClaves() const;
  // Writes the file (a program path) with every key in that order, at once
  // and atomically; false, with the system's reason, when it cannot.
  bool booEscribir(const QString& fichero, QString& error) const;
  // Reads the keys of a file (missing keys stay empty, copy counts 0);
  // false, with the reason, when the file is missing or unreadable.
  static bool booLeer(const QString& fichero, ParametrosModulo& parametros, QString& error);
};

}  // namespace quelt
