/*
 * Tests how the company page and the declaration page react when a user types, leaves a box, asks
 * for a picker, accepts or cancels. A test opens the page through the fixture, drives it by box
 * index in the callback, and compares the boxes, the stored records, the recorded messages or the
 * picker requests. Button cmd 0 accepts and cmd 1 cancels. Cases in a loop share one declaration,
 * so what one case accepts is where the next one starts.
 */
#include "entornoidentificacion.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The page key opens the page and also names its record; the window name is how abrir recognises
// the page once it is shown.
const QString kEmpresa = u"DAT_IDEN_EMP_G"_s;
const QString kVentanaEmpresa = u"frmDAT_IDEN_EMP_G"_s;
const QString kDeclaracion = u"DAT_IDEN_DEC_G"_s;
const QString kVentanaDeclaracion = u"frmDAT_IDEN_DEC_G"_s;

using PaginaEmpresa = Identificacion;
using PaginaDeclaracion = Identificacion;

TEST_F(PaginaEmpresa, LaProvinciaFijaSuCodigoYAbreElMunicipioDelTerritorio) {
  struct Caso {
    QString tecleado;
    QString mostrado;
    bool municipio;
    QString codigo;
  };
  // A code that no case expects is planted first, so the first check can pass only if the page
  // wrote its own.
  registro(kEmpresa)->strValor(u"COD_PRO"_s, u"05"_s);
  // The order matters. "  tarvenia " is trimmed and turned into TARVENA with 48, unknown NARNIA
  // stays as typed with 000, and the empty case then expects the 000 that NARNIA left.
  for (const Caso& c : {Caso{u"  tarvenia "_s, u"TARVENA"_s, true, u"48"_s},
                        Caso{u"zaragoza"_s, u"ZARAGOZA"_s, false, u"50"_s},
                        Caso{u"NARNIA"_s, u"NARNIA"_s, false, u"000"_s}, Caso{QString(), QString(), false, u"000"_s}}) {
    SCOPED_TRACE(c.tecleado.toStdString());
    abrir(kEmpresa, kVentanaEmpresa, [&](PantallaApartado& pagina) {
      teclear(pagina, 10, c.tecleado);
      salir(pagina, 10, 11);
      EXPECT_EQ(texto(pagina, 10), c.mostrado);
      EXPECT_EQ(caja(pagina, 12)->isEnabled(), c.municipio);
      // The municipality is typed only where the province has opened its box.
      if (c.municipio) {
        teclear(pagina, 12, u"zubieta"_s);
        salir(pagina, 12, 13);
        EXPECT_EQ(texto(pagina, 12), u"ZUBIETA"_s);
      }
      pulsar(pagina, u"cmd"_s, 0);
    });
    // An emptied province keeps the code of the one before.
    EXPECT_EQ(registro(kEmpresa)->strValor(u"COD_PRO"_s), c.codigo);
    EXPECT_EQ(registro(kEmpresa)->strValor(u"PROVINCIA"_s), c.mostrado);
  }
}

// The first two digits of a postal code are its province: a short code is
// filled on the right.
TEST_F(PaginaEmpresa, ElCodigoPostalCortoSeRellenaConCerosALaDerecha) {
  // On leaving the box, 48 becomes 48000 and 4801 becomes 48010; a full code is kept. The empty
  // case is last, so it has a stored 48001 to erase and shows that nothing is filled into an empty
  // box.
  for (const auto& [tecleado, guardado] : {std::pair{u"48"_s, u"48000"_s}, std::pair{u"4801"_s, u"48010"_s},
                                          std::pair{u"48001"_s, u"48001"_s}, std::pair{QString(), QString()}}) {
    abrir(kEmpresa, kVentanaEmpresa, [&](PantallaApartado& pagina) {
      teclear(pagina, 11, tecleado);
      // The focus goes to 13 because box 12 may be disabled, and a disabled box cannot take it.
      salir(pagina, 11, 13);
      EXPECT_EQ(texto(pagina, 11), guardado);
      pulsar(pagina, u"cmd"_s, 0);
    });
    EXPECT_EQ(registro(kEmpresa)->strValor(u"CP"_s), guardado);
  }
}

// The program's rule tables refuse a wrong number: the message is shown under
// the page's title, the focus goes to the number and the page stays open
// until the number is right.
TEST_F(PaginaEmpresa, UnNifIncorrectoSeRechazaConSuMensajeYLaPaginaSigueAbierta) {
  abrir(kEmpresa, kVentanaEmpresa, [&](PantallaApartado& pagina) {
    // Only the last digit differs from the number accepted further down.
    teclear(pagina, 0, u"A58818502"_s);
    salir(pagina, 0, 1);
    teclear(pagina, 1, u"TALLERES ZUBIETA SA"_s);
    salir(pagina, 1, 2);
    pulsar(pagina, u"cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 4);
    ASSERT_EQ(interaccion.mensajes().size(), 1);
    EXPECT_EQ(interaccion.mensajes()[0].texto, u"El N.I.F. de la entidad declarante no es correcto. "_s);
    EXPECT_EQ(interaccion.mensajes()[0].titulo, u"Datos identificativos de la empresa declarante"_s);
    // The box wraps an inner line edit, and the focus may be reported by either of them.
    EXPECT_TRUE(caja(pagina, 0)->cajaTexto()->hasFocus() || caja(pagina, 0)->hasFocus());
    teclear(pagina, 0, u"A58818501"_s);
    salir(pagina, 0, 1);
    pulsar(pagina, u"cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });
  // Still one message: accepting the corrected number added none.
  EXPECT_EQ(interaccion.mensajes().size(), 1);
  EXPECT_EQ(registro(kEmpresa)->strValor(u"CIF"_s), u"A58818501"_s);
}

// The dialog is only counted, so the page goes on at once. Cancelling gives state 6, and the typed
// name must not reach the record, which had none.
TEST_F(PaginaEmpresa, ElBotonDelNifAbreElDialogoYCancelarNoGuardaNada) {
  abrir(kEmpresa, kVentanaEmpresa, [&](PantallaApartado& pagina) {
    teclear(pagina, 1, u"ACME SA"_s);
    pulsar(pagina, u"cmdPantalla"_s, 0);
    EXPECT_EQ(dialogosCaracter, 1);
    pulsar(pagina, u"cmd"_s, 1);
    EXPECT_EQ(pagina.Estado(), 6);
  });
  EXPECT_EQ(registro(kEmpresa)->strValor(u"APEL_NOM"_s), QString());
}

TEST_F(PaginaEmpresa, SiglasEligeElCodigoYLasDemasCasillasElTexto) {
  abrir(kEmpresa, kVentanaEmpresa, [&](PantallaApartado& pagina) {
    // Emitting the signal asks for the picker without depending on where the button is drawn. The
    // requests are recorded in this same order and no picker opens.
    for (int i : {3, 10, 12, 0}) emit caja(pagina, i)->ClickBoton();
    pulsar(pagina, u"cmd"_s, 1);
  });
  const QList<std::pair<int, bool>> esperadas{{3, false}, {10, true}, {12, true}, {0, true}};
  EXPECT_EQ(selecciones, esperadas);
}

TEST_F(PaginaDeclaracion, SoloLosEpigrafesTienenSelector) {
  abrir(kDeclaracion, kVentanaDeclaracion, [&](PantallaApartado& pagina) {
    // Boxes 4 and 11 are there to show that they ask for nothing: six signals leave four requests.
    for (int i : {4, 7, 8, 11, 27, 29}) emit caja(pagina, i)->ClickBoton();
    pulsar(pagina, u"cmd"_s, 1);
  });
  const QList<std::pair<int, bool>> esperadas{{7, false}, {8, false}, {27, false}, {29, false}};
  EXPECT_EQ(selecciones, esperadas);
}

TEST_F(PaginaDeclaracion, ElModelo201SoloTieneDosActividades) {
  // The blanks around 201 check that they do not hide the model from the page. Model 200 comes
  // second and shows the boxes open again.
  for (const auto& [modelo, abiertas] : {std::pair{u" 201 "_s, false}, std::pair{u"200"_s, true}}) {
    SCOPED_TRACE(modelo.toStdString());
    raiz()->strValor(u"MODELO"_s, modelo);
    abrir(kDeclaracion, kVentanaDeclaracion, [&](PantallaApartado& pagina) {
      // Boxes 27 and 29 and their labels close under model 201, while the first two activities
      // stay open.
      for (int i : {27, 29}) EXPECT_EQ(caja(pagina, i)->isEnabled(), abiertas) << i;
      for (int i : {9, 26}) EXPECT_EQ(pagina.objWidget(u"lbl"_s, i)->isEnabled(), abiertas) << i;
      for (int i : {7, 8}) EXPECT_TRUE(caja(pagina, i)->isEnabled()) << i;
      pulsar(pagina, u"cmd"_s, 1);
    });
  }
}

TEST_F(PaginaDeclaracion, ElEpigrafeTraeSuDescripcionYLosDatosBancariosSeRellenan) {
  abrir(kDeclaracion, kVentanaDeclaracion, [&](PantallaApartado& pagina) {
    // Leaving a code box fills its description box: 7 fills 9, 8 fills 10 and 29 fills 30.
    teclear(pagina, 7, u"641"_s);
    salir(pagina, 7, 8);
    EXPECT_EQ(texto(pagina, 9), u"COMERCIO AL POR MENOR DE FRUTAS, VERDURAS, HORTALIZAS Y TUBÉRCULOS"_s);
    // An unknown code leaves the description empty and raises no objection on leaving the box.
    teclear(pagina, 8, u"999"_s);
    salir(pagina, 8, 11);
    EXPECT_EQ(texto(pagina, 10), QString());
    teclear(pagina, 29, u"671"_s);
    salir(pagina, 29, 11);
    EXPECT_EQ(texto(pagina, 30), u"SERVICIOS EN RESTAURANTES"_s);
    teclear(pagina, 11, u"49"_s);
    salir(pagina, 11, 12);
    teclear(pagina, 14, u"123"_s);
    // The account 123 grows to ten digits on the left. Box 12 received the focus and lost it while
    // empty, and it must stay empty instead of turning into zeros.
    salir(pagina, 14, 13);
    EXPECT_EQ(texto(pagina, 11), u"0049"_s);
    EXPECT_EQ(texto(pagina, 12), QString());
    EXPECT_EQ(texto(pagina, 14), u"0000000123"_s);
    pulsar(pagina, u"cmd"_s, 0);
  });
  const RegistroPtr actividades = registro(u"ACTIVIDADES"_s);
  EXPECT_EQ(actividades->strValor(u"EPI_PRINC"_s), u"641"_s);
  EXPECT_FALSE(actividades->strValor(u"DES_PRINC"_s).isEmpty());
  EXPECT_EQ(actividades->strValor(u"DES_OTRA"_s), QString());
  EXPECT_EQ(actividades->strValor(u"DES_OTRA_3"_s), u"SERVICIOS EN RESTAURANTES"_s);
  EXPECT_EQ(registro(u"DATOS_BAN"_s)->strValor(u"BANCO"_s), u"0049"_s);
  EXPECT_EQ(registro(u"DATOS_BAN"_s)->strValor(u"NUM_CTA"_s), u"0000000123"_s);
}

TEST_F(PaginaDeclaracion, LaPersonaDeContactoConocidaSeImporta) {
  // The person enters through the list of administrators, and the contact box must find her there.
  // The agent knows the new row only after the rebuild.
  nuevaFila(u"REL_ADM_LST"_s, {{u"CLAVE_INSERCION"_s, u"2003010100000001"_s}, {u"NIF"_s, u"12345678Z"_s},
                               {u"NOMBRE"_s, u"PEREZ GIL, ANA"_s}});
  rehacerPersonas();
  struct Caso {
    QString numero;
    int caja;
    bool pregunta;
    Respuesta respuesta;
    QString nombre;
  };
  // The known number in box 4 raises the question, and the name arrives only on a yes. An unknown
  // number, or the known one typed in box 15, asks nothing.
  for (const Caso& c : {Caso{u"12345678Z"_s, 4, true, Respuesta::No, QString()},
                        Caso{u"12345678Z"_s, 4, true, Respuesta::Si, u"PEREZ GIL, ANA"_s},
                        Caso{u"B12345674"_s, 4, false, Respuesta::Si, QString()},
                        Caso{u"12345678Z"_s, 15, false, Respuesta::Si, QString()}}) {
    SCOPED_TRACE(c.numero.toStdString() + " " + std::to_string(c.caja));
    interaccion.limpiar();
    // Without this, the name imported by the second case would still be in the record for the
    // later ones.
    registro(u"PERSONA_CON"_s)->strValor(u"APEL_NOM"_s, QString());
    // An answer is prepared only where a question is expected.
    if (c.pregunta) interaccion.responder(c.respuesta);
    abrir(kDeclaracion, kVentanaDeclaracion, [&](PantallaApartado& pagina) {
      teclear(pagina, c.caja, c.numero);
      salir(pagina, c.caja, 6);
      EXPECT_EQ(texto(pagina, 5), c.nombre);
      pulsar(pagina, u"cmd"_s, 0);
    });
    // The count also shows that accepting the page raised no validation message.
    EXPECT_EQ(interaccion.mensajes().size(), c.pregunta ? 1 : 0);
    if (c.pregunta) {
      EXPECT_EQ(interaccion.mensajes()[0].titulo, u"Datos identificativos de la declaración"_s);
    }
    EXPECT_EQ(registro(u"PERSONA_CON"_s)->strValor(u"APEL_NOM"_s), c.nombre);
  }
}

TEST_F(PaginaDeclaracion, CadaBotonDelNifAbreElDialogoYVuelveASuCasilla) {
  abrir(kDeclaracion, kVentanaDeclaracion, [&](PantallaApartado& pagina) {
    // Pairs of button and the box that must have the focus afterwards: button 0 serves box 4, and
    // buttons 1 to 3 serve boxes 15 to 17.
    for (const auto& [boton, casilla] : {std::pair{0, 4}, std::pair{1, 15}, std::pair{2, 16}, std::pair{3, 17}}) {
      pulsar(pagina, u"cmdPantalla"_s, boton);
      EXPECT_TRUE(caja(pagina, casilla)->cajaTexto()->hasFocus() || caja(pagina, casilla)->hasFocus()) << boton;
    }
    pulsar(pagina, u"cmd"_s, 1);
  });
  EXPECT_EQ(dialogosCaracter, 4);
}

}  // namespace
}  // namespace quelt::pruebas
