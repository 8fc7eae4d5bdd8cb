#pragma once

#include "shell/logic/iboucontrol.h"

#include <QString>

namespace quelt {

// What the application controller asks of the controller of the open
// declaration (the language, backup and letters commands, opening a recent
// declaration, closing). Its ibouControl_Ejecutar runs a menu command on the
// open declaration.
class iMainDeclaracion : public ibouControl {
 public:
  virtual void CambiarIdioma(const QString& p_strIdioma) = 0;
  virtual void BackUp() = 0;
  virtual void RestaurarCopia() = 0;
  virtual void MostrarAtencionConsultas() = 0;
  virtual void MostrarContestacionRequerimiento(qint16 p_intPer) = 0;
  virtual void MostrarEscritoRectificacion(qint16 p_intPer) = 0;
  virtual void MostrarRecursoReposicion(qint16 p_intPer) = 0;
  // The file name within the declarations folder; the model of a newly
  // made declaration or an empty text.
  virtual bool booAbrirDeclaracion(const QString& p_strFichero, QString& p_strModelo) = 0;
  virtual bool booCerrarDeclaracion() = 0;
  virtual bool booDeclaracionAbierta() const = 0;
};

}  // namespace quelt
