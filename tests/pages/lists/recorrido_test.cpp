// A user's road through the running program's list pages: each list of a
// new model 200 declaration filled through its detail page, changed and
// pruned, the declaration saved and opened again with the rows back in their
// order under their keys; and a declaration file written with the earlier
// names of the lists opening with its rows.

#include "paginasprueba.h"
#include "programalistas.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/frmdeclaracionnueva.h"
#include "declarations/listacatalogo.h"
#include "guionmodal.h"
#include "shell/frmmain.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The table of the declaration file that keeps each list.
const QHash<QString, QString> kTablas{{u"REL_ADM_LST"_s, u"ADMINISTRADORES"_s},
                                      {u"REL_PAR_DEC_LST"_s, u"PARTICIPACIONESB1"_s},
                                      {u"REL_PAR_OTR_LST"_s, u"PARTICIPACIONESB2"_s},
                                      {u"REL_EST_LST"_s, u"ESTABLECIMIENTOS"_s},
                                      {u"SOCIOS_LST"_s, u"SOCIOS"_s}};

using Recorrido = ProgramaListas;

TEST_F(Recorrido, CadaListaSeLlenaSeGuardaYVuelveConSusFilasEnOrden) {
  // Without fiscal transparency the partners' button is off; the page is
  // opened as that button opens it.
  EXPECT_FALSE(qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 9))->isEnabled());
  QHash<QString, QStringList> guardadas;
  for (const PaginaLista& p : paginasLista()) {
    SCOPED_TRACE(p.nombre);
    const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
      nuevo(lista, p, 0);
      nuevo(lista, p, 1);
      modificar(lista, p, 1);
      // The second row goes; another one follows the first.
      elegir(lista, 2);
      interaccion_.responder(Respuesta::Si);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
      // The last row gone, the one before it is picked.
      EXPECT_EQ(seleccionado(lista), 1);
      nuevo(lista, p, 3);
      const QStringList quedan = claves(lista);
      ASSERT_EQ(quedan.size(), 2);
      EXPECT_NE(quedan[1], quedan[0]);
      guardadas.insert(p.lista, quedan);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
      EXPECT_EQ(lista.Estado(), 5);
    });
    ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  }
  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();
  cerrarDeclaracion();

  // The file keeps each list in its table, in order, under the rows' keys.
  {
    Fichero f(ruta);
    for (auto it = kTablas.cbegin(); it != kTablas.cend(); ++it)
      EXPECT_EQ(f.columna(u"SELECT CLAVE_INSERCION FROM %1 ORDER BY rowid"_s.arg(it.value())), guardadas[it.key()])
          << it.value().toStdString();
    EXPECT_EQ(f.columna(u"SELECT APEL_NOM FROM ADMINISTRADORES ORDER BY rowid"_s),
              (QStringList{u"ZUBIA ETXEBERRIA, MIREN ANE"_s, u"ITURBE, ANE"_s}));
  }

  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  for (const PaginaLista& p : paginasLista()) {
    SCOPED_TRACE(p.nombre);
    const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
      EXPECT_EQ(claves(lista), guardadas[p.lista]);
      EXPECT_EQ(seleccionado(lista), 1);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    });
    ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  }
  const PaginaLista& socios = paginasLista().last();
  const bool mostrada = abrir(socios, [&](PantallaApartado& lista) {
    // The partners' boxes are recalculated from the rows read back.
    EXPECT_EQ(textoCaja(lista, 3), u"2"_s);
    EXPECT_EQ(textoCaja(lista, 0), u"69,50"_s);
    EXPECT_EQ(textoCaja(lista, 2), u"30,50"_s);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  // The five delete questions, and nothing else.
  EXPECT_EQ(interaccion_.mensajes().size(), 5) << interaccion_.textos().join(u'\n').toStdString();
}

TEST_F(Recorrido, UnaDeclaracionConLosNombresAnterioresDeLasListasSeAbreConSusFilas) {
  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();
  cerrarDeclaracion();
  {
    // The layout of earlier files: the provisional tables of administrators
    // and holdings with four columns, and the pages' rows in tables named
    // after their lists.
    Fichero f(ruta);
    for (const QString& t : {u"ADMINISTRADORES"_s, u"PARTICIPACIONESB1"_s, u"PARTICIPACIONESB2"_s}) {
      f.ejecutar(u"DROP TABLE %1"_s.arg(t));
      f.ejecutar(u"CREATE TABLE %1 (CLAVE_INSERCION TEXT, NIF TEXT, APEL_NOM TEXT, EXTRANJERO TEXT)"_s.arg(t));
    }
    f.ejecutar(u"INSERT INTO ADMINISTRADORES VALUES ('2002123100000001', '12345678Z', 'ZUBIA, MIREN', '1')"_s);
    f.ejecutar(u"CREATE TABLE REL_ADM_LST (CLAVE_INSERCION TEXT, MARCA TEXT, FJ TEXT, NIF TEXT, NOMBRE TEXT, "
               "PROVINCIA TEXT, COD_PRO TEXT)"_s);
    f.ejecutar(u"INSERT INTO REL_ADM_LST VALUES ('2003020200000002', '0', 'F', '11111111H', 'ARANA, JON', "
               "'TARVENA', '48')"_s);
    // A row both tables hold is read once.
    f.ejecutar(u"INSERT INTO REL_ADM_LST VALUES ('2002123100000001', '1', 'F', '12345678Z', 'ZUBIA, MIREN', "
               "NULL, NULL)"_s);
    f.ejecutar(u"INSERT INTO PARTICIPACIONESB1 VALUES ('2002123100000003', 'A58818501', 'ARANTZA, S.A.', NULL)"_s);
    f.ejecutar(u"CREATE TABLE REL_PAR_DEC_LST (CLAVE_INSERCION TEXT, MARCA TEXT, CIF TEXT, SOC_PAR TEXT, "
               "PROVINCIA TEXT, COD_PRO TEXT, PARTICIPACION TEXT, NOMINAL TEXT)"_s);
    f.ejecutar(u"INSERT INTO REL_PAR_DEC_LST VALUES ('2003020200000004', '0', 'B12345674', 'BIDEA, S.L.', "
               "NULL, NULL, '10', '2500.5')"_s);
    f.ejecutar(u"CREATE TABLE REL_PAR_OTR_LST (CLAVE_INSERCION TEXT, MARCA TEXT, FJ TEXT, CIF TEXT, SOC_PAR TEXT, "
               "PROVINCIA TEXT, COD_PRO TEXT, PARTICIPACION TEXT, NOMINAL TEXT)"_s);
    f.ejecutar(u"INSERT INTO REL_PAR_OTR_LST VALUES ('2003020200000005', '1', 'F', 'X1234567L', 'DUPONT, JEAN', "
               "'FRANCIA', '011', '60', '30000')"_s);
  }

  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  const QList<PaginaLista>& paginas = paginasLista();
  struct Esperado {
    int pagina;
    QStringList claves;
    QStringList nombres;  // the label column
    int columnaNombre;
  };
  for (const Esperado& e : {Esperado{0, {u"2002123100000001"_s, u"2003020200000002"_s},
                                     {u"ZUBIA, MIREN"_s, u"ARANA, JON"_s}, 3},
                            Esperado{1, {u"2002123100000003"_s, u"2003020200000004"_s},
                                     {u"ARANTZA, S.A."_s, u"BIDEA, S.L."_s}, 2},
                            Esperado{2, {u"2003020200000005"_s}, {u"DUPONT, JEAN"_s}, 3}}) {
    const PaginaLista& p = paginas[e.pagina];
    SCOPED_TRACE(p.nombre);
    const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
      EXPECT_EQ(claves(lista), e.claves);
      EXPECT_EQ(columna(lista, e.columnaNombre), e.nombres);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    });
    ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  }
  // The non-resident marks kept under their earlier column read as marks.
  EXPECT_TRUE(listaDeclaracion(u"REL_ADM_LST"_s)->booValor(1, u"MARCA"_s));
  EXPECT_FALSE(listaDeclaracion(u"REL_ADM_LST"_s)->booValor(2, u"MARCA"_s));
  EXPECT_TRUE(listaDeclaracion(u"REL_PAR_OTR_LST"_s)->booValor(1, u"MARCA"_s));
  cerrarDeclaracion();

  // Opening moved the rows into the lists' tables and dropped the earlier
  // ones; saving wrote every column.
  Fichero f(ruta);
  for (const QString& t : {u"REL_ADM_LST"_s, u"REL_PAR_DEC_LST"_s, u"REL_PAR_OTR_LST"_s})
    EXPECT_FALSE(f.tablas().contains(t, Qt::CaseInsensitive)) << t.toStdString();
  EXPECT_TRUE(f.columnas(u"ADMINISTRADORES"_s).contains(u"PROVINCIA"_s));
  EXPECT_EQ(f.columna(u"SELECT PROVINCIA FROM ADMINISTRADORES ORDER BY rowid"_s),
            (QStringList{QString(), u"TARVENA"_s}));
  EXPECT_EQ(f.columna(u"SELECT NOMINAL FROM PARTICIPACIONESB1 ORDER BY rowid"_s), (QStringList{QString(), u"2500.5"_s}));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas

namespace quelt::pruebas {
namespace {

// A file whose earlier tables cannot be moved is not opened, says why, and
// stays as it was; once the obstacle is gone it opens with its rows.
TEST_F(Recorrido, UnaDeclaracionQueNoSePuedePonerAlDiaNoSeAbreNiSeToca) {
  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();
  cerrarDeclaracion();
  {
    Fichero f(ruta);
    f.ejecutar(u"CREATE TABLE REL_ADM_LST (CLAVE_INSERCION TEXT, NIF TEXT, NOMBRE TEXT)"_s);
    f.ejecutar(u"INSERT INTO REL_ADM_LST VALUES ('2003020200000002', '11111111H', 'ARANA, JON')"_s);
    f.ejecutar(u"CREATE TRIGGER obstaculo BEFORE INSERT ON ADMINISTRADORES BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
  }
  const QByteArray antes = [&] {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  interaccion_.limpiar();
  EXPECT_FALSE(abrirDeLaLista(fichero));
  ASSERT_FALSE(interaccion_.mensajes().isEmpty());
  EXPECT_TRUE(interaccion_.textos().join(u'\n').contains(u"No se pueden poner al día las tablas de sus listas"_s))
      << interaccion_.textos().join(u'\n').toStdString();
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
  }
  Fichero(ruta).ejecutar(u"DROP TRIGGER obstaculo"_s);
  interaccion_.limpiar();
  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(listaDeclaracion(u"REL_ADM_LST"_s)->strValor(1, u"NOMBRE"_s), u"ARANA, JON"_s);
}

// A new declaration made from this year's one takes its lists whole, with
// their keys and the marks that go with them.
TEST_F(Recorrido, UnaDeclaracionCopiadaDeOtraTraeSusListas) {
  QHash<QString, QStringList> origen;
  for (const PaginaLista& p : paginasLista()) {
    const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
      nuevo(lista, p, 0);
      nuevo(lista, p, 1);
      if (p.clave == u"REL_PAR_DEC_G") PaginasPrueba::pulsar(lista, u"chk"_s, 0);
      origen.insert(p.lista, claves(lista));
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    });
    ASSERT_TRUE(mostrada) << p.nombre << interaccion_.textos().join(u'\n').toStdString();
  }
  const QString primera = ficheroDeclaracion();
  cerrarDeclaracion();

  marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
  frmDeclaracionLista* listaDeclaraciones = hija<frmDeclaracionLista>();
  ASSERT_TRUE(listaDeclaraciones);
  const QString nombrePrimera = QFileInfo(rutaNativa(primera)).fileName();
  const auto elegirPrimera = [&](QDialog* d) {
    auto* escoger = qobject_cast<frmDeclaracion_Escoger*>(d);
    ASSERT_TRUE(escoger);
    for (int i = 0; i < escoger->lista()->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = escoger->lista()->topLevelItem(i);
      if (item->text(item->columnCount() - 1) != nombrePrimera) continue;
      item->setSelected(true);
      escoger->lista()->setCurrentItem(item);
    }
    escoger->Aceptar();
  };
  GuionModal guion({[&](QWidget* d) {
                      auto* asistente = qobject_cast<frmDeclaracionNueva*>(d);
                      ASSERT_TRUE(asistente);
                      // "... partiendo de una declaración del EJERCICIO ACTUAL": its chooser.
                      QTimer reloj;
                      QObject::connect(&reloj, &QTimer::timeout, [&] {
                        if (auto* e = qobject_cast<frmDeclaracion_Escoger*>(QApplication::activeModalWidget())) {
                          reloj.stop();
                          elegirPrimera(e);
                        }
                      });
                      reloj.start(10);
                      asistente->optModo(2)->click();
                      asistente->boton(1)->click();
                      asistente->boton(1)->click();
                    },
                    // The notice that follows a new declaration.
                    [](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); }});
  listaDeclaraciones->boton(0)->click();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  ASSERT_TRUE(hija<frmDeclaracion>()) << interaccion_.textos().join(u'\n').toStdString();
  const QString segunda = ficheroDeclaracion();
  EXPECT_NE(segunda, primera);

  for (const PaginaLista& p : paginasLista()) {
    const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
      EXPECT_EQ(claves(lista), origen[p.lista]) << p.nombre;
      if (p.clave == u"REL_PAR_DEC_G") {
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(lista.objWidget(u"chk"_s, 0))->isChecked());
      }
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    });
    ASSERT_TRUE(mostrada) << p.nombre << interaccion_.textos().join(u'\n').toStdString();
  }
}

}  // namespace
}  // namespace quelt::pruebas
