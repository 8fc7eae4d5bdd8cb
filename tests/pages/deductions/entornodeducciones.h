#pragma once

#include "entornodefiniciones.h"
#include "interacciongrabadora.h"
#include "valorescaso.h"
#include "sibling/agentecontrol.h"
#include "sibling/punterosdatos.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace quelt {
class DatosDeclaracion;
class GestorDeducciones;
}  // namespace quelt

namespace quelt::pruebas {

// The program as the deduction pages meet it: the generated definitions
// (EntornoDefiniciones: layouts, boxes, rules and deduction tables), the
// control agent with its calculation control and deductions manager loaded
// from those tables, and the engine's page factory with the program's hooks
// and windows. The dispatcher opens what action types 1, 2, 3, 5 and 6 open,
// and then recalculates the whole declaration as the program does.
class EntornoDeducciones final : public EntornoDefiniciones {
 public:
  explicit EntornoDeducciones(const QString& carpeta);
  ~EntornoDeducciones() override;

  RegistroPtr objRegistroRaiz() override;
  const DatosDeclaracion* objDeclaracion() override { return control_.objDeclaracion().get(); }
  QString strClaveDeduccion(const QString& deduccion, bool diferimiento) override;
  GestorDeducciones* objGestorDeducciones() override;
  AgenteInterface* objAgenteListas() override { return agente_.get(); }
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& clave) override;
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

  // The whole-declaration calculation, as the dispatcher runs it; the
  // messages it files.
  QStringList CalcularDeclaracion();
  int intCalculos() const { return calculos_; }

  AgenteControl& agenteControl() { return control_; }
  GestorDeducciones& gestor();
  ListaPtr lista(const QString& nombre);
  // A field in database form ("" when empty).
  QString valor(const QString& registro, const QString& campo);
  // A row of a deduction kind's list, as the row editor leaves it.
  RegistroPtr fila(const QString& lista, const QString& normativa, const QString& concepto, qint32 ejercicio,
                   const QString& generado, const QString& aplicado = {}, qint32 primerEjercicio = 0);
  // Listings printed by the pages go to this file.
  QString strListado() const { return listado_; }

 protected:
  void Abrir(std::shared_ptr<DatosDeclaracion> declaracion) override;
  void Cerrar() override { control_.objDeclaracion(nullptr); }
  DatosDeclaracion* objAbierta() override { return control_.objDeclaracion().get(); }

 private:
  int calculos_ = 0;
  QString listado_;
  AgenteControl control_;
};

// Installs the environment, the engine's page factory with the program's
// hooks and a recording user-interaction service for one test.
class PruebaDeducciones : public ::testing::Test {
 protected:
  PruebaDeducciones();
  ~PruebaDeducciones() override;

  EntornoDeducciones& entorno() { return *entorno_; }
  // A worked case's boxes put into the declaration, and checked in it.
  void poner(const std::vector<ValorCaso>& valores);
  void comprobar(const std::vector<ValorCaso>& esperados);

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
  std::unique_ptr<PaginasDelPrograma> paginas_;
};

}  // namespace quelt::pruebas
