#pragma once

#include "pages/template/ganchopagina.h"
#include "sibling/punterosdatos.h"

#include <QString>

class QMenu;
class QPoint;
class QTreeWidget;

namespace quelt {

// The page of one company under international fiscal transparency (window
// frmREL_EMP, key REL_EMP), the detail page of the list of companies: the
// company row's boxes on the page cycle, with the country's code following
// the country box, and below them the company's administrators in lsv 0
// with Nuevo, Modificar and Borrar (cmd1 0 to 2, the relations' popup menu
// and a double click). An administrator's name is asked in the one-box
// dialog frmDAT_ADM_EMP; what the user confirms is written at once into the
// declaration's list of administrators, each row carrying the company's key.
// A new company whose page does not end accepted takes the administrators
// entered for it away again: no row is left behind for a company that was
// never added.
class frmREL_EMP final : public GanchoPagina {
 public:
  static const QString kVentana;  // "frmREL_EMP"

  void Construida(PantallaApartado& pagina) override;
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  QTreeWidget* vista() const;
  // The company row's key (ObtenerClave2).
  QString strEmpresa() const;
  // The key of the administrator item i shows (from 1); "" outside the list.
  QString ObtenerClave(int elemento) const;
  int intFilaSeleccionada() const;
  // 0 Nuevo, 1 Modificar, 2 Borrar.
  void Cmd1_Click(int comando);
  void editar(const QString& clave, bool nuevo);
  void borrar(int elemento);
  void refrescar(const QString& clave);
  void ordenar(int columna);
  void mostrarMenu(const QPoint& donde);
  void terminada();

  PantallaApartado* pagina_ = nullptr;
  QMenu* menu_ = nullptr;
  QString claveRefresco_;
  int columnaOrden_ = 0;
  bool descendente_ = false;
  bool nueva_ = false;
  bool enOrden_ = false;
};

}  // namespace quelt
