/*
 * Builds a temporary program folder, alters the copied definitions if asked, and only then opens a
 * server on them read-only. The program folder is global state, set by the constructor and cleared
 * by the destructor, so two scenarios must not overlap. paginasPdf is independent of this and
 * turns printed output into comparable lines.
 */
#include "escenarioventanas.h"

#include "textopdf.h"
#include "rutas.h"

#include "common/rutas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// QFile::copy won't overwrite an existing file and carries permissions over, so a read-only source
// would give a copy that can't be altered; hence the explicit owner write permission.
bool copiar(const QString& origen, const QString& destino) {
  QDir().mkpath(QFileInfo(destino).path());
  return QFile::copy(origen, destino) && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

void ejecutar(const QString& nativa, const QStringList& sentencias) {
  const QString nombre = u"escenario-ventanas"_s;
  {
    // The inner block destroys the connection and query handles before removeDatabase, which
    // requires that none remain in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
    db.setDatabaseName(nativa);
    ASSERT_TRUE(db.open());
    for (const QString& s : sentencias) {
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
}

}  // namespace

EscenarioVentanas::EscenarioVentanas(const QStringList& sentenciasDefiniciones) {
  const QString definiciones = nativa(u"QUELTR03.MDB"_s);
  // If either copy fails, abierto_ stays false; tests should check booAbierto() before using the
  // server.
  if (!copiar(carpetaPrograma() + u"/QUELTR03.MDB"_s, definiciones) ||
      !copiar(carpetaPrograma() + u"/_NEW/NEW.MDB"_s, nativa(u"_NEW/NEW.MDB"_s)))
    return;
  if (!sentenciasDefiniciones.isEmpty()) ejecutar(definiciones, sentenciasDefiniciones);
  establecerCarpetaPrograma(dir_.path());
  servidor_.Inicializar(500);
  ConexionBD& bd = servidor_.objBDLectura();
  bd.strRuta(definiciones);
  bd.booSoloLectura(true);
  abierto_ = bd.booAbrir(false) && servidor_.CargarDefiniciones(u"DECLARACION"_s);
  servidor_.strIdioma(u"CAS"_s);
}

// The server ends while its folder is still set. dir_ is declared before servidor_, so the folder
// is deleted after the server object is gone.
EscenarioVentanas::~EscenarioVentanas() {
  servidor_.Terminar();
  establecerCarpetaPrograma(QString());
}

QString EscenarioVentanas::nativa(const QString& relativa) const { return dir_.path() + u'/' + relativa; }

// Turns slashes into backslashes, so "_NEW/NEW.MDB" ends as "\_NEW\NEW.MDB" after the program's
// form of the folder.
QString EscenarioVentanas::programa(const QString& relativa) const {
  return rutaPrograma(dir_.path()) + u'\\' + QString(relativa).replace(u'/', u'\\');
}

QList<QStringList> paginasPdf(const QString& nativa) {
  QList<QStringList> r;
  for (const QString& p : textoPaginasPdf(nativa)) {
    QStringList lineas;
    for (const QString& l : p.split(u'\n'))
      if (!l.trimmed().isEmpty()) lineas << l.simplified();
    // A page without text still adds an empty list, so indexes match page numbers.
    r << lineas;
  }
  return r;
}

}  // namespace quelt::pruebas
