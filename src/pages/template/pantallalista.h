#pragma once

#include "pages/template/ganchopagina.h"
#include "pages/template/logic/perfillista.h"
#include "pages/template/logic/vistalista.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>

class QTreeWidget;

namespace quelt {

class CicloLista;
class ReglasLista;

// The list template on the engine's page (screens of TIPO LISTA): the
// window's side of CicloLista. It gives the commands Nuevo, Modificar,
// Borrar and Salir (cmd 0 to 3) and the listing print (cmdImprimir) to the
// template, sorts on a click of a column header, opens the row on a double
// click, shows the popup menu of the profile under the right mouse button,
// repaints the list view when the window is activated, and makes the close
// box accept the page. A page's own hook and rules, when it has them, come along.
class PantallaLista final : public QObject, public GanchoPagina, public VistaLista {
 public:
  PantallaLista(PerfilLista perfil, std::unique_ptr<GanchoPagina> propio = nullptr,
                std::unique_ptr<ReglasLista> reglas = nullptr);
  ~PantallaLista() override;

  // The template at work on the page; nullptr until the page is built.
  CicloLista* objCicloLista() const { return lista_.get(); }
  // The popup menu mnuOpciones; nullptr on a page without one.
  QMenu* objMenu() const { return menu_; }

  void Construida(PantallaApartado& pagina) override;
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void edText_Validate(PantallaApartado& pagina, int indice) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
  bool booCerrar(PantallaApartado& pagina) override;
  bool booTerminaComoAlCerrar() const override { return true; }

  int intNumElementos() const override;
  QString strClaveElemento(int elemento) const override;
  int intElementoSeleccionado() const override;
  void SeleccionarElemento(int elemento) override;
  void HabilitarModificarBorrar(bool habilitados) override;
  void EnfocarLista() override;
  void MarcarOrden(int columna, bool descendente) override;
  QString strCaption() const override;
  void TextoCaja(int indice, const QString& texto) override;
  void Habilitar(const QString& control, int indice, bool habilitado, bool conEtiqueta = false) override;
  bool booMarcada(int casilla) const override;
  void Marcar(int casilla, bool marcada) override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QTreeWidget* vista() const;
  QWidget* control(const QString& nombre, int indice) const;
  void mostrarMenu(const QPoint& dondeGlobal);
  void vigilarActivacion();

  PerfilLista perfil_;
  std::unique_ptr<GanchoPagina> propio_;
  std::unique_ptr<ReglasLista> reglas_;
  std::unique_ptr<CicloLista> lista_;
  PantallaApartado* pagina_ = nullptr;
  QPointer<QMenu> menu_;
  QPointer<QObject> marcoVigilado_;
};

}  // namespace quelt
