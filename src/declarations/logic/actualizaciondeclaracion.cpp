#include "declarations/logic/actualizaciondeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/bloqueodeclaracion.h"
#include "declarations/logic/versiondeclaracion.h"
#include "sibling/identificadorsql.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSalto = u"\r\n"_s;
const QString kTituloComprobar = u"Comprobar BD"_s;
const QString kTituloActualizar = u"Actualizar Declaración"_s;

std::atomic<int> contador{0};

QStringList columnas(QSqlDatabase& db, const QString& esquema, const QString& tabla) {
  QStringList r;
  QSqlQuery q(db);
  if (!q.exec(u"PRAGMA %1.table_info(%2)"_s.arg(esquema, strIdentificadorSql(tabla)))) return r;
  while (q.next()) r.append(q.value(1).toString());
  return r;
}

// Appends the rows of one table of the old file to the table of the same
// name of the new one, columns by name. Fails when the new table is missing
// or lacks a column of the old one.
bool booCopiarTabla(QSqlDatabase& db, const QString& tabla) {
  const QStringList origen = columnas(db, u"anterior"_s, tabla);
  const QStringList destino = columnas(db, u"main"_s, tabla);
  if (origen.isEmpty() || destino.isEmpty()) return false;
  QStringList lista;
  for (const QString& c : origen) {
    if (!destino.contains(c, Qt::CaseInsensitive)) return false;
    lista.append(strIdentificadorSql(c));
  }
  const QString cols = lista.join(u", "_s);
  QSqlQuery q(db);
  return q.exec(u"INSERT INTO main.%1 (%2) SELECT %2 FROM anterior.%1"_s.arg(strIdentificadorSql(tabla), cols));
}

bool booRenombrar(const QString& de, const QString& a) {
  // rename() replaces the target in one step: the name always holds a whole file.
  return std::rename(QFile::encodeName(rutaNativa(de)).constData(),
                     QFile::encodeName(rutaNativa(a)).constData()) == 0;
}

void avisoRenombrar(const QString& de, const QString& a) {
  informar(kTituloActualizar, u"Error al renombrar: "_s + kSalto + de + kSalto + a);
}

}  // namespace

bool booTraspasarDatos(const QString& rutaAntigua, const QString& rutaNueva,
                       const QString& rutaPlantilla, QString& tablaFallida) {
  tablaFallida.clear();
  const std::optional<QStringList> tablasPlantilla = colTablas(rutaPlantilla);
  const QString nombre = u"quelt-traspaso-%1"_s.arg(++contador);
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
    db.setDatabaseName(rutaNueva);
    if (db.open()) {
      QSqlQuery adjuntar(db);
      adjuntar.prepare(u"ATTACH DATABASE ? AS anterior"_s);
      adjuntar.addBindValue(rutaAntigua);
      QStringList tablas;
      if (adjuntar.exec()) {
        QSqlQuery q(db);
        // In the order the old file defined them.
        if (q.exec(u"SELECT name FROM anterior.sqlite_master WHERE type = 'table' ORDER BY rowid"_s))
          while (q.next()) tablas.append(q.value(0).toString());
        ok = db.transaction();
        for (const QString& tabla : std::as_const(tablas)) {
          if (!ok) break;
          if (!booTablaTraspasable(tabla.trimmed().toUpper(), tablasPlantilla)) continue;
          if (!booCopiarTabla(db, tabla)) {
            tablaFallida = tabla.trimmed().toUpper();
            ok = false;
          }
        }
        if (ok) ok = db.commit();
        else db.rollback();
        QSqlQuery(db).exec(u"DETACH DATABASE anterior"_s);
      }
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}

bool booComprobarVersion(const QString& carpetaDatos, const QString& fichero,
                         const QString& plantilla, int versionActual) {
  const QString ruta = strComponerRuta(carpetaDatos, fichero);
  const QString nativa = rutaNativa(ruta);

  // Held to the end, so no one opens the declaration while it is rebuilt.
  BloqueoDeclaracion bloqueo;
  if (!bloqueo.booBloquear(nativa)) {
    informar(kTituloComprobar,
             u"No se puede acceder de forma exclusiva al archivo de la declaración: "_s + kSalto + ruta);
    return false;
  }

  const RevisionFichero revision = revisarFichero(nativa, versionActual);
  switch (revision.estado) {
    case EstadoFichero::NoBaseDatos:
    case EstadoFichero::NoDeclaracion:
      informar(kTituloComprobar, u"El archivo no es una declaración o está dañado: "_s + kSalto + ruta);
      return false;
    case EstadoFichero::VersionPosterior:
      informar(kTituloActualizar,
               u"Esta declaración fue confeccionada con una versión posterior del programa (versión %1)."_s
                       .arg(revision.version) +
                   kSalto + u"No se puede abrir con esta versión; el archivo no se ha modificado."_s);
      return false;
    case EstadoFichero::Declaracion:
      break;
  }
  if (revision.version == versionActual) return true;

  informar(kTituloActualizar, u"Esta declaración fue confeccionada con una versión anterior del programa."_s +
                                  kSalto + u"A continuación se procederá a su actualización"_s);

  const QString tmp = strCambiarExtension(ruta, u"TMP"_s);
  const QString bak = strCambiarExtension(ruta, u"BAK"_s);
  auto descartar = [&] {
    if (booExisteFichero(tmp)) booBorrarFichero(tmp);
    return false;
  };

  if (!booCopiarFichero(plantilla, tmp)) return descartar();
  QString tablaFallida;
  if (!booTraspasarDatos(nativa, rutaNativa(tmp), rutaNativa(plantilla), tablaFallida)) {
    const QString causa = tablaFallida.isEmpty()
                              ? u"No se pudo traspasar los datos de la declaración."_s
                              : u"No se pudo traspasar los datos de la tabla '"_s + tablaFallida + u"'."_s;
    informar(kTituloActualizar, causa + kSalto + u"La declaración no se ha modificado."_s);
    return descartar();
  }
  // The old file is kept whole under the BAK name before the new one takes
  // the declaration's name, so at every moment one of them holds the data.
  if (!booCopiarFichero(ruta, bak)) return descartar();
  if (!booRenombrar(tmp, ruta)) {
    avisoRenombrar(tmp, ruta);
    return descartar();
  }
  return true;
}

}  // namespace quelt
