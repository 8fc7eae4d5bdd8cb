#pragma once

#include "shell/logic/clsconfinstalacion.h"
#include "shell/logic/dialogosinstalacion.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imprimirqt.h"

#include <deque>
#include <optional>

namespace quelt::pruebas {

// Answers to the installation questions from a script, the way the dialogs
// would give them (the folder goes through the folder dialog's own rules).
// With the script used up: not a network installation, and cancel.
class DialogosGuion final : public DialogosInstalacion {
 public:
  bool booRed() override;
  std::optional<QString> strRutaRed() override;

  std::deque<bool> redes;
  std::deque<std::optional<QString>> rutas;
  int vecesRed = 0;
  int vecesRuta = 0;
};

// A program folder holding the two shared databases and an empty program
// INI, in a temporary folder; the program folder is in force for the test.
class EntornoInstalacion : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Program paths.
  QString raiz() const;
  QString programa() const;
  QString ini() const;
  QString trabajoPrograma() const;
  QString redPrograma() const;
  // A configured installation object, as start-up makes it.
  void preparar(ClsConfInstalacion& conf) const;

  static QByteArray leer(const QString& rutaPrograma);
  static void escribir(const QString& rutaPrograma, const QByteArray& contenido);
  QString leerIni(const char* clave) const;

  static const QByteArray kObraTrabajo;

 private:
  QTemporaryDir temporal_;
};

}  // namespace quelt::pruebas
