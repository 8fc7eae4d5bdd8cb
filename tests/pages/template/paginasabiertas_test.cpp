#include "paginasprueba.h"

#include "common/moneda.h"
#include "pages/template/logic/paginasabiertas.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/registrodatos.h"

#include <QTest>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

class PaginasAbiertasPrueba : public PaginasPrueba {
 protected:
  // The questions about a page's changes, by the page's title.
  QStringList preguntas() const {
    QStringList titulos;
    for (const PeticionMensaje& m : interaccion_.mensajes())
      if (m.botones == Botones::SiNoCancelar) titulos << m.titulo;
    return titulos;
  }
};

TEST_F(PaginasAbiertasPrueba, SinPaginasSeSigueEnSeguida) {
  bool seguido = false;
  EXPECT_TRUE(PaginasAbiertas::booTerminarAntes([&] { seguido = true; }));
  EXPECT_FALSE(seguido);  // the caller goes on itself
  EXPECT_EQ(PaginasAbiertas::intNumero(), 0);
}

// A summary and its detail page, both changed: the detail page is asked
// first; what it accepts reaches the declaration, the summary's dropped
// changes do not, and the request goes on once both openers have returned.
TEST_F(PaginasAbiertasPrueba, LasPaginasAnidadasTerminanDeDentroAFuera) {
  QStringList titulos;
  bool seguido = false;
  interaccion_.responder(Respuesta::Si);  // the detail page
  interaccion_.responder(Respuesta::No);  // the summary
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& resumen) {
    titulos << resumen.strTitulo();
    teclear(resumen, 0, u"3"_s);
    cuandoSeMuestre(u"frmDetPrueba"_s, [&](PantallaApartado& detalle) {
      titulos.prepend(detalle.strTitulo());
      EXPECT_EQ(PaginasAbiertas::intNumero(), 2);
      EXPECT_TRUE(PaginasAbiertas::booAbiertaPara(entorno().objRegistroRaiz()));
      teclear(detalle, 1, u"7"_s);
      EXPECT_FALSE(PaginasAbiertas::booTerminarAntes([&] {
        seguido = true;
        entorno().diario << u"sigue"_s;
      }));
      EXPECT_EQ(detalle.Estado(), 5);
      EXPECT_EQ(resumen.Estado(), 6);
      EXPECT_FALSE(seguido);
    });
    pulsar(resumen, u"cmdPantalla"_s, 0);
  });
  abrir(u"BAL_PRUEBA"_s);
  EXPECT_EQ(preguntas(), titulos) << interaccion_.titulos().join(u'|').toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return seguido; }));
  EXPECT_EQ(entorno().diario.mid(entorno().diario.size() - 2), QStringList({u"vuelve BAL_PRUEBA"_s, u"sigue"_s}));
  EXPECT_EQ(PaginasAbiertas::intNumero(), 0);
  EXPECT_EQ(registro(u"PASIVO_200"_s)->curValor(u"B"_s).centimos(), 700);
  EXPECT_TRUE(registro(u"ACTIVO_200"_s)->booEsNulo(u"A"_s));
}

// Yes on a page that does not validate leaves it open with its message, and
// so does Cancel; the request is dropped either way.
TEST_F(PaginasAbiertasPrueba, UnaPaginaQueNoValidaOQueSeQuedaNoDejaSeguir) {
  for (const Respuesta respuesta : {Respuesta::Si, Respuesta::Cancelar}) {
    SCOPED_TRACE(respuesta == Respuesta::Si ? "Si" : "Cancelar");
    interaccion_.limpiar();
    bool seguido = false;
    interaccion_.responder(respuesta);
    cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
      teclear(p, 0, u"-5"_s);
      EXPECT_FALSE(PaginasAbiertas::booTerminarAntes([&] { seguido = true; }));
      EXPECT_EQ(p.Estado(), 4);
      EXPECT_TRUE(p.isVisible());
      const int mensajes = respuesta == Respuesta::Si ? 2 : 1;  // the question, and the validation
      EXPECT_EQ(interaccion_.mensajes().size(), mensajes) << interaccion_.titulos().join(u'|').toStdString() << interaccion_.textos().join(u'|').toStdString();
      QTest::qWait(60);
      EXPECT_FALSE(seguido);
      pulsar(p, u"Cmd"_s, 1);
    });
    abrir(u"BAL_PRUEBA"_s);
    QTest::qWait(60);
    EXPECT_FALSE(seguido);
    EXPECT_TRUE(registro(u"ACTIVO_200"_s)->booEsNulo(u"A"_s));
  }
}

}  // namespace
