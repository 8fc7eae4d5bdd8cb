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

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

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

// An amount of a box, by record and field, in whole euros.
struct Importe {
  const char16_t* registro;
  const char16_t* campo;
  qint64 euros;
};

// A worked case: the amounts typed and the computed fields they give; every
// other computed field stays empty.
struct CasoCalculo {
  const char* nombre;
  std::vector<Importe> entradas;
  std::vector<Importe> esperados;
};

// The program as the statement pages meet it: the generated
// definitions database (layouts, boxes, rules), a model 200 declaration
// file made from the generated template, the interface agent, the rule
// engine as every page's calculator and as the whole-declaration
// calculation, the page opener and the engine's page factory. The
// dispatcher opens a page and then recalculates the whole declaration.
class EntornoEstados final : public EntornoPaginas {
 public:
  // Opens a fresh copy of the template as the declaration, in `carpeta`.
  explicit EntornoEstados(const QString& carpeta);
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
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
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
  // Sets the amounts on the declaration's own records.
  void entrar(const std::vector<Importe>& importes);
  // Every field a formula computes in the records of those pages, with its
  // value in cents (0 when empty); fields of list rows are left out, and the
  // pages that take the statements' figures further (the corrections) have
  // tests of their own.
  QHash<QString, qint64> colCalculadas(const QStringList& paginas);
  // The amounts typed on the pages, in this order, as a user types them: each
  // page's calculator calculates and validates its own copies, which are then
  // taken back; nothing else is calculated. Amounts of records that none of
  // the pages holds are set in the declaration first.
  void CalcularPorPaginas(const QStringList& paginas, const std::vector<Importe>& importes);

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
  PruebaEstados();
  ~PruebaEstados() override;

  EntornoEstados& entorno() { return *entorno_; }
  // Opens a page through the dispatcher, the way a button of the program does.
  void abrir(const QString& clave);
  // The engine's page of the key in its window, built and shown with no
  // record handed over; it loads without a message.
  std::unique_ptr<PantallaApartado> mostrar(const QString& ventana, const QString& clave);
  // The amounts typed give `esperados` (every other computed field empty)
  // through the whole-declaration calculation, and the same through the
  // pages' calculators in the order `paginas`; a further whole calculation
  // changes nothing.
  void comprobarCalculos(const QStringList& paginas, const std::vector<Importe>& entradas,
                         const std::vector<Importe>& esperados);
  // Each "RECORD.FIELD" of the declaration holds its value in database form
  // ("" for none) now, and again once the declaration is saved and loaded.
  void comprobarGuardado(const QList<std::pair<QString, QString>>& esperados);

  // Types into box i of the page (replacing its text) and leaves it for
  // box j, the page's window being made active first.
  static void teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente);

  InteraccionGrabadora interaccion_;
  QTemporaryDir carpeta_;

 private:
  EntornoEstados* entorno_ = nullptr;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
};

}  // namespace quelt::pruebas
