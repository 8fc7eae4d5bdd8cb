/*
 * Turns database rows into control descriptions. LectorFila reads each column with its default and
 * appends what does not fit to the caller's error list, so one pass reports every problem it meets
 * and still returns a control. desdeFila handles controls and desdePantalla the window itself; the
 * caption functions then choose the language and strip the closing mark when a text is shown.
 */
#include "pages/template/logic/controldiseno.h"

#include "sibling/idiomaactual.h"
#include "sibling/valorbasedatos.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

struct CodigoTipo {
  const char16_t* codigo;
  ControlDiseno::Tipo tipo;
};

// FORM has to stay first: desdeFila drops the first code when it lists the kinds a control row may
// use.
constexpr CodigoTipo kCodigos[] = {
    {u"FORM", ControlDiseno::Tipo::Formulario}, {u"FRA", ControlDiseno::Tipo::Marco},
    {u"PNL", ControlDiseno::Tipo::Panel},       {u"LBL", ControlDiseno::Tipo::Etiqueta},
    {u"ED", ControlDiseno::Tipo::Caja},         {u"CMD", ControlDiseno::Tipo::Boton},
    {u"CHK", ControlDiseno::Tipo::Casilla},     {u"OPB", ControlDiseno::Tipo::Opcion},
    {u"CMB", ControlDiseno::Tipo::Combo},       {u"LSV", ControlDiseno::Tipo::ListaVista},
};

// Holds references to the row and the error list, so it must not outlive either. A column the row
// lacks reads as empty text and so takes the default.
class LectorFila {
 public:
  LectorFila(const QHash<QString, QVariant>& fila, const QString& origen, QStringList& errores)
      : fila_(fila), origen_(origen), errores_(errores) {}

  QString texto(const QString& columna) const { return fila_.value(columna).toString(); }
  QString recortado(const QString& columna) const { return texto(columna).trimmed(); }

  int entero(const QString& columna, int porDefecto) const {
    const QString t = recortado(columna);
    if (t.isEmpty()) return porDefecto;
    const auto n = enteroDesdeBaseDatos(t);
    // The second test refuses numbers with a decimal part: a value normalised to "2.5" is reported
    // and the default returned.
    if (!n || normalizarNumeroBaseDatos(t)->contains(u'.')) {
      errores_.append(u"%1: %2 must be a whole number, not '%3'"_s.arg(origen_, columna, t));
      return porDefecto;
    }
    return static_cast<int>(*n);
  }

  // "S" or "N"; anything else is reported and gives the default.
  bool marca(const QString& columna, bool porDefecto) const {
    // Upper-cased first, so "s" and "n" count as well.
    const QString t = recortado(columna).toUpper();
    if (t.isEmpty()) return porDefecto;
    if (t == u"S") return true;
    if (t == u"N") return false;
    errores_.append(u"%1: %2 must be S or N, not '%3'"_s.arg(origen_, columna, t));
    return porDefecto;
  }

 private:
  const QHash<QString, QVariant>& fila_;
  QString origen_;
  QStringList& errores_;
};

// "SSPanel3(1)" -> ("SSPanel3", 1); "fraArea" -> ("fraArea", -1).
bool separarReferencia(const QString& referencia, QString& nombre, int& indice) {
  // The outputs are meaningful only when the result is true. An index of -1 says that the
  // reference had no parentheses.
  const QString r = referencia.trimmed();
  indice = -1;
  const int abre = r.indexOf(u'(');
  if (abre < 0) {
    nombre = r;
    return !r.isEmpty();
  }
  if (!r.endsWith(u')')) return false;
  nombre = r.left(abre).trimmed();
  bool ok = false;
  // For "SSPanel3(1)" the parenthesis is at 8 and the size is 11, so one character is taken from
  // position 9: "1". Empty parentheses fail the conversion and the reference is refused.
  indice = r.mid(abre + 1, r.size() - abre - 2).trimmed().toInt(&ok);
  return ok && !nombre.isEmpty();
}

QVariantMap leerAjustes(const QString& texto, const QString& origen, QStringList& errores) {
  QVariantMap ajustes;
  for (const QString& parte : texto.split(u';', Qt::SkipEmptyParts)) {
    const int igual = parte.indexOf(u'=');
    // Refuses a part with no "=" and one that starts with it. Only the first "=" separates, so
    // "a=b=c" gives "a" the value "b=c"; a repeated name keeps its last value. Blank parts are
    // passed over silently.
    if (igual <= 0) {
      if (!parte.trimmed().isEmpty())
        errores.append(u"%1: AJUSTES needs name=value pairs, not '%2'"_s.arg(origen, parte.trimmed()));
      continue;
    }
    ajustes.insert(parte.left(igual).trimmed(), parte.mid(igual + 1).trimmed());
  }
  return ajustes;
}

}  // namespace

// Ignores case and surrounding spaces. An unknown code is not reported here; desdeFila does that.
ControlDiseno::Tipo ControlDiseno::tipoDeCodigo(const QString& codigo) {
  const QString c = codigo.trimmed().toUpper();
  for (const CodigoTipo& t : kCodigos)
    if (c == QStringView(t.codigo)) return t.tipo;
  return Tipo::Desconocido;
}

QStringList ControlDiseno::colCodigosTipo() {
  QStringList codigos;
  for (const CodigoTipo& t : kCodigos) codigos.append(QString::fromUtf16(t.codigo));
  return codigos;
}

ControlDiseno ControlDiseno::desdeFila(const QHash<QString, QVariant>& fila, const QString& origen,
                                       QStringList& errores) {
  const LectorFila f(fila, origen, errores);
  ControlDiseno c;
  c.strOrigen = origen;
  c.strNombre = f.recortado(u"CONTROL"_s);
  c.intIndice = f.entero(u"INDICE"_s, -1);
  if (c.intIndice < -1) errores.append(u"%1: INDICE below 0"_s.arg(origen));
  c.strCodigoTipo = f.recortado(u"TIPO_CONTROL"_s).toUpper();
  // The presence of the column decides, not its content: a row with an empty CAMPO is still bound.
  c.booEnlazado = fila.contains(u"CAMPO"_s);
  // A bound control without a kind is an entry box.
  if (c.strCodigoTipo.isEmpty() && c.booEnlazado) c.strCodigoTipo = u"ED"_s;
  c.tipo = tipoDeCodigo(c.strCodigoTipo);
  // A bound list view may be named with its index ("lsv0" for lsv(0)); a
  // name that ends in digits of its own ("lsvVOL_OPER_201") keeps them.
  const QString sufijo = QString::number(c.intIndice);
  // With index 0, "lsv0" becomes "lsv". With index 1, "lsvVOL_OPER_201" stays whole, because the
  // character before the "1" is also a digit. The size test keeps at least one character of the
  // name and makes the look at the preceding one valid.
  if (c.tipo == Tipo::ListaVista && c.intIndice >= 0 && c.strNombre.size() > sufijo.size() &&
      c.strNombre.endsWith(sufijo) && !c.strNombre.at(c.strNombre.size() - sufijo.size() - 1).isDigit())
    c.strNombre.chop(sufijo.size());
  // FORM is refused along with unknown codes, since the window is built by desdePantalla and not
  // from a control row.
  if (c.tipo == Tipo::Desconocido || c.tipo == Tipo::Formulario)
    errores.append(u"%1: unknown control type '%2' (%3)"_s.arg(origen, c.strCodigoTipo,
                                                               colCodigosTipo().mid(1).join(u", "_s)));
  // An empty PANEL is no error: the control then sits directly on the window.
  const QString contenedor = f.recortado(u"PANEL"_s);
  if (!contenedor.isEmpty() && !separarReferencia(contenedor, c.strContenedor, c.intIndiceContenedor))
    errores.append(u"%1: PANEL '%2' is not a control name with an optional (index)"_s.arg(origen, contenedor));
  c.lngIzquierda = f.entero(u"IZQUIERDA"_s, 0);
  c.lngArriba = f.entero(u"ARRIBA"_s, 0);
  c.lngAncho = f.entero(u"ANCHO"_s, 0);
  c.lngAlto = f.entero(u"ALTO"_s, 0);
  if (c.lngAncho < 0 || c.lngAlto < 0) errores.append(u"%1: a width or height below 0"_s.arg(origen));
  // Captions and labels are read untrimmed, unlike names and codes, so their spaces are kept.
  c.strCaptionCas = f.texto(u"CAPTION_CAS"_s);
  c.strCaptionEus = f.texto(u"CAPTION_EUS"_s);
  c.strEtiquetaCas = f.texto(u"ETIQUETA_CAS"_s);
  c.strEtiquetaEus = f.texto(u"ETIQUETA_EUS"_s);
  c.intIndiceEtiqueta = f.entero(u"INDICE_ETIQUETA"_s, -1);
  c.intOrdenTab = f.entero(u"ORDEN"_s, -1);
  c.strPantalla = f.recortado(u"ACCION"_s);
  c.intAccion = f.entero(u"TIPO_ACCION"_s, 1);
  c.strDeduccion = f.recortado(u"DEDUCCION"_s);
  c.booDiferimiento = f.marca(u"DIFERIMIENTO"_s, false);
  c.booSalida = f.marca(u"SALIDA"_s, false);
  c.booVisible = f.marca(u"VISIBLE"_s, true);
  // Either column can disable the control: HABILITADO "N" or DESHABILITADO "S". With both empty it
  // is enabled.
  c.booHabilitado = f.marca(u"HABILITADO"_s, true) && !f.marca(u"DESHABILITADO"_s, false);
  c.intAlineacion = f.entero(u"ALINEACION"_s, 0);
  // The value is reported but kept, so whoever uses it can still meet one outside 0 to 2.
  if (c.intAlineacion < 0 || c.intAlineacion > 2)
    errores.append(u"%1: ALINEACION must be 0, 1 or 2"_s.arg(origen));
  c.booNegrita = f.marca(u"NEGRITA"_s, false);
  c.strTag = f.texto(u"TAG"_s);
  c.colAjustes = leerAjustes(f.texto(u"AJUSTES"_s), origen, errores);
  return c;
}

// Reads only the name, template, size and titles; position, container and the other members keep
// their defaults.
ControlDiseno ControlDiseno::desdePantalla(const QHash<QString, QVariant>& fila, const QString& origen,
                                           QStringList& errores) {
  const LectorFila f(fila, origen, errores);
  ControlDiseno c;
  c.strOrigen = origen;
  c.strNombre = f.recortado(u"FORMULARIO"_s);
  c.tipo = Tipo::Formulario;
  c.strCodigoTipo = u"FORM"_s;
  c.strPlantilla = f.recortado(u"TIPO"_s).toUpper();
  if (c.strPlantilla.isEmpty()) c.strPlantilla = u"APARTADO"_s;
  c.lngAncho = f.entero(u"ANCHO"_s, 0);
  c.lngAlto = f.entero(u"ALTO"_s, 0);
  c.strCaptionCas = f.texto(u"TITULO_CAS"_s);
  c.strCaptionEus = f.texto(u"TITULO_EUS"_s);
  return c;
}

QString ControlDiseno::strCaption(const QString& idioma) const {
  return strTextoVisible(strCaptionCas, strCaptionEus, idioma);
}

QString ControlDiseno::strEtiqueta(const QString& idioma) const {
  return strTextoVisible(strEtiquetaCas, strEtiquetaEus, idioma);
}

QString ControlDiseno::strTextoVisible(const QString& cas, const QString& eus, const QString& idioma) {
  // The fallback to the Spanish text comes before the choice of language, and the closing mark is
  // removed from whichever text was chosen.
  return strTextoVisible(textoSegunIdioma(cas, eus.isEmpty() ? cas : eus, idioma));
}

QString ControlDiseno::strReferencia() const {
  return intIndice < 0 ? strNombre : u"%1(%2)"_s.arg(strNombre).arg(intIndice);
}

QString ControlDiseno::strTextoVisible(const QString& caption) {
  // Removes a single mark: "Total__" is shown as "Total_".
  return caption.endsWith(u'_') ? caption.left(caption.size() - 1) : caption;
}

}  // namespace quelt
