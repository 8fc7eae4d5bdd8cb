/*
 * Builds lookups from the screen tables once, in the constructor, and uses them to place a box on
 * its page and to title and order the printed sections. EscribirMaestros appends rows to three
 * derived tables of the model from LST_MAESTRO and DED_CONFIGURACION, so both must be filled
 * before it runs. Keys are trimmed and upper-cased when stored and when asked for, while the page
 * names held as values keep their own letter case. In the lookups, the first row for a key wins.
 */
#include "maestrosimpresion.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The tab keeps the two halves apart: "ab" with "c" gives AB, tab, C, which differs from "a" with
// "bc".
QString clave(const QString& a, const QString& b = {}) { return a.trimmed().toUpper() + u'\t' + b.trimmed().toUpper(); }

// Master key of LST_MAESTRO -> form and declaration type of APARTADOS_PDF.
QPair<QString, QString> formaYTipo(const QString& maestro) {
  const QString m = maestro.trimmed().toUpper();
  if (m == u"200A") return {u"200"_s, u"A"_s};
  if (m == u"200B") return {u"200"_s, u"B"_s};
  if (m == u"201") return {u"201"_s, u"N"_s};
  return {u"200"_s, u"N"_s};
}

// Master key -> the declaration model whose loose sheets these are.
QString modeloDeclaracion(const QString& maestro) {
  const QString m = maestro.trimmed().toUpper();
  return m == u"200N" ? u"200"_s : m;
}

}  // namespace

MaestrosImpresion::MaestrosImpresion(const ModeloDefiniciones& modelo) {
  if (const TablaDefiniciones* t = modelo.objTabla(u"DefPantallas"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) {
      const QString pantalla = t->strValor(f, u"PANTALLA"_s).trimmed();
      // A repeated screen is skipped whole, so its REGISTROS are not read either.
      if (pantalla.isEmpty() || pantallas_.contains(pantalla.toUpper())) continue;
      // The order is the 1-based row number in DefPantallas, counting skipped rows too; 0 stays
      // free to mean that no screen was found.
      pantallas_.insert(pantalla.toUpper(), {f + 1, t->strValor(f, u"TITULO_CAS"_s), t->strValor(f, u"TITULO_EUS"_s)});
      for (const QString& r : t->strValor(f, u"REGISTROS"_s).split(u',', Qt::SkipEmptyParts))
        if (!apartadoRegistro_.contains(r.trimmed().toUpper())) apartadoRegistro_.insert(r.trimmed().toUpper(), pantalla);
    }
  if (const TablaDefiniciones* t = modelo.objTabla(u"DefPantallas_DefRegistros"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) {
      const QString k = clave(t->strValor(f, u"REGISTRO"_s), t->strValor(f, u"CAMPO"_s));
      if (!apartadoCampo_.contains(k)) apartadoCampo_.insert(k, t->strValor(f, u"PANTALLA"_s).trimmed());
    }
}

QString MaestrosImpresion::strTipoDeclaracion(const QString& modelos) {
  const QString primero = modelos.section(u',', 0, 0).trimmed().toUpper();
  if (primero == u"200A") return u"A"_s;
  if (primero == u"200B") return u"B"_s;
  return u"N"_s;
}

QString MaestrosImpresion::strApartado(const QString& registro, const QString& campo) const {
  // The record's own page takes precedence; value() gives an empty string for an unknown record,
  // which leads to the lookup by record and field.
  const QString propio = apartadoRegistro_.value(registro.trimmed().toUpper());
  return propio.isEmpty() ? apartadoCampo_.value(clave(registro, campo)) : propio;
}

void MaestrosImpresion::EscribirMaestros(ModeloDefiniciones& modelo, QStringList& errores) const {
  // These pointers stay valid because only rows, not tables, are added to the model below.
  TablaDefiniciones* apartados = modelo.objTabla(u"APARTADOS_PDF"_s);
  TablaDefiniciones* hojas = modelo.objTabla(u"HOJAS_IMPRESO"_s);
  TablaDefiniciones* traducciones = modelo.objTabla(u"TRADUCCION_REGISTROS"_s);
  if (!apartados || !hojas || !traducciones) {
    errores.append(
        u"esquema.tsv: the derived tables APARTADOS_PDF, HOJAS_IMPRESO and TRADUCCION_REGISTROS must be declared"_s);
    return;
  }
  if (const TablaDefiniciones* lst = modelo.objTabla(u"LST_MAESTRO"_s)) {
    QSet<QString> vistos;
    for (int f = 0; f < lst->colFilas.size(); ++f) {
      const auto [forma, tipo] = formaYTipo(lst->strValor(f, u"MODELO"_s));
      const QString apartado = lst->strValor(f, u"APARTADO"_s).trimmed();
      // Several boxes can share a section, so this key lets through one row per form, type and
      // section: ten 200A boxes of one section give a single row.
      const QString k = forma + u'\t' + tipo + u'\t' + apartado.toUpper();
      if (apartado.isEmpty() || vistos.contains(k)) continue;
      vistos.insert(k);
      // A section without a screen gets the default Pantalla: its order is 0, written as an empty
      // ORDEN, and its titles are empty.
      const Pantalla p = pantallas_.value(apartado.toUpper());
      apartados->AgregarFila({{u"MODELO"_s, forma}, {u"TIPO"_s, tipo}, {u"APARTADO"_s, apartado},
                              {u"ORDEN"_s, p.orden > 0 ? QString::number(p.orden) : QString()},
                              {u"DES_CAS"_s, p.desCas}, {u"DES_EUS"_s, p.desEus}},
                             lst->colOrigenes[f]);
      // Each printable section is a loose sheet of its model.
      hojas->AgregarFila({{u"MODELO"_s, modeloDeclaracion(lst->strValor(f, u"MODELO"_s))}, {u"PAGINA"_s, apartado},
                          {u"ORDEN"_s, p.orden > 0 ? QString::number(p.orden) : QString()},
                          {u"DES_CAS"_s, p.desCas}, {u"DES_EUS"_s, p.desEus}},
                         lst->colOrigenes[f]);
    }
  }
  if (const TablaDefiniciones* ded = modelo.objTabla(u"DED_CONFIGURACION"_s))
    for (int f = 0; f < ded->colFilas.size(); ++f) {
      const QString nombre = ded->strValor(f, u"LISTA_IMPRESION"_s).trimmed();
      if (nombre.isEmpty()) continue;
      traducciones->AgregarFila({{u"DEFINICION"_s, nombre}, {u"CAMPO"_s, ded->strValor(f, u"OBJ_LISTA"_s).trimmed()}},
                                ded->colOrigenes[f]);
    }
  // One translation per name: a second one would make the print engine's
  // load fail at start-up.
  QHash<QString, int> nombres;
  // Goes over the whole table, so rows it held before the loop above are compared too. Names that
  // differ only in letter case or outer spaces count as repeated, and the message cites the row
  // that came first.
  for (int f = 0; f < traducciones->colFilas.size(); ++f) {
    const QString k = traducciones->strValor(f, u"DEFINICION"_s).trimmed().toUpper();
    if (nombres.contains(k))
      errores.append(u"%1: the print data's name %2 is already translated (%3)"_s.arg(
          traducciones->colOrigenes[f], traducciones->strValor(f, u"DEFINICION"_s), traducciones->colOrigenes[nombres[k]]));
    else
      nombres.insert(k, f);
  }
}

}  // namespace quelt
