/*
 * Maps setting names to pairs of functions that write and read an entry box, so that a layout can
 * handle its settings as key and value without knowing the box's methods. Both public calls look
 * the key up in one constant table, built at first use, and run the function found there on the
 * box they are given. Values travel as QVariant, and the table's functions convert them to the
 * type each setter takes.
 */
#include "controls/accesosedtext.h"

#include "controls/edtext.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A colour as a number, or as the original platform writes one ("&HE0E0E0&").
quint32 color(const QVariant& valor) {
  // "&HE0E0E0&" loses its "&H" and closing "&" and is read in base 16 as 14737632. The closing "&"
  // has to go, since toUInt() rejects a text with any stray character and would give 0. The result
  // is unsigned so that eight digits such as "&H80000005&" still fit.
  if (valor.typeId() == QMetaType::QString) {
    QString texto = valor.toString().trimmed();
    if (texto.startsWith(u"&H"_s, Qt::CaseInsensitive)) {
      texto = texto.mid(2);
      if (texto.endsWith(u'&')) texto.chop(1);
      return texto.toUInt(nullptr, 16);
    }
  }
  // Numbers end here, and so do texts without "&H", which are read as decimal: "255" is 255. What
  // cannot be converted gives 0.
  return valor.toUInt();
}

}  // namespace

// The two directions of one setting. These are plain function pointers, so the lambdas of the
// table may capture nothing and must get the box as an argument. Defining the struct here keeps
// the header free of edText's methods.
struct AccesosEdText::Acceso {
  void (*poner)(edText&, const QVariant&);
  QVariant (*leer)(const edText&);
};

// An unknown key changes nothing and is not reported. Keys are compared exactly, case included, so
// "text" does not find "Text".
void AccesosEdText::poner(edText& e, const QString& clave, const QVariant& valor) {
  if (const auto it = tabla().constFind(clave); it != tabla().cend()) it->poner(e, valor);
}

// A known key gives a valid QVariant even for false, 0 or an empty text, so isValid() tells such
// values from an unknown key.
QVariant AccesosEdText::leer(const edText& e, const QString& clave) {
  const auto it = tabla().constFind(clave);
  return it != tabla().cend() ? it->leer(e) : QVariant();
}

// Has to return a reference to the one static table: poner() and leer() call it twice and compare
// an iterator of the first call with cend() of the second, which is meaningful only within the
// same container.
const QHash<QString, AccesosEdText::Acceso>& AccesosEdText::tabla() {
  // A new setting needs just one entry here, writer first and reader second; were a key listed
  // twice, the later entry would win. Conversions do not fail loudly: toInt() gives 0 for a text
  // that is no number, toBool() takes "", "0" and "false" as false and other texts as true, and
  // value<QFont>() or value<QIcon>() gives a default object for an unsuitable value. Settings cast
  // to qint16 must lie between -32768 and 32767, as 70000 would arrive as 4464. TipoDato and
  // BackColor use members of edText directly, so edText must grant this class access to them.
  static const QHash<QString, Acceso> accesos{
      {u"booActivo"_s,
       {[](edText& e, const QVariant& v) { e.booActivo(v.toBool()); },
        [](const edText& e) -> QVariant { return e.booActivo(); }}},
      {u"EnterAsTab"_s,
       {[](edText& e, const QVariant& v) { e.EnterAsTab(v.toBool()); },
        [](const edText& e) -> QVariant { return e.EnterAsTab(); }}},
      {u"lngTag"_s,
       {[](edText& e, const QVariant& v) { e.lngTag(v.toInt()); },
        [](const edText& e) -> QVariant { return e.lngTag(); }}},
      {u"VisibleBoton"_s,
       {[](edText& e, const QVariant& v) { e.VisibleBoton(v.toBool()); },
        [](const edText& e) -> QVariant { return e.VisibleBoton(); }}},
      {u"Signo"_s,
       {[](edText& e, const QVariant& v) { e.Signo(v.toBool()); },
        [](const edText& e) -> QVariant { return e.Signo(); }}},
      {u"Enteros"_s,
       {[](edText& e, const QVariant& v) { e.Enteros(qint16(v.toInt())); },
        [](const edText& e) -> QVariant { return e.Enteros(); }}},
      {u"Decimales"_s,
       {[](edText& e, const QVariant& v) { e.Decimales(qint16(v.toInt())); },
        [](const edText& e) -> QVariant { return e.Decimales(); }}},
      {u"Mascara"_s,
       {[](edText& e, const QVariant& v) { e.Mascara(v.toString()); },
        [](const edText& e) -> QVariant { return e.Mascara(); }}},
      // Loading stores the data type without its effects on the text.
      {u"TipoDato"_s,
       {[](edText& e, const QVariant& v) { e.tipoDato_ = v.toInt(); },
        [](const edText& e) -> QVariant { return e.TipoDato(); }}},
      {u"Caracteres"_s,
       {[](edText& e, const QVariant& v) { e.Caracteres(v.toInt()); },
        [](const edText& e) -> QVariant { return e.Caracteres(); }}},
      {u"strNombreCampo"_s,
       {[](edText& e, const QVariant& v) { e.strNombreCampo(v.toString()); },
        [](const edText& e) -> QVariant { return e.strNombreCampo(); }}},
      {u"SeparadorDecimal"_s,
       {[](edText& e, const QVariant& v) { e.SeparadorDecimal(v.toString()); },
        [](const edText& e) -> QVariant { return e.SeparadorDecimal(); }}},
      {u"SeparadorFecha"_s,
       {[](edText& e, const QVariant& v) { e.SeparadorFecha(v.toString()); },
        [](const edText& e) -> QVariant { return e.SeparadorFecha(); }}},
      {u"SelOnFocus"_s,
       {[](edText& e, const QVariant& v) { e.SelOnFocus(v.toBool()); },
        [](const edText& e) -> QVariant { return e.SelOnFocus(); }}},
      {u"Mayusculas"_s,
       {[](edText& e, const QVariant& v) { e.Mayusculas(v.toBool()); },
        [](const edText& e) -> QVariant { return e.Mayusculas(); }}},
      {u"Alignment"_s,
       {[](edText& e, const QVariant& v) { e.Alignment(qint16(v.toInt())); },
        [](const edText& e) -> QVariant { return e.Alignment(); }}},
      {u"Enabled"_s,
       {[](edText& e, const QVariant& v) { e.Enabled(v.toBool()); },
        [](const edText& e) -> QVariant { return e.Enabled(); }}},
      {u"Appearance"_s,
       {[](edText& e, const QVariant& v) { e.Appearance(qint16(v.toInt())); },
        [](const edText& e) -> QVariant { return e.Appearance(); }}},
      // The box's own colour, not the colour of the focus.
      {u"BackColor"_s,
       {[](edText& e, const QVariant& v) { e.BackColor(color(v)); },
        [](const edText& e) -> QVariant { return e.colorFondoNormal_; }}},
      {u"BackColorOnFocus"_s,
       {[](edText& e, const QVariant& v) { e.BackColorOnFocus(color(v)); },
        [](const edText& e) -> QVariant { return e.BackColorOnFocus(); }}},
      {u"BorderStyle"_s,
       {[](edText& e, const QVariant& v) { e.BorderStyle(qint16(v.toInt())); },
        [](const edText& e) -> QVariant { return e.BorderStyle(); }}},
      {u"CausesValidation"_s,
       {[](edText& e, const QVariant& v) { e.CausesValidation(v.toBool()); },
        [](const edText& e) -> QVariant { return e.CausesValidation(); }}},
      {u"Font"_s,
       {[](edText& e, const QVariant& v) { e.Font(v.value<QFont>()); },
        [](const edText& e) -> QVariant { return e.Font(); }}},
      {u"ForeColor"_s,
       {[](edText& e, const QVariant& v) { e.ForeColor(color(v)); },
        [](const edText& e) -> QVariant { return e.ForeColor(); }}},
      {u"Locked"_s,
       {[](edText& e, const QVariant& v) { e.Locked(v.toBool()); },
        [](const edText& e) -> QVariant { return e.Locked(); }}},
      {u"MaxLength"_s,
       {[](edText& e, const QVariant& v) { e.MaxLength(v.toInt()); },
        [](const edText& e) -> QVariant { return e.MaxLength(); }}},
      {u"SelLength"_s,
       {[](edText& e, const QVariant& v) { e.SelLength(v.toInt()); },
        [](const edText& e) -> QVariant { return e.SelLength(); }}},
      {u"SelStart"_s,
       {[](edText& e, const QVariant& v) { e.SelStart(v.toInt()); },
        [](const edText& e) -> QVariant { return e.SelStart(); }}},
      {u"SelText"_s,
       {[](edText& e, const QVariant& v) { e.SelText(v.toString()); },
        [](const edText& e) -> QVariant { return e.SelText(); }}},
      {u"Text"_s,
       {[](edText& e, const QVariant& v) { e.Text(v.toString()); },
        [](const edText& e) -> QVariant { return e.Text(); }}},
      {u"ToolTipText"_s,
       {[](edText& e, const QVariant& v) { e.ToolTipText(v.toString()); },
        [](const edText& e) -> QVariant { return e.ToolTipText(); }}},
      {u"WhatsThisHelpID"_s,
       {[](edText& e, const QVariant& v) { e.WhatsThisHelpID(v.toInt()); },
        [](const edText& e) -> QVariant { return e.WhatsThisHelpID(); }}},
      {u"PictureBoton"_s,
       {[](edText& e, const QVariant& v) { e.PictureBoton(v.value<QIcon>()); },
        [](const edText& e) -> QVariant { return e.PictureBoton(); }}},
      {u"EnabledBoton"_s,
       {[](edText& e, const QVariant& v) { e.EnabledBoton(v.toBool()); },
        [](const edText& e) -> QVariant { return e.EnabledBoton(); }}},
      {u"TabIndex"_s,
       {[](edText& e, const QVariant& v) { e.TabIndex(qint16(v.toInt())); },
        [](const edText& e) -> QVariant { return e.TabIndex(); }}},
  };
  return accesos;
}

}  // namespace quelt
