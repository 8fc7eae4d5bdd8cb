#pragma once

#include "sibling/punterosdatos.h"
#include "sibling/tipodato.h"

#include <QString>

namespace quelt {

// One field of a record definition (a row of DefRegistros_Campos).
class DefinicionCampo {
 public:
  DefinicionCampo() = default;
  DefinicionCampo(const QString& nombre, const TipoDato& tipo);

  QString strNombre() const { return nombre_; }
  // Description in the given language (empty: the current one).
  QString strDescripcion(const QString& idioma = {}) const;
  const TipoDato& objTipo() const { return tipo_; }
  // Box counter (CONTADORPARTIDA of a declaration file); 0 when the field is
  // not a box.
  qint64 lngContador() const { return contador_; }
  // Printed box number on the form; 0 when it has none.
  qint64 lngPartida() const { return partida_; }
  int intLongitud() const { return longitud_; }
  // Decimals of a number field: the definition's value, else the type's.
  int intDecimales() const { return decimales_ >= 0 ? decimales_ : tipo_.intDecimales(); }
  // Column that holds the field in a table; the field's own name by default.
  QString strColumna() const { return columna_.isEmpty() ? nombre_ : columna_; }
  // RG and LS fields: the definition of the child record or of the rows.
  QString strDefinicion() const { return definicion_; }
  DefRegistroPtr objDefinicionHija() const { return definicionHija_; }
  // LS fields of a declaration: the table of the declaration file that holds
  // the rows; the field's own name by default.
  QString strTabla() const { return tabla_.isEmpty() ? nombre_ : tabla_; }
  // LS fields whose table holds the rows of several lists: the rows of this
  // list are those whose field strFiltroCampo holds strFiltroValor (the list
  // writes it into its rows); both empty for a table of its own.
  QString strFiltroCampo() const { return filtroCampo_; }
  QString strFiltroValor() const { return filtroValor_; }

  // Set up by the application server when it reads the definitions.
  void EstablecerDescripciones(const QString& cas, const QString& eus);
  void EstablecerContador(qint64 contador, qint64 partida);
  void EstablecerFormato(int longitud, int decimales);
  void EstablecerColumna(const QString& columna) { columna_ = columna; }
  void EstablecerHija(const QString& definicion, const QString& tabla);
  void EstablecerDefinicionHija(DefRegistroPtr definicion) { definicionHija_ = std::move(definicion); }
  // "FIELD=VALUE", as the definitions write it; an empty text removes it.
  void EstablecerFiltro(const QString& filtro);

 private:
  QString nombre_;
  TipoDato tipo_;
  QString descripcionCas_;
  QString descripcionEus_;
  qint64 contador_ = 0;
  qint64 partida_ = 0;
  int longitud_ = 0;
  int decimales_ = -1;
  QString columna_;
  QString definicion_;
  QString tabla_;
  QString filtroCampo_;
  QString filtroValor_;
  DefRegistroPtr definicionHija_;
};

}  // namespace quelt
