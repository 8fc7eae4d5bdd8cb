#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "interacciongrabadora.h"
#include "paginasprueba.h"
#include "sibling/agentecontrol.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"
#include "valorescaso.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quelt {
class ConexionBD;
class DatosDeclaracion;
class EntornoDetalle;
class EntornoPaginas;
class FabricaPaginas;
class PantallaApartado;
class edText;
}  // namespace quelt

namespace quelt::pruebas {

// The program folder of the build with its definitions database made again
// from the project's definitions plus, where they lack them, the marks of
// the regimes record REG_FIS and the states of the declaration the regimes
// page defines: the lines that those marks open can then be tried before
// that page exists. Made once per test program; empty when it failed.
QString carpetaProgramaConRegimenes();

// The corrections and liquidation pages as the program shows them: a
// definitions database (the build's own, or the one with the regime marks),
// a new declaration file of a model made from its template, the real
// control agent (rules, states, deductions) and interface agent, the page
// engine with the program's hooks, the opener, and a dispatcher that opens
// pages by action type and then calculates the whole declaration as the
// program does.
class Liquidacion : public ::testing::Test {
 public:
  explicit Liquidacion(const QString& modelo = QStringLiteral("200"), bool conRegimenes = true);
  ~Liquidacion() override;

  RegistroPtr raiz() const;
  RegistroPtr registro(const QString& nombre) const;
  DatosDeclaracion& declaracion() const { return *declaracion_; }

  // MODELO of the declaration, as the wizard leaves it.
  void modelo(const QString& modelo);
  // Ticks marks of REG_FIS (they must be fields of the definitions).
  void marcar(const QStringList& marcas);
  // An amount in database form into a field of the declaration.
  void poner(const QString& registro, const QString& campo, const QString& valor);
  // A worked case's boxes into the declaration.
  void poner(const std::vector<ValorCaso>& valores);
  // A field's value in database form ("" when empty).
  QString valor(const QString& registro, const QString& campo) const;

  // The whole-declaration calculation (mode "1"), as the dispatcher runs it.
  void CalcularDeclaracion();
  // The page's boxes of field, on its screen definition; -1 when none.
  int cajaDe(const QString& pantalla, const QString& campo);

  // Opens a page the way its button does and runs `accion` on it once it
  // is shown; returns when the page has closed.
  void abrir(const QString& clave, const QString& ventana, std::function<void(PantallaApartado&)> accion,
             qint32 tipo = 1);
  // Runs `accion` on the page of that window once it is shown (inside an
  // opening started afterwards).
  static void cuandoSeMuestre(const QString& ventana, std::function<void(PantallaApartado&)> accion) {
    PaginasPrueba::cuandoSeMuestre(ventana, std::move(accion));
  }
  static edText* caja(PantallaApartado& pagina, int indice) { return PaginasPrueba::caja(pagina, indice); }
  // Types into box i (replacing its text) and leaves it for box j.
  static void teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente);
  static void pulsar(PantallaApartado& pagina, const QString& boton, int indice) {
    PaginasPrueba::pulsar(pagina, boton, indice);
  }
  static QString texto(PantallaApartado& pagina, int indice);
  // Whether a box may be typed in (not an output box, enabled).
  static bool booEscribible(PantallaApartado& pagina, int indice);
  static bool booHabilitado(PantallaApartado& pagina, const QString& control, int indice);

  // The declaration saved into its file and read back from it.
  void guardarYReabrir();

  AgenteControl& agente() { return agente_; }
  ServidorAplicaciones& servidor() { return servidor_; }
  AgenteInterface& interfaz() { return interfaz_; }
  boundaryDeclaracion& opener() { return opener_; }

  InteraccionGrabadora interaccion;
  // Openings the dispatcher was asked for: "action/type".
  QStringList aperturas;

 private:
  QTemporaryDir carpeta_;
  ServidorAplicaciones servidor_;
  AgenteControl agente_;
  AgenteInterface interfaz_;
  std::unique_ptr<ConexionBD> fichero_;
  std::shared_ptr<DatosDeclaracion> declaracion_;
  boundaryDeclaracion opener_;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
  std::unique_ptr<EntornoDetalle> detalleAnterior_;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
};

}  // namespace quelt::pruebas
