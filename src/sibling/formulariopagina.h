#pragma once

#include <QString>

class QObject;

namespace quelt {

// What the page cycle and the interface agent need of a page's window,
// without knowing its widgets.
class FormularioPagina {
 public:
  virtual ~FormularioPagina() = default;

  // The window's name ("frm200_ACRE_CORTO").
  virtual QString strNombre() const = 0;
  // The caption of the title label lblTitulo(0) as shown.
  virtual QString strTitulo() const = 0;
  // A control by name and index (members of a control array share the name
  // and carry the index in their property "Index"; -1 names a control
  // outside any array); nullptr when the window has none.
  virtual QObject* objControl(const QString& nombre, int indice) const = 0;
  // Puts the focus on a control; false when there is none of that name.
  virtual bool booEnfocar(const QString& nombre, int indice) = 0;

  // Lets pending window events run once.
  virtual void ProcesarEventos() = 0;
  // The hourglass pointer on or off.
  virtual void CursorEspera(bool espera) = 0;
  // The window closes; the object stays until its opener releases it.
  virtual void Descargar() = 0;

  // Whether loading centres the page in the main window (a dialog of its
  // own keeps its place).
  virtual bool booCentrar() const { return true; }
  // Points where a page with behaviour of its own adds it.
  virtual void INICIALIZAR_VALORES() {}
  // After every repaint of the boxes from the records.
  virtual void Pintado() {}
  // After the boxes are read into the records, before the calculation.
  virtual void Leido() {}
  // At loading, for each control of a line that the declaration's model,
  // regimes and states decide on: a box that may not be typed in becomes an
  // output box, any other control is disabled; its value is never touched.
  // A control that may be used keeps the state its layout gives it.
  virtual void LineaAplicable(const QString& control, int indice, bool aplicable) {}
};

}  // namespace quelt
