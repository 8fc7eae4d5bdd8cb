#pragma once

#include <QString>

namespace quelt {

class ColeccionRegistros;

// What the accounting-plan import wizard's logic asks of its window.
class VistaPGC {
 public:
  virtual ~VistaPGC() = default;

  // Only the panel pnlPaso(paso) is shown.
  virtual void MostrarPanel(int paso) = 0;
  // cmd(0) back, cmd(1) forward, cmd(2) leave.
  virtual void HabilitarBoton(int boton, bool habilitado) = 0;
  virtual void CaptionBoton(int boton, const QString& caption) = 0;
  virtual void Titulo(const QString& titulo) = 0;
  // The caption of the wizard, which also titles its messages.
  virtual QString strCaption() const = 0;
  // lblFichero.
  virtual QString strFichero() const = 0;
  virtual void strFichero(const QString& ruta) = 0;
  // lstEmpresas; positions from 0, -1 for none selected.
  virtual void VaciarEmpresas() = 0;
  virtual void AgregarEmpresa(const QString& texto) = 0;
  virtual int intNumEmpresas() const = 0;
  virtual int intEmpresaSeleccionada() const = 0;
  virtual void SeleccionarEmpresa(int posicion) = 0;
  // The interface agent paints the records into the list views lsv(0), lsv(1).
  virtual void Mem_Pan(ColeccionRegistros& registros) = 0;
  // Prints the rows of lsv(indice) under a title with the columns of a list.
  virtual void ImprimirLista(int indice, const QString& titulo, const QString& lista) = 0;
  virtual void PunteroEspera(bool espera) = 0;
  virtual void PermitirEventos() = 0;
  virtual void Descargar() = 0;
};

}  // namespace quelt
