#include "fixturedeclaraciones.h"
#include "rutas.h"

#include "common/rutas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Qt keeps connections in a registry keyed by name, so the counter gives each use a name of its
// own and nested or repeated calls cannot replace one another's connection.
int contador = 0;

// Runs f with the file open and drops the connection afterwards. SQLite creates a missing file on
// opening but not a missing folder, so the folder has to exist. Queries made inside f must end
// there, before the connection is closed.
template <typename F>
void conBase(const QString& nativa, F&& f) {
  const QString nombre = u"fixture-%1"_s.arg(++contador);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
    db.setDatabaseName(nativa);
    EXPECT_TRUE(db.open()) << nativa.toStdString();
    f(db);
    db.close();
  }
  // The inner block has already destroyed db by now. Qt requires that no QSqlDatabase handle for
  // the connection is left when it is removed.
  QSqlDatabase::removeDatabase(nombre);
}


}  // namespace

// A failing statement marks the test as failed but does not stop the ones after it.
void ejecutarSql(const QString& nativa, const QStringList& sentencias) {
  conBase(nativa, [&](QSqlDatabase& db) {
    for (const QString& s : sentencias) {
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
  });
}

QStringList filasSql(const QString& nativa, const QString& consulta) {
  QStringList r;
  conBase(nativa, [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
    while (q.next()) {
      QStringList celdas;
      for (int c = 0; c < q.record().count(); ++c) celdas << q.value(c).toString();
      r << celdas.join(u'|');
    }
  });
  return r;
}

// Replaces earlier content, since WriteOnly truncates. If the file can't be opened, ASSERT_TRUE
// returns from this helper only and the calling test goes on.
void escribirFichero(const QString& nativa, const QByteArray& contenido) {
  QDir().mkpath(QFileInfo(nativa).path());
  QFile f(nativa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}

// The path must not hold a declaration yet, because the CREATE TABLE statements would fail.
void crearDeclaracion(const QString& nativa, int version, const QString& nif, const QString& nombre,
                      bool sinVersion) {
  QDir().mkpath(QFileInfo(nativa).path());
  // Apostrophes in nombre are doubled for SQL, so "O'Neil" is stored unchanged. nif is inserted as
  // given and must contain none. Row 1213 is the one the catalogue reads back as strModelo.
  QStringList s = {u"CREATE TABLE PARTIDAS (CONTADORPARTIDA INTEGER PRIMARY KEY, VALOR TEXT)"_s,
                   u"INSERT INTO PARTIDAS VALUES (1, '%1')"_s.arg(nif),
                   u"INSERT INTO PARTIDAS VALUES (2, '%1')"_s.arg(QString(nombre).replace(u"'"_s, u"''"_s)),
                   u"INSERT INTO PARTIDAS VALUES (1213, '200')"_s,
                   u"CREATE TABLE ADMINISTRADORES (CLAVE_INSERCION TEXT, NOMBRE TEXT, NIF TEXT)"_s,
                   u"INSERT INTO ADMINISTRADORES VALUES ('2003010112000001', 'Ane', '11111111H')"_s,
                   u"INSERT INTO ADMINISTRADORES VALUES ('2003010112000002', 'Jon', '22222222J')"_s};
  if (!sinVersion) {
    s << u"CREATE TABLE VERSION (NUMERO INTEGER, FECHA TEXT)"_s;
    // One row per version up to the requested one: version 6 yields rows 1 to 6, and 0 or less
    // leaves the table empty.
    for (int v = 1; v <= version; ++v) s << u"INSERT INTO VERSION VALUES (%1, '2003/01/01')"_s.arg(v);
  }
  ejecutarSql(nativa, s);
}

void crearPlantilla(const QString& nativa) {
  QDir().mkpath(QFileInfo(nativa).path());
  QStringList s = {u"CREATE TABLE VERSION (NUMERO INTEGER, FECHA TEXT)"_s,
                   u"CREATE TABLE PARTIDAS (CONTADORPARTIDA INTEGER PRIMARY KEY, VALOR TEXT)"_s,
                   u"CREATE TABLE ADMINISTRADORES (CLAVE_INSERCION TEXT, NIF TEXT, NOMBRE TEXT, CARGO TEXT DEFAULT 'A')"_s,
                   u"CREATE TABLE OBSERVACIONES (CLAVE_INSERCION TEXT, TEXTO TEXT)"_s,
                   u"INSERT INTO OBSERVACIONES VALUES ('0', 'plantilla')"_s};
  for (int v = 1; v <= 8; ++v) s << u"INSERT INTO VERSION VALUES (%1, '2003/06/01')"_s.arg(v);
  ejecutarSql(nativa, s);
}

CatalogoPrueba::CatalogoPrueba(QString carpeta) : carpeta_(std::move(carpeta)) {}

QStringList CatalogoPrueba::ficheros() const {
  QStringList r;
  for (const auto& e : lista_) r << e->strFichero;
  return r;
}

// Fills the entry from ruta, or from the catalogue's own folder when ruta is empty. A missing file
// or a failed query returns false with the entry untouched.
bool CatalogoPrueba::booRecuperarValores(CabeceraDeclaracion& e, const QString& ruta) {
  const QString r = ruta.isEmpty() ? strComponerRuta(carpeta_, e.strFichero) : ruta;
  const QFileInfo info(rutaNativa(r));
  if (!info.isFile()) return false;
  bool ok = false;
  conBase(info.absoluteFilePath(), [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    // SQLite opens a file without checking its content, so one that is no database fails here, at
    // the first query. The return leaves only the lambda, and ok stays false.
    if (!q.exec(u"SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS WHERE CONTADORPARTIDA IN (1, 2, 1213)"_s)) return;
    ok = true;
    while (q.next()) {
      const int c = q.value(0).toInt();
      (c == 1 ? e.strNif : c == 2 ? e.strNombre : e.strModelo) = q.value(1).toString().trimmed();
    }
  });
  if (!ok) return false;
  e.lngTamano = info.size();
  e.strFecha = info.lastModified().toString(u"yyyy/MM/dd"_s);
  e.strHora = info.lastModified().toString(u"HH:mm:ss"_s);
  e.strTipoModelo = u"N"_s;
  return true;
}

// Entries whose files still exist keep their objects and their place, so shared pointers held by a
// window stay valid and an earlier sort survives. Newly found files go to the end, and values
// already loaded are not read again.
void CatalogoPrueba::Refresh() {
  ++refrescos;
  const QStringList enDisco = QDir(rutaNativa(carpeta_)).entryList({u"*.S03"_s}, QDir::Files, QDir::Name);
  lista_.removeIf([&](const auto& e) { return !enDisco.contains(e->strFichero, Qt::CaseInsensitive); });
  for (const QString& f : enDisco) {
    if (ficheros().contains(f, Qt::CaseInsensitive)) continue;
    auto e = std::make_shared<CabeceraDeclaracion>();
    e->strFichero = f;
    // A file that can't be read is left out of the list and tried again on the next call.
    if (booRecuperarValores(*e, {})) lista_.append(e);
  }
}

// Logs the arguments before deciding the outcome, so refused calls are recorded too. The new file
// reaches lista_ only with the next Refresh.
bool CatalogoPrueba::booNuevaDeclaracion(qint32 modo, qint32 modelo, const QString& anterior, QString& fichero,
                                         QString& codigo, const CabeceraDeclaracion* base) {
  nuevas.append({modo, modelo, anterior, base});
  fichero.clear();
  if (!resultadoNueva) return false;
  fichero = u"2003NUEVA.S03"_s;
  // With modo 0, modelo picks the code by position: 0 gives "201" and 3 gives "200A". A position
  // beyond the list gives an empty code.
  codigo = modo == 0 ? QStringList{u"201"_s, u"200"_s, u"200B"_s, u"200A"_s}.value(modelo) : u"200"_s;
  crearDeclaracion(rutaNativa(strComponerRuta(carpeta_, fichero)), 8, u"N"_s, u"Nueva"_s);
  return true;
}

EscenarioDeclaraciones::EscenarioDeclaraciones() {
  QDir().mkpath(nativa(u"trabajo/DATOS"_s));
  QDir().mkpath(nativa(u"anterior/DATOS"_s));
  crearPlantilla(nativa(u"programa/_NEW/NEW.MDB"_s));
  actual = std::make_unique<CatalogoPrueba>(programa(u"trabajo\\DATOS"_s));
  anterior = std::make_unique<CatalogoPrueba>(programa(u"anterior\\DATOS"_s));

  // The program's own definitions: messages and list columns as shipped.
  const QString definiciones = carpetaPrograma() + u"/QUELTR03.MDB"_s;
  servidor.Inicializar();
  servidor.objBDLectura().strRuta(definiciones);
  servidor.objBDLectura().booAbrir();

  // These are plain pointers into the scenario, and the callbacks below capture this, so neither
  // entorno nor a window using it may outlive the scenario.
  entorno.actual = actual.get();
  entorno.anterior = anterior.get();
  entorno.apertura = &apertura;
  entorno.servidor = &servidor;
  entorno.ejecutar = [this](const QString& a, const QString& p) { comandos.append({a, p}); };
  entorno.mostrarInforme = [this](const QString& t, const QStringList& l) { informes.append({t, l}); };
  // Each print becomes one list: the title first, then a string per row with its cells joined by
  // "|". The column headings are not kept.
  entorno.imprimirLista = [this](const QString& t, const QStringList&, const QList<QStringList>& filas) {
    QStringList r{t};
    for (const QStringList& f : filas) r << f.join(u'|');
    impresiones.append(r);
  };
  entorno.strFicheroIniPrograma = programa(u"programa\\QUELT_2003.INI"_s);
  entorno.strCarpetaTrabajo = programa(u"trabajo"_s);
  entorno.strCarpetaPrograma = programa(u"programa"_s);
}

// Runs before the members are destroyed, so the server is shut down while the temporary folder and
// the catalogues still exist.
EscenarioDeclaraciones::~EscenarioDeclaraciones() { servidor.Terminar(); }

// relativa has to use backslashes itself, as in "trabajo\\DATOS"; nativa is the counterpart for
// forward slashes.
QString EscenarioDeclaraciones::programa(const QString& relativa) const {
  return rutaPrograma(dir_.path()) + u'\\' + relativa;
}

void EscenarioDeclaraciones::declaracion(const QString& fichero, const QString& nif, const QString& nombre,
                                         int version) {
  crearDeclaracion(nativa(u"trabajo/DATOS/"_s + fichero), version, nif, nombre);
}

}  // namespace quelt::pruebas
