#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "interacciongrabadora.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/registroganchos.h"
#include "sibling/punterosdatos.h"
#include "sibling/ui/agenteinterface.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quelt {
class ConexionBD;
class DatosDeclaracion;
class FabricaPaginas;
class MotorReglas;
class PantallaApartado;
class ServidorAplicaciones;
class edText;
}  // namespace quelt

namespace quelt::pruebas {

// The program as the statement pages meet it: the generated
// definitions database (layouts, boxes, rules), a declaration file of one
// model made from the generated template, the interface agent, the rule
// engine as every page's calculator and as the whole-declaration
// calculation, the page opener and the engine's page factory. The
// dispatcher opens a page and then recalculates the whole declaration.
class EntornoEstados final : public EntornoPaginas {
 public:
  // Opens a fresh copy of the template as a declaration of `modelo`, in
  // `carpeta`.
  explicit EntornoEstados(const QString& carpeta, const QString& modelo = QStringLiteral("200"));
  ~EntornoEstados() override;
  bool booListo() const { return listo_; }

  // EntornoPaginas
  ServidorAplicaciones* objServidorAplicaciones() override { return servidor_.get(); }
  RegistroPtr objRegistroRaiz() override;
  QString strClaveDeduccion(const QString&, bool) override { return {}; }
  void Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) override;
  void Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro, int modo,
               const RegistroPtr& raiz, ColeccionRegistros& registros) override;
  void Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
               ColeccionRegistros& registros) override;
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) override;
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& clave) override;
  void MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                const InformeValidacion& informe, QString& titulo) override;
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}
  void Ejecutar(const QString& accion, qint32 tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

  // The declaration file: saves the open declaration, and loads the file
  // again into a fresh declaration that replaces it.
  bool booGuardar();
  bool booReabrir();
  // The whole-declaration calculation, as the dispatcher runs it.
  void CalcularDeclaracion();

  // A record of the open declaration.
  RegistroPtr registro(const QString& nombre);
  // An amount in database form ("" when the field has no value).
  QString importe(const QString& registro, const QString& campo);
  void poner(const QString& registro, const QString& campo, const QString& valorBaseDatos);

  ServidorAplicaciones& servidor() { return *servidor_; }
  ConexionBD& definiciones();
  const MotorReglas& motor() const { return *motor_; }
  std::shared_ptr<const MotorReglas> objMotor() const { return motor_; }

  boundaryDeclaracion& objOpener() { return opener_; }

 private:
  bool booCargar();

  bool listo_ = false;
  QString fichero_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<ConexionBD> conexion_;
  std::shared_ptr<DatosDeclaracion> declaracion_;
  std::shared_ptr<const MotorReglas> motor_;
  std::unique_ptr<AgenteInterface> agente_;
  boundaryDeclaracion opener_;
};

// Installs the environment, the engine's page factory and a recording
// user-interaction service for one test.
class PruebaEstados : public ::testing::Test {
 protected:
  explicit PruebaEstados(const QString& modelo = QStringLiteral("200"));
  ~PruebaEstados() override;

  EntornoEstados& entorno() { return *entorno_; }
  // Opens a page through the dispatcher, the way a button of the program does.
  void abrir(const QString& clave);

  // Types into box i of the page (replacing its text) and leaves it for
  // box j, the page's window being made active first.
  static void teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente);

  // The page of a window and key as the program's page factory builds it,
  // shown; nullptr when the factory makes none.
  static std::unique_ptr<PantallaApartado> objMostrar(const QString& ventana, const QString& clave);
  // The page's title is `titulo` and its boxes are those of `etiquetas`, one
  // each, labelled with them in box order.
  static void comprobarTextos(PantallaApartado& pagina, const QString& titulo, const QStringList& etiquetas);
  // The keys the page's detail buttons open, in button order; each button is
  // cmdPantalla, captioned "...", its index its place in that order.
  static QStringList colDetalles(const PantallaApartado& pagina);
  // A summary page and the pages it opens that end in `sufijo` (the others
  // belong to other parts of the program) name disjoint records, so that
  // accepting the summary never writes over what a detail page accepted.
  void comprobarRegistrosDisjuntos(const QString& resumen, const QStringList& detalles, const QString& sufijo);
  // Opens the detail page of button `boton` of a summary page, runs
  // `enDetalle` on it while it waits (the summary being locked meanwhile)
  // and checks that the summary is usable again with the focus on the
  // button.
  static void detalle(PantallaApartado& resumen, int boton, const QString& ventana,
                      std::function<void(PantallaApartado&)> enDetalle);

  // The control of a reference ("edText(3)", "fraArea") as a widget.
  static QWidget* objWidget(PantallaApartado& pagina, const QString& referencia);
  // The references in the order the window's focus chain visits their
  // widgets, starting at the first.
  static QStringList cadenaFoco(PantallaApartado& pagina, const QStringList& referencias);

  InteraccionGrabadora interaccion_;
  QTemporaryDir carpeta_;

 private:
  EntornoEstados* entorno_ = nullptr;
  // The user-interface language is the data layer's, for the whole program:
  // a test that changes it gives it back.
  QString idiomaAnterior_;
  RegistroGanchos ganchos_;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
};

}  // namespace quelt::pruebas
