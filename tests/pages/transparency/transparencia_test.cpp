// The fiscal transparency sections in the running program, on the generated
// definitions and rules: the characters of the regimes page that open the
// partners and fiscal transparency sections of the declaration window and
// the list of companies under international fiscal transparency, and the
// fiscal transparency page with its checks.

#include "paginasprueba.h"
#include "programatransparencia.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/coleccionregistros.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "store/tipoaccion.h"
#include "pages/template/logic/entornopaginas.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kPagina = u"frmPORCENTAJE_TRIBUTACION"_s;

class SeccionesTransparencia : public ProgramaTransparencia {
 protected:
  bool habilitadoEnVentana(const QString& control, int indice) const {
    auto* w = qobject_cast<QWidget*>(ventana()->control(control, indice));
    return w && w->isEnabled();
  }
  static const DatosDeclaracion& declaracion() { return *aplicacion()->objAgenteControl->objDeclaracion(); }
  static RegistroPtr transparencia() { return RegistroDatos::objRegistroDeclaracion(raiz(), u"PORCENTAJE_TRIBUTACION"_s); }
};

// Each character of a transparent entity opens the heading, the partners and
// the fiscal transparency sections; international fiscal transparency opens
// none of them, only its list; unticked again, all close.
TEST_F(SeccionesTransparencia, LosCaracteresDeTransparenciaAbrenSusSecciones) {
  struct Caso {
    const char* nombre;
    int casilla;
    bool transparencia;
    bool internacional;
  };
  EXPECT_FALSE(habilitadoEnVentana(u"cmdApartado"_s, kBotonTransparencia));
  for (const Caso& caso : {Caso{"transparente", kTransparente, true, false}, Caso{"ute", kUte, true, false},
                           Caso{"aie", kAie, true, false}, Caso{"aeie", kAeie, true, false},
                           Caso{"internacional", kInternacional, false, true}}) {
    SCOPED_TRACE(caso.nombre);
    ASSERT_TRUE(marcarRegimenes({caso.casilla})) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_EQ(declaracion().booEstado15(), caso.transparencia);
    EXPECT_EQ(declaracion().booEstado17(), caso.internacional);
    for (const int i : {kBotonSocios, kBotonTransparencia}) {
      EXPECT_EQ(habilitadoEnVentana(u"cmdApartado"_s, i), caso.transparencia) << i;
      EXPECT_EQ(habilitadoEnVentana(u"lbl"_s, i), caso.transparencia) << i;
    }
    EXPECT_EQ(habilitadoEnVentana(u"lbl"_s, 17), caso.transparencia);
    // The corrections page opens the list only under international fiscal
    // transparency.
    EXPECT_TRUE(abrirSeccion(kBotonCorrecciones, u"frmCOR_G"_s, [&](PantallaApartado& cor) {
      EXPECT_EQ(habilitado(cor, u"cmdPantalla"_s, 0), caso.internacional);
      PaginasPrueba::pulsar(cor, u"Cmd"_s, 1);
    }));
    // Unticked again.
    ASSERT_TRUE(marcarRegimenes({caso.casilla}, false));
    EXPECT_FALSE(declaracion().booEstado15());
    EXPECT_FALSE(declaracion().booEstado17());
    EXPECT_FALSE(habilitadoEnVentana(u"cmdApartado"_s, kBotonTransparencia));
  }
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Without international fiscal transparency the list, opened all the same,
// refuses a new company with its message and opens no company page.
TEST_F(SeccionesTransparencia, SinTransparenciaInternacionalNoSeDaDeAltaNingunaEmpresa) {
  VigiaPagina vigia(kEmpresa, 1);
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(kLista, [&](PantallaApartado& lista) {
    visto = true;
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(claves(lista).isEmpty());
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  entornoPaginas().Ejecutar(u"TRANS_FIS_INT"_s, TipoAccion::PanMantenimientoSinRegistros, -1, QString(), QString(),
                            false, nullptr);
  ASSERT_TRUE(visto);
  EXPECT_EQ(vigia.intVistas(), 0);
  ASSERT_EQ(interaccion_.mensajes().size(), 1);
  const PeticionMensaje& m = interaccion_.mensajes().first();
  EXPECT_EQ(m.titulo, u"Transparencia fiscal internacional: Relación de empresas"_s);
  EXPECT_EQ(m.texto, u"Para dar de alta empresas en transparencia fiscal internacional, marque antes ese carácter "
                     "en la página de regímenes y caracteres."_s);
  EXPECT_EQ(m.icono, Icono::Informacion);
}

// The fiscal transparency page: its records after the opener's copy are the
// declaration's own compensation and double-taxation records; a percentage
// outside 0 to 100, or an imputable amount above its total, keeps it open
// with the check's message on the box; accepted, the figures are the
// declaration's; cancelled, they are not.
TEST_F(SeccionesTransparencia, LaPaginaDeTransparenciaFiscalComprueba) {
  ASSERT_TRUE(marcarRegimenes({kTransparente}));
  struct Caso {
    const char* nombre;
    QList<std::pair<int, QString>> cajas;
    QString mensaje;  // empty: accepted
    int caja;         // the box the message puts the focus on
  };
  const QString porcentaje = u"El porcentaje de imputación debe estar entre 0 y 100."_s;
  const QString imputable = u"El importe imputable no puede ser superior al total."_s;
  const QList<Caso> casos{
      {"porcentaje alto", {{0, u"150"_s}}, porcentaje, 0},
      {"porcentaje negativo", {{0, u"-1"_s}}, porcentaje, 0},
      {"imputable sin total", {{0, u"50"_s}, {3, u"100"_s}}, imputable, 3},
      {"imputable sobre el total", {{0, u"50"_s}, {10, u"300"_s}, {21, u"200"_s}}, imputable, 10},
      {"bien", {{0, u"50"_s}, {3, u"100"_s}, {14, u"200"_s}, {12, u"75"_s}}, QString(), -1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const qsizetype antes = interaccion_.mensajes().size();
    ASSERT_TRUE(abrirSeccion(kBotonTransparencia, kPagina, [&](PantallaApartado& pagina) {
      PaginasPrueba::comprobarTitulo(pagina, u"Transparencia fiscal"_s);
      ColeccionRegistros& registros = pagina.colRegistros();
      ASSERT_EQ(registros.lngNumElementos(), 3);
      EXPECT_NE(registros.objElemento(1), transparencia());
      EXPECT_EQ(registros.objElemento(2), RegistroDatos::objRegistroDeclaracion(raiz(), u"DED_COMP_BAS"_s));
      EXPECT_EQ(registros.objElemento(3), RegistroDatos::objRegistroDeclaracion(raiz(), u"DED_DOB_IMP"_s));
      rellenar(pagina, caso.cajas);
      PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
      if (caso.mensaje.isEmpty()) {
        EXPECT_EQ(pagina.Estado(), 5);
        return;
      }
      EXPECT_EQ(pagina.Estado(), 4);
      ASSERT_EQ(interaccion_.mensajes().size(), antes + 1);
      EXPECT_EQ(interaccion_.mensajes().last().texto.trimmed(), caso.mensaje);
      EXPECT_EQ(interaccion_.mensajes().last().titulo, u"Transparencia fiscal"_s);
      EXPECT_EQ(pagina.focusWidget() ? pagina.focusWidget()->parentWidget() : nullptr,
                pagina.objWidget(u"edText"_s, caso.caja));
      PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
    })) << interaccion_.textos().join(u'\n').toStdString();
    // Only the accepted page's figures are the declaration's.
    EXPECT_EQ(transparencia()->strValor(u"C00"_s), caso.mensaje.isEmpty() ? u"50"_s : QString());
  }
  EXPECT_EQ(transparencia()->strValor(u"C14"_s), u"200"_s);
  EXPECT_EQ(transparencia()->strValor(u"C12"_s), u"75"_s);
  // Cancelled after typing: the figures stay as they were.
  ASSERT_TRUE(abrirSeccion(kBotonTransparencia, kPagina, [&](PantallaApartado& pagina) {
    rellenar(pagina, {{0, u"20"_s}, {12, u"1"_s}});
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
  }));
  EXPECT_EQ(transparencia()->strValor(u"C00"_s), u"50"_s);
  EXPECT_EQ(transparencia()->strValor(u"C12"_s), u"75"_s);
}

// No longer a transparent entity: the regimes page asks, and on Yes empties
// the fiscal transparency section; the declaration's compensation and
// double-taxation records the page showed beside it are not that section's.
TEST_F(SeccionesTransparencia, SinCaracterTransparenteSeVaciaLaSeccionYNadaMas) {
  ASSERT_TRUE(marcarRegimenes({kTransparente}));
  ASSERT_TRUE(abrirSeccion(kBotonTransparencia, kPagina, [&](PantallaApartado& pagina) {
    rellenar(pagina, {{0, u"40"_s}, {12, u"75"_s}});
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
  }));
  const RegistroPtr compensacion = RegistroDatos::objRegistroDeclaracion(raiz(), u"DED_COMP_BAS"_s);
  compensacion->strValor(u"APLICACION"_s, u"A"_s);
  ASSERT_EQ(transparencia()->strValor(u"C00"_s), u"40"_s);
  interaccion_.responder(Respuesta::Si);
  ASSERT_TRUE(marcarRegimenes({kTransparente}, false));
  ASSERT_EQ(interaccion_.mensajes().size(), 1);
  EXPECT_EQ(interaccion_.mensajes().first().botones, Botones::SiNoCancelar);
  EXPECT_EQ(transparencia()->strValor(u"C00"_s), QString());
  EXPECT_EQ(transparencia()->strValor(u"C12"_s), QString());
  EXPECT_EQ(compensacion->strValor(u"APLICACION"_s), u"A"_s);
  EXPECT_FALSE(habilitadoEnVentana(u"cmdApartado"_s, kBotonTransparencia));
}

}  // namespace
}  // namespace quelt::pruebas
