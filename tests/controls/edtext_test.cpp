/*
 * Drives edText boxes with simulated keys and clicks inside a real, active window and checks text,
 * caret, colours, change flag and signals. The fixture lays out three boxes and a button and
 * writes the signals into one list, so a test can compare their order across widgets. Most tests
 * follow the life of a box: it gains the focus, filters what is typed, and on leaving validates
 * and rewrites its text. A last group of checks, without a window, loads settings into a box and
 * saves them again.
 */
#include "controls/edtext.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/logic/colorvb.h"
#include "controls/logic/conversiontexto.h"
#include "imprimirqt.h"

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Colours carry red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB:
// 0x00FFFF is red plus green, hence yellow.
constexpr quint32 kBlanco = 0xFFFFFF;
constexpr quint32 kAmarillo = 0x00FFFF;

// A window with three boxes and a button, the way a page lays them out.
class Ventana : public ::testing::Test {
 protected:
  // The signals are connected only once the window is active, so showing it records nothing.
  // Moving the focus to the button may still record something, which is why the list is cleared
  // last.
  void SetUp() override {
    auto* disposicion = new QVBoxLayout(&ventana);
    for (auto*& caja : cajas) {
      caja = new edText(&ventana);
      caja->CargarAjustes({{u"BackColor"_s, kBlanco}, {u"BackColorOnFocus"_s, kAmarillo}});
      disposicion->addWidget(caja);
    }
    boton = new QPushButton(u"&Aceptar"_s, &ventana);
    disposicion->addWidget(boton);
    ventana.show();
    ventana.activateWindow();
    // Without an active window no widget reports hasFocus(), and nearly every test depends on it.
    // A failed ASSERT here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    for (edText* caja : cajas) {
      QObject::connect(caja, &edText::Validate, caja,
                       [this, caja](bool&) { anotar(caja, u"Validate"_s); });
      QObject::connect(caja, &edText::LostFocus, caja,
                       [this, caja] { anotar(caja, u"LostFocus"_s); });
      QObject::connect(caja, &edText::ClickBoton, caja,
                       [this, caja] { anotar(caja, u"ClickBoton"_s); });
      QObject::connect(caja, &edText::KeyPress, caja,
                       [this, caja](int& k) { anotar(caja, u"KeyPress "_s + QString::number(k)); });
    }
    QObject::connect(boton, &QPushButton::clicked, boton, [this] { sucesos << u"clicked"_s; });
    // No box has the focus when a test starts.
    boton->setFocus();
    sucesos.clear();
  }

  // Entries start with the position of the box in cajas, for example "0 Validate" for the first
  // one.
  void anotar(edText* caja, const QString& suceso) {
    sucesos << QString::number(cajas.indexOf(caja)) + u' ' + suceso;
  }

  // The focus is asked of the box but must end up in its inner text field, where the simulated
  // keys are sent. A failed ASSERT leaves only this helper, not the calling test.
  void enfocar(edText* caja) {
    caja->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(caja->cajaTexto()->hasFocus());
  }

  // Key by key, letters beyond ASCII included.
  void teclear(edText* caja, const QString& texto) {
    for (QChar c : texto) {
      // The char overload of keyClick handles ASCII only. For other letters the key code is the
      // code point of the capital, as Qt defines it for Latin-1 letters, while the text sent stays
      // as typed, so turning it into a capital is left to the box.
      if (c.unicode() < 128)
        QTest::keyClick(caja->cajaTexto(), char(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, caja->cajaTexto(), Qt::Key(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
  }
  void tecla(edText* caja, Qt::Key k) { QTest::keyClick(caja->cajaTexto(), k); }

  static void importe(edText* caja) {
    caja->TipoDato(1);
    caja->Decimales(2);
  }

  // The window is the Qt parent of the boxes and the button and deletes them, so the raw pointers
  // below own nothing.
  QWidget ventana;
  QList<edText*> cajas{nullptr, nullptr, nullptr};
  QPushButton* boton = nullptr;
  QStringList sucesos;
};

struct CasoImporte {
  const char* nombre;
  QString tecleado;
  QString escrito;   // while the box has the focus
  QString mostrado;  // once it has been left
};

void PrintTo(const CasoImporte& c, std::ostream* os) { *os << c.nombre; }

class CajaImporte : public Ventana, public ::testing::WithParamInterface<CasoImporte> {};

TEST_P(CajaImporte, FiltraLoTecleadoYMuestraLaFormaDePantallaAlSalir) {
  const CasoImporte& c = GetParam();
  edText* caja = cajas[0];
  importe(caja);
  enfocar(caja);
  teclear(caja, c.tecleado);
  EXPECT_EQ(caja->Text(), c.escrito);
  tecla(caja, Qt::Key_Tab);
  EXPECT_TRUE(cajas[1]->cajaTexto()->hasFocus());
  EXPECT_EQ(caja->Text(), c.mostrado);
  // The flag follows what was typed, not what is shown afterwards: "0" ends as an empty box yet
  // counts as a change, while "abc" never gets in and does not.
  EXPECT_EQ(caja->booChanged(), !c.escrito.isEmpty());
}

// A typed point is taken as the decimal comma, and characters that do not fit are dropped one at a
// time without stopping the rest: "1a2b" leaves "12". On leaving, the amount gets its thousands
// points and two decimals: "1234,5" becomes "1.234,50".
INSTANTIATE_TEST_SUITE_P(
    Importes, CajaImporte,
    ::testing::Values(CasoImporte{"ConDecimales", u"1234,5"_s, u"1234,5"_s, u"1.234,50"_s},
                      CasoImporte{"PuntoComoComa", u"-12.5"_s, u"-12,5"_s, u"-12,50"_s},
                      CasoImporte{"SinDecimales", u"7"_s, u"7"_s, u"7,00"_s},
                      CasoImporte{"CeroEsVacio", u"0"_s, u"0"_s, QString()},
                      CasoImporte{"LetrasRechazadas", u"1a2b"_s, u"12"_s, u"12,00"_s},
                      CasoImporte{"SoloLetras", u"abc"_s, QString(), QString()},
                      CasoImporte{"TercerDecimalRechazado", u"1,239"_s, u"1,23"_s, u"1,23"_s}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Ventana, UnImporteMostradoSeCorrigeYVuelveASuForma) {
  edText* caja = cajas[0];
  importe(caja);
  caja->Enteros(12);
  caja->Text(u"1.234,00"_s);
  caja->booChanged(false);
  enfocar(caja);
  tecla(caja, Qt::Key_End);
  tecla(caja, Qt::Key_Backspace);
  tecla(caja, Qt::Key_Backspace);
  teclear(caja, u"5"_s);
  // End and two Backspaces leave "1.234,", and the 5 completes seven characters with the caret at
  // 7. One step left puts it at 6, just after the comma.
  EXPECT_EQ(caja->Text(), u"1.234,5"_s);
  // Backspace right after the separator only moves the caret.
  tecla(caja, Qt::Key_Left);
  EXPECT_EQ(caja->SelStart(), 6);
  tecla(caja, Qt::Key_Backspace);
  EXPECT_EQ(caja->Text(), u"1.234,5"_s);
  EXPECT_EQ(caja->SelStart(), 5);
  // Delete in front of the separator is refused too.
  tecla(caja, Qt::Key_Delete);
  EXPECT_EQ(caja->Text(), u"1.234,5"_s);
  // A digit typed over the integer part steps over the thousands point.
  caja->SelStart(1);
  teclear(caja, u"9"_s);
  // The caret stood at 1, in front of the point. The 9 skips the point, overwrites the 2 instead
  // of being inserted, and leaves the caret at 3.
  EXPECT_EQ(caja->Text(), u"1.934,5"_s);
  EXPECT_EQ(caja->SelStart(), 3);
  tecla(caja, Qt::Key_Tab);
  EXPECT_EQ(caja->Text(), u"1.934,50"_s);
  EXPECT_TRUE(caja->booChanged());
}

TEST_F(Ventana, CajaDeFechaConSuMascara) {
  edText* caja = cajas[0];
  caja->Mascara(u"##-##-####"_s);
  caja->SeparadorFecha(u"-"_s);
  // The type is set after the mask on purpose: choosing the date type supplies "##/##/####" only
  // to a box that has no mask yet, as the second box shows.
  caja->TipoDato(2);
  EXPECT_EQ(caja->Mascara(), u"##-##-####"_s);  // a mask of its own is kept
  edText* otra = cajas[1];
  otra->TipoDato(2);
  // The blank form keeps the separators and puts a space for each digit, so positions stay fixed
  // and typing overwrites.
  EXPECT_EQ(otra->Text(), u"  /  /    "_s);
  EXPECT_EQ(otra->Mascara(), u"##/##/####"_s);
  EXPECT_FALSE(otra->booChanged());

  enfocar(otra);
  teclear(otra, u"01"_s);
  EXPECT_EQ(otra->Text(), u"01/  /    "_s);
  EXPECT_EQ(otra->SelStart(), 3);  // before the month
  // The caret is at 3, a digit position, so both "a" and "/" are refused. The 7 goes in there and
  // "x" is refused at 4.
  teclear(otra, u"a/7x"_s);        // letters refused; "/" only where the mask has one
  EXPECT_EQ(otra->Text(), u"01/7 /    "_s);
  // The 0 fills position 4, the caret jumps over the separator to 6 and 2003 follows. The result
  // has month 70: while typing, only digits and positions are checked, not the date.
  teclear(otra, u"02003"_s);
  EXPECT_EQ(otra->Text(), u"01/70/2003"_s);
  otra->SelStart(3);
  teclear(otra, u"07"_s);
  EXPECT_EQ(otra->Text(), u"01/07/2003"_s);
  tecla(otra, Qt::Key_End);
  teclear(otra, u"5"_s);  // past the mask
  EXPECT_EQ(otra->Text(), u"01/07/2003"_s);
  // From the end, at 10, four steps left reach 6, just after the second separator.
  tecla(otra, Qt::Key_Left);
  tecla(otra, Qt::Key_Left);
  tecla(otra, Qt::Key_Left);
  tecla(otra, Qt::Key_Left);
  tecla(otra, Qt::Key_Backspace);  // right after a separator: the caret moves only
  EXPECT_EQ(otra->Text(), u"01/07/2003"_s);
  EXPECT_EQ(otra->SelStart(), 5);
  tecla(otra, Qt::Key_Delete);  // the separator cannot be deleted
  EXPECT_EQ(otra->Text(), u"01/07/2003"_s);
  tecla(otra, Qt::Key_Tab);
  EXPECT_EQ(otra->Text(), u"01/07/2003"_s);
  EXPECT_TRUE(otra->booChanged());

  // The filter writes digits into the field itself, so the field's own read-only state would not
  // stop it. The caret at 1 is the spot where a digit would also make it step over the separator.
  otra->Locked(true);  // a read-only box takes no typing
  enfocar(otra);
  tecla(otra, Qt::Key_Home);
  tecla(otra, Qt::Key_Right);
  teclear(otra, u"9"_s);  // where the filter itself writes the digit and the separator
  EXPECT_EQ(otra->Text(), u"01/07/2003"_s);
}

TEST_F(Ventana, CajaDeTextoEnMayusculasYSoloDigitos) {
  cajas[0]->Mayusculas(true);
  cajas[1]->Caracteres(2);
  enfocar(cajas[0]);
  teclear(cajas[0], u"niño 1"_s);
  EXPECT_EQ(cajas[0]->Text(), u"NIÑO 1"_s);
  enfocar(cajas[1]);
  // With this setting everything but digits is dropped, the minus sign and the blank included.
  teclear(cajas[1], u"a1-2 b3"_s);
  EXPECT_EQ(cajas[1]->Text(), u"123"_s);
}

// A conversion that shows a code's name and edits the code.
class Provincias final : public ConversionTexto {
 public:
  // Goes from the display form to the edit form. Texts without a code come back unchanged, so
  // whatever else the user types survives both conversions.
  QString strPtoEValor(const QString& t, qint32) const override {
    return t == u"ÁLAVA"_s ? u"01"_s : t;
  }
  QString strEtoPValor(const QString& t, qint32) const override {
    return t == u"01"_s ? u"ÁLAVA"_s : t;
  }
};

TEST_F(Ventana, ElCambioSigueALoTecleadoYNoALasReescriturasDeLaCaja) {
  edText* caja = cajas[0];
  int cambios = 0;
  QObject::connect(caja, &edText::Change, caja, [&] { ++cambios; });
  Provincias provincias;
  caja->objTipo(&provincias);

  // Going to the date type and back makes the box rewrite its own text, which must neither set the
  // flag nor raise Change.
  caja->TipoDato(2);
  caja->TipoDato(0);
  caja->Refrescar();
  EXPECT_FALSE(caja->booChanged());
  EXPECT_EQ(cambios, 0);

  caja->Text(u"ÁLAVA"_s);  // a host's text counts
  EXPECT_TRUE(caja->booChanged());
  EXPECT_EQ(cambios, 1);
  caja->booChanged(false);

  // From here booEtoPValor() tells which form is showing: false for the edit form, true for the
  // display form. The round trip from "ÁLAVA" to "01" and back raises no Change, so the count
  // stays at 1.
  enfocar(caja);  // entering shows the edit form
  EXPECT_EQ(caja->Text(), u"01"_s);
  EXPECT_FALSE(caja->booEtoPValor());
  tecla(caja, Qt::Key_Tab);  // leaving shows the display form
  EXPECT_EQ(caja->Text(), u"ÁLAVA"_s);
  EXPECT_TRUE(caja->booEtoPValor());
  caja->Refrescar();
  EXPECT_EQ(caja->Text(), u"ÁLAVA"_s);
  EXPECT_FALSE(caja->booChanged());
  EXPECT_EQ(cambios, 1);

  enfocar(caja);
  // Entering has already swapped the text for "01", yet the count goes up by one only, for the
  // key.
  teclear(caja, u"x"_s);  // typing counts
  EXPECT_TRUE(caja->booChanged());
  EXPECT_EQ(cambios, 2);

  // The amount rewritten on leaving does not count either.
  edText* numero = cajas[1];
  importe(numero);
  numero->Text(u"1234,5"_s);
  numero->booChanged(false);
  enfocar(numero);
  tecla(numero, Qt::Key_Tab);
  EXPECT_EQ(numero->Text(), u"1.234,50"_s);
  EXPECT_FALSE(numero->booChanged());
}

TEST_F(Ventana, LaCajaDeSalidaSeSaltaConTabYRecuperaSusColores) {
  edText* salida = cajas[1];
  constexpr quint32 kAzul = 0xFF0000;
  salida->CargarAjustes(
      {{u"BackColor"_s, kBlanco}, {u"BackColorOnFocus"_s, kAmarillo}, {u"ForeColor"_s, kAzul}});
  salida->booDeSalida(true);
  EXPECT_TRUE(salida->booDeSalida());
  EXPECT_FALSE(salida->isEnabled());
  // 14737632 is 0xE0E0E0, a light grey. The text colour 128 has only the low byte set, hence the
  // dark red QColor(128, 0, 0) in the palette, read from the Disabled group because the box is
  // disabled.
  EXPECT_EQ(salida->BackColor(), 14737632u);
  EXPECT_EQ(salida->ForeColor(), 128u);
  EXPECT_EQ(salida->cajaTexto()->palette().color(QPalette::Disabled, QPalette::Text),
            QColor(128, 0, 0));

  // Tab from the first box lands on the third, and a click on the output box does not move the
  // focus either.
  enfocar(cajas[0]);
  tecla(cajas[0], Qt::Key_Tab);
  EXPECT_TRUE(cajas[2]->cajaTexto()->hasFocus());
  QTest::mouseClick(salida->cajaTexto(), Qt::LeftButton);
  EXPECT_TRUE(cajas[2]->cajaTexto()->hasFocus());

  salida->booDeSalida(false);
  EXPECT_TRUE(salida->isEnabled());
  EXPECT_EQ(salida->BackColor(), kBlanco);  // the loaded colour, not the focus colour
  EXPECT_EQ(salida->ForeColor(), kAzul);
  enfocar(cajas[0]);
  tecla(cajas[0], Qt::Key_Tab);
  EXPECT_TRUE(salida->cajaTexto()->hasFocus());
}

TEST_F(Ventana, ColoresDelFocoYDescripcion) {
  QLabel descripcion(&ventana);
  edText* caja = cajas[0];
  caja->ssDescripcion(&descripcion);
  caja->strDescripcion(u"Importe neto"_s);
  enfocar(caja);
  EXPECT_EQ(caja->BackColor(), kAmarillo);
  EXPECT_EQ(descripcion.text(), u"Importe neto"_s);
  teclear(caja, u"a"_s);  // the first key brings the normal colour back
  EXPECT_EQ(caja->BackColor(), kBlanco);
  tecla(caja, Qt::Key_Tab);
  EXPECT_EQ(descripcion.text(), QString());
  // A colour set by the host stays after the focus comes and goes.
  cajas[2]->BackColor(kColorFondoSalida);
  enfocar(cajas[2]);
  teclear(cajas[2], u"a"_s);
  // The colour that returns after the focus is the last one set by the host, not the white that
  // was loaded.
  EXPECT_EQ(cajas[2]->BackColor(), kColorFondoSalida);
}

TEST_F(Ventana, IntroPasaAlSiguienteComoTab) {
  cajas[0]->EnterAsTab(true);
  enfocar(cajas[0]);
  tecla(cajas[0], Qt::Key_Return);
  EXPECT_TRUE(cajas[1]->cajaTexto()->hasFocus());
  // Return is consumed as a move to the next box, so it goes through the normal leaving sequence
  // and is not reported as a key.
  EXPECT_EQ(sucesos, QStringList({u"0 Validate"_s, u"0 LostFocus"_s}));  // no KeyPress

  sucesos.clear();
  tecla(cajas[1], Qt::Key_Return);  // without EnterAsTab it stays
  EXPECT_TRUE(cajas[1]->cajaTexto()->hasFocus());
  EXPECT_EQ(sucesos, QStringList({u"1 KeyPress 13"_s}));
}

TEST_F(Ventana, ValidateYLostFocusAntesDelClicDelBoton) {
  enfocar(cajas[0]);
  teclear(cajas[0], u"x"_s);
  sucesos.clear();
  QTest::mouseClick(boton, Qt::LeftButton);
  // The press moves the focus and the click is raised on release, so the box has finished
  // validating before the button's handler runs.
  EXPECT_EQ(sucesos, QStringList({u"0 Validate"_s, u"0 LostFocus"_s, u"clicked"_s}));

  // A button that causes no validation only takes the focus.
  boton->setProperty("CausesValidation", false);
  enfocar(cajas[0]);
  sucesos.clear();
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(sucesos, QStringList({u"0 LostFocus"_s, u"clicked"_s}));

  // Cancel in Validate keeps the focus in the box.
  enfocar(cajas[1]);
  // The recorder was connected first and leaves the argument alone, so this second slot decides
  // the result.
  QObject::connect(cajas[1], &edText::Validate, cajas[1], [](bool& cancelar) { cancelar = true; });
  tecla(cajas[1], Qt::Key_Tab);
  // Runs the event loop for a moment, so that any focus change still queued happens before the
  // check.
  QTest::qWait(10);
  EXPECT_TRUE(cajas[1]->cajaTexto()->hasFocus());
  EXPECT_FALSE(sucesos.contains(u"1 LostFocus"_s));
}

// A box that goes while it has the focus and an unread change (the page that
// holds it is released) raises nothing and rewrites nothing: it only goes.
TEST_F(Ventana, UnaCajaQueSeDestruyeConElFocoSoloSeVa) {
  for (const bool conSuPanel : {false, true}) {
    SCOPED_TRACE(conSuPanel ? "its panel destroyed" : "the box destroyed");
    auto* panel = new QWidget(&ventana);
    ventana.layout()->addWidget(panel);
    auto* caja = new edText(panel);
    // An amount of "12" would normally be rewritten on leaving, so this box has work pending when
    // it is destroyed.
    importe(caja);
    panel->show();
    QStringList vistos;
    // These three signals share one signature and fit in a list of member pointers. Validate takes
    // a bool& and needs its own connection.
    for (auto senal : {&edText::Change, &edText::LostFocus, &edText::GotFocus})
      QObject::connect(caja, senal, caja, [&vistos] { vistos << u"suceso"_s; });
    QObject::connect(caja, &edText::Validate, caja, [&vistos](bool&) { vistos << u"Validate"_s; });
    enfocar(caja);
    teclear(caja, u"12"_s);
    // Entering and typing have raised signals of their own. Only what the destruction raises must
    // count.
    vistos.clear();
    if (conSuPanel)
      delete panel;
    else
      delete caja;
    EXPECT_TRUE(vistos.isEmpty()) << vistos.join(u' ').toStdString();
    // Deleting the box leaves its empty panel behind in the layout. In the other pass the panel
    // has already gone and taken the box with it as its child.
    if (!conSuPanel) delete panel;
  }
}

TEST_F(Ventana, ElBotonDejaElFocoEnLaCajaYConservaElCambio) {
  edText* caja = cajas[1];
  caja->VisibleBoton(true);
  ventana.resize(300, 200);
  QTest::qWait(1);
  ASSERT_TRUE(caja->boton()->isVisible());
  // QRect::right() is the last column inside the rectangle, so this leaves two free pixels at the
  // right edge.
  EXPECT_EQ(caja->boton()->geometry().right(), caja->width() - 1 - 2);

  enfocar(cajas[0]);
  teclear(cajas[0], u"a"_s);
  sucesos.clear();
  QTest::mouseClick(caja->boton(), Qt::LeftButton);
  EXPECT_TRUE(caja->cajaTexto()->hasFocus());
  // The box left behind finishes first, and ClickBoton comes only once the focus is in the text
  // field of the button's own box.
  EXPECT_EQ(sucesos, QStringList({u"0 Validate"_s, u"0 LostFocus"_s, u"1 ClickBoton"_s}));
  EXPECT_FALSE(caja->booChanged());

  // The click must neither set the flag, as checked above, nor clear one that is already set.
  caja->booChanged(true);
  QTest::mouseClick(caja->boton(), Qt::LeftButton);
  EXPECT_TRUE(caja->cajaTexto()->hasFocus());
  EXPECT_TRUE(caja->booChanged());
  EXPECT_EQ(sucesos.count(u"1 ClickBoton"_s), 2);

  caja->VisibleBoton(false);
  EXPECT_FALSE(caja->boton()->isVisible());
  EXPECT_FALSE(caja->boton()->isEnabled());
}

TEST(EdTextAjustes, SeGuardanEnSuOrdenSinLosValoresPorDefecto) {
  edText nueva;
  // A new box takes its own back colour as the colour of the focus.
  EXPECT_EQ(nueva.BackColorOnFocus(), nueva.BackColor());
  EXPECT_EQ(nueva.BackColor(), kColorFondoBoton);

  edText caja;
  // The colours arrive here as texts, one hexadecimal between &H and & and one decimal, and both
  // must end as numbers: "&HE0E0E0&" gives 14737632.
  caja.CargarAjustes({{u"TipoDato"_s, 2},
                      {u"Decimales"_s, 2},
                      {u"booActivo"_s, false},
                      {u"Enabled"_s, false},
                      {u"BackColor"_s, u"&HE0E0E0&"_s},  // as the original platform writes it
                      {u"ForeColor"_s, u"128"_s},
                      {u"Alignment"_s, 1},
                      {u"Text"_s, u"12"_s},
                      {u"EnabledBoton"_s, false},
                      {u"TabIndex"_s, 7}});
  EXPECT_EQ(caja.TipoDato(), 2);
  // Setting the date type on a live box fills in the blank mask. Loading it must not, or the
  // stored "12" would be lost, and the mask stays empty as well.
  EXPECT_EQ(caja.Text(), u"12"_s);  // loading a date type does not blank the text
  EXPECT_EQ(caja.Mascara(), QString());
  EXPECT_FALSE(caja.booChanged());
  EXPECT_FALSE(caja.isEnabled());
  EXPECT_EQ(caja.BackColorOnFocus(), 0x800000u);  // a loaded box has the stored default
  EXPECT_EQ(caja.property("TabIndex").toInt(), 7);
  EXPECT_EQ(caja.BackColor(), 14737632u);
  EXPECT_EQ(caja.ForeColor(), 128u);

  QStringList claves;
  for (const auto& [clave, valor] : caja.GuardarAjustes()) claves << clave;
  // The ten settings loaded come back in a fixed order of the box's own, neither that of loading
  // nor alphabetical. BackColorOnFocus is absent because it has its stored default.
  EXPECT_EQ(claves, QStringList({u"booActivo"_s, u"Decimales"_s, u"TipoDato"_s, u"Alignment"_s,
                                 u"Enabled"_s, u"BackColor"_s, u"ForeColor"_s, u"Text"_s,
                                 u"EnabledBoton"_s, u"TabIndex"_s}));

  edText copia;
  QVariantMap ajustes;
  for (const auto& [clave, valor] : caja.GuardarAjustes()) ajustes.insert(clave, valor);
  copia.CargarAjustes(ajustes);
  // The map sorts its keys, so equal lists prove that the saved order does not depend on the order
  // of loading and that no value is lost on the way.
  EXPECT_EQ(copia.GuardarAjustes(), caja.GuardarAjustes());
}

}  // namespace
