#pragma once

#include "declaration_window/logic/ventanaapartados.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class AsistenteRegistro;

class DefinicionPantalla;
class IndicadorProgreso;
class InformeValidacion;

// The declaration window as its logic sees it: controls addressed by name
// and array index (-1 for a control outside any array), as the section
// catalogue addresses them, and the procedures of the window that other
// parts of the program provide.
class VistaDeclaracion : public VentanaApartados {
 public:
  // The text an entry box shows, or the caption of a panel or label; any
  // other control is left as it is.
  virtual void PonerTexto(const QString& nombre, int indice, const QString& texto) = 0;
  virtual void Visible(const QString& nombre, int indice, bool visible) = 0;
  virtual void ToolTip(const QString& nombre, int indice, const QString& texto) = 0;
  virtual bool booHabilitado(const QString& nombre, int indice) const = 0;
  // Check boxes; setting one from here is not a click of the user.
  virtual bool booMarcado(const QString& nombre, int indice) const = 0;
  virtual void Marcado(const QString& nombre, int indice, bool marcado) = 0;

  // AgenteInterface.Inicializar(this window, definition, mode): the bound
  // controls prepared as the screen definition says.
  virtual void Inicializar(DefinicionPantalla& definicion, int modo) = 0;
  // Lets pending window events run.
  virtual void PermitirEventos() = 0;
  // The hourglass pointer while the window works.
  virtual void PunteroEspera(bool espera) = 0;
  // Places the work area and the named container in the main window.
  virtual void CentrarFormulario(const QString& contenedor, bool bloquear) = 0;
  // The popup of other deductions, at the mouse.
  virtual void MostrarMenuOtrasDeducciones() = 0;
  // The timer that replays a choice of that popup.
  virtual void Temporizador(bool activo) = 0;
  // Unloads the window.
  virtual void Descargar() = 0;

  // A new progress window, not shown, for the calculation.
  virtual std::unique_ptr<IndicadorProgreso> objNuevaActividad() = 0;

  // The window's caption, the title of the presentation road's messages.
  virtual QString strCaption() const = 0;
  // Every control of the window disabled while a presentation runs, each
  // remembering its state; and each given back exactly that state.
  virtual void BloquearControles() = 0;
  virtual void DesbloquearControles() = 0;
  // The receipts the print module listed, one ticked box each (modal).
  virtual void MostrarJustificantes(const QStringList& p_colDatos) = 0;
  // The offer of the online filing service after an internet filing file.
  virtual void MostrarValdomira() = 0;

  // The installed printers in the system's order, and the default one.
  virtual QStringList colImpresoras(QString& porDefecto) const = 0;
  // The wizard of the commercial-register deposit (modal); its results stay
  // in the wizard's logic.
  virtual void MostrarAsistenteRegistro(AsistenteRegistro& asistente) = 0;

  // Procedures of the window that the accounting-plan import and the
  // companion windows provide.
  virtual void MostrarObservaciones() = 0;
  virtual bool booMostrarPGC() = 0;
  virtual void AbrirDocumentoPDF(const QString& p_strRuta) = 0;
  // The error list over the report, modal.
  virtual void MostrarListaErrores(const InformeValidacion& informe) = 0;
};

}  // namespace quelt
