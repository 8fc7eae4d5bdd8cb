/*
 * Feeds rule texts and rule files to a LectorReglas and checks what lands in the TablaReglas it
 * was built on. A test makes its table first and then the reader that fills it, so results are
 * read from the table and failures from the reader's own list. Rows are split at "|", and the
 * Clase given with the text, or the file name when a folder is read, decides what the columns
 * mean. A bad row or file makes the call return false without stopping it, so the good ones still
 * reach the table.
 */
#include "sibling/lectorreglas.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

using Clase = LectorReglas::Clase;
using Operando = TablaReglas::Operando;

// Sets just the record and the field and leaves the rest of the operand at its defaults, which is
// how a plain field reference must come out of the reader to compare equal.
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
  const QString texto = uR"(
# Comments and blank lines are skipped.
PYG.TOTAL | SUMA | +Ing.Ventas -ING.DEVOLUCIONES + ING.OTROS - @DEDUCCION_FIJA
PYG.RESULTADO | diferencia | PYG.TOTAL - 100.50 |  | DECLARACION.MODELO = "201" O REG_FIS.SOC_PATR Y NO VACIO(PYG.TOTAL)
LIQ.CUOTA | TASA | LIQ.BASE | @TIPO_GENERAL
LIQ.NIF | COPIA | DAT_IDEN_EMP_G.CIF
PER.TOTAL | SUMA | PER.FILAS[].PERDIDA
LIQ.APLICADA | MINIMO | LIQ.SOLICITADA LIQ.LIMITE
)"_s;
  // Stops here on failure, since the checks below index into the formulas; the reader's own errors
  // are printed to tell which row was refused.
  ASSERT_TRUE(lector.booLeerTexto(Clase::Formulas, texto, u"formulas_prueba.txt"_s))
      << lector.colErrores().join(u'\n').toStdString();
  const auto& f = tabla.colFormulas();
  ASSERT_EQ(f.size(), 6);

  EXPECT_EQ(f[0].destino, campo(u"PYG"_s, u"TOTAL"_s));
  EXPECT_EQ(f[0].origen, u"formulas_prueba.txt:3"_s);
  ASSERT_EQ(f[0].terminos.size(), 4);
  // Signs may touch their term or stand apart, and a first term may carry one too. Names come out
  // in capitals ("Ing.Ventas" gives ING.VENTAS), and a parameter keeps its "@" in strTexto().
  const std::vector<std::pair<int, QString>> esperados = {
      {1, u"ING.VENTAS"_s}, {-1, u"ING.DEVOLUCIONES"_s}, {1, u"ING.OTROS"_s}, {-1, u"@DEDUCCION_FIJA"_s}};
  for (size_t i = 0; i < esperados.size(); ++i) {
    EXPECT_EQ(f[0].terminos[i].signo, esperados[i].first);
    EXPECT_EQ(f[0].terminos[i].operando.strTexto(), esperados[i].second);
  }

  EXPECT_EQ(f[1].operacion, TablaReglas::Operacion::Diferencia);
  EXPECT_EQ(f[1].terminos[1].operando.tipo, Operando::Tipo::Numero);
  EXPECT_EQ(f[1].terminos[1].signo, -1);
  // Y binds tighter than O: the condition splits at O into two alternatives, the first with one
  // comparison and the second with the two parts joined by Y. The empty fourth column before it is
  // the percentage, which a DIFERENCIA does not take.
  ASSERT_EQ(f[1].condicion.alternativas.size(), 2);
  EXPECT_EQ(f[1].condicion.alternativas[0].size(), 1);
  EXPECT_EQ(f[1].condicion.alternativas[0][0].operador, u"="_s);
  EXPECT_EQ(f[1].condicion.alternativas[0][0].derecha->tipo, Operando::Tipo::Texto);
  EXPECT_EQ(f[1].condicion.alternativas[0][0].derecha->valor, u"201"_s);
  ASSERT_EQ(f[1].condicion.alternativas[1].size(), 2);
  // A field standing alone is a condition with no operator. NO marks the part it precedes as
  // negated, and the function's name is kept apart in funcion.
  EXPECT_TRUE(f[1].condicion.alternativas[1][0].operador.isEmpty());
  EXPECT_TRUE(f[1].condicion.alternativas[1][1].negada);
  EXPECT_EQ(f[1].condicion.alternativas[1][1].funcion, u"VACIO"_s);

  EXPECT_EQ(f[2].operacion, TablaReglas::Operacion::Tasa);
  // For a TASA the fourth column is the factor, here a parameter and not a number.
  EXPECT_EQ(f[2].factor->strTexto(), u"@TIPO_GENERAL"_s);
  EXPECT_EQ(f[3].operacion, TablaReglas::Operacion::Copia);
  // "FILAS[].PERDIDA" is read as the total of a field over a list; the list's name is kept without
  // its brackets.
  EXPECT_EQ(f[4].terminos[0].operando.tipo, Operando::Tipo::TotalLista);
  EXPECT_EQ(f[4].terminos[0].operando.lista, u"FILAS"_s);
  // The terms of a MINIMO are parted by a blank alone, with no sign between them.
  EXPECT_EQ(f[5].terminos.size(), 2);
  // Parameters that formulas name and no parameter row has defined are listed without their "@".
  EXPECT_EQ(tabla.colParametrosDesconocidos(), (QStringList{u"DEDUCCION_FIJA"_s, u"TIPO_GENERAL"_s}));
}

TEST(LectorReglas, LeeValidacionesYParametros) {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  // The columns are record, field, number and condition, then an optional type, group and text.
  // The first row stops at the condition, so its type must come out as 1 and its group as the
  // record's name.
  EXPECT_TRUE(lector.booLeerTexto(Clase::Validaciones,
                                  u"pyg | total | 3 | PYG.TOTAL < 0\n"
                                  u"REL_ADM_LST | NIF | 1 | NIF_INVALIDO(REL_ADM_LST.NIF) | 2 | ADMIN | revise\n"_s,
                                  u"v"_s));
  // A second call on the same reader adds to the same table. The decimal comma becomes a point, so
  // "32,5" is held as "32.5".
  EXPECT_TRUE(lector.booLeerTexto(Clase::Parametros, u"tipo_general | 32,5 | Norma, art. 29\n"_s, u"p"_s));
  ASSERT_EQ(tabla.colValidaciones().size(), 2);
  const auto& v0 = tabla.colValidaciones()[0];
  EXPECT_EQ(v0.registro, u"PYG"_s);
  EXPECT_EQ(v0.campo, u"TOTAL"_s);
  EXPECT_EQ(v0.grupo, u"PYG"_s);  // the record's name by default
  EXPECT_EQ(v0.tipo, 1);
  const auto& v1 = tabla.colValidaciones()[1];
  EXPECT_EQ(v1.grupo, u"ADMIN"_s);
  EXPECT_EQ(v1.tipo, 2);
  EXPECT_EQ(v1.texto, u"revise"_s);
  EXPECT_EQ(v1.condicion.alternativas[0][0].funcion, u"NIF_INVALIDO"_s);
  // The row says "tipo_general" and both lookups use other letters, so names match without regard
  // to case. The assertion guards the pointer used on the next line.
  ASSERT_NE(tabla.objParametro(u"Tipo_General"_s), nullptr);
  EXPECT_EQ(tabla.objParametro(u"TIPO_GENERAL"_s)->valor, u"32.5"_s);
  EXPECT_TRUE(tabla.colParametrosDesconocidos().isEmpty());
}

TEST(LectorReglas, RechazaFilasDefectuosasYSigueConLasDemas) {
  struct Caso {
    Clase clase;
    QString fila;
    QString error;
  };
  // The third text is a fragment of the expected message, not all of it. Rows that test a
  // formula's condition leave the percentage column empty, because a SUMA with one, as in "A.B |
  // 35", is refused for that reason first.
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
      {Clase::Parametros, u"TIPO | 32,5 |"_s, u"no dice su fuente"_s},
      {Clase::Parametros, u"TIPO | mucho | Ley"_s, u"no es un número"_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila.toStdString());
    // A new table and reader for each case keep the counts below to that case's two rows.
    TablaReglas tabla;
    LectorReglas lector(tabla);
    const QString texto = caso.fila + u"\n"_s + (caso.clase == Clase::Parametros ? u"BIEN | 1 | Ley"_s
                                                : caso.clase == Clase::Formulas  ? u"P.Y | SUMA | A.B"_s
                                                                                 : u"P | Y | 1 | A.B > 0"_s);
    EXPECT_FALSE(lector.booLeerTexto(caso.clase, texto, u"f.txt"_s));
    // One bad row gives one error, with no further ones caused by it.
    ASSERT_EQ(lector.colErrores().size(), 1);
    // Line numbers count from 1 and stand between the file's name and the message.
    EXPECT_TRUE(lector.colErrores()[0].startsWith(u"f.txt:1: "_s)) << lector.colErrores()[0].toStdString();
    EXPECT_TRUE(lector.colErrores()[0].contains(caso.error)) << lector.colErrores()[0].toStdString();
    // Adding the three sizes serves any class: the good row was stored and the bad one left
    // nothing behind.
    EXPECT_EQ(tabla.colFormulas().size() + tabla.colValidaciones().size() + tabla.colParametros().size(), 1);
  }
}

TEST(LectorReglas, LeeLosFicherosDeUnaCarpetaPorSuNombre) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The QFile closes when the lambda ends, so the content is on disk before the folder is read. A
  // failed assertion leaves just the lambda, not the test.
  auto escribir = [&](const QString& nombre, const QByteArray& contenido) {
    QFile f(dir.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  };
  // The start of the name chooses the class, whatever its case or that of the extension.
  // "notas.txt" fits no class and is passed over without an error.
  escribir(u"formulas_pyg.txt"_s, "A.X | SUMA | A.Y\n");
  escribir(u"Validaciones_pyg.TXT"_s, "A | X | 1 | A.X < 0\n");
  // The bytes C3 91 are "Ñ" in UTF-8, looked up below as TAMAÑO.
  escribir(u"parametros.txt"_s, "TAMA\xc3\x91O | 1 | Ley\n");
  escribir(u"notas.txt"_s, "not a rule file\n");
  // FF cannot occur in UTF-8, so the file is refused as a whole.
  escribir(u"formulas_roto.txt"_s, "A.X | SUMA | \xff\n");
  TablaReglas tabla;
  LectorReglas lector(tabla);
  EXPECT_FALSE(lector.booLeerCarpeta(dir.path()));
  // A failure of the whole file names the file with no line number.
  EXPECT_EQ(lector.colErrores(), QStringList{u"formulas_roto.txt: el fichero no está en UTF-8"_s});
  EXPECT_EQ(tabla.colFormulas().size(), 1);
  EXPECT_EQ(tabla.colValidaciones().size(), 1);
  EXPECT_NE(tabla.objParametro(u"TAMAÑO"_s), nullptr);
}
