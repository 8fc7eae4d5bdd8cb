#pragma once

#include "shell/logic/imaindeclaracion.h"

namespace quelt {

class boundaryMain;

// Stand-in for the controller of the open declaration until the
// declaration store's controller is part of the program. It changes the
// interface language (server, program INI, menus rebuilt); no declaration
// can be opened through it, and backup, restore and the letters do nothing.
class MainDeclaracionProvisional final : public iMainDeclaracion {
 public:
  explicit MainDeclaracionProvisional(boundaryMain& boundary) : boundary_(boundary) {}

  void ibouControl_Ejecutar(const QString&, const QString&) override {}
  void ibouControl_EjecutarChild(const QString&, const QString&) override {}
  void CambiarIdioma(const QString& p_strIdioma) override;
  void BackUp() override {}
  void RestaurarCopia() override {}
  void MostrarAtencionConsultas() override {}
  void MostrarContestacionRequerimiento(qint16) override {}
  void MostrarEscritoRectificacion(qint16) override {}
  void MostrarRecursoReposicion(qint16) override {}
  bool booAbrirDeclaracion(const QString&, QString&) override { return false; }
  bool booCerrarDeclaracion() override { return true; }
  bool booDeclaracionAbierta() const override { return false; }

 private:
  boundaryMain& boundary_;
};

}  // namespace quelt
