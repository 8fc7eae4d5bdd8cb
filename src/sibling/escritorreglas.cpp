/*
 * Loads rule files into database tables in two stages. The first reads each file and passes its
 * rows through LectorReglas, gathering every fault in one list; the second starts only if that
 * list is empty, and rebuilds the tables inside a single transaction. Each row keeps its origin,
 * so database errors can also be traced to the rule text.
 */
#include "sibling/escritorreglas.h"

#include "sibling/lectorreglas.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Clase = LectorReglas::Clase;

struct Fila {
  QString origen;
  QStringList columnas;
};

bool ejecutar(QSqlQuery& q, const QString& sql, QStringList& errores) {
  if (q.exec(sql)) return true;
  errores.append(sql + u": "_s + q.lastError().text());
  return false;
}

}  // namespace

bool EscritorReglas::booEscribir(const QString& carpetaReglas, QSqlDatabase& baseDatos, QStringList& errores) {
  // Read and check everything first: a faulty row writes nothing.
  QHash<Clase, QList<Fila>> filas;
  // Receives the parsed rules only so they can be checked; the tables are written from the raw
  // columns kept in filas.
  TablaReglas comprobacion;
  LectorReglas lector(comprobacion);
  if (!QFileInfo(carpetaReglas).isDir()) {
    errores.append(carpetaReglas + u": no existe la carpeta de reglas"_s);
    return false;
  }
  for (const auto& [ruta, clase] : LectorReglas::colFicheros(carpetaReglas)) {
    const QString nombre = QFileInfo(ruta).fileName();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
      errores.append(nombre + u": no se puede leer: "_s + fichero.errorString());
      // Carries on with the next file so that one run reports the faults of all of them; the error
      // already added prevents any writing.
      continue;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(fichero.readAll());
    if (utf8.hasError()) {
      errores.append(nombre + u": el fichero no está en UTF-8"_s);
      continue;
    }
    for (const auto& [origen, columnas] : LectorReglas::colFilasTexto(texto, nombre)) {
      if (lector.booAgregarFila(clase, columnas, origen)) filas[clase].append({origen, columnas});
    }
  }
  errores.append(lector.colErrores());
  // Asked only after every file is read, when the whole set of rules is known.
  for (const QString& p : comprobacion.colParametrosDesconocidos())
    errores.append(u"parámetro desconocido: @"_s + p);
  if (!errores.isEmpty()) return false;

  if (!baseDatos.transaction()) {
    errores.append(baseDatos.lastError().text());
    return false;
  }
  QSqlQuery q(baseDatos);
  bool bien = true;
  for (Clase clase : LectorReglas::colClases()) {
    const QString tabla = LectorReglas::strTabla(clase);
    const QStringList columnas = LectorReglas::colColumnas(clase);
    // Dropping inside the transaction lets a rollback bring the old table back, where the database
    // supports transactional DDL as SQLite does.
    bien = bien && ejecutar(q, u"DROP TABLE IF EXISTS \"%1\""_s.arg(tabla), errores);
    bien = bien && ejecutar(q, u"CREATE TABLE \"%1\" (\"ORDEN\" INTEGER, \"%2\" TEXT, \"ORIGEN\" TEXT)"_s
                                   .arg(tabla, columnas.join(u"\" TEXT, \""_s)),
                            errores);
    if (!bien) break;
    // One mark per rule column plus ORDEN and ORIGEN: three columns give "?, " four times and a
    // final "?", five in all.
    const QString marcas = QString(u"?, "_s).repeated(columnas.size() + 1) + u'?';
    q.prepare(u"INSERT INTO \"%1\" (\"ORDEN\", \"%2\", \"ORIGEN\") VALUES (%3)"_s.arg(
        tabla, columnas.join(u"\", \""_s), marcas));
    int orden = 0;
    for (const Fila& f : filas.value(clase)) {
      q.addBindValue(++orden);
      // Values are bound by position, so this order must match the INSERT; value() gives a null
      // string when a row has fewer columns.
      for (int c = 0; c < columnas.size(); ++c) q.addBindValue(f.columnas.value(c));
      q.addBindValue(f.origen);
      if (!q.exec()) {
        errores.append(f.origen + u": "_s + q.lastError().text());
        bien = false;
        break;
      }
    }
    if (!bien) break;
  }
  if (!bien || !baseDatos.commit()) {
    // With bien still true it was the commit that failed, and its error has not been recorded yet.
    if (bien) errores.append(baseDatos.lastError().text());
    baseDatos.rollback();
    return false;
  }
  return true;
}

}  // namespace quelt
