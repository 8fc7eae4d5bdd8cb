#pragma once

#include "pages/accounting_plan/logic/entornopgc.h"
#include "store/tipoaccion.h"

#include <QString>

#include <memory>

namespace quelt {

class clsGestorDeclaraciones;
class clsGestorErrores;
class DatosDeclaracion;
class iImpresion;
class iOpcionesPresentacion;
class IndicadorProgreso;
class InformeValidacion;
class ServidorAplicaciones;

// What the declaration window uses of the rest of the program, under the
// names the callers know: the application server, the open declaration and
// its calculation, the section catalogue, the two command dispatchers and
// the main window's caption. The program gives its own; tests give theirs.
class EntornoDeclaracion {
 public:
  virtual ~EntornoDeclaracion() = default;

  // objServidorAplicaciones; nullptr when there is none.
  virtual ServidorAplicaciones* objServidorAplicaciones() = 0;
  // AgenteControl.objDeclaracion; nullptr when none is open.
  virtual std::shared_ptr<DatosDeclaracion> objDeclaracion() = 0;
  virtual bool booDeclaracionAbierta() = 0;
  // ConexionBD.strRuta of the open declaration's connection.
  virtual QString strRutaDeclaracion() = 0;
  // ControlCalculos.CalcularDeclaracion of AgenteControl.objControlCalculos.
  virtual void CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso,
                                   const QString& modo) = 0;

  // The section catalogue objGesErrores; nullptr when there is none.
  virtual clsGestorErrores* objGesErrores() = 0;

  // boundaryMainDeclaracion.Ejecutar (no records of the caller); it returns
  // once the page has closed and the declaration has been recalculated.
  virtual void EjecutarDeclaracion(const QString& accion, TipoAccion tipoAccion, qint16 indice,
                                   const QString& parametros, const QString& deduccion, bool diferimiento) = 0;
  // boundaryMain.Ejecutar.
  virtual void Ejecutar(const QString& accion, const QString& parametros) = 0;
  // boundaryMain.strCaptionMDI, and the caption of the main window.
  virtual QString strCaptionMDI() = 0;
  virtual void TituloPrincipal(const QString& titulo) = 0;
  // The program folder (program path).
  virtual QString strCarpetaPrograma() = 0;
  // The work folder strCarpetaTrabajo (program path): home of DATOS and
  // INTERNET.
  virtual QString strCarpetaTrabajo() = 0;

  // What the presentation road uses: the print engine
  // boundaryMain.objGesImpresion, this year's declaration catalogue
  // objGesDeclaraciones and the source of the options of a run; nullptr
  // when there is none (the road then does nothing).
  virtual iImpresion* objGesImpresion() = 0;
  virtual clsGestorDeclaraciones* objGesDeclaraciones() = 0;
  virtual iOpcionesPresentacion* objOpcionesPresentacion() = 0;
  // The program INI strFicheroIniPrograma (program path), where the online
  // filing prompt keeps its settings; "" for none.
  virtual QString strFicheroIniPrograma() { return {}; }

  // What the register deposit uses besides: last year's catalogue
  // objGesDeclaracionesAnterior (nullptr when there is none) and the
  // loading of a declaration file of last year into a declaration of its
  // own, the open one staying current (false, after its message, when the
  // file cannot be loaded).
  virtual clsGestorDeclaraciones* objGesDeclaracionesAnterior() = 0;
  virtual bool booAbrirDeclaracionTemporal(const QString& p_strFichero,
                                           std::shared_ptr<DatosDeclaracion>& p_objDeclaracion) = 0;

  // The surroundings of the accounting-plan import; nullptr where the
  // import is not available.
  virtual std::unique_ptr<EntornoPGC> objEntornoPGC() { return nullptr; }
};

}  // namespace quelt
