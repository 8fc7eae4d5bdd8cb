/*
 * Checks the numeric message-box interface, the texts looked up by group and number, and the small
 * text, folder and waiting helpers. A recorder takes the place of the user: it hands back the
 * scripted answer, or the box's default when none is scripted. It also keeps what each box showed
 * for the assertions that follow.
 */
#include "entornocalculo.h"
#include "interacciongrabadora.h"

#include "sibling/mensajeusuario.h"
#include "sibling/utilidadesglobales.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

TEST(MensajeUsuario, LosCodigosDeBotonesIconosYRespuestas) {
  struct Caso {
    int botones, icono, porDefecto;
    std::optional<Respuesta> guion;  // the user's answer; none: the default
    Botones botonesVistos;
    Icono iconoVisto;
    Respuesta porDefectoVisto;
    int resultado;
  };
  // Codes 3, 2, 4 must show Yes/No with a question icon and Yes preselected; unanswered they
  // return 4, and a scripted No returns 5. A default code that fits no button, such as 9 with
  // OK/Cancel, falls back to Aceptar and returns 1.
  const std::vector<Caso> casos = {
      {3, 2, 4, std::nullopt, Botones::SiNo, Icono::Pregunta, Respuesta::Si, 4},
      {3, 2, 4, Respuesta::No, Botones::SiNo, Icono::Pregunta, Respuesta::Si, 5},
      {0, 1, 1, std::nullopt, Botones::Aceptar, Icono::Informacion, Respuesta::Aceptar, 1},
      {0, 1, 2, std::nullopt, Botones::Aceptar, Icono::Informacion, Respuesta::Aceptar, 1},  // no Cancel button
      {2, 3, 2, Respuesta::Cancelar, Botones::SiNoCancelar, Icono::Exclamacion, Respuesta::Cancelar, 2},
      {1, 4, 9, std::nullopt, Botones::AceptarCancelar, Icono::Critico, Respuesta::Aceptar, 1},
      {4, 0, 3, std::nullopt, Botones::ReintentarCancelar, Icono::Ninguno, Respuesta::Reintentar, 3},
  };
  const MensajeUsuario mensaje;
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.botones << "," << c.icono << "," << c.porDefecto);
    // The recorder is never passed to mensaje, so it has to exist before the box is shown. A new
    // one per case keeps the message count at one.
    InteraccionGrabadora grabadora;
    if (c.guion) grabadora.responder(*c.guion);
    EXPECT_EQ(mensaje.intMostrar(u"¿Seguro?"_s, u"Título"_s, c.botones, c.icono, c.porDefecto, u"CAS"_s), c.resultado);
    ASSERT_EQ(grabadora.mensajes().size(), 1);
    const auto& p = grabadora.mensajes()[0];
    EXPECT_EQ(p.texto, u"¿Seguro?"_s);
    EXPECT_EQ(p.titulo, u"Título"_s);
    EXPECT_EQ(p.botones, c.botonesVistos);
    EXPECT_EQ(p.icono, c.iconoVisto);
    EXPECT_EQ(p.porDefecto, c.porDefectoVisto);
  }
}

TEST(MensajeUsuario, MensajesPorGrupoYNumeroDelServidor) {
  InteraccionGrabadora grabadora;
  EntornoCalculo entorno;
  const MensajeUsuario mensaje(&entorno.servidor());
  EXPECT_EQ(mensaje.strMensaje(u"IMPORTAR"_s, 11), u"¿Desea importar los datos del NIF"_s);
  EXPECT_EQ(mensaje.strMensaje(u"IMPORTAR"_s, 11, u"EUS"_s), u"IFZ honen datuak inportatu nahi dituzu"_s);
  grabadora.responder(Respuesta::Si);
  EXPECT_EQ(mensaje.intMostrarMensaje(u"IMPORTAR"_s, 11, u"Socios"_s, 3, 2, 4), MensajeUsuario::kSi);
  mensaje.MostrarInformacion(u"Hecho"_s, u"Socios"_s);
  mensaje.MostrarAviso(u"Cuidado"_s, u"Socios"_s);
  // The strMensaje calls above only look up text, so just the three boxes are recorded.
  ASSERT_EQ(grabadora.mensajes().size(), 3);
  EXPECT_EQ(grabadora.mensajes()[0].texto, u"¿Desea importar los datos del NIF"_s);
  EXPECT_EQ(grabadora.mensajes()[1].icono, Icono::Informacion);
  EXPECT_EQ(grabadora.mensajes()[2].icono, Icono::Exclamacion);
  EXPECT_EQ(MensajeUsuario().strMensaje(u"IMPORTAR"_s, 11), u""_s);
}

TEST(UtilidadesGlobales, PruebasDeTextoYCarpetas) {
  const std::vector<std::pair<QString, bool>> comprobar = {
      {u""_s, true}, {u"   "_s, true}, {u"\t"_s, true}, {u"0"_s, false}, {u" a "_s, false}};
  for (const auto& [texto, vacio] : comprobar) EXPECT_EQ(UtilidadesGlobales::booComprobar(texto), vacio);
  // Outer blanks go and a run of closing backslashes becomes one. A forward slash is not taken as
  // the separator, and an empty folder stays empty.
  const std::vector<std::pair<QString, QString>> carpetas = {
      {u"C:\\QUELT"_s, u"C:\\QUELT\\"_s}, {u" C:\\QUELT\\\\ "_s, u"C:\\QUELT\\"_s}, {u""_s, u""_s}, {u"/datos/"_s, u"/datos\\"_s}};
  for (const auto& [carpeta, esperada] : carpetas) EXPECT_EQ(UtilidadesGlobales::strCarpeta(carpeta), esperada);
}

TEST(UtilidadesGlobales, EsperarDejaCorrerLosEventosUnRato) {
  bool corrio = false;
  // A zero timer fires only once events are processed, so corrio shows that Esperar runs the event
  // loop instead of just sleeping.
  QTimer::singleShot(0, [&] { corrio = true; });
  QElapsedTimer reloj;
  reloj.start();
  UtilidadesGlobales::Esperar(50);
  EXPECT_TRUE(corrio);
  EXPECT_GE(reloj.elapsed(), 45);
  EXPECT_LT(reloj.elapsed(), 2000);
}
