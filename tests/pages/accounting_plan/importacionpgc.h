#pragma once

#include "programaprueba.h"

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

namespace quelt::pruebas {

// An account line of a balance file: the account, its balance in cents
// (negative for a credit balance).
struct Cuenta {
  QString cuenta;
  qint64 centimos;
};

// The running program with a new model 200 declaration open, and what the
// accounting-plan import's tests share: balance files written in the import
// layout and the declaration's boxes read by counter.
class ImportacionPGC : public ProgramaPrueba {
 protected:
  void SetUp() override;

  // A company header line and an account line of the import layout.
  static QString lineaEmpresa(const QString& nif, const QString& nombre);
  static QString lineaCuenta(const Cuenta& c);
  // Writes the lines (Windows-1252, CR LF) into a file of the test's folder.
  QString escribir(const QString& nombre, const QStringList& lineas) const;
  // The amount of a box of the open declaration, by its counter, in cents;
  // nothing for an empty box.
  std::optional<qint64> importe(int contador) const;
  // The same by record and field (for the boxes that are not printed).
  static std::optional<qint64> importe(const QString& registro, const QString& campo);

  frmDeclaracion* ventana_ = nullptr;
};

}  // namespace quelt::pruebas
