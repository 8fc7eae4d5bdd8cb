#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "interacciongrabadora.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/agentecontrol.h"
#include "sibling/punterosdatos.h"
#include "sibling/ui/agenteinterface.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace quelt {
class ConexionBD;
class DatosDeclaracion;
class FabricaPaginas;
class GestorDeducciones;
class ServidorAplicaciones;
}  // namespace quelt

namespace quelt::pruebas {

// The program as the deduction pages meet it: the generated definitions
// database (layouts, boxes, rules and deduction tables), a model 200
// declaration file made from the generated template, the control agent with
// its calculation control and deductions manager loaded from those tables,
// the interface agent, the page opener and the engine's page factory with the
// program's hooks and windows. The dispatcher opens what action types 1, 2,
// 3, 5 and 6 open, and then recalculates the whole declaration as the
// program does.
class EntornoDeducciones final : public EntornoPaginas {
 public:
  explicit EntornoDeducciones(const QString& carpeta);
  ~EntornoDeducciones() override;
  bool booListo() const { return listo_; }

  ServidorAplicaciones* objServidorAplicaciones() override { return servidor_.get(); }
  RegistroPtr objRegistroRaiz() override;
  const DatosDeclaracion* objDeclaracion() override { return control_.objDeclaracion().get(); }
  QString strClaveDeduccion(const QString& deduccion, bool diferimiento) override;
  GestorDeducciones* objGestorDeducciones() override;
  AgenteInterface* objAgenteListas() override { return agente_.get(); }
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
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

  // The declaration file: saves it, and loads it again into a fresh
  // declaration that replaces the open one.
  bool booGuardar();
  bool booReabrir();
  // The whole-declaration calculation, as the dispatcher runs it; the
  // messages it files.
  QStringList CalcularDeclaracion();
  int intCalculos() const { return calculos_; }

  AgenteControl& agenteControl() { return control_; }
  GestorDeducciones& gestor();
  RegistroPtr registro(const QString& nombre);
  ListaPtr lista(const QString& nombre);
  // A field in database form ("" when empty).
  QString valor(const QString& registro, const QString& campo);
  void poner(const QString& registro, const QString& campo, const QString& valorBaseDatos);
  // A row of a deduction kind's list, as the row editor leaves it.
  RegistroPtr fila(const QString& lista, const QString& normativa, const QString& concepto, qint32 ejercicio,
                   const QString& generado, const QString& aplicado = {}, qint32 primerEjercicio = 0);
  // Listings printed by the pages go to this file.
  QString strListado() const { return listado_; }

 private:
  bool booCargar();

  bool listo_ = false;
  int calculos_ = 0;
  QString fichero_;
  QString listado_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<ConexionBD> conexion_;
  AgenteControl control_;
  std::unique_ptr<AgenteInterface> agente_;
  boundaryDeclaracion opener_;
};

// A box of a worked case: typed before the calculation, or expected after it.
struct ValorCaso {
  const char16_t* registro;
  const char16_t* campo;
  const char16_t* valor;
};

// Installs the environment, the engine's page factory with the program's
// hooks and a recording user-interaction service for one test.
class PruebaDeducciones : public ::testing::Test {
 protected:
  PruebaDeducciones();
  ~PruebaDeducciones() override;

  EntornoDeducciones& entorno() { return *entorno_; }

 public:
  // The helpers below drive any window, in the running program too.

  // Runs `accion` on the first window of that class and name once it is
  // shown (inside the opener's wait or a modal show).
  template <class T>
  static void cuandoSeMuestre(const QString& ventana, std::function<void(T&)> accion) {
    esperarVentana(ventana, [accion](QWidget* w) {
      if (auto* t = dynamic_cast<T*>(w)) accion(*t);
    });
  }
  static void esperarVentana(const QString& ventana, std::function<void(QWidget*)> accion);
  // Clicks a button of a window (name and index, -1 outside an array).
  static void pulsar(QWidget* ventana, const QString& boton, int indice);
  // Types into box i of a window (replacing its text) and leaves it.
  static void teclear(QWidget* ventana, const QString& caja, int indice, const QString& texto);

 protected:
  InteraccionGrabadora interaccion_;
  QTemporaryDir carpeta_;

 private:
  EntornoDeducciones* entorno_ = nullptr;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
};

}  // namespace quelt::pruebas
