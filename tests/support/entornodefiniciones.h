#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/punterosdatos.h"
#include "sibling/ui/agenteinterface.h"

#include <QString>

#include <memory>

namespace quelt {
class ConexionBD;
class DatosDeclaracion;
class FabricaPaginas;
class ServidorAplicaciones;
}  // namespace quelt

namespace quelt::pruebas {

// What the page environments on the program's generated definitions share:
// the application server on the build's definitions database, a model 200
// declaration file made from the generated template in the test's folder,
// the interface agent on that server, the page opener, and the first
// message of a failed validation shown as the program shows it. Who holds
// the open declaration, and how it is calculated (the rule engine alone, or
// the control agent with its deductions manager), is the derived
// environment's.
class EntornoDefiniciones : public EntornoPaginas {
 public:
  ~EntornoDefiniciones() override;
  bool booListo() const { return listo_; }

  // EntornoPaginas
  ServidorAplicaciones* objServidorAplicaciones() override { return servidor_.get(); }
  void Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) override;
  void Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro, int modo,
               const RegistroPtr& raiz, ColeccionRegistros& registros) override;
  void Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
               ColeccionRegistros& registros) override;
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) override;
  void MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                const InformeValidacion& informe, QString& titulo) override;
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}

  // The declaration file: saves the open declaration, and loads the file
  // again into a fresh declaration that replaces it.
  bool booGuardar();
  bool booReabrir();

  // A record of the open declaration ("DECLARACION" is the root record).
  RegistroPtr registro(const QString& nombre);
  // A field in database form into a record of the open declaration.
  void poner(const QString& registro, const QString& campo, const QString& valorBaseDatos);

  ServidorAplicaciones& servidor() { return *servidor_; }
  AgenteInterface& agente() { return *agente_; }
  boundaryDeclaracion& objOpener() { return opener_; }

 protected:
  // Opens the definitions and copies the template into the file `fichero`
  // of `carpeta`; booDefiniciones() tells whether both went well.
  EntornoDefiniciones(const QString& carpeta, const QString& fichero);
  bool booDefiniciones() const { return definiciones_; }
  // The last step of a derived environment's making: the declaration file
  // loaded and handed over (Abrir), its model set to 200; booListo() then
  // tells whether it went well.
  void Terminar();

  // The open declaration, taken and let go by the derived environment.
  virtual void Abrir(std::shared_ptr<DatosDeclaracion> declaracion) = 0;
  virtual void Cerrar() = 0;
  virtual DatosDeclaracion* objAbierta() = 0;

  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<AgenteInterface> agente_;
  boundaryDeclaracion opener_;

 private:
  bool booCargar();

  bool definiciones_ = false;
  bool listo_ = false;
  QString fichero_;
  std::unique_ptr<ConexionBD> conexion_;
};

// For one test: an environment installed as the pages' and the engine's page
// factory with the program's hooks and windows; what was there before is put
// back at the end.
class PaginasDelPrograma {
 public:
  explicit PaginasDelPrograma(std::unique_ptr<EntornoPaginas> entorno);
  ~PaginasDelPrograma();
  PaginasDelPrograma(const PaginasDelPrograma&) = delete;
  PaginasDelPrograma& operator=(const PaginasDelPrograma&) = delete;

 private:
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
};

}  // namespace quelt::pruebas
