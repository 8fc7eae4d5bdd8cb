#pragma once

#include "common/interaccionusuario.h"
#include "declarations/logic/entornodeclaraciones.h"
#include "sibling/etiquetaspantalla.h"

#include <QWidget>

class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;

namespace quelt {

class ListaCatalogo;

// The window in which the user manages this year's declarations: lists
// them, creates, opens, deletes, imports and exports them, shows their
// properties and prints the list. A child window of the main window.
class frmDeclaracionLista final : public QWidget {
  Q_OBJECT

 public:
  explicit frmDeclaracionLista(EntornoDeclaraciones entorno, QWidget* parent = nullptr);
  ~frmDeclaracionLista() override;

  // A new list window inside the frame's child area, shown at once.
  static frmDeclaracionLista* Mostrar(QMdiArea* area, const EntornoDeclaraciones& entorno);

  int Estado() const { return estado_; }
  // Re-synchronises the catalogue with its folder.
  void Calcular();
  // Refills the list and selects that file's row.
  void Mem_Pan(const QString& p_strFichero);
  QStringList colFicherosSeleccionados() const;

  // The commands of the buttons and of the popup menu.
  void Nuevo();
  void Abrir();
  void Borrar();
  void Salir();
  void Imprimir();
  void Propiedades();
  void Importar();
  void Exportar();
  // Enables the popup items as the selection allows (the menu is shown by a
  // right click on the list).
  void PrepararMenu();

  ListaCatalogo* lista() const { return lv_; }
  QMenu* menuEmergente() const { return menu_; }
  QPushButton* boton(int i) const;
  QString strTitulo() const;

 protected:
  // The language changed: every caption again, in the new one.
  void changeEvent(QEvent* evento) override;

 private:
  // The captions of the screen definition on the window's controls.
  void rotular();
  void ActualizarLista(const QString& fichero);
  // True when no section page is open; otherwise the pages are asked to end
  // and the command runs once they have.
  bool booSinPaginas(void (frmDeclaracionLista::*orden)());
  void mensaje(int numero, Icono icono = Icono::Informacion);
  void descargar();

  EntornoDeclaraciones entorno_;
  EtiquetasPantalla etiquetas_;
  int estado_ = 1;
  QFrame* fraCentrar_;
  QLabel* lblTitulo_;
  ListaCatalogo* lv_;
  QList<QPushButton*> cmd_;
  QMenu* menu_;
  QList<QAction*> mnuPU_;
};

}  // namespace quelt
