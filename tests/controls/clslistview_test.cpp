/*
 * Checks how a column is classified and how clsListView drives a QTreeWidget: columns, rows,
 * sorting, selection and stored widths. The Lista fixture connects the two and defines four
 * columns, one of them hidden, so a row carries four texts while the control shows three.
 * ColumnClick counts visible columns from 1, the control's own calls count from 0. Widths are
 * given and stored in twips, 15 to the pixel. Once sorting is allowed, rows are placed as they are
 * added.
 */
#include "controls/clslistview.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "controls/logic/ordenlista.h"
#include "interacciongrabadora.h"
#include "imprimirqt.h"

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

struct CasoClase {
  const char* nombre;
  QStringList textos;
  ClaseColumna clase;
};

// GoogleTest finds this by argument lookup and shows the case name instead of the raw bytes of the
// struct.
void PrintTo(const CasoClase& c, std::ostream* os) { *os << c.nombre; }

class Clases : public ::testing::TestWithParam<CasoClase> {};

TEST_P(Clases, UnaColumnaEsDeUnaClaseCuandoTodosSusTextosLoSon) {
  ClasificadorColumna clasificador;
  // Texts go in one at a time and the class is asked for at the end, since one text that does not
  // fit turns the column into Texto.
  for (const QString& t : GetParam().textos) clasificador.agregar(t);
  EXPECT_EQ(clasificador.clase(), GetParam().clase);
}

// An empty text does not spoil a column of numbers, but a column with nothing else is Texto. A dot
// has to group three digits, so 1.234,50 is a number and 1.5 is not, and a date must exist in the
// calendar.
INSTANTIATE_TEST_SUITE_P(
    Columnas, Clases,
    ::testing::Values(
        CasoClase{"Importes", {u"1.234,50"_s, u"-7"_s, QString(), u"12,5"_s}, ClaseColumna::Numero},
        CasoClase{"Fechas", {u"25/07/2003"_s, u"2003/01/31"_s}, ClaseColumna::Fecha},
        CasoClase{"FechaImposibleEsTexto", {u"31/02/2003"_s}, ClaseColumna::Texto},
        CasoClase{"MezclaEsTexto", {u"12"_s, u"B12345678"_s}, ClaseColumna::Texto},
        CasoClase{"PuntoSinMillaresEsTexto", {u"1.5"_s}, ClaseColumna::Texto},
        CasoClase{"VaciaEsTexto", {QString()}, ClaseColumna::Texto}),
    [](const auto& info) { return std::string(info.param.nombre); });

class Lista : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    control.setObjectName(u"lv"_s);
    lista.strNombre(u"LV_IMPORTAR"_s);
    lista.Conectar(&control, true, false);
    lista.booAgregarColumna(u"NIF"_s, -1, -1, true);
    // Hidden and in second place on purpose, so the position of a text in the row and in the
    // control differ from there on.
    lista.booAgregarColumna(u"Oculta"_s, -1, -1, false);
    lista.booAgregarColumna(u"Importe"_s, 1500, 1, true);
    lista.booAgregarColumna(u"Fecha"_s, -1, 2, true);
    lista.booPermitirOrdenar(true);
  }

  // The values tell the kinds of order apart. As text 1.234,50 would come before 999,00, and
  // 01/12/2003 before 02/02/2003; as number and date it is the other way round.
  void filas() {
    lista.booAgregarFila({u"b222"_s, u"x"_s, u"999,00"_s, u"01/12/2003"_s}, u"k1"_s, -1, false);
    lista.booAgregarFila({u"A111"_s, u"x"_s, u"1.234,50"_s, u"15/01/2004"_s}, u"k2"_s, -1, false);
    lista.booAgregarFila({u"c333"_s, u"x"_s, u"-5,00"_s, u"02/02/2003"_s}, u"k3"_s, -1, true);
  }

  QStringList columna(int c) const {
    QStringList textos;
    for (int i = 0; i < control.topLevelItemCount(); ++i)
      textos << control.topLevelItem(i)->text(c);
    return textos;
  }

  QStringList titulos() const {
    QStringList t;
    for (int c = 0; c < control.columnCount(); ++c) t << control.headerItem()->text(c);
    return t;
  }

  pruebas::InteraccionGrabadora grabadora;
  QTemporaryDir carpeta;
  QTreeWidget control;
  // Declared after the control it is connected to, so it is destroyed first.
  clsListView lista;
};

TEST_F(Lista, LasColumnasOcultasNoOcupanSitio) {
  filas();
  EXPECT_EQ(control.columnCount(), 3);
  EXPECT_EQ(control.topLevelItem(0)->text(1), u"1.234,50"_s);  // the hidden text is skipped
  // 1500 twips / 15.
  EXPECT_EQ(control.columnWidth(1), 100);
  EXPECT_EQ(control.topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // The key travels with its row: k2 was added second, but A111 sorts first.
  EXPECT_EQ(control.topLevelItem(0)->data(0, clsListView::kRolClave).toString(), u"k2"_s);
  EXPECT_TRUE(control.topLevelItem(2)->font(0).bold());
  // One text for four columns: the row is refused with a message.
  EXPECT_FALSE(lista.booAgregarFila({u"corta"_s}, QString(), -1, false));
  EXPECT_EQ(grabadora.titulos(), QStringList({u"Agregar Fila"_s}));
}

TEST_F(Lista, OrdenaPorTextoNumeroYFecha) {
  filas();
  // Sorting on: rows come in ordered by the first column, ascending.
  EXPECT_EQ(columna(0), QStringList({u"A111"_s, u"b222"_s, u"c333"_s}));
  lista.ColumnClick(2);
  EXPECT_EQ(columna(1), QStringList({u"-5,00"_s, u"999,00"_s, u"1.234,50"_s}));
  EXPECT_EQ(titulos(), QStringList({u"NIF"_s, u"Importe +"_s, u"Fecha"_s}));
  // A second click on the same column turns the direction round, and the mark in the title changes
  // from + to -.
  lista.ColumnClick(2);
  EXPECT_EQ(columna(1), QStringList({u"1.234,50"_s, u"999,00"_s, u"-5,00"_s}));
  EXPECT_EQ(titulos(), QStringList({u"NIF"_s, u"Importe -"_s, u"Fecha"_s}));
  lista.ColumnClick(3);  // another column keeps the direction
  EXPECT_EQ(columna(2), QStringList({u"15/01/2004"_s, u"01/12/2003"_s, u"02/02/2003"_s}));
  EXPECT_EQ(titulos(), QStringList({u"NIF"_s, u"Importe"_s, u"Fecha -"_s}));
  // A new row finds its place.
  lista.booAgregarFila({u"d444"_s, u"x"_s, u"1,00"_s, u"30/06/2003"_s}, QString(), -1, false);
  // Still descending by date, so 30/06/2003 falls between 01/12/2003 and 02/02/2003.
  EXPECT_EQ(columna(2),
            QStringList({u"15/01/2004"_s, u"01/12/2003"_s, u"30/06/2003"_s, u"02/02/2003"_s}));
  // Clicking the control's own column title sorts too.
  QHeaderView* cabecera = control.header();
  // The click below is aimed by pixel, so the header needs a real size and layout first.
  control.resize(400, 300);
  control.show();
  QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                    QPoint(cabecera->sectionViewportPosition(0) + 5, cabecera->height() / 2));
  // The direction is kept here too, which is why the first column comes out descending.
  EXPECT_EQ(columna(0), QStringList({u"d444"_s, u"c333"_s, u"b222"_s, u"A111"_s}));
  EXPECT_EQ(titulos().first(), u"NIF -"_s);
}

TEST_F(Lista, SinOrdenarSoloSeRecuerdaLaColumna) {
  lista.booPermitirOrdenar(false);
  filas();
  // The click changes neither the order nor the titles, but the column is remembered: allowing
  // sorting again orders by Importe at once.
  lista.ColumnClick(2);
  EXPECT_EQ(columna(0), QStringList({u"b222"_s, u"A111"_s, u"c333"_s}));
  EXPECT_EQ(titulos(), QStringList({u"NIF"_s, u"Importe"_s, u"Fecha"_s}));
  lista.booPermitirOrdenar(true);
  EXPECT_EQ(columna(1), QStringList({u"-5,00"_s, u"999,00"_s, u"1.234,50"_s}));
}

TEST_F(Lista, Seleccion) {
  for (int i = 1; i <= 6; ++i)
    lista.booAgregarFila({QString::number(i), QString(), QString(), QString()}, QString(), -1,
                         false);
  // Rows count from 1, so 0 means that none is selected.
  EXPECT_EQ(lista.lngElementoSeleccionado(), 0);
  lista.SeleccionarFila(5);
  lista.SeleccionarFila(2);
  EXPECT_EQ(lista.lngElementoSeleccionado(), 2);
  // The 99 shows that the call appends and does not clear the list. The rows follow in the order
  // of the list, 2 and 5, although 5 was selected first.
  QList<qint32> seleccionadas{99};
  EXPECT_TRUE(lista.booElementosSeleccionados(seleccionadas));
  EXPECT_EQ(seleccionadas, QList<qint32>({99, 2, 5}));
  lista.SeleccionarTodos();
  seleccionadas.clear();
  lista.booElementosSeleccionados(seleccionadas);
  EXPECT_EQ(seleccionadas.size(), 6);
  // Removes the rows only; the columns stay.
  lista.Clear();
  EXPECT_EQ(control.topLevelItemCount(), 0);
  EXPECT_EQ(control.columnCount(), 3);
}

TEST_F(Lista, LosAnchosPasanDeUnaEjecucionALaSiguiente) {
  const QString ini = rutaPrograma(carpeta.filePath(u"QUELT_2003.ini"_s));
  QString sinFichero;
  lista.CargarConfiguracion(ini);  // missing file: the designed widths stay
  EXPECT_EQ(control.columnWidth(1), 100);
  control.setColumnWidth(0, 80);
  control.setColumnWidth(2, 130);
  lista.GuardarConfiguracion(ini);
  // Only visible columns are counted and numbered, so Columna3 is Fecha. Its 130 pixels are stored
  // as 130 * 15 = 1950.
  EXPECT_EQ(strLeerIni(ini, u"LV_IMPORTAR - Configuracion"_s, u"Columnas"_s, QString()), u"3"_s);
  EXPECT_EQ(strLeerIni(ini, u"LV_IMPORTAR - Columna1"_s, u"Ancho"_s, QString()), u"1200"_s);
  EXPECT_EQ(strLeerIni(ini, u"LV_IMPORTAR - Columna3"_s, u"Ancho"_s, QString()), u"1950"_s);

  // The next run: a new control with its designed widths.
  QTreeWidget otro;
  clsListView siguiente;
  // The sections of the file carry this name, so the second list has to use the same one to find
  // its widths.
  siguiente.strNombre(u"LV_IMPORTAR"_s);
  siguiente.Conectar(&otro, true, true);
  for (const QString& t : {u"NIF"_s, u"Importe"_s, u"Fecha"_s})
    siguiente.booAgregarColumna(t, 1500, -1, true);
  EscribirIni(ini, u"LV_IMPORTAR - Columna2"_s, u"Ancho"_s, u"0"_s);  // 0 keeps the design
  siguiente.CargarConfiguracion(ini);
  EXPECT_EQ(otro.columnWidth(0), 80);
  EXPECT_EQ(otro.columnWidth(1), 100);
  EXPECT_EQ(otro.columnWidth(2), 130);

  // Without a file of its own the wrapper uses the control's name.
  EXPECT_EQ(siguiente.strFicheroConfiguracion(), strComponerRuta(strCarpetaPrograma(), u".INI"_s));
  EXPECT_EQ(lista.strFicheroConfiguracion(), strComponerRuta(strCarpetaPrograma(), u"lv.INI"_s));
  // An empty path is replaced by the default one, and the argument brings it back to the caller.
  lista.GuardarConfiguracion(sinFichero);
  EXPECT_EQ(sinFichero, lista.strFicheroConfiguracion());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // The default path lies in the program folder, outside the temporary one, so nothing else would
  // remove it.
  QFile::remove(rutaNativa(sinFichero));
}

}  // namespace
