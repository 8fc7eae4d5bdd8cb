// A user's road through the real start-up: a first run that carries last
// year's declarations over, the main window with its menus, and "Salir".

#include "falsos.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "shell/entornoarranqueqt.h"
#include "shell/frmmain.h"
#include "shell/logic/arranque.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/dialogosinstalacion.h"
#include "shell/logic/instanciaunica.h"
#include "shell/ventanasaplicacionqt.h"
#include "store/clsgestordeclaraciones.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "version.h"

namespace quelt::pruebas {
namespace {

// Runs statements on an SQLite file.
bool ejecutarEn(const QString& fichero, const QStringList& sentencias) {
  bool bien = true;
  {
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("extremo"));
    bd.setDatabaseName(fichero);
    bien = bd.open();
    for (const QString& s : sentencias) {
      if (!bien) break;
      QSqlQuery q(bd);
      bien = q.exec(s);
    }
    bd.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("extremo"));
  return bien;
}

// Last year's declaration file of a company: the lists of the template, the
// identification boxes and last year's tables of pending deductions.
bool crearDeclaracionAnterior(const QString& plantilla, const QString& fichero, const QString& nif,
                              const QString& nombre) {
  if (!QFile::copy(plantilla, fichero)) return false;
  QFile(fichero).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return ejecutarEn(fichero,
                   {QStringLiteral("DELETE FROM PARTIDAS"),
                    QStringLiteral("INSERT INTO PARTIDAS VALUES (1, '%1')").arg(nif),
                    QStringLiteral("INSERT INTO PARTIDAS VALUES (2, '%1')").arg(nombre),
                    QStringLiteral("INSERT INTO PARTIDAS VALUES (1213, '200')"),
                    QStringLiteral("INSERT INTO PARTIDAS VALUES (482, '2002/01/01')"),
                    QStringLiteral("INSERT INTO PARTIDAS VALUES (483, '2002/12/31')"),
                    QStringLiteral("CREATE TABLE COMPENSACION_BASES (EJE INTEGER, NORMATIVA TEXT, PTE TEXT)"),
                    QStringLiteral("CREATE TABLE DEDUCCIONES_VALORES (DEDUCCION TEXT, CONCEPTO TEXT, "
                                   "EJERCICIO INTEGER, ULTIMOANO INTEGER, PENDIENTE TEXT)"),
                    QStringLiteral("CREATE TABLE DIFERIMIENTOS_VALORES (DEDUCCION TEXT, CONCEPTO TEXT, "
                                   "EJERCICIO INTEGER, PRIMEREJERCICIO INTEGER, ULTIMOEJERCICIO INTEGER, "
                                   "PENDIENTE TEXT)")});
}

int filasBloqueos(const QString& fichero) {
  int n = -1;
  {
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bloqueos"));
    bd.setDatabaseName(fichero);
    if (bd.open()) {
      QSqlQuery q(QStringLiteral("SELECT count(*) FROM BLOQUEOS"), bd);
      if (q.next()) n = q.value(0).toInt();
    }
    bd.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bloqueos"));
  return n;
}

class SoloLocal final : public DialogosInstalacion {
 public:
  bool booRed() override {
    ++preguntas;
    return false;
  }
  std::optional<QString> strRutaRed() override { return std::nullopt; }
  int preguntas = 0;
};

class ExtremoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(raiz_.isValid());
    const QDir raiz(raiz_.path());
    ASSERT_TRUE(raiz.mkpath(QStringLiteral("programa")) && raiz.mkpath(QStringLiteral("windows")) &&
                raiz.mkpath(QStringLiteral("quelt2002/DATOS")));
    programa_ = raiz.filePath(QStringLiteral("programa"));
    ASSERT_TRUE(copiarPrograma(programa_));
    // The build lays out every file the program needs.
    for (const char* f : {"QUELTR03.MDB", "QUELTW03.MDB", "QV03RED.mdb", "_NEW/NEW.MDB",
                          "_HTML/Info-Domiciliacion_C.html", "_HTML/Info-Domiciliacion_E.html"})
      ASSERT_TRUE(QFile::exists(nativa(f))) << f;
    establecerCarpetaPrograma(programa_);
    ASSERT_TRUE(EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                            QStringLiteral("S")));

    // Last year's program, announced in KZR.INI, with two declarations.
    QFile ejecutable(raiz.filePath(QStringLiteral("quelt2002/QUELT_2002.EXE")));
    ASSERT_TRUE(ejecutable.open(QIODevice::WriteOnly));
    ASSERT_TRUE(EscribirIni(rutaPrograma(raiz.filePath(QStringLiteral("windows/KZR.INI"))),
                            QStringLiteral("Programas de Ayuda"), QStringLiteral("QV02"),
                            rutaPrograma(ejecutable.fileName())));
    const QString plantilla = nativa("_NEW/NEW.MDB");
    ASSERT_TRUE(crearDeclaracionAnterior(plantilla, raiz.filePath(QStringLiteral("quelt2002/DATOS/2002AAAA.MDB")),
                                         QStringLiteral("A20000001"), QStringLiteral("ZUBIETA, S.A.")));
    ASSERT_TRUE(crearDeclaracionAnterior(plantilla, raiz.filePath(QStringLiteral("quelt2002/DATOS/2002BBBB.MDB")),
                                         QStringLiteral("B20000002"), QStringLiteral("ARRIETA, S.L.")));
    habiaWindows_ = qEnvironmentVariableIsSet("QUELT_WINDOWS_DIR");
    windowsAnterior_ = qgetenv("QUELT_WINDOWS_DIR");
    qputenv("QUELT_WINDOWS_DIR", QFile::encodeName(raiz.filePath(QStringLiteral("windows"))));
  }
  void TearDown() override {
    arranque_.reset();
    if (habiaWindows_) {
      qputenv("QUELT_WINDOWS_DIR", windowsAnterior_);
    } else {
      qunsetenv("QUELT_WINDOWS_DIR");
    }
    establecerCarpetaPrograma(QString());
  }

  // The start-up as the program makes it.
  Arranque::Entorno entornoArranque() {
    Arranque::Entorno entorno{&aviso_, &ventanas_, &dialogos_, [this] { fin_ = true; }};
    completarEntornoArranqueQt(entorno);
    return entorno;
  }

  QString ini() const { return strComponerRuta(rutaPrograma(programa_), QStringLiteral("QUELT_2003.ini")); }
  QString nativa(const char* relativa) const { return QDir(programa_).filePath(QString::fromLatin1(relativa)); }

  QTemporaryDir raiz_;
  QString programa_;
  bool habiaWindows_ = false;
  QByteArray windowsAnterior_;
  InteraccionGrabadora interaccion_;
  Registro registro_;
  AvisoFalso aviso_{registro_};
  VentanasAplicacionQt ventanas_;
  SoloLocal dialogos_;
  std::unique_ptr<Arranque> arranque_;
  bool fin_ = false;
};

TEST_F(ExtremoTest, PrimeraVezTraeLasDeclaracionesDelAnoAnteriorYSalirLoCierraTodo) {
  arranque_ = std::make_unique<Arranque>(entornoArranque());
  ASSERT_TRUE(arranque_->Main()) << interaccion_.textos().join(u'\n').toStdString()
                                 << arranque_->secuencia().pasosFallidos().join(u',').toStdString();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(dialogos_.preguntas, 1);
  EXPECT_EQ(strLeerIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), {}),
            QStringLiteral("N"));

  // Both of last year's declarations were carried into this year's catalogue.
  EXPECT_TRUE(aviso_.textos.contains(QStringLiteral("Recuperando declaraciones Ej.Anterior ...")));
  EXPECT_TRUE(aviso_.textos.contains(QStringLiteral("Importando declaración 1 ...")));
  EXPECT_TRUE(aviso_.textos.contains(QStringLiteral("Importando declaración 2 ...")));
  EXPECT_FALSE(aviso_.textos.contains(QStringLiteral("Importando declaración 3 ...")));
  Aplicacion& app = arranque_->app();
  ASSERT_NE(app.objGesDeclaraciones, nullptr);
  QStringList nombres;
  for (const auto& c : app.objGesDeclaraciones->lstDeclaraciones()) {
    nombres << c->strNombre;
    EXPECT_TRUE(QFile::exists(QDir(nativa("DATOS")).filePath(c->strFichero))) << c->strFichero.toStdString();
  }
  nombres.sort();
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("ARRIETA, S.L."), QStringLiteral("ZUBIETA, S.A.")}));

  // The main window, with its menus and caption.
  auto* marco = dynamic_cast<frmMain*>(app.objBoundaryMain->ventanaPrincipal());
  ASSERT_NE(marco, nullptr);
  EXPECT_TRUE(marco->isVisible());
  EXPECT_EQ(marco->Estado(), 4);
  EXPECT_EQ(marco->windowTitle(), QStringLiteral("Impuesto sobre Sociedades 2003 ") +
                                     boundaryMain::strMensajeVersion(version::kMajor, version::kMinor,
                                                                     version::kRevision));
  EXPECT_EQ(marco->menuBar()->actions().size(), 4);
  QAction* salir = marco->accionMenu(QStringLiteral("mnuDeclaracion"), 9);
  ASSERT_NE(salir, nullptr);
  EXPECT_TRUE(marco->accionMenu(QStringLiteral("mnuIdioma"), 0)->isChecked());

  // "Abrir" shows the list of this year's declarations inside the frame.
  marco->accionMenu(QStringLiteral("mnuDeclaracion"), 0)->trigger();
  ASSERT_EQ(marco->areaHijas()->subWindowList().size(), 1);
  auto* lista = qobject_cast<frmDeclaracionLista*>(marco->areaHijas()->subWindowList().first()->widget());
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->lista()->topLevelItemCount(), 2);

  // A network user slot is held while the program runs.
  ASSERT_NE(app.objGesRed, nullptr);
  const QString puesto = QDir(nativa("_Usuarios")).filePath(app.objGesRed->strUsuario());
  EXPECT_FALSE(app.objGesRed->strUsuario().isEmpty());
  EXPECT_TRUE(QFile::exists(puesto));
  ASSERT_TRUE(app.objGesRed->booBloquear(QStringLiteral("DECLARACION"), QStringLiteral("2003PRUEBA.S03")));
  EXPECT_EQ(filasBloqueos(nativa("QV03RED.mdb")), 1);

  // "Salir" from the menu ends it all: window, locks, slot, databases.
  salir->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fin_);
  EXPECT_TRUE(arranque_->booTerminada());
  EXPECT_EQ(aplicacion(), nullptr);
  EXPECT_FALSE(QFile::exists(puesto));
  EXPECT_EQ(filasBloqueos(nativa("QV03RED.mdb")), 0);
  {
    InstanciaUnica otra(nativa("QUELT_2003.lck"));
    EXPECT_TRUE(otra.booAdquirir());
  }
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();

  // The next start is not a first run: nothing is asked or carried again.
  aviso_.textos.clear();
  arranque_ = std::make_unique<Arranque>(entornoArranque());
  ASSERT_TRUE(arranque_->Main());
  EXPECT_EQ(dialogos_.preguntas, 1);
  EXPECT_FALSE(aviso_.textos.contains(QStringLiteral("Recuperando declaraciones Ej.Anterior ...")));
  EXPECT_EQ(arranque_->app().objGesDeclaraciones->lstDeclaraciones().size(), 2);
  arranque_->TerminarAplicacion();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
