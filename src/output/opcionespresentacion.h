#pragma once

#include <QString>

namespace quelt {

// What the presentation road asks before a run: for the official forms and
// the internet filing file the print options (place and date of signature,
// copies, language of the forms, printer), for loose sheets the sheets and
// the printer. The answers come from the user's dialogs; the road only
// reads them.
struct PeticionOpciones {
  QString strDestino;          // "P" official forms, "I" internet file, "H" loose sheets
  QString strFicheroInternet;  // the file an internet run will write (shown to the user)
  QString strIdioma;           // language of the dialog: "C" Spanish, "E" Basque
  QString strModelo;           // the declaration's model code
};

struct OpcionesImpresion {
  bool booAceptado = false;
  QString strLocalidad;  // place of signature
  QString strFecha;      // date of signature, "DD/MM/YYYY"
  QString strMes;        // the name of its month in the dialog's language
  QString strIdioma;     // language of the forms: "C" or "E"
  QString strImpresora;  // device name
  qint16 intCopiasInteresado = 0;
  qint16 intCopiasAdministracion = 0;
};

struct OpcionesHojasSueltas {
  bool booAceptado = false;
  QString strPaginas;    // the sheets, comma-separated, as the print module knows them
  QString strImpresora;  // device name
};

class iOpcionesPresentacion {
 public:
  virtual ~iOpcionesPresentacion() = default;
  // "P" and "I"; not accepted when the user cancels.
  virtual OpcionesImpresion objOpcionesImpresion(const PeticionOpciones& peticion) = 0;
  // "H"; not accepted when the user leaves without marking a sheet.
  virtual OpcionesHojasSueltas objOpcionesHojasSueltas(const PeticionOpciones& peticion) = 0;
};

}  // namespace quelt
