#pragma once

#include "declarations/logic/aperturadeclaracion.h"
#include "shell/logic/iboucontrol.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace quelt {

class clsGestorUltimasDec;
class GestorFicheros;
class DefinicionPantalla;
class InformeValidacion;
class iImpresion;
class iMainDeclaracion;
class iServidorShell;
class iVentanaPrincipal;
class iVentanasAplicacion;

// The application controller: owns the main window object and the
// application-wide services, runs the application commands that travel as
// strings from the menus and from other controllers, and builds the main
// caption. The declaration windows open declarations through it.
class boundaryMain final : public ibouControl, public AperturaDeclaracion {
 public:
  struct Entorno {
    iServidorShell* servidor = nullptr;
    iVentanasAplicacion* ventanas = nullptr;
    std::function<std::unique_ptr<iMainDeclaracion>(boundaryMain&)> crearMainDeclaracion;
    // The print engine, made over the controller's layout engine.
    std::function<std::unique_ptr<iImpresion>(boundaryMain&)> crearImpresion;
    QString strFicheroIniPrograma;
    QString strCarpetaTrabajo;
    // The shut-down routine, run by "SALIR" once the main window is gone.
    std::function<void()> terminar;
    // Puts the focus on the box of a page bound to a field.
    std::function<void(QObject* p_frm, const DefinicionPantalla* p_objDefinicion,
                       const QString& p_strCampo)>
        enfocarCampo;
  };

  // Creates the main window object (hidden), the controller of the open
  // declaration, the layout engine (empty until start-up loads the
  // print-data layout into it), the print engine and the recent list, in
  // that order.
  explicit boundaryMain(Entorno entorno);
  ~boundaryMain() override;

  boundaryMain(const boundaryMain&) = delete;
  boundaryMain& operator=(const boundaryMain&) = delete;

  // Releases the main window, the controller of the open declaration, the
  // print engine and the recent list (which writes its entries).
  void Cerrar();
  void IniciarAplicacion();
  QString strMensajeVersion() const;
  QString strCaptionMDI() const;
  // The application commands: exact, case-sensitive; unknown ones do nothing.
  // Those that close the open declaration, replace the work folder, change
  // the language or quit first ask the open section pages to end and run
  // once they have (not at all when the user keeps a page).
  void Ejecutar(const QString& p_strAccion, const QString& p_strParametros);
  // Shows the first entry of a page's validation report and puts the focus
  // on its box. An empty title becomes the page's caption (and the caller's
  // variable receives it).
  void MostrarMensajeValidacion(QObject* p_frm, const DefinicionPantalla* p_objDefinicion,
                                const InformeValidacion& p_objValInforme, QString& p_strTitulo);

  // Closes the open declaration with its window ("CERRAR-DECLARACION"
  // saves it first, and asks the user when that fails); true when no
  // declaration is open afterwards.
  bool booCerrarDeclaracionAbierta();

  // "v" major "." minor, and for a test build "." revision "(Pruebas)".
  static QString strMensajeVersion(int intMayor, int intMenor, int intRevision);

  // Opens a file of the declarations folder through the controller of the
  // open declaration, and keeps its name while it stays open.
  bool booAbrirDeclaracion(const QString& p_strFichero, const QString& p_strModelo) override;
  QString strFicheroAbierto() const override;

  void ibouControl_Ejecutar(const QString&, const QString&) override {}
  void ibouControl_EjecutarChild(const QString&, const QString&) override {}

  iVentanaPrincipal* ventanaPrincipal() const { return ventana_.get(); }
  iMainDeclaracion* bouMainDeclaracion() const { return mainDeclaracion_.get(); }
  iImpresion* objGesImpresion() const { return impresion_.get(); }
  GestorFicheros& objGesFic() const { return *gesFic_; }
  clsGestorUltimasDec* objGesUltimasDec() const { return ultimasDec_.get(); }
  iServidorShell* servidor() const { return entorno_.servidor; }
  const QString& strFicheroIniPrograma() const { return entorno_.strFicheroIniPrograma; }

 private:
  void ejecutarComando(const QString& p_strAccion, const QString& p_strParametros);
  void abrirReciente(const QString& p_strAccion);
  // Ticks the language menu's item of the language in force.
  void marcarIdioma();

  Entorno entorno_;
  std::unique_ptr<iVentanaPrincipal> ventana_;
  std::unique_ptr<iMainDeclaracion> mainDeclaracion_;
  std::unique_ptr<GestorFicheros> gesFic_;
  std::unique_ptr<iImpresion> impresion_;
  std::unique_ptr<clsGestorUltimasDec> ultimasDec_;
  bool saliendo_ = false;
  QString ficheroAbierto_;
  // Ends with the object: a command waiting for the open pages runs only
  // while it lives.
  std::shared_ptr<const bool> vivo_ = std::make_shared<const bool>(true);
};

}  // namespace quelt
