/*
 * Holds the fixed tables of an entry box's settings and the lookup of a default by key. Two
 * separate lists name the same 35 keys: one pairs each key with its default in the order of
 * loading, the other gives the order of writing. The lookup walks the first list, so a default is
 * stated in a single place. A setting added or renamed has to be changed in both lists.
 */
#include "controls/logic/ajustesedtext.h"

#include "controls/logic/colorvb.h"

using namespace Qt::StringLiterals;

namespace quelt {

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays good. Each default carries an explicit type (qint16, qint32, quint32, bool,
// QString), and that is the type the QVariant reports. QString() gives a valid value holding an
// empty text, unlike the QVariant() of "Font" and "PictureBoton".
const QList<AjusteEdText>& ajustesEdText() {
  static const QList<AjusteEdText> ajustes{
      {u"booActivo"_s, true},
      {u"EnterAsTab"_s, false},
      {u"lngTag"_s, qint32(0)},
      {u"VisibleBoton"_s, false},
      {u"Signo"_s, true},
      {u"Enteros"_s, qint16(0)},
      {u"Decimales"_s, qint16(0)},
      {u"Mascara"_s, QString()},
      {u"TipoDato"_s, qint32(0)},
      {u"Caracteres"_s, qint32(0)},
      {u"strNombreCampo"_s, QString()},
      {u"SeparadorDecimal"_s, QString()},
      {u"SeparadorFecha"_s, QString()},
      {u"SelOnFocus"_s, true},
      {u"Mayusculas"_s, false},
      {u"Alignment"_s, qint16(0)},
      {u"Enabled"_s, true},
      {u"Appearance"_s, qint16(1)},
      {u"BackColor"_s, kColorFondoBoton},
      {u"BackColorOnFocus"_s, quint32(0x800000)},
      {u"BorderStyle"_s, qint16(1)},
      {u"CausesValidation"_s, true},
      {u"Font"_s, QVariant()},
      {u"ForeColor"_s, kColorTextoVentana},
      {u"Locked"_s, false},
      {u"MaxLength"_s, qint32(0)},
      {u"SelLength"_s, qint32(0)},
      {u"SelStart"_s, qint32(0)},
      {u"SelText"_s, QString()},
      {u"Text"_s, QString()},
      {u"ToolTipText"_s, QString()},
      {u"WhatsThisHelpID"_s, qint32(0)},
      {u"PictureBoton"_s, QVariant()},
      {u"EnabledBoton"_s, true},
      {u"TabIndex"_s, qint16(0)},
  };
  return ajustes;
}

// The order differs from loading for three keys: "Mascara" comes after the separators,
// "VisibleBoton" after "SelOnFocus", and "Mayusculas" just before "TabIndex".
const QStringList& ordenEscrituraEdText() {
  static const QStringList orden{
      u"booActivo"_s,
      u"EnterAsTab"_s,
      u"lngTag"_s,
      u"Signo"_s,
      u"Enteros"_s,
      u"Decimales"_s,
      u"TipoDato"_s,
      u"Caracteres"_s,
      u"strNombreCampo"_s,
      u"SeparadorDecimal"_s,
      u"SeparadorFecha"_s,
      u"Mascara"_s,
      u"SelOnFocus"_s,
      u"VisibleBoton"_s,
      u"Alignment"_s,
      u"Enabled"_s,
      u"Appearance"_s,
      u"BackColor"_s,
      u"BackColorOnFocus"_s,
      u"BorderStyle"_s,
      u"CausesValidation"_s,
      u"Font"_s,
      u"ForeColor"_s,
      u"Locked"_s,
      u"MaxLength"_s,
      u"SelLength"_s,
      u"SelStart"_s,
      u"SelText"_s,
      u"Text"_s,
      u"ToolTipText"_s,
      u"WhatsThisHelpID"_s,
      u"PictureBoton"_s,
      u"EnabledBoton"_s,
      u"Mayusculas"_s,
      u"TabIndex"_s,
  };
  return orden;
}

// The key must match exactly, case included. An invalid result does not tell an unknown key from
// "Font" or "PictureBoton", which are found but have an invalid default.
QVariant defectoAjusteEdText(const QString& clave) {
  for (const AjusteEdText& a : ajustesEdText())
    if (a.clave == clave) return a.defecto;
  return {};
}

}  // namespace quelt
