// Amounts and epigraphs as a user types them on the program's pages: a
// keystroke past a box's digits is refused with the beep, a pasted value is
// taken whole or refused, figures line up on the right and show whole; the
// epigraph box takes the codes of its list.

#include "programaestados.h"

#include "common/rutas.h"
#include "controls/edtext.h"
#include "cuandomodal.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kModelo200 = 1;         // the wizard's option of model 200
constexpr int kCuenta = 11;           // section button of the profit and loss account
constexpr int kDatosDeclaracion = 2;  // and of the declaration's data
constexpr int kImporte = 14;          // an amount box of the account (DEBE_200.C14)
constexpr int kEpigrafe = 7;          // the main activity's epigraph
constexpr int kDescripcion = 9;       // and its description
constexpr int kContadorEpigrafe = 9152;

class Importes : public ProgramaEstados {
 protected:
  void SetUp() override {
    ProgramaEstados::SetUp();
    ventana_ = arrancarConDeclaracion(kModelo200);
    ASSERT_TRUE(ventana_);
  }

  RegistroPtr registro(const QString& nombre) const {
    return RegistroDatos::objRegistroDeclaracion(
        aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz(), nombre);
  }

  static void pegar(edText* caja, const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(caja->cajaTexto(), Qt::Key_V, Qt::ControlModifier);
  }

  frmDeclaracion* ventana_ = nullptr;
};

// Twenty digits typed keep the twelve integer places an amount has; each
// digit past them beeps. Left, the amount shows in its screen form, whole
// and on the right, and accepted it reaches the declaration as typed.
TEST_F(Importes, UnDigitoDeMasSeRechazaConElPitido) {
  EXPECT_TRUE(seccion(ventana_, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    edText* caja = PaginasPrueba::caja(pyg, kImporte);
    ASSERT_TRUE(caja);
    PaginasPrueba::teclear(pyg, kImporte, u"12345678901234567890"_s);
    EXPECT_EQ(caja->Text(), u"123456789012"_s);
    EXPECT_EQ(interaccion_.pitidos(), 8);
    QTest::keyClicks(caja->cajaTexto(), u",5"_s);
    EXPECT_EQ(interaccion_.pitidos(), 8);
    // A letter is no figure either.
    QTest::keyClicks(caja->cajaTexto(), u"x"_s);
    EXPECT_EQ(interaccion_.pitidos(), 9);
    PaginasPrueba::salirDeCaja(pyg, kImporte, kImporte + 1);
    EXPECT_EQ(caja->Text(), u"123.456.789.012,50"_s);
    EXPECT_TRUE(caja->cajaTexto()->alignment() & Qt::AlignRight);
    QLineEdit& linea = *caja->cajaTexto();
    linea.setCursorPosition(int(linea.text().size()));
    linea.grab();
    EXPECT_EQ(linea.cursorPositionAt(QPoint(1, linea.height() / 2)), 0) << "the first digit is out of view";
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(registro(u"DEBE_200"_s)->strValor(u"C14"_s), u"123456789012.5"_s);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// A pasted amount is taken whole when it fits, in the form the box shows
// or with a decimal point; one too long is refused whole, with the beep,
// and the box keeps what it had.
TEST_F(Importes, UnImportePegadoSeTomaEnteroONoSeToma) {
  EXPECT_TRUE(seccion(ventana_, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    edText* caja = PaginasPrueba::caja(pyg, kImporte);
    ASSERT_TRUE(caja);
    PaginasPrueba::teclear(pyg, kImporte, u"800"_s);
    caja->cajaTexto()->selectAll();
    pegar(caja, u"12345678901234567890"_s);
    EXPECT_EQ(caja->Text(), u"800"_s);
    EXPECT_EQ(interaccion_.pitidos(), 1);
    pegar(caja, u"1.234.567,89"_s);
    EXPECT_EQ(caja->Text(), u"1234567,89"_s);
    caja->cajaTexto()->selectAll();
    pegar(caja, u"-2500.5\n"_s);
    EXPECT_EQ(caja->Text(), u"-2500,5"_s);
    EXPECT_EQ(interaccion_.pitidos(), 1);
    PaginasPrueba::salirDeCaja(pyg, kImporte, kImporte + 1);
    EXPECT_EQ(caja->Text(), u"-2.500,50"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(registro(u"DEBE_200"_s)->strValor(u"C14"_s), u"-2500.5"_s);
}

// "653.3" is typed into the epigraph box, which brings its description;
// a sixth character is refused with the beep. Saved, closed and opened
// again the declaration has it, and so has its file.
TEST_F(Importes, ElEpigrafeDeCincoCaracteresSeTecleaYSeGuarda) {
  EXPECT_TRUE(seccion(ventana_, kDatosDeclaracion, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& p) {
    edText* caja = PaginasPrueba::caja(p, kEpigrafe);
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->MaxLength(), 5);
    PaginasPrueba::teclear(p, kEpigrafe, u"653.31"_s);
    EXPECT_EQ(caja->Text(), u"653.3"_s);
    EXPECT_EQ(interaccion_.pitidos(), 1);
    PaginasPrueba::salirDeCaja(p, kEpigrafe, kEpigrafe + 1);
    EXPECT_EQ(PaginasPrueba::texto(p, kDescripcion), u"COM. MENOR DE MENAJE Y FERRETERÍA"_s);
    PaginasPrueba::pulsar(p, u"cmd"_s, 0);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(registro(u"ACTIVIDADES"_s)->strValor(u"EPI_PRINC"_s), u"653.3"_s);

  // The file the declaration window names.
  const QString fichero = rutaNativa(qobject_cast<QLabel*>(ventana_->control(u"lblDato"_s, 26))->text());
  cerrarDeclaracion(ventana_);
  EXPECT_EQ(valorEnFichero(fichero, kContadorEpigrafe), u"653.3"_s);
  ventana_ = abrirLaUnica();
  ASSERT_TRUE(ventana_);
  EXPECT_TRUE(seccion(ventana_, kDatosDeclaracion, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& p) {
    EXPECT_EQ(PaginasPrueba::texto(p, kEpigrafe), u"653.3"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, kDescripcion), u"COM. MENOR DE MENAJE Y FERRETERÍA"_s);
    PaginasPrueba::pulsar(p, u"cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// The box's "..." button opens the list of epigraphs; "653.3" picked there
// goes into the box with its description, in Basque in a Basque program.
TEST_F(Importes, ElEpigrafeSeEligeDeSuLista) {
  aplicacion()->objServidorAplicaciones->strIdioma(u"EUS"_s);
  QString ofrecido;
  EXPECT_TRUE(seccion(ventana_, kDatosDeclaracion, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& p) {
    edText* caja = PaginasPrueba::caja(p, kEpigrafe);
    ASSERT_TRUE(caja);
    cuandoModal([&](QDialog* d) {
      auto* lista = d->findChild<QListWidget*>();
      ASSERT_TRUE(lista);
      const QList<QListWidgetItem*> filas = lista->findItems(u"653.3 - "_s, Qt::MatchStartsWith);
      ASSERT_EQ(filas.size(), 1);
      ofrecido = filas.first()->text();
      lista->setCurrentItem(filas.first());
      d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(caja->boton(), Qt::LeftButton);
    EXPECT_EQ(caja->Text(), u"653.3"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, kDescripcion), u"BURDINDEGIA ETA ETXE-TRESNAK (TXIKIZKA)"_s);
    PaginasPrueba::pulsar(p, u"cmd"_s, 0);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(ofrecido, u"653.3 - BURDINDEGIA ETA ETXE-TRESNAK (TXIKIZKA)"_s);
  EXPECT_EQ(registro(u"ACTIVIDADES"_s)->strValor(u"EPI_PRINC"_s), u"653.3"_s);
}

// Every box that picks from a value list can hold each code of the list.
TEST(ListasDeCajas, CadaCodigoCabeEnSuCaja) {
  InteraccionGrabadora interaccion;
  ConexionBD bd;
  bd.strRuta(QDir(carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
  bd.booSoloLectura(true);
  ASSERT_TRUE(bd.booAbrir());
  QSqlQuery q(bd.objBaseDatos());
  ASSERT_TRUE(q.exec(u"SELECT DISTINCT b.PANTALLA, b.CAMPO, f.LONGITUD, v.CODIGO FROM DefPantallas_DefRegistros b "
                     "JOIN DefRegistros_Campos f ON upper(f.REGISTRO) = upper(b.REGISTRO) AND upper(f.CAMPO) = upper(b.CAMPO) "
                     "JOIN ListasValores v ON v.LISTA = b.LISTA_VALORES WHERE f.LONGITUD > 0"_s));
  int vistos = 0;
  QStringList largos;
  while (q.next()) {
    ++vistos;
    if (q.value(3).toString().size() > q.value(2).toInt())
      largos << u"%1 %2: %3"_s.arg(q.value(0).toString(), q.value(1).toString(), q.value(3).toString());
  }
  EXPECT_GT(vistos, 30);
  EXPECT_TRUE(largos.isEmpty()) << largos.join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
