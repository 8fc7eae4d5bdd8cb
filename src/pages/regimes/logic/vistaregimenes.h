#pragma once

#include <QString>

namespace quelt {

// What the regimes page's rules do to its window: tick and enable its check
// boxes and options (chk, chk1, opb1, opb2), grey its labels, show and
// empty its boxes. The window side is the page's hook; tests give their own.
class VistaRegimenes {
 public:
  virtual ~VistaRegimenes() = default;

  virtual bool booMarcada(const QString& control, int indice) const = 0;
  // Sets a check box's or an option's value; no change event follows.
  virtual void Marcar(const QString& control, int indice, bool marcada) = 0;
  virtual void Habilitar(const QString& control, int indice, bool habilitado) = 0;
  virtual bool booHabilitado(const QString& control, int indice) const = 0;
  virtual void Mostrar(const QString& control, int indice, bool visible) = 0;
  // Empties entry box edText(indice).
  virtual void VaciarCaja(int indice) = 0;
};

}  // namespace quelt
