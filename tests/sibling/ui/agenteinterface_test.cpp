/*
 * Exercises AgenteInterface against a hand-built page: labelling controls from a screen
 * definition, painting records into them, reading them back, focusing a field's box, picking a
 * value, waiting on a page and printing a list. The definition tables identify controls by name
 * and index, the window creates controls to match, and the fixture joins the two with copies of
 * the declaration's records. Tests on the fixture call Inicializar first; Mem_Pan then carries the
 * records to the window and Pan_Mem carries typed text back into the copies. The wait test stands
 * apart, with its own agent and windows and no definition.
 */
#include "entornocalculo.h"
#include "interacciongrabadora.h"

#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/listaregistros.h"
#include "sibling/listavalores.h"
#include "sibling/registrodatos.h"
#include "sibling/ui/agenteinterface.h"
#include "sibling/ui/dialogoseleccionvalor.h"
#include "sibling/ui/formularioventana.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "program/entornoarranqueqt.h"
#include "program/arranque.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// Row values are matched to these columns by position, so this order and the one in fila must
// change together.
const QStringList kColumnasPantalla = {u"PANTALLA"_s, u"CONTROL"_s, u"INDICE"_s, u"ORDEN"_s, u"TIPO_CONTROL"_s,
                                       u"REGISTRO"_s, u"CAMPO"_s, u"ETIQUETA_CAS"_s, u"ETIQUETA_EUS"_s,
                                       u"SALIDA"_s, u"DESHABILITADO"_s, u"DEF_LISTA"_s, u"LISTA_VALORES"_s};

// The screen of the tests: boxes of every kind bound to the test records.
void pantallaAgente(BaseDefinicionesPrueba& base) {
  // The fixture walks this REGISTROS list to copy records, so a record bound to a box below has to
  // be named here too, or the page holds no copy of it.
  base.tabla(u"DefPantallas"_s, {u"PANTALLA"_s, u"REGISTROS"_s, u"TITULO_CAS"_s, u"TITULO_EUS"_s},
             {{u"AGENTE"_s, u"ING,LIQ,REG_FIS,INM,PYG,DECLARACION"_s, u"Agente"_s, u"Agentea"_s}});
  // indice fills both INDICE and ORDEN. The optional arguments are positional, so a row that needs
  // only a value list, such as edText 5, passes five empty ones first.
  auto fila = [](const QString& control, int indice, const QString& tipo, const QString& registro,
                 const QString& campo, const QString& cas = {}, const QString& eus = {},
                 const QString& salida = {}, const QString& deshabilitado = {}, const QString& lista = {},
                 const QString& valores = {}) {
    return QStringList{u"AGENTE"_s, control, QString::number(indice), QString::number(indice), tipo,
                       registro, campo, cas, eus, salida, deshabilitado, lista, valores};
  };
  // Some names differ from the window's: EDTEXT for edText, Chk for chk, lsv0 for lsv. The tests
  // still expect those controls to be served. The three opb rows share one field, and their index
  // is the value it stores. Box 1 is marked as output and box 7 as disabled.
  base.tabla(u"DefPantallas_DefRegistros"_s, kColumnasPantalla,
             {fila(u"EDTEXT"_s, 0, u"ED"_s, u"ING"_s, u"VENTAS"_s, u"Ventas"_s, u"Salmentak"_s),
              fila(u"edText"_s, 1, u"ED"_s, u"ING"_s, u"TOTAL"_s, {}, {}, u"S"_s),
              fila(u"edText"_s, 2, u"ED"_s, u"LIQ"_s, u"NIF"_s),
              fila(u"edText"_s, 3, u"ED"_s, u"LIQ"_s, u"EJERCICIO"_s),
              fila(u"edText"_s, 4, u"ED"_s, u"LIQ"_s, u"PORCENTAJE"_s),
              fila(u"edText"_s, 5, u"ED"_s, u"LIQ"_s, u"PROVINCIA"_s, {}, {}, {}, {}, {}, u"LISTAPROVINCIAS"_s),
              fila(u"edText"_s, 6, u"ED"_s, u"LIQ"_s, u"FECHA"_s),
              fila(u"edText"_s, 7, u"ED"_s, u"LIQ"_s, u"BASE"_s, {}, {}, {}, u"S"_s),
              fila(u"Chk"_s, 0, u"CHK"_s, u"REG_FIS"_s, u"SOC_PATR"_s, u"Patrimonial"_s, u"Ondarezkoa"_s),
              fila(u"opb"_s, 0, u"OPB"_s, u"REG_FIS"_s, u"TIPO_ENT"_s),
              fila(u"opb"_s, 1, u"OPB"_s, u"REG_FIS"_s, u"TIPO_ENT"_s),
              fila(u"opb"_s, 2, u"OPB"_s, u"REG_FIS"_s, u"TIPO_ENT"_s),
              fila(u"cbo"_s, 0, u"CMB"_s, u"DECLARACION"_s, u"MODELO"_s),
              fila(u"lblValor"_s, 0, u"LBL"_s, u"PYG"_s, u"BENEFICIO"_s),
              fila(u"lsv0"_s, 0, u"LSV"_s, u"INM"_s, u"FILAS"_s, {}, {}, {}, {}, u"FILAS_LST"_s)});
  // FILAS_LST is the name the lsv0 row gives in DEF_LISTA. The second column has VISIBLE N, so
  // four rows give three columns on the screen and VALOR_NETO is shown in column 1.
  base.tabla(u"DefListas"_s,
             {u"LISTA"_s, u"ORDEN"_s, u"ORIGEN_DATO"_s, u"TITULO_CAS"_s, u"TITULO_EUS"_s, u"ANCHO"_s,
              u"ALINEACION"_s, u"VISIBLE"_s},
             {{u"FILAS_LST"_s, u"1"_s, u"NIF"_s, u"NIF"_s, u"IFZ"_s, u"1500"_s, u"0"_s, u""_s},
              {u"FILAS_LST"_s, u"2"_s, u"CLAVE_INSERCION"_s, u"Clave"_s, u"Gakoa"_s, u""_s, u"0"_s, u"N"_s},
              {u"FILAS_LST"_s, u"3"_s, u"VALOR_NETO"_s, u"Valor neto"_s, u"Balio garbia"_s, u""_s, u"1"_s, u""_s},
              {u"FILAS_LST"_s, u"4"_s, u"PERDIDA"_s, u"Pérdida"_s, u"Galera"_s, u""_s, u"1"_s, u""_s}});
}

// Builds one member of a control array: the members share an object name and the index tells them
// apart. The Qt parent owns the control, so callers keep bare pointers and need not delete them.
template <typename T>
T* crear(QWidget* ventana, const QString& nombre, int indice) {
  auto* control = new T(ventana);
  control->setObjectName(nombre);
  ponerIndiceControl(control, indice);
  ventana->layout()->addWidget(control);
  return control;
}

// A page window: boxes, buttons and labels named as the page forms name them.
class Ventana : public QWidget, public iFormEsperaActiva {
 public:
  Ventana() {
    setObjectName(u"frmAgente"_s);
    setWindowTitle(u"Página de prueba_"_s);
    // The layout has to exist before the first crear call, which dereferences layout().
    new QVBoxLayout(this);
    // The position in cajas equals the control index, and the tests rely on it: cajas[5] is edText
    // 5, the PROVINCIA box.
    for (int i = 0; i <= 7; ++i) cajas.append(crear<edText>(this, u"edText"_s, i));
    etiqueta = crear<QLabel>(this, u"lbl"_s, 0);
    // Inicializar replaces this text with the label of the field at index 0. The title and the
    // button caption have no text in the definition and only lose their trailing underscore.
    etiqueta->setText(u"Importe _"_s);
    valor = crear<QLabel>(this, u"lblValor"_s, 0);
    marca = crear<QCheckBox>(this, u"chk"_s, 0);
    for (int i = 0; i <= 2; ++i) opciones.append(crear<QRadioButton>(this, u"opb"_s, i));
    combo = crear<QComboBox>(this, u"cbo"_s, 0);
    // The item data is what matches MODELO, not the visible text: a record holding 201 selects
    // index 1, and choosing index 0 stores 200.
    combo->addItem(u"Modelo 200"_s, u"200"_s);
    combo->addItem(u"Modelo 201"_s, u"201"_s);
    lista = crear<QTreeWidget>(this, u"lsv"_s, 0);
    aceptar = crear<QPushButton>(this, u"cmd"_s, 0);
    aceptar->setText(u"&Aceptar_"_s);
  }
  // EsperarFormulario learns from this how the page stands; the tests set estado directly to play
  // the user's accept or cancel.
  qint32 Estado() const override { return estado; }

  qint32 estado = kMostrada;
  QList<edText*> cajas;
  QLabel* etiqueta;
  QLabel* valor;
  QCheckBox* marca;
  QList<QRadioButton*> opciones;
  QComboBox* combo;
  QTreeWidget* lista;
  QPushButton* aceptar;
};

// Google Test builds a new fixture for each test, so the window, the agent and the record copies
// start afresh every time.
class AgenteInterfaceTest : public ::testing::Test {
 protected:
  AgenteInterfaceTest() : entorno_(pantallaAgente), agente_(&entorno_.servidor()), formulario_(&ventana_) {
    definicion_ = entorno_.servidor().objDefPantalla(u"AGENTE"_s);
    // Each record goes in as a copy, which keeps what Pan_Mem writes out of the declaration under
    // raiz().
    for (const QString& nombre : definicion_->colRegistros())
      registros_.Agregar(RegistroDatos::objRegistroDeclaracion(entorno_.raiz(), nombre)->objCopia(0));
  }

  // Hands out the page's own record, not a further copy: a value written through it is what the
  // next pintar shows, and a value read through it is what Pan_Mem stored.
  RegistroPtr copia(const QString& nombre) { return registros_.objElemento(nombre); }
  void pintar() {
    agente_.Mem_Pan(formulario_, *definicion_, nullptr, 0, entorno_.raiz(), registros_);
  }

  // The declaration order matters. Members are built in this order, so entorno_ exists before
  // agente_ takes its server's address, and ventana_ before formulario_ takes the window's.
  // Destruction runs backwards, so the borrowed objects outlive their users.
  InteraccionGrabadora grabadora_;
  EntornoCalculo entorno_;
  AgenteInterface agente_;
  Ventana ventana_;
  FormularioVentana formulario_;
  DefPantallaPtr definicion_;
  ColeccionRegistros registros_;
};

}  // namespace

TEST_F(AgenteInterfaceTest, InicializarPreparaLasCajasYLosRotulos) {
  ASSERT_TRUE(definicion_);
  agente_.Inicializar(formulario_, *definicion_, 0);
  EXPECT_EQ(ventana_.windowTitle(), u"Página de prueba"_s);
  EXPECT_EQ(ventana_.aceptar->text(), u"&Aceptar"_s);
  EXPECT_EQ(ventana_.etiqueta->text(), u"Ventas"_s);
  EXPECT_EQ(ventana_.marca->text(), u"Patrimonial"_s);
  // Expected state of a box after Inicializar. The type follows the field: 0 for the text NIF, 1
  // for numbers, 2 for the date. Decimals are compared for numbers only, so the zeros given for
  // boxes 2 and 6 are not checked. Box 1 is not enabled because it is an output; box 7 because its
  // definition disables it.
  struct Caja {
    int indice;
    qint32 tipo;
    qint16 decimales;
    bool salida;
    bool habilitada;
  };
  for (const Caja& c : std::vector<Caja>{{0, 1, 2, false, true}, {1, 1, 2, true, false}, {2, 0, 0, false, true},
                                         {3, 1, 0, false, true}, {4, 1, 2, false, true}, {6, 2, 0, false, true},
                                         {7, 1, 2, false, false}}) {
    SCOPED_TRACE(c.indice);
    const edText* caja = ventana_.cajas[c.indice];
    EXPECT_EQ(caja->TipoDato(), c.tipo);
    if (c.tipo == 1) {
      EXPECT_EQ(caja->Decimales(), c.decimales);
    }
    EXPECT_EQ(caja->booDeSalida(), c.salida);
    EXPECT_EQ(caja->Enabled(), c.habilitada);
  }
  EXPECT_EQ(ventana_.cajas[0]->strNombreCampo(), u"VENTAS"_s);
  EXPECT_EQ(ventana_.cajas[0]->strDescripcion(), u"Campo VENTAS"_s);
  // A second Inicializar picks up the server's new language: the label goes from Ventas to
  // Salmentak and the agent reports EUS.
  entorno_.servidor().strIdioma(u"EUS"_s);
  agente_.Inicializar(formulario_, *definicion_, 0);
  EXPECT_EQ(ventana_.etiqueta->text(), u"Salmentak"_s);
  EXPECT_EQ(agente_.strIdioma(), u"EUS"_s);
}

TEST_F(AgenteInterfaceTest, MemPanPintaLosRegistrosEnFormaDePantalla) {
  agente_.Inicializar(formulario_, *definicion_, 0);
  // Values are set in stored form, with a decimal point and dates as year, month, day. Painting
  // has to turn 1234.5 into 1.234,50 and 20030131 into 31/01/2003.
  copia(u"ING"_s)->strValor(u"VENTAS"_s, u"1234.5"_s);
  copia(u"LIQ"_s)->strValor(u"EJERCICIO"_s, u"2003"_s);
  copia(u"LIQ"_s)->strValor(u"PORCENTAJE"_s, u"12.5"_s);
  copia(u"LIQ"_s)->strValor(u"NIF"_s, u"B12345674"_s);
  copia(u"LIQ"_s)->strValor(u"FECHA"_s, u"20030131"_s);
  copia(u"REG_FIS"_s)->booValor(u"SOC_PATR"_s, true);
  // The field holds the index of the chosen option, so 2 checks opb 2 and leaves opb 0 unchecked.
  copia(u"REG_FIS"_s)->lngValor(u"TIPO_ENT"_s, 2);
  copia(u"DECLARACION"_s)->strValor(u"MODELO"_s, u"201"_s);
  copia(u"PYG"_s)->strValor(u"BENEFICIO"_s, u"-369.75"_s);
  const ListaPtr filas = copia(u"INM"_s)->objLista(u"FILAS"_s);
  for (const auto& [nif, neto] : QList<QPair<QString, QString>>{{u"12345678Z"_s, u"1000"_s}, {u"B12345674"_s, u""_s}}) {
    const RegistroPtr f = filas->objAgregarNuevo();
    f->strValor(u"NIF"_s, nif);
    f->strValor(u"VALOR_NETO"_s, neto);
    // The K prefix makes the key differ from the NIF, so the check on the item's data cannot pass
    // by finding the NIF there.
    f->strValor(u"CLAVE_INSERCION"_s, u"K"_s + nif);
  }
  copia(u"LIQ"_s)->strValor(u"BASE"_s, u"99"_s);
  // Both marks are set before painting. BASE holds 99, so this text can survive only if box 7 is
  // skipped, and the changed flag on box 0 must be cleared by the paint.
  ventana_.cajas[7]->Text(u"sin pintar"_s);
  ventana_.cajas[0]->booChanged(true);
  pintar();
  EXPECT_EQ(ventana_.cajas[7]->Text(), u"sin pintar"_s);  // a box its definition disables is left alone
  const std::vector<std::pair<int, QString>> textos = {
      {0, u"1.234,50"_s}, {1, u""_s}, {2, u"B12345674"_s}, {3, u"2003"_s}, {4, u"12,50"_s}, {6, u"31/01/2003"_s}};
  for (const auto& [i, texto] : textos) EXPECT_EQ(ventana_.cajas[i]->Text(), texto) << i;
  EXPECT_FALSE(ventana_.cajas[0]->booChanged());
  EXPECT_TRUE(ventana_.marca->isChecked());
  EXPECT_FALSE(ventana_.opciones[0]->isChecked());
  EXPECT_TRUE(ventana_.opciones[2]->isChecked());
  EXPECT_EQ(ventana_.combo->currentIndex(), 1);
  EXPECT_EQ(ventana_.valor->text(), u"-369,75"_s);
  ASSERT_EQ(ventana_.lista->topLevelItemCount(), 2);
  EXPECT_EQ(ventana_.lista->columnCount(), 3);  // the row key's column is hidden
  EXPECT_EQ(ventana_.lista->headerItem()->text(1), u"Valor neto"_s);
  EXPECT_EQ(ventana_.lista->topLevelItem(0)->text(1), u"1.000,00"_s);
  // A row carries two values beside its texts: its number, counted from 1, and the key from the
  // hidden column. The second row gives 2 and KB12345674.
  EXPECT_EQ(ventana_.lista->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 2);
  EXPECT_EQ(ventana_.lista->topLevelItem(1)->data(0, Qt::UserRole + 1).toString(), u"KB12345674"_s);
  // A twip is 1/1440 of an inch, so at 96 pixels per inch 1500 / 1440 × 96 = 100 pixels.
  EXPECT_EQ(ventana_.lista->columnWidth(0), 100);  // 1500 twips

  // Records the page does not hold come from the declaration.
  ColeccionRegistros soloIngresos;
  soloIngresos.Agregar(copia(u"ING"_s));
  poner(entorno_.raiz(), u"LIQ"_s, {{u"NIF"_s, u"de la declaración"_s}});
  agente_.Mem_Pan(formulario_, *definicion_, nullptr, 0, entorno_.raiz(), soloIngresos);
  EXPECT_EQ(ventana_.cajas[2]->Text(), u"de la declaración"_s);
}

TEST_F(AgenteInterfaceTest, PanMemLeeLasCajasEnFormaDeBaseDeDatos) {
  agente_.Inicializar(formulario_, *definicion_, 0);
  // NIF starts with a value so that the null check below proves the emptied box cleared it, not
  // that it was never set.
  copia(u"LIQ"_s)->strValor(u"NIF"_s, u"se vacía"_s);
  pintar();
  ventana_.cajas[0]->Text(u"2.000,05"_s);
  ventana_.cajas[3]->Text(u"2002"_s);
  ventana_.cajas[4]->Enabled(false);
  ventana_.cajas[4]->Text(u"7,5"_s);  // a disabled box is read too
  ventana_.cajas[7]->Text(u"5"_s);    // a box its definition disables is not
  ventana_.cajas[2]->Text(u""_s);
  ventana_.cajas[6]->Text(u"15/02/2003"_s);
  ventana_.marca->setChecked(false);
  ventana_.opciones[1]->setChecked(true);
  ventana_.combo->setCurrentIndex(0);
  EXPECT_TRUE(agente_.Pan_Mem(formulario_, *definicion_, nullptr, registros_));
  EXPECT_EQ(copia(u"ING"_s)->strValor(u"VENTAS"_s), u"2000.05"_s);
  EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"EJERCICIO"_s), u"2002"_s);
  EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"PORCENTAJE"_s), u"7.5"_s);
  EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"BASE"_s), u""_s);
  EXPECT_TRUE(copia(u"LIQ"_s)->booEsNulo(u"NIF"_s));
  EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"FECHA"_s), u"20030215"_s);
  EXPECT_EQ(copia(u"REG_FIS"_s)->strValor(u"SOC_PATR"_s), u"0"_s);
  EXPECT_EQ(copia(u"REG_FIS"_s)->lngValor(u"TIPO_ENT"_s), 1);
  EXPECT_EQ(copia(u"DECLARACION"_s)->strValor(u"MODELO"_s), u"200"_s);
  // The declaration is not touched: the page works on copies.
  EXPECT_EQ(valor(entorno_.raiz(), u"ING"_s, u"VENTAS"_s), u""_s);

  // A date that is no date keeps the field; a field its page disabled is not read.
  ventana_.cajas[6]->Text(u"32/13/2003"_s);
  definicion_->objCampoPorNombre(u"VENTAS"_s)->booDeshabilitado(true);
  ventana_.cajas[0]->Text(u"1"_s);
  // False reports the unreadable date. Both fields keep what the first read stored: FECHA because
  // month 13 does not exist, VENTAS because the definition now disables it, although its box shows
  // 1.
  EXPECT_FALSE(agente_.Pan_Mem(formulario_, *definicion_, nullptr, registros_));
  EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"FECHA"_s), u"20030215"_s);
  EXPECT_EQ(copia(u"ING"_s)->strValor(u"VENTAS"_s), u"2000.05"_s);
}

TEST_F(AgenteInterfaceTest, UnaPaginaCalculaConSuCalculadoraYRepinta) {
  agente_.Inicializar(formulario_, *definicion_, 0);
  pintar();
  const auto calculadora = entorno_.agente().objCalculadora(u"AGENTE"_s);
  ventana_.cajas[0]->Text(u"750,25"_s);
  // The order is the page's cycle: the typed 750,25 must reach the copies before Calcular works on
  // them, and only the paint after it brings the results to the window.
  agente_.Pan_Mem(formulario_, *definicion_, nullptr, registros_);
  calculadora->Calcular(registros_, entorno_.raiz());
  pintar();
  EXPECT_EQ(ventana_.cajas[1]->Text(), u"750,25"_s);
  EXPECT_EQ(ventana_.valor->text(), u"750,25"_s);  // PYG is one of the page's records too
}

// A window whose controls change after it has been painted once (boxes made
// or destroyed later, moved into a panel, renamed or given another index,
// hidden) is painted as it is now, never as it was.
TEST_F(AgenteInterfaceTest, UnaVentanaCuyosControlesCambianSePintaComoEsAhora) {
  struct Caso {
    const char* nombre;
    // Before the first paint.
    std::function<void(Ventana&)> antes;
    // After it: the box that must now show the NIF (none: no box does).
    std::function<edText*(Ventana&)> cambio;
  };
  // Makes a box that cajas does not know about; the returned pointer tells the loop below where
  // the NIF must appear.
  auto nueva = [](QWidget* padre, const QString& nombre, int indice) {
    auto* caja = new edText(padre);
    caja->setObjectName(nombre);
    ponerIndiceControl(caja, indice);
    return caja;
  };
  const std::vector<Caso> casos = {
      {"sustituida", {}, [&](Ventana& v) {
         delete v.cajas[2];
         return nueva(&v, u"edText"_s, 2);
       }},
      {"en un panel nuevo", {}, [&](Ventana& v) {
         delete v.cajas[2];
         // The box ends up two widgets deep, so looking only at the window's direct children would
         // miss it.
         auto* panel = new QWidget(&v);
         return nueva(new QWidget(panel), u"edText"_s, 2);
       }},
      {"en un panel que ya estaba",
       [](Ventana& v) { new QWidget(&v); },
       [&](Ventana& v) {
         delete v.cajas[2];
         return nueva(v.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly), u"edText"_s, 2);
       }},
      {"nombrada despues", {}, [&](Ventana& v) {
         v.cajas[2]->setObjectName(u"edTextAntiguo"_s);
         edText* caja = nueva(&v, QString(), 2);
         // Pending events are delivered while the new box is still nameless, so the later rename
         // alone has to make it count as box 2.
         QApplication::processEvents();
         caja->setObjectName(u"EDTEXT"_s);
         return caja;
       }},
      {"con otro indice", {}, [](Ventana& v) {
         // The old box gives up index 2 first, so two boxes never hold it at once.
         ponerIndiceControl(v.cajas[2], 12);
         ponerIndiceControl(v.cajas[3], 2);
         return v.cajas[3];
       }},
      {"oculta", {}, [](Ventana& v) {
         v.cajas[2]->hide();
         return v.cajas[2];
       }},
      {"destruida", {}, [](Ventana& v) {
         // The pointer in cajas[2] dangles from here on, as in the other cases that delete it. The
         // loop therefore walks a new findChildren list and, after the change, uses only cajas[3].
         delete v.cajas[2];
         return nullptr;
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Window and form are new for each case, but registros_ is shared, so NIF is set back to A
    // before the first paint.
    Ventana ventana;
    if (caso.antes) caso.antes(ventana);
    FormularioVentana formulario(&ventana);
    agente_.Inicializar(formulario, *definicion_, 0);
    copia(u"LIQ"_s)->strValor(u"NIF"_s, u"A"_s);
    agente_.Mem_Pan(formulario, *definicion_, nullptr, 0, entorno_.raiz(), registros_);
    ASSERT_EQ(ventana.cajas[2]->Text(), u"A"_s);
    // Inicializar is not called again after the change: the same formulario has to find the boxes
    // as they now stand.
    edText* ahora = caso.cambio(ventana);
    const QList<edText*> todas = ventana.findChildren<edText*>();
    copia(u"LIQ"_s)->strValor(u"NIF"_s, u"B12345674"_s);
    copia(u"LIQ"_s)->strValor(u"EJERCICIO"_s, u"2003"_s);
    agente_.Mem_Pan(formulario, *definicion_, nullptr, 0, entorno_.raiz(), registros_);
    // A box shows the new NIF exactly when it is the expected one. When the case returned nullptr,
    // no box may show it.
    for (edText* caja : todas)
      EXPECT_EQ(caja->Text() == u"B12345674"_s, caja == ahora) << caja->objectName().toStdString();
    // The rest of the window is painted as before.
    if (ahora != ventana.cajas[3]) {
      EXPECT_EQ(ventana.cajas[3]->Text(), u"2003"_s);
    }
    // And read back from where it is now.
    if (ahora) {
      ahora->Text(u"B87654321"_s);
      EXPECT_TRUE(agente_.Pan_Mem(formulario, *definicion_, nullptr, registros_));
      EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"NIF"_s), u"B87654321"_s);
    }
  }
}

TEST_F(AgenteInterfaceTest, EnfocarCampoPoneElFocoEnLaCajaDelCampo) {
  agente_.Inicializar(formulario_, *definicion_, 0);
  ventana_.show();
  // The field name is matched without regard to case. Focus lands on the edit inside the composite
  // box, hence cajaTexto(), while the check box takes it directly.
  EXPECT_TRUE(agente_.EnfocarCampo(formulario_, *definicion_, u"nif"_s));
  EXPECT_EQ(ventana_.focusWidget(), ventana_.cajas[2]->cajaTexto());
  EXPECT_TRUE(agente_.EnfocarCampo(formulario_, *definicion_, u"SOC_PATR"_s));
  EXPECT_EQ(ventana_.focusWidget(), ventana_.marca);
  EXPECT_FALSE(agente_.EnfocarCampo(formulario_, *definicion_, u"NO_ESTA"_s));
  // Any window, not only a page, is reached the same way.
  EXPECT_TRUE(agente_.EnfocarCampo(&ventana_, *definicion_, u"EJERCICIO"_s));
  EXPECT_EQ(ventana_.focusWidget(), ventana_.cajas[3]->cajaTexto());
}

TEST_F(AgenteInterfaceTest, ElProgramaEnfocaLaCajaQueSenalaUnMensajeDeValidacion) {
  // The start-up environment of the program hands the application controller
  // this way of focusing a window's box.
  Arranque::Entorno entorno;
  completarEntornoArranqueQt(entorno);
  // Stops the test before an unset function could be called.
  ASSERT_TRUE(entorno.enfocarCampo);
  agente_.Inicializar(formulario_, *definicion_, 0);
  ventana_.show();
  entorno.enfocarCampo(agente_, &ventana_, definicion_.get(), u"EJERCICIO"_s);
  EXPECT_EQ(ventana_.focusWidget(), ventana_.cajas[3]->cajaTexto());
  entorno.enfocarCampo(agente_, &ventana_, nullptr, u"NIF"_s);  // no definition: nothing happens
  EXPECT_EQ(ventana_.focusWidget(), ventana_.cajas[3]->cajaTexto());
}

TEST_F(AgenteInterfaceTest, SeleccionarValorEscribeElTextoOElCodigo) {
  agente_.Inicializar(formulario_, *definicion_, 0);
  pintar();
  // An empty eleccion is a cancelled dialog, and comoTexto chooses between writing the text and
  // the code. The cases build on each other: position 3 writes Tarvena, position 1 as a code
  // writes 01, and the cancelled one leaves 01 in place.
  struct Caso {
    std::optional<int> eleccion;
    bool comoTexto;
    bool resultado;
    QString texto;
  };
  ventana_.cajas[5]->Text(u"Gipuzkoa"_s);
  int actualVisto = -1;
  for (const Caso& c : std::vector<Caso>{{3, true, true, u"Tarvena"_s},
                                         {1, false, true, u"01"_s},
                                         {std::nullopt, true, false, u"01"_s}}) {
    // Answers in place of the dialog. The lambda refers to locals of this test, so the previous
    // selector is put back at the end of each turn.
    const auto anterior = DialogoSeleccionValor::establecerSelector([&](const ListaValores& lista, int actual) {
      EXPECT_EQ(lista.strNombre(), u"LISTAPROVINCIAS"_s);
      actualVisto = actual;
      return c.eleccion;
    });
    EXPECT_EQ(agente_.SeleccionarValor(formulario_, *definicion_, copia(u"LIQ"_s), u"EDTEXT"_s, 5, nullptr,
                                       c.comoTexto),
              c.resultado);
    DialogoSeleccionValor::establecerSelector(anterior);
    // The box and the record change together, with no Pan_Mem in between.
    EXPECT_EQ(ventana_.cajas[5]->Text(), c.texto);
    EXPECT_EQ(copia(u"LIQ"_s)->strValor(u"PROVINCIA"_s), c.texto);
  }
  EXPECT_EQ(actualVisto, 1);  // the box held "01" when the last picker opened
  // A box without a list offers nothing.
  EXPECT_FALSE(agente_.SeleccionarValor(formulario_, *definicion_, copia(u"LIQ"_s), u"edText"_s, 2, nullptr, true));
}

TEST(EsperarFormulario, TerminaCuandoLaPaginaSeAceptaSeCancelaOSeCierra) {
  struct Caso {
    const char* nombre;
    std::function<void(Ventana*)> accion;
  };
  const std::vector<Caso> casos = {
      {"aceptada", [](Ventana* v) { v->estado = iFormEsperaActiva::kAceptada; }},
      {"cancelada", [](Ventana* v) { v->estado = iFormEsperaActiva::kCancelada; }},
      {"cerrada", [](Ventana* v) { v->close(); }},
      {"destruida", [](Ventana* v) { delete v; }},
  };
  AgenteInterface agente;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    auto* ventana = new Ventana;
    ventana->show();
    bool eventos = false;
    QTimer::singleShot(30, [&] { eventos = true; });
    // The action runs from a timer while EsperarFormulario blocks, so it happens only if the wait
    // processes events. The 30 ms timer fires first, which sets eventos before this action ends
    // the wait.
    QTimer::singleShot(60, [&, ventana] { caso.accion(ventana); });
    QElapsedTimer reloj;
    reloj.start();
    agente.EsperarFormulario(*ventana, iFormEsperaActiva::kMostrada);
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_TRUE(eventos);  // the windows stayed responsive
    // In the destroyed case the timer has already deleted the window, and a second delete would be
    // undefined behaviour.
    if (std::string(caso.nombre) != "destruida") delete ventana;
  }
  // A page that is not waiting for the user, or that nobody can see, is not waited for.
  Ventana oculta;
  QElapsedTimer reloj;
  reloj.start();
  // No timer will end these two waits, so each must return by itself: here the window was never
  // shown, and below it is visible but already accepted.
  agente.EsperarFormulario(oculta, iFormEsperaActiva::kMostrada);
  oculta.show();
  oculta.estado = iFormEsperaActiva::kAceptada;
  agente.EsperarFormulario(oculta, iFormEsperaActiva::kMostrada);
  EXPECT_LT(reloj.elapsed(), 1000);
}

TEST_F(AgenteInterfaceTest, ImprimeLasFilasDeUnaListaEnUnPdf) {
  const ListaPtr filas = copia(u"INM"_s)->objLista(u"FILAS"_s);
  // The row is added before pintar because the print is given the tree widget, which pintar fills.
  filas->objAgregarNuevo()->strValor(u"NIF"_s, u"12345678Z"_s);
  agente_.Inicializar(formulario_, *definicion_, 0);
  pintar();
  const QString pdf = entorno_.carpeta() + u"/listado.pdf"_s;
  // Sends the print to this file, so it has to be set before ImprimirListView runs.
  agente_.strFicheroImpresion(pdf);
  EXPECT_TRUE(agente_.ImprimirListView(u"Inmovilizado"_s, QString(), ventana_.lista,
                                       entorno_.servidor().colDefLista(u"FILAS_LST"_s), false, 7));
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}
