// A section page open while the user does something that needs it gone:
// closing the declaration, quitting, opening another declaration, restoring
// a backup, changing the language. The page is asked to end first (its
// changes accepted or dropped as the user answers), belongs to the
// declaration it was opened for, and nothing goes while it waits.

#include "programaestados.h"

#include "common/rutas.h"
#include "controls/edtext.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "shell/frmmain.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/imaindeclaracion.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kBalance = 12;        // section button of the balance sheet
constexpr int kAccionistas = 20231;  // ACTIVO_200.C00, box 0 of the balance sheet
constexpr int kModelo200 = 1;        // the wizard's option of model 200

class PaginaAbierta : public ProgramaEstados {
 protected:
  void SetUp() override {
    ProgramaEstados::SetUp();
    ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  }

  static QString fichero(frmDeclaracion* ventana) {
    return rutaNativa(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text());
  }
  bool abierta() const {
    return aplicacion()->objBoundaryMain && aplicacion()->objBoundaryMain->bouMainDeclaracion()->booDeclaracionAbierta();
  }
  // The balance sheet of the declaration in `ventana`, with 500 typed into
  // its first box and not yet read; `mientras` runs on the page. A page the
  // road left waiting is then ended by the user as `alFinal` says (Cmd(0)
  // accepts, Cmd(1) cancels). The page's state once `mientras` has run.
  qint32 conBalanceTecleado(frmDeclaracion* ventana, const std::function<void(PantallaApartado&)>& mientras,
                            int alFinal = 0) {
    qint32 estado = 0;
    EXPECT_TRUE(seccion(ventana, kBalance, u"frm200_BAL"_s, [&](PantallaApartado& bal) {
      PaginasPrueba::teclear(bal, 0, u"500"_s);
      mientras(bal);
      estado = bal.Estado();
      if (bal.Estado() == iFormEsperaActiva::kMostrada) PaginasPrueba::pulsar(bal, u"Cmd"_s, alFinal);
    })) << interaccion_.textos().join(u'\n').toStdString();
    return estado;
  }
  // The question about a page's changes, asked once, titled with the page.
  void preguntadoUnaVez(const QString& titulo) {
    int preguntas = 0;
    for (const PeticionMensaje& m : interaccion_.mensajes())
      if (m.botones == Botones::SiNoCancelar && m.titulo == titulo) ++preguntas;
    EXPECT_EQ(preguntas, 1) << interaccion_.textos().join(u'\n').toStdString();
  }
};

// --- Closing the declaration and quitting -----------------------------------------

struct Cierre {
  const char* nombre;
  std::function<void(frmMain*, frmDeclaracion*)> hacer;
  bool terminaElPrograma;
};

const Cierre kCierres[] = {
    {"menu_cerrar",
     [](frmMain*, frmDeclaracion* v) { qobject_cast<QAction*>(v->control(u"mnuDec"_s, 1))->trigger(); }, false},
    {"cierre_de_la_ventana",
     [](frmMain*, frmDeclaracion* v) { qobject_cast<QMdiSubWindow*>(v->parentWidget())->close(); }, false},
    {"menu_salir_del_programa",
     [](frmMain*, frmDeclaracion* v) { qobject_cast<QAction*>(v->control(u"mnuDec"_s, 3))->trigger(); }, true},
    {"cierre_del_marco", [](frmMain* m, frmDeclaracion*) { m->close(); }, true},
    {"menu_salir", [](frmMain* m, frmDeclaracion*) { m->accionMenu(u"mnuDeclaracion"_s, 9)->trigger(); }, true},
};

struct CasoCierre {
  Cierre cierre;
  Respuesta respuesta;  // to "accept the page's changes?"
};

class CierreConPagina : public PaginaAbierta, public ::testing::WithParamInterface<CasoCierre> {};

TEST_P(CierreConPagina, LaPaginaTerminaAntesYSusCambiosSeGuardanOSeDejanComoSeResponda) {
  const CasoCierre& caso = GetParam();
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana);
  const QString ruta = fichero(ventana);
  QString titulo;
  interaccion_.responder(caso.respuesta);
  const qint32 estado = conBalanceTecleado(ventana, [&](PantallaApartado& bal) {
    titulo = bal.strTitulo();
    caso.cierre.hacer(marco(), ventana);
  });
  // The page ended inside the road, as the user answered.
  EXPECT_EQ(estado, caso.respuesta == Respuesta::Si ? 5 : 6);
  preguntadoUnaVez(titulo);
  if (caso.cierre.terminaElPrograma) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  } else {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !abierta() && !hija<frmDeclaracion>(); }));
    EXPECT_TRUE(marco() && marco()->isVisible());
  }
  EXPECT_EQ(valorEnFichero(ruta, kAccionistas), caso.respuesta == Respuesta::Si ? u"500"_s : QString());
}

std::vector<CasoCierre> casosCierre() {
  std::vector<CasoCierre> casos;
  for (const Cierre& c : kCierres)
    for (const Respuesta r : {Respuesta::Si, Respuesta::No}) casos.push_back({c, r});
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Declaracion, CierreConPagina, ::testing::ValuesIn(casosCierre()),
                         [](const ::testing::TestParamInfo<CasoCierre>& i) {
                           return std::string(i.param.cierre.nombre) +
                                  (i.param.respuesta == Respuesta::Si ? "_aceptando" : "_sin_aceptar");
                         });

// Cancel keeps the page, the declaration and the program as they were.
TEST_F(PaginaAbierta, CancelarLaPreguntaDejaLaPaginaYLaDeclaracionAbiertas) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana);
  const QString ruta = fichero(ventana);
  for (const Cierre& c : {kCierres[0], kCierres[3]}) {
    SCOPED_TRACE(c.nombre);
    interaccion_.responder(Respuesta::Cancelar);
    const qint32 estado = conBalanceTecleado(ventana, [&](PantallaApartado& bal) {
      c.hacer(marco(), ventana);
      QTest::qWait(100);
      EXPECT_TRUE(bal.isVisible());
    }, 1);
    EXPECT_EQ(estado, 4);
    QTest::qWait(100);
    EXPECT_TRUE(abierta());
    EXPECT_EQ(hija<frmDeclaracion>(), ventana);
    EXPECT_FALSE(arranque_->booTerminada());
  }
  cerrarDeclaracion(ventana);
  EXPECT_FALSE(abierta());
  EXPECT_EQ(valorEnFichero(ruta, kAccionistas), QString());
}

// A page without changes goes without a question.
TEST_F(PaginaAbierta, UnaPaginaSinCambiosTerminaSinPreguntar) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana);
  qint32 estado = 0;
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    qobject_cast<QAction*>(ventana->control(u"mnuDec"_s, 1))->trigger();
    estado = bal.Estado();
    if (estado == 4) PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  }));
  EXPECT_EQ(estado, 6);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !abierta() && !hija<frmDeclaracion>(); }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// --- Opening another declaration ---------------------------------------------------------

// Road 0: the recent-declarations menu; road 1: "Abrir" on the declaration list.
class OtraConPagina : public PaginaAbierta, public ::testing::WithParamInterface<std::tuple<int, Respuesta>> {
 public:
  void porElMenuReciente(const QString&) { marco()->accionMenu(u"mnuDeclaracion"_s, 2)->trigger(); }
  void porLaLista(const QString& ruta) {
    marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
    auto* lista = hija<frmDeclaracionLista>();
    ASSERT_TRUE(lista);
    lista->Mem_Pan(QFileInfo(ruta).fileName());
    ASSERT_EQ(lista->colFicherosSeleccionados().size(), 1);
    lista->boton(1)->click();
  }
};

TEST_P(OtraConPagina, LaPaginaEscribeSoloEnSuDeclaracion) {
  const auto [road, respuesta] = GetParam();
  // X, made and closed first (named, so that the recent list keeps it);
  // then Y, open with its balance sheet.
  frmDeclaracion* x = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(x);
  const QString rutaX = fichero(x);
  RegistroDatos::objRegistroDeclaracion(aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz(),
                                        u"DAT_IDEN_EMP_G"_s)
      ->strValor(u"APEL_NOM"_s, u"EMPRESA X"_s);
  cerrarDeclaracion(x);
  frmDeclaracion* y = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(y);
  const QString rutaY = fichero(y);
  interaccion_.responder(respuesta);
  const qint32 estado = conBalanceTecleado(y, [&](PantallaApartado&) {
    if (road == 0)
      porElMenuReciente(rutaX);
    else
      porLaLista(rutaX);
  });
  EXPECT_EQ(estado, respuesta == Respuesta::Si ? 5 : 6);
  // X is open in its own window once the page has gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return hija<frmDeclaracion>() && hija<frmDeclaracion>() != y; }))
      << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* otra = hija<frmDeclaracion>();
  EXPECT_EQ(fichero(otra), rutaX);
  cerrarDeclaracion(otra);
  EXPECT_EQ(valorEnFichero(rutaX, kAccionistas), QString());
  EXPECT_EQ(valorEnFichero(rutaY, kAccionistas), respuesta == Respuesta::Si ? u"500"_s : QString());
}

INSTANTIATE_TEST_SUITE_P(Declaracion, OtraConPagina,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(Respuesta::Si, Respuesta::No)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Respuesta>>& i) {
                           return std::string(std::get<0>(i.param) == 0 ? "menu_reciente" : "lista") +
                                  (std::get<1>(i.param) == Respuesta::Si ? "_aceptando" : "_sin_aceptar");
                         });

// --- Restoring a backup and changing the language ----------------------------------------

TEST_F(PaginaAbierta, RestaurarUnaCopiaTerminaLaPaginaAntesDeSustituirNada) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana);
  const QString ruta = fichero(ventana);
  cerrarDeclaracion(ventana);
  QTemporaryDir fuera;
  const QString copia = QDir(fuera.path()).filePath(u"DOD2003.SG"_s);
  interaccion_.responderFichero(copia);
  marco()->accionMenu(u"mnuCopia"_s, 0)->trigger();
  ASSERT_TRUE(QFileInfo::exists(copia)) << interaccion_.textos().join(u'\n').toStdString();
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana);
  interaccion_.limpiar();
  interaccion_.responder(Respuesta::Si);  // accept the page's changes
  interaccion_.responderFichero(copia);
  interaccion_.responder(Respuesta::Si);  // restore
  QString titulo;
  const qint32 estado = conBalanceTecleado(ventana, [&](PantallaApartado& bal) {
    titulo = bal.strTitulo();
    marco()->accionMenu(u"mnuCopia"_s, 1)->trigger();
  });
  EXPECT_EQ(estado, 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !abierta() && !hija<frmDeclaracion>(); }));
  QTest::qWait(50);
  // The page was asked first; the restore came after it had gone.
  ASSERT_FALSE(interaccion_.mensajes().isEmpty());
  EXPECT_EQ(interaccion_.mensajes().first().titulo, titulo);
  EXPECT_EQ(interaccion_.peticionesFichero().size(), 1);
  // The restored declaration is the one of the backup.
  EXPECT_EQ(valorEnFichero(ruta, kAccionistas), QString());
  EXPECT_FALSE(arranque_->booTerminada());
}

TEST_F(PaginaAbierta, CambiarElIdiomaTerminaLaPaginaYRotulaLaDeclaracionEnElNuevo) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana);
  const QString ruta = fichero(ventana);
  interaccion_.responder(Respuesta::No);
  const qint32 estado =
      conBalanceTecleado(ventana, [&](PantallaApartado&) { marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger(); });
  EXPECT_EQ(estado, 6);
  EXPECT_TRUE(QTest::qWaitFor([&] { return aplicacion()->objServidorAplicaciones->strIdioma() == u"EUS"_s; }));
  ASSERT_EQ(hija<frmDeclaracion>(), ventana);
  EXPECT_TRUE(abierta());
  EXPECT_EQ(ventana->Caption(u"lbl"_s, 12), u"* Balantzea: aktiboa eta pasiboa"_s);
  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(ruta, kAccionistas), QString());
}

// --- The page's boxes as it goes ----------------------------------------------------------

// A box that still has the focus when its page is released raises nothing.
TEST_F(PaginaAbierta, LasCajasDeUnaPaginaQueSeVaNoAvisanDeNada) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana);
  int avisos = 0;
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    edText* caja = PaginasPrueba::caja(bal, 0);
    PaginasPrueba::teclear(bal, 0, u"500"_s);
    bal.close();
    EXPECT_EQ(bal.Estado(), 6);
    QObject::connect(caja, &edText::LostFocus, [&avisos] { ++avisos; });
    QObject::connect(caja, &edText::Validate, [&avisos](bool&) { ++avisos; });
  }));
  EXPECT_EQ(avisos, 0);
  cerrarDeclaracion(ventana);
}

}  // namespace
}  // namespace quelt::pruebas
