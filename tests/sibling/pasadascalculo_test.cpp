// The whole calculation on the program's rules, pass after pass over one
// declaration: the text of each deduction row's concept, a second
// calculation that leaves every value and message as the first did (the
// passes skip the writes that would change nothing), and the mapping of the
// persons' fields found whatever the letter case of a record's name.

#include "declaraciontsv.h"
#include "interacciongrabadora.h"
#include "rutas.h"
#include "valoresregistro.h"

#include "sibling/agentecontrol.h"
#include "sibling/campospersona.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/valorbasedatos.h"

#include <gtest/gtest.h>

#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The fixture gives each test its own server, agent and empty declaration. The order in SetUp
// matters: the definitions base is open before the agent loads the deductions and the
// calculations, and both loads come before the declaration is handed over. A failed assertion in
// SetUp makes the framework skip the test's body, so a test never runs on half-loaded rules.
class PasadasCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_.objBDLectura().strRuta(QDir(carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
    ASSERT_TRUE(servidor_.objBDLectura().booAbrir());
    agente_.objServidor(&servidor_);
    ASSERT_TRUE(agente_.objGestorDeducciones().booCargar());
    ASSERT_TRUE(agente_.objControlCalculos().booCargar());
    declaracion_ = std::make_shared<DatosDeclaracion>(servidor_);
    agente_.objDeclaracion(declaracion_);
  }
  // The agent lets go of the declaration while every member still exists, before the fixture's own
  // pointer to it is destroyed.
  void TearDown() override { agente_.objDeclaracion(nullptr); }

  RegistroPtr raiz() const { return declaracion_->objRegistroRaiz(); }
  // The report comes from the caller, and each test passes a new one for each calculation, so
  // messages of one pass never mix with those of the next.
  void calcular(InformeValidacion& informe, const QString& modo) {
    agente_.objControlCalculos().CalcularDeclaracion(informe, nullptr, modo);
  }

  // Members are destroyed in reverse order. The agent holds the server's address and the
  // declaration was built on the server, so both must stay declared after servidor_ and go before
  // it does.
  InteraccionGrabadora grabadora_;
  ServidorAplicaciones servidor_;
  AgenteControl agente_;
  std::shared_ptr<DatosDeclaracion> declaracion_;
};

// Keeps "no value" apart from an empty text: nullptr gives nullopt, while "" would give an
// optional holding an empty text.
std::optional<QString> texto(const char* t) { return t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt; }

// Flattens all that a calculation leaves into lines: four states, the values of the whole tree,
// those of the persons and the messages in their order. Two calculations can then be compared with
// plain text, and a message that only changed place shows up as a difference too.
QStringList estado(const DatosDeclaracion& declaracion, const InformeValidacion& informe) {
  QStringList lineas;
  lineas << u"states %1 %2 %3 %4"_s.arg(declaracion.booEstado14())
                .arg(declaracion.booEstado15())
                .arg(declaracion.booEstado17())
                .arg(declaracion.booEstado18());
  escribirValores(declaracion.objRegistroRaiz(), {}, lineas);
  // The persons' list is optional, and its elements count from 1. The prefix [n] tells apart the
  // same field of two persons.
  if (const ListaPtr personas = declaracion.objListaPersonas())
    for (qint32 n = 1; n <= personas->lngNumElementos(); ++n)
      escribirValores(personas->objElemento(n), u"[%1]"_s.arg(n), lineas);
  for (const MensajeValidacion& m : informe.colMensajes())
    lineas << QStringList{m.strGrupo(), m.strNumero(), m.strRegistro(), m.strCampo(), m.strTextoAdicional()}.join(u" | "_s);
  return lineas;
}

TEST_F(PasadasCalculo, CadaFilaDeDeduccionTieneElTextoDeSuConcepto) {
  struct Caso {
    const char* concepto;  // nullptr: none
    const char* antes;     // the row's text before the calculation
    const char* despues;   // nullptr: none
  };
  const Caso casos[] = {
      {"BF01", nullptr, "Bases imponibles negativas"},
      // The code is compared without blanks and letter case.
      {" bf01", "otro texto", "Bases imponibles negativas"},
      {"BE01", "Bases imponibles negativas (normativa común)", "Bases imponibles negativas (normativa común)"},
      {"BE01", "Bases imponibles negativas", "Bases imponibles negativas (normativa común)"},
      // A code the kind lacks, or none, leaves no text.
      {"ZZ99", "texto viejo", nullptr},
      {nullptr, "texto viejo", nullptr},
      {nullptr, nullptr, nullptr},
  };
  const ListaPtr lista = RegistroDatos::objListaDeclaracion(raiz(), u"DED_COMP_BAS_LST"_s);
  ASSERT_TRUE(lista);
  // Rows are appended in the order of the table, which is what lets the check below match row i
  // with casos[i - 1].
  for (const Caso& c : casos) {
    const RegistroPtr fila = lista->objAgregarNuevo();
    // A nullptr becomes a null QString here, so the rows without a code or an earlier text are
    // written through the same call as the others.
    fila->strValor(u"CONCEPTO"_s, QString::fromUtf8(c.concepto));
    fila->strValor(u"DES_CONCEPTO"_s, QString::fromUtf8(c.antes));
  }
  // The first calculation has to write or clear the texts; the second finds them already right and
  // must leave the same result. Both are held to the same table.
  for (int vez = 1; vez <= 2; ++vez) {
    InformeValidacion informe;
    calcular(informe, u"0"_s);
    for (qint32 i = 1; i <= lista->lngNumElementos(); ++i) {
      const Caso& c = casos[i - 1];
      const RegistroPtr fila = lista->objElemento(i);
      // Read in database form, because comparing QStrings would take a null and an empty text as
      // equal, and the rows without a known code must end with none.
      EXPECT_EQ(fila->valorBaseDatos(fila->objDefinicion()->intIndiceCampo(u"DES_CONCEPTO"_s)), texto(c.despues))
          << "calculation " << vez << ", row " << i;
      // The code itself stays as it was typed: " bf01" finds its text but is not rewritten as
      // "BF01".
      EXPECT_EQ(fila->strValor(u"CONCEPTO"_s), QString::fromUtf8(c.concepto)) << "row " << i;
    }
  }
}

// The print cases' declarations, as written and with every deduction kind
// applied automatically (the rules then run again between the kinds).
class SegundoCalculo : public PasadasCalculo, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(SegundoCalculo, DejaLoQueDejoElPrimero) {
  const auto [modelo, automatica] = GetParam();
  DeclaracionTsv tsv;
  ASSERT_TRUE(tsv.booLeer(QDir(carpetaGolden(u"impresion_"_s + QString::fromUtf8(modelo))).filePath(u"declaracion.tsv"_s)))
      << tsv.errores().join(u'\n').toStdString();
  ASSERT_TRUE(tsv.booLlenar(raiz())) << tsv.errores().join(u'\n').toStdString();
  // Only kinds whose record has the field APLICACION are switched to "A"; the others are passed
  // over without failing the test.
  if (automatica) {
    for (const QString& m : {u"DED_COMP_BAS"_s, u"DED_DOB_IMP"_s, u"DED_CON_LIM"_s, u"DIF_CON_LIM"_s, u"DED_SIN_LIM"_s,
                             u"DIF_SIN_LIM"_s})
      if (const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz(), m); r && r->booTieneCampo(u"APLICACION"_s))
        r->strValor(u"APLICACION"_s, u"A"_s);
  }
  InformeValidacion primero;
  calcular(primero, u"1"_s);
  const QStringList antes = estado(*declaracion_, primero);
  // With no messages at all, the comparison of messages would pass without proving anything, so
  // each case must produce at least one.
  ASSERT_GT(primero.lngNumMensajes(), 0);
  InformeValidacion segundo;
  calcular(segundo, u"1"_s);
  const QStringList despues = estado(*declaracion_, segundo);
  // Must stop the test on a mismatch, since the loop below uses the first list's positions to read
  // the second.
  ASSERT_EQ(antes.size(), despues.size());
  for (qsizetype i = 0; i < antes.size(); ++i) EXPECT_EQ(antes.at(i), despues.at(i)) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Modelos, SegundoCalculo,
                         ::testing::Values(std::make_pair("200", false), std::make_pair("201", false),
                                           std::make_pair("200", true), std::make_pair("201", true)),
                         [](const auto& info) {
                           // Each model appears twice, so the suffix is needed to keep the names
                           // unique: "modelo_200" and "modelo_200_automatica".
                           return std::string("modelo_") + info.param.first + (info.param.second ? "_automatica" : "");
                         });

TEST(CamposPersonaNombres, ElRegistroSeBuscaSinMirarMayusculasNiBlancos) {
  CamposPersona campos;
  // Person 2 is added first and the record's name is spelled three ways, so the result shows that
  // fields are grouped under one record and ordered by the person's number, not by arrival.
  campos.Agregar({u"Rel_Adm_Lst"_s, 2, u"NOMBRE"_s, u"NOMBRE_2"_s, {}, {}});
  campos.Agregar({u"REL_ADM_LST"_s, 1, u"NIF"_s, u"NIF"_s, {}, {}});
  campos.Agregar({u"rel_adm_lst"_s, 1, u"NOMBRE"_s, u"NOMBRE"_s, {}, {}});
  campos.Agregar({u"SOCIOS_LST"_s, 1, u"NIF"_s, u"NIF"_s, {}, {}});
  const struct {
    QString registro;
    QStringList campos;  // person by person, in the order of their numbers
  } casos[] = {
      {u"REL_ADM_LST"_s, {u"NIF NOMBRE"_s, u"NOMBRE_2"_s}},
      {u" rel_adm_LST "_s, {u"NIF NOMBRE"_s, u"NOMBRE_2"_s}},
      {u"socios_lst"_s, {u"NIF"_s}},
      {u"REL_ADM"_s, {}},
      {u"REL_ADM_LST_X"_s, {}},
  };
  for (const auto& c : casos) {
    QStringList personas;
    for (const auto& persona : campos.colPersonas(c.registro)) {
      QStringList nombres;
      // What is collected is the fourth value given to Agregar: person 2 yields NOMBRE_2, not
      // NOMBRE. A name that is only the beginning of a record's name, or a longer one, yields no
      // persons.
      for (const CamposPersona::Campo& campo : persona) nombres << campo.campo;
      personas << nombres.join(u' ');
    }
    EXPECT_EQ(personas, c.campos) << c.registro.toStdString();
  }
}

// Fractions round half away from zero, with point or comma: 5.5 gives 6, -5.5 gives -6 and 2,5
// gives 3. The limit is 18 significant digits, so a 19-digit number is refused even though it
// would fit in 64 bits, while 19 characters with three leading zeros are accepted.
TEST(EnteroDesdeBaseDatos, LeeCadaFormaComoSiempre) {
  const struct {
    const char* texto;
    std::optional<qint64> valor;
  } casos[] = {
      {"0", 0},
      {"-0", 0},
      {"7", 7},
      {"007", 7},
      {"-15", -15},
      {"+3", 3},
      {" 12 ", 12},
      {"123456789012345678", 123456789012345678},
      {"-123456789012345678", -123456789012345678},
      {"1234567890123456789", std::nullopt},  // more digits than a whole number holds here
      {"0001234567890123456", 1234567890123456},
      {"5.5", 6},
      {"5.4", 5},
      {"-5.5", -6},
      {"2,5", 3},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1a", std::nullopt},
      {"1-", std::nullopt},
      {"١٢", std::nullopt},  // digits of another script
  };
  // The comparison is between optionals, so a refused text cannot pass for a 0.
  for (const auto& c : casos) EXPECT_EQ(enteroDesdeBaseDatos(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

}  // namespace
}  // namespace quelt::pruebas
