// The loose-sheets window on the program's definitions: the sheets of each
// model from HOJAS_IMPRESO in both languages, the page list of the marked
// ones in the list's order, and the printers.

#include "franjaventana.h"
#include "guionmodal.h"
#include "impresorasprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "output/hojassueltas.h"
#include "output/print_engine/apartadosimpresos.h"
#include "output/ui/frmhojassueltas.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Reads the program's own definitions in Spanish; a test that needs Basque changes the language
// before it builds the window.
class HojasSueltas : public ::testing::Test {
 protected:
  // The path has to be set before the database is opened.
  void SetUp() override {
    servidor_.Inicializar();
    servidor_.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
    ASSERT_TRUE(servidor_.objBDLectura().booAbrir());
    servidor_.strIdioma(u"CAS"_s);
  }
  // Shows the window for a model; `paso` plays the user.
  std::unique_ptr<frmHojasSueltas> mostrar(const QString& modelo, const std::function<void(frmHojasSueltas*)>& paso) {
    // The window is handed back after it closes, because the tests read booAceptar, strPaginas and
    // strImpresora from it.
    auto ventana = std::make_unique<frmHojasSueltas>(&servidor_, modelo);
    // The script must exist before exec(), which does not return until the window is closed.
    // `paso` has to close it, as the tests do by pressing cmd(0) or cmd(1).
    GuionModal guion({[&](QWidget* d) {
      ASSERT_EQ(d, ventana.get());
      if (const std::optional<QString> franja = franjaAbajo(*ventana)) ADD_FAILURE() << franja->toStdString();
      paso(ventana.get());
    }});
    ventana->exec();
    // A step left over would mean that the window never came up and that the checks inside `paso`
    // never ran.
    EXPECT_EQ(guion.pasosSinUsar(), 0);
    EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
    return ventana;
  }
  ServidorAplicaciones servidor_;
};

// Two separate readings of the definitions must agree sheet by sheet, in number, order, name and
// Spanish title.
TEST_F(HojasSueltas, CadaModeloListaSusApartadosImprimiblesEnSuOrden) {
  for (const QString& modelo : {u"200"_s, u"200A"_s, u"200B"_s, u"201"_s}) {
    SCOPED_TRACE(modelo.toStdString());
    const QList<HojaImpreso> hojas = colHojasImpreso(servidor_, modelo);
    const QList<ApartadoImpreso> apartados = colApartadosImpresos(servidor_, modelo);
    ASSERT_FALSE(hojas.isEmpty());
    // Fatal, because the loop uses the same index in both lists.
    ASSERT_EQ(hojas.size(), apartados.size());
    for (qsizetype i = 0; i < hojas.size(); ++i) {
      EXPECT_EQ(hojas[i].strPagina, apartados[i].strApartado);
      EXPECT_EQ(hojas[i].strDesCas, apartados[i].strTituloCas);
      // strPaginas joins the names with commas, so a comma inside a name would split it in two.
      EXPECT_FALSE(hojas[i].strPagina.contains(u','));
    }
  }
  // An unknown model gives an empty list and not a failure.
  EXPECT_TRUE(colHojasImpreso(servidor_, u"999"_s).isEmpty());
}

TEST_F(HojasSueltas, LasHojasMarcadasEnElOrdenDeLaListaYLaImpresora) {
  // Set up before the window is built, with B as the current printer so that the choice differs
  // from the first in the list.
  ConImpresoras impresoras({u"A"_s, u"B"_s}, u"B"_s);
  const QList<HojaImpreso> hojas = colHojasImpreso(servidor_, u"200"_s);
  // The steps below touch the first and third sheets, so the list needs at least three.
  ASSERT_GE(hojas.size(), 3);
  auto ventana = mostrar(u"200"_s, [&](frmHojasSueltas* v) {
    EXPECT_EQ(v->windowTitle(), u"Impresión de hojas sueltas"_s);
    EXPECT_EQ(v->cmd(0)->text(), u"&Imprimir"_s);
    ASSERT_EQ(v->lstPaginas()->count(), hojas.size());
    EXPECT_EQ(v->lstPaginas()->item(0)->text(), hojas[0].strPagina + u" - "_s + hojas[0].strDesCas);
    EXPECT_EQ(v->cboImpresoras()->currentText(), u"B"_s);
    EXPECT_EQ(v->cboImpresoras()->count(), 3);  // and our PDF
    // The third marked first, then the first.
    v->lstPaginas()->item(2)->setCheckState(Qt::Checked);
    v->lstPaginas()->item(0)->setCheckState(Qt::Checked);
    // The list is A, B and PDF, so index 2 is the PDF.
    v->cboImpresoras()->setCurrentIndex(2);
    v->cmd(0)->click();
  });
  EXPECT_TRUE(ventana->booAceptar);
  // Names are joined in list order, without blanks, whatever the order of the clicks.
  EXPECT_EQ(ventana->strPaginas, hojas[0].strPagina + u',' + hojas[2].strPagina);
  EXPECT_EQ(ventana->strImpresora, u"PDF"_s);

  // Print with nothing marked is as leaving; a model without sheets lists
  // none.
  for (const QString& modelo : {u"200"_s, u"999"_s}) {
    // The button closes the window here too, otherwise the step would leave it open.
    auto nada = mostrar(modelo, [](frmHojasSueltas* v) { v->cmd(0)->click(); });
    EXPECT_FALSE(nada->booAceptar);
    EXPECT_TRUE(nada->strPaginas.isEmpty());
  }
  // Leaving with a sheet marked is still not an acceptance.
  auto salir = mostrar(u"200"_s, [](frmHojasSueltas* v) {
    v->lstPaginas()->item(0)->setCheckState(Qt::Checked);
    v->cmd(1)->click();
  });
  EXPECT_FALSE(salir->booAceptar);
}

TEST_F(HojasSueltas, EnEuskeraLasDescripcionesVascas) {
  servidor_.strIdioma(u"EUS"_s);
  const QList<HojaImpreso> hojas = colHojasImpreso(servidor_, u"201"_s);
  ASSERT_FALSE(hojas.isEmpty());
  mostrar(u"201"_s, [&](frmHojasSueltas* v) {
    EXPECT_EQ(v->windowTitle(), u"Orri solteen inprimaketa"_s);
    EXPECT_EQ(v->cmd(1)->text(), u"&Irten"_s);
    EXPECT_EQ(v->lstPaginas()->item(0)->text(), hojas[0].strPagina + u" - "_s + hojas[0].strDesEus);
    // If both descriptions were the same, the check above would pass in either language.
    EXPECT_NE(hojas[0].strDesEus, hojas[0].strDesCas);
    v->cmd(1)->click();
  });
}

// A definition the window reads and the database lacks: the window opens
// with no sheet to mark, and the message about it reaches the user once, as
// the window opens; the definitions are only read.
TEST(HojasSueltasSinDefinicion, LaDefinicionQueFaltaSeDiceUnaVezAlAbrirLaVentana) {
  // The row is deleted from a copy, since the definitions in the program's folder serve the other
  // tests as well.
  QTemporaryDir carpeta;
  const QString definiciones = carpeta.filePath(u"QUELTR03.MDB"_s);
  ASSERT_TRUE(QFile::copy(carpetaPrograma() + u"/QUELTR03.MDB"_s, definiciones));
  {
    // A named connection of its own, inside a block: Qt wants the database and query objects gone
    // before removeDatabase is called on their connection.
    QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"hojas-sin-definicion"_s);
    bd.setDatabaseName(definiciones);
    ASSERT_TRUE(bd.open());
    QSqlQuery q(bd);
    ASSERT_TRUE(q.exec(u"DELETE FROM DefAccesoBD WHERE ACCESO = 'HOJAS_IMPRESO'"_s));
    bd.close();
  }
  QSqlDatabase::removeDatabase(u"hojas-sin-definicion"_s);
  QFile copia(definiciones);
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  // Taken after the deletion, so that the comparison at the end covers what the server and the
  // window do and not the preparation.
  const QByteArray antes = copia.readAll();
  copia.close();

  // Stands in place before the server and the window exist, so it records whatever they say from
  // the start.
  InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  servidor.Inicializar();
  servidor.objBDLectura().strRuta(definiciones);
  ASSERT_TRUE(servidor.objBDLectura().booAbrir());
  servidor.strIdioma(u"CAS"_s);
  ConImpresoras impresoras({u"Oficina"_s}, u"Oficina"_s);
  {
    // exec() is not called: the message must already be there when the window has been built.
    frmHojasSueltas ventana(&servidor, u"200"_s);
    EXPECT_EQ(ventana.lstPaginas()->count(), 0);
    EXPECT_EQ(grabadora.titulos(), QStringList{u"objDefAccesoBD"_s});
    EXPECT_EQ(grabadora.textos(), QStringList{u"No existe la definición de acceso 'HOJAS_IMPRESO'."_s});
    // Nothing is left pending in the server, so the same message cannot come out again later.
    EXPECT_FALSE(servidor.booHayAvisos());
  }
  // The server is ended before the file is compared, so that a write made on closing would show as
  // well.
  servidor.Terminar();
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), antes);
}

// Sheets and marks go by position: with A, B, C and true, false, true the result is "A,C", and
// with no mark it is empty. The line of a sheet takes its Basque description for EUS and the
// Spanish one for CAS.
TEST(PaginasSueltas, ElFormatoDeLaLista) {
  const QList<HojaImpreso> hojas = {{u"A"_s, {}, {}}, {u"B"_s, {}, {}}, {u"C"_s, {}, {}}};
  EXPECT_EQ(strPaginas(hojas, {false, true, false}), u"B"_s);
  EXPECT_EQ(strPaginas(hojas, {true, false, true}), u"A,C"_s);
  EXPECT_EQ(strPaginas(hojas, {false, false, false}), QString());
  EXPECT_EQ(strLineaHoja({u"BAL_200"_s, u"Balance"_s, u"Balantzea"_s}, u"EUS"_s), u"BAL_200 - Balantzea"_s);
  EXPECT_EQ(strLineaHoja({u"BAL_200"_s, u"Balance"_s, u"Balantzea"_s}, u"CAS"_s), u"BAL_200 - Balance"_s);
}

}  // namespace
}  // namespace quelt::pruebas
