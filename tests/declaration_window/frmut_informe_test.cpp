/*
 * Checks how report lines are read from a file, shown in the report window and printed. The file
 * reader is tested alone first, then the window with lines from its collection, from a file, or
 * both. Window tests share a fixture that replaces the global printer source, so results don't
 * depend on the printers of the machine. Printing goes to a PDF in a temporary folder and is read
 * back as text.
 */
#include "common/rutas.h"
#include "controls/clsimpresionvq.h"
#include "declaration_window/frmut_informe.h"
#include "declaration_window/logic/lineasinforme.h"
#include "escenarioventanas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// The QFile closes on return, which flushes the bytes before a test reads them. A failed ASSERT
// leaves only this helper, not the calling test.
void escribir(const QString& nativa, const QByteArray& bytes) {
  QFile f(nativa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList filas(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

// --- Lines of a file ----------------------------------------------------------------------------

struct CasoFichero {
  // Also becomes the gtest case name, so it must be unique and hold only letters and digits.
  const char* nombre;
  QByteArray bytes;
  QStringList lineas;
};

class LineasDeFichero : public ::testing::TestWithParam<CasoFichero> {};

TEST_P(LineasDeFichero, SeLeenHastaElFinal) {
  QTemporaryDir dir;
  escribir(dir.filePath(u"f.txt"_s), GetParam().bytes);
  EXPECT_EQ(LineasInforme::colLeerFichero(dir.filePath(u"f.txt"_s)), GetParam().lineas);
}

// Both \r\n and a lone \n end a line, and a final line needs no ending. In LineasVacias,
// "uno\r\n\r\n\ndos\r" gives uno, two empty lines and dos, whose trailing \r is dropped. In
// Windows1252, byte 0xf1 reads as ñ and 0x80 as €, which a UTF-8 reading would not give.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineasDeFichero,
    ::testing::Values(CasoFichero{"Vacio", {}, {}},
                      CasoFichero{"FinalesDeWindows", "uno\r\ndos\r\n", {u"uno"_s, u"dos"_s}},
                      CasoFichero{"SinSaltoFinal", "uno\ndos", {u"uno"_s, u"dos"_s}},
                      CasoFichero{"LineasVacias", "uno\r\n\r\n\ndos\r", {u"uno"_s, QString(), QString(), u"dos"_s}},
                      CasoFichero{"Windows1252", "a\xf1o \x80\r\n", {u"año €"_s}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Missing and empty paths both give an empty list rather than an error. strBloque ends each line
// instead of separating them, so two lines give two \r\n and no lines give an empty string.
TEST(LineasInforme, UnFicheroQueFaltaNoDaLineasYElBloqueTerminaCadaLinea) {
  EXPECT_TRUE(LineasInforme::colLeerFichero(u"\\no\\existe.txt"_s).isEmpty());
  EXPECT_TRUE(LineasInforme::colLeerFichero(QString()).isEmpty());
  EXPECT_EQ(LineasInforme::strBloque({u"a"_s, u"b"_s}), u"a\r\nb\r\n"_s);
  EXPECT_EQ(LineasInforme::strBloque({}), QString());
}

// --- The window ---------------------------------------------------------------------------------

class VentanaInforme : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source is static and outlives the fixture, so TearDown must reset it or later tests
    // would see these two printers.
    clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList{u"Oficina"_s, u"Sotano"_s}; });
  }
  void TearDown() override { clsImpresionVQ::establecerFuenteImpresoras({}); }

  InteraccionGrabadora ui;
  QTemporaryDir dir;
};

TEST_F(VentanaInforme, SinAjustesMuestraUnBloqueDeTextoEnUnaVentanaNormal) {
  frmUT_Informe v;
  v.AddMensaje(u"uno"_s);
  v.AddMensaje(u"dos"_s);
  v.show();
  EXPECT_TRUE(v.txtMensajes()->isVisible());
  EXPECT_FALSE(v.lstMensajes()->isVisible());
  // The final \n is there because the last line is terminated too; QPlainTextEdit reports line
  // breaks as \n, whatever the block held.
  EXPECT_EQ(v.txtMensajes()->toPlainText(), u"uno\ndos\n"_s);
  EXPECT_FALSE(v.isMaximized());
  EXPECT_EQ(v.cboImpresoras()->count(), 2);
  EXPECT_TRUE(v.cmd()->isEnabled());
}

struct CasoOrigen {
  const char* nombre;
  // When false, the window ignores the file even though strFichero names one that exists.
  bool fichero;      // CargaFichero
  const char* ruta;  // relative to the test folder; "" none
  QStringList filas;
};

class OrigenInforme : public VentanaInforme, public ::testing::WithParamInterface<CasoOrigen> {};

TEST_P(OrigenInforme, LasLineasAnadidasVanAntesQueLasDelFichero) {
  escribir(dir.filePath(u"lineas.txt"_s), "del fichero 1\r\ndel fichero 2\r\n");
  frmUT_Informe v;
  if (GetParam().fichero) v.CargaFichero();
  v.EstiloLista();
  const QString ruta = QString::fromUtf8(GetParam().ruta);
  // An empty ruta leaves strFichero untouched, which tests file mode without a name; joining it to
  // the folder would give the folder's own path.
  if (!ruta.isEmpty()) v.strFichero = dir.filePath(ruta);
  v.AddMensaje(u"añadida"_s);
  v.show();
  EXPECT_TRUE(v.lstMensajes()->isVisible());
  EXPECT_FALSE(v.txtMensajes()->isVisible());
  EXPECT_EQ(filas(v.lstMensajes()), GetParam().filas);
  // The collection must match the list shown, so lines from the file are added to it too.
  EXPECT_EQ(v.colMensajes(), GetParam().filas);
}

// In file mode, an unnamed or missing file still leaves the added line on show.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrigenInforme,
    ::testing::Values(
        CasoOrigen{"ColeccionNoLeeElFichero", false, "lineas.txt", {u"añadida"_s}},
        CasoOrigen{"FicheroTrasLasAnadidas", true, "lineas.txt", {u"añadida"_s, u"del fichero 1"_s, u"del fichero 2"_s}},
        CasoOrigen{"FicheroSinNombre", true, "", {u"añadida"_s}},
        CasoOrigen{"FicheroQueFalta", true, "falta.txt", {u"añadida"_s}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VentanaInforme, AgrandarLaVentanaEnsanchaElMarcoLosMensajesYLaListaDeImpresoras) {
  frmUT_Informe v;
  v.EstiloLista();
  v.show();
  // Geometries are taken after show(), so the comparison measures only the resize. The hidden text
  // box is checked as well, since it must follow the window along with the list.
  const QRect marco = v.fra()->geometry();
  const QRect lista = v.lstMensajes()->geometry();
  const QRect texto = v.txtMensajes()->geometry();
  const QRect combo = v.cboImpresoras()->geometry();
  const QRect boton = v.cmd()->geometry();
  // 100 pixels are 1,500 twips.
  v.resize(v.width() + 100, v.height() + 40);
  // adjusted(0, 0, 100, 40) holds the top left corner and grows the rest, so frame and messages
  // take the whole increase.
  EXPECT_EQ(v.fra()->geometry(), marco.adjusted(0, 0, 100, 40));
  EXPECT_EQ(v.lstMensajes()->geometry(), lista.adjusted(0, 0, 100, 40));
  EXPECT_EQ(v.txtMensajes()->geometry(), texto.adjusted(0, 0, 100, 40));
  // The combo only widens and the button only moves right, keeping its size; neither reacts to the
  // extra 40 pixels of height.
  EXPECT_EQ(v.cboImpresoras()->geometry(), combo.adjusted(0, 0, 100, 0));
  EXPECT_EQ(v.cmd()->geometry(), boton.translated(100, 0));
}

TEST_F(VentanaInforme, SinImpresorasNoSePuedeImprimir) {
  // Replaces the fixture's two printers before the window is built; TearDown still resets the
  // source.
  clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList(); });
  frmUT_Informe v;
  v.AddMensaje(u"uno"_s);
  v.VentanaMaximizada();
  v.show();
  EXPECT_TRUE(v.isMaximized());
  EXPECT_FALSE(v.cboImpresoras()->isEnabled());
  EXPECT_FALSE(v.cmd()->isEnabled());
}

TEST_F(VentanaInforme, ImprimeCadaLineaEnLaImpresoraElegida) {
  frmUT_Informe v;
  v.AddMensaje(u"Fichero: 2003ABCD.S03"_s);
  v.AddMensaje(u"NIF: B12345674"_s);
  v.show();
  // Index 1 is the second printer of the fixture, "Sotano".
  v.cboImpresoras()->setCurrentIndex(1);
  v.strFicheroPdf = rutaPrograma(dir.filePath(u"informe.pdf"_s));
  v.cmd()->click();
  // One page holding both messages as separate lines, in the order they were added.
  EXPECT_EQ(paginasPdf(dir.filePath(u"informe.pdf"_s)),
            (QList<QStringList>{{u"Fichero: 2003ABCD.S03"_s, u"NIF: B12345674"_s}}));
  EXPECT_TRUE(ui.mensajes().isEmpty());
  // Without lines there is nothing to print.
  v.Clear();
  // A new file name, so that its absence shows nothing was printed; informe.pdf already exists
  // from the first click.
  v.strFicheroPdf = rutaPrograma(dir.filePath(u"nada.pdf"_s));
  v.cmd()->click();
  EXPECT_FALSE(QFile::exists(dir.filePath(u"nada.pdf"_s)));
}

TEST_F(VentanaInforme, LasPropiedadesDeUnaDeclaracionSeMuestranEnUnaLista) {
  QStringList vistas;
  // Starts as "?" so that the later check for an empty title also proves the callback ran.
  QString titulo = u"?"_s;
  bool normal = false;
  // Must be set up before MostrarMensajes, which shows the window modally. The callback copies
  // what it needs into locals, because the window is not available to the test afterwards.
  cuandoModal([&](QDialog* d) {
    auto* v = qobject_cast<frmUT_Informe*>(d);
    ASSERT_TRUE(v);
    vistas = filas(v->lstMensajes());
    titulo = v->windowTitle();
    normal = !v->isMaximized() && v->lstMensajes()->isVisible();
    // Ends the modal window so that MostrarMensajes can return; without it the test would wait
    // there.
    v->close();
  });
  frmUT_Informe::MostrarMensajes({u"NIF: B12345674"_s, u"NOMBRE: Talleres Ibarra"_s});
  EXPECT_EQ(vistas, (QStringList{u"NIF: B12345674"_s, u"NOMBRE: Talleres Ibarra"_s}));
  EXPECT_TRUE(titulo.isEmpty());
  EXPECT_TRUE(normal);
}

}  // namespace
