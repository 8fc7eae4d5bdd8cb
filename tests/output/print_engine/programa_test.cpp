// The print engine in the running program: start-up loads the print-data
// layout and checks the masters (and does not start without them), the
// first use loads the masters, and a declaration filled through its windows
// gives its print-data file.

#include "paginasprueba.h"
#include "programaprueba.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "output/print_engine/iimpresion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/gestorficheros.h"
#include "sibling/registrodatos.h"
#include "store/iagentecontrol.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class Programa : public ProgramaPrueba {
 protected:
  QString formato() const { return QDir(programa_).filePath(u"MODIMP/_TAB/F_ENT_200.TXT"_s); }
  void reescribirFormato(const std::function<QByteArray(QByteArray)>& cambio) {
    QFile f(formato());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray nuevo = cambio(f.readAll());
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(nuevo);
  }
  // Statements apart by "; ".
  void ejecutarEnDefiniciones(const QString& sql) {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"programa_impresion"_s);
      db.setDatabaseName(QDir(programa_).filePath(u"QUELTR03.MDB"_s));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      for (const QString& sentencia : sql.split(u"; "_s)) EXPECT_TRUE(q.exec(sentencia)) << sentencia.toStdString();
      db.close();
    }
    QSqlDatabase::removeDatabase(u"programa_impresion"_s);
  }
};

TEST_F(Programa, ElArranqueCargaElFormatoDeImpresionYLosMaestros) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  boundaryMain& b = *aplicacion()->objBoundaryMain;
  EXPECT_TRUE(b.objGesFic().booCargado());
  EXPECT_TRUE(b.objGesFic().objRegistro(u"A01"_s));
  ASSERT_TRUE(b.objGesImpresion());
  const RegistroPtr fila = b.objGesImpresion()->objDatoMaestro_PorPartida(u"200"_s, 20052);
  ASSERT_TRUE(fila);
  EXPECT_EQ(fila->strValor(u"NOMBRE"_s), u"INMOV_INMAT_200"_s);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

struct CasoArranque {
  const char* nombre;
  const char* buscado;   // text of the layout file to replace ("" for none)
  const char* cambio;    // its replacement
  const char* sql;       // a change of the definitions database ("" for none)
  bool borrar;           // the layout file is missing
  const char* mensaje;   // what the message says
};

class ArranqueRoto : public Programa, public ::testing::WithParamInterface<CasoArranque> {};

TEST_P(ArranqueRoto, ElProgramaNoArrancaYDiceQueFalla) {
  const CasoArranque& c = GetParam();
  if (c.borrar) {
    ASSERT_TRUE(QFile::remove(formato()));
  }
  if (*c.buscado) {
    reescribirFormato([&](QByteArray datos) { return datos.replace(QByteArray(c.buscado), QByteArray(c.cambio)); });
  }
  if (*c.sql) {
    ejecutarEnDefiniciones(QString::fromUtf8(c.sql));
  }
  EXPECT_FALSE(booArrancar());
  const QString textos = interaccion_.textos().join(u'\n');
  EXPECT_TRUE(textos.contains(QString::fromUtf8(c.mensaje))) << textos.toStdString();
  // The start stopped there: no main window, everything released.
  EXPECT_FALSE(aplicacion());
}

INSTANTIATE_TEST_SUITE_P(
    Impresion, ArranqueRoto,
    ::testing::Values(
        CasoArranque{"SinFormato", "", "", "", true, "F_ENT_200.TXT'.\nNo se puede leer el fichero."},
        CasoArranque{"AnchoQueNoEsNumero", "A01\tF1E_ORIGEN\t1\t", "A01\tF1E_ORIGEN\tuno\t", "", false,
                     "no es una línea válida del formato: 'uno'."},
        CasoArranque{"CampoRepetido", "A01\tF1E_MONEDA\t", "A01\tF1E_IDIOMA\t", "", false,
                     "El campo 'F1E_IDIOMA' aparece dos veces en un mismo registro"},
        CasoArranque{"FaltaUnCampo", "A01\tF1E_DEC_CIF\t", "A01\tF1E_NIF_DEC\t", "", false,
                     "Al formato le falta el campo 'F1E_DEC_CIF' del registro 'A01'."},
        // The masters are loaded at the first print; start-up still finds
        // them missing or unreadable.
        CasoArranque{"SinTablaDeApartados", "", "", "DROP TABLE APARTADOS_PDF", false,
                     "No se pueden leer las filas de 'APARTADOS_PDF'."},
        CasoArranque{"TraduccionesIlegibles", "", "",
                     "DROP TABLE TRADUCCION_REGISTROS; CREATE VIEW TRADUCCION_REGISTROS AS SELECT * FROM PERDIDA",
                     false, "No se pueden leer las filas de 'TRADUCCION_REGISTROS'."},
        CasoArranque{"SinTablaDeCasillas", "", "", "DROP TABLE PARTIDAS_MAESTRO", false,
                     "No se pueden leer las filas de 'PARTIDAS_MAESTRO'."},
        CasoArranque{"MaestroIlegible", "", "",
                     "DROP TABLE LST_MAESTRO; CREATE VIEW LST_MAESTRO AS SELECT * FROM PERDIDA", false,
                     "No se pueden leer las filas de 'LST_MAESTRO'."}),
    [](const ::testing::TestParamInfo<CasoArranque>& info) { return std::string(info.param.nombre); });

// A fault that only the rows of a master show lets the program start
// without a word; the first look-up, and every later one, fails with it.
struct CasoFilaDanada {
  const char* nombre;
  const char* sql;
  const char* mensaje;
};

class FilaDanada : public Programa, public ::testing::WithParamInterface<CasoFilaDanada> {};

TEST_P(FilaDanada, ElProgramaArrancaYLaPrimeraBusquedaLaDice) {
  const CasoFilaDanada& c = GetParam();
  ejecutarEnDefiniciones(QString::fromUtf8(c.sql));
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  iImpresion* impresion = aplicacion()->objBoundaryMain->objGesImpresion();
  ASSERT_TRUE(impresion);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_FALSE(impresion->objDatoMaestro_PorPartida(u"200"_s, 20052));
    ASSERT_EQ(impresion->colMensajes().size(), 1);
    EXPECT_EQ(impresion->colMensajes().first().texto, QString::fromUtf8(c.mensaje));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Impresion, FilaDanada,
    ::testing::Values(
        CasoFilaDanada{"ApartadoDeTipoErroneo",
                       "INSERT INTO APARTADOS_PDF (MODELO, TIPO, APARTADO) VALUES ('200', 'Q', 'S1')",
                       "Apartado de tipo erróneo en la tabla APARTADOS_PDF: Modelo '200', Tipo='Q'."},
        CasoFilaDanada{"TraduccionRepetida",
                       "INSERT INTO TRADUCCION_REGISTROS (DEFINICION, CAMPO) VALUES ('detalle_di', 'OTRA')",
                       "El nombre 'detalle_di' aparece dos veces en la tabla TRADUCCION_REGISTROS."}),
    [](const ::testing::TestParamInfo<CasoFilaDanada>& info) { return std::string(info.param.nombre); });

// A user's road: a new model 200 declaration from the wizard, an amount typed
// on a balance-sheet detail page reached from the declaration window, both
// pages accepted; the print engine of the running program then writes the
// declaration's print-data file with the box and its totals.
TEST_F(Programa, LoTecleadoEnUnaPaginaLlegaAlFicheroDeImpresion) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar());
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::cuandoSeMuestre(u"frm200_INMOV_INMAT"_s, [&](PantallaApartado& p) {
      visto = true;
      PaginasPrueba::teclear(p, 0, u"1234,56"_s);
      PaginasPrueba::salirDeCaja(p, 0, 1);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 0);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
  });
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 12))->click();
  ASSERT_TRUE(visto) << interaccion_.textos().join(u'\n').toStdString();

  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  const QString fichero = QDir(programa_).filePath(u"DATOS_IMPRESION.TMP"_s);
  ASSERT_TRUE(aplicacion()->objBoundaryMain->objGesImpresion()->booGenerarFicheroImpresion(
      false, rutaPrograma(fichero), raiz, true))
      << interaccion_.textos().join(u'\n').toStdString();
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QStringDecoder ansi("windows-1252");
  const QStringList lineas = QString(ansi.decode(f.readAll())).split(u"\r\n"_s, Qt::SkipEmptyParts);
  const GestorFicheros& formato = aplicacion()->objBoundaryMain->objGesFic();
  ASSERT_FALSE(lineas.isEmpty());
  EXPECT_EQ(formato.strLeerCampo(lineas.first(), u"F1E_MODELO"_s, u"A01"_s).trimmed(), u"200"_s);
  QStringList cajas;
  for (const QString& l : lineas)
    if (formato.strTipoLinea(l) == u"A03IM")
      cajas << formato.strLeerCampo(l, u"PARTIDA"_s, u"A03IM"_s) + formato.strLeerCampo(l, u"SIGNO"_s, u"A03IM"_s) +
                   formato.strLeerCampo(l, u"VALOR"_s, u"A03IM"_s);
  // The box typed, the page total and the balance-sheet line that the rules
  // computed from it.
  EXPECT_TRUE(cajas.contains(u"20052+00000000123456"_s)) << cajas.join(u'\n').toStdString();
  EXPECT_TRUE(cajas.contains(u"20064+00000000123456"_s)) << cajas.join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
