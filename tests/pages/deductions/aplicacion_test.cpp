#include "entornodeducciones.h"

#include "sibling/coleccionregistros.h"
#include "sibling/gestordeducciones.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// A row of a worked case: the kind's list, rule or type, concept, year
// (and first year), generated amount and, applied by hand, the applied one;
// then the applied and pending amounts the calculation gives it.
struct Fila {
  const char16_t* lista;
  const char16_t* normativa;
  const char16_t* concepto;
  qint32 ejercicio;
  qint32 primero;
  const char16_t* generado;
  const char16_t* aplicadoAMano;
  const char16_t* aplicado;
  const char16_t* pendiente;
};

using Valor = ValorCaso;

struct Caso {
  const char* nombre;
  std::vector<Valor> entradas;  // boxes typed (automatic application, limits, quotas)
  std::vector<Fila> filas;
  std::vector<Valor> esperados;  // totals and maximums
  QStringList mensajes;          // validation messages of the deductions
};

// The figures were worked by hand, each in its case's comment.
const Caso kCasos[] = {
    // Three earlier negative bases, automatic, limit 8.000 under a prior base
    // of 10.000: the maximum is 8.000, applied oldest first: 4.000 of 1999,
    // 4.000 of the 5.000 of 2001, nothing of 2002.
    {"compensacion_con_limite",
     {{u"COR_G", u"C00", u"10000"}, {u"DED_COMP_BAS", u"APLICACION", u"A"}, {u"DED_COMP_BAS", u"LIMITE", u"8000"}},
     {{u"DED_COMP_BAS_LST", u"E", u"BE01", 2002, 0, u"3000", u"", u"", u"3000"},
      {u"DED_COMP_BAS_LST", u"F", u"BF01", 1999, 0, u"4000", u"", u"4000", u""},
      {u"DED_COMP_BAS_LST", u"F", u"BF01", 2001, 0, u"5000", u"", u"4000", u"1000"}},
     {{u"DED_COMP_BAS_DAT", u"CUOTA", u"8000"},
      {u"DED_COMP_BAS_DAT", u"GENERADO", u"12000"},
      {u"DED_COMP_BAS_DAT", u"APLICADO", u"8000"},
      {u"DED_COMP_BAS_DAT", u"PENDIENTE", u"4000"}},
     {}},
    // No limit typed: the prior base of 10.000 is the maximum; 2002 gets the
    // last 1.000 (4.000 + 5.000 + 1.000) and keeps 2.000 pending.
    {"compensacion_hasta_la_base",
     {{u"COR_G", u"C00", u"10000"}, {u"DED_COMP_BAS", u"APLICACION", u"A"}},
     {{u"DED_COMP_BAS_LST", u"F", u"BF01", 1999, 0, u"4000", u"", u"4000", u""},
      {u"DED_COMP_BAS_LST", u"F", u"BF01", 2001, 0, u"5000", u"", u"5000", u""},
      {u"DED_COMP_BAS_LST", u"E", u"BE01", 2002, 0, u"3000", u"", u"1000", u"2000"}},
     {{u"DED_COMP_BAS_DAT", u"CUOTA", u"10000"}, {u"DED_COMP_BAS_DAT", u"PENDIENTE", u"2000"}},
     {}},
    // A limit above the base of 2.500,50 is capped by the base; cents are kept.
    {"compensacion_limite_sobre_la_base",
     {{u"COR_G", u"C00", u"2500.5"}, {u"DED_COMP_BAS", u"APLICACION", u"A"}, {u"DED_COMP_BAS", u"LIMITE", u"8000"}},
     {{u"DED_COMP_BAS_LST", u"F", u"BF01", 2001, 0, u"3000.25", u"", u"2500.5", u"499.75"}},
     {{u"DED_COMP_BAS_DAT", u"CUOTA", u"2500.5"}, {u"DED_COMP_BAS_DAT", u"APLICADO", u"2500.5"}},
     {}},
    // A loss year: no positive base, nothing to compensate.
    {"compensacion_sin_base",
     {{u"COR_G", u"C22", u"700"}, {u"DED_COMP_BAS", u"APLICACION", u"A"}},
     {{u"DED_COMP_BAS_LST", u"F", u"BF01", 2001, 0, u"3000", u"", u"", u"3000"}},
     {{u"DED_COMP_BAS_DAT", u"CUOTA", u""}, {u"DED_COMP_BAS_DAT", u"APLICADO", u""}},
     {}},
    // Applied by hand beyond the maximum: the amounts stand as typed and the
    // check of the kind says so.
    {"compensacion_manual_excesiva",
     {{u"COR_G", u"C00", u"1000"}, {u"DED_COMP_BAS", u"APLICACION", u"M"}},
     {{u"DED_COMP_BAS_LST", u"F", u"BF01", 2001, 0, u"3000", u"1500", u"1500", u"1500"}},
     {{u"DED_COMP_BAS_DAT", u"CUOTA", u"1000"}, {u"DED_COMP_BAS_DAT", u"APLICADO", u"1500"}},
     {u"DED_COMP_BAS 1"_s}},
    // Double taxation within a full quota of 3.250 (a base of 10.000 at
    // 32,5 %): 1999 (1.300, internal), then 2001 (1.950, international);
    // 2003 waits.
    {"doble_imposicion_por_orden",
     {{u"COR_G", u"C00", u"10000"}, {u"DED_DOB_IMP", u"APLICACION", u"A"}},
     {{u"DED_DOB_IMP_LST", u"F", u"DF01", 2003, 0, u"600", u"", u"", u"600"},
      {u"DED_DOB_IMP_LST", u"F", u"IF01", 2001, 0, u"1950", u"", u"1950", u""},
      {u"DED_DOB_IMP_LST", u"E", u"DE01", 1999, 0, u"1300", u"", u"1300", u""}},
     {{u"DED_DOB_IMP_DAT", u"CUOTA", u"3250"},
      {u"DED_DOB_IMP_DAT", u"APLICADO", u"3250"},
      {u"DED_DOB_IMP_DAT", u"APLICADO_INTERNA", u"1300"},
      {u"DED_DOB_IMP_DAT", u"APLICADO_INTERNACIONAL", u"1950"}},
     {}},
    // Deductions with limit of a net quota of 13.000 (a base of 40.000 at
    // 32,5 %): 45 % is 5.850; earlier years take 3.000; the deferral (first
    // year 2002) the 2.850 left of its 4.000, pending 1.150.
    {"con_limite_y_diferimiento",
     {{u"COR_G", u"C00", u"40000"},
      {u"DED_CON_LIM", u"APLICACION", u"A"},
      {u"DIF_CON_LIM", u"APLICACION", u"A"}},
     {{u"DED_CON_LIM_LST", u"F", u"CL37", 2000, 0, u"3000", u"", u"3000", u""},
      {u"DIF_CON_LIM_LST", u"F", u"CL37", 2001, 2002, u"4000", u"", u"2850", u"1150"}},
     {{u"DED_CON_LIM_DAT", u"CUOTA", u"5850"},
      {u"DIF_CON_LIM_DAT", u"CUOTA", u"2850"},
      {u"DIF_CON_LIM_DAT", u"PENDIENTE", u"1150"},
      {u"DED_SIN_LIM_DAT", u"CUOTA", u"7150"}},
     {}},
    // Without limit, what the deductions with limit leave of a net quota of
    // 2.600 (a base of 8.000): 2.600 - 1.170 (45 %) = 1.430; the earlier
    // years' 1.500 take it all and keep 70.
    {"sin_limite_tras_con_limite",
     {{u"COR_G", u"C00", u"8000"},
      {u"DED_CON_LIM", u"APLICACION", u"A"},
      {u"DED_SIN_LIM", u"APLICACION", u"A"}},
     {{u"DED_CON_LIM_LST", u"F", u"CL41", 2001, 0, u"5000", u"", u"1170", u"3830"},
      {u"DED_SIN_LIM_LST", u"F", u"SL44", 2002, 0, u"1500", u"", u"1430", u"70"}},
     {{u"DED_CON_LIM_DAT", u"CUOTA", u"1170"}, {u"DED_SIN_LIM_DAT", u"CUOTA", u"1430"}},
     {}},
};

class AplicacionDeducciones : public PruebaDeducciones, public ::testing::WithParamInterface<Caso> {
 protected:
  void entrar(const Caso& c) {
    poner(c.entradas);
    for (const Fila& f : c.filas)
      entorno().fila(QString::fromUtf16(f.lista), QString::fromUtf16(f.normativa), QString::fromUtf16(f.concepto),
                     f.ejercicio, QString::fromUtf16(f.generado), QString::fromUtf16(f.aplicadoAMano), f.primero);
  }
  void comprobar(const Caso& c) {
    QHash<QString, int> vistas;
    for (const Fila& f : c.filas) {
      const QString lista = QString::fromUtf16(f.lista);
      const int i = ++vistas[lista];
      SCOPED_TRACE((lista + u' ' + QString::number(i)).toStdString());
      EXPECT_EQ(entorno().lista(lista)->strValor(i, u"APLICADO"_s), QString::fromUtf16(f.aplicado));
      EXPECT_EQ(entorno().lista(lista)->strValor(i, u"PENDIENTE"_s), QString::fromUtf16(f.pendiente));
    }
    PruebaDeducciones::comprobar(c.esperados);
  }
};

// The whole-declaration calculation applies each kind in the chain, and the
// manager answers for a kind's maximum and application without a window; the
// declaration saved and opened again gives the same figures.
TEST_P(AplicacionDeducciones, LaDeclaracionAplicaCadaClaseHastaSuMaximo) {
  const Caso& c = GetParam();
  entrar(c);
  QStringList mensajes;
  for (const QString& m : entorno().CalcularDeclaracion())
    if (m.startsWith(u"DED_"_s) || m.startsWith(u"DIF_"_s) || m.startsWith(u"DETALLE"_s)) mensajes.append(m);
  EXPECT_EQ(mensajes, c.mensajes);
  comprobar(c);
  const RegistroPtr raiz = entorno().objRegistroRaiz();
  EXPECT_EQ(entorno().gestor().curLimite(raiz, u"COMPENSACION_BASES"_s, false),
            entorno().registro(u"DED_COMP_BAS_DAT"_s)->curValor(u"CUOTA"_s));
  EXPECT_EQ(entorno().gestor().booAutomatica(raiz, u"CON_LIMITE"_s, true),
            entorno().valor(u"DIF_CON_LIM"_s, u"APLICACION"_s) == u"A");
  ASSERT_TRUE(entorno().booGuardar());
  ASSERT_TRUE(entorno().booReabrir());
  entorno().CalcularDeclaracion();
  comprobar(c);
}

// A page holding the kind's master record (as the deduction list page does,
// with the records of its caller) gives the same figures for that kind.
TEST_P(AplicacionDeducciones, LaPaginaDeLaClaseCalculaLoMismo) {
  const Caso& c = GetParam();
  entrar(c);
  // The first whole calculation leaves the other kinds' figures the page reads.
  entorno().CalcularDeclaracion();
  for (const Fila& f : c.filas)
    if (QString::fromUtf16(f.aplicadoAMano).isEmpty())
      for (const RegistroPtr& fila : entorno().lista(QString::fromUtf16(f.lista))->colElementos())
        fila->EstablecerNulo(u"APLICADO"_s);
  QStringList maestros;
  for (const Fila& f : c.filas) {
    const QString maestro = QString::fromUtf16(f.lista).chopped(4);
    if (!maestros.contains(maestro)) maestros.append(maestro);
  }
  for (const QString& maestro : maestros) {
    ColeccionRegistros pagina;
    pagina.Agregar(entorno().registro(maestro));
    entorno().gestor().Calcular(pagina, entorno().objRegistroRaiz(), maestro);
  }
  comprobar(c);
}

INSTANTIATE_TEST_SUITE_P(Deducciones, AplicacionDeducciones, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace quelt::pruebas
