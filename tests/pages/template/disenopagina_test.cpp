/*
 * Builds page layouts in memory from rows of column names and values, without a database or a
 * window, and checks what DisenoPagina makes of them. Each row becomes a ControlDiseno, and the
 * layout then completes the set with labels and the standard frame, works out the creation and tab
 * orders and collects its faults as text. Tests that expect a good layout assert that the fault
 * list is empty before they look up controls, because most of them use the returned pointers
 * directly. The parameterised cases cover the faults and the choice of frame pieces.
 */
#include "pages/template/logic/disenopagina.h"

#include "imprimirqt.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

using Fila = QHash<QString, QVariant>;

// Faults of the row go to the caller's list when one is given, otherwise to a local list that is
// dropped on return. A test about faults therefore has to bring its own list.
ControlDiseno control(const Fila& fila, QStringList* errores = nullptr) {
  QStringList propios;
  return ControlDiseno::desdeFila(fila, u"fila"_s, errores ? *errores : propios);
}

// The window row shared by most tests. It leaves out TIPO, and its titles end in the underscore
// that strCaption takes off.
ControlDiseno ventana() {
  QStringList errores;
  return ControlDiseno::desdePantalla({{u"FORMULARIO"_s, u"frmPrueba"_s}, {u"TITULO_CAS"_s, u"Balance_"_s},
                                       {u"TITULO_EUS"_s, u"Balantzea_"_s}, {u"ANCHO"_s, 9000}, {u"ALTO"_s, 6000}},
                                      u"pantalla"_s, errores);
}

// A frame with a box bound to a field, the way statement pages are laid out.
QList<ControlDiseno> paginaBasica() {
  // The title label has no caption and the box has no TIPO_CONTROL; both gaps are deliberate,
  // since the tests check what the layout fills in for them.
  return {control({{u"CONTROL"_s, u"fraArea"_s}, {u"TIPO_CONTROL"_s, u"FRA"_s}}),
          control({{u"CONTROL"_s, u"lblTitulo"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"LBL"_s},
                   {u"PANEL"_s, u"fraArea"_s}}),
          control({{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, 3}, {u"CAMPO"_s, u"A"_s}, {u"PANEL"_s, u"fraArea"_s},
                   {u"IZQUIERDA"_s, 4000}, {u"ARRIBA"_s, 900}, {u"ANCHO"_s, 1500}, {u"ALTO"_s, 285},
                   {u"ETIQUETA_CAS"_s, u"Existencias_"_s}, {u"ETIQUETA_EUS"_s, u"Izakinak_"_s}})};
}

// No row here is a label with index 3, so the one found below was made from the box's ETIQUETA_CAS
// and ETIQUETA_EUS. None of the rows names SspnlCentrar either, and the layout asks for no
// standard frame or button texts.
TEST(DisenoPagina, UnaCajaEnlazadaTraeSuEtiquetaEnSuLinea) {
  const DisenoPagina d(u"EXISTENCIAS_200"_s, ventana(), paginaBasica());
  ASSERT_TRUE(d.colErrores().isEmpty()) << d.colErrores().join(u'\n').toStdString();
  const ControlDiseno* caja = d.objControl(u"edText"_s, 3);
  ASSERT_NE(caja, nullptr);
  EXPECT_EQ(caja->tipo, ControlDiseno::Tipo::Caja);  // a binding without a kind is a box
  // The name is looked up without regard to case: generated labels answer to LBL here and to lbl
  // in the next test.
  const ControlDiseno* etiqueta = d.objControl(u"LBL"_s, 3);
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(etiqueta->strContenedor, u"fraArea"_s);
  EXPECT_EQ(etiqueta->lngIzquierda, DisenoPagina::kMargenEtiqueta);
  EXPECT_EQ(etiqueta->lngArriba, 900);
  // The label fills the space from the margin to just before the box, which begins at 4000, and
  // takes the box's top and height.
  EXPECT_EQ(etiqueta->lngAncho, 4000 - DisenoPagina::kMargenEtiqueta - DisenoPagina::kSeparacionEtiqueta);
  EXPECT_EQ(etiqueta->lngAlto, 285);
  EXPECT_EQ(etiqueta->strCaption(u"CAS"_s), u"Existencias"_s);
  EXPECT_EQ(etiqueta->strCaption(u"EUS"_s), u"Izakinak"_s);
  // The title label without a caption of its own shows the screen's title.
  EXPECT_EQ(d.objControl(u"lblTitulo"_s, 0)->strCaption(u"CAS"_s), u"Balance"_s);
  EXPECT_EQ(d.strVentana(), u"frmPrueba"_s);
  // APARTADO is what a window row without TIPO gives.
  EXPECT_EQ(d.strPlantilla(), u"APARTADO"_s);
}

// A label row with the box's index keeps its own place, 500 wide 900, and receives only the text.
// Adding a generated lbl(3) beside it would make the same control appear twice, which the layout
// reports as a fault.
TEST(DisenoPagina, LaEtiquetaSituadaEnElDisenoTomaElTextoDelEnlace) {
  QList<ControlDiseno> filas = paginaBasica();
  filas.append(control({{u"CONTROL"_s, u"lbl"_s}, {u"INDICE"_s, 3}, {u"TIPO_CONTROL"_s, u"LBL"_s},
                        {u"PANEL"_s, u"fraArea"_s}, {u"IZQUIERDA"_s, 500}, {u"ANCHO"_s, 900}}));
  // A check box with no label of its own shows the caption itself; one with
  // a label index gives the caption to that label.
  filas.append(control({{u"CONTROL"_s, u"chk"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"CHK"_s},
                        {u"CAMPO"_s, u"X"_s}, {u"ETIQUETA_CAS"_s, u"Marca_"_s}, {u"ETIQUETA_EUS"_s, u"Marka_"_s}}));
  // The check box sits at 3000 to leave space on its left for label 25, which no row writes and
  // the layout has to create.
  filas.append(control({{u"CONTROL"_s, u"chk"_s}, {u"INDICE"_s, 1}, {u"TIPO_CONTROL"_s, u"CHK"_s},
                        {u"CAMPO"_s, u"Y"_s}, {u"INDICE_ETIQUETA"_s, 25}, {u"IZQUIERDA"_s, 3000},
                        {u"ETIQUETA_CAS"_s, u"Renuncia_"_s}, {u"ETIQUETA_EUS"_s, u"Uko_"_s}}));
  const DisenoPagina d(u"P"_s, ventana(), filas);
  ASSERT_TRUE(d.colErrores().isEmpty()) << d.colErrores().join(u'\n').toStdString();
  const ControlDiseno* etiqueta = d.objControl(u"lbl"_s, 3);
  EXPECT_EQ(etiqueta->lngIzquierda, 500);
  EXPECT_EQ(etiqueta->lngAncho, 900);
  EXPECT_EQ(etiqueta->strCaption(u"CAS"_s), u"Existencias"_s);
  EXPECT_EQ(d.objControl(u"chk"_s, 0)->strCaption(u"CAS"_s), u"Marca"_s);
  // The caption goes to one place only: once label 25 has it, the check box itself shows nothing.
  EXPECT_EQ(d.objControl(u"chk"_s, 1)->strCaption(u"CAS"_s), QString());
  ASSERT_NE(d.objControl(u"lbl"_s, 25), nullptr);
  EXPECT_EQ(d.objControl(u"lbl"_s, 25)->strCaption(u"EUS"_s), u"Uko"_s);
}

// Rows are written out of order on purpose, so that creation order and tab order differ from each
// other and from the order of the rows.
TEST(DisenoPagina, OrdenDeCreacionYDeTabulacion) {
  QList<ControlDiseno> filas{
      // A child written before its container still comes after it.
      control({{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, 1}, {u"CAMPO"_s, u"B"_s}, {u"PANEL"_s, u"SSPanel3(1)"_s},
               {u"ORDEN"_s, 2}}),
      control({{u"CONTROL"_s, u"SSPanel3"_s}, {u"INDICE"_s, 1}, {u"TIPO_CONTROL"_s, u"PNL"_s}}),
      control({{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, 0}, {u"CAMPO"_s, u"A"_s}, {u"ORDEN"_s, 1}}),
      control({{u"CONTROL"_s, u"Cmd"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"CMD"_s}}),
      control({{u"CONTROL"_s, u"cmdPantalla"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"CMD"_s},
               {u"ACCION"_s, u"INMOV_INMAT_200"_s}, {u"ORDEN"_s, 3}}),
      // A bound list view is named with its index.
      control({{u"CONTROL"_s, u"lsv0"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"LSV"_s}, {u"CAMPO"_s, u"L"_s}}),
  };
  const DisenoPagina d(u"P"_s, ventana(), filas);
  ASSERT_TRUE(d.colErrores().isEmpty()) << d.colErrores().join(u'\n').toStdString();
  QStringList creacion;
  for (const ControlDiseno* f : d.colOrdenCreacion()) creacion << f->strReferencia();
  // A control can be created only when its container exists. edText(1) is the first row, but its
  // panel comes second, so it waits and ends up last; the others keep the order of their rows
  // behind the window. The row named lsv0 with index 0 comes out as lsv(0).
  EXPECT_EQ(creacion, QStringList({u"frmPrueba"_s, u"SSPanel3(1)"_s, u"edText(0)"_s, u"Cmd(0)"_s,
                                   u"cmdPantalla(0)"_s, u"lsv(0)"_s, u"edText(1)"_s}));
  QStringList tabulacion;
  for (const ControlDiseno* f : d.colOrdenTabulacion()) tabulacion << f->strReferencia();
  // Controls with ORDEN come first, by its value: edText(0) has 1, edText(1) has 2 and
  // cmdPantalla(0) has 3. Cmd(0) and lsv(0) have none and follow in row order. The window and the
  // panel take no part.
  EXPECT_EQ(tabulacion, QStringList({u"edText(0)"_s, u"edText(1)"_s, u"cmdPantalla(0)"_s, u"Cmd(0)"_s,
                                     u"lsv(0)"_s}));
  // Cmd(0) is a button too, but has no ACCION and so does not count as a detail button.
  ASSERT_EQ(d.colBotonesDetalle().size(), 1);
  EXPECT_EQ(d.colBotonesDetalle().first()->strPantalla, u"INMOV_INMAT_200"_s);
  // The row gives no action number, and 1 is the value that results.
  EXPECT_EQ(d.colBotonesDetalle().first()->intAccion, 1);
}

// Holds rows with one thing wrong and a piece of the message it must cause. The test searches for
// that piece, so the text around it is free to change but the piece itself is not.
struct CasoFalta {
  const char* nombre;
  QList<Fila> filas;
  const char* texto;  // part of the fault reported
};

class Faltas : public ::testing::TestWithParam<CasoFalta> {};

// Faults arise at two stages: bad values while a row is read, and wrong relations between controls
// when the layout is put together. Both lists are joined before the search, so a case need not say
// which stage finds its fault.
TEST_P(Faltas, SeNombraLaFalta) {
  QStringList errores;
  QList<ControlDiseno> filas;
  for (const Fila& f : GetParam().filas) filas.append(ControlDiseno::desdeFila(f, u"fila"_s, errores));
  const DisenoPagina d(u"P"_s, ventana(), filas);
  errores.append(d.colErrores());
  EXPECT_TRUE(errores.join(u'\n').contains(QString::fromUtf8(GetParam().texto))) << errores.join(u'\n').toStdString();
}

const Fila kMarco{{u"CONTROL"_s, u"fraArea"_s}, {u"TIPO_CONTROL"_s, u"FRA"_s}};

// A container written without an index means index -1, which is why SSPanel1 is reported as
// SSPanel1(-1). In "ciclo" a is inside b and b inside a, so neither could ever be created first.
// In "sin_sitio_para_la_etiqueta" the box begins at 100, too far left for a label with its margin
// and gap. The "numero_malo" value fails because a place has to be a whole number.
INSTANTIATE_TEST_SUITE_P(
    Diseno, Faltas,
    ::testing::Values(
        CasoFalta{"dos_veces", {kMarco, kMarco}, "fraArea is already a control of P"},
        CasoFalta{"sin_contenedor",
                  {{{u"CONTROL"_s, u"lbl"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"LBL"_s}, {u"PANEL"_s, u"SSPanel1"_s}}},
                  "the container SSPanel1(-1) of lbl(0) is not in P"},
        CasoFalta{"etiqueta_no_contiene",
                  {{{u"CONTROL"_s, u"lbl"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"LBL"_s}},
                   {{u"CONTROL"_s, u"lbl"_s}, {u"INDICE"_s, 1}, {u"TIPO_CONTROL"_s, u"LBL"_s}, {u"PANEL"_s, u"lbl(0)"_s}}},
                  "lbl(0) cannot hold lbl(1)"},
        CasoFalta{"ciclo",
                  {{{u"CONTROL"_s, u"a"_s}, {u"TIPO_CONTROL"_s, u"PNL"_s}, {u"PANEL"_s, u"b"_s}},
                   {{u"CONTROL"_s, u"b"_s}, {u"TIPO_CONTROL"_s, u"PNL"_s}, {u"PANEL"_s, u"a"_s}}},
                  "inside a container that is inside itself"},
        CasoFalta{"accion_en_etiqueta",
                  {{{u"CONTROL"_s, u"lbl"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"LBL"_s}, {u"ACCION"_s, u"X"_s}}},
                  "only a button (CMD) opens a page"},
        CasoFalta{"tipo_desconocido", {{{u"CONTROL"_s, u"x"_s}, {u"TIPO_CONTROL"_s, u"GRID"_s}}},
                  "unknown control type 'GRID'"},
        CasoFalta{"numero_malo",
                  {{{u"CONTROL"_s, u"x"_s}, {u"TIPO_CONTROL"_s, u"LBL"_s}, {u"IZQUIERDA"_s, u"12,5"_s}}},
                  "IZQUIERDA must be a whole number"},
        CasoFalta{"marca_mala", {{{u"CONTROL"_s, u"x"_s}, {u"TIPO_CONTROL"_s, u"LBL"_s}, {u"VISIBLE"_s, u"si"_s}}},
                  "VISIBLE must be S or N"},
        CasoFalta{"sin_sitio_para_la_etiqueta",
                  {{{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, 0}, {u"CAMPO"_s, u"A"_s}, {u"IZQUIERDA"_s, 100},
                    {u"ETIQUETA_CAS"_s, u"A_"_s}}},
                  "no room for the label of edText(0)"}),
    [](const ::testing::TestParamInfo<CasoFalta>& i) { return std::string(i.param.nombre); });

// The standard frame of a section page that writes only its own panel of
// lines in SspnlCentrar: everything is placed from the panel's right and
// bottom edges, the buttons come last in the tab order, and a piece the page
// writes itself is not added again.
const MarcoEstandar::Textos kTextosMarco{u"&Aceptar"_s, u"&Onartu"_s, u"&Cancelar"_s, u"&Utzi"_s};

// SspnlLineas names SspnlCentrar as its container although no row writes it; the standard frame
// has to supply it. The two boxes have ORDEN 1 and 7, so anything placed after them must also come
// after the gap.
QList<ControlDiseno> paginaDeLineas() {
  return {control({{u"CONTROL"_s, u"SspnlLineas"_s}, {u"TIPO_CONTROL"_s, u"PNL"_s}, {u"PANEL"_s, u"SspnlCentrar"_s},
                   {u"IZQUIERDA"_s, 60}, {u"ARRIBA"_s, 600}, {u"ANCHO"_s, 11820}, {u"ALTO"_s, 3480}}),
          control({{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, 0}, {u"ORDEN"_s, 1}, {u"CAMPO"_s, u"A"_s},
                   {u"PANEL"_s, u"SspnlLineas"_s}, {u"IZQUIERDA"_s, 8520}, {u"ANCHO"_s, 1500}, {u"ALTO"_s, 315}}),
          control({{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, 1}, {u"ORDEN"_s, 7}, {u"CAMPO"_s, u"B"_s},
                   {u"PANEL"_s, u"SspnlLineas"_s}, {u"IZQUIERDA"_s, 8520}, {u"ARRIBA"_s, 480}, {u"ANCHO"_s, 1500},
                   {u"ALTO"_s, 315}})};
}

// Passing the button texts as fourth argument is what lets the frame be built here; the test that
// leaves them out gets a fault instead.
TEST(DisenoPagina, UnaPaginaDeApartadoRecibeElMarcoEstandarAlrededorDeSusLineas) {
  const DisenoPagina d(u"P"_s, ventana(), paginaDeLineas(), kTextosMarco);
  ASSERT_TRUE(d.colErrores().isEmpty()) << d.colErrores().join(u'\n').toStdString();
  struct Pieza {
    const char16_t* nombre;
    int indice;
    const char16_t* contenedor;
    int izquierda, arriba, ancho, alto;
  };
  // The lines end at 11880 x 4080 inside SspnlCentrar.
  const Pieza piezas[] = {{u"fraArea", -1, u"", 0, 0, 12180, 4980},
                          {u"SspnlCentrar", -1, u"fraArea", 60, 60, 12060, 4860},
                          {u"SSPanel1", -1, u"SspnlCentrar", 60, 60, 11820, 480},
                          {u"lblTitulo", 0, u"SSPanel1", 120, 90, 11580, 300},
                          {u"Cmd", 0, u"SspnlCentrar", 9120, 4200, 1300, 420},
                          {u"Cmd", 1, u"SspnlCentrar", 10500, 4200, 1300, 420}};
  // The right edge is 60 + 11820 = 11880 and the bottom 600 + 3480 = 4080. The buttons start 120
  // below, at 4200, and Cmd(1) ends at 10500 + 1300 = 11800, 80 short of the right edge.
  // SspnlCentrar adds 180 to the right edge and 780 to the bottom, giving 12060 x 4860, and
  // fraArea surrounds it with 60 on each side, giving 12180 x 4980.
  for (const Pieza& p : piezas) {
    const ControlDiseno* c = d.objControl(QString::fromUtf16(p.nombre), p.indice);
    ASSERT_NE(c, nullptr) << QString::fromUtf16(p.nombre).toStdString();
    EXPECT_EQ(c->strContenedor, QString::fromUtf16(p.contenedor)) << c->strReferencia().toStdString();
    EXPECT_EQ(QList<int>({c->lngIzquierda, c->lngArriba, c->lngAncho, c->lngAlto}),
              QList<int>({p.izquierda, p.arriba, p.ancho, p.alto}))
        << c->strReferencia().toStdString();
  }
  EXPECT_EQ(d.objControl(u"lblTitulo"_s, 0)->strCaption(u"EUS"_s), u"Balantzea"_s);
  EXPECT_EQ(d.objControl(u"Cmd"_s, 0)->strCaption(u"CAS"_s), u"&Aceptar"_s);
  EXPECT_EQ(d.objControl(u"Cmd"_s, 1)->strCaption(u"EUS"_s), u"&Utzi"_s);
  QStringList tabulacion;
  for (const ControlDiseno* f : d.colOrdenTabulacion()) tabulacion << f->strReferencia();
  // The frame's buttons follow even the box with ORDEN 7, so Tab reaches Aceptar after the last
  // line.
  EXPECT_EQ(tabulacion, QStringList({u"edText(0)"_s, u"edText(1)"_s, u"Cmd(0)"_s, u"Cmd(1)"_s}));
  QStringList creacion;
  for (const ControlDiseno* f : d.colOrdenCreacion()) creacion << f->strReferencia();
  // The added pieces must be created ahead of the page's own rows, since SspnlLineas needs
  // SspnlCentrar to exist. Only the first five are compared; the rest is left open.
  EXPECT_EQ(creacion.mid(0, 5), QStringList({u"frmPrueba"_s, u"fraArea"_s, u"SspnlCentrar"_s, u"SSPanel1"_s,
                                            u"lblTitulo(0)"_s}));
}

// One page variant: the rows it adds to paginaDeLineas, its TIPO, and the frame pieces expected,
// in the order colFilas holds them.
struct CasoMarco {
  const char* nombre;
  QList<Fila> propias;      // rows the page writes besides its lines
  const char* plantilla;
  QStringList anadidas;     // the pieces the engine adds
};

class PiezasDelMarco : public ::testing::TestWithParam<CasoMarco> {};

// Added pieces are told apart by their strOrigen, which mentions the standard frame. Their names
// would not do, because a row of the page can carry the same one.
TEST_P(PiezasDelMarco, SoloSeAnadeLoQueLaPaginaNoEscribe) {
  const CasoMarco& caso = GetParam();
  QList<ControlDiseno> filas = paginaDeLineas();
  for (const Fila& f : caso.propias) filas.append(control(f));
  QStringList errores;
  // TIPO in the window row decides the template, and with it whether a frame is added at all.
  ControlDiseno pantalla = ControlDiseno::desdePantalla(
      {{u"FORMULARIO"_s, u"frmPrueba"_s}, {u"TIPO"_s, QString::fromUtf8(caso.plantilla)}}, u"pantalla"_s, errores);
  const DisenoPagina d(u"P"_s, pantalla, filas, kTextosMarco);
  QStringList anadidas;
  for (const ControlDiseno& f : d.colFilas())
    if (f.strOrigen.contains(u"the standard frame"_s)) anadidas << f.strReferencia();
  EXPECT_EQ(anadidas, caso.anadidas);
}

const Fila kArea{{u"CONTROL"_s, u"fraArea"_s}, {u"TIPO_CONTROL"_s, u"FRA"_s}, {u"ANCHO"_s, 13000}, {u"ALTO"_s, 6000}};
// Spelled ssPnlCentrar, yet it must count as the page's own SspnlCentrar.
const Fila kCentrar{{u"CONTROL"_s, u"ssPnlCentrar"_s}, {u"TIPO_CONTROL"_s, u"PNL"_s}, {u"PANEL"_s, u"fraArea"_s}};
// The title stands among the lines here, not in a title panel.
const Fila kTitulo{{u"CONTROL"_s, u"lblTitulo"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"LBL"_s},
                   {u"PANEL"_s, u"SspnlLineas"_s}};
// Lower-case cmd with index 0 takes the place of the frame's Cmd(0), while Cmd(1) is still added.
const Fila kAceptar{{u"CONTROL"_s, u"cmd"_s}, {u"INDICE"_s, 0}, {u"TIPO_CONTROL"_s, u"CMD"_s}, {u"PANEL"_s, u"fraArea"_s}};

// The pieces are decided one by one, except that SSPanel1 goes with the title: "titulo_propio"
// writes only lblTitulo(0), and the frame then leaves out both the label and its panel. RESUMEN
// gets the same six pieces as APARTADO.
INSTANTIATE_TEST_SUITE_P(
    Marco, PiezasDelMarco,
    ::testing::Values(
        CasoMarco{"todo", {}, "APARTADO",
                  {u"fraArea"_s, u"SspnlCentrar"_s, u"SSPanel1"_s, u"lblTitulo(0)"_s, u"Cmd(0)"_s, u"Cmd(1)"_s}},
        CasoMarco{"resumen", {}, "RESUMEN",
                  {u"fraArea"_s, u"SspnlCentrar"_s, u"SSPanel1"_s, u"lblTitulo(0)"_s, u"Cmd(0)"_s, u"Cmd(1)"_s}},
        CasoMarco{"area_propia", {kArea, kCentrar}, "APARTADO",
                  {u"SSPanel1"_s, u"lblTitulo(0)"_s, u"Cmd(0)"_s, u"Cmd(1)"_s}},
        CasoMarco{"titulo_propio", {kTitulo}, "APARTADO", {u"fraArea"_s, u"SspnlCentrar"_s, u"Cmd(0)"_s, u"Cmd(1)"_s}},
        CasoMarco{"un_boton_propio", {kAceptar}, "APARTADO",
                  {u"fraArea"_s, u"SspnlCentrar"_s, u"SSPanel1"_s, u"lblTitulo(0)"_s, u"Cmd(1)"_s}},
        // A row editor writes its own frame and buttons.
        CasoMarco{"detalle", {}, "DETALLE", {}}),
    [](const ::testing::TestParamInfo<CasoMarco>& i) { return std::string(i.param.nombre); });

// The same rows as in the tests above, without the button texts. The fault names the page, the
// frame and the button, so the missing definition can be found from the message.
TEST(DisenoPagina, UnMarcoSinLosTextosDeSusBotonesNoSeConstruye) {
  const DisenoPagina d(u"P"_s, ventana(), paginaDeLineas());
  const QString errores = d.colErrores().join(u'\n');
  EXPECT_TRUE(errores.contains(u"P: the standard frame: the caption of Cmd(0) is missing from the definitions"_s))
      << errores.toStdString();
}

// Only one underscore at the very end is dropped. "Activo _Deudores_" keeps the one before
// Deudores, and a text without a final underscore stays as it is.
TEST(DisenoPagina, UnaCaptionGuardadaSeMuestraSinSuGuionFinal) {
  EXPECT_EQ(ControlDiseno::strTextoVisible(u"&Aceptar_"_s), u"&Aceptar"_s);
  EXPECT_EQ(ControlDiseno::strTextoVisible(u"Activo _Deudores_"_s), u"Activo _Deudores"_s);
  EXPECT_EQ(ControlDiseno::strTextoVisible(u"Total"_s), u"Total"_s);
  // A Basque caption that is missing falls back to the Spanish one.
  EXPECT_EQ(ControlDiseno::strTextoVisible(u"Debe_"_s, QString(), u"EUS"_s), u"Debe"_s);
}

}  // namespace
