/*
 * Takes a new declaration through both identification pages, a save, a reload and a second look at
 * the pages. The values are typed box by box and accepted, then compared as stored fields, and at
 * last read from the reopened pages, which are cancelled. The field checks come after the reload,
 * so they see what reached the file and not what was left in memory.
 */
#include "entornoidentificacion.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using DeclaracionNueva = Identificacion;

// A user fills both identification pages of a new declaration, accepts
// them, and the declaration is saved and opened again.
TEST_F(DeclaracionNueva, LosDatosIdentificativosSobrevivenAGuardarYAbrir) {
  abrir(u"DAT_IDEN_EMP_G"_s, u"frmDAT_IDEN_EMP_G"_s, [&](PantallaApartado& pagina) {
    // Pairs of box index and typed text. Some are completed by the page: " tarvenia" in box 10 is
    // stored as TARVENA with code 48, and 48 in box 11 as 48000.
    const QList<std::pair<int, QString>> tecleos{
        {0, u"A58818501"_s}, {1, u"TALLERES ZUBIETA SA"_s}, {2, u"TAZUSA"_s}, {3, u"CL"_s},
        {4, u"MAYOR"_s},     {5, u"12"_s},                  {6, u"B"_s},      {7, u"2"_s},
        {8, u"3"_s},         {9, u"IZDA"_s},                {10, u" tarvenia"_s}, {11, u"48"_s},
        {12, u"zubieta"_s},  {13, u"944000000"_s},          {14, u"944000001"_s}};
    for (const auto& [i, t] : tecleos) {
      teclear(pagina, i, t);
      // Leaving a box sets off its completion, and leaving box 10 also opens box 12 for typing.
      // The last box goes back to 0 so that it is left too.
      salir(pagina, i, i == 14 ? 0 : i + 1);
    }
    pulsar(pagina, u"cmd"_s, 0);
    // State 5 means accepted; a page refused by validation would still be in state 4.
    EXPECT_EQ(pagina.Estado(), 5);
  });
  abrir(u"DAT_IDEN_DEC_G"_s, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& pagina) {
    // Boxes 9 and 10 are left out because the page fills them with the descriptions of the codes
    // typed in 7 and 8.
    const QList<std::pair<int, QString>> tecleos{
        {0, u"01/01/2003"_s}, {1, u"31/12/2003"_s}, {2, u"14"_s},  {3, u"3"_s},
        {4, u"12345678Z"_s},  {5, u"PEREZ GIL, ANA"_s}, {6, u"944000002"_s}, {7, u"314"_s},
        {8, u"501"_s},        {11, u"49"_s},        {12, u"1"_s},  {13, u"5"_s},
        {14, u"123456"_s},    {15, u"B12345674"_s}, {18, u"ASESORES SL"_s}, {21, u"15/03/2001"_s},
        {24, u"NOTARIA DE ZUBIETA"_s}};
    for (const auto& [i, t] : tecleos) {
      teclear(pagina, i, t);
      // From box 8 the focus jumps over the two description boxes to 11. Elsewhere the next index
      // may be a box that is not typed in, such as 16 after 15.
      salir(pagina, i, i == 24 ? 0 : (i == 8 ? 11 : i + 1));
    }
    // This tick is what the record keeps as COMPLEMENTARIA 1.
    pulsar(pagina, u"chk"_s, 0);
    pulsar(pagina, u"cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });

  guardarYReabrir();

  struct Valor {
    QString registro;
    QString campo;
    QString valor;
  };
  // Stored forms can differ from typed ones: 01/01/2003 becomes 20030101, and the bank parts are
  // filled with zeros on the left, so 49 gives 0049, 5 gives 05 and 123456 gives 0000123456. The
  // second page spreads its boxes over five records.
  for (const Valor& v : {
           Valor{u"DAT_IDEN_EMP_G"_s, u"CIF"_s, u"A58818501"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"APEL_NOM"_s, u"TALLERES ZUBIETA SA"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"ANAGRAMA"_s, u"TAZUSA"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"SIGLAS"_s, u"CL"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"VIA"_s, u"MAYOR"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"NUMERO"_s, u"12"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"LETRA"_s, u"B"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"ESCALERA"_s, u"2"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"PISO"_s, u"3"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"MANO"_s, u"IZDA"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"PROVINCIA"_s, u"TARVENA"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"COD_PRO"_s, u"48"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"CP"_s, u"48000"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"MUNICIPIO"_s, u"ZUBIETA"_s},
           Valor{u"DAT_IDEN_EMP_G"_s, u"TELEFONO"_s, u"944000000"_s}, Valor{u"DAT_IDEN_EMP_G"_s, u"FAX"_s, u"944000001"_s},
           Valor{u"DAT_IDEN_DEC_G"_s, u"FECHA_INI"_s, u"20030101"_s}, Valor{u"DAT_IDEN_DEC_G"_s, u"FECHA_FIN"_s, u"20031231"_s},
           Valor{u"DAT_IDEN_DEC_G"_s, u"PERSONAL_FIJO"_s, u"14"_s}, Valor{u"DAT_IDEN_DEC_G"_s, u"PERSONAL_NO_FIJO"_s, u"3"_s},
           Valor{u"DAT_IDEN_DEC_G"_s, u"COMPLEMENTARIA"_s, u"1"_s},
           Valor{u"PERSONA_CON"_s, u"NIF"_s, u"12345678Z"_s}, Valor{u"PERSONA_CON"_s, u"APEL_NOM"_s, u"PEREZ GIL, ANA"_s},
           Valor{u"PERSONA_CON"_s, u"TELEFONO"_s, u"944000002"_s},
           Valor{u"ACTIVIDADES"_s, u"EPI_PRINC"_s, u"314"_s}, Valor{u"ACTIVIDADES"_s, u"DES_PRINC"_s, u"CARPINTERÍA METÁLICA"_s},
           Valor{u"ACTIVIDADES"_s, u"EPI_OTRA"_s, u"501"_s},
           Valor{u"ACTIVIDADES"_s, u"DES_OTRA"_s, u"CONSTRUCCIÓN COMPLETA, REPARACIÓN Y CONSERVACIÓN"_s},
           Valor{u"DATOS_BAN"_s, u"BANCO"_s, u"0049"_s}, Valor{u"DATOS_BAN"_s, u"SUCURSAL"_s, u"0001"_s},
           Valor{u"DATOS_BAN"_s, u"DIG_CONT"_s, u"05"_s}, Valor{u"DATOS_BAN"_s, u"NUM_CTA"_s, u"0000123456"_s},
           Valor{u"REP_LEGALES"_s, u"NIF_1"_s, u"B12345674"_s}, Valor{u"REP_LEGALES"_s, u"APEL_NOM_1"_s, u"ASESORES SL"_s},
           Valor{u"REP_LEGALES"_s, u"FECHA_1"_s, u"20010315"_s},
           Valor{u"REP_LEGALES"_s, u"NOTARIA_1"_s, u"NOTARIA DE ZUBIETA"_s}}) {
    const RegistroPtr r = registro(v.registro);
    // A missing record ends the test before it is used, while a wrong value lets the remaining
    // fields be reported.
    ASSERT_TRUE(r) << v.registro.toStdString();
    EXPECT_EQ(r->strValor(v.campo), v.valor) << v.registro.toStdString() << "." << v.campo.toStdString();
  }

  // The company's number, read back, is a legal entity's for the control agent.
  QString tipo;
  bool valido = false;
  agente().ClasificarNIF(registro(u"DAT_IDEN_EMP_G"_s)->strValor(u"CIF"_s), tipo, valido);
  EXPECT_TRUE(valido);
  EXPECT_EQ(tipo, u"CIF"_s);
  // The letter is asked for after the classification and is the first character of A58818501.
  EXPECT_EQ(agente().strLetraNIF(), u"A"_s);

  // Opened again, the pages show what was saved.
  abrir(u"DAT_IDEN_EMP_G"_s, u"frmDAT_IDEN_EMP_G"_s, [&](PantallaApartado& pagina) {
    EXPECT_EQ(texto(pagina, 0), u"A58818501"_s);
    EXPECT_EQ(texto(pagina, 10), u"TARVENA"_s);
    // The municipality is open without box 10 having been left, so the rule is applied on opening
    // as well.
    EXPECT_TRUE(caja(pagina, 12)->isEnabled());
    // Button 1 cancels, so this second look stores nothing.
    pulsar(pagina, u"cmd"_s, 1);
  });
  abrir(u"DAT_IDEN_DEC_G"_s, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& pagina) {
    EXPECT_EQ(texto(pagina, 4), u"12345678Z"_s);
    EXPECT_EQ(texto(pagina, 9), u"CARPINTERÍA METÁLICA"_s);
    EXPECT_EQ(texto(pagina, 11), u"0049"_s);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, 0))->isChecked());
    pulsar(pagina, u"cmd"_s, 1);
  });
  // Covers all four openings: no validation message and no question came up on the way.
  EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'|').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
