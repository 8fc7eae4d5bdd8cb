#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// What the list template needs of its window beyond the page cycle: the list
// view lsv(0), whose items are counted from 1 and each show one row and
// carry its row key; the commands Modificar and Borrar; the boxes and check
// boxes the page rules use.
class VistaLista {
 public:
  virtual ~VistaLista() = default;

  virtual int intNumElementos() const = 0;
  // The row key item i shows; "" when it has none.
  virtual QString strClaveElemento(int elemento) const = 0;
  // The selected item; 0 when none.
  virtual int intElementoSeleccionado() const = 0;
  // Selects an item and scrolls it into view; 0 selects none.
  virtual void SeleccionarElemento(int elemento) = 0;
  // Modificar and Borrar (cmd 1 and 2).
  virtual void HabilitarModificarBorrar(bool habilitados) = 0;
  virtual void EnfocarLista() = 0;
  // The sort column (from 1) and direction shown on the list view's header.
  virtual void MarcarOrden(int columna, bool descendente) = 0;

  // The caption of the window itself.
  virtual QString strCaption() const = 0;
  virtual void TextoCaja(int indice, const QString& texto) = 0;
  // A control (and, for a check box or box, the label lbl of the same index
  // when `conEtiqueta`): enabled or not.
  virtual void Habilitar(const QString& control, int indice, bool habilitado, bool conEtiqueta = false) = 0;
  virtual bool booMarcada(int casilla) const = 0;
  virtual void Marcar(int casilla, bool marcada) = 0;
};

}  // namespace quelt
