#pragma once

#include "interacciongrabadora.h"

#include "program/arranque.h"
#include "shell/logic/dialogosinstalacion.h"
#include "program/ventanasaplicacionqt.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace quelt {
class frmDeclaracion;
class frmMain;
}

namespace quelt::pruebas {

// A local installation that never asks for a network folder.
class InstalacionLocal final : public DialogosInstalacion {
 public:
  bool booRed() override { return false; }
  std::optional<QString> strRutaRed() override { return std::nullopt; }
};

// The running program for a road through its windows: a copy of the program
// folder in a temporary folder (with its own Windows folder), the page
// engine installed, and start-up run by `arrancar`. Everything is taken back
// afterwards.
class ProgramaPrueba : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs start-up; false (with the messages shown) when it fails.
  bool booArrancar();
  frmMain* marco() const;
  // "Abrir", then "Nuevo" on the list: a declaration of the wizard's model
  // option `opcionModelo` made from scratch, shown in the declaration
  // window (after the notice that follows a new declaration).
  frmDeclaracion* nuevaDeclaracion(int opcionModelo);
  // "Cerrar" on the declaration window, which saves the declaration.
  static void cerrarDeclaracion(frmDeclaracion* ventana);
  // "Abrir" on the list, then "Abrir" on its only declaration: the
  // declaration window that shows it.
  frmDeclaracion* abrirLaUnica();
  // The first child window of the frame of that class.
  template <class T>
  T* hija() const {
    for (QMdiSubWindow* sub : areaHijas()->subWindowList())
      if (auto* w = qobject_cast<T*>(sub->widget())) return w;
    return nullptr;
  }
  // The value of a box (by counter) in a declaration file, read behind the
  // program's back.
  static QString valorEnFichero(const QString& fichero, int contador);
  // Runs a statement on a file behind the program's back.
  static bool ejecutarEnFichero(const QString& fichero, const QString& sentencia);

  QString programa_;
  InteraccionGrabadora interaccion_;
  VentanasAplicacionQt ventanas_;
  InstalacionLocal dialogos_;
  std::unique_ptr<Arranque> arranque_;

 private:
  QMdiArea* areaHijas() const;

  QTemporaryDir raiz_;
  bool habiaWindows_ = false;
  QByteArray windowsAnterior_;
};

}  // namespace quelt::pruebas
