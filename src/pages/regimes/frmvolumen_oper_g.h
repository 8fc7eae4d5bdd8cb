#pragma once

#include "pages/template/ganchopagina.h"
#include "sibling/punterosdatos.h"

#include <QString>

class QTreeWidget;

namespace quelt {

// The group volume-of-operations page (frmVOLUMEN_OPER_G, key
// VOLUMEN_OPER_G): two lists of identification numbers, the entities of the
// group (lsvVOL_OPER_201 0, with Nuevo and Borrar cmdPantalla 0 and 1) and
// the non-resident's other permanent establishments (lsvVOL_OPER_201 1,
// cmdPantalla1 0 and 1), beside the page's boxes. Nuevo asks for the number
// in the list's modal editor and adds a row only when one was given; Borrar
// asks first. Rows are addressed by their row key. The page works on copies
// of its lists, so cancelling it drops what it added and deleted.
class frmVOLUMEN_OPER_G final : public GanchoPagina {
 public:
  static const QString kVentana;

  void Construida(PantallaApartado& pagina) override;
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  QTreeWidget* vista(int lista) const;
  ListaPtr objLista(int lista) const;
  QString strClaveElegida(int lista) const;
  void nuevo(int lista);
  void borrar(int lista);
  void refrescar(const QString& clave);
  void ordenar(int lista, int columna);

  PantallaApartado* pagina_ = nullptr;
  QString claveRefresco_;
  int columnaOrden_ = 0;
  bool descendente_ = false;
};

}  // namespace quelt
