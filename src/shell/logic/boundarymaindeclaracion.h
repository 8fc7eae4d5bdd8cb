#pragma once

#include "shell/logic/imaindeclaracion.h"
#include "shell/logic/escritotributario.h"
#include "shell/logic/tenenciadeclaracion.h"
#include "store/tipoaccion.h"

#include <QString>

#include <functional>
#include <memory>

namespace quelt {

class boundaryMain;
class clsGestorRed;
class ColeccionRegistros;
class ConexionBD;
class DatosDeclaracion;
class iActividad;
class iAgenteControl;
class iBoundaryDeclaracion;
class InformeValidacion;
class iServidorShell;

// The controller of the open declaration: it opens, saves and closes the
// declaration, sends the requests of the windows that work on it to the page
// opener (recalculating the whole declaration after every page), and runs
// the application commands about the work folder and the language: backup,
// restore, language change, the help-desk notice and the three letters to
// the tax office.
//
// Whether a declaration is open is held by the control agent; the
// controller owns the connection of the open declaration ("BD-DECLARACION").
// A failed load opens nothing, a failed save is said and closing after it
// asks the user, and opening another declaration saves and closes the open
// one first.
class boundaryMainDeclaracion final : public iMainDeclaracion {
 public:
  struct Entorno {
    // The application controller: commands, server, recent list, frame.
    boundaryMain* boundary = nullptr;
    std::shared_ptr<iAgenteControl> agente;
    // The network manager, which may be made after the controller.
    std::function<clsGestorRed*()> red;
    QString strCarpetaTrabajo;  // program path
    // The page opener; the program's own when not given.
    std::function<std::unique_ptr<iBoundaryDeclaracion>()> crearBoundaryDeclaracion;
    // The progress window; a silent one when not given.
    std::function<std::unique_ptr<iActividad>()> crearActividad;
    // Close and reopen every connection to the work database (and what
    // reads it, such as the catalogue) around a restore.
    std::function<void()> liberarBaseTrabajo;
    std::function<void()> recuperarBaseTrabajo;
    // Shows a letter once it is filled in; by default its own Mostrar
    // (a PDF document opened with the desktop's viewer).
    std::function<void(EscritoTributario&, const EscritoTributario::Presentacion&)> mostrarEscrito;
    // The build's revision number (greater than 0: a test build); negative
    // for the running build's own.
    int intRevision = -1;
  };

  explicit boundaryMainDeclaracion(Entorno entorno);
  ~boundaryMainDeclaracion() override;
  boundaryMainDeclaracion(const boundaryMainDeclaracion&) = delete;
  boundaryMainDeclaracion& operator=(const boundaryMainDeclaracion&) = delete;

  // Ejecutar of a page with the caller's records, index -1, no deduction
  // and no records.
  void ibouControl_Ejecutar(const QString& p_strAccion, const QString& p_strParametros) override;
  void ibouControl_EjecutarChild(const QString&, const QString&) override {}

  // A request on the open declaration (see TipoAccion): the page
  // p_strAccion with the caller's records or alone; the detail page of list
  // row p_intIndex (0 and a new row key in p_strParametros for a new row);
  // "GUARDAR" saves; the deductions page of p_strDeduccion; the editor of one
  // deduction row; the gains and losses page of a patrimonial company; the
  // help of p_strAccion. After every page the whole declaration is
  // recalculated, whether the page was accepted or not. An empty action and
  // any other type do nothing.
  void Ejecutar(const QString& p_strAccion, TipoAccion p_TipoAccion, qint16 p_intIndex,
                const QString& p_strParametros, const QString& p_strDeduccion, bool p_booDiferimiento,
                const std::shared_ptr<ColeccionRegistros>& p_colRegistros);

  void CambiarIdioma(const QString& p_strIdioma) override;
  void BackUp() override;
  void RestaurarCopia() override;
  void MostrarAtencionConsultas() override;
  // Loads a declaration file (full program path) into a declaration of the
  // caller's, leaving the open declaration alone. The file is closed again
  // before this returns.
  bool booAbrirDeclaracionTemporal(const QString& p_strFichero,
                                   std::shared_ptr<DatosDeclaracion>& p_EntityDeclaracion,
                                   bool p_booCargarListas);
  bool booAbrirDeclaracion(const QString& p_strFichero, QString& p_strModelo) override;
  // Saves and closes the open declaration. When the save fails the user
  // chooses: try again, close without saving (asked twice), or keep it
  // open; false when it stays open. True when nothing was open.
  bool booCerrarDeclaracion() override;
  bool booDeclaracionAbierta() const override;
  void MostrarAyuda(const QString& p_strTipo, const QString& p_strMarcador);
  void MostrarContestacionRequerimiento(qint16 p_intPer) override;
  void MostrarEscritoRectificacion(qint16 p_intPer) override;
  void MostrarRecursoReposicion(qint16 p_intPer) override;

  iBoundaryDeclaracion* bouDeclaracion() const { return bouDeclaracion_.get(); }
  // The report of the last whole-declaration calculation.
  const InformeValidacion& objValidacionInforme() const { return *objValidacionInforme_; }
  ConexionBD* objBDDeclaracion() const { return objBDDeclaracion_.get(); }

 private:
  void CalcularDeclaracion();
  enum class TrasFalloGuardado { Guardada, SinGuardar, SigueAbierta };
  bool booGuardar();
  TrasFalloGuardado DecidirTrasFalloGuardado();
  bool booCerrarAbierta();
  void AsignarDatosDocumentosAdjuntos(EscritoTributario& p_objEscrito);
  void MostrarEscrito(EscritoTributario::Clase clase, qint16 p_intPer, const QString& strOperacion);
  bool booAccesoExclusivo();
  void VolverAccesoCompartido();
  void DesligarAgente();
  void Desconectar();

  std::unique_ptr<iActividad> nuevaActividad(int intTitulo) const;
  QString strMensaje(const QString& strGrupo, int intNumero,
                     const QString& strTabla = QStringLiteral("Mensajes")) const;
  QString strIdioma() const;
  iServidorShell* servidor() const;
  clsGestorRed* red() const;

  Entorno entorno_;
  std::unique_ptr<iBoundaryDeclaracion> bouDeclaracion_;
  std::unique_ptr<InformeValidacion> objValidacionInforme_;
  std::unique_ptr<ConexionBD> objBDDeclaracion_;
  TenenciaDeclaracion tenencia_;  // this run's hold on the open declaration
};

}  // namespace quelt
