#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <tuple>

namespace quelt::kx03 {

// Whether a text is digits only (and not empty).
bool booSoloDigitos(const QString& texto);

// Where the balance of an account goes: a box of the model and whether the
// balance is turned round on its way.
struct DestinoCuenta {
  qint64 partida = 0;
  bool invertir = false;
};

// The converter's account table: rows of model, account prefix, box and
// sign (see the head of _PGC/KX03_CUENTAS.TXT). Several files may be loaded;
// a row of a later file replaces one of an earlier file for the same model
// and prefix.
class TablaCuentas {
 public:
  // Adds the rows of a table file (UTF-8, tab-separated, "#" comments).
  // False, with errores() saying where, when the file cannot be read or a
  // row is not valid; the rows of a file are taken only when all are.
  bool booCargar(const QString& rutaNativa);

  // The destination of an account (its digits) for a model: the row of the
  // longest prefix the account begins with; false when none.
  bool booBuscar(const QString& modelo, const QString& cuenta, DestinoCuenta& destino) const;

  bool booTieneModelo(const QString& modelo) const;
  // The models a row may name: "200", "200A", "200B", "201".
  static const QStringList& colModelos();
  // Every row, for the checks of the table: model, prefix and destination.
  QList<std::tuple<QString, QString, DestinoCuenta>> colFilas() const;

  QStringList errores() const { return errores_; }

 private:
  static QString clave(const QString& modelo, const QString& prefijo);

  QHash<QString, DestinoCuenta> filas_;  // "MODEL|prefix" -> destination
  QStringList errores_;
};

}  // namespace quelt::kx03
