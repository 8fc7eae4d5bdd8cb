#pragma once

#include <QString>

namespace quelt {

class CicloLista;
class RegistroDatos;

// The rules of its own that a list page adds to the list template (the
// establishments' check box, the partners' regimes): a small class
// registered for the page's window. Every member has an empty default.
class ReglasLista {
 public:
  virtual ~ReglasLista() = default;

  // At the end of every refresh, once the rows are shown and selected.
  virtual void Refrescado(CicloLista& lista) {}
  // A command (0 Nuevo, 1 Modificar, 2 Borrar, 3 Salir) once the screen has
  // been read into the records; false ends the command there.
  virtual bool booComando(CicloLista& lista, int comando) { return true; }
  // The row's label in the delete question; `etiqueta` is the value of the
  // profile's label field.
  virtual QString strEtiquetaBorrar(CicloLista& lista, const RegistroDatos& fila, const QString& etiqueta) {
    return etiqueta;
  }
  // A row the user confirmed deleting has left the list, before the
  // refresh: what hangs from it goes with it.
  virtual void Borrada(CicloLista& lista, const RegistroDatos& fila) {}
};

}  // namespace quelt
