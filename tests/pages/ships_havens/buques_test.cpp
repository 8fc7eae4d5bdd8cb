// The ships under the maritime transport regime: the tonnage scale at the
// edges of its bands, on the generated rules; and a user's road from the
// declaration window through the effective quota and the regime's base to
// the ship list and the editor of a ship, with the bands reaching the
// liquidation and the ships saved and opened again.

#include "paginasprueba.h"
#include "programabuquesparaisos.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class Buques : public ProgramaBuquesParaisos {
 protected:
  // The editor's OK refuses the ship with that one message and stays open.
  void rechazado(PantallaApartado& editor, const QString& mensaje) {
    interaccion_.limpiar();
    PaginasPrueba::pulsar(editor, u"Cmd"_s, 0);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].texto, mensaje);
    EXPECT_EQ(editor.Estado(), 4);
  }
};

const QString kPregunta = u"Va a borrar de la relación el elemento:\r\n\r\n => %1\r\n\r\n¿Desea borrarlo?"_s;

// One ship of that tonnage sailing 100 days: its tonnes in each band, and the
// base (tonnes of the band / 100 x 100 days x the band's amount).
struct Tramo {
  qint64 toneladas;
  QStringList porTramo;  // tonnes in bands 1 to 4, database form ("" none)
  QString base;
};
const Tramo kTramos[] = {
    {1, {u"1"_s, u""_s, u""_s, u""_s}, u"0.9"_s},
    {1000, {u"1000"_s, u""_s, u""_s, u""_s}, u"900"_s},
    {1001, {u"1000"_s, u"1"_s, u""_s, u""_s}, u"900.7"_s},
    {10000, {u"1000"_s, u"9000"_s, u""_s, u""_s}, u"7200"_s},
    {10001, {u"1000"_s, u"9000"_s, u"1"_s, u""_s}, u"7200.4"_s},
    {25000, {u"1000"_s, u"9000"_s, u"15000"_s, u""_s}, u"13200"_s},
    {25001, {u"1000"_s, u"9000"_s, u"15000"_s, u"1"_s}, u"13200.2"_s},
    {40000, {u"1000"_s, u"9000"_s, u"15000"_s, u"15000"_s}, u"16200"_s},
};

TEST_F(Buques, ElTonelajeSeRepartePorLosTramosDeLaEscalaHastaSusBordes) {
  const ListaPtr lista = listaDeclaracion(u"BUQUES_LST"_s);
  ASSERT_TRUE(lista);
  for (const Tramo& t : kTramos) {
    SCOPED_TRACE(t.toneladas);
    lista->Vaciar();
    const RegistroPtr fila = lista->objAgregarNuevo();
    fila->strValor(u"CLAVE_INSERCION"_s, u"2003123100000001"_s);
    fila->lngValor(u"NUMERO"_s, 1);
    fila->lngValor(u"TONELADAS"_s, t.toneladas);
    fila->lngValor(u"DIAS"_s, 100);
    calcular();
    for (int i = 1; i <= 4; ++i) {
      const QString n = QString::number(i);
      const bool llega = !t.porTramo[i - 1].isEmpty();
      EXPECT_EQ(valor(u"LISTA_BUQUES"_s, u"TONELADAS_"_s + n), t.porTramo[i - 1]) << i;
      EXPECT_EQ(valor(u"LISTA_BUQUES"_s, u"BUQUES_"_s + n), llega ? u"1"_s : QString()) << i;
      EXPECT_EQ(valor(u"LISTA_BUQUES"_s, u"DIAS_"_s + n), llega ? u"100"_s : QString()) << i;
      // The liquidation's page of the regime takes the grid.
      EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"TONELADAS_"_s + n), t.porTramo[i - 1]) << i;
    }
    EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), t.base);
    EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"NUM_BUQUES"_s), u"1"_s);
  }
  // No ships, no base.
  lista->Vaciar();
  calcular();
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), QString());
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"NUM_BUQUES"_s), QString());
  EXPECT_EQ(valor(u"LISTA_BUQUES"_s, u"TONELADAS_1"_s), QString());
}

// Sets the tax period of the open declaration; a null date empties its box.
void fijarPeriodo(const RegistroPtr& raiz, const QDate& inicio, const QDate& fin) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_DEC_G"_s);
  ASSERT_TRUE(r);
  for (const auto& [campo, fecha] : {std::pair{u"FECHA_INI"_s, inicio}, std::pair{u"FECHA_FIN"_s, fin}}) {
    if (fecha.isNull()) {
      ASSERT_TRUE(r->EstablecerNulo(campo));
    } else {
      ASSERT_TRUE(r->datValor(campo, fecha));
    }
  }
}

// The days of the tax period, both ends counted, worked out from the
// period's dates; without one of them, or reversed, there are none.
struct Periodo {
  QDate inicio;
  QDate fin;
  QString dias;  // LISTA_BUQUES.DIAS_PERIODO in database form
};
const Periodo kPeriodos[] = {
    {QDate(2003, 1, 1), QDate(2003, 12, 31), u"365"_s},
    {QDate(2004, 1, 1), QDate(2004, 12, 31), u"366"_s},
    {QDate(2004, 2, 1), QDate(2004, 3, 1), u"30"_s},
    {QDate(2003, 2, 1), QDate(2003, 3, 1), u"29"_s},
    {QDate(2002, 7, 1), QDate(2003, 6, 30), u"365"_s},
    {QDate(2003, 6, 15), QDate(2003, 6, 15), u"1"_s},
    {QDate(2003, 6, 16), QDate(2003, 6, 15), QString()},
    {QDate(2003, 1, 1), QDate(), QString()},
    {QDate(), QDate(2003, 12, 31), QString()},
    {QDate(), QDate(), QString()},
};

TEST_F(Buques, LosDiasDelPeriodoImpositivoSeCuentanDeSusFechas) {
  for (const Periodo& p : kPeriodos) {
    SCOPED_TRACE(p.inicio.toString(u"dd/MM/yyyy"_s).toStdString() + " - " +
                 p.fin.toString(u"dd/MM/yyyy"_s).toStdString());
    fijarPeriodo(raiz(), p.inicio, p.fin);
    calcular();
    EXPECT_EQ(valor(u"LISTA_BUQUES"_s, u"DIAS_PERIODO"_s), p.dias);
  }
}

// A period of the first half of 2003 (181 days): the ship list shows its
// days in a box that is not typed in, and the editor refuses a ship of more
// days with the program's message and takes one of as many.
TEST_F(Buques, LaListaMuestraLosDiasDelPeriodoYElEditorRechazaUnBuqueConMas) {
  const PaginaLista& p = buques();
  fijarPeriodo(raiz(), QDate(2003, 1, 1), QDate(2003, 6, 30));
  const bool mostrada = abrirBuques([&](PantallaApartado& lista) {
    EXPECT_EQ(textoCaja(lista, 12), u"181"_s);
    PaginasPrueba::comprobarCaja(lista, 12, true);
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& editor) {
      visto = true;
      rellenar(editor, {{0, u"3"_s}, {1, u"800"_s}, {2, u"182"_s}});
      rechazado(editor, u"El número de días operativo supera los días del periodo impositivo. "_s);
      rellenar(editor, {{2, u"181"_s}});
      interaccion_.limpiar();
      PaginasPrueba::pulsar(editor, u"Cmd"_s, 0);
      EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(visto);
    EXPECT_EQ(claves(lista).size(), 1);
    EXPECT_EQ(textoCaja(lista, 8), u"181"_s);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(valor(u"LISTA_BUQUES"_s, u"DIAS_PERIODO"_s), u"181"_s);
  EXPECT_EQ(listaDeclaracion(u"BUQUES_LST"_s)->lngNumElementos(), 1);
}

// Ship 7 (950 t, 310 days after its change) reaches the first band; ship 12
// (15.000 t, 365 days) the first three: bases 950 x 3,10 x 0,90 + 1.000 x
// 3,65 x 0,90 = 5.935,50; 9.000 x 3,65 x 0,70 = 22.995,00; 5.000 x 3,65 x
// 0,40 = 7.300,00; in all 36.230,50.
TEST_F(Buques, LosBuquesDeLaListaDanLaBaseDelRegimenYVuelvenAlAbrir) {
  const PaginaLista& p = buques();
  QStringList guardadas;
  const bool mostrada = abrirBuques(
      [&](PantallaApartado& lista) {
        PaginasPrueba::comprobarTitulo(lista, p.titulo);
        // No ships: the count says so and a ship can only be added.
        EXPECT_EQ(textoCaja(lista, 13), u"0"_s);
        EXPECT_FALSE(habilitado(lista, u"cmd"_s, 1));
        EXPECT_FALSE(habilitado(lista, u"cmd"_s, 2));
        nuevo(lista, p, 0);
        nuevo(lista, p, 1);
        nuevo(lista, p, 3);
        EXPECT_EQ(seleccionado(lista), 3);
        modificar(lista, p, 1);
        EXPECT_EQ(seleccionado(lista), 1);
        EXPECT_EQ(columna(lista, 3), (QStringList{u"310"_s, u"365"_s, u"200"_s}));
        // The delete question names the ship by its figures; the last ship
        // gone, the one before it is picked.
        elegir(lista, 3);
        interaccion_.limpiar();
        interaccion_.responder(Respuesta::Si);
        PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
        ASSERT_EQ(interaccion_.mensajes().size(), 1);
        EXPECT_EQ(interaccion_.mensajes()[0].texto, kPregunta.arg(u"Buque: #20 Toneladas = 30000 Días = 200"_s));
        EXPECT_EQ(interaccion_.mensajes()[0].titulo, p.titulo);
        EXPECT_EQ(interaccion_.mensajes()[0].botones, Botones::SiNo);
        EXPECT_EQ(interaccion_.mensajes()[0].icono, Icono::Pregunta);
        EXPECT_EQ(seleccionado(lista), 2);
        EXPECT_EQ(textoCaja(lista, 13), u"2"_s);
        // The grid: ships, tonnes and days by band.
        const QStringList grid{u"2"_s, u"1"_s, u"1"_s, QString(), u"1950"_s, u"9000"_s, u"5000"_s, QString(),
                               u"675"_s, u"365"_s, u"365"_s, QString()};
        for (int i = 0; i < grid.size(); ++i) EXPECT_EQ(textoCaja(lista, i), grid[i]) << i;
        for (int i = 0; i < 12; ++i) PaginasPrueba::comprobarCaja(lista, i, true);
        guardadas = claves(lista);
        PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
        EXPECT_EQ(lista.Estado(), 5);
      },
      [&](PantallaApartado& base) {
        EXPECT_EQ(PaginasPrueba::texto(base, 12), u"2"_s);
        EXPECT_EQ(PaginasPrueba::texto(base, 0), u"2"_s);
        EXPECT_EQ(PaginasPrueba::texto(base, 4), u"1950"_s);
        EXPECT_EQ(PaginasPrueba::texto(base, 13), u"36.230,50"_s);
        // The bands are no longer typed there.
        for (const int i : {0, 4, 8, 12}) PaginasPrueba::comprobarCaja(base, i, true);
      });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), u"36230.5"_s);
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE_2"_s), u"22995"_s);

  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();
  cerrarDeclaracion();
  {
    Fichero f(ruta);
    EXPECT_EQ(f.columna(u"SELECT CLAVE_INSERCION FROM BUQUES ORDER BY rowid"_s), guardadas);
    EXPECT_EQ(f.columna(u"SELECT TONELADAS FROM BUQUES ORDER BY rowid"_s), (QStringList{u"950"_s, u"15000"_s}));
  }
  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), u"36230.5"_s);
  const bool otraVez = abrirBuques([&](PantallaApartado& lista) {
    EXPECT_EQ(claves(lista), guardadas);
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_EQ(textoCaja(lista, 4), u"1950"_s);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(otraVez) << interaccion_.textos().join(u'\n').toStdString();
}

// The editor refuses a ship its checks refuse, with the first message and
// the focus on its box, and keeps what was typed; a cancelled new ship is not
// added; a delete answered no keeps the ship.
TEST_F(Buques, ElEditorRechazaUnBuqueSinDiasYCancelarONoBorrarDejanLaLista) {
  const PaginaLista& p = buques();
  const bool mostrada = abrirBuques([&](PantallaApartado& lista) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& editor) {
      visto = true;
      PaginasPrueba::comprobarTitulo(editor, u"Datos de un buque "_s);
      rellenar(editor, {{0, u"3"_s}, {1, u"800"_s}});
      rechazado(editor, u"El número de días operativo del buque ha de ser mayor que cero. "_s);
      EXPECT_EQ(PaginasPrueba::texto(editor, 1), u"800"_s);
      // The days beyond the year are refused too.
      rellenar(editor, {{2, u"400"_s}});
      rechazado(editor, u"El número de días operativo no puede superar los 366 días de un año. "_s);
      PaginasPrueba::pulsar(editor, u"Cmd"_s, 1);
      EXPECT_EQ(editor.Estado(), 6);
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(claves(lista).isEmpty());
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 1));
    nuevo(lista, p, 0);
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::No);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(claves(lista).size(), 1);
    EXPECT_EQ(seleccionado(lista), 1);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(listaDeclaracion(u"BUQUES_LST"_s)->lngNumElementos(), 1);
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), u"2565"_s);
}

// The declaration closed from its menu while the ship list is open over the
// regime's base and the effective quota: the pages end first with one
// question, and whatever the answer the ship stays, since the list keeps its
// rows in the declaration itself as each row is accepted; opened again, the
// regime's base is worked out from it.
TEST_F(Buques, CerrarLaDeclaracionConLaListaDeBuquesAbiertaConservaSusBuques) {
  for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
    SCOPED_TRACE(respuesta == Respuesta::Si ? "aceptando" : "sin aceptar");
    if (!ventana()) {
      ASSERT_TRUE(nuevaDeclaracion(1));
    }
    const QString fichero = ficheroDeclaracion();
    const QString ruta = rutaDeclaracion();
    marcar(u"REG_TRIB_EMP_TR_MAR"_s);
    calcular();
    interaccion_.limpiar();
    interaccion_.responder(respuesta);
    bool vista = false;
    PaginasPrueba::cuandoSeMuestre(u"frmLIQ_CUO_EFE_G"_s, [&](PantallaApartado& liquidacion) {
      QPointer<PantallaApartado> cuota(&liquidacion);
      PaginasPrueba::cuandoSeMuestre(u"frmBAS_IMP_DER_NAV_G"_s, [&](PantallaApartado& regimen) {
        QPointer<PantallaApartado> base(&regimen);
        PaginasPrueba::cuandoSeMuestre(buques().ventana, [&](PantallaApartado& lista) {
          vista = true;
          nuevo(lista, buques(), 0);
          interaccion_.limpiar();
          qobject_cast<QAction*>(ventana()->control(u"mnuDec"_s, 1))->trigger();
        });
        PaginasPrueba::pulsar(regimen, u"cmdPantalla"_s, 0);
        if (base && base->Estado() == 4) PaginasPrueba::pulsar(*base, u"Cmd"_s, 1);
      });
      PaginasPrueba::pulsar(liquidacion, u"cmdPantalla"_s, 5);
      if (cuota && cuota->Estado() == 4) PaginasPrueba::pulsar(*cuota, u"Cmd"_s, 1);
    });
    qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 15))->click();
    ASSERT_TRUE(vista) << interaccion_.textos().join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ventana(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
    {
      Fichero f(ruta);
      EXPECT_EQ(f.columna(u"SELECT TONELADAS FROM BUQUES"_s), QStringList{u"950"_s});
    }
    ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_EQ(listaDeclaracion(u"BUQUES_LST"_s)->lngNumElementos(), 1);
    EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), u"2565"_s);
    cerrarDeclaracion();
  }
}

}  // namespace
}  // namespace quelt::pruebas
