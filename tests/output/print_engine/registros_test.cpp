// Records of the print-data file whose sources the generated definitions do
// not hold yet (boxes of every type, the foreign companies, the deduction
// details, the descriptions): a copy of the definitions database is given
// them by hand, in the names the print data asks for.

#include "entornoimpresion.h"

#include "output/print_engine/clsimpresion.h"
#include "output/print_engine/clsimpresion02.h"
#include "output/print_engine/mensajesimpresion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Empty strings become an unquoted NULL, the rest go between single quotes as they stand, so a
// value given here must hold no apostrophe. For example {"200N", ""} gives ('200N', NULL).
QString fila(const QStringList& valores) {
  QStringList citados;
  for (const QString& v : valores) citados << (v.isEmpty() ? u"NULL"_s : u"'"_s + v + u"'"_s);
  return u"("_s + citados.join(u", "_s) + u")"_s;
}

// Boxes of every type in section PRUEBA of model 200 (and 200B), on fields of
// the declaration's records; the types the records lack are added.
QStringList sqlCasillas() {
  // The section is opened for model 200 with the types N, B and A, which the box rows below join
  // into one name: 200N, 200B and 200A. PRUEBA_NE, PRUEBA_N3 and PRUEBA_PR have to be added as
  // fields before boxes 5, 6 and 7 can point at them.
  QStringList sql{
      u"INSERT INTO DefRegistros_Campos (REGISTRO, ORDEN, CAMPO, TIPO, CONTADOR, DES_CAS, DES_EUS) VALUES "
      "('DAT_IDEN_DEC_G', 91, 'PRUEBA_NE', 'NE', 99101, 'Entero', 'Osoa'), "
      "('DAT_IDEN_DEC_G', 92, 'PRUEBA_N3', 'N3', 99102, 'Tres decimales', 'Hiru hamartar'), "
      "('DAT_IDEN_DEC_G', 93, 'PRUEBA_PR', 'PR', 99103, 'Porcentaje', 'Ehunekoa')"_s,
      u"INSERT INTO APARTADOS_PDF (MODELO, TIPO, APARTADO) VALUES ('200', 'N', 'PRUEBA'), ('200', 'B', 'PRUEBA'), "
      "('200', 'A', 'PRUEBA')"_s};
  // Columns are model, box number, counter, record, field and type. Two rows are there to be left
  // out: number 0 on FECHA_FIN, which gives no line even with a value, and number 11 with the type
  // XX, which gives a message. Counter 1580 is repeated under the three models for the test of the
  // moved box.
  const QList<QStringList> maestros{
      {u"200N"_s, u"1"_s, u"99001"_s, u"PERSONA_CON"_s, u"APEL_NOM"_s, u"TX"_s},
      {u"200N"_s, u"2"_s, u"99002"_s, u"ACTIVIDADES"_s, u"EPI_PRINC"_s, u"EP"_s},
      {u"200N"_s, u"3"_s, u"99003"_s, u"REG_FIS"_s, u"SOC_PATR"_s, u"MR"_s},
      {u"200N"_s, u"4"_s, u"99004"_s, u"DAT_IDEN_DEC_G"_s, u"PERSONAL_FIJO"_s, u"N0"_s},
      {u"200N"_s, u"5"_s, u"99005"_s, u"DAT_IDEN_DEC_G"_s, u"PRUEBA_NE"_s, u"NE"_s},
      {u"200N"_s, u"6"_s, u"99006"_s, u"DAT_IDEN_DEC_G"_s, u"PRUEBA_N3"_s, u"N3"_s},
      {u"200N"_s, u"7"_s, u"99007"_s, u"DAT_IDEN_DEC_G"_s, u"PRUEBA_PR"_s, u"PR"_s},
      {u"200N"_s, u"8"_s, u"99008"_s, u"DAT_IDEN_DEC_G"_s, u"FECHA_INI"_s, u"FE"_s},
      {u"200N"_s, u"9"_s, u"99009"_s, u"DECLARACION"_s, u"RENUNCIA_DEVOLUCION"_s, u"MR"_s},
      {u"200N"_s, u"0"_s, u"99010"_s, u"DAT_IDEN_DEC_G"_s, u"FECHA_FIN"_s, u"FE"_s},
      {u"200N"_s, u"11"_s, u"99011"_s, u"DAT_IDEN_DEC_G"_s, u"PERSONAL_NO_FIJO"_s, u"XX"_s},
      {u"200N"_s, u"12"_s, u"1580"_s, u"DAT_IDEN_DEC_G"_s, u"COMPLEMENTARIA"_s, u"MR"_s},
      {u"200B"_s, u"12"_s, u"1580"_s, u"DAT_IDEN_DEC_G"_s, u"COMPLEMENTARIA"_s, u"MR"_s},
      {u"200A"_s, u"12"_s, u"1580"_s, u"DAT_IDEN_DEC_G"_s, u"COMPLEMENTARIA"_s, u"MR"_s},
  };
  // The section name is not in the rows, so it is put between m[0] and m[1] to match the column
  // order of the INSERT.
  for (const QStringList& m : maestros)
    sql << u"INSERT INTO LST_MAESTRO (MODELO, APARTADO, PARTIDA, CONTADOR, NOMBRE, CAMPO, TIPO) VALUES "_s +
               fila({m[0], u"PRUEBA"_s, m[1], m[2], m[3], m[4], m[5]});
  return sql;
}

// One box, the value put in it and the line it should give. Just the fields named in `esperado`
// are compared, so a case can leave out those it is not about.
struct CasoCasilla {
  const char* nombre;
  const char* registro;
  const char* campo;
  // Text as the record takes it; "" means that nothing is put in the field, not that an empty
  // value is.
  const char* valor;
  const char* tipo;       // record type of the line; "" when no line is written
  const char* partida;
  QStringList esperado;   // "FIELD=value" of the line, trimmed
};

class Casilla : public ::testing::TestWithParam<CasoCasilla> {};

// One value is put in a new declaration of model 200, the file is generated, and its A03 lines are
// searched for the one that box should give. The other boxes of the section get no value from the
// test, so a second line would show that a box without value was written.
TEST_P(Casilla, SuRegistroA03SegunSuTipo) {
  const CasoCasilla& c = GetParam();
  // The definitions are built anew for each case, so no value or message is left over from the
  // case before.
  EntornoImpresion e(sqlCasillas());
  ASSERT_TRUE(e.booCargado()) << e.interaccion().textos().join(u'\n').toStdString();
  const RegistroPtr dec = e.nuevaDeclaracion(u"200"_s);
  // Looks at the first character: for "" the call is skipped and the field stays as the new
  // declaration has it.
  if (*c.valor) EntornoImpresion::poner(dec, QString::fromUtf8(c.registro), QString::fromUtf8(c.campo), QString::fromUtf8(c.valor));
  // Generation succeeds in spite of box 11: an unknown type is a message, not a failure. No case
  // gives that box a value, so the message comes from its definition alone.
  ASSERT_TRUE(e.booGenerar(dec)) << e.interaccion().textos().join(u'\n').toStdString();
  // The box of an unknown type is told once and left out; nothing else is said.
  EXPECT_EQ(e.interaccion().textos(), QStringList{u"Partida de tipo desconocido: 11-> 'XX'."_s});
  // value(0) yields a default-made message when the list is empty, where an index would read
  // outside it.
  EXPECT_EQ(e.interaccion().mensajes().value(0).icono, Icono::Ninguno);
  QStringList a03;
  // Box numbers are compared as integers, "00012" being 12. The limit of 99 keeps the boxes of
  // PRUEBA, numbered 0 to 12, and drops A03 lines with numbers from 99 up.
  for (const QString& l : e.lineas())
    if (e.formato().strTipoLinea(l).startsWith(u"A03"_s) && e.campo(l, u"PARTIDA"_s).toInt() < 99) a03 << l;
  // A case without a type expects no line at all, and must return here because the checks below
  // read the first one.
  if (!*c.tipo) {
    EXPECT_TRUE(a03.isEmpty()) << a03.join(u'\n').toStdString();
    return;
  }
  // Has to be fatal: first() on an empty list is not allowed.
  ASSERT_EQ(a03.size(), 1) << a03.join(u'\n').toStdString();
  EXPECT_EQ(e.formato().strTipoLinea(a03.first()), QString::fromUtf8(c.tipo));
  EXPECT_EQ(e.campo(a03.first(), u"PARTIDA"_s), QString::fromUtf8(c.partida));
  // The text is cut at the first "=" alone: "MARCA=" asks for an empty field.
  for (const QString& par : c.esperado)
    EXPECT_EQ(e.campo(a03.first(), par.section(u'=', 0, 0)), par.section(u'=', 1)) << par.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Registros, Casilla,
    ::testing::Values(
        CasoCasilla{"TextoSinBlancosAlrededor", "PERSONA_CON", "APEL_NOM", "  Ane Etxeberria ", "A03TX", "00001",
                    {u"DESC_PARTIDA=Ane Etxeberria"_s}},
        CasoCasilla{"Epigrafe", "ACTIVIDADES", "EPI_PRINC", "6531", "A03EP", "00002", {u"EPIGRAFE=6531"_s}},
        CasoCasilla{"EpigrafeDeUnGrupo", "ACTIVIDADES", "EPI_PRINC", "653.3", "A03EP", "00002", {u"EPIGRAFE=653.3"_s}},
        CasoCasilla{"MarcaPuesta", "REG_FIS", "SOC_PATR", "1", "A03MR", "00003", {u"MARCA=X"_s}},
        CasoCasilla{"MarcaQuitadaSeEscribeVacia", "REG_FIS", "SOC_PATR", "0", "A03MR", "00003", {u"MARCA="_s}},
        CasoCasilla{"MarcaDeLaRaiz", "DECLARACION", "RENUNCIA_DEVOLUCION", "1", "A03MR", "00009", {u"MARCA=X"_s}},
        CasoCasilla{"EnteroMedioAlPar", "DAT_IDEN_DEC_G", "PRUEBA_NE", "12.5", "A03N0", "00005",
                    {u"SIGNO=+"_s, u"VALOR=00000000000012"_s}},
        CasoCasilla{"EnteroMedioAlParHaciaArriba", "DAT_IDEN_DEC_G", "PRUEBA_NE", "13.5", "A03N0", "00005",
                    {u"VALOR=00000000000014"_s}},
        CasoCasilla{"EnteroNegativo", "DAT_IDEN_DEC_G", "PERSONAL_FIJO", "-7", "A03N0", "00004",
                    {u"SIGNO=-"_s, u"VALOR=00000000000007"_s}},
        CasoCasilla{"TresDecimales", "DAT_IDEN_DEC_G", "PRUEBA_N3", "-1,5", "A03N3", "00006",
                    {u"SIGNO=-"_s, u"PENTERA=000000000001"_s, u"SEPARADOR=."_s, u"PDECIMAL=500"_s}},
        CasoCasilla{"PorcentajeSinSigno", "DAT_IDEN_DEC_G", "PRUEBA_PR", "12,3456", "A03PR", "00007",
                    {u"PENTERA=000000000012"_s, u"SEPARADOR=."_s, u"PDECIMAL=345"_s}},
        CasoCasilla{"Fecha", "DAT_IDEN_DEC_G", "FECHA_INI", "20030305", "A03FE", "00008", {u"FECHA=05/03/2003"_s}},
        CasoCasilla{"UnaCasillaSinValorNoEscribeNada", "DAT_IDEN_DEC_G", "FECHA_INI", "", "", "", {}},
        CasoCasilla{"UnaCasillaSinNumeroNoEscribeNada", "DAT_IDEN_DEC_G", "FECHA_FIN", "20031231", "", "", {}}),
    [](const ::testing::TestParamInfo<CasoCasilla>& info) { return std::string(info.param.nombre); });

// The move is seen through a failure: for 200B and 200A the file is refused with a message naming
// the section the box was sent to, 230 and 290, although the definitions place it in PRUEBA. Model
// 200 generates normally.
TEST(Registros, LaCasilla1580VaEnOtraSeccionDeLosModelos200By200A) {
  for (const char* modelo : {"200", "200B", "200A"}) {
    EntornoImpresion e(sqlCasillas());
    ASSERT_TRUE(e.booCargado());
    const RegistroPtr dec = e.nuevaDeclaracion(QString::fromLatin1(modelo));
    const bool propia = QString::fromLatin1(modelo) == u"200";
    EXPECT_EQ(e.booGenerar(dec), propia) << modelo;
    // The value worked out for model 200 is not used, since the message is looked for in the other
    // two models.
    const QString seccion = QString::fromLatin1(modelo) == u"200B" ? u"230"_s : u"290"_s;
    if (!propia) {
      EXPECT_TRUE(e.interaccion().textos().contains(u"El apartado '%1' no es generable para el modelo '%2'"_s.arg(
          seccion, QString::fromLatin1(modelo))))
          << e.interaccion().textos().join(u'\n').toStdString();
    }
  }
}

// The descriptions and a limit on the deduction rows (the deduction lists
// themselves and the foreign companies with their administrators are the
// definitions' own), under the names the print data asks for.
QStringList sqlListas() {
  // DESC_4 gets ORDEN 5, so its name and its position disagree on purpose for the test of the
  // descriptions. LIMITE is of type PR, which the deduction test reads back as a percentage.
  return {u"INSERT INTO DefRegistros_Campos (REGISTRO, ORDEN, CAMPO, TIPO) VALUES "
          "('INC_PER_DESC_G', 5, 'DESC_4', 'TX'), "
          "('DETALLE_DEDUCCION', 91, 'LIMITE', 'PR')"_s};
}

// GoogleTest makes a new object of this class for each test, so every test starts with its own
// environment, definitions and recorded messages.
class Listas : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on definitions that did not load.
  void SetUp() override { ASSERT_TRUE(e_.booCargado()) << e_.interaccion().textos().join(u'\n').toStdString(); }
  // Adds a row to the named list of the declaration and fills it field by field. A refused value
  // is reported with the field's name and does not stop the test, so the row is returned in either
  // case.
  RegistroPtr nueva(const RegistroPtr& dec, const char* lista, const QList<QPair<QString, QString>>& valores) {
    const RegistroPtr f = EntornoImpresion::nuevaFila(dec, QString::fromLatin1(lista));
    for (const auto& [campo, valor] : valores) EXPECT_TRUE(f->strValor(campo, valor)) << campo.toStdString();
    return f;
  }
  // The record types in file order, so that one comparison checks which lines there are, how many
  // and in what sequence.
  QStringList tipos() {
    QStringList t;
    for (const QString& l : e_.lineas()) t << e_.formato().strTipoLinea(l);
    return t;
  }
  EntornoImpresion e_{sqlListas()};
};

// Administrators are joined to their company by key, CLAVE_INSERCION2 against CLAVE_INSERCION, not
// by their place in the list.
TEST_F(Listas, CadaSociedadVaSeguidaDeSusAdministradores) {
  const RegistroPtr dec = e_.nuevaDeclaracion(u"200"_s);
  nueva(dec, "REL_EMP", {{u"CLAVE_INSERCION"_s, u"K1"_s}, {u"NOMBRE"_s, u"Sociedad Uno"_s},
                         {u"COD_PAIS"_s, u"250"_s}, {u"IMPORTE_RENT"_s, u"-10.5"_s}});
  nueva(dec, "REL_EMP", {{u"CLAVE_INSERCION"_s, u"K2"_s}, {u"NOMBRE"_s, u"Sociedad Dos"_s}});
  // The row with K9 stands between the two of K1 and matches no company: it must be left out
  // without cutting K1's administrators short.
  for (const auto& [clave, nombre] : {QPair<QString, QString>{u"K1"_s, u"Ane"_s}, {u"K9"_s, u"Huérfano"_s},
                                      {u"K1"_s, u"Jon"_s}})
    nueva(dec, "LIST_ADM_EMP", {{u"CLAVE_INSERCION2"_s, clave}, {u"ADMINISTRADORES"_s, nombre}});
  ASSERT_TRUE(e_.booGenerar(dec)) << e_.interaccion().textos().join(u'\n').toStdString();
  // K1's company is followed by Ane and Jon, and K2's, which has no administrators, by nothing.
  EXPECT_EQ(tipos(), (QStringList{u"A01"_s, u"A08S"_s, u"A08A"_s, u"A08A"_s, u"A08S"_s}));
  QStringList nombres;
  for (const QString& l : e_.lineas()) nombres << e_.campo(l, u"F8E_RAZON_SOCIAL"_s);
  // The first entry is empty because the opening A01 line is asked for the name too.
  EXPECT_EQ(nombres, (QStringList{QString(), u"Sociedad Uno"_s, u"Ane"_s, u"Jon"_s, u"Sociedad Dos"_s}));
  const QString uno = e_.lineas(u"A08S"_s).first();
  EXPECT_EQ(e_.campo(uno, u"F8E_SIGNO"_s), u"-"_s);
  // The amount is in cents without its sign, filled with zeros to 14 digits: -10.5 gives "-" and
  // 1050.
  EXPECT_EQ(e_.campo(uno, u"F8E_IMPORTE"_s), u"00000000001050"_s);
  EXPECT_EQ(e_.campo(uno, u"F8E_COD_PAIS"_s), u"250"_s);
}

// One list is split by its TIPO into two record types, and the other gives A104. Amounts here keep
// the sign in the number and carry no leading zeros, unlike those of the foreign companies.
TEST_F(Listas, LasDeduccionesSeEscribenPorTipoYEnCentimos) {
  const RegistroPtr dec = e_.nuevaDeclaracion(u"200"_s);
  // The concept carries the type, CI, CN and CX, so the line that each row became can be told by
  // its text. The row of type X belongs to neither record.
  for (const char* tipo : {"I", "N", "X"})
    nueva(dec, "DED_DOB_IMP_LST", {{u"TIPO"_s, QString::fromLatin1(tipo)}, {u"CONCEPTO"_s, u"C"_s + QString::fromLatin1(tipo)},
                                   {u"EJERCICIO"_s, u"2001"_s}, {u"ULTIMO_EJERCICIO"_s, u"2008"_s}});
  nueva(dec, "DED_CON_LIM_LST", {{u"NORMATIVA"_s, u"NF7/1997"_s}, {u"EJERCICIO"_s, u"2002"_s}, {u"LIMITE"_s, u"45"_s},
                                 {u"GENERADO"_s, u"1234.56"_s}, {u"APLICADO"_s, u"-10"_s}, {u"PENDIENTE"_s, u"0"_s}});
  ASSERT_TRUE(e_.booGenerar(dec)) << e_.interaccion().textos().join(u'\n').toStdString();
  // The double-taxation rows are offered twice: "I" as A102, "N" as A103.
  EXPECT_EQ(tipos(), (QStringList{u"A01"_s, u"A102"_s, u"A103"_s, u"A104"_s}));
  EXPECT_EQ(e_.campo(e_.lineas(u"A102"_s).first(), u"F10E_CONCEPTO"_s), u"CI"_s);
  EXPECT_EQ(e_.campo(e_.lineas(u"A103"_s).first(), u"F10E_CONCEPTO"_s), u"CN"_s);
  EXPECT_EQ(e_.campo(e_.lineas(u"A102"_s).first(), u"F10E_ULTIMO_ANYO"_s), u"2008"_s);
  const QString a104 = e_.lineas(u"A104"_s).first();
  EXPECT_EQ(e_.campo(a104, u"F10E_NORMATIVA"_s), u"NF7/1997"_s);
  EXPECT_EQ(e_.campo(a104, u"F10E_EJ_ORIGEN"_s), u"2002"_s);
  // The percentage is written in thousandths without a separator: 45 gives 45000.
  EXPECT_EQ(e_.campo(a104, u"F10E_PORCENTAJE"_s), u"45000"_s);
  // Cents, without a decimal mark: 1234.56 gives 123456, and below -10 gives -1000. A zero is
  // written as "0", not left empty.
  EXPECT_EQ(e_.campo(a104, u"F10E_IM_INICIAL"_s), u"123456"_s);
  EXPECT_EQ(e_.campo(a104, u"F10E_IM_APLICADO"_s), u"-1000"_s);
  EXPECT_EQ(e_.campo(a104, u"F10E_IM_PENDIENTE"_s), u"0"_s);
  // The row of type X is dropped without a word to the user.
  EXPECT_TRUE(e_.interaccion().mensajes().isEmpty()) << e_.interaccion().textos().join(u'\n').toStdString();
}

// The amount is 10^14, which in cents would be 10^16. It is not cut to fit: generation answers
// false with a single message.
TEST_F(Listas, UnaDeduccionQueNoCabeDetieneElFichero) {
  const RegistroPtr dec = e_.nuevaDeclaracion(u"200"_s);
  nueva(dec, "DED_CON_LIM_LST", {{u"GENERADO"_s, u"100000000000000"_s}});
  EXPECT_FALSE(e_.booGenerar(dec));
  ASSERT_EQ(e_.interaccion().mensajes().size(), 1);
  EXPECT_TRUE(e_.interaccion().textos().first().contains(u"Importe demasiado grande"_s));
}

// Four fields get a value and two lines come out. Position decides as well as name: the mark
// RENUNCIA is no description, and DESC_4 is passed over because it is not in fourth place.
TEST_F(Listas, LasDescripcionesSonLasDeLosCamposDescEnSuSitio) {
  const RegistroPtr dec = e_.nuevaDeclaracion(u"200"_s);
  for (const auto& [campo, valor] : {QPair<QString, QString>{u"DESC_1"_s, u"uno"_s}, {u"DESC_3"_s, u"tres"_s},
                                     {u"RENUNCIA"_s, u"1"_s}, {u"DESC_4"_s, u"cuatro"_s}})
    EntornoImpresion::poner(dec, u"INC_PER_DESC_G"_s, campo, valor);
  ASSERT_TRUE(e_.booGenerar(dec));
  QStringList textos;
  for (const QString& l : e_.lineas(u"A09INCPB"_s)) textos << e_.campo(l, u"F9E_COMENTARIO"_s);
  // DESC_2 has no value; DESC_4 stands fifth, after the mark, not fourth.
  EXPECT_EQ(textos, (QStringList{u"uno"_s, u"tres"_s}));
}

// Works on clsImpresion02 directly, without booGenerar, because the record type A999 has to be
// handed to it by the test. The same call is made twice on the same list, first empty and then
// with one row.
TEST_F(Listas, UnTipoDeListaDesconocidoFallaSoloSiLaListaTieneFilas) {
  // QSaveFile writes to a temporary file and puts it under this name on commit(), which is not
  // called here.
  QSaveFile fichero(QDir(QDir::tempPath()).filePath(u"lista_desconocida.tmp"_s));
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  // The flag and the messages are declared ahead of the object that is given them, so they are
  // destroyed after it.
  bool desbordado = false;
  MensajesImpresion mensajes(e_.servidor());
  clsImpresion02 constructor(e_.servidor(), e_.formato(), fichero, desbordado, mensajes);
  // The list is made from its record definition alone and belongs to no declaration.
  const ListaPtr lista = e_.servidor().objDefRegistro(u"REL_ADM_LST"_s)->objNuevaLista();
  EXPECT_TRUE(constructor.booGenerarListaRegistros(u"A999"_s, lista, nullptr));
  EXPECT_TRUE(mensajes.colMensajes().isEmpty());
  // One row is enough, and it can stay blank: the type is refused whatever the row holds.
  lista->objAgregarNuevo();
  EXPECT_FALSE(constructor.booGenerarListaRegistros(u"A999"_s, lista, nullptr));
  ASSERT_EQ(mensajes.colMensajes().size(), 1);
  EXPECT_EQ(mensajes.colMensajes().first().texto, u"Error Tipo de lista de registros desconocido 'A999'."_s);
  // The engine shows nothing itself.
  EXPECT_TRUE(e_.interaccion().mensajes().isEmpty());
  // Drops what was written, so no file is left in the temporary folder.
  fichero.cancelWriting();
}

}  // namespace
}  // namespace quelt::pruebas
