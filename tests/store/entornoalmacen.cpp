/*
 * Builds and reads the SQLite files that the store tests run on. The database functions open a
 * connection of their own for one piece of work and close it again, so a test can look at a file
 * between two calls to the store. EntornoAlmacen lays out a temporary installation from copies of
 * three generated databases and then points the process at it. Check valido() before using the
 * rest, since a constructor that stops early leaves the installation incomplete.
 */
#include "entornoalmacen.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <functional>

namespace quelt::pruebas {
namespace {

// Runs f on a connection of its own to the file, removed afterwards.
bool conBase(const QString& fichero, const std::function<bool(QSqlDatabase&)>& f) {
  // Qt replaces a connection when a second one is added under the same name, so each call takes
  // the next number: entorno_1, entorno_2 and so on.
  static std::atomic<int> contador{0};
  const QString nombre = QStringLiteral("entorno_%1").arg(++contador);
  bool ok = false;
  {
    // bd lives in this inner block because removeDatabase must run when no QSqlDatabase or query
    // still uses the connection; otherwise Qt warns and open queries stop working. A file that
    // cannot be opened leaves ok false, and f is not called.
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    bd.setDatabaseName(fichero);
    if (bd.open()) {
      // Fixtures need no protection against a power cut.
      QSqlQuery(QStringLiteral("PRAGMA synchronous = OFF"), bd);
      ok = f(bd);
      bd.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}

bool ejecutar(QSqlDatabase& bd, const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery q(bd);
  // SQLite finds a missing table or column while preparing and a broken constraint while running,
  // so both steps are checked and both print the statement with its error.
  if (!q.prepare(sql)) {
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
  }
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) {
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
  }
  return true;
}

const char* const kTablasAnoAnterior[] = {
    "CREATE TABLE COMPENSACION_BASES (EJE INTEGER, NORMATIVA TEXT, PTE TEXT)",
    "CREATE TABLE DEDUCCIONES_VALORES (DEDUCCION TEXT, CONCEPTO TEXT, EJERCICIO INTEGER, "
    "ULTIMOANO INTEGER, PENDIENTE TEXT)",
    "CREATE TABLE DIFERIMIENTOS_VALORES (DEDUCCION TEXT, CONCEPTO TEXT, EJERCICIO INTEGER, "
    "PRIMEREJERCICIO INTEGER, ULTIMOEJERCICIO INTEGER, PENDIENTE TEXT)",
};

// Boxes go in by ascending number, the order of the QMap, and stop at the first failure. It opens
// no transaction of its own; crearDeclaracion runs it inside one.
bool insertarPartidas(QSqlDatabase& bd, const Partidas& partidas) {
  for (auto it = partidas.cbegin(); it != partidas.cend(); ++it) {
    if (!ejecutar(bd, QStringLiteral("INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (?, ?)"),
                  {it.key(), it.value()})) {
      return false;
    }
  }
  return true;
}

}  // namespace

QByteArray contenido(const QString& fichero) {
  QFile f(fichero);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ejecutarEn(const QString& fichero, const QString& sql, const QVariantList& valores) {
  return conBase(fichero, [&](QSqlDatabase& bd) { return ejecutar(bd, sql, valores); });
}

bool escribirPartidas(const QString& fichero, const Partidas& partidas) {
  return conBase(fichero, [&](QSqlDatabase& bd) {
    return ejecutar(bd, QStringLiteral("DELETE FROM PARTIDAS")) && insertarPartidas(bd, partidas);
  });
}

// A file that cannot be opened or has no PARTIDAS gives an empty map, the same as an empty table.
// Two rows of box 5 with a and b come back as the single text a|b.
Partidas leerPartidas(const QString& fichero) {
  Partidas r;
  conBase(fichero, [&](QSqlDatabase& bd) {
    QSqlQuery q(QStringLiteral("SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS ORDER BY rowid"), bd);
    while (q.next()) {
      // A box held twice would be a fault; the marker makes it visible.
      const int contador = q.value(0).toInt();
      if (r.contains(contador)) {
        r[contador] += QStringLiteral("|") + q.value(1).toString();
      } else {
        r.insert(contador, q.value(1).toString());
      }
    }
    return true;
  });
  return r;
}

QList<Fila> leerFilas(const QString& fichero, const QString& tabla) {
  QList<Fila> filas;
  conBase(fichero, [&](QSqlDatabase& bd) {
    QSqlQuery q(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabla), bd);
    while (q.next()) {
      Fila f;
      const QSqlRecord r = q.record();
      for (int i = 0; i < r.count(); ++i) f.insert(r.fieldName(i), q.value(i));
      filas << f;
    }
    return true;
  });
  return filas;
}

bool insertarFila(const QString& fichero, const QString& tabla, const Fila& fila) {
  QStringList columnas, marcas;
  QVariantList valores;
  // Names, marks and values are filled in one pass, so they match by position: {A: 1, B: 2} gives
  // ("A","B") VALUES (?,?) with 1 and 2 bound. Columns left out of the map take the table's
  // default.
  for (auto it = fila.cbegin(); it != fila.cend(); ++it) {
    columnas << QStringLiteral("\"%1\"").arg(it.key());
    marcas << QStringLiteral("?");
    valores << it.value();
  }
  return ejecutarEn(fichero,
                    QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                        .arg(tabla, columnas.join(u','), marcas.join(u',')),
                    valores);
}

EntornoAlmacen::EntornoAlmacen(const QString& generado) {
  if (!raiz_.isValid()) return;
  const QDir raiz(raiz_.path());
  const QDir origen(generado);
  const bool carpetas = raiz.mkpath(QStringLiteral("programa/_NEW")) &&
                        raiz.mkpath(QStringLiteral("trabajo/DATOS")) &&
                        raiz.mkpath(QStringLiteral("windows")) &&
                        raiz.mkpath(QStringLiteral("quelt2002/DATOS"));
  if (!carpetas || !QFile::copy(origen.filePath(QStringLiteral("QUELTR03.MDB")), definiciones()) ||
      !QFile::copy(origen.filePath(QStringLiteral("_NEW/NEW.MDB")), plantilla()) ||
      !QFile::copy(origen.filePath(QStringLiteral("QUELTW03.MDB")), baseTrabajo())) {
    return;
  }
  // QFile::copy carries the permissions over, so copies of read-only build files would refuse the
  // tests' changes.
  for (const QString& f : {definiciones(), plantilla(), baseTrabajo()}) {
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  establecerCarpetaPrograma(carpetaPrograma());
  // qgetenv gives an empty value both for an unset variable and for an empty one; the flag lets
  // the destructor tell them apart.
  habiaWindows_ = qEnvironmentVariableIsSet("QUELT_WINDOWS_DIR");
  windowsAnterior_ = qgetenv("QUELT_WINDOWS_DIR");
  qputenv("QUELT_WINDOWS_DIR", QFile::encodeName(carpetaWindows()));

  const QString programaAnterior = raiz.filePath(QStringLiteral("quelt2002/QUELT_2002.EXE"));
  QFile ejecutable(programaAnterior);
  // An empty file is enough to stand for last year's executable, and it is created before KZR.INI
  // names it. valido_ can turn true here alone, after the last step.
  valido_ = ejecutable.open(QIODevice::WriteOnly) &&
            EscribirIni(rutaPrograma(QDir(carpetaWindows()).filePath(QStringLiteral("KZR.INI"))),
                        QStringLiteral("Programas de Ayuda"), QStringLiteral("QV02"),
                        rutaPrograma(programaAnterior));
}

bool EntornoAlmacen::crearDeclaracion(const QString& fichero, const Partidas& partidas,
                                      bool deAnoAnterior) const {
  // QFile::copy refuses to overwrite, so an earlier file goes first; the result is ignored because
  // there may be none.
  QFile::remove(fichero);
  if (!QFile::copy(plantilla(), fichero) ||
      !QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    return false;
  }
  return conBase(fichero, [&](QSqlDatabase& bd) {
    // Clearing, the optional tables and the boxes form one transaction. A failed step returns
    // before commit, and closing the connection drops what was done, leaving the plain copy of the
    // template.
    if (!bd.transaction() || !ejecutar(bd, QStringLiteral("DELETE FROM PARTIDAS"))) return false;
    if (deAnoAnterior) {
      for (const char* sql : kTablasAnoAnterior) {
        if (!ejecutar(bd, QString::fromLatin1(sql))) return false;
      }
    }
    return insertarPartidas(bd, partidas) && bd.commit();
  });
}

// Undoes process-wide settings, so two of these objects should not overlap: the first to go would
// take the program folder from the other. raiz_ deletes the tree afterwards, when the members are
// destroyed.
EntornoAlmacen::~EntornoAlmacen() {
  establecerCarpetaPrograma({});
  if (habiaWindows_) {
    qputenv("QUELT_WINDOWS_DIR", windowsAnterior_);
  } else {
    qunsetenv("QUELT_WINDOWS_DIR");
  }
}

QString EntornoAlmacen::carpetaPrograma() const { return QDir(raiz_.path()).filePath(QStringLiteral("programa")); }
QString EntornoAlmacen::carpetaTrabajo() const { return QDir(raiz_.path()).filePath(QStringLiteral("trabajo")); }
QString EntornoAlmacen::datos() const { return QDir(carpetaTrabajo()).filePath(QStringLiteral("DATOS")); }
QString EntornoAlmacen::datosAnterior() const {
  return QDir(raiz_.path()).filePath(QStringLiteral("quelt2002/DATOS"));
}
QString EntornoAlmacen::plantilla() const {
  return QDir(carpetaPrograma()).filePath(QStringLiteral("_NEW/NEW.MDB"));
}
QString EntornoAlmacen::definiciones() const {
  return QDir(carpetaPrograma()).filePath(QStringLiteral("QUELTR03.MDB"));
}
QString EntornoAlmacen::baseTrabajo() const {
  return QDir(carpetaTrabajo()).filePath(QStringLiteral("QUELTW03.MDB"));
}
QString EntornoAlmacen::carpetaWindows() const { return QDir(raiz_.path()).filePath(QStringLiteral("windows")); }
QString EntornoAlmacen::carpetaTrabajoPrograma() const { return rutaPrograma(carpetaTrabajo()); }

// Works on the copy in the temporary folder, in one transaction, so a failure keeps the former
// rows. An empty tablasImportacion leaves that table without rows. Both tables must exist, because
// they are emptied and not created.
bool EntornoAlmacen::definir(const QList<FilaMaestro>& maestro, const QStringList& tablasImportacion) const {
  return conBase(definiciones(), [&](QSqlDatabase& bd) {
    if (!bd.transaction() || !ejecutar(bd, QStringLiteral("DELETE FROM PARTIDAS_MAESTRO")) ||
        !ejecutar(bd, QStringLiteral("DELETE FROM TABLA_IMPORTACION"))) {
      return false;
    }
    for (const FilaMaestro& f : maestro) {
      if (!ejecutar(bd, QStringLiteral("INSERT INTO PARTIDAS_MAESTRO (CONTADOR, RECUPERAR, TIPO) VALUES (?, ?, ?)"),
                    {f.contador, f.recuperar, f.tipo})) {
        return false;
      }
    }
    for (const QString& t : tablasImportacion) {
      if (!ejecutar(bd, QStringLiteral("INSERT INTO TABLA_IMPORTACION (TABLA) VALUES (?)"), {t})) return false;
    }
    return bd.commit();
  });
}

}  // namespace quelt::pruebas
