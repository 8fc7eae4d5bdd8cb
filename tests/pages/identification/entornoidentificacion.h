#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "interacciongrabadora.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/agentecontrol.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quelt {
class ConexionBD;
class DatosDeclaracion;
class EntornoDetalle;
class FabricaPaginas;
class PantallaApartado;
class RegistroGanchos;
class edText;
}  // namespace quelt

namespace quelt::pruebas {

// The program's own definitions, a new declaration file made from the
// template, the real control and interface agents, the page engine with the
// program's hooks and the opener: the pages as the program shows them. The
// control-character dialog is counted, not shown.
class Identificacion : public ::testing::Test {
 public:
  Identificacion();
  ~Identificacion() override;

  // The open declaration's root record.
  RegistroPtr raiz() const;

  // Opens a page the way its button does (section: type 1; list row: type
  // 3 with the row's position, 0 for a new row) and runs `accion` on it
  // once it is shown; returns when the page has closed.
  void abrir(const QString& clave, const QString& ventana, std::function<void(PantallaApartado&)> accion,
             TipoAccion tipo = TipoAccion::PanMantenimiento, qint16 indice = -1, const QString& parametros = {});

  static edText* caja(PantallaApartado& pagina, int indice);
  static void teclear(PantallaApartado& pagina, int indice, const QString& texto);
  static void pulsar(PantallaApartado& pagina, const QString& boton, int indice);
  // Moves the focus from box i to box j as the Tab key does.
  static void salir(PantallaApartado& pagina, int desde, int hacia);
  static QString texto(PantallaApartado& pagina, int indice);

  RegistroPtr registro(const QString& nombre) const;
  // The rows of a list of the declaration.
  ListaPtr lista(const QString& nombre) const;
  // A new row of a list, with these field values.
  RegistroPtr nuevaFila(const QString& lista, const QList<std::pair<QString, QString>>& valores);
  // The declaration saved into its file and read back from it.
  void guardarYReabrir();
  // The list of persons built again from the declaration.
  void rehacerPersonas();

  // The pages built with these hooks instead of the program's.
  void usarGanchos(RegistroGanchos& ganchos);

  InteraccionGrabadora interaccion;
  int dialogosCaracter = 0;
  // The value pickers asked for: box index and whether the text is written.
  QList<std::pair<int, bool>> selecciones;
  // Whether a pick reaches the program's own picker (answered by a script).
  bool selectorReal = false;
  AgenteControl& agente() { return agente_; }
  ServidorAplicaciones& servidor() { return servidor_; }
  AgenteInterface& interfaz() { return interfaz_; }
  boundaryDeclaracion& opener() { return opener_; }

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
