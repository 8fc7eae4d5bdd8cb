/*
 * Takes a text balance through the whole import and reads the resulting box amounts back in cents.
 * The manager first loads the file to list its companies, then loads it again for the chosen one,
 * converts that company's PARTIDAS_PGC into PARTIDAS_SOC, and imports this second list into the
 * declaration. Each step feeds on the one before, so the order is fixed. The other two tests enter
 * halfway: one loads a file that already carries box numbers, the other takes the converter away
 * and expects a message and an untouched box.
 */
#include "importacionpgc.h"

#include "common/rutas.h"
#include "pages/accounting_plan/logic/clsgestorpgc.h"
#include "program/entornopgcprograma.h"
#include "shell/logic/aplicacion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class ConversionPGC : public ImportacionPGC {
 protected:
  // Stands for the company the user picks. An empty NIF goes with balances that have no company
  // lines.
  RegistroPtr nuevaEmpresa(const QString& nif) {
    const DefRegistroPtr def = aplicacion()->objServidorAplicaciones->objDefRegistro(u"PGC_EMPRESA"_s);
    RegistroPtr e = def->objNuevoRegistro();
    e->strValor(u"NIF"_s, nif);
    return e;
  }
  // The definition decides what kind of record the list holds, so its name must match the use:
  // PGC_EMPRESA for companies, PGC_PARTIDA for balance lines.
  ListaPtr nuevaLista(const QString& definicion) {
    return aplicacion()->objServidorAplicaciones->objDefRegistro(definicion)->objNuevaLista();
  }

  // Every manager of a test is built over this one; as a member it outlives them, since they are
  // locals of the test body.
  EntornoPGCPrograma entorno_;
};

// Counters (and box numbers) of model 200 boxes that the cases fill.
constexpr int kClientes = 20150;           // DEUDORES_200.C00
constexpr int kProvisionClientes = 20156;  // DEUDORES_200.C06
constexpr int kTesoreria = 20244;          // ACTIVO_200.C13
constexpr int kAmortConstrucciones = 20076;
constexpr int kProveedores = 20119;  // ACRE_CORTO_200.C12
constexpr int kVentas = 20200;       // IMP_NET_CIF_200.C00
constexpr int kCapital = 20211;      // FONDOS_PROP_200.C00

// What goes in is a list of balance lines and a company; what is checked is the boxes, the report
// and the boxes that must have stayed empty.
struct Caso {
  const char* nombre;
  QStringList lineas;
  QString nif;                         // the company chosen
  bool convierte;                      // the converter produces its file
  std::map<int, qint64> esperado;      // box -> cents after the import
  QStringList enInforme;               // texts the report of what could not be placed holds
  std::vector<int> vacias;             // boxes that stay empty
};

TEST_F(ConversionPGC, CasosDeConversion) {
  // The run's temporary files go to a folder of the test's own.
  QTemporaryDir temporal;
  // TMPDIR belongs to the whole process, so the old value is kept to be put back at the end.
  const QByteArray tmpAnterior = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temporal.path()));
  const QString sinEmpresa;
  // Some boxes keep the sign of a balance and others turn it: 572 with -5000 stays -5000, while
  // 400 with -100000 and 410 with -2550 add up to 102550. An account line belongs to the latest
  // company line above it: for B22222222 only the second 700 counts, giving 2000 and not 3000, and
  // account 100, under the first company again, leaves kCapital empty.
  const std::vector<Caso> casos{
      {"una cuenta con su casilla", {lineaCuenta({u"430"_s, 12345})}, sinEmpresa, true, {{kClientes, 12345}}, {}, {}},
      {"una cuenta de cualquier longitud toma la fila de su grupo",
       {lineaCuenta({u"4300017"_s, 500})}, sinEmpresa, true, {{kClientes, 500}}, {}, {}},
      {"dos cuentas de una casilla se suman",
       {lineaCuenta({u"400"_s, -100000}), lineaCuenta({u"410"_s, -2550})}, sinEmpresa, true,
       {{kProveedores, 102550}}, {}, {}},
      {"una cuenta desconocida se informa y no se coloca",
       {lineaCuenta({u"8000"_s, 12345}), lineaCuenta({u"5720"_s, 100})}, sinEmpresa, true, {{kTesoreria, 100}},
       {u"8000"_s}, {}},
      {"un saldo negativo queda negativo", {lineaCuenta({u"572"_s, -5000})}, sinEmpresa, true, {{kTesoreria, -5000}},
       {}, {}},
      {"las cuentas que restan van en positivo a su casilla",
       {lineaCuenta({u"2821"_s, -30000}), lineaCuenta({u"490"_s, -1000})}, sinEmpresa, true,
       {{kAmortConstrucciones, 30000}, {kProvisionClientes, 1000}}, {}, {}},
      {"de dos empresas sólo la elegida",
       {lineaEmpresa(u"A11111111"_s, u"PRIMERA"_s), lineaCuenta({u"700"_s, -1000}),
        lineaEmpresa(u"B22222222"_s, u"SEGUNDA"_s), u""_s, lineaCuenta({u"700"_s, -2000}),
        lineaEmpresa(u"A11111111"_s, u"PRIMERA"_s), lineaCuenta({u"100"_s, -7000})},
       u"B22222222"_s, true, {{kVentas, 2000}}, {}, {kCapital}},
      {"un fichero dañado no pone nada",
       {lineaCuenta({u"100"_s, -9000}), u"A03000000000043A0+000000000000100"_s}, sinEmpresa, false, {}, {},
       {kCapital}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    interaccion_.limpiar();
    const QString fichero = escribir(u"BALANCE.TXT"_s, c.lineas);
    // A manager for each case, so that colAvisos holds the accounts of this case and no others.
    clsGestorPGC gestor(entorno_);
    ASSERT_TRUE(gestor.booInicializar());
    const ListaPtr empresas = nuevaLista(u"PGC_EMPRESA"_s);
    // First load: only the list is given, to be filled with the companies found in the file.
    ASSERT_TRUE(gestor.booCargarDatos(fichero, empresas, nullptr, nullptr));
    const RegistroPtr empresa = nuevaEmpresa(c.nif);
    // The second load is given just the company, with no separate list for the lines, so the
    // company carries its own PARTIDAS_PGC beforehand.
    empresa->objLista(u"PARTIDAS_PGC"_s, nuevaLista(u"PGC_PARTIDA"_s));
    ASSERT_TRUE(gestor.booCargarDatos(fichero, nullptr, empresa, nullptr));
    // The damaged account 43A0 passes both loads and is caught here. The conversion is all or
    // nothing: the good line of account 100 in the same file is not obtained either.
    ASSERT_EQ(gestor.booConvertirPGC_SOC(empresa), c.convierte) << interaccion_.textos().join(u'\n').toStdString();
    if (!c.convierte) {
      // The failure is said, and nothing is there to import.
      EXPECT_TRUE(interaccion_.textos().contains(
          aplicacion()->objServidorAplicaciones->strMensaje(u"PGC"_s, 23)));
      // After a failure the company may have no list or an empty one; both mean there is nothing
      // to import.
      const ListaPtr soc = empresa->objLista(u"PARTIDAS_SOC"_s);
      EXPECT_TRUE(!soc || soc->lngNumElementos() == 0);
    } else {
      // An account without a box is no failure: it goes to the report, and no message is shown.
      EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
      const QString informe = gestor.colAvisos().join(u'\n');
      for (const QString& t : c.enInforme) EXPECT_TRUE(informe.contains(t)) << informe.toStdString();
      // A case that names no text demands an empty report, which proves that all its accounts
      // found a box.
      if (c.enInforme.isEmpty()) {
        EXPECT_TRUE(informe.isEmpty()) << informe.toStdString();
      }
      EXPECT_TRUE(gestor.booImportar(empresa->objLista(u"PARTIDAS_SOC"_s)));
    }
    for (const auto& [casilla, centimos] : c.esperado) EXPECT_EQ(importe(casilla), centimos) << casilla;
    // An untouched box has no value, which is not the same as a zero.
    for (int casilla : c.vacias) EXPECT_EQ(importe(casilla), std::nullopt) << casilla;
    // The run leaves no temporary file behind.
    EXPECT_TRUE(QDir(temporal.path()).entryList(QDir::Files).isEmpty())
        << QDir(temporal.path()).entryList(QDir::Files).join(u' ').toStdString();
  }
  // Later tests in this process would otherwise look for a folder that is removed when temporal
  // goes out of scope.
  qputenv("TMPDIR", tmpAnterior);
}

TEST_F(ConversionPGC, UnaCasillaQueElModeloNoTieneSeInformaYLasDemasEntran) {
  // A converted file as a converter of another year might write it: box
  // 99999 is none of model 200's.
  const QString convertido =
      escribir(u"CONVERTIDO.TXT"_s, {lineaCuenta({u"99999"_s, 100}), lineaCuenta({QString::number(kCapital), 4200})});
  clsGestorPGC gestor(entorno_);
  ASSERT_TRUE(gestor.booInicializar());
  const ListaPtr partidas = nuevaLista(u"PGC_PARTIDA"_s);
  // The fourth argument takes lines whose account field is already a box number, and the load
  // looks up the object and property behind each box.
  ASSERT_TRUE(gestor.booCargarDatos(convertido, nullptr, nullptr, partidas));
  ASSERT_EQ(partidas->lngNumElementos(), 2);
  // Rows count from 1. The unknown box keeps its row with an empty OBJETO, which is how it can
  // still be reported at the import.
  EXPECT_EQ(partidas->strValor(1, u"OBJETO"_s), QString());
  EXPECT_EQ(partidas->strValor(2, u"OBJETO"_s), u"FONDOS_PROP_200"_s);
  EXPECT_EQ(partidas->strValor(2, u"PROPIEDAD"_s), u"C00"_s);
  EXPECT_EQ(partidas->strValor(2, u"DESCRIPCION"_s), u"Capital suscrito"_s);
  // The import succeeds although one of the two rows has no place: 99999 ends in the report and
  // the 4200 of kCapital goes in.
  EXPECT_TRUE(gestor.booImportar(partidas));
  EXPECT_TRUE(gestor.colAvisos().join(u'\n').contains(u"99999"_s));
  EXPECT_EQ(importe(kCapital), 4200);
}

TEST_F(ConversionPGC, SinConversorSeDiceYNoSeTocaNada) {
  // Without this program file the load below still works; it is the conversion that needs it.
  QFile::remove(QDir(programa_).filePath(u"_PGC/KX03"_s));
  const QString fichero = escribir(u"BALANCE.TXT"_s, {lineaCuenta({u"100"_s, -9000})});
  clsGestorPGC gestor(entorno_);
  ASSERT_TRUE(gestor.booInicializar());
  const RegistroPtr empresa = nuevaEmpresa(QString());
  empresa->objLista(u"PARTIDAS_PGC"_s, nuevaLista(u"PGC_PARTIDA"_s));
  ASSERT_TRUE(gestor.booCargarDatos(fichero, nullptr, empresa, nullptr));
  // Message 22 is for a converter that isn't there; a converter that runs and fails gives message
  // 23, as in the table of cases.
  EXPECT_FALSE(gestor.booConvertirPGC_SOC(empresa));
  EXPECT_TRUE(interaccion_.textos().join(u'\n').contains(
      aplicacion()->objServidorAplicaciones->strMensaje(u"PGC"_s, 22)));
  EXPECT_EQ(importe(kCapital), std::nullopt);
}

}  // namespace
}  // namespace quelt::pruebas
