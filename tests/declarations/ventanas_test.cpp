/*
 * Drives the declaration windows as a user would: the list, the new-declaration wizard, the
 * chooser, and the export and import dialogs. Each test gets a fixture with five declarations on
 * disk and a recorder that queues answers and keeps the messages shown. A test queues its answers,
 * selects rows, calls a command or clicks a button, then checks the messages, the files, the INI
 * settings and the requests logged by the scenario. Answers are queued before the command that
 * asks for them, and INI values are written before the window that reads them is built.
 */
#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/frmdeclaracionnueva.h"
#include "declarations/frmdeclisexportar.h"
#include "declarations/frmdeclisimportar.h"
#include "declarations/listacatalogo.h"
#include "common/bloqueodeclaracion.h"
#include "declarations/logic/ordenlista.h"
#include "declarations/selectorcarpeta.h"
#include "cuandomodal.h"
#include "fixturedeclaraciones.h"
#include "interacciongrabadora.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// Rows are numbered from 1 here, while topLevelItem counts from 0. Each number must name an
// existing row, because the item pointer is used without a check.
void seleccionar(ListaCatalogo* lv, const QList<int>& filas) {
  lv->clearSelection();
  for (int f : filas) lv->topLevelItem(f - 1)->setSelected(true);
}

class Ventanas : public ::testing::Test {
 protected:
  Ventanas() {
    // Created in name order A..E with names E..A, so sorting by name reverses them.
    const QStringList nombres = {u"Eta"_s, u"Delta"_s, u"Gamma"_s, u"Beta"_s, u"Alfa"_s};
    // The first pass makes 2003A.S03 with NIF B00 and name "Eta", the last 2003E.S03 with B04 and
    // "Alfa". The tests below rely on these triples.
    for (int i = 0; i < nombres.size(); ++i)
      esc_.declaracion(u"2003%1.S03"_s.arg(QChar(u'A' + i)), u"B0%1"_s.arg(i), nombres[i]);
  }
  // A list window sorted by file name (column 8 of the shipped list).
  std::unique_ptr<frmDeclaracionLista> lista(int orden = 8) {
    // Written before the window is built, because the window sorts by this setting while it is
    // constructed. With the default order, row 1 is 2003A and row 5 is 2003E.
    EscribirIni(esc_.entorno.strFicheroIniPrograma, u"LISTA_DECLARACIONES"_s, u"OrdenCampo"_s, QString::number(orden));
    return std::make_unique<frmDeclaracionLista>(esc_.entorno);
  }
  // Returns a letter instead of a bool so that the state of several files can be joined and
  // compared as one string, such as "SNNSS".
  QString existe(const QString& f) const {
    return QFileInfo::exists(esc_.nativa(u"trabajo/DATOS/"_s + f)) ? u"S"_s : u"N"_s;
  }

  EscenarioDeclaraciones esc_;
  InteraccionGrabadora ui_;
};

// A command given an unsuitable number of rows shows one message, titled like the window, and
// leaves the list usable. The table holds the message number expected for each case.
TEST_F(Ventanas, CadaOrdenAvisaSegunLasFilasSeleccionadas) {
  auto v = lista();
  struct Caso {
    const char* orden;
    std::function<void(frmDeclaracionLista&)> ejecutar;
    QList<int> filas;
    int mensaje;
  };
  const Caso casos[] = {
      {"Abrir sin filas", &frmDeclaracionLista::Abrir, {}, 5},
      {"Abrir con dos", &frmDeclaracionLista::Abrir, {1, 2}, 8},
      {"Borrar sin filas", &frmDeclaracionLista::Borrar, {}, 5},
      {"Propiedades sin filas", &frmDeclaracionLista::Propiedades, {}, 5},
      {"Propiedades con dos", &frmDeclaracionLista::Propiedades, {1, 2}, 7},
      {"Exportar sin filas", &frmDeclaracionLista::Exportar, {}, 5},
      {"Borrar con dos, respuesta No", &frmDeclaracionLista::Borrar, {1, 2}, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.orden);
    ui_.limpiar();
    // The answer matters for deleting two rows, where message 6 asks for confirmation. No must
    // leave both files in place, which is checked after the loop.
    ui_.responder(Respuesta::No);
    seleccionar(v->lista(), c.filas);
    c.ejecutar(*v);
    ASSERT_EQ(ui_.mensajes().size(), 1);
    EXPECT_EQ(ui_.mensajes()[0].texto, esc_.mensaje(u"DECLARACIONES"_s, c.mensaje));
    EXPECT_FALSE(ui_.mensajes()[0].texto.isEmpty());
    EXPECT_EQ(ui_.mensajes()[0].titulo, v->windowTitle());
    EXPECT_TRUE(v->lista()->isEnabled());
    // In these tests Estado is 4 after a command that did not go through and 6 after a declaration
    // has been opened.
    EXPECT_EQ(v->Estado(), 4);
  }
  EXPECT_EQ(existe(u"2003A.S03"_s) + existe(u"2003B.S03"_s), u"SS"_s);
  EXPECT_TRUE(esc_.apertura.abiertas.isEmpty());
}

TEST_F(Ventanas, ElMenuEmergenteSeHabilitaSegunLaSeleccion) {
  auto v = lista();
  struct Caso {
    QList<int> filas;
    QList<bool> habilitados;  // Abrir, Propiedades, Borrar, Exportar
  };
  const Caso casos[] = {{{}, {false, false, false, false}},
                        {{2}, {true, true, true, true}},
                        {{1, 3}, {false, false, true, true}}};
  for (const Caso& c : casos) {
    seleccionar(v->lista(), c.filas);
    // The menu does not follow the selection by itself here: PrepararMenu has to run after each
    // change of selection for the enabled flags to be current.
    v->PrepararMenu();
    const QList<QAction*> a = v->menuEmergente()->actions();
    // Actions are picked by their position in the menu, so inserting or moving an entry means
    // changing these indexes. Entry 5 stays enabled whatever is selected.
    EXPECT_EQ((QList<bool>{a[0]->isEnabled(), a[1]->isEnabled(), a[2]->isEnabled(), a[6]->isEnabled()}),
              c.habilitados);
    EXPECT_TRUE(a[5]->isEnabled());
  }
}

TEST_F(Ventanas, BorrarSeleccionaLaVecinaYNoTocaUnaAbierta) {
  struct Caso {
    const char* nombre;
    QList<int> filas;
    QString quedan;         // A..E
    QString seleccionada;
  };
  // Deleting rows 4 and 5 removes D and E, and the selection falls back to C, the row before.
  // Deleting 2 and 3 removes B and C, and the selection moves on to D, the row after the block.
  const Caso casos[] = {{"las últimas", {4, 5}, u"SSSNN"_s, u"2003C.S03"_s},
                        {"un bloque central", {2, 3}, u"SNNSS"_s, u"2003D.S03"_s}};
  // Recreates just the files that are gone, since a declaration can't be written over an existing
  // one. This has to happen before the next window is built, so that its list starts with all five
  // rows.
  auto reponer = [this] {
    for (int i = 0; i < 5; ++i)
      if (existe(u"2003%1.S03"_s.arg(QChar(u'A' + i))) == u"N"_s)
        esc_.declaracion(u"2003%1.S03"_s.arg(QChar(u'A' + i)), u"X"_s, u"X"_s);
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reponer();
    auto v = lista();
    seleccionar(v->lista(), c.filas);
    ui_.limpiar();
    ui_.responder(Respuesta::Si);
    esc_.comandos.clear();
    v->Borrar();
    QString quedan;
    for (int i = 0; i < 5; ++i) quedan += existe(u"2003%1.S03"_s.arg(QChar(u'A' + i)));
    EXPECT_EQ(quedan, c.quedan);
    EXPECT_EQ(v->colFicherosSeleccionados(), QStringList{c.seleccionada});
    // The list must shrink together with the folder: "SSSNN" contains three S, so three rows
    // remain.
    EXPECT_EQ(v->lista()->topLevelItemCount(), c.quedan.count(u'S'));
    EXPECT_TRUE(esc_.comandos.contains({u"ACTUALIZAR-ULTIMAS-DECLARACIONES"_s, QString()}));
  }
  // An open declaration stops the deletion there, with a message.
  reponer();
  // The scenario reports this name as the declaration currently open. A comes before B in the
  // list, so A is already deleted when the run reaches B and stops.
  esc_.apertura.abierta = u"2003B.S03"_s;
  auto v = lista();
  seleccionar(v->lista(), {1, 2, 3});
  ui_.limpiar();
  ui_.responder(Respuesta::Si);
  v->Borrar();
  EXPECT_EQ(existe(u"2003A.S03"_s) + existe(u"2003B.S03"_s) + existe(u"2003D.S03"_s), u"NSS"_s);
  // The first message is the confirmation answered with Si, the second the notice about B.
  ASSERT_EQ(ui_.mensajes().size(), 2);
  EXPECT_TRUE(ui_.mensajes()[1].texto.startsWith(u"La declaración está abierta"_s));
}

// The rows lead to their declarations by file name: a sort made elsewhere
// (the chooser shares the catalogue) cannot make a command act on another.
TEST_F(Ventanas, UnaReordenacionAjenaNoCambiaLaDeclaracionElegida) {
  auto v = lista();
  seleccionar(v->lista(), {1});  // 2003A.S03
  // Sorting by name puts 2003E ("Alfa") first in the shared catalogue, while the window's row 1
  // still shows 2003A. A deletion going by position would remove E; the expected "NS" shows that A
  // went and E stayed.
  OrdenarCabeceras(esc_.actual->lstDeclaraciones(), u"NOMBRE"_s);
  ASSERT_EQ(esc_.actual->ficheros().value(0), u"2003E.S03"_s);
  ui_.responder(Respuesta::Si);
  v->Borrar();
  EXPECT_EQ(existe(u"2003A.S03"_s) + existe(u"2003E.S03"_s), u"NS"_s);
}

TEST_F(Ventanas, LaOrdenacionSeGuardaEnElIniYSeRecuerda) {
  const QString ini = esc_.entorno.strFicheroIniPrograma;
  {
    auto v = lista();
    seleccionar(v->lista(), {2});  // 2003B.S03, "Delta"
    // Field 2 is the name: Alfa, Beta, Delta, Eta, Gamma belong to E, D, B, A, C. "Delta" moves
    // from row 2 to row 3, and the selection has to move with it.
    v->lista()->OrdenarLista(2);
    EXPECT_EQ(esc_.actual->ficheros(),
              (QStringList{u"2003E.S03"_s, u"2003D.S03"_s, u"2003B.S03"_s, u"2003A.S03"_s, u"2003C.S03"_s}));
    EXPECT_EQ(v->colFicherosSeleccionados(), QStringList{u"2003B.S03"_s});
    EXPECT_EQ(strLeerIni(ini, u"LISTA_DECLARACIONES"_s, u"OrdenCampo"_s, {}), u"2"_s);
    EXPECT_EQ(strLeerIni(ini, u"LISTA_DECLARACIONES"_s, u"OrdenTipo"_s, {}), u"A"_s);
  }
  // Odd settings for the second window. "1x" is taken as field 1 and written back as "1", while
  // the unknown type "Z" is left as it is and the order still ascends, with NIF B00 first.
  EscribirIni(ini, u"LISTA_DECLARACIONES"_s, u"OrdenTipo"_s, u"Z"_s);
  OrdenarCabeceras(esc_.actual->lstDeclaraciones(), u"FICHERO"_s);
  EscribirIni(ini, u"LISTA_DECLARACIONES"_s, u"OrdenCampo"_s, u"1x"_s);
  frmDeclaracionLista otra(esc_.entorno);
  EXPECT_EQ(esc_.actual->ficheros().value(0), u"2003A.S03"_s);  // NIF B00 first
  // The sort menu starts at 0 and the fields at 1, so field 1 ticks items[0].
  const QList<QAction*> items = otra.lista()->menuOrden()->actions();
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_FALSE(items[1]->isChecked());
  EXPECT_EQ(strLeerIni(ini, u"LISTA_DECLARACIONES"_s, u"OrdenCampo"_s, {}), u"1"_s);
  EXPECT_EQ(strLeerIni(ini, u"LISTA_DECLARACIONES"_s, u"OrdenTipo"_s, {}), u"Z"_s);
}

TEST_F(Ventanas, AbrirCompruebaLaVersionAbreYCierraLaLista) {
  // Made before the window so that its catalogue picks the file up. Version 6 is older than the
  // template's 8 and must still open.
  esc_.declaracion(u"2003F.S03"_s, u"F"_s, u"Antigua"_s, 6);
  auto v = lista();
  // The row is looked up rather than fixed: sorted by file name, 2003F has index 5 and so is row
  // 6.
  const int fila = static_cast<int>(esc_.actual->ficheros().indexOf(u"2003F.S03"_s)) + 1;
  seleccionar(v->lista(), {fila});
  v->Abrir();
  EXPECT_EQ(esc_.apertura.abiertas, (QList<QPair<QString, QString>>{{u"2003F.S03"_s, QString()}}));
  EXPECT_TRUE(esc_.comandos.contains({u"ABRIR-DECLARACION"_s, QString()}));
  EXPECT_EQ(v->Estado(), 6);
  // Opening leaves a .BAK with the same base name beside the declaration.
  EXPECT_TRUE(QFileInfo::exists(esc_.nativa(u"trabajo/DATOS/2003F.BAK"_s)));

  // A file held elsewhere is not opened and the list stays usable.
  auto w = lista();
  // Holds the file's lock until the end of the test, so the attempt to open row 1 meets a
  // declaration in use.
  BloqueoDeclaracion otro;
  ASSERT_TRUE(otro.booBloquear(esc_.nativa(u"trabajo/DATOS/2003A.S03"_s)));
  seleccionar(w->lista(), {1});
  // The earlier opening of 2003F is still logged, so the log must be emptied before checking that
  // nothing more was opened.
  esc_.apertura.abiertas.clear();
  w->Abrir();
  EXPECT_TRUE(esc_.apertura.abiertas.isEmpty());
  EXPECT_EQ(w->Estado(), 4);
  EXPECT_TRUE(w->lista()->isEnabled());
}

TEST_F(Ventanas, PropiedadesMuestraUnaLineaPorCampo) {
  auto v = lista();
  seleccionar(v->lista(), {1});
  v->Propiedades();
  ASSERT_EQ(esc_.informes.size(), 1);
  const QStringList& l = esc_.informes[0].second;
  ASSERT_EQ(l.size(), CabeceraDeclaracion::campos().size());
  // Each label is padded to 40 characters, the separator fills positions 40 to 42, and the value
  // starts at 43. "NIF" is therefore followed by 37 blanks before " : B00".
  for (const QString& linea : l) EXPECT_EQ(linea.mid(40, 3), u" : "_s) << linea.toStdString();
  EXPECT_TRUE(l.contains(u"NIF"_s.leftJustified(40) + u" : B00"_s));
}

// The wizard's pages and its outcomes: left, from scratch, from last year,
// from this year, and refused answers.
TEST_F(Ventanas, ElAsistenteRecorreSusPaginas) {
  // A catalogue is empty until its first Refresh. Both are filled here because the later blocks
  // take base entries from their lists.
  esc_.actual->Refresh();
  crearDeclaracion(esc_.nativa(u"anterior/DATOS/2002X.S03"_s), 7, u"P1"_s, u"Pasado"_s);
  esc_.anterior->Refresh();
  const auto base = esc_.anterior->lstDeclaraciones().value(0);
  CatalogoDeclaraciones* ofrecido = nullptr;
  std::shared_ptr<CabeceraDeclaracion> respuesta;
  auto asistente = [&] {
    auto a = std::make_unique<frmDeclaracionNueva>(esc_.entorno);
    // Stands in for the modal chooser: it notes which catalogue was offered and returns the
    // current respuesta. Both variables are captured by reference, so a block can set its answer
    // before it builds the wizard.
    a->escoger = [&](CatalogoDeclaraciones* c) {
      ofrecido = c;
      return respuesta;
    };
    return a;
  };
  const QString g = u"DECLARACION_NUEVA"_s;

  {  // Left at once, and "Siguiente" with nothing chosen.
    auto a = asistente();
    EXPECT_EQ(a->boton(1)->text(), esc_.mensaje(g, 4));
    EXPECT_FALSE(a->boton(0)->isEnabled());
    // With no option chosen the wizard shows message 1 and stays on page 0. Button 2 then leaves
    // it without accepting.
    a->Siguiente();
    EXPECT_EQ(ui_.textos(), QStringList{esc_.mensaje(g, 1)});
    EXPECT_EQ(a->lngPaso(), 0);
    a->boton(2)->click();
    EXPECT_FALSE(a->booAceptar);
  }
  {  // From scratch, with a step back that clears the first page.
    ui_.limpiar();
    auto a = asistente();
    a->optModo(0)->setChecked(true);
    a->Siguiente();
    EXPECT_EQ(a->lngPaso(), 1);
    EXPECT_EQ(a->boton(1)->text(), esc_.mensaje(g, 5));
    // Going back clears the chosen mode, so it has to be set again before moving forward. Without
    // that, the next Siguiente would be refused on page 0.
    a->Anterior();
    EXPECT_EQ(a->lngPaso(), 0);
    EXPECT_FALSE(a->optModo(0)->isChecked());
    a->optModo(0)->setChecked(true);
    a->Siguiente();
    // The second press, on the model page with no model chosen, brings message 1. Only after a
    // model is picked does Siguiente finish the wizard.
    a->Siguiente();
    EXPECT_EQ(ui_.textos(), QStringList{esc_.mensaje(g, 1)});
    a->optModelo(2)->setChecked(true);
    a->Siguiente();
    EXPECT_TRUE(a->booAceptar);
    EXPECT_EQ(a->lngModo, 0);
    EXPECT_EQ(a->lngModelo, 2);
  }
  {  // From last year's declaration: message 6, then the chooser on last year's catalogue.
    ui_.limpiar();
    respuesta = base;
    auto a = asistente();
    a->optModo(1)->setChecked(true);
    a->Siguiente();
    EXPECT_EQ(ui_.textos(), QStringList{esc_.mensaje(g, 6)});
    EXPECT_EQ(ofrecido, esc_.anterior.get());
    EXPECT_TRUE(a->lblDeclaracion()->text().contains(u"P1 - Pasado"_s));
    a->Siguiente();
    EXPECT_TRUE(a->booAceptar);
    EXPECT_EQ(a->lngModo, 1);
    // The wizard returns the full path built on last year's folder, not the bare file name, since
    // the base may lie in either catalogue.
    EXPECT_EQ(a->strFichero, esc_.programa(u"anterior\\DATOS\\2002X.S03"_s));
    EXPECT_EQ(a->objDeclaracionBase, base);
  }
  {  // From this year's, with the chooser cancelled: message 2.
    ui_.limpiar();
    // A cancelled chooser does not hold back the page change: the label is just empty, and message
    // 2 appears on the following Siguiente.
    respuesta = nullptr;
    auto a = asistente();
    a->optModo(2)->setChecked(true);
    a->Siguiente();
    EXPECT_EQ(ofrecido, esc_.actual.get());
    EXPECT_TRUE(a->lblDeclaracion()->text().isEmpty());
    a->Siguiente();
    EXPECT_EQ(ui_.textos(), (QStringList{esc_.mensaje(g, 6), esc_.mensaje(g, 2)}));
    EXPECT_FALSE(a->booAceptar);
  }
  {  // A base whose file went away: message 3.
    ui_.limpiar();
    respuesta = esc_.actual->lstDeclaraciones().value(0);
    auto a = asistente();
    a->optModo(2)->setChecked(true);
    a->Siguiente();
    // The file is removed after it was chosen and before the last step, so this shows that
    // existence is checked on finishing. The catalogue still lists the entry.
    QFile::remove(esc_.nativa(u"trabajo/DATOS/"_s + respuesta->strFichero));
    a->Siguiente();
    EXPECT_EQ(ui_.textos().last(), esc_.mensaje(g, 3));
    EXPECT_FALSE(a->booAceptar);
  }
}

TEST_F(Ventanas, ElSelectorNoAceptaUnaEleccionVacia) {
  frmDeclaracion_Escoger e(esc_.entorno, esc_.actual.get());
  EXPECT_EQ(e.windowTitle(), esc_.mensaje(u"ESCOGER_DECLARACION"_s, 1));
  EXPECT_EQ(e.lista()->topLevelItemCount(), 5);
  // With no row selected, Aceptar does nothing visible: no message, no entry, and booAceptar stays
  // false.
  e.Aceptar();
  EXPECT_FALSE(e.booAceptar);
  EXPECT_EQ(e.objDeclaracion, nullptr);
  EXPECT_TRUE(ui_.mensajes().isEmpty());
  // Nothing wrote this section beforehand, so the "2" comes from the chooser itself and makes the
  // name its default order.
  EXPECT_EQ(strLeerIni(esc_.entorno.strFicheroIniPrograma, u"ESCOGER_DECLARACION"_s, u"OrdenCampo"_s, {}), u"2"_s);
  e.lista()->topLevelItem(0)->setSelected(true);
  e.Aceptar();
  EXPECT_TRUE(e.booAceptar);
  // Sorted by name at load: "Alfa" first, the catalogue's own entry.
  EXPECT_EQ(e.objDeclaracion, esc_.actual->lstDeclaraciones().value(0));
  EXPECT_EQ(e.objDeclaracion->strNombre, u"Alfa"_s);
}

// A user's road: the list window in the frame, "Nuevo", the wizard's two
// pages, the new declaration opened with its model, the list gone.
TEST_F(Ventanas, UnaDeclaracionNuevaDesdeLaListaDelMarco) {
  QMdiArea area;
  auto* v = frmDeclaracionLista::Mostrar(&area, esc_.entorno);
  ASSERT_EQ(area.subWindowList().size(), 1);
  // Must be set up before the click below, because that click does not return until the modal
  // wizard has closed. A failed ASSERT_NE leaves only this lambda.
  cuandoModal([](QDialog* d) {
    auto* a = qobject_cast<frmDeclaracionNueva*>(d);
    ASSERT_NE(a, nullptr);
    a->optModo(0)->click();
    a->boton(1)->click();
    a->optModelo(3)->click();
    a->boton(1)->click();
  });
  v->boton(0)->click();
  ASSERT_EQ(esc_.actual->nuevas.size(), 1);
  EXPECT_EQ(esc_.actual->nuevas[0].modo, 0);
  EXPECT_EQ(esc_.actual->nuevas[0].modelo, 3);
  // Model option 3 makes the test catalogue answer with code "200A", and that code has to reach
  // the opening call as its second argument.
  EXPECT_EQ(esc_.apertura.abiertas, (QList<QPair<QString, QString>>{{u"2003NUEVA.S03"_s, u"200A"_s}}));
  // The whole log is compared, so the order counts: the information window is requested before the
  // declaration is opened.
  EXPECT_EQ(esc_.comandos, (QList<QPair<QString, QString>>{{u"VENTANA_INFORMATIVA"_s, u"S"_s},
                                                            {u"ABRIR-DECLARACION"_s, QString()}}));
  // The closed window is deleted through a deferred event, which is not delivered without a
  // running event loop. Sending it by hand empties the area, and v must not be used after this
  // point.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Ventanas, ExportarCopiaEnUnaCarpetaNuevaYLaRecuerda) {
  QDir().mkpath(esc_.nativa(u"usb"_s));
  EscribirIni(esc_.entorno.strFicheroIniPrograma, u"EXPORTAR"_s, u"CARPETA"_s, esc_.programa(u"usb"_s));
  frmDecLisExportar x(esc_.entorno, {u"2003B.S03"_s, u"2003D.S03"_s});
  EXPECT_EQ(x.selector()->strCarpeta(), esc_.programa(u"usb"_s));
  // The typed name starts with a backslash, yet the result is usb\copia with a single separator.
  // The new folder becomes the selected one and is stored in the INI at once.
  ui_.responderTexto(u"\\copia"_s);
  x.selector()->botonNueva()->click();
  EXPECT_EQ(ui_.peticionesTexto().value(0).texto, esc_.mensaje(u"EXPORTAR"_s, 3));
  EXPECT_EQ(x.selector()->strCarpeta(), esc_.programa(u"usb\\copia"_s));
  EXPECT_EQ(strLeerIni(esc_.entorno.strFicheroIniPrograma, u"EXPORTAR"_s, u"CARPETA"_s, {}),
            esc_.programa(u"usb\\copia"_s));
  // Answering No copies nothing but leaves the dialog usable, so the same object can export again
  // with Si.
  ui_.responder(Respuesta::No);
  x.Exportar();
  EXPECT_FALSE(QFileInfo::exists(esc_.nativa(u"usb/copia/2003B.S03"_s)));
  ui_.responder(Respuesta::Si);
  x.Exportar();
  EXPECT_EQ(QDir(esc_.nativa(u"usb/copia"_s)).entryList(QDir::Files), (QStringList{u"2003B.S03"_s, u"2003D.S03"_s}));
  EXPECT_EQ(ui_.textos().last(), esc_.mensaje(u"EXPORTAR"_s, 5));
  // An existing name cannot be made again.
  ui_.limpiar();
  // Goes back to the parent, where "copia" now exists, so that creating it again is refused with a
  // box titled "Crear Carpeta".
  x.selector()->EstablecerCarpeta(esc_.programa(u"usb"_s));
  ui_.responderTexto(u"copia"_s);
  x.selector()->botonNueva()->click();
  EXPECT_EQ(ui_.titulos(), QStringList{u"Crear Carpeta"_s});
}

TEST_F(Ventanas, ImportarTraeSoloLoMarcadoAunqueSeReordene) {
  const QString disco = esc_.nativa(u"disco/"_s);
  // Six files of which three can be imported: 2003M with a lower-case extension, O'NEIL with an
  // older version, and 2003A, whose name is also taken in DATOS. The damaged, the foreign and the
  // version 9 files must not be listed.
  crearDeclaracion(disco + u"2003M.s03"_s, 8, u"M1"_s, u"Zeta"_s);
  crearDeclaracion(disco + u"O'NEIL.S03"_s, 5, u"M2"_s, u"Omega"_s);
  crearDeclaracion(disco + u"2003A.S03"_s, 8, u"M3"_s, u"Reemplazo"_s);
  escribirFichero(disco + u"DANADA.S03"_s, "basura");
  ejecutarSql(disco + u"AJENA.S03"_s, {u"CREATE TABLE T (A)"_s});
  crearDeclaracion(disco + u"FUTURA.S03"_s, 9, u"M4"_s, u"Futura"_s);
  EscribirIni(esc_.entorno.strFicheroIniPrograma, u"IMPORTAR"_s, u"CARPETA"_s, esc_.programa(u"disco"_s));

  frmDecLisImportar w(esc_.entorno);
  w.CargarArchivos();
  ASSERT_EQ(w.lista()->topLevelItemCount(), 3);
  EXPECT_EQ(w.lista()->headerItem()->text(0), esc_.mensaje(u"IMPORTAR"_s, 5));
  ui_.limpiar();
  // Nothing is ticked yet, so the command only shows message 9.
  w.Importar();
  EXPECT_EQ(ui_.textos(), QStringList{esc_.mensaje(u"IMPORTAR"_s, 9)});

  // Sorted by name, descending: "Zeta" is now the first row.
  w.lista()->sortByColumn(1, Qt::DescendingOrder);
  w.lista()->topLevelItem(0)->setCheckState(0, Qt::Checked);
  w.lista()->topLevelItem(1)->setCheckState(0, Qt::Checked);  // "Reemplazo" over 2003A
  ui_.limpiar();
  // Answers are used in the order queued: Si confirms the import, No refuses to replace 2003A. The
  // import still counts as accepted.
  ui_.responder(Respuesta::Si);
  ui_.responder(Respuesta::No);  // do not replace 2003A
  w.Importar();
  EXPECT_TRUE(w.booAceptar);
  EXPECT_TRUE(QFileInfo::exists(esc_.nativa(u"trabajo/DATOS/2003M.s03"_s)));
  EXPECT_FALSE(QFileInfo::exists(esc_.nativa(u"trabajo/DATOS/O'NEIL.S03"_s)));
  // The name is still the fixture's "Eta" and not "Reemplazo", so the refusal really kept the old
  // file.
  EXPECT_EQ(filasSql(esc_.nativa(u"trabajo/DATOS/2003A.S03"_s), u"SELECT VALOR FROM PARTIDAS WHERE CONTADORPARTIDA = 2"_s),
            QStringList{u"Eta"_s});
  ASSERT_EQ(ui_.mensajes().size(), 2);
  EXPECT_EQ(ui_.mensajes()[1].titulo, u"Reemplazar Declaración"_s);
  EXPECT_EQ(strLeerIni(esc_.entorno.strFicheroIniPrograma, u"LV_IMPORTAR - Configuracion"_s, u"Columnas"_s, {}),
            u"4"_s);

  // The open declaration is never overwritten, and select-all brings the rest.
  esc_.apertura.abierta = u"2003A.S03"_s;
  frmDecLisImportar otra(esc_.entorno);
  otra.CargarArchivos();
  otra.SeleccionarTodas();
  ui_.limpiar();
  ui_.responder(Respuesta::Si);
  ui_.responder(Respuesta::Si);  // replace 2003M.s03
  otra.Importar();
  EXPECT_TRUE(QFileInfo::exists(esc_.nativa(u"trabajo/DATOS/O'NEIL.S03"_s)));
  // The notice about the open file comes second, straight after the confirmation. It does not end
  // the run, as O'NEIL was copied too.
  EXPECT_TRUE(ui_.textos().value(1).startsWith(u"La declaración existente está abierta"_s));
  EXPECT_EQ(filasSql(esc_.nativa(u"trabajo/DATOS/2003A.S03"_s), u"SELECT VALOR FROM PARTIDAS WHERE CONTADORPARTIDA = 2"_s),
            QStringList{u"Eta"_s});
}

}  // namespace
