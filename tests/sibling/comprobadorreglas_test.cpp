/*
 * Reads small rule tables and checks that ComprobadorReglas::Comprobar reports what does not fit
 * the fields of the test declaration or the known validation messages. A LectorReglas fills the
 * TablaReglas it was built on, and the check then takes that table together with the map from
 * camposPrueba. Errors come back as a list of texts, most starting with the source name and row
 * number given at reading, such as "T:1:". An empty list means that the rules fit.
 */
#include "declaracionprueba.h"

#include "sibling/comprobadorreglas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// The fields of the test declaration, as the generator knows them.
ComprobadorReglas::Campos camposPrueba() {
  ComprobadorReglas::Campos campos;
  for (const auto& [registro, lista] : registrosDeclaracion()) {
    for (const QString& c : lista) {
      const QStringList p = c.split(u':');
      // Keys join record and field, as in LIQ.NIF. value() gives an empty text for a part the
      // entry lacks, so an entry may stop after its name or second part.
      campos.insert(registro + u'.' + p.value(0), {p.value(1), p.value(2), {}});
    }
  }
  return campos;
}

}  // namespace

TEST(ComprobadorReglas, LasReglasDePruebaCuadranConSusDefiniciones) {
  EXPECT_EQ(ComprobadorReglas::Comprobar(tablaPrueba(), camposPrueba()), QStringList());
}

TEST(ComprobadorReglas, CadaValidacionTieneSuMensaje) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  ASSERT_TRUE(leerFilas(lector, LectorReglas::Clase::Validaciones,
                        lineas({u"ING | VENTAS | 01 | ING.VENTAS < 0"_s, u"ING | VENTAS | 2 | ING.VENTAS < 0 | | LIQ"_s}),
                        u"T"_s));
  // Only message 1 of ING exists. It serves the first row although that row writes 01 and the key
  // is made from "ing". The second row names the group LIQ in its last column, so its message 2 is
  // looked up there and is the one error expected.
  const ComprobadorReglas::Mensajes mensajes{ComprobadorReglas::strClaveMensaje(u"ing"_s, u"1"_s)};
  EXPECT_EQ(ComprobadorReglas::Comprobar(tabla, camposPrueba(), &mensajes),
            QStringList{u"T:2: falta el mensaje 2 del grupo LIQ en MENSAJES_VALIDACION"_s});
}

TEST(ComprobadorReglas, SenalaLoQueLasDefinicionesNoTienen) {
  struct Caso {
    LectorReglas::Clase clase;
    QString fila;
    // Empty when the row must give no error at all.
    QString error;
  };
  using C = LectorReglas::Clase;
  // Each row is read alone, hence row 1 in the texts; the unknown parameter's error carries no
  // position.
  const std::vector<Caso> casos = {
      {C::Formulas, u"ING.TOTL | SUMA | ING.VENTAS"_s, u"T:1: ING.TOTL no es un campo de las definiciones"_s},
      {C::Formulas, u"ING.TOTAL | SUMA | LIQ.NIF"_s, u"T:1: LIQ.NIF no es un número"_s},
      {C::Formulas, u"LIQ.NIF | SUMA | ING.VENTAS"_s, u"T:1: LIQ.NIF no es un número"_s},
      {C::Formulas, u"LIQ.NIF | COPIA | DAT_IDEN_EMP_G.CIF"_s, u""_s},
      // A count of days reads dates and gives a number.
      {C::Formulas, u"LIQ.EJERCICIO | DIAS | LIQ.FECHA INM_LST.FECHA"_s, u""_s},
      {C::Formulas, u"LIQ.EJERCICIO | DIAS | LIQ.FECHA LIQ.BASE"_s, u"T:1: LIQ.BASE no es una fecha"_s},
      {C::Formulas, u"LIQ.NIF | DIAS | LIQ.FECHA INM_LST.FECHA"_s, u"T:1: LIQ.NIF no es un número"_s},
      {C::Formulas, u"INM.TOTAL | SUMA | INM.FILA[].PERDIDA"_s, u"T:1: INM.FILA no es una lista de las definiciones"_s},
      {C::Formulas, u"INM.TOTAL | SUMA | INM.FILAS[].NIF"_s, u"T:1: INM.FILAS[].NIF: las filas no tienen el número NIF"_s},
      {C::Formulas, u"LIQ.CUOTA | TASA | LIQ.BASE | LIQ.NIF"_s, u"T:1: LIQ.NIF no es un número"_s},
      {C::Formulas, u"LIQ.CUOTA | SUMA | LIQ.BASE | | NO REG_FIS.SOCPATR"_s,
       u"T:1: REG_FIS.SOCPATR no es un campo de las definiciones"_s},
      {C::Formulas, u"LIQ.CUOTA | SUMA | @NO_HAY"_s, u"parámetro desconocido: @NO_HAY"_s},
      {C::Validaciones, u"INGRESOS | X | 1 | ING.VENTAS > 0"_s, u"T:1: INGRESOS no es un registro de las definiciones"_s},
      {C::Validaciones, u"ING | VENTA | 1 | ING.VENTAS > 0"_s, u"T:1: ING.VENTA no es un campo de las definiciones"_s},
      {C::Estados, u"14 | REG_FIS.PATRIMONIAL"_s, u"T:1: REG_FIS.PATRIMONIAL no es un campo de las definiciones"_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila.toStdString());
    TablaReglas tabla;
    LectorReglas lector(tabla);
    // The row itself must be readable, so that the error comes from the check and not from the
    // reader. A failure here ends the test with the later cases not run.
    ASSERT_TRUE(leerFilas(lector, caso.clase, caso.fila, u"T"_s)) << lector.colErrores().join(u'\n').toStdString();
    const QStringList errores = ComprobadorReglas::Comprobar(tabla, camposPrueba());
    if (caso.error.isEmpty()) {
      EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
    } else {
      // Looks for the exact text among the errors, so a row may report others besides.
      EXPECT_TRUE(errores.contains(caso.error)) << errores.join(u'\n').toStdString();
    }
  }
}
