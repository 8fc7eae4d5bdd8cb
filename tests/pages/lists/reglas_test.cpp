// The list pages' own rules and the rest of the template as a user meets it:
// the establishments' and the holdings' check boxes, the partners' boxes and
// check, the popup menu, the double click, the close box, quitting with a
// page open, the count box, the section marked in error, and the pages in
// Basque.

#include "paginasprueba.h"
#include "programalistas.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "pages/lists/logic/reglassocios.h"
#include "pages/template/logic/ciclolista.h"
#include "pages/template/pantallaapartado.h"
#include "program/arranque.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/tipodato.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const PaginaLista& pagina(const char* nombre) {
  for (const PaginaLista& p : paginasLista())
    if (QByteArray(p.nombre) == nombre) return p;
  return paginasLista().first();
}

QAbstractButton* casilla(PantallaApartado& lista, int i) {
  return qobject_cast<QAbstractButton*>(lista.objWidget(u"chk"_s, i));
}

using Reglas = ProgramaListas;

TEST_F(Reglas, SinEstablecimientosNoSeAnadeNingunoYLaMarcaSoloCambiaConLaListaVacia) {
  const PaginaLista& p = pagina("establecimientos");
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    // An empty list: the mark and its label can be changed.
    EXPECT_TRUE(habilitado(lista, u"chk"_s, 0));
    EXPECT_TRUE(habilitado(lista, u"lbl"_s, 0));
    EXPECT_EQ(casilla(lista, 0)->text(), u"Marque esta casilla si no tiene ningún establecimiento"_s);
    PaginasPrueba::pulsar(lista, u"chk"_s, 0);
    // Marked: Nuevo says why not and opens nothing.
    interaccion_.limpiar();
    int detalles = 0;
    {
      const VigiaPagina vigia(p.detalle, p.cancelar);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
      detalles = vigia.intVistas();
    }
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].texto,
              u"Ha marcado que no tiene ningún establecimiento. Desmarque la casilla para añadir uno."_s);
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, p.titulo);
    EXPECT_EQ(detalles, 0);
    EXPECT_TRUE(claves(lista).isEmpty());
    EXPECT_EQ(textoCaja(lista, 0), u"0"_s);
    // The mark is in the page's record already.
    EXPECT_TRUE(lista.colRegistros().objElemento(u"REL_EST_G"_s)->booValor(u"MARCA"_s));
    // Cleared, the row goes in, and the mark can no longer be changed.
    PaginasPrueba::pulsar(lista, u"chk"_s, 0);
    nuevo(lista, p, 0);
    EXPECT_EQ(claves(lista).size(), 1);
    EXPECT_FALSE(habilitado(lista, u"chk"_s, 0));
    EXPECT_FALSE(habilitado(lista, u"lbl"_s, 0));
    // The last row deleted: the mark opens again, as it was.
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_TRUE(habilitado(lista, u"chk"_s, 0));
    EXPECT_FALSE(casilla(lista, 0)->isChecked());
    PaginasPrueba::pulsar(lista, u"chk"_s, 0);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  // Salir took the mark into the declaration.
  EXPECT_TRUE(RegistroDatos::objRegistroDeclaracion(raiz(), u"REL_EST_G"_s)->booValor(u"MARCA"_s));
}

TEST_F(Reglas, UnaDeclaracionConLaMarcaYFilasLaMuestraSinDejarCambiarlaNiAnadir) {
  const PaginaLista& p = pagina("establecimientos");
  RegistroDatos::objRegistroDeclaracion(raiz(), u"REL_EST_G"_s)->booValor(u"MARCA"_s, true);
  listaDeclaracion(p.lista)->objAgregarNuevo()->strValor(u"VIA"_s, u"MAYOR"_s);
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    EXPECT_TRUE(casilla(lista, 0)->isChecked());
    EXPECT_FALSE(habilitado(lista, u"chk"_s, 0));
    // The row brought without a key got one.
    EXPECT_EQ(claves(lista).value(0).size(), 16);
    interaccion_.limpiar();
    {
      const VigiaPagina vigia(p.detalle, p.cancelar);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
      EXPECT_EQ(vigia.intVistas(), 0);
    }
    EXPECT_EQ(interaccion_.mensajes().size(), 1);
    // Once the rows are gone, the mark can be cleared.
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_TRUE(habilitado(lista, u"chk"_s, 0));
    EXPECT_TRUE(casilla(lista, 0)->isChecked());
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
}

TEST_F(Reglas, LaMarcaDeParticipacionesNoLaTocaLaPagina) {
  for (const char* nombre : {"participaciones_de_la_declarante", "participaciones_de_otras"}) {
    const PaginaLista& p = pagina(nombre);
    SCOPED_TRACE(nombre);
    const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
      EXPECT_TRUE(habilitado(lista, u"chk"_s, 0));
      PaginasPrueba::pulsar(lista, u"chk"_s, 0);
      nuevo(lista, p, 0);
      EXPECT_EQ(claves(lista).size(), 1);
      EXPECT_TRUE(casilla(lista, 0)->isChecked());
      EXPECT_TRUE(habilitado(lista, u"chk"_s, 0));
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    });
    ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_TRUE(RegistroDatos::objRegistroDeclaracion(raiz(), p.clave)->booValor(u"MARCA"_s));
  }
}

TEST_F(Reglas, LosSociosSumanSusPorcentajesYNoSeSaleConMasDelCien) {
  const PaginaLista& p = pagina("socios");
  // The regimes record has no joint-venture marks yet: the unknown partners'
  // mark keeps what the declaration holds, and can be changed.
  RegistroDatos::objRegistroDeclaracion(raiz(), u"SOCIOS"_s)->booValor(u"MARCA_DESCONOCIDOS"_s, true);
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    EXPECT_TRUE(casilla(lista, 0)->isChecked());
    EXPECT_TRUE(habilitado(lista, u"chk"_s, 0));
    EXPECT_EQ(casilla(lista, 0)->text(), QString());
    EXPECT_TRUE(qobject_cast<QLabel*>(lista.objWidget(u"lbl"_s, 0))->text().startsWith(u"Marque esta casilla en el caso"_s));
    EXPECT_EQ(textoCaja(lista, 3), QString());
    EXPECT_EQ(textoCaja(lista, 2), QString());
    nuevo(lista, p, 0);
    EXPECT_EQ(textoCaja(lista, 3), u"1"_s);
    EXPECT_EQ(textoCaja(lista, 0), u"60,00"_s);
    EXPECT_EQ(textoCaja(lista, 2), u"40,00"_s);
    // A non-resident partner of 50%: more than 100% in all.
    ASSERT_TRUE(nuevoCon(lista, p, {{0, u"X1234567L"_s}, {2, u"DUPONT, JEAN"_s}, {4, u"50"_s}},
                         [](PantallaApartado& d) { PaginasPrueba::pulsar(d, u"chk"_s, 0); }));
    EXPECT_EQ(textoCaja(lista, 3), u"2"_s);
    EXPECT_EQ(textoCaja(lista, 0), u"60,00"_s);
    EXPECT_EQ(textoCaja(lista, 1), u"50,00"_s);
    EXPECT_EQ(textoCaja(lista, 2), QString());
    EXPECT_EQ(seleccionado(lista), 2);
    // Salir refused: the message, row 1 picked, the focus on the list.
    interaccion_.limpiar();
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    EXPECT_EQ(lista.Estado(), 4);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].texto.trimmed(),
              u"La suma de los porcentajes de participación de los socios supera el 100%."_s);
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, p.titulo);
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_TRUE(vista(lista)->hasFocus());
    // With the second partner gone it can be left.
    elegir(lista, 2);
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    EXPECT_EQ(lista.Estado(), 5);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz(), u"SOCIOS"_s)->strValor(u"NUM_SOCIOS"_s), u"1"_s);
}

TEST(ReglasSocios, UnaEntidadConjuntaLoDiceSuRegistroDeRegimenes) {
  auto def = std::make_shared<DefinicionRegistro>(u"REG_FIS"_s, u"Regímenes"_s, u"Araubideak"_s);
  for (const QString& campo : {u"UTE"_s, u"AEIE"_s, u"AIE"_s, u"SOC_PATR"_s})
    def->AgregarCampo(DefinicionCampo(campo, TipoDato(u"MR"_s)));
  const RegistroPtr regimenes = def->objNuevoRegistro();
  EXPECT_FALSE(ReglasSocios::booEntidadConjunta(regimenes));
  regimenes->booValor(u"SOC_PATR"_s, true);
  EXPECT_FALSE(ReglasSocios::booEntidadConjunta(regimenes));
  for (const QString& campo : {u"UTE"_s, u"AEIE"_s, u"AIE"_s}) {
    regimenes->booValor(u"UTE"_s, false);
    regimenes->booValor(u"AEIE"_s, false);
    regimenes->booValor(u"AIE"_s, false);
    regimenes->booValor(campo, true);
    EXPECT_TRUE(ReglasSocios::booEntidadConjunta(regimenes)) << campo.toStdString();
  }
  // A regimes record without those marks, or none at all.
  auto sinMarcas = std::make_shared<DefinicionRegistro>(u"REG_FIS"_s, u"Regímenes"_s, u"Araubideak"_s);
  sinMarcas->AgregarCampo(DefinicionCampo(u"SOC_PATR"_s, TipoDato(u"MR"_s)));
  EXPECT_FALSE(ReglasSocios::booEntidadConjunta(sinMarcas->objNuevoRegistro()));
  EXPECT_FALSE(ReglasSocios::booEntidadConjunta(nullptr));
}

TEST_F(Reglas, ElMenuDelBotonDerechoYElDobleClic) {
  const PaginaLista& p = pagina("administradores");
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    QTreeWidget* lsv = vista(lista);
    auto* menu = lista.findChild<QMenu*>(u"mnuOpciones"_s);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), u"&Nuevo"_s);
    // The right button with no row picked: only Nuevo.
    QTest::mouseRelease(lsv->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    EXPECT_FALSE(menu->actions()[2]->isEnabled());
    menu->hide();
    // The left button shows nothing.
    QTest::mouseRelease(lsv->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(menu->isVisible());
    // Its first item is Nuevo.
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& d) {
      visto = true;
      rellenar(d, p.filas[0]);
      PaginasPrueba::pulsar(d, u"cmd"_s, p.aceptar);
    });
    menu->actions()[0]->trigger();
    EXPECT_TRUE(visto);
    ASSERT_EQ(claves(lista).size(), 1);
    // With a row picked, all three items.
    const QRect fila = lsv->visualItemRect(lsv->topLevelItem(0));
    QTest::mouseRelease(lsv->viewport(), Qt::RightButton, {}, fila.center());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(menu->actions()[2]->isEnabled());
    menu->hide();
    // A double click on the row opens it.
    bool abierta = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& d) {
      abierta = true;
      EXPECT_EQ(d.colRegistros().objElemento(p.lista)->strValor(u"CLAVE_INSERCION"_s), claves(lista).value(0));
      PaginasPrueba::pulsar(d, u"cmd"_s, p.cancelar);
    });
    QTest::mousePress(lsv->viewport(), Qt::LeftButton, {}, fila.center());
    QTest::mouseRelease(lsv->viewport(), Qt::LeftButton, {}, fila.center());
    QTest::mouseDClick(lsv->viewport(), Qt::LeftButton, {}, fila.center());
    EXPECT_TRUE(abierta);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
}

TEST_F(Reglas, LaCuentaAgrupaLosMillaresConElSeparadorDelIdioma) {
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_EQ(CicloLista::strCuenta(1234), u"1.234"_s);
  EXPECT_EQ(CicloLista::strCuenta(1234567), u"1.234.567"_s);
  EXPECT_EQ(CicloLista::strCuenta(999), u"999"_s);
  EXPECT_EQ(CicloLista::strCuenta(0), u"0"_s);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(CicloLista::strCuenta(1234), u"1,234"_s);
  QLocale::setDefault(antes);
}

// The close box accepts the page whatever its check says; the declaration
// window then marks the section in error.
TEST_F(Reglas, LaCruzDeLaVentanaAceptaYElApartadoQuedaMarcado) {
  const PaginaLista& p = pagina("socios");
  qint32 estado = 0;
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    nuevo(lista, p, 0);
    ASSERT_TRUE(nuevoCon(lista, p, {{0, u"66666666Q"_s}, {4, u"45"_s}}));
    PaginasPrueba::pulsar(lista, u"chk"_s, 0);
    auto* marco = qobject_cast<QMdiSubWindow*>(lista.parentWidget());
    ASSERT_TRUE(marco);
    marco->close();
    estado = lista.Estado();
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(estado, 5);
  // The declaration window calculates and marks after each page it opens.
  ventana()->Calcular();
  const RegistroPtr socios = RegistroDatos::objRegistroDeclaracion(raiz(), u"SOCIOS"_s);
  EXPECT_TRUE(socios->booValor(u"MARCA_DESCONOCIDOS"_s));
  EXPECT_EQ(listaDeclaracion(p.lista)->lngNumElementos(), 2);
  auto* titulo = qobject_cast<QLabel*>(ventana()->control(u"lbl"_s, 9));
  EXPECT_EQ(titulo->palette().color(QPalette::WindowText), QColor(clsGestorErrores::kColorError));
  EXPECT_TRUE(titulo->font().underline());
  EXPECT_FALSE(qobject_cast<QLabel*>(ventana()->control(u"lbl"_s, 3))->font().underline());
}

// "Salir" of the program while a list page waits for its detail page: both
// end (the detail page's changes dropped, as the user answers; the list page
// accepts without a question), the program closes the declaration with what
// the list page accepted before, and ends.
TEST_F(Reglas, SalirDelProgramaConUnaListaYSuDetalleAbiertosGuardaYTermina) {
  const PaginaLista& p = pagina("administradores");
  const QString fichero = ficheroDeclaracion();
  qint32 estadoLista = 0;
  qint32 estadoDetalle = 0;
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    nuevo(lista, p, 0);
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& d) {
      PaginasPrueba::teclear(d, 0, p.filas[1][0].second);
      PaginasPrueba::salirDeCaja(d, 0, 2);
      interaccion_.responder(Respuesta::No);
      marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
      estadoDetalle = d.Estado();
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    estadoLista = lista.Estado();
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(estadoDetalle, 6);
  EXPECT_EQ(estadoLista, 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  Fichero f(rutaNativa(fichero));
  EXPECT_EQ(f.columna(u"SELECT NIF FROM ADMINISTRADORES"_s), QStringList{p.filas[0][0].second});
}

TEST_F(Reglas, EnEuskeraLaPaginaSusBotonesColumnasYPreguntas) {
  marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger();
  const PaginaLista& p = pagina("administradores");
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    EXPECT_EQ(lista.strTitulo(), u"Administratzaileen zerrenda"_s);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(lista.objWidget(u"cmd"_s, 0))->text(), u"&Berria"_s);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(lista.objWidget(u"cmd"_s, 3))->text(), u"&Irten"_s);
    EXPECT_EQ(qobject_cast<QLabel*>(lista.objWidget(u"lbl"_s, 1))->text(), u"Administratzaile kopurua"_s);
    EXPECT_EQ(vista(lista)->headerItem()->text(0), u"IFZ"_s);
    EXPECT_EQ(vista(lista)->headerItem()->text(2), u"Abizenak eta izena edo sozietatearen izena"_s);
    EXPECT_EQ(lista.findChild<QMenu*>(u"mnuOpciones"_s)->actions()[2]->text(), u"&Ezabatu"_s);
    nuevo(lista, p, 0);
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::No);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].texto, u"Zerrendatik elementu hau ezabatuko duzu:\r\n\r\n => "_s +
                                                    p.filas[0][1].second + u"\r\n\r\nEzabatu nahi duzu?"_s);
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, u"Administratzaileen zerrenda"_s);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
