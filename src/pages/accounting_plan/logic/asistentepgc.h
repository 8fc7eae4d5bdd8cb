#pragma once

#include "pages/accounting_plan/logic/clsgestorpgc.h"
#include "sibling/coleccionregistros.h"
#include "sibling/punterosdatos.h"

namespace quelt {

class EntornoPGC;
class VistaPGC;

// The logic of the accounting-plan import wizard frmPGC: five steps from
// the choice of what to do (0) through the file (1), the company (2) and its
// accounts (3) to the converted boxes (4), whose import ends the wizard.
class AsistentePGC {
 public:
  AsistentePGC(VistaPGC& vista, EntornoPGC& entorno);

  void Form_Load();
  void cmdOpcion_Click(int indice);
  void cmdEscoger_Click();
  void cmd_Click(int indice);
  void cmdImprimir_Click(int indice);

  int intPaso() const { return intPaso_; }
  const ListaPtr& colEmpresas() const { return colEmpresas_; }
  const RegistroPtr& objEmpresa() const { return objEmpresa_; }
  // A message of group PGC in the user's language.
  QString strMensaje(int numero) const;

 private:
  void MostrarPaso(int paso);
  void HabilitarBotones(bool habilitado);
  bool booValidarEstado();
  void CargarEmpresas();
  void Mem_Pan();
  // What the last conversion or import could not place, in one report.
  void MostrarAvisos();

  VistaPGC& vista_;
  EntornoPGC& entorno_;
  clsGestorPGC objGestorPGC_;
  ColeccionRegistros colRegistros_;
  ListaPtr colEmpresas_;
  RegistroPtr objEmpresa_;
  int intPaso_ = 0;
};

}  // namespace quelt
