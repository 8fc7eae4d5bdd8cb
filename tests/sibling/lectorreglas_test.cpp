/*
 * Checks how a LectorReglas turns rows of rule text into entries of a TablaReglas, and what it
 * reports when a row is bad. Rows reach the reader in three ways: as a block of text through
 * leerFilas, one at a time through booAgregarFila, or from the tables of a definitions database
 * through booLeerBaseDatos. The reader fills the table it was built on and gathers its messages in
 * colErrores, so the tests look at both after each reading. Tests and cases that need a clean
 * start build a new pair, table first, because rows and errors add up in them.
 */
#include "declaracionprueba.h"

#include "basedefinicionesprueba.h"

#include "sibling/conexionbd.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

using Clase = LectorReglas::Clase;
using Operando = TablaReglas::Operando;

// Sets only the record and the field and leaves the rest of the operand at its defaults, which is
// what a plain reference such as PYG.TOTAL has to compare equal to.
Operando campo(const QString& registro, const QString& nombre) {
  Operando o;
  o.registro = registro;
  o.campo = nombre;
  return o;
}

}  // namespace

TEST(LectorReglas, LeeFormulasConSusTerminos) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  // The rows mix cases, spacing and optional columns on purpose: the operation may be in lower
  // case, a sign may touch its term or stand apart, and an empty fourth column still keeps the
  // condition in the fifth.
  const QString texto = lineas({
      u"PYG.TOTAL | SUMA | +Ing.Ventas -ING.DEVOLUCIONES + ING.OTROS - @DEDUCCION_FIJA"_s,
      u"PYG.RESULTADO | diferencia | PYG.TOTAL - 100.50 |  | DECLARACION.MODELO = \"201\" O REG_FIS.SOC_PATR Y NO VACIO(PYG.TOTAL)"_s,
      u"LIQ.CUOTA | TASA | LIQ.BASE | @TIPO_GENERAL"_s,
      u"LIQ.NIF | COPIA | DAT_IDEN_EMP_G.CIF"_s,
      u"PER.TOTAL | SUMA | PER.FILAS[].PERDIDA"_s,
      u"LIQ.APLICADA | MINIMO | LIQ.SOLICITADA LIQ.LIMITE"_s,
  });
  // A failure here stops the test and prints the reader's own errors, since the checks below index
  // straight into the formulas.
  ASSERT_TRUE(leerFilas(lector, Clase::Formulas, texto, u"REGLAS_FORMULAS"_s))
      << lector.colErrores().join(u'\n').toStdString();
  const auto& f = tabla.colFormulas();
  ASSERT_EQ(f.size(), 6);

  EXPECT_EQ(f[0].destino, campo(u"PYG"_s, u"TOTAL"_s));
  // The origin is the name given to leerFilas plus the row's number counted from 1, so the first
  // row is REGLAS_FORMULAS:1.
  EXPECT_EQ(f[0].origen, u"REGLAS_FORMULAS:1"_s);
  ASSERT_EQ(f[0].terminos.size(), 4);
  // Each sign goes with the term after it, and names come out in upper case: Ing.Ventas is read as
  // ING.VENTAS with sign 1, and @DEDUCCION_FIJA keeps its @ and takes -1.
  const std::vector<std::pair<int, QString>> esperados = {
      {1, u"ING.VENTAS"_s}, {-1, u"ING.DEVOLUCIONES"_s}, {1, u"ING.OTROS"_s}, {-1, u"@DEDUCCION_FIJA"_s}};
  for (size_t i = 0; i < esperados.size(); ++i) {
    EXPECT_EQ(f[0].terminos[i].signo, esperados[i].first);
    EXPECT_EQ(f[0].terminos[i].operando.strTexto(), esperados[i].second);
  }

  EXPECT_EQ(f[1].operacion, TablaReglas::Operacion::Diferencia);
  EXPECT_EQ(f[1].terminos[1].operando.tipo, Operando::Tipo::Numero);
  EXPECT_EQ(f[1].terminos[1].signo, -1);
  // Y binds tighter than O, so the condition is a list of alternatives, each a list of terms that
  // must hold together. Here the first alternative is the comparison with "201" alone, and the
  // second joins REG_FIS.SOC_PATR with NO VACIO(PYG.TOTAL).
  ASSERT_EQ(f[1].condicion.alternativas.size(), 2);
  EXPECT_EQ(f[1].condicion.alternativas[0].size(), 1);
  EXPECT_EQ(f[1].condicion.alternativas[0][0].operador, u"="_s);
  EXPECT_EQ(f[1].condicion.alternativas[0][0].derecha->tipo, Operando::Tipo::Texto);
  EXPECT_EQ(f[1].condicion.alternativas[0][0].derecha->valor, u"201"_s);
  ASSERT_EQ(f[1].condicion.alternativas[1].size(), 2);
  // A field standing alone as a condition is a term with no operator.
  EXPECT_TRUE(f[1].condicion.alternativas[1][0].operador.isEmpty());
  EXPECT_TRUE(f[1].condicion.alternativas[1][1].negada);
  EXPECT_EQ(f[1].condicion.alternativas[1][1].funcion, u"VACIO"_s);

  EXPECT_EQ(f[2].operacion, TablaReglas::Operacion::Tasa);
  // The percentage of a rate comes from the fourth column and is kept apart from the terms, as a
  // parameter here.
  EXPECT_EQ(f[2].factor->strTexto(), u"@TIPO_GENERAL"_s);
  EXPECT_EQ(f[3].operacion, TablaReglas::Operacion::Copia);
  // Empty brackets after the list's name ask for the total of a field over its rows:
  // PER.FILAS[].PERDIDA keeps FILAS as the list.
  EXPECT_EQ(f[4].terminos[0].operando.tipo, Operando::Tipo::TotalLista);
  EXPECT_EQ(f[4].terminos[0].operando.lista, u"FILAS"_s);
  // Operands separated by a blank alone, with no sign between them, are still two terms.
  EXPECT_EQ(f[5].terminos.size(), 2);
  // Both parameters are used by formulas but no parameter row has been read, so they are listed as
  // unknown, without their @.
  EXPECT_EQ(tabla.colParametrosDesconocidos(), (QStringList{u"DEDUCCION_FIJA"_s, u"TIPO_GENERAL"_s}));
}

TEST(LectorReglas, LeeValidacionesEstadosParametrosYTablasDeDeducciones) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  // The columns are record, field, number, condition, type, group and text. The first row stops
  // after the condition to test the defaults, the second fills them all.
  EXPECT_TRUE(leerFilas(lector, Clase::Validaciones,
                        lineas({u"pyg | total | 3 | PYG.TOTAL < 0"_s,
                                u"REL_ADM_LST | NIF | 1 | NIF_INVALIDO(REL_ADM_LST.NIF) | 2 | ADMIN | revise"_s}),
                        u"v"_s));
  EXPECT_TRUE(leerFilas(lector, Clase::Estados, u"14 | REG_FIS.SOC_PATR"_s, u"e"_s));
  EXPECT_TRUE(leerFilas(lector, Clase::Parametros, u"tipo_general | 32,5 | Norma, art. 29"_s, u"p"_s));
  EXPECT_TRUE(leerFilas(lector, Clase::DeduccionesConceptos, deduccionesConceptosPrueba(), u"c"_s));
  ASSERT_EQ(tabla.colValidaciones().size(), 2);
  const auto& v0 = tabla.colValidaciones()[0];
  EXPECT_EQ(v0.registro, u"PYG"_s);
  EXPECT_EQ(v0.campo, u"TOTAL"_s);
  EXPECT_EQ(v0.grupo, u"PYG"_s);  // the record's name by default
  // With no fifth column the type is 1.
  EXPECT_EQ(v0.tipo, 1);
  const auto& v1 = tabla.colValidaciones()[1];
  EXPECT_EQ(v1.grupo, u"ADMIN"_s);
  EXPECT_EQ(v1.tipo, 2);
  EXPECT_EQ(v1.texto, u"revise"_s);
  EXPECT_EQ(v1.condicion.alternativas[0][0].funcion, u"NIF_INVALIDO"_s);
  ASSERT_EQ(tabla.colEstados().size(), 1);
  EXPECT_EQ(tabla.colEstados()[0].numero, 14);
  // Parameters are found whatever the case of the name asked for: the row says tipo_general, and
  // both Tipo_General and TIPO_GENERAL reach it.
  ASSERT_NE(tabla.objParametro(u"Tipo_General"_s), nullptr);
  EXPECT_EQ(tabla.objParametro(u"TIPO_GENERAL"_s)->valor, u"32.5"_s);
  EXPECT_TRUE(tabla.colParametrosDesconocidos().isEmpty());
  // Deduction rows are kept under the name of their table and read by column name, unlike the
  // rules above, which have types of their own.
  const auto conceptos = tabla.colFilas(u"ded_conceptos"_s);
  ASSERT_EQ(conceptos.size(), 5);
  EXPECT_EQ(conceptos[1].value(u"COD_CONCEPTO"_s), u"BE01"_s);
  EXPECT_EQ(conceptos[0].value(u"TIPO"_s), u""_s);
}

TEST(LectorReglas, UnValorDeParametroEsUnNumeroConSignoYComaOPuntoDecimal) {
  const std::vector<std::pair<QString, std::optional<QString>>> casos = {
      {u"100"_s, u"100"_s},       {u"32,5"_s, u"32.5"_s},   {u"+7"_s, u"7"_s},
      {u"-0.35"_s, u"-0.35"_s},   {u"007.50"_s, u"007.50"_s}, {u"1."_s, std::nullopt},
      {u".5"_s, std::nullopt},    {u"1,2,3"_s, std::nullopt}, {u"1e5"_s, std::nullopt},
      {u"+"_s, std::nullopt},     {u"--1"_s, std::nullopt},   {u"1 2"_s, std::nullopt},
      {u"\u0663"_s, std::nullopt}, {u"12a"_s, std::nullopt},
  };
  for (const auto& [valor, esperado] : casos) {
    SCOPED_TRACE(valor.toStdString());
    TablaReglas tabla;
    LectorReglas lector(tabla);
    EXPECT_EQ(lector.booAgregarFila(Clase::Parametros, {u"TIPO"_s, valor, u"Ley"_s}, u"p:1"_s), esperado.has_value());
    const TablaReglas::Parametro* p = tabla.objParametro(u"TIPO"_s);
    // A refused row must leave no parameter behind, and an accepted one must be found before its
    // value is compared.
    ASSERT_EQ(p != nullptr, esperado.has_value());
    if (p) {
      EXPECT_EQ(p->valor, *esperado);
    }
  }
}

TEST(LectorReglas, RechazaFilasDefectuosasYSigueConLasDemas) {
  struct Caso {
    Clase clase;
    QString fila;
    QString error;
  };
  // Each row has a single defect, and the text beside it is only the part of the message that
  // identifies it, so the rest of the wording may change.
  const std::vector<Caso> casos = {
      {Clase::Formulas, u"PYG | SUMA | A.B"_s, u"referencia no válida"_s},
      {Clase::Formulas, u"@P | SUMA | A.B"_s, u"el destino ha de ser un campo"_s},
      {Clase::Formulas, u"P.X | RESTA | A.B"_s, u"operación desconocida"_s},
      {Clase::Formulas, u"P.X | SUMA | "_s, u"no tiene términos"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B - - C.D"_s, u"dos signos"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B -"_s, u"signo sin término"_s},
      {Clase::Formulas, u"P.X | SUMA | \"texto\""_s, u"un texto no puede sumarse"_s},
      {Clase::Formulas, u"P.X | TASA | A.B"_s, u"la tasa no tiene porcentaje"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B | 35"_s, u"sólo una tasa"_s},
      {Clase::Formulas, u"P.X | COPIA | -A.B"_s, u"una copia toma un solo campo"_s},
      {Clase::Formulas, u"P.X | COPIA | A.B C.D"_s, u"una copia toma un solo campo"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B | | A.B = "_s, u"falta el segundo operando"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B | | A.B = 1 PERO C.D"_s, u"se esperaba Y u O"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B | | VACIO(A.B"_s, u"paréntesis"_s},
      {Clase::Formulas, u"P.X | SUMA | A.B | | A.B = \"sin cerrar"_s, u"comillas sin cerrar"_s},
      {Clase::Validaciones, u"P | X | | A.B > 0"_s, u"falta el número"_s},
      {Clase::Validaciones, u"P | X | 1 | "_s, u"falta la condición"_s},
      {Clase::Validaciones, u"P | X | 1 | A.B > 0 | grave"_s, u"tipo no válido"_s},
      {Clase::Validaciones, u"P | X | 1 | VACIO(@P)"_s, u"necesita un campo"_s},
      {Clase::Estados, u"catorce | A.B"_s, u"número de estado no válido"_s},
      {Clase::Parametros, u"TIPO | 32,5 |"_s, u"no dice su fuente"_s},
      {Clase::Parametros, u"TIPO | mucho | Ley"_s, u"no es un número"_s},
      {Clase::DeduccionesConfiguracion, u"X | N | | L | D | C | NORMATIVA"_s, u"falta OBJ_MAESTRO"_s},
      {Clase::DeduccionesConceptos, u"M | F | | C | | | 1998 | 2002 | quince | Ley"_s, u"PLAZO no es un número entero"_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila.toStdString());
    // A new table and reader for each case keep the count of errors at one.
    TablaReglas tabla;
    LectorReglas lector(tabla);
    // The row is split first and passed with an origin made up for the test, T:7, which must come
    // back at the start of the message.
    EXPECT_FALSE(lector.booAgregarFila(caso.clase, filasDe(caso.fila).value(0), u"T:7"_s));
    ASSERT_EQ(lector.colErrores().size(), 1);
    EXPECT_TRUE(lector.colErrores()[0].startsWith(u"T:7: "_s)) << lector.colErrores()[0].toStdString();
    EXPECT_TRUE(lector.colErrores()[0].contains(caso.error)) << lector.colErrores()[0].toStdString();
    // A refused row must not leave a half-read formula, validation or parameter in the table.
    EXPECT_TRUE(tabla.colFormulas().isEmpty() && tabla.colValidaciones().isEmpty() && tabla.colParametros().isEmpty());
  }
}

TEST(LectorReglas, LeeLasTablasDeUnaBaseDeDefinicionesEnSuOrden) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(u"QUELTR03.MDB"_s);
  {
    // The block ends the life of this object before the connection below opens the same file.
    BaseDefinicionesPrueba base(ruta);
    base.reglas([](LectorReglas::Clase clase) {
      return clase == LectorReglas::Clase::Formulas ? lineas({u"B.Y | SUMA | B.Z"_s, u"A.X | MAL | A.Y"_s, u"A.X | SUMA | A.Y"_s})
                                                     : QString();
    });
  }
  ConexionBD db;
  // Opened for writing because the second part drops a table through the same connection.
  ASSERT_TRUE(db.booConectar(ruta, ConexionBD::Acceso::Escritura));
  {
    TablaReglas tabla;
    LectorReglas lector(tabla);
    EXPECT_FALSE(lector.booLeerBaseDatos(db));
    // The bad row in the middle is reported by its number and does not stop the reading of the
    // third.
    EXPECT_EQ(lector.colErrores(), QStringList{u"REGLAS_FORMULAS:2: operación desconocida: MAL"_s});
    ASSERT_EQ(tabla.colFormulas().size(), 2);
    // Refused rows count in the numbering: the second formula kept comes from row 3. B.Y also
    // stays before A.X, so the order is that of the table and not alphabetical.
    EXPECT_EQ(tabla.colFormulas()[1].origen, u"REGLAS_FORMULAS:3"_s);
    EXPECT_EQ(tabla.colFormulas()[0].destino.registro, u"B"_s);
  }
  {
    TablaReglas tabla;
    LectorReglas lector(tabla);
    ASSERT_TRUE(db.booEjecutar(u"DROP TABLE REGLAS_ESTADOS"_s));
    // Only the classes in the list are read. A missing table is an error with no row number, and
    // the parameters table, present but without rows, adds none.
    EXPECT_FALSE(lector.booLeerBaseDatos(db, {LectorReglas::Clase::Estados, LectorReglas::Clase::Parametros}));
    EXPECT_EQ(lector.colErrores(),
              QStringList{u"REGLAS_ESTADOS: falta la tabla de reglas en la base de datos de definiciones"_s});
  }
}
