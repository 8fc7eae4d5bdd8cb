/*
 * Checks the dialog that works out the control character of a Spanish tax number, from its bare
 * rules up to the live window. Two tables of cases drive the key filter and the calculation of
 * ReglasCarNif without any window. The calculation gets its checker as a callable, so a test can
 * pass the one built on AgenteControl or a lambda of its own. The dialog tests then type and click
 * in a real frmCAR_NIF, where leaving the number box triggers the calculation and returning to it
 * clears what was shown. They need an active window, because focus is what moves that sequence
 * along.
 */
#include "declaration_window/frmcar_nif.h"
#include "declaration_window/logic/reglascarnif.h"
#include "escenarioventanas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "sibling/agentecontrol.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// --- Keys ---------------------------------------------------------------------------------------

struct CasoTecla {
  const char* nombre;
  char16_t caracter;
  // Text already in the box when the key arrives. It decides whether a letter may still enter.
  const char* caja;
  ReglasCarNif::Tecla esperada;
  // Compared only when the key passes, so the 0 in the other cases carries no meaning.
  char16_t resultado;
};

class TeclasNumero : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(TeclasNumero, SoloDigitosYUnaLetraInicial) {
  const CasoTecla& c = GetParam();
  // A modifiable copy, because KeyPress rewrites the code in place: 'a' goes in as 97 and comes
  // back as 65, 'A'.
  int codigo = c.caracter;
  EXPECT_EQ(ReglasCarNif::KeyPress(codigo, QString::fromUtf8(c.caja)), c.esperada);
  if (c.esperada == ReglasCarNif::Tecla::Pasa) {
    EXPECT_EQ(codigo, int(c.resultado));
  }
}

using T = ReglasCarNif::Tecla;
// A letter passes only into an empty box: 'a' with "" becomes 'A', while 'b' after "A" and 'B'
// after "1" are dropped. Codes 13 and 10 both ask for a move to the next control, even with the
// box empty. The last argument turns nombre into the test name, so it must stay unique and free of
// blanks and accents.
INSTANTIATE_TEST_SUITE_P(Casos, TeclasNumero,
                         ::testing::Values(CasoTecla{"LetraInicialEnMayuscula", u'a', "", T::Pasa, u'A'},
                                           CasoTecla{"LetraTrasOtroCaracter", u'b', "A", T::Descarta, 0},
                                           CasoTecla{"LetraTrasDigito", u'B', "1", T::Descarta, 0},
                                           CasoTecla{"DigitoTrasLetra", u'5', "A", T::Pasa, u'5'},
                                           CasoTecla{"DigitoInicial", u'0', "", T::Pasa, u'0'},
                                           CasoTecla{"Retroceso", 8, "A1", T::Pasa, 8},
                                           CasoTecla{"IntroPasaAlSiguiente", 13, "1", T::Tabulador, 0},
                                           CasoTecla{"AvanceDeLinea", 10, "", T::Tabulador, 0},
                                           CasoTecla{"Guion", u'-', "", T::Descarta, 0},
                                           CasoTecla{"Blanco", u' ', "1", T::Descarta, 0},
                                           CasoTecla{"EnyeNoEsDeLaAALaZ", u'ñ', "", T::Descarta, 0},
                                           CasoTecla{"PegarConControlV", 22, "", T::Descarta, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- What the dialog shows ----------------------------------------------------------------------

struct CasoCalculo {
  const char* nombre;
  QString numero;
  bool extranjera;
  // 0 for no message, 1 for a first letter that is not allowed, 2 for an allowed letter with no
  // digit straight after it.
  int mensaje;
  QString caracter;  // empty: the result box shows nothing
};

class CalculoCaracter : public ::testing::TestWithParam<CasoCalculo> {};

TEST_P(CalculoCaracter, NifNieYCif) {
  const CasoCalculo& c = GetParam();
  AgenteControl agente;
  const ReglasCarNif::Resultado r =
      ReglasCarNif::Calcular(c.numero, c.extranjera, ReglasCarNif::comprobadorAgente(agente));
  EXPECT_EQ(r.intMensaje, c.mensaje);
  // The flag and the character must agree: a result without a character counts as not calculated,
  // even when there is no message either, as with "A12".
  EXPECT_EQ(r.booCalculado, !c.caracter.isEmpty());
  EXPECT_EQ(r.strCaracter, c.caracter);
}

// For an identity card the remainder by 23 picks the letter: 12345678 leaves 14, which is Z, and
// 123 leaves 8, which is P. X1234567 leaves 19, L. For a legal form, 1234567 gives 2+4+6=12 from
// the even places and 2+6+1+5=14 from the doubled odd ones; 26 needs 4 to reach 30. That 4 is
// shown as the digit 4 or as the letter D, so the two answers for G are one value in two forms.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoCaracter,
    ::testing::Values(
        // Natural persons: the identity card's letter (fewer digits are
        // leading zeros); the choice of a legal form does not matter.
        CasoCalculo{"Dni", u"12345678"_s, false, 0, u"Z"_s},
        CasoCalculo{"DniConLaOpcionExtranjera", u"12345678"_s, true, 0, u"Z"_s},
        CasoCalculo{"DniCorto", u" 123 "_s, false, 0, u"P"_s},
        CasoCalculo{"Nie", u"X1234567"_s, false, 0, u"L"_s},
        CasoCalculo{"PersonaSinDni", u"K1234567"_s, false, 0, u"L"_s},
        // Legal forms: a company takes the digit, a public body the letter,
        // and the forms that take either follow the national or foreign
        // choice.
        CasoCalculo{"Sociedad", u"B1234567"_s, false, 0, u"4"_s},
        CasoCalculo{"SociedadExtranjeraSigueConDigito", u"A1234567"_s, true, 0, u"4"_s},
        CasoCalculo{"OrganismoPublico", u"Q1234567"_s, false, 0, u"D"_s},
        CasoCalculo{"AsociacionNacional", u"G1234567"_s, false, 0, u"4"_s},
        CasoCalculo{"AsociacionExtranjera", u"G1234567"_s, true, 0, u"D"_s},
        // What the dialog refuses itself.
        CasoCalculo{"Vacio", {}, false, 0, {}},
        CasoCalculo{"Blanco", u"   "_s, false, 0, {}},
        CasoCalculo{"LetraNoPermitidaN", u"N1234567"_s, false, 1, {}},
        CasoCalculo{"LetraNoPermitidaM", u"M1234567"_s, false, 1, {}},
        CasoCalculo{"LetraNoPermitidaZ", u"Z"_s, false, 1, {}},
        CasoCalculo{"NieConYNoEsUnaFormaJuridica", u"Y1234567"_s, false, 1, {}},
        CasoCalculo{"MinusculaNoEsLetraPermitida", u"b1234567"_s, false, 1, {}},
        CasoCalculo{"LetraSola", u"A"_s, false, 2, {}},
        CasoCalculo{"LetraSinDigitos", u"A-123456"_s, false, 2, {}},
        // A short run of digits passes the dialog's check; the computation
        // then has no character for it.
        CasoCalculo{"LetraConPocosDigitos", u"A12"_s, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglasCarNif, LaComprobacionLeeHastaSieteDigitos) {
  QString leido;
  // Records what the rules hand over, with /E for foreign and /N for national, and reports success
  // so that the result counts as calculated.
  const auto r = ReglasCarNif::Calcular(u"A12345678"_s, true, [&](const QString& n, bool e, QString& res) {
    leido = n + (e ? u"/E"_s : u"/N"_s);
    res = u"?"_s;
    return true;
  });
  EXPECT_EQ(leido, u"A12345678/E"_s);  // the computation gets the whole trimmed number
  EXPECT_TRUE(r.booCalculado);
  // One digit straight after the letter is enough, whatever follows it. A digit further on does
  // not count once another character has come between.
  EXPECT_TRUE(ReglasCarNif::booNumeroConsignado(u"A1x"_s));
  EXPECT_FALSE(ReglasCarNif::booNumeroConsignado(u"Ax1"_s));
}

// --- The dialog ---------------------------------------------------------------------------------

class DialogoCarNif : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test touches a dialog that was
  // not built. The window must be active before the focus is set, since Qt reports hasFocus only
  // inside the active window; processEvents then delivers the pending focus events.
  void SetUp() override {
    ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
    dialogo = std::make_unique<frmCAR_NIF>(&escenario.servidor(), ReglasCarNif::comprobadorAgente(agente));
    dialogo->show();
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    dialogo->txt(0)->setFocus();
    QApplication::processEvents();
  }
  QString mensaje(int n) { return escenario.servidor().strMensaje(u"CAR_NIF"_s, n); }

  // Members are destroyed in reverse order: the dialog goes first, while the server and the agent
  // it was built with still exist. The recorder comes first so that it is in place when the
  // scenario opens.
  InteraccionGrabadora ui;
  EscenarioVentanas escenario;
  AgenteControl agente;
  std::unique_ptr<frmCAR_NIF> dialogo;
};

TEST_F(DialogoCarNif, TomaSusTextosDeLasDefiniciones) {
  EXPECT_EQ(dialogo->windowTitle(), u"Carácter de control de un N.I.F/C.I.F"_s);
  EXPECT_EQ(dialogo->opb(0)->text(), u"Nacional"_s);
  EXPECT_EQ(dialogo->opb(1)->text(), u"Extranjera"_s);
  EXPECT_EQ(dialogo->lbl(2)->text(), u"N.I.F / C.I.F"_s);
  EXPECT_FALSE(dialogo->opb(0)->isChecked());
  EXPECT_FALSE(dialogo->opb(1)->isChecked());
  EXPECT_TRUE(ui.mensajes().isEmpty());
}

TEST_F(DialogoCarNif, EnEuskeraTomaLosTextosVascos) {
  // The language has to change before the second dialog is built, because its title is checked
  // before it is shown.
  escenario.servidor().strIdioma(u"EUS"_s);
  frmCAR_NIF vasco(&escenario.servidor(), ReglasCarNif::comprobadorAgente(agente));
  EXPECT_EQ(vasco.windowTitle(), u"IFZ baten kontrol-karakterea"_s);
  EXPECT_EQ(vasco.opb(1)->text(), u"Atzerrikoa"_s);
  vasco.show();
  vasco.txt(0)->setText(u"Z"_s);
  // Called directly, as the text was set without typing and no focus leaves the box here.
  vasco.Calcular();
  EXPECT_EQ(vasco.lblMensaje()->text(), escenario.servidor().strMensaje(u"CAR_NIF"_s, 1, u"EUS"_s));
  escenario.servidor().strIdioma(u"CAS"_s);
}

TEST_F(DialogoCarNif, ElOctavoCaracterMuestraElResultadoYLaOpcionLoRecalcula) {
  // Nine keys leave eight characters, since the b is dropped. The eighth accepted one moves the
  // focus on, and that shows the result with no option chosen, which gives the national form.
  QTest::keyClicks(dialogo->txt(0), u"g1b234567"_s);  // the second letter is refused
  EXPECT_EQ(dialogo->txt(0)->text(), u"G1234567"_s);
  EXPECT_FALSE(dialogo->txt(0)->hasFocus());
  EXPECT_EQ(dialogo->txt(1)->text(), u"4"_s);
  QTest::mouseClick(dialogo->opb(1), Qt::LeftButton);
  EXPECT_EQ(dialogo->txt(1)->text(), u"D"_s);
  QTest::mouseClick(dialogo->opb(0), Qt::LeftButton);
  EXPECT_EQ(dialogo->txt(1)->text(), u"4"_s);
  // Back in the number box: the result goes.
  dialogo->txt(0)->setFocus();
  // Lets the dialog handle the focus change before the result box is read.
  QApplication::processEvents();
  EXPECT_TRUE(dialogo->txt(1)->text().isEmpty());
}

TEST_F(DialogoCarNif, IntroPasaAlSiguienteYUnaLetraNoPermitidaDaElMensaje1) {
  QTest::keyClicks(dialogo->txt(0), u"n"_s);
  QTest::keyClick(dialogo->txt(0), Qt::Key_Return);
  EXPECT_EQ(dialogo->txt(0)->text(), u"N"_s);
  EXPECT_FALSE(dialogo->txt(0)->hasFocus());
  EXPECT_EQ(dialogo->lblMensaje()->text(), mensaje(1));
  // Without this, the comparison above would also hold for two empty texts.
  EXPECT_FALSE(mensaje(1).isEmpty());
  EXPECT_TRUE(dialogo->txt(1)->text().isEmpty());
  // Returning to the box clears the message.
  dialogo->txt(0)->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(dialogo->lblMensaje()->text().isEmpty());
  // The box must be empty again for the next letter to be accepted. A lone A is an allowed letter
  // without digits, hence message 2 instead of 1.
  QTest::keyClick(dialogo->txt(0), Qt::Key_Backspace);
  QTest::keyClicks(dialogo->txt(0), u"a"_s);
  QTest::keyClick(dialogo->txt(0), Qt::Key_Tab);
  EXPECT_EQ(dialogo->lblMensaje()->text(), mensaje(2));
}

TEST_F(DialogoCarNif, UnResultadoViejoNoQuedaTrasCambiarLaOpcion) {
  // A computation that has a character only for national numbers: after
  // the choice changes, the old character must not stay on show.
  frmCAR_NIF propio(&escenario.servidor(), [](const QString&, bool extranjera, QString& r) {
    if (extranjera) return false;
    r = u"7"_s;
    return true;
  });
  propio.show();
  propio.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&propio));
  propio.txt(0)->setFocus();
  QTest::keyClicks(propio.txt(0), u"12345678"_s);
  EXPECT_EQ(propio.txt(1)->text(), u"7"_s);
  QTest::mouseClick(propio.opb(1), Qt::LeftButton);
  EXPECT_TRUE(propio.txt(1)->text().isEmpty());
  // Changing the number clears it as well, even before the box is left.
  QTest::mouseClick(propio.opb(0), Qt::LeftButton);
  // Puts a character back on show, so that the next step has something to clear.
  EXPECT_EQ(propio.txt(1)->text(), u"7"_s);
  propio.txt(0)->setText(u"1234567"_s);
  EXPECT_TRUE(propio.txt(1)->text().isEmpty());
}

}  // namespace
