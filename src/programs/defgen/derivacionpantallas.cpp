/*
 * Completes the rows of DefPantallas_DefRegistros in place, after indexing three other tables of
 * the same model in hashes. Descriptions, first formulas and captioned labels are gathered up
 * front; one pass over the binding rows then looks each of them up and settles kind, label and
 * output mark. DefRegistros_Campos has to be filled before this runs, or no label finds its
 * description. It is meant for one run per loaded model, because a second run would meet the
 * labels it filled in itself and report them as repeated descriptions. Problems go to errores and
 * do not stop the pass.
 */
#include "derivacionpantallas.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Trimming and upper-casing make lookups independent of how a table spells a name: " reg1" and
// "Campo" give "REG1.CAMPO". REGLAS_FORMULAS holds its DESTINO already joined by a dot, so that
// text is normalized the same way to match these keys.
QString claveCampo(const QString& registro, const QString& campo) {
  return registro.trimmed().toUpper() + u'.' + campo.trimmed().toUpper();
}

// A label of a screen by its index ("3", "03" and " 3" alike).
QString claveEtiqueta(const QString& pantalla, const QString& indice) {
  // Text that is not a number becomes 0, so all such indices of one screen share a single key.
  return pantalla.trimmed() + u'|' + QString::number(indice.trimmed().toInt());
}

struct Descripcion {
  QString cas, eus;
};

// The value of a design setting named in AJUSTES ("name=value;..."), or
// nothing when it is not named.
std::optional<QString> ajuste(const QString& ajustes, const QString& nombre) {
  // The first part with that name wins, and names compare without regard to letter case.
  for (const QString& parte : ajustes.split(u';', Qt::SkipEmptyParts)) {
    const int igual = parte.indexOf(u'=');
    if (parte.left(igual).trimmed().compare(nombre, Qt::CaseInsensitive) == 0) return parte.mid(igual + 1).trimmed();
  }
  return std::nullopt;
}

}  // namespace

// Only the binding table is required. Without one of the others its hash stays empty, so the rows
// simply find no description, formula or caption there.
void DerivacionPantallas::Derivar(ModeloDefiniciones& modelo, QStringList& errores) {
  TablaDefiniciones* enlaces = modelo.objTabla(u"DefPantallas_DefRegistros"_s);
  if (!enlaces) return;
  // If a field occurs twice, the later row's descriptions replace the earlier ones.
  QHash<QString, Descripcion> descripciones;
  if (const TablaDefiniciones* campos = modelo.objTabla(u"DefRegistros_Campos"_s))
    for (int f = 0; f < campos->colFilas.size(); ++f)
      descripciones.insert(claveCampo(campos->strValor(f, u"REGISTRO"_s), campos->strValor(f, u"CAMPO"_s)),
                           {campos->strValor(f, u"DES_CAS"_s), campos->strValor(f, u"DES_EUS"_s)});
  QHash<QString, QString> calculados;  // RECORD.FIELD -> where its first formula is
  if (const TablaDefiniciones* formulas = modelo.objTabla(u"REGLAS_FORMULAS"_s))
    for (int f = 0; f < formulas->colFilas.size(); ++f) {
      const QString destino = formulas->strValor(f, u"DESTINO"_s).trimmed().toUpper();
      // A field with several formulas keeps the origin of the first, which is the one the messages
      // cite.
      if (!calculados.contains(destino)) calculados.insert(destino, formulas->colOrigenes[f]);
    }

  // Labels the layout writes with a caption of their own (a heading shared
  // by several boxes): screen and index.
  QHash<QString, QString> rotulados;
  if (const TablaDefiniciones* controles = modelo.objTabla(u"DefPantallas_Controles"_s))
    for (int f = 0; f < controles->colFilas.size(); ++f)
      if (controles->strValor(f, u"CONTROL"_s).trimmed().compare(u"lbl"_s, Qt::CaseInsensitive) == 0 &&
          (!controles->strValor(f, u"CAPTION_CAS"_s).trimmed().isEmpty() ||
           !controles->strValor(f, u"CAPTION_EUS"_s).trimmed().isEmpty()))
        rotulados.insert(claveEtiqueta(controles->strValor(f, u"PANTALLA"_s), controles->strValor(f, u"INDICE"_s)),
                         controles->colOrigenes[f]);

  // A column that the schema does not declare has a negative position, hence the >= 0 tests before
  // each write into a row.
  const int etiquetaCas = enlaces->intColumna(u"ETIQUETA_CAS"_s);
  const int etiquetaEus = enlaces->intColumna(u"ETIQUETA_EUS"_s);
  const int salida = enlaces->intColumna(u"SALIDA"_s);
  const int tipoControl = enlaces->intColumna(u"TIPO_CONTROL"_s);
  for (int f = 0; f < enlaces->colFilas.size(); ++f) {
    // A reference, so the writes below change the model itself. Each cell is read before it is
    // overwritten: SALIDA, for instance, is read into marca before its derived value replaces it.
    QStringList& fila = enlaces->colFilas[f];
    const QString o = enlaces->colOrigenes[f];
    const QString registro = enlaces->strValor(f, u"REGISTRO"_s).trimmed();
    const QString campo = enlaces->strValor(f, u"CAMPO"_s).trimmed();
    const QString clave = claveCampo(registro, campo);
    const QString nombre = registro + u'.' + campo;

    // The label.
    const QString cas = enlaces->strValor(f, u"ETIQUETA_CAS"_s);
    const QString eus = enlaces->strValor(f, u"ETIQUETA_EUS"_s);
    const bool escrita = !cas.trimmed().isEmpty() || !eus.trimmed().isEmpty();
    const auto descripcion = descripciones.constFind(clave);
    // A bound control without a kind is an entry box.
    const QString tipo = enlaces->strValor(f, u"TIPO_CONTROL"_s).trimmed().toUpper();
    // Only the row gets ED; tipo stays empty, which the tests for CHK, OPB and LSV below treat
    // just like an entry box.
    if (tipo.isEmpty() && tipoControl >= 0) fila[tipoControl] = u"ED"_s;
    // A check box or an option without a label index is its own label.
    QString indiceEtiqueta = enlaces->strValor(f, u"INDICE_ETIQUETA"_s).trimmed();
    // Without INDICE_ETIQUETA the label shares the index of its control: a box with INDICE 7 looks
    // for the caption of lbl 7. If that is empty too, no heading can match.
    if (indiceEtiqueta.isEmpty() && tipo != u"CHK" && tipo != u"OPB") indiceEtiqueta = enlaces->strValor(f, u"INDICE"_s);
    // The label is the description unless the row writes another, or a
    // heading stands for it; a list view is titled by its columns and takes
    // none unless the row writes one.
    const auto rotulo = indiceEtiqueta.isEmpty()
                            ? rotulados.constEnd()
                            : rotulados.constFind(claveEtiqueta(enlaces->strValor(f, u"PANTALLA"_s), indiceEtiqueta));
    // The order of these branches matters: a heading is tested first, so a written label that both
    // has a captioned lbl and equals the description gets only the heading message. A written
    // label that differs from the description, with no heading, passes through untouched.
    if (escrita && rotulo != rotulados.constEnd()) {
      errores.append(u"%1: the label of the box has a caption of its own at %2; leave ETIQUETA_CAS and ETIQUETA_EUS empty"_s.arg(
          o, *rotulo));
    } else if (escrita && descripcion != descripciones.constEnd() && cas == descripcion->cas && eus == descripcion->eus) {
      errores.append(u"%1: the label repeats the description of %2; leave ETIQUETA_CAS and ETIQUETA_EUS empty"_s.arg(o, nombre));
    } else if (!escrita && rotulo == rotulados.constEnd() && descripcion != descripciones.constEnd() && etiquetaCas >= 0 &&
               etiquetaEus >= 0 && tipo != u"LSV") {
      // Both languages are filled together. A row that writes just one of them counts as written,
      // and its other language stays empty.
      fila[etiquetaCas] = descripcion->cas;
      fila[etiquetaEus] = descripcion->eus;
    }

    // Output boxes.
    const QString marca = enlaces->strValor(f, u"SALIDA"_s).trimmed().toUpper();
    const auto formula = calculados.constFind(clave);
    const bool calculado = formula != calculados.constEnd();
    if (marca == u"S" && calculado)
      errores.append(u"%1: %2 is computed by the formula at %3, so its box is an output box already; leave SALIDA empty"_s.arg(
          o, nombre, *formula));
    else if (marca == u"N" && !calculado)
      errores.append(u"%1: SALIDA N, but no formula computes %2; leave SALIDA empty"_s.arg(o, nombre));
    // An empty mark follows the formula. Computed with an empty mark gives S, computed with N
    // gives empty, not computed with S gives S, and not computed with an empty mark gives empty.
    const bool deSalida = marca == u"S" || (calculado && marca != u"N");
    // After this the column holds only S or nothing; the N of the source does not survive, so
    // later readers need no knowledge of formulas.
    if (salida >= 0) fila[salida] = deSalida ? u"S"_s : QString();
    // Naming booActivo is an error whatever its value; the branches only choose the message. On a
    // computed box with an empty mark, booActivo=False repeats the derived state, while
    // booActivo=True contradicts it. Any value other than False or 0 counts as active.
    if (const auto activo = ajuste(enlaces->strValor(f, u"AJUSTES"_s), u"booActivo"_s)) {
      const bool inactivo = activo->compare(u"False"_s, Qt::CaseInsensitive) == 0 || *activo == u"0";
      if (inactivo == deSalida)
        errores.append(u"%1: booActivo in AJUSTES repeats what SALIDA and the formulas say; remove it"_s.arg(o));
      else if (inactivo)
        errores.append(u"%1: booActivo=False in AJUSTES disagrees with SALIDA and the formulas: no formula computes %2 "
                       "and SALIDA is not S"_s.arg(o, nombre));
      else
        errores.append(u"%1: booActivo=%2 in AJUSTES disagrees with SALIDA and the formulas: %3 is an output box"_s.arg(
            o, *activo, nombre));
    }
  }
}

}  // namespace quelt
