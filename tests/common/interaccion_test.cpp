/*
 * Sends message requests through a recorder that answers from a script, then without one, and
 * swaps the clock and the random source for fixed ones. These services are shared by the whole
 * process: the second test relies on the first one's recorder being gone, and the third puts back
 * what it replaced.
 */
#include "common/interaccionusuario.h"
#include "common/reloj.h"
#include "interacciongrabadora.h"

#include <gtest/gtest.h>

using namespace quelt;

TEST(Interaccion, LaGrabadoraRecogeLosMensajesYRespondeSegunElGuion) {
  pruebas::InteraccionGrabadora grabadora;
  grabadora.responder(Respuesta::No);
  EXPECT_EQ(preguntar(QStringLiteral("T"), QStringLiteral("¿Seguro?")), Respuesta::No);
  // With the script used up each request gets its default.
  EXPECT_EQ(preguntar(QStringLiteral("T"), QStringLiteral("Otra"), Botones::SiNo, Respuesta::Si),
            Respuesta::Si);
  informar(QStringLiteral("KGZ_COMUN:x"), QStringLiteral("texto"));
  // Both questions and the notice count, so a request answered by its default is recorded like one
  // answered by the script.
  ASSERT_EQ(grabadora.mensajes().size(), 3);
  EXPECT_EQ(grabadora.textos().last(), QStringLiteral("texto"));
  EXPECT_EQ(grabadora.mensajes().last().icono, Icono::Informacion);
}

TEST(Interaccion, SinServicioInstaladoSeRespondeConElValorPorDefecto) {
  EXPECT_EQ(preguntar(QStringLiteral("T"), QStringLiteral("x"), Botones::SiNo, Respuesta::No),
            Respuesta::No);
  EXPECT_TRUE(interaccion().elegirCarpeta({}).isEmpty());
}

TEST(Reloj, ElRelojYElAzarSePuedenSustituir) {
  struct RelojFijo : Reloj {
    QDateTime ahora() const override { return QDateTime(QDate(2003, 7, 25), QTime(9, 30, 0)); }
  };
  struct AzarFijo : Aleatorio {
    int entero(int minimo, int) override { return minimo; }
  };
  auto relojAnterior = instalarReloj(std::make_unique<RelojFijo>());
  auto azarAnterior = instalarAleatorio(std::make_unique<AzarFijo>());
  EXPECT_EQ(reloj().ahora().date(), QDate(2003, 7, 25));
  EXPECT_EQ(aleatorio().entero(1, 99), 1);
  instalarReloj(std::move(relojAnterior));
  instalarAleatorio(std::move(azarAnterior));
  // Drawn after the previous source is back, so only its range can be checked; the fixed one gave
  // the minimum whatever the upper bound.
  const int n = aleatorio().entero(1, 99);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 99);
}
