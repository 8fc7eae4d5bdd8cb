// The regimes and characters page as a user meets it in the running program,
// on the program's own definitions: the compatibility of its marks, the boxes
// each model and kind of declarant offers, the rates of collective
// investment, "Desmarcar todas", and the question before accepting a
// declarant without partners deletes the partners' section.

#include "paginasprueba.h"
#include "programalistas.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/clscompatibilidadcaracteres.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "pages/template/logic/entornopaginas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

QAbstractButton* boton(PantallaApartado& p, const QString& control, int i) {
  return qobject_cast<QAbstractButton*>(p.objWidget(control, i));
}

// A user's click on a check box or an option (on its caption: the boxes are
// wider than their texts).
void marcar(PantallaApartado& p, const QString& control, int i) {
  QAbstractButton* b = boton(p, control, i);
  ASSERT_TRUE(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

class Regimenes : public ProgramaListas {
 protected:
  // Opens the page from its section button and runs `accion` on it.
  bool abrirRegimenes(const std::function<void(PantallaApartado&)>& accion) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(u"frmREG_FIS"_s, [&](PantallaApartado& pagina) {
      visto = true;
      accion(pagina);
    });
    auto* b = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 1));
    EXPECT_TRUE(b && b->isEnabled());
    if (b) b->click();
    return visto;
  }
  static void declarante(const QString& nif) {
    RegistroDatos::objRegistroDeclaracion(raiz(), u"DAT_IDEN_EMP_G"_s)->strValor(u"CIF"_s, nif);
  }
  static bool marca(const QString& campo) {
    return RegistroDatos::objRegistroDeclaracion(raiz(), u"REG_FIS"_s)->booValor(campo);
  }
  static int socios() { return static_cast<int>(listaDeclaracion(u"SOCIOS_LST"_s)->lngNumElementos()); }
  // Two partners through the partners' page.
  bool dosSocios() {
    const PaginaLista& p = paginasLista().last();
    return abrir(p, [&](PantallaApartado& lista) {
      nuevo(lista, p, 0);
      nuevo(lista, p, 1);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    });
  }
};

struct Par {
  const char* a;
  const char* b;
  bool compatibles;
};

TEST_F(Regimenes, LaMatrizDiceQueMarcasPuedenIrJuntas) {
  const bool visto = abrirRegimenes([&](PantallaApartado& pagina) {
    const MotorReglas* motor = pagina.objCiclo().objCalculadora()->objMotor();
    ASSERT_TRUE(motor);
    const DefRegistroPtr regimenes = entornoPaginas().objServidorAplicaciones()->objDefRegistro(u"REG_FIS"_s);
    const clsCompatibilidadCaracteres matriz(motor->objTabla(), regimenes.get());
    // Every box of the page but the two dates' type is in the matrix, with the model marks.
    EXPECT_EQ(matriz.intNumCaracteres(), 32);
    for (const Par& p : {Par{"PEQ_EMP", "MED_EMP", false}, Par{"MED_EMP", "PEQ_EMP", false},
                         Par{"UTE", "AIE", false}, Par{"AEIE", "UTE", false}, Par{"AIE", "AEIE", false},
                         Par{"COOP_PROT", "COOP_NO_PROT", false}, Par{"COOP_ESP_PROT", "SOC_AGR_TRANS", false},
                         Par{"ENT_REG_FIS", "ENT_REG_FIS_2", false}, Par{"ENT_TRAN_FIS", "SOC_PATR", false},
                         Par{"BANCO", "ASEGURADORA", false}, Par{"PEQ_EMP", "PEQ_EMP", true},
                         Par{"PEQ_EMP", "MINERIA", true}, Par{"UTE", "ENT_TRAN_FIS", true},
                         Par{"TRIB_CONJ_EST", "SOC_NOR_TVN", true}, Par{"BANCO", "PEQ_EMP", true}}) {
      SCOPED_TRACE(std::string(p.a) + " " + p.b);
      EXPECT_EQ(matriz.booCompatiblesCampos(QString::fromLatin1(p.a), QString::fromLatin1(p.b)), p.compatibles);
      const qint32 a = static_cast<qint32>(regimenes->objCampo(QString::fromLatin1(p.a))->lngContador());
      const qint32 b = static_cast<qint32>(regimenes->objCampo(QString::fromLatin1(p.b))->lngContador());
      EXPECT_EQ(matriz.booCompatibles(a, b), p.compatibles);
    }
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
  });
  ASSERT_TRUE(visto);
}

TEST_F(Regimenes, MarcarUnaMarcaApagaLasQueNoPuedenIrConEllaYDesmarcarlaLasDevuelve) {
  declarante(u"F20000001"_s);
  const bool visto = abrirRegimenes([&](PantallaApartado& pagina) {
    // Small enterprise (8) against medium (9) and patrimonial (16).
    marcar(pagina, u"chk"_s, 8);
    EXPECT_TRUE(boton(pagina, u"chk"_s, 8)->isChecked());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 9)->isEnabled());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 16)->isEnabled());
    EXPECT_TRUE(boton(pagina, u"chk"_s, 10)->isEnabled());
    marcar(pagina, u"chk"_s, 8);
    EXPECT_TRUE(boton(pagina, u"chk"_s, 9)->isEnabled());
    EXPECT_TRUE(boton(pagina, u"chk"_s, 16)->isEnabled());
    // A joint venture (13) is no grouping (14, 15).
    marcar(pagina, u"chk"_s, 13);
    EXPECT_FALSE(boton(pagina, u"chk"_s, 14)->isEnabled());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 15)->isEnabled());
    // A cooperative (letter F): protected (23) shuts the other two kinds;
    // specially protected (24) opens the agrarian and the workers' boxes.
    marcar(pagina, u"chk"_s, 24);
    EXPECT_FALSE(boton(pagina, u"chk"_s, 23)->isEnabled());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 25)->isEnabled());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 26)->isEnabled());
    EXPECT_TRUE(boton(pagina, u"chk"_s, 27)->isEnabled());
    marcar(pagina, u"chk"_s, 27);
    marcar(pagina, u"chk"_s, 24);
    EXPECT_FALSE(boton(pagina, u"chk"_s, 27)->isEnabled());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 27)->isChecked());
    // Transparency opens its kinds and dates.
    EXPECT_FALSE(boton(pagina, u"opb2"_s, 0)->isEnabled());
    EXPECT_FALSE(pagina.objWidget(u"edText"_s, 0)->isVisible());
    marcar(pagina, u"chk"_s, 5);
    EXPECT_TRUE(boton(pagina, u"opb2"_s, 0)->isEnabled());
    EXPECT_TRUE(pagina.objWidget(u"edText"_s, 0)->isVisible());
    marcar(pagina, u"opb2"_s, 2);
    // "Desmarcar todas" leaves the model marks alone.
    boton(pagina, u"chk1"_s, 29)->setChecked(true);
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 2);
    for (int i : {5, 13, 0})
      EXPECT_FALSE(boton(pagina, u"chk"_s, i)->isChecked()) << i;
    EXPECT_TRUE(boton(pagina, u"chk1"_s, 29)->isChecked());
    EXPECT_FALSE(boton(pagina, u"opb2"_s, 2)->isChecked());
    EXPECT_TRUE(boton(pagina, u"chk"_s, 14)->isEnabled());
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
  });
  ASSERT_TRUE(visto);
}

struct Oferta {
  const char* modelo;
  const char* nif;
  QList<int> abiertas;
  QList<int> cerradas;
};

TEST_F(Regimenes, CadaModeloYCadaDeclaranteTienenSusMarcas) {
  for (const Oferta& o : {Oferta{"201", "G48000001", {0, 1, 8, 11, 31}, {2, 3, 5, 9, 13, 18, 23, 24}},
                          Oferta{"200", "A48000001", {3, 5, 8, 13, 18}, {0, 1, 2, 31, 23, 24, 25, 27, 28}},
                          Oferta{"200", "Q48000001", {0, 1, 31}, {2, 23}},
                          Oferta{"200", "G48000001", {0, 1, 2, 31}, {23}},
                          Oferta{"200", "F20000001", {23, 24, 25}, {1, 2, 27, 28}}}) {
    SCOPED_TRACE(std::string(o.modelo) + " " + o.nif);
    raiz()->strValor(u"MODELO"_s, QString::fromLatin1(o.modelo));
    declarante(QString::fromLatin1(o.nif));
    const bool visto = abrirRegimenes([&](PantallaApartado& pagina) {
      for (int i : o.abiertas) EXPECT_TRUE(boton(pagina, u"chk"_s, i)->isEnabled()) << i;
      for (int i : o.cerradas) EXPECT_FALSE(boton(pagina, u"chk"_s, i)->isEnabled()) << i;
      // Ticked where it may not stand, a mark is taken away at once.
      boton(pagina, u"chk"_s, o.cerradas.first())->setEnabled(true);
      marcar(pagina, u"chk"_s, o.cerradas.first());
      EXPECT_FALSE(boton(pagina, u"chk"_s, o.cerradas.first())->isChecked());
      PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
    });
    ASSERT_TRUE(visto);
  }
}

TEST_F(Regimenes, LaInversionColectivaLlevaLosTiposDeLosParametros) {
  declarante(u"A48000001"_s);
  bool visto = abrirRegimenes([&](PantallaApartado& pagina) {
    EXPECT_FALSE(boton(pagina, u"opb1"_s, 0)->isVisible());
    marcar(pagina, u"chk"_s, 18);
    ASSERT_TRUE(boton(pagina, u"opb1"_s, 1)->isVisible());
    EXPECT_EQ(boton(pagina, u"opb1"_s, 0)->text(), u"1%"_s);
    EXPECT_EQ(boton(pagina, u"opb1"_s, 1)->text(), u"32,5%"_s);
    marcar(pagina, u"opb1"_s, 1);
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });
  ASSERT_TRUE(visto);
  const RegistroPtr regimenes = RegistroDatos::objRegistroDeclaracion(raiz(), u"REG_FIS"_s);
  EXPECT_TRUE(regimenes->booValor(u"INST_INV_COL"_s));
  EXPECT_EQ(regimenes->strValor(u"INST_INV_COL_POR"_s).toDouble(), 32.5);
  visto = abrirRegimenes([&](PantallaApartado& pagina) {
    EXPECT_TRUE(boton(pagina, u"opb1"_s, 1)->isChecked());
    EXPECT_FALSE(boton(pagina, u"opb1"_s, 0)->isChecked());
    marcar(pagina, u"chk"_s, 18);
    EXPECT_FALSE(boton(pagina, u"opb1"_s, 1)->isVisible());
    EXPECT_TRUE(pagina.colRegistros().objElemento(u"REG_FIS"_s)->curValor(u"INST_INV_COL_POR"_s).esCero());
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
  });
  ASSERT_TRUE(visto);
  EXPECT_TRUE(regimenes->curValor(u"INST_INV_COL_POR"_s).esCero());
}

// The road: partners entered, the regimes page accepted without a kind of
// entity that has partners; answered no (or cancelled) nothing goes, answered
// yes the partners go; saved and opened again, the marks stand and the
// partners are gone.
TEST_F(Regimenes, AceptarSinSociosPreguntaYSoloConUnSiBorraLosSocios) {
  declarante(u"A48000001"_s);
  ASSERT_TRUE(dosSocios());
  ASSERT_EQ(socios(), 2);
  // A joint venture keeps its partners without a question.
  interaccion_.limpiar();
  bool visto = abrirRegimenes([&](PantallaApartado& pagina) {
    marcar(pagina, u"chk"_s, 13);
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(socios(), 2);
  EXPECT_TRUE(marca(u"UTE"_s));

  for (Respuesta r : {Respuesta::No, Respuesta::Cancelar}) {
    interaccion_.limpiar();
    interaccion_.responder(r);
    visto = abrirRegimenes([&](PantallaApartado& pagina) {
      marcar(pagina, u"chk"_s, 13);
      marcar(pagina, u"chk"_s, 8);
      PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
      EXPECT_EQ(pagina.Estado(), 4);
      PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
    });
    ASSERT_TRUE(visto);
    ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, u"Regímenes fiscales especiales y caracteres de la declaración"_s);
    EXPECT_TRUE(interaccion_.mensajes()[0].texto.contains(u"socios"_s));
    EXPECT_EQ(socios(), 2);
    EXPECT_TRUE(marca(u"UTE"_s));
    EXPECT_FALSE(marca(u"PEQ_EMP"_s));
  }

  interaccion_.limpiar();
  interaccion_.responder(Respuesta::Si);
  visto = abrirRegimenes([&](PantallaApartado& pagina) {
    marcar(pagina, u"chk"_s, 13);
    marcar(pagina, u"chk"_s, 8);
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });
  ASSERT_TRUE(visto);
  EXPECT_EQ(interaccion_.mensajes().size(), 1);
  EXPECT_EQ(socios(), 0);

  const QString fichero = ficheroDeclaracion();
  cerrarDeclaracion();
  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(marca(u"PEQ_EMP"_s));
  EXPECT_FALSE(marca(u"UTE"_s));
  EXPECT_EQ(socios(), 0);
  visto = abrirRegimenes([&](PantallaApartado& pagina) {
    EXPECT_TRUE(boton(pagina, u"chk"_s, 8)->isChecked());
    EXPECT_FALSE(boton(pagina, u"chk"_s, 9)->isEnabled());
    // Nothing left to delete: no question.
    interaccion_.limpiar();
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
    EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  });
  ASSERT_TRUE(visto);
}

}  // namespace
}  // namespace quelt::pruebas
