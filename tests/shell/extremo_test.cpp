// A user's road through the real start-up: a first run that carries last
// year's declarations over, the main window with its menus, and "Salir".

#include "cuandomodal.h"
#include "falsos.h"
#include "paginasprueba.h"
#include "programaprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "declaration_window/frmut_informe.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "program/entornoarranqueqt.h"
#include "shell/frmmain.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/pantallaapartado.h"
#include "controls/edtext.h"
#include "program/arranque.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/dialogosinstalacion.h"
#include "shell/logic/instanciaunica.h"
#include "program/ventanasaplicacionqt.h"
#include "sibling/conexionbd.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"
#include "store/clsgestordeclaraciones.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "version.h"

namespace quelt::pruebas {
namespace {

// The counter of COR_G.C00, the first increase of the corrections
// (casillas/liquidacion.tsv).
constexpr int kPrimerAumento = 35001;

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
    Arranque::Entorno entorno{
        .aviso = &aviso_, .ventanas = &ventanas_, .dialogos = &dialogos_, .alTerminar = [this] { fin_ = true; }};
    completarEntornoArranqueQt(entorno);
    return entorno;
  }

  QString ini() const { return strComponerRuta(rutaPrograma(programa_), QStringLiteral("QUELT_2003.ini")); }
  QString nativa(const char* relativa) const { return QDir(programa_).filePath(QString::fromLatin1(relativa)); }

  // The definitions as the build made them, spoiled by one statement (none
  // when empty): the first call keeps the generated file to go back to.
  bool estropearDefiniciones(const char* sentencia) {
    const QString definiciones = nativa("QUELTR03.MDB");
    const QString original = definiciones + QStringLiteral(".original");
    if (!QFile::exists(original) && !QFile::copy(definiciones, original)) return false;
    if (!QFile::remove(definiciones) || !QFile::copy(original, definiciones)) return false;
    return !*sentencia || ejecutarEn(definiciones, {QString::fromLatin1(sentencia)});
  }
  // A new start-up, nothing told or ended yet.
  void prepararArranque(Arranque::Entorno entorno) {
    interaccion_.limpiar();
    fin_ = false;
    arranque_ = std::make_unique<Arranque>(std::move(entorno));
  }
  void prepararArranque() { prepararArranque(entornoArranque()); }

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

  // "Propiedades" of one of them: the report window, one line per field.
  lista->lista()->topLevelItem(0)->setSelected(true);
  QStringList propiedades;
  cuandoModal([&](QDialog* d) {
    if (auto* informe = qobject_cast<frmUT_Informe*>(d)) propiedades = informe->colMensajes();
    d->close();
  });
  lista->Propiedades();
  EXPECT_EQ(propiedades.size(), 16);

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

// Each step that loads the calculation library stops the start when its
// work fails: the main window never appears and everything built so far is
// released, the single-instance lock included.
TEST_F(ExtremoTest, UnPasoDeCalculoQueFallaDetieneElArranqueYLoLiberaTodo) {
  struct Caso {
    const char* paso;
    const char* sentencia;  // spoils the definitions; empty: none
    const char* titulo;     // of the message the failure shows; empty: none
  };
  const Caso casos[] = {
      {"agente-interface", "", ""},
      {"agente-control", "DROP TABLE DED_CONFIGURACION", "Gestor de Deducciones"},
      {"control-calculos", "DROP TABLE REGLAS_FORMULAS", "Control de Cálculos"},
      {"defregistros", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paso);
    ASSERT_TRUE(estropearDefiniciones(c.sentencia));
    aviso_.textos.clear();
    Arranque::Entorno entorno = entornoArranque();
    const QString paso = QString::fromLatin1(c.paso);
    if (paso == u"agente-interface") entorno.crearAgenteInterface = [](ServidorAplicaciones*, const QString&) {
      return std::shared_ptr<AgenteInterface>();
    };
    prepararArranque(std::move(entorno));
    if (paso == u"defregistros") {
      // The definitions connection is lost just before the step.
      SecuenciaArranque& s = arranque_->secuencia();
      const SecuenciaArranque::Accion antes = s.accion(QStringLiteral("control-calculos"));
      s.sustituir(QStringLiteral("control-calculos"), [this, antes] {
        const bool bien = antes();
        arranque_->app().objServidorAplicaciones->objBDLectura().Cerrar();
        return bien;
      });
    }
    EXPECT_FALSE(arranque_->Main());
    EXPECT_EQ(arranque_->secuencia().pasoFallido(), paso);
    EXPECT_TRUE(arranque_->booTerminada());
    EXPECT_TRUE(fin_);
    EXPECT_TRUE(arranque_->secuencia().pendientesDeLiberar().isEmpty());
    EXPECT_EQ(aplicacion(), nullptr);
    EXPECT_FALSE(aviso_.textos.contains(QStringLiteral("Cargando Gestor Declaraciones Actual ...")));
    QStringList titulos;
    for (const auto& m : interaccion_.mensajes()) titulos << m.titulo;
    EXPECT_EQ(titulos, *c.titulo ? QStringList{QString::fromUtf8(c.titulo)} : QStringList{});
    InstanciaUnica otra(nativa("QUELT_2003.lck"));
    EXPECT_TRUE(otra.booAdquirir());
  }
}

// A damaged rule table stops the start with the definitions' own text, in
// the language the program INI keeps: the reader names the table, the row
// and what is wrong with it.
TEST_F(ExtremoTest, UnaTablaDeReglasDanadaSeDiceEnElIdiomaDelPrograma) {
  const QString definiciones = nativa("QUELTR03.MDB");
  ASSERT_TRUE(ejecutarEn(definiciones,
                         {QStringLiteral("UPDATE REGLAS_FORMULAS SET OPERACION = 'RAIZ' "
                                         "WHERE rowid = (SELECT min(rowid) FROM REGLAS_FORMULAS)"),
                          QStringLiteral("DROP TABLE REGLAS_ESTADOS")}));
  struct Caso {
    const char* idioma;
    const char* titulo;
    const char* texto;
  };
  const Caso casos[] = {
      {"CAS", "Control de Cálculos",
       "Las tablas de reglas de cálculo tienen errores:\n"
       "REGLAS_FORMULAS:1: operación desconocida: RAIZ\n"
       "REGLAS_ESTADOS: falta la tabla de reglas en la base de datos de definiciones"},
      {"EUS", "Kalkuluen Kontrola",
       "Kalkulu-arauen tauletan akatsak daude:\n"
       "REGLAS_FORMULAS:1: eragiketa ezezaguna: RAIZ\n"
       "REGLAS_ESTADOS: arau-taula falta da definizioen datu-basean"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    ASSERT_TRUE(EscribirIni(ini(), QStringLiteral("Preferencias"), QStringLiteral("Idioma"),
                            QString::fromLatin1(c.idioma)));
    prepararArranque();
    EXPECT_FALSE(arranque_->Main());
    EXPECT_EQ(arranque_->secuencia().pasoFallido(), QStringLiteral("control-calculos"));
    EXPECT_EQ(interaccion_.titulos(), QStringList{QString::fromUtf8(c.titulo)});
    EXPECT_EQ(interaccion_.textos(), QStringList{QString::fromUtf8(c.texto)});
    EXPECT_EQ(aplicacion(), nullptr);
  }
}

// A definition or a definitions table that start-up reads and the database
// lacks stops the start at its step; the application server's message about
// it reaches the user once, from the step that read it.
TEST_F(ExtremoTest, UnaDefinicionQueFaltaDetieneSuPasoYSuMensajeSeMuestraUnaVez) {
  struct Caso {
    const char* paso;
    const char* sentencia;
    const char* titulo;
    const char* comienzo;  // of the message's text
  };
  const Caso casos[] = {
      {"definiciones", "DROP TABLE DefRegistros_Campos", "objDefRegistro",
       "No se puede leer la tabla de definiciones 'DefRegistros_Campos'.\n"},
      {"impresion", "DELETE FROM DefAccesoBD WHERE ACCESO = 'LST_MAESTRO'", "objDefAccesoBD",
       "No existe la definición de acceso 'LST_MAESTRO'."},
      {"gestor-errores", "DELETE FROM DefRegistros WHERE REGISTRO = 'GE_APARTADO'", "objDefRegistro",
       "No existe la definición de registro 'GE_APARTADO'."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paso);
    ASSERT_TRUE(estropearDefiniciones(c.sentencia));
    prepararArranque();
    EXPECT_FALSE(arranque_->Main());
    EXPECT_EQ(arranque_->secuencia().pasoFallido(), QString::fromLatin1(c.paso));
    EXPECT_TRUE(fin_);
    // Nothing is left to show later either.
    QCoreApplication::processEvents();
    const QString comienzo = QString::fromUtf8(c.comienzo);
    int veces = 0;
    for (const auto& m : interaccion_.mensajes()) {
      if (!m.texto.startsWith(comienzo)) continue;
      ++veces;
      EXPECT_EQ(m.titulo, QString::fromLatin1(c.titulo));
    }
    EXPECT_EQ(veces, 1) << interaccion_.textos().join(u'\n').toStdString();
  }
}

// A definitions table whose column a start-up step filters or orders on was
// renamed: the step fails naming the table and the missing column, instead
// of reading no row and going on as if the table were empty.
TEST_F(ExtremoTest, UnaColumnaRenombradaDeUnaTablaDeDefinicionesDetieneSuPaso) {
  struct Caso {
    const char* paso;
    const char* sentencia;
    const char* tabla;    // named by the message
    const char* columna;  // named by the engine's own text
  };
  const Caso casos[] = {
      {"definiciones", "ALTER TABLE DefRegistros_Campos RENAME COLUMN REGISTRO TO REGISTRO_ANTES",
       "DefRegistros_Campos", "REGISTRO"},
      {"impresion", "ALTER TABLE LST_MAESTRO RENAME COLUMN MODELO TO MODELO_ANTES", "LST_MAESTRO", "MODELO"},
      {"impresion", "ALTER TABLE LST_MAESTRO RENAME COLUMN APARTADO TO APARTADO_ANTES", "LST_MAESTRO", "APARTADO"},
      {"gestor-errores", "ALTER TABLE GE_CONTROL RENAME COLUMN APARTADO TO APARTADO_ANTES", "GE_CONTROL",
       "APARTADO"},
      {"gestor-errores", "ALTER TABLE GE_APARTADO RENAME COLUMN ORDEN TO ORDEN_ANTES", "GE_APARTADO", "ORDEN"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sentencia);
    ASSERT_TRUE(estropearDefiniciones(c.sentencia));
    prepararArranque();
    EXPECT_FALSE(arranque_->Main());
    EXPECT_EQ(arranque_->secuencia().pasoFallido(), QString::fromLatin1(c.paso));
    EXPECT_TRUE(fin_);
    EXPECT_EQ(aplicacion(), nullptr);
    const QString todos = interaccion_.textos().join(u'\n');
    EXPECT_TRUE(todos.contains(QString::fromLatin1(c.tabla))) << todos.toStdString();
    EXPECT_TRUE(todos.contains(QStringLiteral("no such column: ") + QString::fromLatin1(c.columna)))
        << todos.toStdString();
  }
}

// This year's catalogue reads the list tables a new declaration carries
// from the definitions the program has open: a start gets every row of
// TABLA_IMPORTACION, and a table the definitions lack or spoilt stops the
// start at the catalogue's step with its message, naming the file, once.
TEST_F(ExtremoTest, LasTablasDeImportacionSeLeenDeLasDefinicionesOElArranqueSeDetiene) {
  QStringList esperadas;
  {
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("importacion"));
    bd.setDatabaseName(nativa("QUELTR03.MDB"));
    ASSERT_TRUE(bd.open());
    QSqlQuery q(QStringLiteral("SELECT TABLA FROM TABLA_IMPORTACION WHERE TABLA IS NOT NULL ORDER BY rowid"), bd);
    while (q.next()) esperadas << q.value(0).toString();
    bd.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("importacion"));
  ASSERT_GE(esperadas.size(), 2);

  struct Caso {
    const char* sentencia;  // empty: the definitions as generated
    const char* motivo;     // in the message's text; empty: no message
  };
  const Caso casos[] = {
      {"", ""},
      {"DROP TABLE TABLA_IMPORTACION", "TABLA_IMPORTACION"},
      {"ALTER TABLE TABLA_IMPORTACION RENAME COLUMN TABLA TO TABLA_ANTES", "TABLA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sentencia);
    ASSERT_TRUE(estropearDefiniciones(c.sentencia));
    prepararArranque();
    if (!*c.motivo) {
      ASSERT_TRUE(arranque_->Main()) << interaccion_.textos().join(u'\n').toStdString();
      ASSERT_NE(arranque_->app().objGesDeclaraciones, nullptr);
      EXPECT_EQ(arranque_->app().objGesDeclaraciones->lstTablasImportacion(), esperadas);
      EXPECT_EQ(arranque_->app().objGesDeclaracionesAnterior->lstTablasImportacion(), QStringList());
      EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
      arranque_->TerminarAplicacion();
      continue;
    }
    EXPECT_FALSE(arranque_->Main());
    EXPECT_EQ(arranque_->secuencia().pasoFallido(), QStringLiteral("declaraciones"));
    EXPECT_TRUE(fin_);
    EXPECT_EQ(aplicacion(), nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_EQ(interaccion_.titulos().at(0), QStringLiteral("Inicializar"));
    const QString texto = interaccion_.textos().at(0);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No se pueden leer las tablas de importación de '%1': ")
                                     .arg(strComponerRuta(rutaPrograma(programa_), QStringLiteral("QUELTR03.MDB")))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromLatin1(c.motivo))) << texto.toStdString();
  }
}

// The start reads the definitions inside one read transaction, which ends
// with the start: the running program holds no lock on the file, so another
// program can change it, and the first-use reads see the change.
TEST_F(ExtremoTest, ElArranqueNoDejaBloqueadasLasDefiniciones) {
  const QString definiciones = nativa("QUELTR03.MDB");
  arranque_ = std::make_unique<Arranque>(entornoArranque());
  ASSERT_TRUE(arranque_->Main()) << interaccion_.textos().join(u'\n').toStdString();
  ConexionBD& bd = arranque_->app().objServidorAplicaciones->objBDLectura();
  ASSERT_TRUE(bd.booAbierta());
  // Only a connection outside a transaction can begin one of its own.
  EXPECT_TRUE(bd.booComenzarLectura());
  bd.TerminarLectura();
  EXPECT_TRUE(ejecutarEn(definiciones, {QStringLiteral("CREATE TABLE DESPUES_DEL_ARRANQUE (A TEXT)")}));
  EXPECT_TRUE(bd.booExisteTabla(QStringLiteral("DESPUES_DEL_ARRANQUE")));
  arranque_->TerminarAplicacion();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// The running program, for a road through its pages.
class PaginasProgramaTest : public ProgramaPrueba {
 protected:
  QString nativa(const char* relativa) const { return QDir(programa_).filePath(QString::fromLatin1(relativa)); }
};

// After a real start-up, a page opened through the pages' environment opens
// its detail page with its button; what is accepted there reaches the open
// declaration, and "GUARDAR" sent the same way writes it into the file.
TEST_F(PaginasProgramaTest, UnaPaginaAbreSuDetalleYGuardarEscribeLaDeclaracion) {
  // Two small pages: the identification page, whose button opens the
  // corrections page as a page alone.
  const QString controles = QStringLiteral(
      "INSERT INTO DefPantallas_Controles (PANTALLA, CONTROL, INDICE, TIPO_CONTROL, PANEL, IZQUIERDA, ARRIBA, "
      "ANCHO, ALTO, CAPTION_CAS, CAPTION_EUS, ACCION, TIPO_ACCION) VALUES ");
  QStringList sentencias;
  for (const auto& [clave, registro, campo] :
       {std::tuple{"IDEN_PRUEBA", "DAT_IDEN_EMP_G", "CIF"}, std::tuple{"COR_PRUEBA", "COR_G", "C00"}}) {
    const QString k = QString::fromLatin1(clave);
    const QString r = QString::fromLatin1(registro);
    sentencias << QStringLiteral("INSERT INTO DefPantallas (PANTALLA, TIPO, FORMULARIO, REGISTROS, TITULO_CAS, "
                                 "TITULO_EUS) VALUES ('%1', 'APARTADO', 'frm%1', '%2', '%1', '%1')")
                      .arg(k, r)
               << QStringLiteral("INSERT INTO AccesosPaginas (CLAVE, VENTANA, OPERACION) VALUES ('%1', 'frm%1', "
                                 "'PanMantenimiento')")
                      .arg(k)
               << controles + QStringLiteral("('%1', 'fraArea', NULL, 'FRA', NULL, 0, 0, 6000, 3000, NULL, NULL, "
                                             "NULL, NULL)").arg(k)
               << controles + QStringLiteral("('%1', 'SspnlCentrar', NULL, 'PNL', 'fraArea', 120, 120, 5760, 2760, "
                                             "NULL, NULL, NULL, NULL)").arg(k)
               << controles + QStringLiteral("('%1', 'Cmd', 0, 'CMD', 'SspnlCentrar', 3000, 2200, 1200, 375, "
                                             "'&Aceptar', '&Onartu', NULL, NULL)").arg(k)
               << controles + QStringLiteral("('%1', 'Cmd', 1, 'CMD', 'SspnlCentrar', 4300, 2200, 1200, 375, "
                                             "'&Cancelar', '&Utzi', NULL, NULL)").arg(k)
               << QStringLiteral("INSERT INTO DefPantallas_DefRegistros (PANTALLA, CONTROL, INDICE, ORDEN, "
                                 "REGISTRO, CAMPO, PANEL, IZQUIERDA, ARRIBA, ANCHO, ALTO, ETIQUETA_CAS, "
                                 "ETIQUETA_EUS) VALUES ('%1', 'edText', 0, 1, '%2', '%3', 'SspnlCentrar', 3000, "
                                 "800, 2400, 285, '%3', '%3')")
                      .arg(k, r, QString::fromLatin1(campo));
  }
  sentencias << controles + QStringLiteral("('IDEN_PRUEBA', 'cmdDetalle', NULL, 'CMD', 'SspnlCentrar', 120, 2200, "
                                           "1200, 375, 'Detalle', 'Xehetasuna', 'COR_PRUEBA', 2)");
  ASSERT_TRUE(ejecutarEn(nativa("QUELTR03.MDB"), sentencias));
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  Aplicacion& app = arranque_->app();
  QString fichero, modelo;
  ASSERT_TRUE(app.objGesDeclaraciones->booNuevaDeclaracion(0, 1, QString(), fichero, modelo, nullptr));
  ASSERT_TRUE(app.objBoundaryMain->booAbrirDeclaracion(fichero, modelo));
  const QString ruta = QDir(nativa("DATOS")).filePath(fichero);

  // Whatever goes wrong, no page waits for ever.
  QTimer guardia;
  guardia.setSingleShot(true);
  QObject::connect(&guardia, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* p = qobject_cast<PantallaApartado*>(w)) p->Descargar();
  });
  guardia.start(20000);
  QStringList vistas;
  PaginasPrueba::cuandoSeMuestre(QStringLiteral("frmIDEN_PRUEBA"), [&vistas](PantallaApartado& pagina) {
    vistas << pagina.objectName();
    PaginasPrueba::cuandoSeMuestre(QStringLiteral("frmCOR_PRUEBA"), [&vistas](PantallaApartado& detalle) {
      vistas << detalle.objectName();
      PaginasPrueba::teclear(detalle, 0, QStringLiteral("1234,56"));
      PaginasPrueba::pulsar(detalle, QStringLiteral("Cmd"), 0);
    });
    // The detail page opens and is waited for inside the click; the page
    // itself is then left unchanged.
    PaginasPrueba::pulsar(pagina, QStringLiteral("cmdDetalle"), -1);
    PaginasPrueba::pulsar(pagina, QStringLiteral("Cmd"), 1);
  });
  entornoPaginas().Ejecutar(QStringLiteral("IDEN_PRUEBA"), TipoAccion::PanMantenimientoSinRegistros, -1, QString(), QString(), false, nullptr);
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("frmIDEN_PRUEBA"), QStringLiteral("frmCOR_PRUEBA")}));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();

  // Accepted into the open declaration, not yet into its file.
  const RegistroPtr correcciones =
      RegistroDatos::objRegistroDeclaracion(entornoPaginas().objRegistroRaiz(), QStringLiteral("COR_G"));
  ASSERT_TRUE(correcciones);
  EXPECT_EQ(correcciones->strValor(QStringLiteral("C00")), QStringLiteral("1234.56"));
  EXPECT_EQ(valorEnFichero(ruta, kPrimerAumento), QString());
  entornoPaginas().Ejecutar(QStringLiteral("GUARDAR"), TipoAccion::Guardar, -1, QString(), QString(), false, nullptr);
  EXPECT_EQ(valorEnFichero(ruta, kPrimerAumento), QStringLiteral("1234.56"));

  // The language switch reaches the interface agent the pages use.
  app.objBoundaryMain->Ejecutar(QStringLiteral("IDIOMAEUS"), QString());
  EXPECT_EQ(app.objAgenteInterface->strIdioma(), QStringLiteral("EUS"));
  const MensajeUsuario mensajes(app.objServidorAplicaciones.get());
  EXPECT_EQ(mensajes.strMensaje(QStringLiteral("GENERAL"), 100),
            mensajes.strMensaje(QStringLiteral("GENERAL"), 100, QStringLiteral("EUS")));
  EXPECT_NE(mensajes.strMensaje(QStringLiteral("GENERAL"), 100),
            mensajes.strMensaje(QStringLiteral("GENERAL"), 100, QStringLiteral("CAS")));

}

}  // namespace
}  // namespace quelt::pruebas
