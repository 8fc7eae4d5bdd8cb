// A user's road through the running program's list pages: each list of a
// new model 200 declaration filled through its detail page, changed and
// pruned, the declaration saved and opened again with the rows back in their
// order under their keys; and a declaration file written with the earlier
// names of the lists opening with its rows.

#include "paginasprueba.h"
#include "programalistas.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Statements and queries on a declaration file, behind the program's back.
class Fichero {
 public:
  explicit Fichero(const QString& ruta) : nombre_(u"lista-fichero-%1"_s.arg(++cuenta_)) {
    QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
    bd.setDatabaseName(ruta);
    EXPECT_TRUE(bd.open()) << ruta.toStdString();
  }
  ~Fichero() {
    QSqlDatabase::database(nombre_).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  void ejecutar(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(nombre_));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList columna(const QString& sql) {
    QStringList r;
    QSqlQuery q(QSqlDatabase::database(nombre_));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r.append(q.value(0).toString());
    return r;
  }
  QStringList tablas() { return QSqlDatabase::database(nombre_).tables(); }
  QStringList columnas(const QString& tabla) { return columna(u"SELECT name FROM pragma_table_info('%1')"_s.arg(tabla)); }

 private:
  static inline int cuenta_ = 0;
  QString nombre_;
};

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
