/*
 * Prints into PDF files in a temporary folder and reads their text back page by page, so what is
 * checked is the finished document. Online printing needs booIniciarImpresion before its lines and
 * voidFinalizarImpresion before the file is read. Batch printing gathers its items first, or takes
 * a list, and does the whole job in booImprimirBatch. The tests without a printer replace the
 * source of printer names with an empty list, and the recorder answers the file dialog and keeps
 * the messages.
 */
#include "controls/clsimpresionvq.h"

#include "textopdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/rutas.h"
#include "controls/logic/eleccionimpresora.h"
#include "interacciongrabadora.h"
#include "imprimirqt.h"

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

QStringList paginasPdf(const QString& ruta) { return pruebas::textoPaginasPdf(ruta); }

// Blank lines and indents are dropped, so an item printed with leading blanks is compared without
// them.
QStringList lineasDe(const QString& pagina) {
  QStringList lineas;
  for (const QString& l : pagina.split(u'\n'))
    if (!l.trimmed().isEmpty()) lineas << l.trimmed();
  return lineas;
}

class Impresion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    pdf = carpeta.filePath(u"listado.pdf"_s);
  }
  // The source of printers is set through a static call and outlives the object that prints, so it
  // is put back here or the next test would inherit the empty list.
  void TearDown() override { clsImpresionVQ::establecerFuenteImpresoras({}); }

  pruebas::InteraccionGrabadora grabadora;
  QTemporaryDir carpeta;
  QString pdf;
};

TEST_F(Impresion, UnListadoEnLineaDeVariasPaginas) {
  clsImpresionVQ impresion;
  // The path goes in here as rutaPrograma gives it and in the other tests as Qt writes it; both
  // have to reach the same file.
  impresion.strFicheroPdf(rutaPrograma(pdf));
  impresion.ImpresionOnLine();
  impresion.OrientacionVertical();
  impresion.strIdioma(u"C"_s);
  impresion.intTamañoLetra(8);
  impresion.AddItem(u"antes de empezar"_s);  // not started: nothing printed, nothing kept
  ASSERT_TRUE(impresion.booIniciarImpresion(QString()));
  for (int pagina = 1; pagina <= 3; ++pagina) {
    impresion.voidImprimirLinea(u"Errores de la declaración - página "_s + QString::number(pagina),
                                true, true);
    for (int i = 1; i <= 10; ++i)
      impresion.AddItem(u"     Línea "_s + QString::number(pagina * 100 + i));
    // A break is also asked for after the third page. It must not leave a sheet behind when
    // nothing follows, hence the exact count of 3 below.
    impresion.voidNuevaPagina();
  }
  impresion.voidFinalizarImpresion();

  const QStringList paginas = paginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 3);  // no blank sheet at the end
  const QStringList primera = lineasDe(paginas[0]);
  // The title and its 10 items. The last item of page 3 is 3 * 100 + 10, or 310.
  ASSERT_EQ(primera.size(), 11);
  EXPECT_EQ(primera[0], u"Errores de la declaración - página 1"_s);
  EXPECT_EQ(primera[1], u"Línea 101"_s);
  EXPECT_EQ(lineasDe(paginas[2]).last(), u"Línea 310"_s);
  EXPECT_FALSE(paginas.join(QString()).contains(u"antes de empezar"_s));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(Impresion, UnaPaginaLlenaSigueEnLaSiguiente) {
  clsImpresionVQ impresion;
  impresion.strFicheroPdf(pdf);
  impresion.ImpresionOnLine();
  impresion.OrientacionHorizontal();
  impresion.intTamañoLetra(12);
  ASSERT_TRUE(impresion.booIniciarImpresion(QString()));
  for (int i = 1; i <= 120; ++i) impresion.voidImprimirLinea(u"Fila "_s + QString::number(i));
  impresion.voidFinalizarImpresion();
  const QStringList paginas = paginasPdf(pdf);
  // How many rows fit on a page depends on the font, so only a minimum is required. The total of
  // 120 shows that no row is lost or printed twice where a page fills up.
  ASSERT_GE(paginas.size(), 3);
  QStringList todas;
  for (const QString& p : paginas) todas << lineasDe(p);
  ASSERT_EQ(todas.size(), 120);
  EXPECT_EQ(todas.first(), u"Fila 1"_s);
  EXPECT_EQ(todas.last(), u"Fila 120"_s);
}

TEST_F(Impresion, DosCopiasEnLoteEnUnSoloDocumento) {
  clsImpresionVQ impresion;
  impresion.strFicheroPdf(pdf);
  impresion.ImpresionBatch();
  // In batch mode items are kept before printing starts, whereas online an early AddItem is
  // dropped.
  for (const QString& l : {u"uno"_s, u"dos"_s, u"tres"_s}) impresion.AddItem(l);
  impresion.intCopias(2);
  impresion.intCopias(-1);  // ignored
  // This one call starts, prints and finishes, so the file can be read at once. The two copies are
  // pages of the same document, and the count stays at 2 because the -1 had no effect.
  ASSERT_TRUE(impresion.booImprimirBatch(QString()));
  const QStringList paginas = paginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_EQ(lineasDe(paginas[0]), QStringList({u"uno"_s, u"dos"_s, u"tres"_s}));
  EXPECT_EQ(lineasDe(paginas[1]), QStringList({u"uno"_s, u"dos"_s, u"tres"_s}));

  // The items of a list given instead; no copies prints nothing.
  const QString otro = carpeta.filePath(u"lista.pdf"_s);
  impresion.strFicheroPdf(otro);
  const QStringList fuente{u"de la lista"_s};
  impresion.intCopias(1);
  // The list takes the place of the stored items: uno, dos and tres are still held by the object
  // but do not appear.
  ASSERT_TRUE(impresion.booImprimirBatch(QString(), &fuente));
  EXPECT_EQ(lineasDe(paginasPdf(otro).value(0)), fuente);
  // The file has to go first, since its absence is what proves that the next call wrote nothing.
  QFile::remove(otro);
  // Unlike -1, 0 is accepted as a number of copies, and the call still returns true.
  impresion.intCopias(0);
  EXPECT_TRUE(impresion.booImprimirBatch(QString(), &fuente));
  EXPECT_FALSE(QFile::exists(otro));
}

TEST_F(Impresion, SinImpresoraSeOfreceUnPdfYSiNoSeAvisa) {
  clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList(); });
  {
    // The answer must be ready before the print starts, because the dialog is asked for inside
    // booIniciarImpresion.
    grabadora.responderFichero(pdf);
    clsImpresionVQ impresion;
    impresion.ImpresionOnLine();
    ASSERT_TRUE(impresion.booIniciarImpresion(u"HP"_s));
    // ASSERT, because first() on an empty list would be undefined.
    ASSERT_EQ(grabadora.peticionesFichero().size(), 1);
    EXPECT_EQ(grabadora.peticionesFichero().first().tipo, TipoDialogoFichero::Guardar);
    impresion.voidImprimirLinea(u"al PDF"_s);
    impresion.voidFinalizarImpresion();
    // value(0) gives an empty text when the PDF has no pages, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(lineasDe(paginasPdf(pdf).value(0)), QStringList({u"al PDF"_s}));
  }
  struct Caso {
    QString idioma;
    QString texto;
  };
  for (const Caso& c :
       {Caso{u"C"_s, u"No se puede imprimir si no hay ninguna impresora instalada en Windows"_s},
        Caso{u"E"_s,
             u"Ezin duzu inprimatu, Windowsen ez daukazulako ezein inprimagailu instalaturik"_s}}) {
    // Clears the messages of the previous language, so that the count of 1 holds for each round.
    grabadora.limpiar();
    clsImpresionVQ impresion;
    impresion.strIdioma(c.idioma);
    EXPECT_FALSE(impresion.booIniciarImpresion(u"HP"_s));  // the user gives no file
    EXPECT_EQ(grabadora.textos(), QStringList({c.texto}));
    impresion.voidImprimirLinea(u"nada"_s);  // not started: nothing happens
    EXPECT_EQ(grabadora.mensajes().size(), 1);
  }
}

// Without a printer each print asks for its own PDF file: a second print of
// the same printer never writes over the first one's file unasked.
TEST_F(Impresion, SinImpresoraCadaImpresionPideSuPdf) {
  clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList(); });
  const QString segundo = carpeta.filePath(u"segundo.pdf"_s);
  // One object serves all four prints, so a path remembered from an earlier one would show up as a
  // missing request or an overwritten file.
  clsImpresionVQ impresion;
  impresion.ImpresionOnLine();
  for (const auto& [ruta, texto] : {std::pair{pdf, u"primero"_s}, std::pair{segundo, u"segundo"_s}}) {
    grabadora.responderFichero(ruta);
    ASSERT_TRUE(impresion.booIniciarImpresion(u"HP"_s));
    impresion.voidImprimirLinea(texto);
    impresion.voidFinalizarImpresion();
  }
  EXPECT_EQ(grabadora.peticionesFichero().size(), 2);
  EXPECT_EQ(lineasDe(paginasPdf(pdf).value(0)), QStringList({u"primero"_s}));
  EXPECT_EQ(lineasDe(paginasPdf(segundo).value(0)), QStringList({u"segundo"_s}));

  // Two prints in batch: each asks.
  grabadora.limpiar();
  const QStringList uno{u"lote uno"_s};
  const QStringList dos{u"lote dos"_s};
  grabadora.responderFichero(pdf);
  ASSERT_TRUE(impresion.booImprimirBatch(u"HP"_s, &uno));
  grabadora.responderFichero(segundo);
  ASSERT_TRUE(impresion.booImprimirBatch(u"HP"_s, &dos));
  EXPECT_EQ(grabadora.peticionesFichero().size(), 2);
  EXPECT_EQ(lineasDe(paginasPdf(pdf).value(0)), QStringList({u"lote uno"_s}));
  EXPECT_EQ(lineasDe(paginasPdf(segundo).value(0)), QStringList({u"lote dos"_s}));
}

TEST_F(Impresion, UnDestinoQueNoSePuedeAbrirSeDice) {
  clsImpresionVQ impresion;
  // The folder does not exist, so the failure appears on starting, before any line is printed.
  impresion.strFicheroPdf(carpeta.filePath(u"no/existe/listado.pdf"_s));
  EXPECT_FALSE(impresion.booIniciarImpresion(QString()));
  ASSERT_EQ(grabadora.titulos(), QStringList({u"Impresion Programa Ayuda:EstablecerImpresora"_s}));
  EXPECT_TRUE(grabadora.textos().first().startsWith(u"No se ha podido empezar a imprimir en "_s));
}

TEST(EleccionImpresora, PorNombreSinMayusculasNiBlancosOLaActual) {
  const QStringList instaladas{u"Oficina"_s, u"HP LaserJet"_s};
  // The name comes back as it is installed, not as it was asked for. An unknown name falls back to
  // the current printer, and with none of either the result is empty.
  EXPECT_EQ(strElegirImpresora(instaladas, u"  hp laserjet "_s, u"Oficina"_s), u"HP LaserJet"_s);
  EXPECT_EQ(strElegirImpresora(instaladas, u"Otra"_s, u"Oficina"_s), u"Oficina"_s);
  EXPECT_EQ(strElegirImpresora({}, u"Otra"_s, QString()), QString());
}

}  // namespace
