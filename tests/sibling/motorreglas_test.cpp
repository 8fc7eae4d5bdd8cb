/*
 * Runs the rule engine over small declarations and compares calculated fields, validation messages
 * and numbered states with values worked out by hand. A declaration is a root record whose named
 * records and rows are filled with text first and then handed to the engine, either whole or as a
 * page of copies together with the root. Most tests share the fixture's rule table; those about
 * conditions, circular formulas and counting load their own rows through a reader before building
 * the engine. Records, rows and messages are addressed from 1.
 */
#include "declaracionprueba.h"

#include "sibling/coleccionregistros.h"
#include "sibling/definicionregistro.h"
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/listaregistros.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

using Valores = QList<QPair<QString, QString>>;

struct Entrada {
  QString registro;
  Valores valores;
};

// Values are compared as text, so the expected string has to match the engine's format: 147.90 is
// written 147.9, and a field without a result is an empty string, not 0.
struct Esperado {
  QString registro;
  QString campo;
  QString valor;
};

// Google Test builds a new fixture object for each test, so the definitions and the engine are
// never carried from one test to the next. Declarations made inside one test do share them.
class MotorReglasTest : public ::testing::Test {
 protected:
  RegistroPtr nuevaDeclaracion(const QList<Entrada>& entradas) {
    RegistroPtr raiz = defs_.objDefinicion(u"DECLARACION"_s)->objNuevoRegistro();
    for (const auto& e : entradas) poner(raiz, e.registro, e.valores);
    return raiz;
  }

  // Appends one row to the list FILAS, found from the root. Rows are numbered in the order of
  // these calls, which the tests rely on when they read row 1, 2 or 3. An empty argument is still
  // written, as an empty value.
  void agregarFila(const RegistroPtr& raiz, const QString& nif, const QString& transmision,
                   const QString& neto) {
    const ListaPtr lista = RegistroDatos::objListaDeclaracion(raiz, u"FILAS"_s);
    const RegistroPtr fila = lista->objAgregarNuevo();
    fila->strValor(u"NIF"_s, nif);
    fila->strValor(u"VALOR_TRANSMISION"_s, transmision);
    fila->strValor(u"VALOR_NETO"_s, neto);
  }

  DefinicionesRegistrosPrueba defs_ = definicionesDeclaracion();
  MotorReglas motor_{tablaPrueba()};
};

}  // namespace

TEST_F(MotorReglasTest, CalculaSumasCopiasDiferenciasYTasas) {
  struct Caso {
    const char* nombre;
    QList<Entrada> entradas;
    std::vector<Esperado> esperados;
  };
  // In the first case the total is 1000 - 150.50 + 20.25 = 869.75, and less costs of 500 the
  // profit is 369.75. In the second, 100 - 250.10 is negative, so its amount goes to PERDIDA
  // without sign and BENEFICIO stays empty. With no quota there is no limit to use up, so the
  // deduction of 10 is not applied either.
  const std::vector<Caso> casos = {
      {"beneficio",
       {{u"ING"_s, {{u"VENTAS"_s, u"1000"_s}, {u"DEVOLUCIONES"_s, u"150.50"_s}, {u"OTROS"_s, u"20.25"_s}}},
        {u"PYG"_s, {{u"GASTOS"_s, u"500"_s}}},
        {u"LIQ"_s, {{u"DEDUCCIONES"_s, u"50"_s}}}},
       {{u"ING"_s, u"TOTAL"_s, u"869.75"_s},
        {u"PYG"_s, u"INGRESOS"_s, u"869.75"_s},
        {u"PYG"_s, u"BENEFICIO"_s, u"369.75"_s},
        {u"PYG"_s, u"PERDIDA"_s, u""_s},
        {u"LIQ"_s, u"BASE"_s, u"369.75"_s},
        {u"LIQ"_s, u"CUOTA"_s, u"120.17"_s},     // 32.5 % of 369.75 = 120.16875
        {u"LIQ"_s, u"LIMITE"_s, u"42.06"_s},     // 35 % of 120.17 = 42.0595
        {u"LIQ"_s, u"APLICADAS"_s, u"42.06"_s}}},  // the lower of 50 and the limit
      {"pérdida",
       {{u"ING"_s, {{u"VENTAS"_s, u"100"_s}}}, {u"PYG"_s, {{u"GASTOS"_s, u"250.10"_s}}},
        {u"LIQ"_s, {{u"DEDUCCIONES"_s, u"10"_s}}}},
       {{u"PYG"_s, u"BENEFICIO"_s, u""_s},
        {u"PYG"_s, u"PERDIDA"_s, u"150.1"_s},
        {u"LIQ"_s, u"BASE"_s, u""_s},
        {u"LIQ"_s, u"CUOTA"_s, u""_s},
        {u"LIQ"_s, u"APLICADAS"_s, u""_s}}},
      {"sociedad patrimonial",
       {{u"ING"_s, {{u"VENTAS"_s, u"369.75"_s}}}, {u"REG_FIS"_s, {{u"SOC_PATR"_s, u"1"_s}}}},
       {{u"LIQ"_s, u"CUOTA"_s, u"147.9"_s}}},  // 40 %
      {"ingresos negativos",
       {{u"ING"_s, {{u"DEVOLUCIONES"_s, u"80"_s}}}},
       {{u"ING"_s, u"TOTAL"_s, u"-80"_s}, {u"PYG"_s, u"PERDIDA"_s, u"80"_s}}},
      {"nada", {}, {{u"ING"_s, u"TOTAL"_s, u""_s}, {u"LIQ"_s, u"CUOTA"_s, u""_s}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const RegistroPtr raiz = nuevaDeclaracion(caso.entradas);
    motor_.CalcularDeclaracion(raiz);
    for (const auto& e : caso.esperados) {
      EXPECT_EQ(valor(raiz, e.registro, e.campo), e.valor) << (e.registro + u'.' + e.campo).toStdString();
    }
  }
  EXPECT_TRUE(motor_.colErrores().isEmpty()) << motor_.colErrores().join(u'\n').toStdString();
}

TEST_F(MotorReglasTest, CalculaCadaFilaYElTotalDeLaLista) {
  const RegistroPtr raiz = nuevaDeclaracion({});
  agregarFila(raiz, u"12345678Z"_s, u"1000"_s, u"1200.40"_s);
  agregarFila(raiz, u"B12345674"_s, u"500"_s, u"300"_s);
  agregarFila(raiz, u""_s, u""_s, u"99.60"_s);
  motor_.CalcularDeclaracion(raiz);
  const ListaPtr lista = RegistroDatos::objListaDeclaracion(raiz, u"FILAS"_s);
  // The loss is net value less transfer value: 1200.40 - 1000 = 200.40 here. In row 3 the empty
  // transfer value counts as zero, which gives 99.60, and the total is 200.40 + 99.60 = 300.
  EXPECT_EQ(lista->strValor(1, u"PERDIDA"_s), u"200.4"_s);
  EXPECT_EQ(lista->strValor(2, u"PERDIDA"_s), u""_s);  // a gain is no loss
  EXPECT_EQ(lista->strValor(3, u"PERDIDA"_s), u"99.6"_s);
  EXPECT_EQ(valor(raiz, u"INM"_s, u"TOTAL"_s), u"300"_s);
}

TEST_F(MotorReglasTest, UnaPaginaDaLosMismosValoresQueLaDeclaracion) {
  // The user changes boxes on each page in turn; the page's calculator works
  // on copies, the opener takes them back and the declaration is calculated.
  // A second declaration gets the same changes directly and one calculation.
  struct Paso {
    QString pagina;
    QStringList registros;
    Entrada cambio;
  };
  // The order matters for the last page: REG_FIS has SOC_PATR set one step earlier, and the LIQ
  // page takes a copy of that record along, so its quota is already calculated at 40 %.
  const std::vector<Paso> pasos = {
      {u"ING"_s, {u"ING"_s}, {u"ING"_s, {{u"VENTAS"_s, u"2000"_s}, {u"DEVOLUCIONES"_s, u"0.05"_s}}}},
      {u"PYG"_s, {u"PYG"_s}, {u"PYG"_s, {{u"GASTOS"_s, u"700.33"_s}}}},
      {u"REG_FIS"_s, {u"REG_FIS"_s}, {u"REG_FIS"_s, {{u"SOC_PATR"_s, u"1"_s}}}},
      {u"LIQ"_s, {u"LIQ"_s, u"REG_FIS"_s}, {u"LIQ"_s, {{u"DEDUCCIONES"_s, u"1000"_s}}}},
  };
  const RegistroPtr porPaginas = nuevaDeclaracion({});
  const RegistroPtr directa = nuevaDeclaracion({});
  // The first page must copy a calculated declaration, as the later ones do after the calculation
  // that closes each step.
  motor_.CalcularDeclaracion(porPaginas);
  for (const auto& paso : pasos) {
    SCOPED_TRACE(paso.pagina.toStdString());
    ColeccionRegistros copias;
    for (const QString& nombre : paso.registros)
      copias.Agregar(RegistroDatos::objRegistroDeclaracion(porPaginas, nombre)->objCopia(0));
    for (const auto& [campo, v] : paso.cambio.valores) copias.objElemento(paso.cambio.registro)->strValor(campo, v);
    // The copies supply the edited values and receive the results; porPaginas is passed along
    // because a page such as PYG does not hold the ING record its income comes from.
    motor_.Calcular(copias, porPaginas);

    poner(directa, paso.cambio.registro, paso.cambio.valores);
    motor_.CalcularDeclaracion(directa);
    // What the page shows is what the declaration computes.
    for (qint32 i = 1; i <= copias.lngNumElementos(); ++i) {
      // Every field of the copy is compared, not just the changed ones, so a calculated field that
      // the page left stale would show up here.
      const RegistroPtr copia = copias.objElemento(i);
      const RegistroPtr suyo = RegistroDatos::objRegistroDeclaracion(directa, copias.strClave(i));
      for (int c = 1; c <= copia->objDefinicion()->intNumCampos(); ++c) {
        const QString campo = copia->objDefinicion()->objCampo(c)->strNombre();
        EXPECT_EQ(copia->strValor(campo), suyo->strValor(campo)) << campo.toStdString();
      }
    }
    // Taking the copies back updates only the records of this page. The calculation after it
    // brings the others into line, such as LIQ after a change in ING; without it the next page
    // would copy old values.
    for (qint32 i = 1; i <= copias.lngNumElementos(); ++i)
      RegistroDatos::objRegistroDeclaracion(porPaginas, copias.strClave(i))->CopiarDesde(*copias.objElemento(i));
    motor_.CalcularDeclaracion(porPaginas);
  }
  // The steps add up to 2000 - 0.05 = 1999.95 of income, less 700.33 of costs.
  EXPECT_EQ(valor(directa, u"LIQ"_s, u"CUOTA"_s), u"519.85"_s);  // 40 % of 1299.62 = 519.848
  for (const QString& r : {u"ING"_s, u"PYG"_s, u"LIQ"_s}) {
    for (const QString& c : {u"TOTAL"_s, u"BENEFICIO"_s, u"CUOTA"_s, u"LIMITE"_s, u"APLICADAS"_s}) {
      const RegistroPtr reg = RegistroDatos::objRegistroDeclaracion(directa, r);
      // Records and fields are crossed, so the pairs that a record does not define are skipped.
      if (reg->booTieneCampo(c)) {
        EXPECT_EQ(valor(porPaginas, r, c), valor(directa, r, c));
      }
    }
  }
}

TEST_F(MotorReglasTest, UnaPaginaNoEscribeFueraDeSusCopias) {
  const RegistroPtr raiz = nuevaDeclaracion({{u"ING"_s, {{u"VENTAS"_s, u"100"_s}}}});
  motor_.CalcularDeclaracion(raiz);
  ColeccionRegistros copias;
  copias.Agregar(RegistroDatos::objRegistroDeclaracion(raiz, u"ING"_s)->objCopia(0));
  copias.objElemento(u"ING"_s)->strValor(u"VENTAS"_s, u"900"_s);
  // The new total of 900 may go only to the copy. PYG.INGRESOS depends on it but has no copy on
  // this page, so it must keep its 100 in the declaration instead of being updated there.
  motor_.Calcular(copias, raiz);
  EXPECT_EQ(copias.objElemento(u"ING"_s)->strValor(u"TOTAL"_s), u"900"_s);
  // The declaration keeps its values until the page is accepted.
  EXPECT_EQ(valor(raiz, u"ING"_s, u"TOTAL"_s), u"100"_s);
  EXPECT_EQ(valor(raiz, u"PYG"_s, u"INGRESOS"_s), u"100"_s);
}

TEST(MotorReglas, UnCampoSinCondicionQueSeCumplaConservaSuValor) {
  DefinicionesRegistrosPrueba defs = definicionesDeclaracion();
  TablaReglas tabla;
  LectorReglas lector(tabla);
  // The last column is the condition under which the formula applies. The rows have to be in the
  // table before the engine is built from it.
  ASSERT_TRUE(leerFilas(lector, LectorReglas::Clase::Formulas,
                        u"PYG.GASTOS | SUMA | ING.VENTAS | | DECLARACION.MODELO = 201"_s, u"f"_s));
  const MotorReglas motor(tabla);
  const RegistroPtr raiz = defs.objDefinicion(u"DECLARACION"_s)->objNuevoRegistro();
  poner(raiz, u"ING"_s, {{u"VENTAS"_s, u"10"_s}});
  poner(raiz, u"PYG"_s, {{u"GASTOS"_s, u"7"_s}});
  poner(raiz, u"DECLARACION"_s, {{u"MODELO"_s, u"200"_s}});
  motor.CalcularDeclaracion(raiz);
  EXPECT_EQ(valor(raiz, u"PYG"_s, u"GASTOS"_s), u"7"_s);  // typed by the user in model 200
  // The leading blank is deliberate: the condition must still match 201. Once it does, the sum
  // replaces the typed 7 with the 10 from VENTAS.
  poner(raiz, u"DECLARACION"_s, {{u"MODELO"_s, u" 201"_s}});
  motor.CalcularDeclaracion(raiz);
  EXPECT_EQ(valor(raiz, u"PYG"_s, u"GASTOS"_s), u"10"_s);
}

TEST(MotorReglas, SenalaLasFormulasCircularesYLosParametrosQueFaltan) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  // A.X and B.Y need each other, while C.Z needs itself as well as A.X. All three end up in a
  // single message.
  ASSERT_TRUE(leerFilas(lector, LectorReglas::Clase::Formulas,
                        lineas({u"A.X | SUMA | B.Y"_s, u"B.Y | SUMA | A.X + @FALTA"_s, u"C.Z | SUMA | C.Z + A.X"_s}),
                        u"f"_s));
  const MotorReglas motor(tabla);
  // The errors are there as soon as the engine is built; no declaration is created or calculated,
  // so the records A, B and C need no definition.
  EXPECT_EQ(motor.colErrores(),
            (QStringList{u"parámetro desconocido: @FALTA"_s, u"fórmulas circulares: A.X, B.Y, C.Z"_s}));
}

TEST_F(MotorReglasTest, ValidaLaDeclaracionYCadaFila) {
  const RegistroPtr raiz = nuevaDeclaracion({{u"ING"_s, {{u"VENTAS"_s, u"10"_s}, {u"DEVOLUCIONES"_s, u"20"_s}}},
                                             {u"LIQ"_s, {{u"NIF"_s, u"12345678A"_s}}},
                                             {u"DECLARACION"_s, {{u"MODELO"_s, u"200"_s}}}});
  // Of the three rows only this one gives a message: the second has its NIF, and the third lacks
  // it but has no net value either.
  agregarFila(raiz, u""_s, u"1"_s, u"5"_s);
  agregarFila(raiz, u"X1234567L"_s, u"1"_s, u"5"_s);
  agregarFila(raiz, u""_s, u"1"_s, u""_s);
  InformeValidacion informe;
  EXPECT_FALSE(motor_.ValidarDeclaracion(raiz, informe));
  ASSERT_EQ(informe.lngNumMensajes(), 3);
  const std::vector<std::tuple<QString, QString, QString, QString, int>> esperados = {
      {u"ING"_s, u"1"_s, u"DEVOLUCIONES"_s, u""_s, 1},
      {u"LIQ"_s, u"2"_s, u"NIF"_s, u"(LIQ)"_s, 1},
      {u"INM_LST"_s, u"3"_s, u"NIF"_s, u""_s, 2},  // only the first row lacks its number
  };
  // objMensaje counts from 1 and the vector from 0, hence i - 1. The size assertion above keeps
  // that index in range. Outside 1 to the count, objMensaje gives a null pointer, as checked below
  // for 0 and 4.
  for (qint32 i = 1; i <= informe.lngNumMensajes(); ++i) {
    const MensajeValidacion* m = informe.objMensaje(i);
    const auto& [grupo, numero, campo, texto, tipo] = esperados[i - 1];
    EXPECT_EQ(m->strGrupo(), grupo);
    EXPECT_EQ(m->strRegistro(), grupo);
    EXPECT_EQ(m->strNumero(), numero);
    EXPECT_EQ(m->strCampo(), campo);
    EXPECT_EQ(m->strTextoAdicional(), texto);
    EXPECT_EQ(m->intTipo(), tipo);
  }
  EXPECT_EQ(informe.objMensaje(0), nullptr);
  EXPECT_EQ(informe.objMensaje(4), nullptr);

  // The lower-case z is accepted, which removes the LIQ message, while model 300 adds one for
  // DECLARACION. The count therefore stays at three, and the new message comes last.
  poner(raiz, u"DECLARACION"_s, {{u"MODELO"_s, u"300"_s}});
  poner(raiz, u"LIQ"_s, {{u"NIF"_s, u"12345678z"_s}});
  InformeValidacion segundo;
  motor_.ValidarDeclaracion(raiz, segundo);
  ASSERT_EQ(segundo.lngNumMensajes(), 3);
  EXPECT_EQ(segundo.objMensaje(3)->strGrupo(), u"DECLARACION"_s);
}

TEST_F(MotorReglasTest, UnaPaginaValidaSoloSusRegistros) {
  const RegistroPtr raiz = nuevaDeclaracion({{u"ING"_s, {{u"DEVOLUCIONES"_s, u"20"_s}}},
                                             {u"LIQ"_s, {{u"NIF"_s, u"mal"_s}}}});
  agregarFila(raiz, u""_s, u""_s, u"5"_s);
  struct Caso {
    QStringList registros;
    QStringList grupos;
  };
  // The declaration has faults in ING, in LIQ and in its only row, yet a page reports just those
  // in the records it holds. The PYG page therefore passes even though the others would not.
  const std::vector<Caso> casos = {
      {{u"ING"_s}, {u"ING"_s}},
      {{u"LIQ"_s, u"PYG"_s}, {u"LIQ"_s}},
      {{u"INM"_s}, {u"INM_LST"_s}},  // a list page checks its rows
      {{u"PYG"_s}, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.registros.join(u',').toStdString());
    ColeccionRegistros copias;
    for (const QString& r : caso.registros) copias.Agregar(RegistroDatos::objRegistroDeclaracion(raiz, r)->objCopia(0));
    InformeValidacion informe;
    // The result is true only when no message is expected. The INM case shows that a missing row
    // number, reported as type 2 in the test above, is enough to make it false.
    EXPECT_EQ(motor_.Validar(copias, raiz, informe), caso.grupos.isEmpty());
    QStringList grupos;
    for (const auto& m : informe.colMensajes()) grupos.append(m.strGrupo());
    EXPECT_EQ(grupos, caso.grupos);
  }
  // A detail page holds one row under its definition's name.
  ColeccionRegistros detalle;
  detalle.Agregar(RegistroDatos::objListaDeclaracion(raiz, u"FILAS"_s)->objElemento(1)->objCopia(0));
  InformeValidacion informe;
  EXPECT_FALSE(motor_.Validar(detalle, raiz, informe));
  EXPECT_EQ(informe.lngNumMensajes(), 1);
}

TEST_F(MotorReglasTest, CalculaLosEstadosDeLaDeclaracion) {
  struct Caso {
    QList<Entrada> entradas;
    std::vector<bool> estados;  // 14, 15, 16 (no rule), 17, 18
  };
  // A box counts as ticked with X as well as with 1, as UTE shows. REG_TRIB_EMP_TR_MAR gives no
  // state when the model is 201. State 16, which has no rule, answers false instead of failing.
  const std::vector<Caso> casos = {
      {{}, {false, false, false, false, false}},
      {{{u"REG_FIS"_s, {{u"SOC_PATR"_s, u"1"_s}, {u"UTE"_s, u"X"_s}}}}, {true, true, false, false, false}},
      {{{u"REG_FIS"_s, {{u"ENT_TRAN_FIS_INT"_s, u"1"_s}, {u"REG_TRIB_EMP_TR_MAR"_s, u"1"_s}}}},
       {false, false, false, true, true}},
      {{{u"REG_FIS"_s, {{u"REG_TRIB_EMP_TR_MAR"_s, u"1"_s}}}, {u"DECLARACION"_s, {{u"MODELO"_s, u"201"_s}}}},
       {false, false, false, false, false}},
  };
  for (size_t i = 0; i < casos.size(); ++i) {
    SCOPED_TRACE(i);
    const RegistroPtr raiz = nuevaDeclaracion(casos[i].entradas);
    // The numbers run parallel to the estados of each case, so both must keep the same order and
    // length.
    const std::vector<int> numeros = {14, 15, 16, 17, 18};
    for (size_t n = 0; n < numeros.size(); ++n) EXPECT_EQ(motor_.booEstado(numeros[n], raiz), casos[i].estados[n]) << numeros[n];
  }
}

// A count reads the rows of a list in which a field holds a value; it takes
// list fields only, without sign.
TEST_F(MotorReglasTest, CuentaLasFilasConValorDeUnaLista) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  ASSERT_TRUE(lector.booAgregarFila(LectorReglas::Clase::Formulas,
                                    {u"INM.TOTAL"_s, u"CUENTA"_s, u"INM.FILAS[].NIF"_s}, u"prueba:1"_s));
  // A refused row returns false and leaves one error in the reader, which makes two with the next
  // one. The first rule stays usable, as the count below depends on it.
  EXPECT_FALSE(lector.booAgregarFila(LectorReglas::Clase::Formulas, {u"INM.TOTAL"_s, u"CUENTA"_s, u"INM.TOTAL"_s},
                                     u"prueba:2"_s));
  EXPECT_FALSE(lector.booAgregarFila(LectorReglas::Clase::Formulas,
                                     {u"INM.TOTAL"_s, u"CUENTA"_s, u"-INM.FILAS[].NIF"_s}, u"prueba:3"_s));
  EXPECT_EQ(lector.colErrores().size(), 2);
  const MotorReglas motor(tabla);
  const RegistroPtr raiz = nuevaDeclaracion({});
  motor.CalcularDeclaracion(raiz);
  // A count over an empty list gives an empty field, not 0.
  EXPECT_EQ(valor(raiz, u"INM"_s, u"TOTAL"_s), u""_s);
  agregarFila(raiz, u"12345678Z"_s, u"1000"_s, u"1200.40"_s);
  agregarFila(raiz, u""_s, u"500"_s, u"300"_s);
  agregarFila(raiz, u"B12345674"_s, u""_s, u""_s);
  motor.CalcularDeclaracion(raiz);
  // Rows 1 and 3 have a NIF and row 2 does not. The amounts play no part, so the third row counts
  // although both of its amounts are empty.
  EXPECT_EQ(valor(raiz, u"INM"_s, u"TOTAL"_s), u"2"_s);
}
