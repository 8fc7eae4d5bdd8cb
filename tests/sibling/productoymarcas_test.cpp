// The product of the rule engine and the conditions on the declaration's
// states and on the marks of the regimes record.

#include "declaracionprueba.h"

#include "sibling/coleccionregistros.h"
#include "sibling/definicionregistro.h"
#include "sibling/lectorreglas.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

using Clase = LectorReglas::Clase;

// Builds an engine from rule rows written as text. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value; a bad row therefore marks the test as failed but the
// engine is still built. The parameter IMPORTE_DIA is there for every formula that names it.
MotorReglas motorCon(const QString& formulas, const QString& estados = {}) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  EXPECT_TRUE(leerFilas(lector, Clase::Formulas, formulas, u"f"_s)) << lector.colErrores().join(u'\n').toStdString();
  EXPECT_TRUE(leerFilas(lector, Clase::Estados, estados, u"e"_s)) << lector.colErrores().join(u'\n').toStdString();
  EXPECT_TRUE(lector.booAgregarFila(Clase::Parametros, {u"IMPORTE_DIA"_s, u"0.90"_s, u"prueba"_s}, u"p:1"_s));
  return MotorReglas(tabla);
}

// One product: the fields filled in LIQ, the terms and the expected CUOTA. Fields that a case does
// not list stay empty, which is how the cases with a missing factor or divisor are made.
struct CasoProducto {
  const char* nombre;
  QList<QPair<QString, QString>> liq;  // fields of LIQ
  // Goes into the rule as written, after "LIQ.CUOTA | PRODUCTO | ". Terms are separated by blanks,
  // a leading / divides, a leading - changes the sign and @ names a parameter.
  const char16_t* terminos;
  const char16_t* resultado;  // LIQ.CUOTA in database form
};

// 12.000 tons for 365 days at 0,90 euros a day per 100 tons, over 2 ships:
// 12.000 x 365 x 0,90 / 100 / 2 = 19.710.
const CasoProducto kProductos[] = {
    {"importe_por_entero", {{u"BASE"_s, u"1234.56"_s}, {u"EJERCICIO"_s, u"3"_s}}, u"LIQ.BASE LIQ.EJERCICIO", u"3703.68"},
    {"tonelaje_dias_y_buques", {{u"BASE"_s, u"12000"_s}, {u"EJERCICIO"_s, u"2"_s}, {u"LIMITE"_s, u"365"_s}},
     u"LIQ.BASE LIQ.LIMITE @IMPORTE_DIA 0.01 /LIQ.EJERCICIO", u"19710"},
    // 0,01 x 0,5 = 0,005, rounded half away from zero: 0,01; and -0,01.
    {"redondeo", {{u"BASE"_s, u"0.01"_s}}, u"LIQ.BASE 0.5", u"0.01"},
    {"redondeo_negativo", {{u"BASE"_s, u"0.01"_s}}, u"-LIQ.BASE 0.5", u"-0.01"},
    {"porcentaje_decimal", {{u"BASE"_s, u"1000"_s}, {u"PORCENTAJE"_s, u"12.345"_s}}, u"LIQ.BASE LIQ.PORCENTAJE 0.01",
     u"123.45"},
    {"factor_vacio", {{u"BASE"_s, u"1000"_s}}, u"LIQ.BASE LIQ.EJERCICIO", u""},
    {"divisor_cero", {{u"BASE"_s, u"1000"_s}}, u"LIQ.BASE / LIQ.EJERCICIO", u""},
};

class Producto : public ::testing::TestWithParam<CasoProducto> {};

// Rounding only at the end is what the percentage case shows: 1000 x 12.345 x 0.01 is 123.45,
// whereas rounding 12.345 to 12.35 first would give 123.5. When EJERCICIO is empty, as factor or
// as divisor, the result is empty too, not 0 and not the product of the remaining terms.
TEST_P(Producto, MultiplicaYDivideEnFraccionesYRedondeaUnaVez) {
  const MotorReglas motor = motorCon(u"LIQ.CUOTA | PRODUCTO | "_s + QString::fromUtf16(GetParam().terminos));
  // Errors found while the engine was built stop the test here; otherwise a rejected formula would
  // look like a wrong or empty amount.
  ASSERT_TRUE(motor.colErrores().isEmpty()) << motor.colErrores().join(u'\n').toStdString();
  const DefinicionesRegistrosPrueba defs = definicionesDeclaracion();
  const RegistroPtr raiz = defs.objDefinicion(u"DECLARACION"_s)->objNuevoRegistro();
  poner(raiz, u"LIQ"_s, GetParam().liq);
  motor.CalcularDeclaracion(raiz);
  EXPECT_EQ(valor(raiz, u"LIQ"_s, u"CUOTA"_s), QString::fromUtf16(GetParam().resultado));
}

INSTANTIATE_TEST_SUITE_P(Casos, Producto, ::testing::ValuesIn(kProductos),
                         [](const ::testing::TestParamInfo<CasoProducto>& i) { return i.param.nombre; });

// ESTADO(n) holds when state n does; MARCA(X) when REG_FIS.X is ticked, a
// mark the record does not define reading as unticked. A page reads the
// marks of its own copy of REG_FIS.
TEST(CondicionesDeclaracion, EstadosYMarcas) {
  // Four rules write the same field and the first whose condition holds decides; the last has no
  // condition and serves as the default. Each rule gives a different constant, so the value of
  // CUOTA tells which one was applied.
  const MotorReglas motor =
      motorCon(lineas({u"LIQ.CUOTA | SUMA | 1 | | ESTADO(14)"_s, u"LIQ.CUOTA | SUMA | 2 | | MARCA(UTE)"_s,
                       u"LIQ.CUOTA | SUMA | 3 | | MARCA(NO_DEFINIDA) O ESTADO(18)"_s, u"LIQ.CUOTA | SUMA | 4"_s}),
               lineas({u"14 | REG_FIS.SOC_PATR"_s, u"18 | REG_FIS.REG_TRIB_EMP_TR_MAR"_s}));
  ASSERT_TRUE(motor.colErrores().isEmpty()) << motor.colErrores().join(u'\n').toStdString();
  const DefinicionesRegistrosPrueba defs = definicionesDeclaracion();
  struct Caso {
    QList<QPair<QString, QString>> marcas;
    const char16_t* cuota;
  };
  // With SOC_PATR and UTE both ticked, rules 1 and 2 both hold and the answer is 1, by order. The
  // last case reaches 3 through state 18 alone, because the undefined mark on the other side of
  // the O counts as unticked and does not spoil the condition.
  const std::vector<Caso> casos = {{{}, u"4"},
                                   {{{u"SOC_PATR"_s, u"1"_s}, {u"UTE"_s, u"1"_s}}, u"1"},
                                   {{{u"UTE"_s, u"1"_s}}, u"2"},
                                   {{{u"REG_TRIB_EMP_TR_MAR"_s, u"1"_s}}, u"3"}};
  // A new declaration for each case, so no mark or amount is left from the case before.
  for (const Caso& c : casos) {
    const RegistroPtr raiz = defs.objDefinicion(u"DECLARACION"_s)->objNuevoRegistro();
    poner(raiz, u"REG_FIS"_s, c.marcas);
    motor.CalcularDeclaracion(raiz);
    EXPECT_EQ(valor(raiz, u"LIQ"_s, u"CUOTA"_s), QString::fromUtf16(c.cuota));
  }
  // A page holding a copy of REG_FIS and LIQ reads its copy's marks.
  const RegistroPtr raiz = defs.objDefinicion(u"DECLARACION"_s)->objNuevoRegistro();
  ColeccionRegistros pagina;
  const RegistroPtr regimenes = RegistroDatos::objRegistroDeclaracion(raiz, u"REG_FIS"_s)->objCopia(0);
  // Only the copy is ticked. The declaration's own REG_FIS stays without marks, so reading it
  // instead would give 4, the default, and not 2.
  regimenes->booValor(u"UTE"_s, true);
  pagina.Agregar(regimenes);
  const RegistroPtr liq = RegistroDatos::objRegistroDeclaracion(raiz, u"LIQ"_s)->objCopia(0);
  pagina.Agregar(liq);
  // The result is written to the page's copy of LIQ, which is why the check reads liq and not the
  // declaration.
  motor.Calcular(pagina, raiz);
  EXPECT_EQ(liq->strValor(u"CUOTA"_s), u"2"_s);
}

// A state named by two rows is decided by its first row, both where a
// formula asks ESTADO(n) and where the declaration's state is worked out:
// the two never disagree, whichever row holds.
TEST(CondicionesDeclaracion, UnEstadoDeDosFilasLoDecideLaPrimeraEnTodas) {
  // CUOTA turns the state into a number, 1 when ESTADO(14) holds and 2 when it does not, so the
  // formula's view can be compared with the answer of booEstado.
  const MotorReglas motor = motorCon(lineas({u"LIQ.CUOTA | SUMA | 1 | | ESTADO(14)"_s, u"LIQ.CUOTA | SUMA | 2"_s}),
                                     lineas({u"14 | REG_FIS.SOC_PATR"_s, u"14 | REG_FIS.UTE"_s}));
  ASSERT_TRUE(motor.colErrores().isEmpty()) << motor.colErrores().join(u'\n').toStdString();
  const DefinicionesRegistrosPrueba defs = definicionesDeclaracion();
  struct Caso {
    QList<QPair<QString, QString>> marcas;
    bool estado;
  };
  // The third case is the one that matters: joining the two rows with an "or" would make the state
  // true there, while the first row alone leaves it false and CUOTA at 2.
  const std::vector<Caso> casos = {{{}, false},
                                   {{{u"SOC_PATR"_s, u"1"_s}}, true},
                                   {{{u"UTE"_s, u"1"_s}}, false},  // only the second row holds
                                   {{{u"SOC_PATR"_s, u"1"_s}, {u"UTE"_s, u"1"_s}}, true}};
  for (size_t i = 0; i < casos.size(); ++i) {
    SCOPED_TRACE(i);
    const RegistroPtr raiz = defs.objDefinicion(u"DECLARACION"_s)->objNuevoRegistro();
    poner(raiz, u"REG_FIS"_s, casos[i].marcas);
    motor.CalcularDeclaracion(raiz);
    // Both views are checked against the same expected value on the same declaration, so one of
    // them cannot change without the other and still pass.
    EXPECT_EQ(motor.booEstado(14, raiz), casos[i].estado);
    EXPECT_EQ(valor(raiz, u"LIQ"_s, u"CUOTA"_s), casos[i].estado ? u"1"_s : u"2"_s);
  }
}

// A row that the reader must refuse, with the kind of row it is read as and the message expected.
struct Defecto {
  const char* nombre;
  Clase clase;
  const char16_t* fila;
  // The text without its origin; the test puts "t:1: " in front, from the origin passed to
  // leerFilas and the number of the row.
  const char16_t* error;
};

const Defecto kDefectos[] = {
    {"estado_desconocido", Clase::Formulas, u"LIQ.CUOTA | SUMA | 1 | | ESTADO(16)", u"estado no válido: 16"},
    {"marca_sin_nombre", Clase::Formulas, u"LIQ.CUOTA | SUMA | 1 | | MARCA(1X)", u"marca no válida: 1X"},
    {"divide_fuera_de_un_producto", Clase::Formulas, u"LIQ.CUOTA | SUMA | LIQ.BASE /LIQ.LIMITE",
     u"sólo un producto tiene términos que dividen"},
    {"divisor_sin_termino", Clase::Formulas, u"LIQ.CUOTA | PRODUCTO | LIQ.BASE /", u"signo sin término en: LIQ.BASE /"},
    {"dias_de_un_solo_campo", Clase::Formulas, u"LIQ.EJERCICIO | DIAS | LIQ.FECHA",
     u"un número de días toma dos campos de fecha, sin signo: el inicio y el fin"},
    {"dias_con_signo", Clase::Formulas, u"LIQ.EJERCICIO | DIAS | LIQ.FECHA -LIQ.FECHA",
     u"un número de días toma dos campos de fecha, sin signo: el inicio y el fin"},
    {"dias_de_un_numero", Clase::Formulas, u"LIQ.EJERCICIO | DIAS | LIQ.FECHA 20031231",
     u"un número de días toma dos campos de fecha, sin signo: el inicio y el fin"},
    {"estado_de_un_estado", Clase::Estados, u"15 | ESTADO(14)", u"un estado no puede depender de otro estado"},
};

class Defectuosas : public ::testing::TestWithParam<Defecto> {};

// The whole list of errors is compared, so a bad row must give exactly one message and no others
// that follow from it. No engine is built: these defects are caught while the rows are read.
TEST_P(Defectuosas, SeRechazan) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  EXPECT_FALSE(leerFilas(lector, GetParam().clase, QString::fromUtf16(GetParam().fila), u"t"_s));
  EXPECT_EQ(lector.colErrores(), QStringList{u"t:1: "_s + QString::fromUtf16(GetParam().error)});
}

INSTANTIATE_TEST_SUITE_P(Filas, Defectuosas, ::testing::ValuesIn(kDefectos),
                         [](const ::testing::TestParamInfo<Defecto>& i) { return i.param.nombre; });

}  // namespace
