#pragma once

#include "abridorgrabador.h"
#include "programaprueba.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quelt {
struct CabeceraDeclaracion;
class frmDeclaracion;
}  // namespace quelt

namespace quelt::pruebas {

// What the user met in front of a road's own windows.
struct Vistos {
  QStringList justificantes;  // the receipts' boxes: "[x] text"
  int avisosDomiciliacion = 0;
  int opciones = 0;   // print options dialogs answered
  int valdomira = 0;  // online filing prompts answered no
  QStringList otros;
};

// The running program with the model 200 golden case's declaration
// (tests/golden/impresion_200) open in the declaration window, for the
// output roads: its temporary files land in a folder of the test's, the
// desktop opener records what would be opened.
class ProgramaPresentacion : public ProgramaPrueba {
 protected:
  static const QString kNif;

  void SetUp() override;
  void TearDown() override;

  // Starts the program (in Basque when asked, through its menu) and opens
  // the case's declaration, saved and opened again from the list so that
  // the declaration window has calculated and marked it.
  frmDeclaracion* declaracionRellena(bool euskera = false);
  // Presses a command button of the declaration window; the notice on
  // direct debit is closed, the receipts are read and closed, any other
  // dialog goes to `otro`, or else is answered as `responder` does.
  Vistos pulsar(frmDeclaracion* ventana, int boton, const std::function<void(QWidget*)>& otro = {});
  // The user's plain answers: the print options accepted with the place
  // "BILBAO" and what they propose, the online filing prompt answered no;
  // any other dialog is noted and closed.
  static void responder(QWidget* d, Vistos& vistos);

  std::shared_ptr<CabeceraDeclaracion> entrada() const;
  QString internet() const;
  QString pdf() const;
  // The files left in the temporary folder.
  QStringList temporales() const;
  // A stand-in for a program of the program folder: a shell script given
  // the parameter file.
  void sustituto(const QString& relativa, const QByteArray& cuerpo);
  // A golden file of the case, compared byte for byte (written again with
  // QUELT_REGENERAR_GOLDEN=1).
  void compararGolden(const QString& caso, const QString& nombre, const QByteArray& hecho);

  static QByteArray leer(const QString& ruta);
  static bool escribir(const QString& ruta, const QByteArray& bytes);

  QTemporaryDir temporal_;
  QByteArray tmpAnterior_;
  ConAbridor abridor_;
};

}  // namespace quelt::pruebas
