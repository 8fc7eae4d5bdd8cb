/*
 * Checks a filled definitions model and gathers one line of text for each inconsistency. Comprobar
 * runs a series of independent checks that share nothing but the read-only model and the error
 * list, so one bad row never hides the errors of another table. Most checks first gather the known
 * names into sets and hashes and then go through the rows that refer to them. A table the model
 * lacks is passed over without an error. The rule tables come last: they are loaded into a
 * TablaReglas, which the line and compatibility checks then read.
 */
#include "comprobadordefiniciones.h"

#include "sibling/comprobadorreglas.h"
#include "sibling/lectorreglas.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Lookup key for one or two names, without regard to case or outer spaces: " reg " and "campo"
// give "REG", a tab, "CAMPO". The tab keeps "AB" + "C" apart from "A" + "BC". A key of one name
// still ends in the tab, so both sides of a lookup must be built here.
QString clave(const QString& a, const QString& b = {}) { return a.trimmed().toUpper() + u'\t' + b.trimmed().toUpper(); }

// Two separate rules: a counter is unique over the fields of all records, while a box number is
// unique only within its declaration type. The hashes hold the row index of the first holder, so
// that the message can name both places.
void comprobarContadores(const ModeloDefiniciones& m, QStringList& errores) {
  if (const TablaDefiniciones* t = m.objTabla(u"DefRegistros_Campos"_s)) {
    QHash<qint64, int> vistos;
    for (int f = 0; f < t->colFilas.size(); ++f) {
      const qint64 contador = t->strValor(f, u"CONTADOR"_s).toLongLong();
      // Text that is empty or not a number converts to 0, so fields without a counter leave here
      // and never collide with each other.
      if (contador <= 0) continue;
      // The first row keeps the counter. With counter 15 on rows 2, 8 and 9, rows 8 and 9 are each
      // reported against row 2.
      if (vistos.contains(contador))
        errores.append(u"%1: counter %2 of %3.%4 is already the counter of %5.%6 (%7)"_s.arg(
            t->colOrigenes[f], QString::number(contador), t->strValor(f, u"REGISTRO"_s), t->strValor(f, u"CAMPO"_s),
            t->strValor(vistos[contador], u"REGISTRO"_s), t->strValor(vistos[contador], u"CAMPO"_s),
            t->colOrigenes[vistos[contador]]));
      else
        vistos.insert(contador, f);
    }
  }
  if (const TablaDefiniciones* t = m.objTabla(u"PARTIDAS_MAESTRO"_s)) {
    QHash<QString, int> vistas;
    for (int f = 0; f < t->colFilas.size(); ++f) {
      // Boxes without a printed number carry 0 in this table and may repeat freely.
      if (t->strValor(f, u"PARTIDA"_s).toLongLong() < 1) continue;
      // Box 12 of type N and box 12 of type A have different keys and may both exist.
      const QString k = clave(t->strValor(f, u"TIPODECLARACION"_s), t->strValor(f, u"PARTIDA"_s));
      if (vistas.contains(k))
        errores.append(u"%1: box number %2 of declaration type %3 is already given to counter %4 (%5)"_s.arg(
            t->colOrigenes[f], t->strValor(f, u"PARTIDA"_s), t->strValor(f, u"TIPODECLARACION"_s),
            t->strValor(vistas[k], u"CONTADOR"_s), t->colOrigenes[vistas[k]]));
      else
        vistas.insert(k, f);
    }
  }
}

// The names of records, lists, screens and list definitions are gathered before any binding is
// looked at, so the order of the rows and tables does not matter.
void comprobarPantallas(const ModeloDefiniciones& m, QStringList& errores) {
  QHash<QString, QString> campos;  // record+field -> type
  QSet<QString> registros, listas;
  if (const TablaDefiniciones* t = m.objTabla(u"DefRegistros_Campos"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) {
      campos.insert(clave(t->strValor(f, u"REGISTRO"_s), t->strValor(f, u"CAMPO"_s)),
                    t->strValor(f, u"TIPO"_s).trimmed().toUpper());
      // Lists are keyed by the field name alone, because the REGISTROS column of a screen names a
      // list without the record that holds it.
      if (t->strValor(f, u"TIPO"_s).trimmed().toUpper() == u"LS") listas.insert(clave(t->strValor(f, u"CAMPO"_s)));
    }
  if (const TablaDefiniciones* t = m.objTabla(u"DefRegistros"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) registros.insert(clave(t->strValor(f, u"REGISTRO"_s)));
  QSet<QString> pantallas, defListas;
  if (const TablaDefiniciones* t = m.objTabla(u"DefListas"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) defListas.insert(clave(t->strValor(f, u"LISTA"_s)));
  if (const TablaDefiniciones* t = m.objTabla(u"DefPantallas"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) {
      // Screen names are only trimmed here, not upper-cased: a binding must write the screen in
      // the same case as DefPantallas does. Records, fields and lists go through clave and ignore
      // case.
      pantallas.insert(t->strValor(f, u"PANTALLA"_s).trimmed());
      // An entry may be a record or a list field. Empty parts are dropped, so an empty cell or a
      // trailing comma names nothing and is no error.
      for (const QString& r : t->strValor(f, u"REGISTROS"_s).split(u',', Qt::SkipEmptyParts))
        if (!registros.contains(clave(r)) && !listas.contains(clave(r)))
          errores.append(u"%1: screen %2 names %3, which is neither a record nor a list"_s.arg(
              t->colOrigenes[f], t->strValor(f, u"PANTALLA"_s), r.trimmed()));
      // Only records count here; the name of a list field is reported.
      for (const QString& r : t->strValor(f, u"REGISTROS_DECLARACION"_s).split(u',', Qt::SkipEmptyParts))
        if (!registros.contains(clave(r)))
          errores.append(u"%1: screen %2 adds %3 of the declaration, which is not a record"_s.arg(
              t->colOrigenes[f], t->strValor(f, u"PANTALLA"_s), r.trimmed()));
    }
  const TablaDefiniciones* t = m.objTabla(u"DefPantallas_DefRegistros"_s);
  if (!t) return;
  for (int f = 0; f < t->colFilas.size(); ++f) {
    const QString o = t->colOrigenes[f];
    const QString pantalla = t->strValor(f, u"PANTALLA"_s).trimmed();
    const QString registro = t->strValor(f, u"REGISTRO"_s).trimmed();
    const QString campo = t->strValor(f, u"CAMPO"_s).trimmed();
    // An unknown screen does not end the row: its record and field are still checked, so both
    // mistakes show in one run.
    if (!pantallas.contains(pantalla)) errores.append(u"%1: screen %2 is not defined in DefPantallas"_s.arg(o, pantalla));
    if (!registros.contains(clave(registro))) {
      errores.append(u"%1: screen %2 binds a field of %3, which is not a record"_s.arg(o, pantalla, registro));
      // Without the record the field lookup below would fail as well and report the same mistake a
      // second time.
      continue;
    }
    // The type found here decides which kind of control may be bound. The iterator is dereferenced
    // further down, so the check against the end has to leave the row first.
    const auto tipo = campos.constFind(clave(registro, campo));
    if (tipo == campos.constEnd()) {
      errores.append(u"%1: screen %2 binds %3.%4, which is not a field"_s.arg(o, pantalla, registro, campo));
      continue;
    }
    // LSV marks a list view, and it pairs only with a field of type LS. A control of another type
    // needs a field with a value, so LS and RG (a child record) are refused: an LSV on a text
    // field fails, and so does a text box on a list.
    const bool vista = t->strValor(f, u"TIPO_CONTROL"_s).trimmed().toUpper() == u"LSV";
    if (vista && *tipo != u"LS")
      errores.append(u"%1: the list view of screen %2 is bound to %3.%4, which is not a list"_s.arg(o, pantalla, registro, campo));
    if (!vista && (*tipo == u"LS" || *tipo == u"RG"))
      errores.append(u"%1: screen %2 binds a box to %3.%4, which holds no value"_s.arg(o, pantalla, registro, campo));
    // The list definition is optional; only a name that is given must exist.
    const QString defLista = t->strValor(f, u"DEF_LISTA"_s).trimmed();
    if (!defLista.isEmpty() && !defListas.contains(clave(defLista)))
      errores.append(u"%1: screen %2 names the list definition %3, which does not exist"_s.arg(o, pantalla, defLista));
  }
}

// Each message needs both texts and a group and number of its own within its table.
void comprobarMensajes(const ModeloDefiniciones& m, QStringList& errores) {
  for (const QString& nombre : {u"Mensajes"_s, u"MENSAJES_VALIDACION"_s, u"MENSAJESLARGOS"_s, u"TEXTOS_PROGRAMA"_s}) {
    const TablaDefiniciones* t = m.objTabla(nombre);
    if (!t) continue;
    // Made anew for each table, so the same group and number may appear in Mensajes and again in
    // MENSAJES_VALIDACION.
    QHash<QString, int> vistos;
    for (int f = 0; f < t->colFilas.size(); ++f) {
      const QString o = t->colOrigenes[f];
      const QString grupo = t->strValor(f, u"GRUPO"_s);
      // Going through a number gives equal values one spelling: "007" and "7" both become "7" and
      // count as the same message.
      const QString numero = QString::number(t->strValor(f, u"NUMERO"_s).toLongLong());
      // A text of spaces alone counts as missing. Each language is tested by itself, so a row with
      // neither text gives two errors.
      for (const QString& idioma : {u"TEXTO_CAS"_s, u"TEXTO_EUS"_s})
        if (t->strValor(f, idioma).trimmed().isEmpty())
          errores.append(u"%1: message %2 %3 of %4 has no %5"_s.arg(o, grupo, numero, nombre, idioma));
      const QString k = clave(grupo, numero);
      if (vistos.contains(k))
        errores.append(u"%1: message %2 %3 of %4 is already defined (%5)"_s.arg(o, grupo, numero, nombre, t->colOrigenes[vistos[k]]));
      else
        vistos.insert(k, f);
    }
  }
}

// Every pair of language columns, in every table: both texts or neither.
void comprobarIdiomas(const ModeloDefiniciones& m, QStringList& errores) {
  for (const TablaDefiniciones& t : m.colTablas) {
    for (int c = 0; c < t.colColumnas.size(); ++c) {
      const QString nombre = t.colColumnas[c].nombre;
      // The pair is found from its _CAS side, so each pair is handled once.
      if (!nombre.endsWith(u"_CAS"_s, Qt::CaseInsensitive)) continue;
      // Dropping the four characters of "_CAS" leaves the stem: DES_CAS gives DES, and the partner
      // sought is DES_EUS. A column without a partner has nothing to be compared with and is left
      // out.
      const int e = t.intColumna(nombre.left(nombre.size() - 4) + u"_EUS"_s);
      if (e < 0) continue;
      for (int f = 0; f < t.colFilas.size(); ++f) {
        const bool cas = !t.colFilas[f].value(c).trimmed().isEmpty();
        const bool eus = !t.colFilas[f].value(e).trimmed().isEmpty();
        // The column named in brackets is the empty one: if the _CAS text is there, the message
        // names the _EUS column.
        if (cas != eus)
          errores.append(u"%1: %2 is given in one language only (%3)"_s.arg(t.colOrigenes[f], nombre.left(nombre.size() - 4),
                                                                          cas ? t.colColumnas[e].nombre : nombre));
      }
    }
  }
}

void comprobarMenusYListas(const ModeloDefiniciones& m, QStringList& errores) {
  if (const TablaDefiniciones* t = m.objTabla(u"DefMenus"_s)) {
    // All items are gathered before any parent is looked up, so a child may stand above its parent
    // in the table. An item is known in its group as MENU(INDICE); an empty index reads as 0, so
    // item X without an index is X(0).
    QSet<QString> items;
    for (int f = 0; f < t->colFilas.size(); ++f)
      items.insert(clave(t->strValor(f, u"GRUPO"_s), t->strValor(f, u"MENU"_s) + u'(' +
                                                        QString::number(t->strValor(f, u"INDICE"_s).toInt()) + u')'));
    for (int f = 0; f < t->colFilas.size(); ++f) {
      const QString padre = t->strValor(f, u"PADRE"_s).trimmed();
      // An item without PADRE is at the top level and hangs from nothing.
      if (padre.isEmpty()) continue;
      // Built in the same form as the items above, with an empty INDICE_PADRE also read as 0. The
      // group of the row itself is used in the lookup, so a parent in another group is not found.
      const QString item = padre + u'(' + QString::number(t->strValor(f, u"INDICE_PADRE"_s).toInt()) + u')';
      if (!items.contains(clave(t->strValor(f, u"GRUPO"_s), item)))
        errores.append(u"%1: the menu item hangs from %2, which is not an item of its group"_s.arg(t->colOrigenes[f], item));
    }
  }
  // The value lists have to be complete before the auxiliary lists that name them are checked.
  QSet<QString> listas;
  if (const TablaDefiniciones* t = m.objTabla(u"ListasValores"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) listas.insert(clave(t->strValor(f, u"LISTA"_s)));
  if (const TablaDefiniciones* t = m.objTabla(u"ListasAuxiliares"_s))
    for (int f = 0; f < t->colFilas.size(); ++f)
      if (!listas.contains(clave(t->strValor(f, u"LISTA"_s))))
        errores.append(u"%1: auxiliary list %2 names the value list %3, which does not exist"_s.arg(
            t->colOrigenes[f], t->strValor(f, u"AUXILIAR"_s), t->strValor(f, u"LISTA"_s)));
}

// The lines that apply by model and regime name controls of their page; a
// mark of REG_FIS that the record defines must be a mark (the others read as
// unticked until the regimes page defines them).
void comprobarLineas(const ModeloDefiniciones& m, const TablaReglas& tabla, const ComprobadorReglas::Campos& campos,
                     QStringList& errores) {
  // Unlike in comprobarPantallas, the screens are keyed through clave here, so a line may write
  // its screen in any case.
  QSet<QString> pantallas, controles, enlazados;
  if (const TablaDefiniciones* t = m.objTabla(u"DefPantallas"_s))
    for (int f = 0; f < t->colFilas.size(); ++f) pantallas.insert(clave(t->strValor(f, u"PANTALLA"_s)));
  // A control may be declared in either table; both feed the same set.
  for (const QString& nombre : {u"DefPantallas_Controles"_s, u"DefPantallas_DefRegistros"_s})
    if (const TablaDefiniciones* t = m.objTabla(nombre))
      for (int f = 0; f < t->colFilas.size(); ++f) {
        const QString pantalla = t->strValor(f, u"PANTALLA"_s);
        const QString indice = t->strValor(f, u"INDICE"_s).trimmed();
        // A control without an index is keyed by its bare name and one with an index as NAME(3).
        // An empty index is not the same as index 0 here, unlike in the menus.
        controles.insert(clave(pantalla, t->strValor(f, u"CONTROL"_s) +
                                             (indice.isEmpty() ? QString() : u'(' + QString::number(indice.toInt()) + u')')));
        if (!t->strValor(f, u"CAMPO"_s).isEmpty())
          enlazados.insert(clave(pantalla, t->strValor(f, u"REGISTRO"_s) + u'.' + t->strValor(f, u"CAMPO"_s)));
      }
  for (const TablaReglas::Linea& l : tabla.colLineas()) {
    if (!pantallas.contains(clave(l.pantalla))) {
      errores.append(u"%1: screen %2 is not defined in DefPantallas"_s.arg(l.origen, l.pantalla));
      // Every control of an unknown screen would be missing too, so its controls and marks are not
      // looked at.
      continue;
    }
    // A line names a control either by the field bound to it or by its own name. When a field is
    // given only the binding is checked, and the name is tested only without one.
    for (const TablaReglas::Linea::Control& c : l.controles) {
      const QString campo = c.registro + u'.' + c.campo;
      if (!c.campo.isEmpty() && !enlazados.contains(clave(l.pantalla, campo)))
        errores.append(u"%1: screen %2 has no box bound to %3"_s.arg(l.origen, l.pantalla, campo));
      // A negative index means that the line gives none, which matches the bare name stored above.
      const QString control = c.indice < 0 ? c.nombre : c.nombre + u'(' + QString::number(c.indice) + u')';
      if (c.campo.isEmpty() && !controles.contains(clave(l.pantalla, control)))
        errores.append(u"%1: screen %2 has no control %3"_s.arg(l.origen, l.pantalla, control));
    }
    for (const QString& marca : l.marcas) {
      // A mark missing from the field definitions passes; only one that is defined with a type
      // other than MR is an error.
      const auto campo = campos.constFind(u"REG_FIS."_s + marca);
      if (campo != campos.constEnd() && campo->tipo.toUpper() != u"MR"_s)
        errores.append(u"%1: REG_FIS.%2 is not a mark"_s.arg(l.origen, marca));
    }
  }
}

// The compatibility matrix of the characters names marks of REG_FIS, each
// once, and says why where it forbids a pair.
void comprobarCompatibilidad(const TablaReglas& tabla, const ComprobadorReglas::Campos& campos,
                             QStringList& errores) {
  QSet<QString> vistos;
  int n = 0;
  // Stricter than the test in comprobarLineas: a field that is not defined is no mark either. The
  // keys of campos are in upper case, so callers upper-case the name first.
  const auto esMarca = [&](const QString& campo) {
    const auto c = campos.constFind(u"REG_FIS."_s + campo);
    return c != campos.constEnd() && c->tipo.toUpper() == u"MR"_s;
  };
  for (const TablaReglas::Fila& fila : tabla.colFilas(u"COMPATIBILIDAD_CARACTERES"_s)) {
    // The origin is made from the table name and a count from 1, so the third row reads
    // COMPATIBILIDAD_CARACTERES:3.
    const QString origen = u"COMPATIBILIDAD_CARACTERES:%1"_s.arg(++n);
    const QString caracter = fila.value(u"CARACTER"_s).trimmed().toUpper();
    if (!esMarca(caracter)) errores.append(u"%1: REG_FIS.%2 is not a mark"_s.arg(origen, caracter));
    if (vistos.contains(caracter)) errores.append(u"%1: %2 comes twice"_s.arg(origen, caracter));
    vistos.insert(caracter);
    const QStringList otros = fila.value(u"INCOMPATIBLES"_s).split(u',', Qt::SkipEmptyParts);
    for (const QString& o : otros)
      if (!esMarca(o.trimmed().toUpper()))
        errores.append(u"%1: REG_FIS.%2 is not a mark"_s.arg(origen, o.trimmed().toUpper()));
    // A reason is asked for only where something is forbidden. An empty INCOMPATIBLES cell, or one
    // holding just a comma, splits into no parts and needs no MOTIVO.
    if (!otros.isEmpty() && fila.value(u"MOTIVO"_s).trimmed().isEmpty())
      errores.append(u"%1: %2 forbids marks without saying why (MOTIVO)"_s.arg(origen, caracter));
  }
}

// The settings of the detail pages: a detail screen, fields of the row
// record it edits, a warning that names its field and a message that exists.
void comprobarDetalles(const ModeloDefiniciones& m, QStringList& errores) {
  // Each row is checked against the screen it names, then against the fields of the rows that
  // screen edits, and last against the messages.
  const TablaDefiniciones* t = m.objTabla(u"DefPantallas_Detalle"_s);
  if (!t) return;
  QHash<QString, QPair<QString, QString>> pantallas;  // key -> template, row record
  if (const TablaDefiniciones* p = m.objTabla(u"DefPantallas"_s))
    for (int f = 0; f < p->colFilas.size(); ++f)
      pantallas.insert(p->strValor(f, u"PANTALLA"_s).trimmed(),
                       {p->strValor(f, u"TIPO"_s).trimmed().toUpper(),
                        p->strValor(f, u"REGISTROS"_s).section(u',', 0, 0).trimmed()});
  QSet<QString> campos, mensajes;
  QHash<QString, QString> filasDeLista;  // list field -> the definition of its rows
  if (const TablaDefiniciones* c = m.objTabla(u"DefRegistros_Campos"_s))
    for (int f = 0; f < c->colFilas.size(); ++f) {
      campos.insert(clave(c->strValor(f, u"REGISTRO"_s), c->strValor(f, u"CAMPO"_s)));
      if (c->strValor(f, u"TIPO"_s).trimmed().toUpper() == u"LS")
        filasDeLista.insert(c->strValor(f, u"CAMPO"_s).trimmed().toUpper(), c->strValor(f, u"DEFINICION"_s).trimmed());
    }
  if (const TablaDefiniciones* c = m.objTabla(u"Mensajes"_s))
    for (int f = 0; f < c->colFilas.size(); ++f)
      mensajes.insert(clave(c->strValor(f, u"GRUPO"_s), QString::number(c->strValor(f, u"NUMERO"_s).toLongLong())));
  for (int f = 0; f < t->colFilas.size(); ++f) {
    const QString o = t->colOrigenes[f];
    const QString pantalla = t->strValor(f, u"PANTALLA"_s).trimmed();
    const auto p = pantallas.constFind(pantalla);
    // The screen must exist and have the type DETALLE. Without it there is no row record to check
    // the fields against, so the rest of the settings row is skipped.
    if (p == pantallas.constEnd() || p->first != u"DETALLE") {
      errores.append(u"%1: %2 is not a screen of the detail template (DefPantallas TIPO DETALLE)"_s.arg(o, pantalla));
      continue;
    }
    // A detail page is handed the list of its row: its fields are the rows'.
    const QString fila = filasDeLista.value(p->second.toUpper(), p->second);
    // Each of these columns is optional, and only a field that is named must exist in the row
    // record.
    for (const char* columna : {"CAMPO_NIF", "CAMPO_FJ", "CAMPO_MARCA", "CAMPO_PROVINCIA", "CAMPO_CODIGO", "CAMPO_PORCENTAJE"}) {
      const QString campo = t->strValor(f, QString::fromLatin1(columna)).trimmed();
      if (!campo.isEmpty() && !campos.contains(clave(fila, campo)))
        errores.append(u"%1: %2 %3 is not a field of %4, the row the page edits"_s.arg(o, QString::fromLatin1(columna), campo,
                                                                                    fila));
    }
    const QString reducida = t->strValor(f, u"REDUCIDA"_s).trimmed().toUpper();
    if (!reducida.isEmpty() && reducida != u"S" && reducida != u"N")
      errores.append(u"%1: REDUCIDA must be S or N, not '%2'"_s.arg(o, reducida));
    const QString aviso = t->strValor(f, u"AVISO_PORCENTAJE"_s).trimmed().toUpper();
    // From here on the checks concern the percentage warning alone, so a page without one is done.
    if (aviso.isEmpty()) continue;
    if (aviso != u"VACIO" && aviso != u"CERO")
      errores.append(u"%1: AVISO_PORCENTAJE must be VACIO or CERO, not '%2'"_s.arg(o, aviso));
    if (t->strValor(f, u"CAMPO_PORCENTAJE"_s).trimmed().isEmpty())
      errores.append(u"%1: AVISO_PORCENTAJE needs the field it watches in CAMPO_PORCENTAJE"_s.arg(o));
    // The group of the message is the screen's own name. A missing MENSAJE_AVISO reads as 0, and
    // message 0 of that group would then have to exist.
    const QString numero = QString::number(t->strValor(f, u"MENSAJE_AVISO"_s).toLongLong());
    if (!mensajes.contains(clave(pantalla, numero)))
      errores.append(u"%1: the warning is message %2 %3, which Mensajes does not have"_s.arg(o, pantalla, numero));
  }
}

// The calculation rules, read as the program reads them and checked against
// the record definitions and the validation messages.
void comprobarReglas(const ModeloDefiniciones& m, QStringList& errores) {
  // The reader fills this table, and the checks at the end of the function all work on it, so they
  // must follow the loading loop.
  TablaReglas tabla;
  LectorReglas lector(tabla);
  for (LectorReglas::Clase c : LectorReglas::colClases()) {
    const TablaDefiniciones* t = m.objTabla(LectorReglas::strTabla(c));
    if (!t) continue;
    for (int f = 0; f < t->colFilas.size(); ++f) {
      QStringList fila;
      // The cells are put in the column order the reader declares for the class, so the source
      // table may hold its columns in another order.
      for (const QString& columna : LectorReglas::colColumnas(c)) fila.append(t->strValor(f, columna));
      lector.booAgregarFila(c, fila, t->colOrigenes.value(f));
    }
  }
  // Errors met while reading are collected by the lector and taken over once, after all classes
  // have been read.
  errores += lector.colErrores();
  ComprobadorReglas::Campos campos;
  if (const TablaDefiniciones* t = m.objTabla(u"DefRegistros_Campos"_s))
    for (int f = 0; f < t->colFilas.size(); ++f)
      campos.insert(t->strValor(f, u"REGISTRO"_s).trimmed().toUpper() + u'.' + t->strValor(f, u"CAMPO"_s).trimmed().toUpper(),
                    {t->strValor(f, u"TIPO"_s).trimmed(), t->strValor(f, u"DEFINICION"_s).trimmed(),
                     t->strValor(f, u"FILTRO"_s).trimmed()});
  // Gathers the message keys of one table through the strClaveMensaje of the rule checker, so that
  // they have the form its lookups use. A missing table gives an empty set, which is still passed
  // on.
  auto claves = [&](const QString& tablaMensajes) {
    ComprobadorReglas::Mensajes mensajes;
    if (const TablaDefiniciones* t = m.objTabla(tablaMensajes))
      for (int f = 0; f < t->colFilas.size(); ++f)
        mensajes.insert(ComprobadorReglas::strClaveMensaje(t->strValor(f, u"GRUPO"_s), t->strValor(f, u"NUMERO"_s)));
    return mensajes;
  };
  const ComprobadorReglas::Mensajes mensajes = claves(u"MENSAJES_VALIDACION"_s);
  const ComprobadorReglas::Mensajes avisos = claves(u"Mensajes"_s);
  errores += ComprobadorReglas::Comprobar(tabla, campos, &mensajes, &avisos, true);
  comprobarLineas(m, tabla, campos, errores);
  comprobarCompatibilidad(tabla, campos, errores);
}

}  // namespace

// The order of the calls only sets the order of the messages, since no check changes the model. An
// empty result means that no rule was broken.
QStringList ComprobadorDefiniciones::Comprobar(const ModeloDefiniciones& modelo) {
  QStringList errores;
  comprobarContadores(modelo, errores);
  comprobarPantallas(modelo, errores);
  comprobarMensajes(modelo, errores);
  comprobarIdiomas(modelo, errores);
  comprobarMenusYListas(modelo, errores);
  comprobarDetalles(modelo, errores);
  comprobarReglas(modelo, errores);
  return errores;
}

}  // namespace quelt
