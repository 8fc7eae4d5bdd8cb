// The group volume-of-operations page as a user reaches it: from the
// profit-and-loss summary's button of the group's volume, its two lists
// filled through their modal editors, a row deleted, the volume typed and
// shown on the summary's line; cancelled, the page leaves the lists as they
// were; saved and opened again, the rows are back under their keys.

#include "paginasprueba.h"
#include "programalistas.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kListaGrupo = u"VOLUMEN_OPER_LSTG_G"_s;
const QString kListaEstablecimientos = u"VOLUMEN_OPER_LSTNR_G"_s;

class Volumen : public ProgramaListas {
 protected:
  // The model 200 profit-and-loss summary, from its section button, and
  // the volume page from its line's button; `accion` runs on the volume page.
  bool abrirVolumen(const std::function<void(PantallaApartado&)>& accion) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(u"frm200_PYG"_s, [&](PantallaApartado& resumen) {
      PaginasPrueba::detalle(resumen, 9, u"frmVOLUMEN_OPER_G"_s, [&](PantallaApartado& pagina) {
        visto = true;
        accion(pagina);
      });
      resumenVolumen_ = PaginasPrueba::texto(resumen, 19);
      PaginasPrueba::pulsar(resumen, u"Cmd"_s, 0);
    });
    auto* b = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 11));
    EXPECT_TRUE(b && b->isEnabled());
    if (b) b->click();
    return visto;
  }
  // Nuevo of list `lista` (cmdPantalla or cmdPantalla1), the editor given
  // `nif` and accepted, or cancelled when `nif` is null.
  static bool nuevoNif(PantallaApartado& pagina, const QString& boton, const QString& nif) {
    bool visto = false;
    const QString editor = boton == u"cmdPantalla"_s ? u"frmVOLUMEN_OPER_LSTG_G"_s : u"frmVOLUMEN_OPER_LSTNR_G"_s;
    PaginasPrueba::cuandoSeMuestre(editor, [&](PantallaApartado& e) {
      visto = true;
      if (nif.isNull()) {
        PaginasPrueba::pulsar(e, u"Cmd"_s, 1);
        return;
      }
      PaginasPrueba::teclear(e, 0, nif);
      PaginasPrueba::pulsar(e, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(pagina, boton, 0);
    return visto;
  }
  static QStringList nifs(PantallaApartado& pagina, int lista) {
    QStringList r;
    auto* lsv = qobject_cast<QTreeWidget*>(pagina.objWidget(u"lsvVOL_OPER_201"_s, lista));
    for (int i = 0; lsv && i < lsv->topLevelItemCount(); ++i) r.append(lsv->topLevelItem(i)->text(0));
    return r;
  }
  static QStringList filas(const QString& lista) {
    QStringList r;
    const ListaPtr l = listaDeclaracion(lista);
    for (qint32 i = 1; l && i <= l->lngNumElementos(); ++i) r.append(l->strValor(i, u"NIF"_s));
    return r;
  }
  QString resumenVolumen_;
};

TEST_F(Volumen, LasListasSeLlenanPorSusEditoresYElVolumenLlegaALaCuenta) {
  bool visto = abrirVolumen([&](PantallaApartado& pagina) {
    // Empty lists: Borrar off in both.
    EXPECT_FALSE(pagina.objWidget(u"cmdPantalla"_s, 1)->isEnabled());
    EXPECT_FALSE(pagina.objWidget(u"cmdPantalla1"_s, 1)->isEnabled());
    EXPECT_TRUE(nuevoNif(pagina, u"cmdPantalla"_s, u"A48000001"_s));
    EXPECT_TRUE(nuevoNif(pagina, u"cmdPantalla"_s, u"B48000002"_s));
    EXPECT_TRUE(nuevoNif(pagina, u"cmdPantalla"_s, u"C48000003"_s));
    // A cancelled editor adds nothing.
    EXPECT_TRUE(nuevoNif(pagina, u"cmdPantalla1"_s, QString()));
    EXPECT_TRUE(nuevoNif(pagina, u"cmdPantalla1"_s, u"W0012345J"_s));
    EXPECT_EQ(nifs(pagina, 0), (QStringList{u"A48000001"_s, u"B48000002"_s, u"C48000003"_s}));
    EXPECT_EQ(nifs(pagina, 1), (QStringList{u"W0012345J"_s}));
    // The middle entity goes; the one after it is picked.
    auto* grupo = qobject_cast<QTreeWidget*>(pagina.objWidget(u"lsvVOL_OPER_201"_s, 0));
    grupo->setCurrentItem(grupo->topLevelItem(1));
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::No);
    PaginasPrueba::pulsar(pagina, u"cmdPantalla"_s, 1);
    EXPECT_EQ(nifs(pagina, 0).size(), 3);
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(pagina, u"cmdPantalla"_s, 1);
    ASSERT_EQ(interaccion_.mensajes().size(), 2);
    EXPECT_TRUE(interaccion_.mensajes()[1].texto.contains(u" => B48000002"_s));
    EXPECT_EQ(nifs(pagina, 0), (QStringList{u"A48000001"_s, u"C48000003"_s}));
    EXPECT_EQ(grupo->currentItem() ? grupo->currentItem()->text(0) : QString(), u"C48000003"_s);
    // Sorted the other way, a delete still takes the row picked.
    const int x = grupo->header()->sectionViewportPosition(0) + 5;
    QTest::mouseClick(grupo->header()->viewport(), Qt::LeftButton, {}, QPoint(x, grupo->header()->height() / 2));
    QTest::mouseClick(grupo->header()->viewport(), Qt::LeftButton, {}, QPoint(x, grupo->header()->height() / 2));
    EXPECT_EQ(nifs(pagina, 0), (QStringList{u"C48000003"_s, u"A48000001"_s}));
    PaginasPrueba::teclearYSalir(pagina, 0, u"2500000"_s, 0);
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });
  ASSERT_TRUE(visto) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumenVolumen_, u"2.500.000,00"_s);
  EXPECT_EQ(filas(kListaGrupo), (QStringList{u"C48000003"_s, u"A48000001"_s}));
  EXPECT_EQ(filas(kListaEstablecimientos), (QStringList{u"W0012345J"_s}));
  const QStringList claves = [] {
    QStringList r;
    const ListaPtr l = listaDeclaracion(kListaGrupo);
    for (qint32 i = 1; i <= l->lngNumElementos(); ++i) r.append(l->strValor(i, u"CLAVE_INSERCION"_s));
    return r;
  }();
  EXPECT_FALSE(claves.contains(QString()));

  // Cancelled, the page changes nothing.
  visto = abrirVolumen([&](PantallaApartado& pagina) {
    EXPECT_TRUE(nuevoNif(pagina, u"cmdPantalla"_s, u"D48000004"_s));
    // The new row's key is in neither list view's selection but its own.
    auto* establecimientos = qobject_cast<QTreeWidget*>(pagina.objWidget(u"lsvVOL_OPER_201"_s, 1));
    EXPECT_EQ(establecimientos->currentItem(), nullptr);
    establecimientos->setCurrentItem(establecimientos->topLevelItem(0));
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(pagina, u"cmdPantalla1"_s, 1);
    EXPECT_TRUE(nifs(pagina, 1).isEmpty());
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
  });
  ASSERT_TRUE(visto);
  EXPECT_EQ(filas(kListaGrupo), (QStringList{u"C48000003"_s, u"A48000001"_s}));
  EXPECT_EQ(filas(kListaEstablecimientos), (QStringList{u"W0012345J"_s}));

  const QString fichero = ficheroDeclaracion();
  cerrarDeclaracion();
  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(filas(kListaGrupo), (QStringList{u"C48000003"_s, u"A48000001"_s}));
  QStringList leidas;
  const ListaPtr l = listaDeclaracion(kListaGrupo);
  for (qint32 i = 1; i <= l->lngNumElementos(); ++i) leidas.append(l->strValor(i, u"CLAVE_INSERCION"_s));
  EXPECT_EQ(leidas, claves);
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz(), u"VOLUMEN_OPER_G"_s)->strValor(u"VOL_OPER"_s).toDouble(),
            2500000.0);
}

}  // namespace
}  // namespace quelt::pruebas
