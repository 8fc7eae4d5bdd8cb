#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class ColeccionRegistros;
class DefinicionPantalla;
class FormularioPagina;

// The page's calculator as the page uses it: its CalculadoraPantalla, made
// for the page key, and the showing of the first validation message.
class CalculadoraPagina {
 public:
  virtual ~CalculadoraPagina() = default;

  // CalculadoraPantalla.Calcular(colRegistros, root record).
  virtual void Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz) = 0;
  // A new report; CalculadoraPantalla.Validar(colRegistros, root record,
  // report); when that is not True, boundaryMain.MostrarMensajeValidacion
  // (window, definition, report, title). True only when the records are valid.
  virtual bool Validar(ColeccionRegistros& registros, const RegistroPtr& raiz, FormularioPagina& formulario,
                       DefinicionPantalla* definicion, const QString& titulo) = 0;
};

}  // namespace quelt
