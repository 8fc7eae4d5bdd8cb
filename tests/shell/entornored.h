#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imprimirqt.h"

namespace quelt::pruebas {

// A program folder and a shared work folder with an empty lock database, in a
// temporary folder of their own. The program folder is in force for the test.
class EntornoRed : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Program paths.
  QString programa() const { return programa_; }
  QString trabajo() const { return trabajo_; }
  QString usuarios() const;
  QString baseBloqueos() const;
  // Native paths.
  QString nativa(const QString& rutaPrograma) const;

  // Writes an INI file into the program folder.
  void escribirIni(const QString& nombre, const QString& contenido) const;
  // The rows of BLOQUEOS, "OBJETO|VALOR|USUARIO", in order.
  QStringList filas() const;
  // Adds a row to BLOQUEOS behind every manager's back.
  void insertarFila(const QString& objeto, const QString& valor, const QString& usuario) const;
  void vaciarBloqueos() const;
  // The slot files of the users folder, by name.
  QStringList puestos() const;

 private:
  QTemporaryDir temporal_;
  QString programa_;
  QString trabajo_;
};

}  // namespace quelt::pruebas
