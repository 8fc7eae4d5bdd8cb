#pragma once

#include "definicionesprueba.h"
#include "entornoprueba.h"
#include "interacciongrabadora.h"

#include "pages/template/registroganchos.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quelt {
class FabricaPaginas;
class PantallaApartado;
class edText;
}  // namespace quelt

namespace quelt::pruebas {

// A small declaration and its pages:
// - records ACTIVO_200 and PASIVO_200 (amounts A, B and TOTAL = A + B),
//   the list SOCIOS of rows SOCIO (CLAVE_INSERCION, NOMBRE, A), the
//   deduction list DEDUCCIONES_X of rows DED_X, and the group records
//   DED_COMP_BAS_GR2 and DED_COMP_BAS_GR3;
// - "BAL_PRUEBA" (window frmBalPrueba): the summary of ACTIVO_200, boxes
//   A, B and TOTAL (computed), and a detail button that opens "DET_PRUEBA";
// - "DET_PRUEBA" (frmDetPrueba): the boxes of PASIVO_200;
// - "SOCIO_DET" (frmSocioDet): the detail page of one row of SOCIOS;
// - "SIN_REGISTROS" (frmSinRegistros): a page that names no record;
// - "SIN_DISENO" (frmSinDiseno): in the key table, with a screen but no
//   layout.
class PaginasPrueba : public ::testing::Test {
 public:
  PaginasPrueba();
  ~PaginasPrueba() override;

  EntornoPrueba& entorno() { return *entorno_; }
  RegistroGanchos& ganchos() { return ganchos_; }
  // A declaration record, by name.
  RegistroPtr registro(const QString& nombre) { return entorno_->objRegistro(nombre); }

  // Opens a page through the dispatcher, the way a button of the program does.
  void abrir(const QString& clave, TipoAccion tipo = TipoAccion::PanMantenimientoSinRegistros, qint16 indice = -1, const QString& parametros = {});

  // Runs `accion` once the page of that window is shown and waiting (inside
  // the opener's wait).
  static void cuandoSeMuestre(const QString& ventana, std::function<void(PantallaApartado&)> accion);

  static edText* caja(PantallaApartado& pagina, int indice);
  // The keys the page's "..." buttons cmdPantalla(0), (1), ... open, in
  // button order; every button reads "...".
  static QStringList detalles(PantallaApartado& pagina);
  // Box i is a computed box (disabled and inactive) or an input box;
  // computed boxes, and those that only look computed (`gris`), are light
  // grey with dark red text.
  static void comprobarCaja(PantallaApartado& pagina, int indice, bool calculada, bool gris = false);
  // The page's caption and its title label lblTitulo(0) both read `titulo`.
  static void comprobarTitulo(PantallaApartado& pagina, const QString& titulo);
  // The text box i of the page shows.
  static QString texto(PantallaApartado& pagina, int indice);
  // The controls of the references ("edText(3)", "Cmd(0)") in the order the
  // window's focus chain visits them, starting at the first.
  static QStringList cadenaFoco(PantallaApartado& pagina, const QStringList& referencias);
  // Puts the focus in box i and types the text (replacing what it shows).
  static void teclear(PantallaApartado& pagina, int indice, const QString& texto);
  static void pulsar(PantallaApartado& pagina, const QString& boton, int indice);
  // Moves the focus from box i to box j as the Tab key does.
  static void salirDeCaja(PantallaApartado& pagina, int desde, int hacia);
  // Types into box i and leaves it for box j, the page's window being made
  // active first (focus moves only in the active window).
  static void teclearYSalir(PantallaApartado& pagina, int indice, const QString& texto, int siguiente);
  // Opens the detail page of button `boton` of the summary, runs `enDetalle`
  // on it while it waits (the summary being locked meanwhile) and checks
  // that the summary is usable again with the focus on the button.
  static void detalle(PantallaApartado& resumen, int boton, const QString& ventana,
                      std::function<void(PantallaApartado&)> enDetalle);

  DefinicionesPrueba definiciones_;
  InteraccionGrabadora interaccion_;

 private:
  EntornoPrueba* entorno_ = nullptr;
  std::unique_ptr<PaginasInstaladas> instaladas_;
  RegistroGanchos ganchos_;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
};

}  // namespace quelt::pruebas
