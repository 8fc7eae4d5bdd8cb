/*
 * Works out the derived tables of a definitions model from its records, fields and boxes. ejecutar
 * first builds the records in memory, with child records added as fields of their parent, then
 * walks from the root record to find the lists, completes the printed boxes, and only then writes
 * rows and adds tables. The steps share the record map and the collected lists, so each relies on
 * the ones before it. Mistakes go to the caller's error list with their place of origin, and the
 * work continues with what is left, so one run reports as many as it can.
 */
#include "derivaciondefiniciones.h"

#include "maestrosimpresion.h"
#include "sibling/tipodato.h"

#include <QHash>
#include <QMap>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The walk starts at this record, and a box whose record cannot be reached from it through PADRE
// is an error.
const QString kRaiz = u"DECLARACION"_s;
// The model names accepted in the MODELOS column of a box, compared after trimming and
// upper-casing.
const QStringList kModelos{u"200N"_s, u"200B"_s, u"200A"_s, u"201"_s};

// One shape serves plain fields, boxes, lists (LS) and child records (RG). Numbers stay as the
// text of the source and are converted only where they are checked; casilla is set for the rows of
// casillas.
struct Campo {
  QString nombre, tipo, contador, partida, longitud, decimales, columna, definicion, tabla, filtro, desCas, desEus;
  QString tipoDeclaracion, modelos, apartado, recuperar;
  bool casilla = false;
  QString origen;
  // An empty COLUMNA or TABLA falls back to the field's name: a list L without a TABLA is stored
  // in a table named L.
  QString strColumna() const { return columna.trimmed().isEmpty() ? nombre : columna.trimmed(); }
  QString strTabla() const { return tabla.trimmed().isEmpty() ? nombre : tabla.trimmed(); }
};

struct Registro {
  QString nombre, padre, desCas, desEus, origen;
  QList<Campo> campos;
  // Names are compared without case, as in the record map, so Clave and CLAVE are one field.
  bool tieneCampo(const QString& n) const {
    for (const Campo& c : campos)
      if (c.nombre.compare(n, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
};

// A field row of `campos` or of the box dictionary (a column a table lacks
// reads as empty).
Campo leerCampo(const TablaDefiniciones& t, int f) {
  // Every cell read through this is trimmed, so the later isEmpty tests also hold for cells of
  // spaces.
  auto v = [&](const char* columna) { return t.strValor(f, QString::fromLatin1(columna)).trimmed(); };
  Campo c;
  c.nombre = v("CAMPO");
  c.tipo = v("TIPO").toUpper();
  c.contador = v("CONTADOR");
  c.partida = v("PARTIDA");
  c.tipoDeclaracion = v("TIPODECLARACION").toUpper();
  c.modelos = v("MODELOS");
  c.apartado = v("APARTADO");
  c.recuperar = v("RECUPERAR");
  c.longitud = v("LONGITUD");
  c.decimales = v("DECIMALES");
  c.columna = v("COLUMNA");
  c.definicion = v("DEFINICION");
  c.tabla = v("TABLA");
  c.filtro = v("FILTRO");
  // The two texts are taken as written, without the trimming the other cells get.
  c.desCas = t.strValor(f, u"DES_CAS"_s);
  c.desEus = t.strValor(f, u"DES_EUS"_s);
  c.origen = t.colOrigenes[f];
  return c;
}

// Holds references to the caller's model and error list and its own working state, and serves for
// a single run: the lists and sets are filled by one pass and never cleared.
class Derivacion {
 public:
  Derivacion(ModeloDefiniciones& modelo, QStringList& errores) : modelo_(modelo), errores_(errores) {}
  void ejecutar();

 private:
  void error(const QString& origen, const QString& texto) { errores_.append(origen + u": "_s + texto); }
  // Finds a record by name in any case, or gives null. The pointer leads into registros_, which
  // gets no new records after the first loop of leerRegistros.
  Registro* registro(const QString& nombre) {
    auto it = registros_.find(nombre.trimmed().toUpper());
    return it == registros_.end() ? nullptr : &*it;
  }
  TablaDefiniciones* tablaDerivada(const QString& nombre);
  void leerRegistros();
  void recorrer();
  void recorrerFila(const QString& fila, const QString& origen, bool anidada, QStringList camino);
  void completarImpresion();
  void escribirCampos();
  void escribirMaestros();
  void escribirListas();
  void escribirAccesos();

  ModeloDefiniciones& modelo_;
  QStringList& errores_;
  QMap<QString, Registro> registros_;  // upper-cased name -> record
  QStringList orden_;                  // upper-cased names in DefRegistros order
  QSet<QString> deDeclaracion_;        // records reached as records from the root
  QSet<QString> filas_;                // records reached as list rows
  struct Lista {
    QString tabla, fila, origen, filtro;
    bool anidada = false;
  };
  // One entry for each list field met on the walk, in that order. recorrer later keeps pointers to
  // its elements, so nothing may be appended once the table checks begin.
  QList<Lista> listas_;
  bool comprobarFiltro(const Lista& l);
};

// Derived tables are filled here but declared in the schema. If one is missing the error is
// recorded and null returned, and the caller must then write nothing.
TablaDefiniciones* Derivacion::tablaDerivada(const QString& nombre) {
  TablaDefiniciones* t = modelo_.objTabla(nombre);
  if (!t) error(u"esquema.tsv"_s, u"the derived table %1 must be declared"_s.arg(nombre));
  return t;
}

// The order of the passes matters: the records must exist before fields and boxes can join them,
// and child records are appended last, so that they follow the record's own fields.
void Derivacion::leerRegistros() {
  if (const TablaDefiniciones* t = modelo_.objTabla(u"DefRegistros"_s)) {
    for (int f = 0; f < t->colFilas.size(); ++f) {
      Registro r;
      r.nombre = t->strValor(f, u"REGISTRO"_s).trimmed();
      r.padre = t->strValor(f, u"PADRE"_s).trimmed();
      r.desCas = t->strValor(f, u"DES_CAS"_s);
      r.desEus = t->strValor(f, u"DES_EUS"_s);
      r.origen = t->colOrigenes[f];
      // A row without a name is skipped, and of several rows with one name the first stays. An
      // empty name is therefore never a key of registros_, and registro("") gives null.
      if (r.nombre.isEmpty() || registros_.contains(r.nombre.toUpper())) continue;
      registros_.insert(r.nombre.toUpper(), r);
      orden_.append(r.nombre.toUpper());
    }
  }
  // Both fields and boxes enter through here, so a box cannot take the name of a plain field of
  // its record either. The first definition stays and the later one is reported and dropped.
  auto agregar = [&](Campo c, const QString& nombreRegistro) {
    Registro* r = registro(nombreRegistro);
    if (!r) {
      error(c.origen, u"record %1 is not defined in DefRegistros"_s.arg(nombreRegistro));
      return;
    }
    for (const Campo& otro : std::as_const(r->campos))
      if (otro.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0) {
        error(c.origen, u"field %1.%2 is defined twice (also %3)"_s.arg(r->nombre, c.nombre, otro.origen));
        return;
      }
    r->campos.append(c);
  };
  if (const TablaDefiniciones* t = modelo_.objTabla(u"campos"_s)) {
    for (int f = 0; f < t->colFilas.size(); ++f) {
      Campo c = leerCampo(*t, f);
      // RG fields are made further down from PADRE; accepting them here too would give a record
      // two ways to be a child.
      if (c.tipo == u"RG") {
        error(c.origen, u"child records are declared by their PADRE in DefRegistros, not as fields"_s);
        continue;
      }
      if (c.tipo == u"LS" && c.definicion.isEmpty()) {
        error(c.origen, u"list %1 needs the DEFINICION of its rows"_s.arg(c.nombre));
        continue;
      }
      agregar(c, t->strValor(f, u"REGISTRO"_s).trimmed());
    }
  }
  if (const TablaDefiniciones* t = modelo_.objTabla(u"casillas"_s)) {
    for (int f = 0; f < t->colFilas.size(); ++f) {
      Campo c = leerCampo(*t, f);
      c.casilla = true;
      if (c.tipo == u"RG" || c.tipo == u"LS") {
        error(c.origen, u"a box holds a value: its type cannot be %1"_s.arg(c.tipo));
        continue;
      }
      // Reported, but the box is still added, so its other mistakes show up in the same run. The
      // same goes for the declaration type and the models below.
      if (c.contador.toLongLong() <= 0) error(c.origen, u"box %1 needs a counter above 0"_s.arg(c.nombre));
      // An empty type is allowed: completarImpresion fills it in for printed boxes, and
      // escribirMaestros writes N for the rest.
      if (!c.tipoDeclaracion.isEmpty() && !QStringList{u"N"_s, u"A"_s, u"B"_s}.contains(c.tipoDeclaracion))
        error(c.origen, u"TIPODECLARACION must be N, A or B, not '%1'"_s.arg(c.tipoDeclaracion));
      for (const QString& m : c.modelos.split(u',', Qt::SkipEmptyParts))
        if (!kModelos.contains(m.trimmed().toUpper()))
          error(c.origen, u"unknown model '%1' (models: %2)"_s.arg(m.trimmed(), kModelos.join(u", "_s)));
      agregar(c, t->strValor(f, u"REGISTRO"_s).trimmed());
    }
  }
  // Child records, after each record's own fields, in DefRegistros order.
  for (const QString& clave : std::as_const(orden_)) {
    // A copy, since the loop goes on to change the field list of a record in the map.
    const Registro hijo = registros_.value(clave);
    if (hijo.padre.isEmpty()) continue;
    Registro* padre = registro(hijo.padre);
    if (!padre) {
      error(hijo.origen, u"the PADRE %1 of %2 is not defined"_s.arg(hijo.padre, hijo.nombre));
      continue;
    }
    if (padre->tieneCampo(hijo.nombre)) {
      error(hijo.origen, u"record %1 already has a field named %2"_s.arg(padre->nombre, hijo.nombre));
      continue;
    }
    // The child becomes a field of type RG in its parent, with the record's own name as
    // DEFINICION. recorrer follows that name to get from parent to child.
    Campo c;
    c.nombre = hijo.nombre;
    c.tipo = u"RG"_s;
    c.definicion = hijo.nombre;
    c.desCas = hijo.desCas;
    c.desEus = hijo.desEus;
    c.origen = hijo.origen;
    padre->campos.append(c);
  }
  // A record that contains itself through its parents.
  for (const QString& clave : std::as_const(orden_)) {
    // Climbs from the record through its parents. With A under B and B under A, the climb from A
    // sees B, then A again, and reports it. The break is needed because such a climb would never
    // reach an empty PADRE.
    QSet<QString> vistos{clave};
    QString actual = registros_.value(clave).padre.toUpper();
    while (!actual.isEmpty() && registros_.contains(actual)) {
      if (vistos.contains(actual)) {
        error(registros_.value(clave).origen, u"record %1 contains itself through its PADRE"_s.arg(registros_.value(clave).nombre));
        break;
      }
      vistos.insert(actual);
      actual = registros_.value(actual).padre.toUpper();
    }
  }
}

// Walks a list's row record and, by recursion, the lists its rows hold. camino is passed by value,
// so each branch has its own path and one record may be reached through different lists.
void Derivacion::recorrerFila(const QString& fila, const QString& origen, bool anidada, QStringList camino) {
  Registro* r = registro(fila);
  if (!r) {
    error(origen, u"the rows' record %1 is not defined"_s.arg(fila));
    return;
  }
  // A record already on the path ends the recursion; rows that hold lists of their own kind would
  // otherwise be followed without end.
  if (camino.contains(r->nombre.toUpper())) return;
  camino.append(r->nombre.toUpper());
  filas_.insert(r->nombre.toUpper());
  // Every list row needs its own key, and a row living in another row also needs the key of that
  // parent. A list directly in a record calls with anidada false and is spared the second test.
  if (!r->tieneCampo(u"CLAVE_INSERCION"_s))
    error(origen, u"list row %1 needs the row key field CLAVE_INSERCION"_s.arg(r->nombre));
  if (anidada && !r->tieneCampo(u"CLAVE_INSERCION2"_s))
    error(origen, u"list row %1 lives in other rows and needs CLAVE_INSERCION2 for its parent's key"_s.arg(r->nombre));
  for (const Campo& c : std::as_const(r->campos)) {
    if (c.tipo == u"RG") error(c.origen, u"list row %1 cannot hold the child record %2"_s.arg(r->nombre, c.nombre));
    if (c.tipo != u"LS") continue;
    // The list is noted even if its row record turns out to be undefined; the call below reports
    // that, and escribirListas skips it.
    listas_.append({c.strTabla(), c.definicion, c.origen, c.filtro, true});
    recorrerFila(c.definicion, c.origen, true, camino);
  }
}

void Derivacion::recorrer() {
  if (!registro(kRaiz)) {
    errores_.append(u"DefRegistros: the declaration's root record %1 is not defined"_s.arg(kRaiz));
    return;
  }
  // Records still to visit, taken from the front, so the walk goes level by level. The test
  // against deDeclaracion_ keeps each record to one visit and ends the walk even where parents
  // form a loop.
  QStringList pendientes{kRaiz.toUpper()};
  while (!pendientes.isEmpty()) {
    const QString actual = pendientes.takeFirst();
    if (deDeclaracion_.contains(actual)) continue;
    deDeclaracion_.insert(actual);
    for (const Campo& c : std::as_const(registros_[actual].campos)) {
      if (c.tipo == u"RG") pendientes.append(c.definicion.toUpper());
      if (c.tipo == u"LS") {
        listas_.append({c.strTabla(), c.definicion, c.origen, c.filtro, false});
        // Starts with an empty path, since a list held by a record is not inside other rows.
        recorrerFila(c.definicion, c.origen, false, {});
      }
    }
  }
  for (const QString& clave : std::as_const(orden_)) {
    const Registro& r = registros_[clave];
    // Reached both ways, a record would have its fields in the declaration and also in the rows of
    // a list table.
    if (deDeclaracion_.contains(clave) && filas_.contains(clave))
      error(r.origen, u"record %1 is both a record and a list row of the declaration"_s.arg(r.nombre));
    for (const Campo& c : r.campos)
      if (c.casilla && !deDeclaracion_.contains(clave))
        error(c.origen, u"box %1.%2 is not in the declaration: give %1 a PADRE that leads to %3"_s.arg(r.nombre, c.nombre, kRaiz));
  }
  // Upper-cased table names, each with a text saying who holds it, which goes straight into the
  // error. The two fixed tables are entered first, so no list can claim PARTIDAS or VERSION.
  QHash<QString, QString> tablas{{u"PARTIDAS"_s, u"the box table"_s}, {u"VERSION"_s, u"the version table"_s}};
  // A table holds one list, or the rows of several lists of one row
  // definition told apart by the value of one field (FILTRO).
  QHash<QString, const Lista*> compartidas;
  // Take table T with the lists CLASE=1 and CLASE=2. The first list enters T and "T=1" and is
  // remembered in compartidas; the second finds it there, has the same row record and field, and
  // adds "T=2". Another CLASE=2 is then reported as already held.
  for (const Lista& l : std::as_const(listas_)) {
    const QString clave = l.tabla.toUpper();
    if (!comprobarFiltro(l)) continue;
    if (const Lista* otra = compartidas.value(clave); otra && !l.filtro.isEmpty()) {
      const auto campo = [](const Lista& x) { return x.filtro.section(u'=', 0, 0).trimmed().toUpper(); };
      const auto valor = [](const Lista& x) { return x.filtro.section(u'=', 1).trimmed().toUpper(); };
      if (otra->fila.compare(l.fila, Qt::CaseInsensitive) != 0 || campo(*otra) != campo(l))
        error(l.origen, u"table %1 is shared with the list defined at %2: both need the same rows' record and "
                        u"the same FILTRO field"_s.arg(l.tabla, otra->origen));
      else if (tablas.contains(clave + u'=' + valor(l)))
        error(l.origen, u"table %1 already holds the rows %2 of %3"_s.arg(l.tabla, l.filtro, tablas.value(clave + u'=' + valor(l))));
      else
        tablas.insert(clave + u'=' + valor(l), u"the list defined at "_s + l.origen);
      continue;
    }
    // Reached by a list without FILTRO, or by the first filtered list of a table. Filtered and
    // unfiltered lists cannot mix: whichever comes second finds the name taken.
    if (tablas.contains(clave)) {
      error(l.origen, u"table %1 already holds %2"_s.arg(l.tabla, tablas.value(clave)));
      continue;
    }
    tablas.insert(clave, u"the list defined at "_s + l.origen);
    if (!l.filtro.isEmpty()) {
      // Only a filtered list opens its table to others, and its own value is entered at once so
      // that a later list cannot repeat it.
      compartidas.insert(clave, &l);
      tablas.insert(clave + u'=' + l.filtro.section(u'=', 1).trimmed().toUpper(), u"the list defined at "_s + l.origen);
    }
  }
}

// Tells whether the list may go on to the table checks; no filter at all is valid. The split is at
// the first equals sign, so CLASE=A=B means field CLASE with the value A=B.
bool Derivacion::comprobarFiltro(const Lista& l) {
  if (l.filtro.isEmpty()) return true;
  const QString campo = l.filtro.section(u'=', 0, 0).trimmed();
  const QString valor = l.filtro.section(u'=', 1).trimmed();
  if (!l.filtro.contains(u'=') || campo.isEmpty() || valor.isEmpty()) {
    error(l.origen, u"FILTRO must be FIELD=VALUE, not '%1'"_s.arg(l.filtro));
    return false;
  }
  // Only lists held directly by a record may share a table.
  if (l.anidada) {
    error(l.origen, u"a list held by list rows keeps a table of its own: it takes no FILTRO"_s);
    return false;
  }
  const Registro* r = registro(l.fila);
  // An unknown row record passes here without a message, because recorrerFila has already reported
  // it.
  if (r && !r->tieneCampo(campo)) {
    error(l.origen, u"the FILTRO field %1 is not a field of the rows' record %2"_s.arg(campo, r->nombre));
    return false;
  }
  return true;
}

// A printed box that the dictionary leaves without its section, number or
// declaration type takes them from the page definitions (maestrosimpresion.h).
void Derivacion::completarImpresion() {
  // Has to run before the write steps, which copy the section, number and type from the fields as
  // they stand.
  const MaestrosImpresion maestros(modelo_);
  for (const QString& clave : std::as_const(orden_)) {
    Registro& r = registros_[clave];
    for (Campo& c : r.campos) {
      // A box with no models is not printed, so it needs no section or number and keeps its empty
      // cells.
      if (!c.casilla || c.modelos.split(u',', Qt::SkipEmptyParts).isEmpty()) continue;
      // The dictionary's own APARTADO wins, then the page that shows the box; the error comes only
      // if both are empty.
      if (c.apartado.isEmpty()) c.apartado = maestros.strApartado(r.nombre, c.nombre);
      if (c.apartado.isEmpty())
        error(c.origen, u"box %1.%2 is printed but no page shows it: give it an APARTADO"_s.arg(r.nombre, c.nombre));
      // The counter stands in for a missing box number before the limit is tested. A box with
      // counter 40000 and no PARTIDA therefore fails, and passes once it has a PARTIDA of, say,
      // 120.
      if (c.partida.isEmpty()) c.partida = c.contador;
      if (c.partida.toLongLong() > 32767)
        error(c.origen, u"box number %1 of %2.%3 is above 32767: give it a PARTIDA"_s.arg(c.partida, r.nombre, c.nombre));
      if (c.tipoDeclaracion.isEmpty()) c.tipoDeclaracion = MaestrosImpresion::strTipoDeclaracion(c.modelos);
    }
  }
}

// Writes one row for each field of every record, in DefRegistros order, including records the walk
// did not reach.
void Derivacion::escribirCampos() {
  TablaDefiniciones* t = tablaDerivada(u"DefRegistros_Campos"_s);
  if (!t) return;
  for (const QString& clave : std::as_const(orden_)) {
    const Registro& r = registros_[clave];
    // ORDEN starts at 1 again in each record. As leerRegistros appended the child records last,
    // they get the highest numbers.
    int orden = 0;
    for (const Campo& c : r.campos) {
      if (c.tipo == u"LS" && !registro(c.definicion))
        error(c.origen, u"the rows' record %1 of list %2 is not defined"_s.arg(c.definicion, c.nombre));
      // TABLA holds the resolved name, with the fallback to the field's name applied, while
      // COLUMNA is passed on as written and may be empty. TABLA and FILTRO stay blank for anything
      // but a list.
      t->AgregarFila({{u"REGISTRO"_s, r.nombre}, {u"ORDEN"_s, QString::number(++orden)}, {u"CAMPO"_s, c.nombre},
                      {u"TIPO"_s, c.tipo}, {u"CONTADOR"_s, c.contador}, {u"PARTIDA"_s, c.partida},
                      {u"LONGITUD"_s, c.longitud}, {u"DECIMALES"_s, c.decimales}, {u"COLUMNA"_s, c.columna},
                      {u"DEFINICION"_s, c.definicion}, {u"TABLA"_s, c.tipo == u"LS" ? c.strTabla() : QString()},
                      {u"FILTRO"_s, c.tipo == u"LS" ? c.filtro : QString()},
                      {u"DES_CAS"_s, c.desCas}, {u"DES_EUS"_s, c.desEus}},
                     c.origen);
    }
  }
}

void Derivacion::escribirMaestros() {
  TablaDefiniciones* lst = tablaDerivada(u"LST_MAESTRO"_s);
  TablaDefiniciones* partidas = tablaDerivada(u"PARTIDAS_MAESTRO"_s);
  // Both tables are needed: with one missing, neither gets any rows.
  if (!lst || !partidas) return;
  for (const QString& clave : std::as_const(orden_)) {
    const Registro& r = registros_[clave];
    for (const Campo& c : r.campos) {
      if (!c.casilla) continue;
      // One row per box, printed or not. An empty number becomes 0, which the uniqueness check of
      // box numbers passes over, and an empty type becomes N.
      partidas->AgregarFila({{u"CONTADOR"_s, c.contador}, {u"PARTIDA"_s, c.partida.isEmpty() ? u"0"_s : c.partida},
                             {u"TIPODECLARACION"_s, c.tipoDeclaracion.isEmpty() ? u"N"_s : c.tipoDeclaracion},
                             {u"TIPO"_s, c.tipo}, {u"RECUPERAR"_s, c.recuperar}, {u"REGISTRO"_s, r.nombre},
                             {u"CAMPO"_s, c.nombre}, {u"DES_CAS"_s, c.desCas}, {u"DES_EUS"_s, c.desEus}},
                            c.origen);
      // One row per model that prints the box: "200N, 201" gives two rows that differ only in
      // MODELO, and an empty MODELOS gives none.
      for (const QString& m : c.modelos.split(u',', Qt::SkipEmptyParts))
        lst->AgregarFila({{u"MODELO"_s, m.trimmed().toUpper()}, {u"APARTADO"_s, c.apartado},
                          {u"PARTIDA"_s, c.partida.isEmpty() ? u"0"_s : c.partida}, {u"CONTADOR"_s, c.contador},
                          {u"NOMBRE"_s, r.nombre}, {u"CAMPO"_s, c.nombre}, {u"TIPO"_s, c.tipo},
                          {u"DES_CAS"_s, c.desCas}, {u"DES_EUS"_s, c.desEus}},
                         c.origen);
    }
  }
  // Built anew here, so it is set up on the model with the rows just written.
  MaestrosImpresion(modelo_).EscribirMaestros(modelo_, errores_);
}

// Columns of a table that holds rows of a record: one per value field.
QList<ColumnaEsquema> columnasDe(const Registro& r, const QString& origen, QStringList& errores) {
  QList<ColumnaEsquema> columnas;
  QSet<QString> vistas;
  for (const Campo& c : r.campos) {
    // Child records and lists hold no value of their own in the row and get no column.
    if (c.tipo == u"RG" || c.tipo == u"LS") continue;
    const QString nombre = c.strColumna();
    // Compares the resolved column names, so a field named X clashes with another whose COLUMNA is
    // x. The first field keeps the column.
    if (vistas.contains(nombre.toUpper())) {
      errores.append(u"%1: two fields of %2 are stored in the column %3"_s.arg(origen, r.nombre, nombre));
      continue;
    }
    vistas.insert(nombre.toUpper());
    const bool entero = TipoDato(c.tipo).booEntero();
    // Whole-number types become ENTERO and the rest TEXTO. The last value is true only for the two
    // row key columns, CLAVE_INSERCION and CLAVE_INSERCION2.
    columnas.append({nombre, entero ? u"ENTERO"_s : u"TEXTO"_s, false, false,
                     nombre.compare(u"CLAVE_INSERCION"_s, Qt::CaseInsensitive) == 0 ||
                         nombre.compare(u"CLAVE_INSERCION2"_s, Qt::CaseInsensitive) == 0});
  }
  return columnas;
}

// Adds a table with the base NEW for each distinct list table, with columns taken from the row
// record. Lists sharing a table were held to one row record in recorrer, so the first list can
// supply the columns for all of them.
void Derivacion::escribirListas() {
  QSet<QString> hechas;
  for (const Lista& l : std::as_const(listas_)) {
    const Registro* r = registro(l.fila);
    if (!r) continue;
    // A table shared by several lists is made once.
    if (hechas.contains(l.tabla.toUpper())) continue;
    hechas.insert(l.tabla.toUpper());
    // A table of this name is already in the model, so none is added. For PARTIDAS and VERSION of
    // NEW there is no message, as recorrer has already refused a list of that name.
    if (const TablaDefiniciones* otra = modelo_.objTabla(l.tabla)) {
      if (otra->strBase != u"NEW" || (l.tabla.compare(u"PARTIDAS"_s, Qt::CaseInsensitive) != 0 &&
                                      l.tabla.compare(u"VERSION"_s, Qt::CaseInsensitive) != 0))
        error(l.origen, u"the list table %1 has the name of a table of %2"_s.arg(l.tabla, otra->strBase));
      continue;
    }
    TablaDefiniciones t;
    t.strNombre = l.tabla;
    t.strBase = u"NEW"_s;
    t.colColumnas = columnasDe(*r, l.origen, errores_);
    modelo_.AgregarTabla(t);
  }
}

// Checks each access against the database its BASE names, creates the work tables that are not
// declared, and then marks key columns. It follows escribirListas and uses the same collected
// lists to know the tables of a declaration file.
void Derivacion::escribirAccesos() {
  const TablaDefiniciones* accesos = modelo_.objTabla(u"DefAccesoBD"_s);
  if (!accesos) return;
  QSet<QString> tablasLista;
  for (const Lista& l : std::as_const(listas_)) tablasLista.insert(l.tabla.toUpper());
  // Filled only for accesses whose record exists. An access left out looks up as an empty name in
  // the key loop, gets no record and is reported there as unknown.
  QHash<QString, QString> registroDeAcceso;
  // New tables wait here until the loop ends: adding one to the model may move the tables, and
  // accesos points at one of them.
  QList<TablaDefiniciones> nuevas;
  for (int f = 0; f < accesos->colFilas.size(); ++f) {
    const QString origen = accesos->colOrigenes[f];
    const QString acceso = accesos->strValor(f, u"ACCESO"_s).trimmed();
    const QString tabla = accesos->strValor(f, u"TABLA"_s).trimmed();
    const QString base = accesos->strValor(f, u"BASE"_s).trimmed().toUpper();
    const Registro* r = registro(accesos->strValor(f, u"REGISTRO"_s));
    if (!r) {
      error(origen, u"access %1: record %2 is not defined"_s.arg(acceso, accesos->strValor(f, u"REGISTRO"_s)));
      continue;
    }
    registroDeAcceso.insert(acceso.toUpper(), r->nombre.toUpper());
    for (const QString& campo : accesos->strValor(f, u"ORDEN"_s).split(u',', Qt::SkipEmptyParts))
      if (!r->tieneCampo(campo.trimmed()))
        error(origen, u"access %1: the order field %2 is not a field of %3"_s.arg(acceso, campo.trimmed(), r->nombre));
    // The definitions database takes only tables already in the model; none is made for an access.
    if (base == u"QUELTR03") {
      const TablaDefiniciones* t = modelo_.objTabla(tabla);
      if (!t || t->strBase != u"QUELTR03")
        error(origen, u"access %1: the definitions database has no table %2"_s.arg(acceso, tabla));
    } else if (base == u"DECLARACION") {
      // A declaration file has the box table and the tables of the lists, so any other name is an
      // error.
      if (tabla.compare(u"PARTIDAS"_s, Qt::CaseInsensitive) != 0 && !tablasLista.contains(tabla.toUpper()))
        error(origen, u"access %1: a declaration file has no table %2"_s.arg(acceso, tabla));
    } else if (base == u"QUELTW03") {
      // A work table declared in the schema is used as it is, provided it belongs to this
      // database; only a missing one is created.
      if (const TablaDefiniciones* t = modelo_.objTabla(tabla)) {
        if (t->strBase != u"QUELTW03") error(origen, u"access %1: table %2 belongs to another database"_s.arg(acceso, tabla));
        continue;
      }
      // Several accesses may work on one table. The first creates it, with the columns of its own
      // record, and the later ones add nothing.
      bool yaCreada = false;
      for (const TablaDefiniciones& n : std::as_const(nuevas))
        yaCreada = yaCreada || n.strNombre.compare(tabla, Qt::CaseInsensitive) == 0;
      if (yaCreada) continue;
      TablaDefiniciones t;
      t.strNombre = tabla;
      t.strBase = u"QUELTW03"_s;
      t.colColumnas = columnasDe(*r, origen, errores_);
      nuevas.append(t);
    } else {
      error(origen, u"access %1: BASE must be QUELTR03, QUELTW03 or DECLARACION"_s.arg(acceso));
    }
  }
  for (const TablaDefiniciones& t : std::as_const(nuevas)) modelo_.AgregarTabla(t);
  accesos = modelo_.objTabla(u"DefAccesoBD"_s);  // the list of tables may have moved
  // Key fields: fields of the access's record; key 1 of a work table is unique.
  if (const TablaDefiniciones* claves = modelo_.objTabla(u"DefAccesoBD_Claves"_s)) {
    for (int f = 0; f < claves->colFilas.size(); ++f) {
      const QString acceso = claves->strValor(f, u"ACCESO"_s).trimmed();
      const QString campo = claves->strValor(f, u"CAMPO"_s).trimmed();
      const Registro* r = registro(registroDeAcceso.value(acceso.toUpper()));
      if (!r) {
        error(claves->colOrigenes[f], u"key of an unknown access %1"_s.arg(acceso));
        continue;
      }
      if (!r->tieneCampo(campo)) {
        error(claves->colOrigenes[f], u"key field %1 is not a field of %2"_s.arg(campo, r->nombre));
        continue;
      }
      // Only key 1 marks its columns; the other keys have had their access and field checked and
      // need nothing more.
      if (claves->strValor(f, u"CLAVE"_s).trimmed() != u"1") continue;
      for (int a = 0; a < accesos->colFilas.size(); ++a) {
        if (accesos->strValor(a, u"ACCESO"_s).trimmed().compare(acceso, Qt::CaseInsensitive) != 0 ||
            accesos->strValor(a, u"BASE"_s).trimmed().toUpper() != u"QUELTW03")
          continue;
        // Goes from the key field to its column by the resolved name: a field K stored in the
        // column COD marks COD. Since the new tables are in the model by now, created and declared
        // work tables are marked alike.
        if (TablaDefiniciones* t = modelo_.objTabla(accesos->strValor(a, u"TABLA"_s).trimmed()))
          for (ColumnaEsquema& c : t->colColumnas)
            for (const Campo& fc : r->campos)
              if (fc.nombre.compare(campo, Qt::CaseInsensitive) == 0 &&
                  fc.strColumna().compare(c.nombre, Qt::CaseInsensitive) == 0)
                c.clave = true;
      }
    }
  }
}

// The order is fixed: the walk needs the complete records, the write steps need the completed
// boxes, and the accesses need the collected lists.
void Derivacion::ejecutar() {
  leerRegistros();
  recorrer();
  completarImpresion();
  escribirCampos();
  escribirMaestros();
  escribirListas();
  escribirAccesos();
}

}  // namespace

// The working object lives only for this call; the results are the changed model and the errors
// appended to the list, which keeps what it held before.
void DerivacionDefiniciones::Derivar(ModeloDefiniciones& modelo, QStringList& errores) {
  Derivacion(modelo, errores).ejecutar();
}

}  // namespace quelt
