#pragma once

#include <QString>

namespace quelt {

// What makes one detail page differ from another on the detail template: the
// row it edits, the fields and boxes its rules use, its buttons and the
// titles of its message boxes. A page is one row of these; the template
// (PantallaDetalle) runs the rules on it.
struct DatosDetalle {
  // How leaving the percentage box warns.
  enum class AvisoPorcentaje { Ninguno, SiVacio, SiCero };

  QString strClave;          // page key, also the message group of the province labels
  QString strVentana;        // window name
  QString strRegistroFila;   // the row record (its definition name)
  // The reduced variant has no identification kind, province or country
  // rules: only the cycle, the picker, the import and the "..." button.
  bool booReducida = false;

  QString strCampoNif = QStringLiteral("NIF");        // the identification box's field
  QString strCampoFJ = QStringLiteral("FJ");          // empty: the page has no legal-form box
  QString strCampoMarca = QStringLiteral("MARCA");    // non-resident mark
  QString strCampoProvincia = QStringLiteral("PROVINCIA");
  QString strCampoCodigo = QStringLiteral("COD_PRO");
  QString strCodigoNoEncontrado = QStringLiteral("000");

  // Boxes tested by their index when they are left.
  int intIndiceNif = 0;
  int intIndiceProvincia = 3;
  // The box whose picker writes the list's code (-1: none).
  int intIndiceSinTexto = 1;
  int intIndicePorcentaje = -1;
  AvisoPorcentaje aviso = AvisoPorcentaje::Ninguno;
  QString strCampoPorcentaje;
  int intMensajeAviso = 3;

  int intAceptar = 1;
  int intCancelar = 2;

  // Error titles that differ between pages.
  QString strTituloClickBoton = QStringLiteral("edText_ClickBoton");
  QString strTituloImportar;
};

}  // namespace quelt
