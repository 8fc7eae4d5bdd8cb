#pragma once

#include "declarations/logic/entornodeclaraciones.h"
#include "store/cabeceradeclaracion.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace quelt {

class CatalogoDeclaraciones;

// The wizard of a new declaration: how it is made (from scratch, from last
// year's declaration, from one of this year's), then the model or the
// declaration to start from. It creates nothing: its answers stay in the
// public members for the caller.
class frmDeclaracionNueva final : public QDialog {
  Q_OBJECT

 public:
  explicit frmDeclaracionNueva(EntornoDeclaraciones entorno, QWidget* parent = nullptr);

  bool booAceptar = false;
  qint32 lngModo = -1;
  qint32 lngModelo = -1;
  QString strFichero;  // full program path of the base declaration
  std::shared_ptr<CabeceraDeclaracion> objDeclaracionBase;

  // How the base declaration is chosen: the chooser over a catalogue by
  // default; none when the user cancels.
  std::function<std::shared_ptr<CabeceraDeclaracion>(CatalogoDeclaraciones*)> escoger;

  int lngPaso() const { return paso_; }
  void Anterior();
  void Siguiente();
  void EscogerDeclaracion();

  QRadioButton* optModo(int i) const { return optModo_.value(i); }
  QRadioButton* optModelo(int i) const { return optModelo_.value(i); }
  QPushButton* boton(int i) const { return cmd_.value(i); }
  QLabel* lblDeclaracion() const { return lblDeclaracion_; }

 private:
  void MostrarPaso(int n);
  bool booValidarEstado();
  void mensaje(int numero);

  EntornoDeclaraciones entorno_;
  int paso_ = 0;
  QStackedWidget* paginas_;
  QList<QRadioButton*> optModo_;
  QList<QRadioButton*> optModelo_;
  QLabel* lblDeclaracion_;
  QList<QPushButton*> cmd_;
};

}  // namespace quelt
