/*
 * Builds a throwaway SQLite database through a Qt connection held only by name, so each method
 * looks the connection up again. The record, message and rule writers turn their input into plain
 * rows and hand them to one table writer, which creates the table if needed and inserts the rows.
 * The constructor must have opened the connection first, and the destructor closes and unregisters
 * it.
 */
#include "basedefinicionesprueba.h"

#include "declaracionprueba.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Qt keeps connections in a registry by name, and adding a name twice replaces the earlier one.
// The UUID lets several of these objects live at once.
BaseDefinicionesPrueba::BaseDefinicionesPrueba(const QString& ruta)
    : conexion_(u"prueba-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, conexion_);
  db.setDatabaseName(ruta);
  EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
  // A throwaway file: no need to wait for the disk.
  QSqlQuery q(db);
  q.exec(u"PRAGMA synchronous = OFF"_s);
  q.exec(u"PRAGMA journal_mode = MEMORY"_s);
}

BaseDefinicionesPrueba::~BaseDefinicionesPrueba() {
  // The handle is a temporary that dies with this statement, as removeDatabase needs no
  // QSqlDatabase left alive for the name.
  QSqlDatabase::database(conexion_).close();
  QSqlDatabase::removeDatabase(conexion_);
}

void BaseDefinicionesPrueba::tabla(const QString& nombre, const QStringList& columnas,
                                   const QList<QStringList>& filas) {
  QSqlDatabase db = QSqlDatabase::database(conexion_);
  QSqlQuery q(db);
  // Columns A and B become ("A" TEXT, "B" TEXT). An existing table keeps its columns, so later
  // calls must name ones it has.
  ASSERT_TRUE(q.exec(
      u"CREATE TABLE IF NOT EXISTS \"%1\" (\"%2\" TEXT)"_s.arg(nombre, columnas.join(u"\" TEXT, \""_s))))
      << q.lastError().text().toStdString();
  db.transaction();
  for (const QStringList& fila : filas) {
    q.prepare(u"INSERT INTO \"%1\" (\"%2\") VALUES (%3)"_s.arg(
        nombre, columnas.join(u"\", \""_s), QString(u"?,"_s).repeated(columnas.size()).chopped(1)));
    // Cells go by position: a short row is filled up with empty strings, and surplus cells are
    // dropped.
    for (int i = 0; i < columnas.size(); ++i) q.addBindValue(fila.value(i));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  db.commit();
}

void BaseDefinicionesPrueba::registros(const QList<QPair<QString, QStringList>>& registros) {
  QList<QStringList> cabeceras;
  QList<QStringList> campos;
  for (const auto& [nombre, lista] : registros) {
    cabeceras.append({nombre, u"Registro "_s + nombre, u"Erregistroa "_s + nombre});
    int orden = 0;
    for (const QString& c : lista) {
      const QStringList partes = c.split(u':');
      // Percentages keep two decimals, as the box dictionary gives them.
      const QString decimales = partes.value(1) == u"PR"_s ? u"2"_s : QString();
      campos.append({nombre, QString::number(++orden), partes.value(0), partes.value(1), partes.value(2),
                     decimales, u"Campo "_s + partes.value(0), u"Eremua "_s + partes.value(0)});
    }
  }
  tabla(u"DefRegistros"_s, {u"REGISTRO"_s, u"DES_CAS"_s, u"DES_EUS"_s}, cabeceras);
  tabla(u"DefRegistros_Campos"_s,
        {u"REGISTRO"_s, u"ORDEN"_s, u"CAMPO"_s, u"TIPO"_s, u"DEFINICION"_s, u"DECIMALES"_s, u"DES_CAS"_s,
         u"DES_EUS"_s},
        campos);
}

void BaseDefinicionesPrueba::mensajes(const QString& tabla, const QList<QStringList>& filas) {
  this->tabla(tabla, {u"GRUPO"_s, u"NUMERO"_s, u"TEXTO_CAS"_s, u"TEXTO_EUS"_s}, filas);
}

void BaseDefinicionesPrueba::reglas(const std::function<QString(LectorReglas::Clase)>& filas) {
  // A class whose text is empty still gets its table, just without rows.
  for (LectorReglas::Clase clase : LectorReglas::colClases())
    tabla(LectorReglas::strTabla(clase), LectorReglas::colColumnas(clase), filasDe(filas(clase)));
}

}  // namespace quelt::pruebas
