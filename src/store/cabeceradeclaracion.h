#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

// One entry of the declaration catalogue (record CABECERA_DECLARACION): the
// header data of one declaration file, so that the declarations can be
// listed and chosen without opening every file. All fields are texts except
// the file length. Dates are "YYYY/MM/DD" and times "HH:MM:SS".
struct CabeceraDeclaracion {
  QString strFichero;          // FICHERO: file name, trimmed and upper-cased
  QString strTipoFichero;      // TIPO_FICHERO: "A" this year, "B" last year
  qint64 lngTamano = 0;        // TAMAÑO: file length in bytes
  QString strFecha;            // FECHA: last-write date
  QString strHora;             // HORA: last-write time
  QString strNif;              // NIF (box 1)
  QString strNombre;           // NOMBRE (box 2)
  QString strModelo;           // MODELO (box 1213)
  QString strTipoModelo;       // TIPO_MODELO: "N", "B" (boxes 37) or "A" (38)
  QString strPeriodoInicio;    // PERIODO_INICIO (box 482)
  QString strPeriodoFin;       // PERIODO_FIN (box 483)
  QString strEjercicio;        // EJERCICIO: the year of PERIODO_INICIO
  QString strPrintFecha;       // PRINT_FECHA (box 1221 or the print stamp)
  QString strPrintHora;        // PRINT_HORA (box 1346 or the print stamp)
  QString strPrintTipo;        // PRINT_TIPO: kind of the last output
  QString strFicheroAnterior;  // FICHERO_ANTERIOR (box 1229)

  // The field names of the record, in column order.
  static const QStringList& campos();

  // Field access by name (names compared without regard to case); TAMAÑO
  // as its decimal text. An unknown name reads "" and writes nothing.
  QString strValor(const QString& campo) const;
  bool establecerValor(const QString& campo, const QString& valor);

  friend bool operator==(const CabeceraDeclaracion&, const CabeceraDeclaracion&) = default;
};

// The catalogue's list: the entries are shared so that the windows can hold
// and sort the very objects the catalogue keeps.
using ListaCabeceras = QList<std::shared_ptr<CabeceraDeclaracion>>;

}  // namespace quelt
