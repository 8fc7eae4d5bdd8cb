// The keyboard on the program's pages: Escape cancels, the underlined
// letter of a button presses it, Ctrl+A selects a box's text.

#include "programaestados.h"

#include "controls/edtext.h"
#include "shell/frmmain.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kModelo200 = 1;  // the wizard's option of model 200
constexpr int kCuenta = 11;    // section buttons of the profit and loss account
constexpr int kBalance = 12;   // and of the balance sheet

class Teclado : public ProgramaEstados {
 protected:
  void SetUp() override {
    ProgramaEstados::SetUp();
    ventana_ = arrancarConDeclaracion(kModelo200);
    ASSERT_TRUE(ventana_);
  }

  // A key pressed where the focus is, as the user presses it.
  static void pulsarTecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    QTest::keyClick(foco, tecla, modificadores);
  }

  frmDeclaracion* ventana_ = nullptr;
};

struct Tecla {
  const char* nombre;
  Qt::Key tecla;
  Qt::KeyboardModifiers modificadores;
  qint32 estado;   // of the page afterwards: 5 accepted, 6 cancelled
  bool guardado;   // the typed amount reached the declaration
};

const Tecla kTeclas[] = {
    {"escape_cancela", Qt::Key_Escape, Qt::NoModifier, 6, false},
    {"alt_a_acepta", Qt::Key_A, Qt::AltModifier, 5, true},
    {"alt_c_cancela", Qt::Key_C, Qt::AltModifier, 6, false},
};

class TeclaEnPagina : public Teclado, public ::testing::WithParamInterface<Tecla> {};

// With an amount typed and the focus still in its box, the key ends the
// page as its button would.
TEST_P(TeclaEnPagina, TerminaLaPaginaComoSuBoton) {
  const Tecla& t = GetParam();
  qint32 estado = 0;
  EXPECT_TRUE(seccion(ventana_, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    PaginasPrueba::teclear(pyg, 14, u"800"_s);
    pulsarTecla(t.tecla, t.modificadores);
    estado = pyg.Estado();
    if (estado == iFormEsperaActiva::kMostrada) PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(estado, t.estado);
  const RegistroPtr debe = RegistroDatos::objRegistroDeclaracion(
      aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz(), u"DEBE_200"_s);
  ASSERT_TRUE(debe);
  EXPECT_EQ(debe->strValor(u"C14"_s), t.guardado ? u"800"_s : QString());
}

INSTANTIATE_TEST_SUITE_P(Paginas, TeclaEnPagina, ::testing::ValuesIn(kTeclas),
                         [](const ::testing::TestParamInfo<Tecla>& i) { return std::string(i.param.nombre); });

// Escape on a detail page cancels that page alone; the summary stays.
TEST_F(Teclado, EscapeEnUnDetalleCancelaSoloElDetalle) {
  EXPECT_TRUE(seccion(ventana_, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    PaginasPrueba::detalle(pyg, 8, u"frm200_IMP_NET_CIF"_s, [&](PantallaApartado& d) {
      PaginasPrueba::teclear(d, 0, u"5000"_s);
      pulsarTecla(Qt::Key_Escape);
      EXPECT_EQ(d.Estado(), 6);
    });
    EXPECT_EQ(pyg.Estado(), iFormEsperaActiva::kMostrada);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 18), QString());
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// Ctrl+A selects the whole text of an amount box and of a text box, and
// typing then replaces it.
TEST_F(Teclado, ControlASeleccionaElTextoDeLaCaja) {
  EXPECT_TRUE(seccion(ventana_, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    edText* caja = PaginasPrueba::caja(pyg, 14);
    ASSERT_TRUE(caja);
    PaginasPrueba::teclear(pyg, 14, u"1234"_s);
    caja->cajaTexto()->setCursorPosition(2);
    caja->cajaTexto()->deselect();
    pulsarTecla(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(caja->cajaTexto()->selectedText(), caja->cajaTexto()->text());
    EXPECT_FALSE(caja->cajaTexto()->selectedText().isEmpty());
    QTest::keyClicks(caja->cajaTexto(), u"9"_s);
    EXPECT_EQ(caja->cajaTexto()->text(), u"9"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// A box whose value a formula computes is drawn as an output box and takes
// no typing: "Total haber" of the account, and the provision and the total
// of the temporary financial investments.
TEST_F(Teclado, UnaCajaCalculadaNoAdmiteTeclear) {
  const auto comprobar = [](PantallaApartado& p, int indice) {
    SCOPED_TRACE(p.objectName().toStdString() + " " + std::to_string(indice));
    PaginasPrueba::comprobarCaja(p, indice, true);
    edText* caja = PaginasPrueba::caja(p, indice);
    const QString antes = caja->Text();
    caja->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(caja->cajaTexto(), u"77"_s);
    EXPECT_EQ(caja->Text(), antes);
  };
  EXPECT_TRUE(seccion(ventana_, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    comprobar(pyg, 33);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(seccion(ventana_, kBalance, u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::detalle(bal, 5, u"frm200_INV_FINAN_TEMP"_s, [&](PantallaApartado& d) {
      for (const int i : {12, 13}) comprobar(d, i);
      PaginasPrueba::pulsar(d, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// Tab on the block of legal representatives goes across a row (NIF, name,
// date, notary) before it goes down to the next row.
TEST_F(Teclado, TabulaLosRepresentantesFilaAFila) {
  constexpr int kDatosDeclaracion = 2;  // section button of the declaration's data
  EXPECT_TRUE(seccion(ventana_, kDatosDeclaracion, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& p) {
    const QList<int> esperado = {15, 18, 21, 24, 16, 19, 22, 25, 17, 20, 23, 26};
    PaginasPrueba::caja(p, esperado.first())->setFocus(Qt::TabFocusReason);
    QList<int> visitadas = {esperado.first()};
    while (visitadas.size() < esperado.size()) {
      pulsarTecla(Qt::Key_Tab);
      QWidget* foco = QApplication::focusWidget();
      auto* caja = foco ? qobject_cast<edText*>(foco->parentWidget()) : nullptr;
      if (!caja) break;
      visitadas << caja->property("Index").toInt();
    }
    EXPECT_EQ(visitadas, esperado);
    PaginasPrueba::pulsar(p, u"cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// "Guardar" on the declaration window says in the main window's status
// line that the data are saved.
TEST_F(Teclado, GuardarLoConfirmaEnLaLineaDeEstado) {
  EXPECT_TRUE(marco()->statusBar()->currentMessage().isEmpty());
  auto* guardar = qobject_cast<QPushButton*>(ventana_->control(u"Cmd"_s, 0));
  ASSERT_TRUE(guardar);
  QTest::mouseClick(guardar, Qt::LeftButton);
  EXPECT_EQ(marco()->statusBar()->currentMessage(), u"Datos guardados."_s);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
