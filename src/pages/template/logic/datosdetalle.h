#pragma once

#include <QString>

namespace quelt {

// What makes one detail page differ from another on the detail template: the
// row it edits and the fields its rules use. A page's settings are its row of
// the definitions table DefPantallas_Detalle (LectorDatosDetalle); the
// template (PantallaDetalle) finds the boxes by the fields they show.
struct DatosDetalle {
  // How leaving the percentage box warns.
  enum class AvisoPorcentaje { Ninguno, SiVacio, SiCero };

  QString strClave;          // page key, also the message group of the page's texts
  QString strVentana;        // window name
  QString strRegistroFila;   // the row record (its definition name)
  // The reduced variant has no identification kind, province or country
  // rules: only the cycle, the picker, the import and the "..." button.
  bool booReducida = false;

  QString strCampoNif;        // the identification box's field
  QString strCampoFJ;         // the legal-form box, whose picker writes the list's code; empty: none
  QString strCampoMarca;      // non-resident mark
  QString strCampoProvincia;  // province or country
  QString strCampoCodigo;     // the field that gets the province's code
  QString strCodigoNoEncontrado;

  AvisoPorcentaje aviso = AvisoPorcentaje::Ninguno;
  QString strCampoPorcentaje;
  int intMensajeAviso = 0;

  // The template's buttons: cmd(1) accepts, cmd(2) cancels.
  static constexpr int kAceptar = 1;
  static constexpr int kCancelar = 2;

  // Error titles that differ between pages.
  QString strTituloClickBoton;
  QString strTituloImportar;

  // A row editor on the reduced template: its key, window, row record and the
  // box whose picker writes the list's code.
  static DatosDetalle Reducida(const QString& clave, const QString& ventana, const QString& registroFila,
                               const QString& campoFJ);
};

}  // namespace quelt
