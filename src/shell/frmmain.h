#pragma once

#include "sibling/iventanaprincipal.h"

#include <QHash>
#include <QMainWindow>
#include <QPair>

class QAction;
class QMdiArea;
class QMenu;

namespace quelt {

class boundaryMain;

// The program's frame: child windows open inside its MDI area; its menus
// are built from the menu definitions and every click becomes a command
// string for the application controller.
class frmMain final : public QMainWindow, public iVentanaPrincipal {
  Q_OBJECT

 public:
  explicit frmMain(boundaryMain& boundary);
  ~frmMain() override;

  // The size the frame opens at when no earlier place is kept.
  static constexpr int kAnchoInicial = 1024;
  static constexpr int kAltoInicial = 720;

  int Estado() const override { return estado_; }
  void Mostrar() override;
  void Descargar() override;
  void ConfigurarMenus(const QList<DefinicionMenu>& filas, const QString& strIdioma) override;
  void EstablecerTitulo(const QString& strTitulo) override;
  QString strTitulo() const override;
  void PonerMenu(const QString& strNombre, int intIndice, const QString& strCaption,
                 bool booVisible) override;
  void VerMenu(const QString& strNombre, int intIndice, bool booVisible) override;
  void MarcarMenu(const QString& strNombre, int intIndice, bool booMarcado) override;
  bool booCerrarVentanaDeclaracion() override;
  bool booCerrarVentanasHijas() override;
  void ActualizarIdiomaVentanas() override;
  void MostrarEstado(const QString& strTexto) override;

  QMdiArea* areaHijas() const { return area_; }
  // The action of a menu item (a sub-menu's own action for an item with
  // items of its own); null when the definitions have no such item.
  QAction* accionMenu(const QString& strNombre, int intIndice) const;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using Clave = QPair<QString, int>;

  void clic(const QString& strNombre, int intIndice);
  // The size and place the user left the window in, from the program INI.
  void restaurarPosicion();
  void guardarPosicion() const;
  void abrirMenuSuperior(const QString& strNombre, int intIndice);
  QString strTag(const QString& strNombre, int intIndice) const;

  boundaryMain& boundary_;
  QMdiArea* area_ = nullptr;
  int estado_ = 0;
  bool cargada_ = false;
  bool descargandoDesdeCodigo_ = false;
  bool cerrandoPorUsuario_ = false;
  QHash<Clave, QAction*> acciones_;
  QHash<Clave, QString> tags_;
};

}  // namespace quelt
