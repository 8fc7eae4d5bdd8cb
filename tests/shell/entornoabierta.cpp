/*
 * Gives each test its own temporary program and work folders, a real application server over the
 * definitions database, and a controller wired to recording doubles. SetUp builds these from the
 * bottom up and TearDown releases them in the opposite order, because each layer refers to the one
 * below. The controller reaches the doubles through callbacks that capture the fixture. The
 * remaining helpers bypass the program and work on the declaration files directly through SQLite.
 */
#include "entornoabierta.h"

#include "rutas.h"

#include "common/rutas.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/servidorshellaplicaciones.h"
#include "sibling/conexionbd.h"
#include "sibling/idiomaactual.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace quelt::pruebas {
namespace {

// Runs `f` on a connection of its own to the file. The result is false both when the file cannot
// be opened and when `f` returns false.
template <typename F>
bool conBase(const QString& fichero, F&& f) {
  // Qt keeps connections by name, and adding a name already in use replaces that connection. The
  // counter gives abierta_1, abierta_2 and so on.
  static std::atomic<int> contador{0};
  const QString nombre = QStringLiteral("abierta_%1").arg(++contador);
  bool ok = false;
  {
    // The inner block destroys this handle before the connection is removed; Qt warns of a
    // connection still in use otherwise. For the same reason `f` must not let a query outlive its
    // call.
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    bd.setDatabaseName(fichero);
    if (bd.open()) ok = f(bd);
    bd.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}

bool copiar(const QString& origen, const QString& destino) {
  QDir().mkpath(QFileInfo(destino).path());
  // QFile::copy does not overwrite, so an earlier copy has to go first. Failure to remove is
  // ignored, since normally there is nothing there.
  QFile::remove(destino);
  // The copy takes over the permissions of its source; setting them makes it writable even when
  // the source is read-only.
  return QFile::copy(origen, destino) && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

EntornoAbierta::EntornoAbierta() = default;
EntornoAbierta::~EntornoAbierta() = default;

void EntornoAbierta::SetUp() {
  ASSERT_TRUE(raiz_.isValid());
  interaccion_ = std::make_unique<InteraccionGrabadora>();
  // The language and the program folder are set through free functions, not fixture members, so
  // TearDown sets both again for the next test.
  establecerIdiomaActual(QStringLiteral("CAS"));
  const QDir raiz(raiz_.path());
  programa_ = rutaPrograma(raiz.filePath(QStringLiteral("Programa")));
  trabajo_ = rutaPrograma(raiz.filePath(QStringLiteral("Compartida/Trabajo")));
  const QDir generada(carpetaPrograma());
  for (const char* f : {"QUELTR03.MDB", "_NEW/NEW.MDB"})
    ASSERT_TRUE(copiar(generada.filePath(QLatin1String(f)), raiz.filePath(QStringLiteral("Programa/")) + QLatin1String(f)))
        << f;
  ASSERT_TRUE(copiar(generada.filePath(QStringLiteral("QUELTW03.MDB")), nativa(QStringLiteral("QUELTW03.MDB"))));
  ASSERT_TRUE(QDir().mkpath(nativa(QStringLiteral("DATOS"))));
  establecerCarpetaPrograma(programa_);

  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar(500);
  ConexionBD& definiciones = servidor_->objBDLectura();
  // Path and read-only mode are set before opening, and the definitions are loaded only once the
  // database is open.
  definiciones.strRuta(rutaNativa(strComponerRuta(programa_, QStringLiteral("QUELTR03.MDB"))));
  definiciones.booSoloLectura(true);
  ASSERT_TRUE(definiciones.booAbrir(false));
  ASSERT_TRUE(servidor_->CargarDefiniciones(QStringLiteral("DECLARACION")));
  servidorShell_ = std::make_unique<ServidorShellAplicaciones>(*servidor_);
  agente_->servidor = servidor_.get();
  crearBoundary();
  // Each test starts with an empty log, whatever building the controller wrote.
  registro_.clear();
}

void EntornoAbierta::TearDown() {
  boundary_.reset();
  servidorShell_.reset();
  servidor_.reset();
  establecerIdiomaActual(QStringLiteral("CAS"));
  establecerCarpetaPrograma(QString());
  interaccion_.reset();
}

void EntornoAbierta::crearBoundary() {
  // The old controller is destroyed before its successor is built, so the two never exist together
  // when a test calls this again.
  boundary_.reset();
  boundaryMain::Entorno e;
  e.servidor = servidorShell_.get();
  e.ventanas = ventanasReales_ ? ventanasReales_ : &ventanas_;
  e.strFicheroIniPrograma = strRutaIniPrograma();
  e.strCarpetaTrabajo = trabajo_;
  // Counts the requests to end the program instead of ending the test process.
  e.terminar = [this] { ++terminados_; };
  e.crearMainDeclaracion = [this](boundaryMain& b) -> std::unique_ptr<iMainDeclaracion> {
    boundaryMainDeclaracion::Entorno d;
    d.boundary = &b;
    d.agente = agente_;
    // Read at each call, so a test can change the network object after the controller is built.
    d.red = [this] { return red_; };
    d.strCarpetaTrabajo = trabajo_;
    d.crearBoundaryDeclaracion = [this]() -> std::unique_ptr<iBoundaryDeclaracion> {
      auto p = std::make_unique<PaginasGrabadoras>(registro_);
      // Keeps a view of the opener for the test while the caller owns it; a later opener replaces
      // the pointer.
      paginas_ = p.get();
      return p;
    };
    d.crearActividad = [this]() -> std::unique_ptr<iActividad> { return std::make_unique<ActividadGrabada>(registro_); };
    d.liberarBaseTrabajo = [this] {
      // The line is logged first and the test's own hook runs afterwards, if one is set.
      registro_ << QStringLiteral("liberar base");
      if (liberarBase_) liberarBase_();
    };
    d.recuperarBaseTrabajo = [this] {
      registro_ << QStringLiteral("recuperar base");
      if (recuperarBase_) recuperarBase_();
    };
    d.mostrarEscrito = [this](EscritoTributario& escrito, const EscritoTributario::Presentacion& p) {
      if (mostrarEscrito_) mostrarEscrito_(escrito, p);
    };
    d.intRevision = revision_;
    return std::make_unique<boundaryMainDeclaracion>(std::move(d));
  };
  boundary_ = std::make_unique<boundaryMain>(std::move(e));
}

boundaryMainDeclaracion& EntornoAbierta::controlador() const {
  // The unchecked cast holds because the callback in crearBoundary creates exactly this type.
  return *static_cast<boundaryMainDeclaracion*>(boundary_->bouMainDeclaracion());
}

QString EntornoAbierta::nativa(const QString& relativa) const {
  return QDir(rutaNativa(trabajo_)).filePath(relativa);
}

void EntornoAbierta::crearDeclaracion(const QString& fichero, const Partidas& partidas) {
  const QString destino = declaracion(fichero);
  // Starts again from the empty template, so a second call with the same name discards the earlier
  // contents.
  ASSERT_TRUE(copiar(rutaNativa(strComponerRuta(programa_, QStringLiteral("_NEW\\NEW.MDB"))), destino));
  ASSERT_TRUE(conBase(destino, [&](QSqlDatabase& bd) {
    QSqlQuery q(bd);
    q.prepare(QStringLiteral("INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (?, ?)"));
    for (auto it = partidas.cbegin(); it != partidas.cend(); ++it) {
      q.bindValue(0, it.key());
      q.bindValue(1, it.value());
      // Stops at the first failed insert; the rows before it stay in the file.
      if (!q.exec()) return false;
    }
    return true;
  }));
}

Partidas EntornoAbierta::leerPartidas(const QString& ruta) {
  Partidas partidas;
  // The result is not checked: a file that cannot be opened gives an empty map, just like a table
  // without rows.
  conBase(ruta, [&](QSqlDatabase& bd) {
    QSqlQuery q(QStringLiteral("SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS"), bd);
    while (q.next()) partidas.insert(q.value(0).toInt(), q.value(1).toString());
    return true;
  });
  return partidas;
}

bool EntornoAbierta::ejecutarEn(const QString& ruta, const QString& sql) {
  return conBase(ruta, [&](QSqlDatabase& bd) {
    QSqlQuery q(bd);
    if (q.exec(sql)) return true;
    // Reports the statement and the database's message here; a file that fails to open just
    // returns false.
    ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return false;
  });
}

void EntornoAbierta::bloquearEscritura(const QString& fichero) {
  // The trigger is stored in the file itself, so it also stops inserts made over other
  // connections. Updates and deletions still pass, and the block lasts until the trigger is
  // dropped.
  ASSERT_TRUE(ejecutarEn(declaracion(fichero), QStringLiteral("CREATE TRIGGER sin_sitio BEFORE INSERT ON PARTIDAS "
                                                              "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
}

void EntornoAbierta::desbloquearEscritura(const QString& fichero) {
  // Fails the test if the file was not blocked before, since there is then no trigger to drop.
  ASSERT_TRUE(ejecutarEn(declaracion(fichero), QStringLiteral("DROP TRIGGER sin_sitio")));
}

}  // namespace quelt::pruebas
