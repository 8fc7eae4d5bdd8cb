// A user's road through the running program's identification pages and the
// lists of persons: the company page refuses a wrong number and keeps the
// page open, its province comes from the list its "..." opens and its postal
// code is completed; an administrator entered on its list is offered again,
// with its name, when the same number is typed for a partner; the
// declaration is saved and opened again with all of it.

#include "paginasprueba.h"
#include "programalistas.h"

#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/listavalores.h"
#include "sibling/registrodatos.h"
#include "sibling/ui/dialogoseleccionvalor.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Identificacion = ProgramaListas;

constexpr int kBotonEmpresa = 0;

// Leaves box i of the page for box j, as the Tab key does.
void teclear(PantallaApartado& p, int i, const QString& t, int j) {
  PaginasPrueba::teclear(p, i, t);
  PaginasPrueba::salirDeCaja(p, i, j);
}

TEST_F(Identificacion, LaEmpresaYUnaPersonaDeLasListasSobrevivenAGuardarYAbrir) {
  // The province picker answers as a user does: the home territory.
  QStringList ofrecidas;
  const auto anterior = DialogoSeleccionValor::establecerSelector([&](const ListaValores& lista, int) {
    ofrecidas.append(lista.strNombre());
    const int i = lista.intBuscarTexto(u"TARVENA"_s);
    return i > 0 ? std::optional<int>(i) : std::nullopt;
  });
  bool vista = false;
  PaginasPrueba::cuandoSeMuestre(u"frmDAT_IDEN_EMP_G"_s, [&](PantallaApartado& p) {
    vista = true;
    teclear(p, 0, u"A58818502"_s, 1);
    teclear(p, 1, u"TALLERES ZUBIETA SA"_s, 11);
    teclear(p, 11, u"48"_s, 13);
    EXPECT_EQ(PaginasPrueba::texto(p, 11), u"48000"_s);
    interaccion_.limpiar();
    PaginasPrueba::pulsar(p, u"cmd"_s, 0);
    // Refused with its message; the page stays open on the number.
    EXPECT_EQ(p.Estado(), 4);
    EXPECT_EQ(interaccion_.textos(), QStringList{u"El N.I.F. de la entidad declarante no es correcto. "_s});
    teclear(p, 0, u"A58818501"_s, 10);
    emit PaginasPrueba::caja(p, 10)->ClickBoton();
    PaginasPrueba::salirDeCaja(p, 10, 11);
    EXPECT_EQ(PaginasPrueba::texto(p, 10), u"TARVENA"_s);
    EXPECT_TRUE(PaginasPrueba::caja(p, 12)->isEnabled());
    PaginasPrueba::pulsar(p, u"cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, kBotonEmpresa))->click();
  DialogoSeleccionValor::establecerSelector(anterior);
  ASSERT_TRUE(vista) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(ofrecidas, QStringList{u"LISTAPROVINCIAS"_s});

  const PaginaLista& administradores = paginasLista().at(0);
  const PaginaLista& socios = paginasLista().last();
  ASSERT_TRUE(abrir(administradores, [&](PantallaApartado& lista) {
    EXPECT_TRUE(nuevoCon(lista, administradores, {{0, u"B12345674"_s}, {2, u"ARANTZA, S.A."_s}, {3, u"gipuzkoa"_s}}));
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  }));
  interaccion_.limpiar();
  interaccion_.responder(Respuesta::Si);
  ASSERT_TRUE(abrir(socios, [&](PantallaApartado& lista) {
    EXPECT_TRUE(nuevoCon(lista, socios, {{0, u"B12345674"_s}, {4, u"100"_s}}, {}));
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  }));
  ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.mensajes()[0].texto.endsWith(u"B12345674 ?"_s));

  const QString fichero = ficheroDeclaracion();
  cerrarDeclaracion();
  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  const RegistroPtr empresa = RegistroDatos::objRegistroDeclaracion(raiz(), u"DAT_IDEN_EMP_G"_s);
  EXPECT_EQ(empresa->strValor(u"CIF"_s), u"A58818501"_s);
  EXPECT_EQ(empresa->strValor(u"PROVINCIA"_s), u"TARVENA"_s);
  EXPECT_EQ(empresa->strValor(u"COD_PRO"_s), u"48"_s);
  EXPECT_EQ(empresa->strValor(u"CP"_s), u"48000"_s);
  const ListaPtr filas = listaDeclaracion(u"SOCIOS_LST"_s);
  ASSERT_EQ(filas->lngNumElementos(), 1);
  const RegistroPtr socio = filas->objElemento(1);
  EXPECT_EQ(socio->strValor(u"SOC_PAR"_s), u"ARANTZA, S.A."_s);
  EXPECT_EQ(socio->strValor(u"PROVINCIA"_s), u"GUIPÚZCOA"_s);
  EXPECT_EQ(socio->strValor(u"COD_PROVINCIA"_s), u"20"_s);
  EXPECT_EQ(socio->strValor(u"F_J"_s), u"J"_s);
}

}  // namespace
}  // namespace quelt::pruebas
