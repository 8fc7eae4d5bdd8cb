/*
 * Runs the whole program inside a test, on a temporary copy of its folder, and drives it as a user
 * would, through menu actions and button clicks. SetUp changes state that belongs to the process
 * (program folder, Windows folder variable, page engine) and TearDown puts it back for the next
 * test. booArrancar has to succeed before the helpers that open or look for windows, since they
 * use the main window from marco() without checking it. The two file helpers go round the program
 * and open the file over an SQLite connection of their own.
 */
#include "programaprueba.h"

#include "sibling/idiomaactual.h"

#include "guionmodal.h"
#include "rutas.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "declarations/frmdeclaracionnueva.h"
#include "program/motorpaginas.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "program/entornoarranqueqt.h"
#include "shell/frmmain.h"
#include "shell/frmmsginformativo.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

void ProgramaPrueba::SetUp() {
  ASSERT_TRUE(raiz_.isValid());
  const QDir raiz(raiz_.path());
  ASSERT_TRUE(raiz.mkpath(u"programa"_s) && raiz.mkpath(u"windows"_s));
  programa_ = raiz.filePath(u"programa"_s);
  ASSERT_TRUE(copiarPrograma(programa_));
  establecerCarpetaPrograma(programa_);
  // Whether the variable existed is kept apart from its value, because qgetenv gives an empty
  // array both for an unset variable and for one set to nothing.
  habiaWindows_ = qEnvironmentVariableIsSet("QUELT_WINDOWS_DIR");
  windowsAnterior_ = qgetenv("QUELT_WINDOWS_DIR");
  qputenv("QUELT_WINDOWS_DIR", QFile::encodeName(raiz.filePath(u"windows"_s)));
  instalarMotorPaginas();
}

void ProgramaPrueba::TearDown() {
  // A test may never have started the program, or may have ended it already; only a program still
  // running is ended here, while the page environment and factory are still installed.
  if (arranque_ && !arranque_->booTerminada()) arranque_->TerminarAplicacion();
  arranque_.reset();
  instalarEntornoPaginas(nullptr);
  instalarFabricaPaginas(nullptr);
  if (habiaWindows_)
    qputenv("QUELT_WINDOWS_DIR", windowsAnterior_);
  else
    qunsetenv("QUELT_WINDOWS_DIR");
  establecerCarpetaPrograma(QString());
  // The user's language is the process's: a test that chose Basque through
  // the menu leaves the next one in Spanish, as a program starts.
  establecerIdiomaActual(QStringLiteral("CAS"));
}

bool ProgramaPrueba::booArrancar() {
  // The function called at the end is empty, so ending the program leaves the test process
  // running. The pointers are to fixture members declared before arranque_, which therefore
  // outlive it.
  Arranque::Entorno entorno{.ventanas = &ventanas_, .dialogos = &dialogos_, .alTerminar = [] {}};
  completarEntornoArranqueQt(entorno);
  arranque_ = std::make_unique<Arranque>(std::move(entorno));
  return arranque_->Main() && marco();
}

frmMain* ProgramaPrueba::marco() const {
  Aplicacion* app = aplicacion();
  return app && app->objBoundaryMain ? dynamic_cast<frmMain*>(app->objBoundaryMain->ventanaPrincipal()) : nullptr;
}

frmDeclaracion* ProgramaPrueba::nuevaDeclaracion(int opcionModelo) {
  marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
  frmDeclaracionLista* lista = hija<frmDeclaracionLista>();
  EXPECT_TRUE(lista);
  if (!lista) return nullptr;
  // The script has to exist before the click on "Nuevo": both dialogs have come and gone by the
  // time that click returns, and the checks below it count on that.
  GuionModal guion({[opcionModelo](QWidget* d) {
                      auto* asistente = qobject_cast<frmDeclaracionNueva*>(d);
                      ASSERT_TRUE(asistente);
                      asistente->optModo(0)->click();
                      asistente->boton(1)->click();
                      asistente->optModelo(opcionModelo)->click();
                      asistente->boton(1)->click();
                    },
                    [](QWidget* d) {
                      // The notice about direct debit that follows a new declaration.
                      EXPECT_TRUE(qobject_cast<frmMsgInformativo*>(d));
                      qobject_cast<QDialog*>(d)->accept();
                    }});
  lista->boton(0)->click();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  EXPECT_EQ(guion.pasosSinUsar(), 0);
  return hija<frmDeclaracion>();
}

void ProgramaPrueba::cerrarDeclaracion(frmDeclaracion* ventana) {
  qobject_cast<QAction*>(ventana->control(u"mnuDec"_s, 1))->trigger();
  // No event loop runs between the steps of a test, so deferred deletions are carried out here; a
  // window released with deleteLater could otherwise still be found by hija.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmDeclaracion* ProgramaPrueba::abrirLaUnica() {
  marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
  auto* lista = hija<frmDeclaracionLista>();
  EXPECT_TRUE(lista);
  if (!lista) return nullptr;
  EXPECT_EQ(lista->lista()->topLevelItemCount(), 1);
  // The check above only records the failure and goes on. With no declarations this return avoids
  // a null item; with two the test fails but the first is still opened.
  if (lista->lista()->topLevelItemCount() < 1) return nullptr;
  lista->lista()->topLevelItem(0)->setSelected(true);
  lista->lista()->setCurrentItem(lista->lista()->topLevelItem(0));
  lista->boton(1)->click();
  return hija<frmDeclaracion>();
}

QMdiArea* ProgramaPrueba::areaHijas() const { return marco()->areaHijas(); }

QString ProgramaPrueba::valorEnFichero(const QString& fichero, int contador) {
  QString valor;
  {
    // The inner block destroys the connection object and the query before removeDatabase, which Qt
    // requires to be called with neither in use. The result stays a null string when the file does
    // not open or no row has that counter.
    QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"programa-prueba-fichero"_s);
    bd.setDatabaseName(fichero);
    if (bd.open()) {
      QSqlQuery q(bd);
      q.prepare(u"SELECT VALOR FROM PARTIDAS WHERE CONTADORPARTIDA = ?"_s);
      q.addBindValue(contador);
      if (q.exec() && q.next()) valor = q.value(0).toString();
    }
    bd.close();
  }
  QSqlDatabase::removeDatabase(u"programa-prueba-fichero"_s);
  return valor;
}

bool ProgramaPrueba::ejecutarEnFichero(const QString& fichero, const QString& sentencia) {
  bool bien = false;
  {
    QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"programa-prueba-sentencia"_s);
    bd.setDatabaseName(fichero);
    // The query is a temporary that is gone by the end of this statement, before the connection is
    // closed and removed.
    bien = bd.open() && QSqlQuery(bd).exec(sentencia);
    bd.close();
  }
  QSqlDatabase::removeDatabase(u"programa-prueba-sentencia"_s);
  return bien;
}

}  // namespace quelt::pruebas
