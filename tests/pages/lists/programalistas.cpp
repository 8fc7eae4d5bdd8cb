/*
 * Drives the list pages of the running program as a user would, so that the tests can work them
 * through real clicks, boxes and menus. SetUp leaves one new declaration open, and most page
 * helpers reach its window through ventana(), found afresh each time. The helpers that open a page
 * share one order: the action for the page is registered first, then the control that shows it is
 * pressed, and a flag set by the action tells whether the page came up. Rows and columns are
 * counted from 1 in these helpers, while the Qt widgets below them count from 0.
 */
#include "programalistas.h"

#include "paginasprueba.h"

#include "common/rutas.h"
#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "shell/frmmain.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Each object takes its own connection name from the counter, because addDatabase replaces an
// existing connection of the same name. Only the name is kept; the other methods look the
// connection up by it.
Fichero::Fichero(const QString& ruta) {
  static int cuenta = 0;
  nombre_ = u"lista-fichero-%1"_s.arg(++cuenta);
  QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
  bd.setDatabaseName(ruta);
  EXPECT_TRUE(bd.open()) << ruta.toStdString();
}

Fichero::~Fichero() {
  // The temporary handle is gone at the end of this statement. Qt wants no handle left when
  // removeDatabase runs, so the connection must not be held in a variable here.
  QSqlDatabase::database(nombre_).close();
  QSqlDatabase::removeDatabase(nombre_);
}

void Fichero::ejecutar(const QString& sql) {
  QSqlQuery q(QSqlDatabase::database(nombre_));
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

// Gives the first column of each row, as text. A failed query is reported and yields an empty
// list, since next() then finds no row.
QStringList Fichero::columna(const QString& sql) {
  QStringList r;
  QSqlQuery q(QSqlDatabase::database(nombre_));
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  while (q.next()) r.append(q.value(0).toString());
  return r;
}

QStringList Fichero::tablas() { return QSqlDatabase::database(nombre_).tables(); }

QStringList Fichero::columnas(const QString& tabla) {
  return columna(u"SELECT name FROM pragma_table_info('%1')"_s.arg(tabla));
}

// Polls with a timer because a page may run its own event loop inside the click that opened it,
// and timers still fire there. The callback uses this object, so it must not outlive it.
VigiaPagina::VigiaPagina(const QString& ventana, int cerrar) : reloj_(new QTimer) {
  reloj_->setInterval(5);
  QObject::connect(reloj_, &QTimer::timeout, reloj_, [this, ventana, cerrar] {
    for (QWidget* w : QApplication::allWidgets()) {
      auto* pagina = qobject_cast<PantallaApartado*>(w);
      // Only a visible page in state 4 is pressed; the tests see 4 on a page kept open and 5 after
      // it is accepted. A press that leaves the page in state 4 is counted and repeated at the
      // next tick.
      if (!pagina || pagina->objectName() != ventana || !pagina->isVisible() || pagina->Estado() != 4) continue;
      ++vistas_;
      PaginasPrueba::pulsar(*pagina, u"cmd"_s, cerrar);
    }
  });
  reloj_->start();
}

// The timer has no parent, so it is deleted here, which also ends the callback that uses this
// object.
VigiaPagina::~VigiaPagina() { delete reloj_; }

// The order matters: tests take the administrators with at(0) and the partners with last(). The
// list is static, so references to its entries stay valid between calls.
const QList<PaginaLista>& paginasLista() {
  using F = QList<std::pair<int, QString>>;
  // Rows 0 and 1 are added, row 2 changes the first one and row 3 is typed after the sort. Row 0
  // must sort above rows 1 and 3, so that an ascending sort swaps the first two and the later
  // change keeps the order. Numbers are chosen to expose sorting as text: 60 is above 9,5 by
  // value, but "60" comes before "9,5" as text.
  static const QList<PaginaLista> paginas{
      {"administradores", u"REL_ADM_G"_s, u"frmREL_ADM_G"_s, 3, u"frmDAT_ADM_G"_s, 1, 2,
       u"Relación de Administradores"_s, u"REL_ADM_LST"_s, u"NOMBRE"_s, true, 0, false, 3, u"NOMBRE"_s,
       {F{{0, u"12345678Z"_s}, {2, u"ZUBIA ETXEBERRIA, MIREN"_s}},
        F{{0, u"11111111H"_s}, {2, u"ARANA GOIRI, JON"_s}},
        F{{2, u"ZUBIA ETXEBERRIA, MIREN ANE"_s}}, F{{0, u"66666666Q"_s}, {2, u"ITURBE, ANE"_s}}}},
      {"participaciones_de_la_declarante", u"REL_PAR_DEC_G"_s, u"frmREL_PAR_DEC_G"_s, 4, u"frmDAT_PART_DEC_G"_s,
       1, 2, u"Relación de Participaciones de la declarante en otras entidades"_s, u"REL_PAR_DEC_LST"_s,
       u"SOC_PAR"_s, false, 0, false, 5, u"NOMINAL"_s,
       {F{{0, u"A58818501"_s}, {1, u"ARANTZA, S.A."_s}, {3, u"25"_s}, {4, u"15000"_s}},
        F{{0, u"B12345674"_s}, {1, u"BIDEA, S.L."_s}, {3, u"10"_s}, {4, u"2500,5"_s}},
        F{{1, u"ARANTZA BERRIA, S.A."_s}},
        F{{0, u"F20000001"_s}, {1, u"KALEA, S.COOP."_s}, {3, u"5"_s}, {4, u"800"_s}}}},
      {"participaciones_de_otras", u"REL_PAR_OTR_G"_s, u"frmREL_PAR_OTR_G"_s, 5, u"frmDAT_PART_OTR_G"_s, 1, 2,
       u"Relación de Participaciones de otras en la declarante"_s, u"REL_PAR_OTR_LST"_s, u"SOC_PAR"_s, true, 0, false, 6,
       u"NOMINAL"_s,
       {F{{0, u"22222222J"_s}, {2, u"GOIKOETXEA, ANDER"_s}, {4, u"60"_s}, {5, u"30000"_s}},
        F{{0, u"33333333P"_s}, {2, u"LARRAÑAGA, ITZIAR"_s}, {4, u"40"_s}, {5, u"4000"_s}},
        F{{2, u"GOIKOETXEA URIA, ANDER"_s}},
        F{{0, u"77777777B"_s}, {2, u"MENDIZABAL, LUR"_s}, {4, u"20"_s}, {5, u"1000"_s}}}},
      {"establecimientos", u"REL_EST_G"_s, u"frmREL_EST_G"_s, 8, u"frmDAT_EST_G"_s, 0, 1,
       u"Relación de establecimientos"_s, u"REL_EST_LST"_s, u"VIA"_s, true, 0, false, 3, u"NUMERO"_s,
       {F{{0, u"CL"_s}, {1, u"MAYOR"_s}, {2, u"12"_s}, {4, u"ZUBIETA"_s}},
        F{{0, u"AV"_s}, {1, u"DE LOS FUEROS"_s}, {2, u"3"_s}, {4, u"ARANA"_s}},
        F{{1, u"MAYOR BARRENA"_s}}, F{{0, u"PZ"_s}, {1, u"DE LA IGLESIA"_s}, {2, u"1"_s}, {4, u"ZUBIETA"_s}}}},
      {"socios", u"SOCIOS"_s, u"frmSOCIOS"_s, -1, u"frmSOCIOS_DET"_s, 1, 2, u"Relación de socios"_s,
       u"SOCIOS_LST"_s, u"NIF"_s, false, -1, true, 5, u"PORC_PARTICIP"_s,
       {F{{0, u"44444444A"_s}, {2, u"URIARTE, NEREA"_s}, {4, u"60"_s}},
        F{{0, u"55555555K"_s}, {2, u"OLAZABAL, IKER"_s}, {4, u"9,5"_s}},
        F{{2, u"URIARTE LASA, NEREA"_s}}, F{{0, u"88888888Y"_s}, {2, u"AZKUE, MIKEL"_s}, {4, u"9,5"_s}}}},
  };
  return paginas;
}

// The order counts: the program starts, the calculations load, and only then is the declaration
// created. A failed ASSERT leaves SetUp at once, and the test body is not run.
void ProgramaListas::SetUp() {
  ProgramaPrueba::SetUp();
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar())
      << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(nuevaDeclaracion(1)) << interaccion_.textos().join(u'\n').toStdString();
}

RegistroPtr ProgramaListas::raiz() { return aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz(); }

ListaPtr ProgramaListas::listaDeclaracion(const QString& nombre) {
  return RegistroDatos::objListaDeclaracion(raiz(), nombre);
}

// Null when no declaration window is open, which abrirDeLaLista relies on. The helpers that use
// the result directly need an open window.
frmDeclaracion* ProgramaListas::ventana() const { return hija<frmDeclaracion>(); }

// Read from a label of the window, so a test must ask for it before cerrarDeclaracion.
QString ProgramaListas::ficheroDeclaracion() const {
  return qobject_cast<QLabel*>(ventana()->control(u"lblDato"_s, 26))->text();
}

QString ProgramaListas::rutaDeclaracion() const { return rutaNativa(ficheroDeclaracion()); }

void ProgramaListas::cerrarDeclaracion() {
  qobject_cast<QAction*>(ventana()->control(u"mnuDec"_s, 1))->trigger();
  // Deletions put off with deleteLater wait for an event loop. Delivering them now keeps ventana()
  // from finding a window that is already closed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Matches on the file name alone, in any column, and opens the first row that has it. False if the
// list window or the row is not found.
bool ProgramaListas::abrirDeLaLista(const QString& ruta) {
  const QString fichero = QFileInfo(rutaNativa(ruta)).fileName();
  marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
  auto* lista = hija<frmDeclaracionLista>();
  if (!lista) return false;
  for (int i = 0; i < lista->lista()->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lista->lista()->topLevelItem(i);
    bool suya = false;
    for (int c = 0; c < item->columnCount(); ++c) suya = suya || item->text(c) == fichero;
    if (!suya) continue;
    lista->lista()->clearSelection();
    item->setSelected(true);
    lista->lista()->setCurrentItem(item);
    lista->boton(1)->click();
    // This only tells that some declaration window exists, so the earlier one must be closed
    // before the call for the result to mean anything.
    return ventana() != nullptr;
  }
  return false;
}

// The action holds visto and accion by reference, so the page has to be shown and worked before
// the click or Ejecutar returns.
bool ProgramaListas::abrir(const PaginaLista& p, const std::function<void(PantallaApartado&)>& accion) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(p.ventana, [&](PantallaApartado& pagina) {
    visto = true;
    accion(pagina);
  });
  // An entry with button -1, such as the partners' list, has no section button in the window and
  // is opened by its key.
  if (p.boton >= 0) {
    auto* boton = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, p.boton));
    EXPECT_TRUE(boton && boton->isEnabled()) << p.nombre;
    if (boton) boton->click();
  } else {
    entornoPaginas().Ejecutar(p.clave, TipoAccion::PanMantenimientoSinRegistros, -1, QString(), QString(), false,
                              nullptr);
  }
  return visto;
}

// Each box is left for the next one, and the last for the first: boxes 0, 1, 3, 4 go 0 to 1, 1 to
// 3, 3 to 4, 4 to 0. A single box is left for itself, so its leaving is still played.
void ProgramaListas::rellenar(PantallaApartado& detalle, const QList<std::pair<int, QString>>& cajas) {
  for (int i = 0; i < cajas.size(); ++i) {
    PaginasPrueba::teclear(detalle, cajas[i].first, cajas[i].second);
    PaginasPrueba::salirDeCaja(detalle, cajas[i].first, i + 1 < cajas.size() ? cajas[i + 1].first : cajas[0].first);
  }
}

// The result says that the detail page was shown, not that the row was accepted. The optional
// antes runs before any box is filled.
bool ProgramaListas::nuevoCon(PantallaApartado& lista, const PaginaLista& p,
                              const QList<std::pair<int, QString>>& cajas,
                              const std::function<void(PantallaApartado&)>& antes) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& detalle) {
    visto = true;
    if (antes) antes(detalle);
    rellenar(detalle, cajas);
    PaginasPrueba::pulsar(detalle, u"cmd"_s, p.aceptar);
  });
  PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
  return visto;
}

// Without aceptar the detail page is cancelled untouched and fila is not used.
void ProgramaListas::nuevo(PantallaApartado& lista, const PaginaLista& p, int fila, bool aceptar) {
  if (aceptar) {
    EXPECT_TRUE(nuevoCon(lista, p, p.filas[fila])) << p.nombre;
    return;
  }
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& detalle) {
    visto = true;
    PaginasPrueba::pulsar(detalle, u"cmd"_s, p.cancelar);
  });
  PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
  EXPECT_TRUE(visto) << p.nombre;
}

// elemento is the position shown, from 1; fila is an index into the entry's rows, from 0.
void ProgramaListas::modificar(PantallaApartado& lista, const PaginaLista& p, int elemento, int fila) {
  elegir(lista, elemento);
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& detalle) {
    visto = true;
    rellenar(detalle, p.filas[fila]);
    PaginasPrueba::pulsar(detalle, u"cmd"_s, p.aceptar);
  });
  PaginasPrueba::pulsar(lista, u"cmd"_s, 1);
  EXPECT_TRUE(visto) << p.nombre;
}

QTreeWidget* ProgramaListas::vista(PantallaApartado& lista) {
  return qobject_cast<QTreeWidget*>(lista.objWidget(u"lsv"_s, 0));
}

void ProgramaListas::elegir(PantallaApartado& lista, int elemento) {
  QTreeWidget* lsv = vista(lista);
  ASSERT_TRUE(lsv && elemento >= 1 && elemento <= lsv->topLevelItemCount());
  // The rectangle is in viewport coordinates, hence the click on the viewport. The row must be
  // laid out and in view for its centre to hit it.
  const QRect sitio = lsv->visualItemRect(lsv->topLevelItem(elemento - 1));
  QTest::mouseClick(lsv->viewport(), Qt::LeftButton, {}, sitio.center());
}

void ProgramaListas::pulsarColumna(PantallaApartado& lista, int columna) {
  QHeaderView* cabecera = vista(lista)->header();
  // Middle of the section, with scrolling taken into account: one that starts at 100 and is 60
  // wide is clicked at 130.
  const int x = cabecera->sectionViewportPosition(columna - 1) + cabecera->sectionSize(columna - 1) / 2;
  QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, QPoint(x, cabecera->height() / 2));
}

// The keys in the order shown, read from the data stored in each row's first column; the tests
// compare them with CLAVE_INSERCION.
QStringList ProgramaListas::claves(PantallaApartado& lista) {
  QStringList r;
  QTreeWidget* lsv = vista(lista);
  for (int i = 0; i < lsv->topLevelItemCount(); ++i) r.append(lsv->topLevelItem(i)->data(0, Qt::UserRole + 1).toString());
  return r;
}

QStringList ProgramaListas::columna(PantallaApartado& lista, int columna) {
  QStringList r;
  QTreeWidget* lsv = vista(lista);
  for (int i = 0; i < lsv->topLevelItemCount(); ++i) r.append(lsv->topLevelItem(i)->text(columna - 1));
  return r;
}

int ProgramaListas::seleccionado(PantallaApartado& lista) {
  QTreeWidget* lsv = vista(lista);
  const QList<QTreeWidgetItem*> elegidos = lsv->selectedItems();
  // 0 means that nothing is selected.
  return elegidos.isEmpty() ? 0 : lsv->indexOfTopLevelItem(elegidos.first()) + 1;
}

bool ProgramaListas::habilitado(PantallaApartado& lista, const QString& control, int indice) {
  QWidget* w = lista.objWidget(control, indice);
  // A missing control counts as disabled, so a false result does not prove that it exists.
  return w && w->isEnabled();
}

QString ProgramaListas::textoCaja(PantallaApartado& lista, int indice) {
  auto* caja = qobject_cast<edText*>(lista.objWidget(u"edText"_s, indice));
  // A missing box gives an empty text, which differs from a count of "0".
  return caja ? caja->Text() : QString();
}

}  // namespace quelt::pruebas
