#pragma once

#include <QList>
#include <QString>

namespace quelt {

class GestorFicheros;

// One filled box of the print data (an "A03" line), as the print module
// prints it and files it.
struct CasillaImpresa {
  qint32 lngPartida = 0;
  QString strTipo;           // IM, N0, N3, PR, MR, FE, EP, TX
  bool booNegativa = false;  // numbers: below zero
  qint64 lngNumero = 0;      // IM whole cents, N0 units, N3 and PR thousandths (absolute)
  QString strTexto;          // MR "X" or "", FE "DD/MM/YYYY", EP and TX the text

  bool booNumerica() const;
  // The value as a box of the program shows it: amounts "1.234,50" (a zero
  // amount "0,00"), numbers with "," before their decimals, dates
  // DD/MM/YYYY, marks "X", texts as they are.
  QString strValorPantalla() const;
};

// The identification of the declaration (the "A01" line).
struct IdentificacionImpresa {
  QString strModelo;
  QString strEjercicio;
  QString strNif;
  QString strRazonSocial;
  QString strFechaFin;  // end of the tax period, DDMMAAAA ("00000000" none)
};

// The print-data file read back through the layout that wrote it: the
// identification, the filled boxes in file order, and every line that the
// module cannot use.
class DatosImpresion {
 public:
  struct LineaErronea {
    int intLinea = 0;    // 1-based
    QString strTipo;     // its record type, "" when none is known
    bool booDesconocida = true;  // an unknown record type, else a bad value
  };

  // Reads the file (a program path, Windows-1252, CR LF); false, with the
  // system's reason, when it cannot be read.
  bool booLeer(const QString& ruta, const GestorFicheros& formato, QString& error);

  bool booIdentificada() const { return identificada_; }
  const IdentificacionImpresa& objIdentificacion() const { return identificacion_; }
  const QList<CasillaImpresa>& colCasillas() const { return casillas_; }
  const QList<LineaErronea>& colErroneas() const { return erroneas_; }

 private:
  bool booLeerCasilla(const GestorFicheros& formato, const QString& linea, const QString& tipo);

  bool identificada_ = false;
  IdentificacionImpresa identificacion_;
  QList<CasillaImpresa> casillas_;
  QList<LineaErronea> erroneas_;
};

}  // namespace quelt
