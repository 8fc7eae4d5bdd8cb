/*
 * Builds a throw-away SQLite definitions database through one named connection per object. Fila
 * does the real work: it makes or widens the table to suit the row and inserts it. The methods for
 * records, screens, controls and messages only shape their arguments into rows and end in Fila. A
 * failing SQL statement stops the whole test program through qFatal, so callers get no result to
 * check. Once filled, the file is handed to an application server by objServidor.
 */
#include "definicionesprueba.h"

#include "sibling/identificadorsql.h"
#include "sibling/servidoraplicaciones.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The Basque text of a test caption: the Spanish one marked, its closing "_"
// kept at the end.
QString enEuskera(const QString& cas) {
  // An empty caption stays empty instead of becoming a bare mark. "&Aceptar_" would give "&Aceptar
  // (eu)_".
  if (cas.isEmpty()) return {};
  return cas.endsWith(u'_') ? cas.chopped(1) + u" (eu)_"_s : cas + u" (eu)"_s;
}

// Values are bound by position, in the order of the "?" marks. Table and column names cannot be
// bound, so callers put them into the text themselves, through strIdentificadorSql.
void ejecutar(QSqlDatabase& bd, const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery q(bd);
  if (!q.prepare(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

}  // namespace

DefinicionesPrueba::DefinicionesPrueba() {
  // Qt keeps connections by name for the whole process, and adding one under a name in use
  // replaces the earlier one. The counter keeps several of these objects alive side by side.
  static std::atomic<int> contador{0};
  ruta_ = carpeta_.filePath(u"QUELTR03.MDB"_s);
  conexion_ = u"definicionesprueba_%1"_s.arg(++contador);
  QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, conexion_);
  bd.setDatabaseName(ruta_);
  if (!bd.open()) qFatal("cannot create %s", qPrintable(ruta_));
  // A throw-away file: no need to wait for the disk on every row.
  ejecutar(bd, u"PRAGMA synchronous = OFF"_s);
  ejecutar(bd, u"PRAGMA journal_mode = MEMORY"_s);
}

DefinicionesPrueba::~DefinicionesPrueba() {
  // The temporary handle dies at the end of this statement, so no copy is in use when the
  // connection is removed. The folder member is destroyed after this body, hence once the file is
  // closed.
  QSqlDatabase::database(conexion_).close();
  QSqlDatabase::removeDatabase(conexion_);
}

// Columns carry no declared type, so SQLite stores each value as it is bound. If the first row
// brings A and B and a later one A and C, the table ends with A, B and C; the first row has NULL
// in C and the later one NULL in B. The map must hold at least one column, since SQLite accepts
// neither an empty column list in CREATE TABLE nor one in this INSERT.
void DefinicionesPrueba::Fila(const QString& tabla, const QVariantMap& valores) {
  QSqlDatabase bd = QSqlDatabase::database(conexion_);
  const QString t = strIdentificadorSql(tabla);
  if (!bd.tables().contains(tabla, Qt::CaseInsensitive)) {
    QStringList columnas;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) columnas.append(strIdentificadorSql(it.key()));
    ejecutar(bd, u"CREATE TABLE %1 (%2)"_s.arg(t, columnas.join(u", "_s)));
  }
  // Read after the table may have been created, so a new table already shows all the columns of
  // this row and needs no ALTER.
  const QSqlRecord existentes = bd.record(tabla);
  QStringList columnas;
  QStringList marcas;
  QVariantList datos;
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
    if (existentes.indexOf(it.key()) < 0)
      ejecutar(bd, u"ALTER TABLE %1 ADD COLUMN %2"_s.arg(t, strIdentificadorSql(it.key())));
    columnas.append(strIdentificadorSql(it.key()));
    marcas.append(u"?"_s);
    datos.append(it.value());
  }
  ejecutar(bd, u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(t, columnas.join(u", "_s), marcas.join(u", "_s)), datos);
}

void DefinicionesPrueba::Ejecutar(const QString& sql) {
  QSqlDatabase bd = QSqlDatabase::database(conexion_);
  ejecutar(bd, sql);
}

// An existing table is left as it is, even if its columns differ from those asked for; Fila can
// still add more later.
void DefinicionesPrueba::Tabla(const QString& tabla, const QStringList& columnas) {
  QSqlDatabase bd = QSqlDatabase::database(conexion_);
  if (bd.tables().contains(tabla, Qt::CaseInsensitive)) return;
  QStringList nombres;
  for (const QString& c : columnas) nombres.append(strIdentificadorSql(c));
  ejecutar(bd, u"CREATE TABLE %1 (%2)"_s.arg(strIdentificadorSql(tabla), nombres.join(u", "_s)));
}

// "SOCIOS:LS:SOCIO" gives field SOCIOS, type LS and definition SOCIO; plain "NOMBRE" gets type TX.
// The order is numbered from 1 by position in the list, and the field name doubles as its text in
// both languages.
void DefinicionesPrueba::Registro(const QString& nombre, const QStringList& campos) {
  Fila(u"DefRegistros"_s, {{u"REGISTRO"_s, nombre}, {u"DES_CAS"_s, nombre}, {u"DES_EUS"_s, nombre}});
  int orden = 0;
  for (const QString& c : campos) {
    const QStringList partes = c.split(u':');
    QVariantMap fila{{u"REGISTRO"_s, nombre}, {u"CAMPO"_s, partes.value(0)}, {u"TIPO"_s, partes.value(1, u"TX"_s)},
                     {u"ORDEN"_s, ++orden}, {u"DES_CAS"_s, partes.value(0)}, {u"DES_EUS"_s, partes.value(0)}};
    if (partes.size() > 2) fila.insert(u"DEFINICION"_s, partes.value(2));
    Fila(u"DefRegistros_Campos"_s, fila);
  }
}

// The key table is created even though no key row is written, so that a query on it finds an empty
// table instead of failing.
void DefinicionesPrueba::Acceso(const QString& nombre, const QString& registro) {
  Tabla(u"DefAccesoBD_Claves"_s, {u"ACCESO"_s, u"CLAVE"_s, u"ORDEN"_s, u"CAMPO"_s});
  Fila(u"DefAccesoBD"_s, {{u"ACCESO"_s, nombre}, {u"TABLA"_s, nombre},
                          {u"REGISTRO"_s, registro.isEmpty() ? nombre : registro}, {u"BASE"_s, u"QUELTR03"_s}});
}

void DefinicionesPrueba::Pantalla(const QString& clave, const QString& registros, const QString& formulario,
                                  const QString& titulo, const QString& tipo) {
  Fila(u"DefPantallas"_s, {{u"PANTALLA"_s, clave}, {u"REGISTROS"_s, registros}, {u"FORMULARIO"_s, formulario},
                           {u"TITULO_CAS"_s, titulo}, {u"TITULO_EUS"_s, enEuskera(titulo)},
                           {u"TIPO"_s, tipo}});
}

// The fixed columns are inserted over a copy of otros, so they win if otros names one of them too.
void DefinicionesPrueba::Enlace(const QString& clave, const QString& control, int indice, const QString& registro,
                                const QString& campo, const QVariantMap& otros) {
  QVariantMap fila = otros;
  fila.insert({{u"PANTALLA"_s, clave}, {u"CONTROL"_s, control}, {u"INDICE"_s, indice},
               {u"REGISTRO"_s, registro}, {u"CAMPO"_s, campo}});
  Fila(u"DefPantallas_DefRegistros"_s, fila);
}

// indice is a QVariant so that a control without an index can pass a null one, stored as NULL and
// distinct from index 0.
void DefinicionesPrueba::Control(const QString& clave, const QString& control, const QVariant& indice,
                                 const QString& tipo, const QVariantMap& otros) {
  QVariantMap fila = otros;
  fila.insert({{u"PANTALLA"_s, clave}, {u"CONTROL"_s, control}, {u"INDICE"_s, indice}, {u"TIPO_CONTROL"_s, tipo}});
  Fila(u"DefPantallas_Controles"_s, fila);
}

// Inner controls name fraArea as their PANEL and fit inside its 9000 by 6000: the second button
// ends at 7400 + 1200 = 8600 across and 5400 + 375 = 5775 down. The two buttons share the name Cmd
// and differ by index, 0 to accept and 1 to cancel.
void DefinicionesPrueba::Marco(const QString& clave, const QString& titulo) {
  Control(clave, u"fraArea"_s, QVariant(), u"FRA"_s,
          {{u"IZQUIERDA"_s, 0}, {u"ARRIBA"_s, 0}, {u"ANCHO"_s, 9000}, {u"ALTO"_s, 6000}});
  Control(clave, u"SspnlCentrar"_s, QVariant(), u"PNL"_s,
          {{u"PANEL"_s, u"fraArea"_s}, {u"IZQUIERDA"_s, 0}, {u"ARRIBA"_s, 0}, {u"ANCHO"_s, 60}, {u"ALTO"_s, 60}});
  Control(clave, u"lblTitulo"_s, 0, u"LBL"_s,
          {{u"PANEL"_s, u"fraArea"_s}, {u"IZQUIERDA"_s, 120}, {u"ARRIBA"_s, 120}, {u"ANCHO"_s, 6000},
           {u"ALTO"_s, 300}, {u"CAPTION_CAS"_s, titulo}, {u"CAPTION_EUS"_s, enEuskera(titulo)}});
  Control(clave, u"Cmd"_s, 0, u"CMD"_s,
          {{u"PANEL"_s, u"fraArea"_s}, {u"IZQUIERDA"_s, 6000}, {u"ARRIBA"_s, 5400}, {u"ANCHO"_s, 1200},
           {u"ALTO"_s, 375}, {u"CAPTION_CAS"_s, u"&Aceptar_"_s}, {u"CAPTION_EUS"_s, u"&Onartu_"_s}});
  Control(clave, u"Cmd"_s, 1, u"CMD"_s,
          {{u"PANEL"_s, u"fraArea"_s}, {u"IZQUIERDA"_s, 7400}, {u"ARRIBA"_s, 5400}, {u"ANCHO"_s, 1200},
           {u"ALTO"_s, 375}, {u"CAPTION_CAS"_s, u"&Cancelar_"_s}, {u"CAPTION_EUS"_s, u"&Utzi_"_s}});
}

// Without a Basque text the Spanish one is stored unmarked in both columns, unlike titles, which
// get the "(eu)" mark.
void DefinicionesPrueba::Mensaje(const QString& grupo, int numero, const QString& cas, const QString& eus) {
  Fila(u"Mensajes"_s, {{u"GRUPO"_s, grupo}, {u"NUMERO"_s, numero}, {u"TEXTO_CAS"_s, cas},
                       {u"TEXTO_EUS"_s, eus.isEmpty() ? cas : eus}});
}

// The server opens the file by path, so this object must outlive it: its destructor deletes the
// folder.
std::unique_ptr<ServidorAplicaciones> DefinicionesPrueba::objServidor() const {
  auto servidor = std::make_unique<ServidorAplicaciones>();
  servidor->objBDLectura().strRuta(ruta_);
  if (!servidor->objBDLectura().booAbrir()) qFatal("cannot open %s", qPrintable(ruta_));
  return servidor;
}

}  // namespace quelt::pruebas
