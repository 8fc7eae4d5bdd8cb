#pragma once

#include "declaration_window/logic/resumenmodelos.h"
#include "sibling/punterosdatos.h"
#include "store/tipoaccion.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class EntornoDeclaracion;
class InformeValidacion;
class DepositoRegistro;
class PresentacionDeclaracion;
class VistaDeclaracion;

// The logic of the declaration window, the home of the open declaration: it
// enables the sections of the declaration's model, shows its summary, opens
// a section's page through the declaration's dispatcher and, after every
// change, calculates the whole declaration again, marks the sections in
// error and repaints. The window hands it its clicks.
class ResumenDeclaracion {
 public:
  static const QString kNombreVentana;  // "frmDeclaracion"
  static const QString kPantalla;       // "DECLARACION"
  // Sections 101 to 104 are the items of the popup of other deductions.
  static constexpr int kApartadoOtrasDeducciones = 16;
  static constexpr int kApartadoObservaciones = 17;

  // Initialisation: the four empty model collections.
  ResumenDeclaracion(EntornoDeclaracion& entorno, VistaDeclaracion& vista);
  ~ResumenDeclaracion();
  ResumenDeclaracion(const ResumenDeclaracion&) = delete;
  ResumenDeclaracion& operator=(const ResumenDeclaracion&) = delete;

  // Loading: binding, section enabling, summary table, first calculation
  // and repaint.
  void Cargar();
  // Whole-declaration calculation, error marking and status pictures.
  void Calcular();
  // Repaint of everything the window shows from the declaration.
  void Mem_Pan();
  // The user-interface language changed: the window's texts again.
  void CambioIdioma();

  // The screen key and action type of a section button for a model (and
  // the patrimonial-company mark, for button 15); an empty key for the
  // buttons that open no page.
  struct Apertura {
    QString strPantalla;
    TipoAccion lngTipoAccion{};
  };
  static Apertura objApertura(int indice, const QString& modelo, bool booSocPatr);

  void cmdApartado_Click(int indice);
  void mnuPU_OTRAS_DEDUCCIONES_Click(int indice);
  void Timer_Timer();
  void Cmd_Click(int indice);
  void chkRenuncia_Click(int indice);
  void mnuDec_Click(int indice);
  void mnuImp_Click(int indice);
  void mnuOpciones_Click(int indice);
  void mnuAyuda_Click(int indice);
  // Unloading: the declaration is saved and closed when it is still open.
  // False when it stays open (it could not be saved): the window stays too.
  bool booDescargar();
  // Termination: the temporary files of the printing are deleted.
  void Terminar();

  // The text of a message of group "DECLARACION"; "" when there is none.
  QString strMensajeDeclaracion(int numero) const;

  const ResumenModelos& colModelos() const { return colModelos_; }
  ResumenModelos& colModelos() { return colModelos_; }
  const InformeValidacion& objInforme() const { return *objInforme_; }
  int intApartadoPendiente() const { return intApartadoPendiente_; }
  // Paths of the temporary files that the printing procedures create.
  QStringList& colFicherosTemporales() { return colFicherosTemporales_; }
  static void BorrarFicherosTemporales(QStringList& ficheros);

 private:
  RegistroPtr raiz() const;
  QString strModelo() const;
  bool booPintarEnlaces(const QString& modelo, const RegistroPtr& raiz);
  void PintarResultado(const RegistroPtr& raiz);
  void PintarModelo(const QString& modelo);
  void PintarTituloPrincipal(const RegistroPtr& raiz);
  void HabilitarSegunDeclaracion(const QString& modelo);
  // The sections the catalogue offers for the model, and the status
  // pictures' tooltips.
  void HabilitarApartados();
  bool booAbrirApartado(int indice);
  void AvisarSinModelo();

  EntornoDeclaracion& entorno_;
  VistaDeclaracion& vista_;
  ResumenModelos colModelos_;
  DefPantallaPtr objDefinicionPantalla_;
  std::unique_ptr<InformeValidacion> objInforme_;
  int intApartadoPendiente_ = 0;
  QStringList colFicherosTemporales_;
  std::unique_ptr<PresentacionDeclaracion> presentacion_;
  std::unique_ptr<DepositoRegistro> deposito_;
  bool avisadoSinModelo_ = false;
  // Ends with the window: a section page may outlive it ("Salir" while the
  // page is open unloads the window under the page's wait).
  std::shared_ptr<const bool> vivo_ = std::make_shared<const bool>(true);
};

}  // namespace quelt
