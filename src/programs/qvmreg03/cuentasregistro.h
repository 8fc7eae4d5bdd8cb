#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace quelt {

class clsImpresion;
class DatosImpresion;

// The boxes of the annual accounts of a declaration and of last year's, box
// by box: the balance sheet first, then the profit and loss account, each in
// the order of this year's print data, then the boxes only last year had.
struct CuentaRegistro {
  QString strEstado;  // "B" balance sheet, "P" profit and loss account
  qint32 lngPartida = 0;
  qint32 intFila = -1;          // this year's box in the print data, -1 none
  qint32 intFilaAnterior = -1;  // last year's, -1 none
  qint64 lngImporte = 0;        // cents, with sign
  qint64 lngImporteAnterior = 0;
};

QList<CuentaRegistro> colCuentasRegistro(clsImpresion& impresion, const DatosImpresion& actual,
                                         const DatosImpresion* anterior);

// The lines of the abbreviated accounts (REGMER\_TAB\F_RM_ABR.TXT): for
// each model, each line with the boxes it sums, in the file's order.
class LineasAbreviadas {
 public:
  struct Linea {
    qint32 lngLinea = 0;
    QList<qint32> colPartidas;
  };

  // False, with the reason, when the file cannot be read or a line of it is
  // not a model, a line and a list of box numbers.
  bool booCargar(const QString& ruta, QString& error);
  // The lines of a model; empty when the model has no abbreviated accounts.
  QList<Linea> colLineas(const QString& modelo) const { return lineas_.value(modelo.trimmed().toUpper()); }

 private:
  QHash<QString, QList<Linea>> lineas_;
};

// The accounts regrouped into the abbreviated lines: each line that sums a
// box with an amount in either year, with the sums of both years, its
// statement that of its first such box; lngPartida holds the line.
QList<CuentaRegistro> colCuentasAbreviadas(const QList<CuentaRegistro>& cuentas,
                                           const QList<LineasAbreviadas::Linea>& lineas);

}  // namespace quelt
