/*
 * Declares the object that a declaration window is given to reach the running program, from the
 * server and the open declaration to printing, folders and the running of actions.
 * VentanasAplicacionQt::mostrarDeclaracion makes a new one for each call and hands over its
 * ownership. Its one data member is the options object.
 */
#pragma once

#include "declaration_window/logic/entornodeclaracion.h"

#include <memory>

namespace quelt {

class boundaryMainDeclaracion;
class OpcionesPresentacionVentanas;

// The declaration window's surroundings in the running program: the
// start-up's application server, control agent, section catalogue and
// application controller, fetched afresh on every call.
class EntornoDeclaracionPrograma final : public EntornoDeclaracion {
 public:
  ServidorAplicaciones* objServidorAplicaciones() override;
  std::shared_ptr<DatosDeclaracion> objDeclaracion() override;
  bool booDeclaracionAbierta() override;
  QString strRutaDeclaracion() override;
  void CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso, const QString& modo) override;
  clsGestorErrores* objGesErrores() override;
  void EjecutarDeclaracion(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                           const QString& deduccion, bool diferimiento) override;
  void Ejecutar(const QString& accion, const QString& parametros) override;
  QString strCaptionMDI() override;
  void TituloPrincipal(const QString& titulo) override;
  QString strCarpetaPrograma() override;
  QString strCarpetaTrabajo() override;
  iImpresion* objGesImpresion() override;
  clsGestorDeclaraciones* objGesDeclaraciones() override;
  clsGestorDeclaraciones* objGesDeclaracionesAnterior() override;
  // The second argument is a reference to the caller's shared pointer, so the call can replace
  // what it holds.
  bool booAbrirDeclaracionTemporal(const QString& p_strFichero,
                                   std::shared_ptr<DatosDeclaracion>& p_objDeclaracion) override;
  // The print options dialog and the loose-sheets window.
  iOpcionesPresentacion* objOpcionesPresentacion() override;
  QString strFicheroIniPrograma() override;

  // Constructor and destructor are defined out of line because OpcionesPresentacionVentanas is
  // only forward declared here, and unique_ptr needs the complete type to delete it.
  EntornoDeclaracionPrograma();
  ~EntornoDeclaracionPrograma() override;
  // The caller owns the environment it receives.
  std::unique_ptr<EntornoPGC> objEntornoPGC() override;

 private:
  static boundaryMainDeclaracion* mainDeclaracion();

  std::unique_ptr<OpcionesPresentacionVentanas> opciones_;
};

}  // namespace quelt
