/*
 * Builds a small set of page definitions, installs an environment and a page factory over them,
 * and offers helpers that act on the open pages as a user would. A page holds up the call that
 * opens it, so a test first registers its action with cuandoSeMuestre and then opens the page; a
 * timer runs the action inside that wait. The helpers find controls by name and index, and report
 * through GoogleTest expectations.
 */
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "controls/logic/colorvb.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/pantallaapartado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Position and size of a control inside the panel fraArea; the default size is that of an amount
// box.
QVariantMap sitio(int izquierda, int arriba, int ancho = 1500, int alto = 285) {
  return {{u"PANEL"_s, u"fraArea"_s}, {u"IZQUIERDA"_s, izquierda}, {u"ARRIBA"_s, arriba},
          {u"ANCHO"_s, ancho}, {u"ALTO"_s, alto}};
}

QVariantMap conEtiqueta(QVariantMap fila, const QString& cas, const QString& eus) {
  fila.insert(u"ETIQUETA_CAS"_s, cas);
  fila.insert(u"ETIQUETA_EUS"_s, eus);
  return fila;
}

// Three boxes, 400 apart from top 900 to 1700, whose indices 0, 1 and 2 are the ones the box
// helpers take. Only TOTAL carries SALIDA, which makes it the computed box.
void paginaDeImportes(DefinicionesPrueba& d, const QString& clave, const QString& registro) {
  d.Enlace(clave, u"edText"_s, 0, registro, u"A"_s, conEtiqueta(sitio(4000, 900), u"Importe A"_s, u"A zenbatekoa"_s));
  d.Enlace(clave, u"edText"_s, 1, registro, u"B"_s, conEtiqueta(sitio(4000, 1300), u"Importe B"_s, u"B zenbatekoa"_s));
  QVariantMap total = conEtiqueta(sitio(4000, 1700), u"Total"_s, u"Guztira"_s);
  total.insert(u"SALIDA"_s, u"S"_s);
  d.Enlace(clave, u"edText"_s, 2, registro, u"TOTAL"_s, total);
}

}  // namespace

PaginasPrueba::PaginasPrueba() {
  DefinicionesPrueba& d = definiciones_;
  // A field reads name:kind, with a third part naming the record that RG nests or LS lists:
  // SOCIOS:LS:SOCIO is the list SOCIOS of SOCIO rows.
  d.Registro(u"DECLARACION"_s, {u"MODELO:TX"_s, u"ACTIVO_200:RG:ACTIVO_200"_s, u"PASIVO_200:RG:PASIVO_200"_s,
                                u"SOCIOS:LS:SOCIO"_s, u"DEDUCCIONES_X:LS:DED_X"_s,
                                u"DED_COMP_BAS_GR2:RG:DED_COMP_BAS_GR2"_s, u"DED_COMP_BAS_GR3:RG:DED_COMP_BAS_GR3"_s});
  d.Registro(u"ACTIVO_200"_s, {u"A:IM"_s, u"B:IM"_s, u"TOTAL:IM"_s});
  d.Registro(u"PASIVO_200"_s, {u"A:IM"_s, u"B:IM"_s, u"TOTAL:IM"_s});
  d.Registro(u"SOCIO"_s, {u"CLAVE_INSERCION:TX"_s, u"NOMBRE:TX"_s, u"A:IM"_s});
  d.Registro(u"DED_X"_s, {u"CLAVE_INSERCION:TX"_s, u"IMPORTE:IM"_s});
  d.Registro(u"DED_COMP_BAS_GR2"_s, {u"IMPORTE:IM"_s});
  d.Registro(u"DED_COMP_BAS_GR3"_s, {u"IMPORTE:IM"_s});

  d.Fila(u"MENSAJES_VALIDACION"_s, {{u"GRUPO"_s, u"ACTIVO_200"_s}, {u"NUMERO"_s, 1},
                                    {u"TEXTO_CAS"_s, u"El importe A no puede ser negativo."_s},
                                    {u"TEXTO_EUS"_s, u"A zenbatekoa ezin da negatiboa izan."_s}});
  // What the program asks a page that must end before it goes on.
  d.Mensaje(u"PAGINAS_ABIERTAS"_s, 1, u"¿Aceptar los cambios?"_s, u"Aldaketak onartu?"_s);
  d.Mensaje(u"PAGINAS_ABIERTAS"_s, 2, u"Cierre antes esta página."_s, u"Itxi lehenago orri hau."_s);
  d.Pantalla(u"BAL_PRUEBA"_s, u"ACTIVO_200"_s, u"frmBalPrueba"_s, u"Balance_"_s, u"RESUMEN"_s);
  d.Marco(u"BAL_PRUEBA"_s, u"Balance de prueba_"_s);
  paginaDeImportes(d, u"BAL_PRUEBA"_s, u"ACTIVO_200"_s);
  // Sits on the row of TOTAL, just to its right: that box ends at 4000 + 1500 = 5500 and the
  // button starts at 5600.
  QVariantMap detalle = sitio(5600, 1700, 400, 285);
  detalle.insert(u"ACCION"_s, u"DET_PRUEBA"_s);
  detalle.insert(u"CAPTION_CAS"_s, u"..."_s);
  detalle.insert(u"CAPTION_EUS"_s, u"..."_s);
  d.Control(u"BAL_PRUEBA"_s, u"cmdPantalla"_s, 0, u"CMD"_s, detalle);

  d.Pantalla(u"DET_PRUEBA"_s, u"PASIVO_200"_s, u"frmDetPrueba"_s, u"Detalle_"_s);
  d.Marco(u"DET_PRUEBA"_s, u"Detalle de prueba_"_s);
  paginaDeImportes(d, u"DET_PRUEBA"_s, u"PASIVO_200"_s);

  // The screen names the list SOCIOS, while its boxes are bound to the fields of the row record
  // SOCIO.
  d.Pantalla(u"SOCIO_DET"_s, u"SOCIOS"_s, u"frmSocioDet"_s, u"Socio_"_s);
  d.Marco(u"SOCIO_DET"_s, u"Datos de un socio_"_s);
  d.Enlace(u"SOCIO_DET"_s, u"edText"_s, 0, u"SOCIO"_s, u"NOMBRE"_s, conEtiqueta(sitio(3000, 900, 3000), u"Nombre"_s, u"Izena"_s));
  d.Enlace(u"SOCIO_DET"_s, u"edText"_s, 1, u"SOCIO"_s, u"A"_s, conEtiqueta(sitio(3000, 1300), u"Importe"_s, u"Zenbatekoa"_s));

  d.Pantalla(u"SIN_REGISTROS"_s, QString(), u"frmSinRegistros"_s, u"Vacía_"_s);
  d.Marco(u"SIN_REGISTROS"_s, u"Sin registros_"_s);
  // No Marco call goes with this one, which leaves the page without a layout.
  d.Pantalla(u"SIN_DISENO"_s, u"ACTIVO_200"_s, u"frmSinDiseno"_s, u"Sin diseño_"_s);

  // SOCIO_DET alone gets the list operation, in keeping with its screen, which names a list; the
  // others get the plain one.
  for (const auto& [clave, ventana, operacion] :
       {std::tuple{u"BAL_PRUEBA"_s, u"frmBalPrueba"_s, u"PanMantenimiento"_s},
        std::tuple{u"DET_PRUEBA"_s, u"frmDetPrueba"_s, u"PanMantenimiento"_s},
        std::tuple{u"SIN_REGISTROS"_s, u"frmSinRegistros"_s, u"PanMantenimiento"_s},
        std::tuple{u"SIN_DISENO"_s, u"frmSinDiseno"_s, u"PanMantenimiento"_s},
        std::tuple{u"SOCIO_DET"_s, u"frmSocioDet"_s, u"PanMantenimientoLista"_s}})
    d.Fila(u"AccesosPaginas"_s, {{u"CLAVE"_s, clave}, {u"VENTANA"_s, ventana}, {u"OPERACION"_s, operacion}});

  entorno_ = new EntornoPrueba(definiciones_);
  instaladas_ = std::make_unique<PaginasInstaladas>(entorno_);
  // The factory in place until now is kept for the destructor to put back.
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(ganchos_));
}

PaginasPrueba::~PaginasPrueba() {
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  // Reset by hand because ganchos_ is declared after instaladas_: left to the members' own
  // destruction, the hooks would go first.
  instaladas_.reset();
}

void PaginasPrueba::abrir(const QString& clave, TipoAccion tipo, qint16 indice, const QString& parametros) {
  // Does not return while the page it opens is waiting, so actions on that page must be registered
  // beforehand.
  entorno_->Ejecutar(clave, tipo, indice, parametros, QString(), false, nullptr);
}

// Looks through the widgets every 5 ms, since the caller is blocked once the page opens. The
// action runs for the first page that matches, and once only.
void PaginasPrueba::cuandoSeMuestre(const QString& ventana, std::function<void(PantallaApartado&)> accion) {
  auto* reloj = new QTimer(qApp);
  reloj->setInterval(5);
  QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, ventana, accion] {
    for (QWidget* w : QApplication::allWidgets()) {
      auto* pagina = qobject_cast<PantallaApartado*>(w);
      // The window is matched by object name. A page still hidden or in another state is passed
      // over, and a later tick looks again.
      if (!pagina || pagina->objectName() != ventana || !pagina->isVisible() || pagina->Estado() != 4) continue;
      // Stopped before the wait and the action below, as both can run the event loop and another
      // tick would start the action a second time.
      reloj->stop();
      reloj->deleteLater();
          pagina->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(pagina));
      accion(*pagina);
      return;
    }
  });
  reloj->start();
}

edText* PaginasPrueba::caja(PantallaApartado& pagina, int indice) {
  return qobject_cast<edText*>(pagina.objWidget(u"edText"_s, indice));
}

QStringList PaginasPrueba::detalles(PantallaApartado& pagina) {
  QStringList claves;
  for (const ControlDiseno* b : pagina.objDiseno().colBotonesDetalle()) {
    EXPECT_EQ(b->strNombre, u"cmdPantalla"_s);
    EXPECT_EQ(b->strCaption(), u"..."_s);
    // The number of keys collected so far is the index expected: 0 for the first button, 1 for the
    // second, so a gap or a change of order fails.
    EXPECT_EQ(b->intIndice, claves.size());
    claves << b->strPantalla;
  }
  return claves;
}

QStringList PaginasPrueba::cadenaFoco(PantallaApartado& pagina, const QStringList& referencias) {
  auto control = [&](const QString& r) {
    // For "edText(3)" the part before the bracket gives the name edText, and the rest, "3)", loses
    // its last character and gives index 3.
    return pagina.objWidget(r.section(u'(', 0, 0), r.section(u'(', 1).chopped(1).toInt());
  };
  QHash<QWidget*, QString> porWidget;
  for (const QString& r : referencias)
    if (QWidget* w = control(r)) porWidget.insert(w, r);
  QStringList orden;
  QWidget* primero = referencias.isEmpty() ? nullptr : control(referencias.first());
  QWidget* w = primero;
  while (w) {
    // Widgets that were not asked about are walked through without being noted.
    if (porWidget.contains(w)) orden << porWidget.value(w);
    w = w->nextInFocusChain();
    // The focus chain is a ring, so the walk ends on coming back to its start; the size test also
    // ends it if noted controls repeat before that.
    if (w == primero || orden.size() > referencias.size()) break;
  }
  return orden;
}

void PaginasPrueba::comprobarCaja(PantallaApartado& pagina, int indice, bool calculada, bool gris) {
  SCOPED_TRACE(u"edText(%1)"_s.arg(indice).toStdString());
  edText* c = caja(pagina, indice);
  // Leaves this helper only; the calling test goes on.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Enabled(), !calculada);
  EXPECT_EQ(c->booActivo(), !calculada);
  // Light grey behind dark red: E0E0E0 and 000080 in the stored order.
  if (calculada || gris) {
    EXPECT_EQ(colorVB(c->BackColor()), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(colorVB(c->ForeColor()), QColor(0x80, 0x00, 0x00));
  } else {
    // For a plain input box only the background is checked, not the text colour.
    EXPECT_NE(colorVB(c->BackColor()), QColor(0xE0, 0xE0, 0xE0));
  }
}

void PaginasPrueba::comprobarTitulo(PantallaApartado& pagina, const QString& titulo) {
  EXPECT_EQ(pagina.strTitulo(), titulo);
  auto* rotulo = qobject_cast<QLabel*>(pagina.objWidget(u"lblTitulo"_s, 0));
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), titulo);
}

QString PaginasPrueba::texto(PantallaApartado& pagina, int indice) {
  const edText* c = caja(pagina, indice);
  // A missing box gives a text of its own, so that it does not pass for an empty box.
  return c ? c->Text() : u"(sin caja)"_s;
}

void PaginasPrueba::teclear(PantallaApartado& pagina, int indice, const QString& texto) {
  edText* c = caja(pagina, indice);
  ASSERT_NE(c, nullptr);
  c->setFocus(Qt::TabFocusReason);
  // Typing replaces the selected text. With an empty `texto` no key is sent, and the box keeps
  // what it showed.
  c->cajaTexto()->selectAll();
  QTest::keyClicks(c->cajaTexto(), texto);
}

void PaginasPrueba::pulsar(PantallaApartado& pagina, const QString& boton, int indice) {
  auto* b = qobject_cast<QAbstractButton*>(pagina.objWidget(boton, indice));
  ASSERT_NE(b, nullptr);
  // The click runs the button's handlers before returning, so a button that opens a waiting page
  // holds this call until that page ends.
  QTest::mouseClick(b, Qt::LeftButton);
}

void PaginasPrueba::teclearYSalir(PantallaApartado& pagina, int indice, const QString& texto, int siguiente) {
  // Done before typing, because focus changes are delivered only in the active window.
  if (!pagina.isActiveWindow()) {
    pagina.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pagina));
  }
  teclear(pagina, indice, texto);
  salirDeCaja(pagina, indice, siguiente);
}

void PaginasPrueba::salirDeCaja(PantallaApartado& pagina, int desde, int hacia) {
  // Focus is put on the first box even if it should be there already, so that the second call is a
  // real move away from it. Both boxes must exist.
  caja(pagina, desde)->setFocus(Qt::TabFocusReason);
  caja(pagina, hacia)->setFocus(Qt::TabFocusReason);
}

void PaginasPrueba::detalle(PantallaApartado& resumen, int boton, const QString& ventana,
                            std::function<void(PantallaApartado&)> enDetalle) {
  bool visto = false;
  // Registered before the click, which does not come back until the detail page has ended. The
  // checks after it count on that, so `enDetalle` has to close the page.
  cuandoSeMuestre(ventana, [&](PantallaApartado& pagina) {
    visto = true;
    EXPECT_FALSE(resumen.objWidget(u"fraArea"_s)->isEnabled());
    enDetalle(pagina);
  });
  pulsar(resumen, u"cmdPantalla"_s, boton);
  // Catches a button that opened nothing or another window, in which case `enDetalle` and its
  // checks never ran.
  EXPECT_TRUE(visto) << ventana.toStdString();
  EXPECT_TRUE(resumen.objWidget(u"fraArea"_s)->isEnabled());
  EXPECT_EQ(resumen.focusWidget(), resumen.objWidget(u"cmdPantalla"_s, boton));
}

}  // namespace quelt::pruebas
