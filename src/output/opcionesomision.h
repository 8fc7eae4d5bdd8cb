#pragma once

#include "output/opcionespresentacion.h"

namespace quelt {

class ServidorAplicaciones;

// The options a run takes without asking, until the print options dialog
// and the loose-sheets window are part of the program: what those windows
// propose before the user changes anything, accepted as it stands.
// - official forms and internet file: the place, the two copy counts and the
//   printer remembered in KZR.INI of the Windows folder, section "OPCIONES
//   IMPRESION" (keys Localidad, Interesado, Administracion, Impresora;
//   defaults empty, 1, 1 and empty), today's date, the language asked for;
// - loose sheets: every printable section of the model, one copy, the
//   remembered printer.
// Nothing is written to KZR.INI: only an accepted dialog remembers.
class OpcionesPresentacionOmision final : public iOpcionesPresentacion {
 public:
  explicit OpcionesPresentacionOmision(ServidorAplicaciones& servidor) : servidor_(servidor) {}

  OpcionesImpresion objOpcionesImpresion(const PeticionOpciones& peticion) override;
  OpcionesHojasSueltas objOpcionesHojasSueltas(const PeticionOpciones& peticion) override;

  // The name of month 1 to 12 in a language ("E" Basque, otherwise
  // Spanish); "" for any other number.
  QString strDecripcionMes(qint32 p_lngMes, const QString& idioma) const;

 private:
  ServidorAplicaciones& servidor_;
};

}  // namespace quelt
