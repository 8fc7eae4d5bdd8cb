#pragma once

#include "declarations/logic/entornodeclaraciones.h"
#include "store/cabeceradeclaracion.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace quelt {

class CatalogoDeclaraciones;
class ListaCatalogo;

// Lists the declarations of one catalogue and lets the user pick one; the
// answer is the catalogue's own entry.
class frmDeclaracion_Escoger final : public QDialog {
  Q_OBJECT

 public:
  frmDeclaracion_Escoger(EntornoDeclaraciones entorno, CatalogoDeclaraciones* catalogo,
                         QWidget* parent = nullptr);

  bool booAceptar = false;
  std::shared_ptr<CabeceraDeclaracion> objDeclaracion;

  void Calcular();
  void Mem_Pan(const QString& p_strFichero);
  void Aceptar();
  void Propiedades();

  ListaCatalogo* lista() const { return lv_; }
  QPushButton* boton(int i) const;

 private:
  EntornoDeclaraciones entorno_;
  CatalogoDeclaraciones* catalogo_;
  ListaCatalogo* lv_;
  QPushButton* cmd_[2];
};

}  // namespace quelt
