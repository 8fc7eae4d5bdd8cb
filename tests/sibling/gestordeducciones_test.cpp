/*
 * Checks the deductions manager against the small rule tables of the test environment: lookups,
 * cascading options, validation of an edited row, and the sharing out of the deductible maximum.
 * The fixture gives access to one declaration with a master record, DED_PRUEBA, and its list of
 * rows, and fila() makes the rows that the tests validate or insert. Expected values depend on the
 * environment's tables, so a change to those tables shows up here. The last test stands apart,
 * with an environment whose configuration is wrong on purpose.
 */
#include "entornocalculo.h"
#include "interacciongrabadora.h"

#include "sibling/coleccionregistros.h"
#include "sibling/controlcalculos.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

using Opciones = GestorDeducciones::Opciones;

class GestorDeduccionesTest : public ::testing::Test {
 protected:
  GestorDeducciones& gestor() { return entorno_.agente().objGestorDeducciones(); }
  RegistroPtr maestro() { return RegistroDatos::objRegistroDeclaracion(entorno_.raiz(), u"DED_PRUEBA"_s); }
  ListaPtr filas() { return maestro()->objLista(u"DED_PRUEBA_LST"_s); }
  // Makes a loose row from the list's own definition; it joins the declaration when a test inserts
  // it. NORMATIVA is F whatever the concept, even for BE01. Amounts are passed as text so that an
  // empty one can be told from zero.
  RegistroPtr fila(const QString& concepto, qint32 ejercicio, const QString& generado, const QString& aplicado = {}) {
    RegistroPtr f = filas()->objDefinicion()->objNuevoRegistro();
    f->strValor(u"NORMATIVA"_s, u"F"_s);
    f->strValor(u"CONCEPTO"_s, concepto);
    f->lngValor(u"EJERCICIO"_s, ejercicio);
    f->strValor(u"GENERADO"_s, generado);
    f->strValor(u"APLICADO"_s, aplicado);
    return f;
  }

  // Declared before entorno_, so it is already recording while the environment is built and until
  // after it is destroyed.
  InteraccionGrabadora grabadora_;
  EntornoCalculo entorno_;
};

}  // namespace

TEST_F(GestorDeduccionesTest, LaConfiguracionDeCadaPeticion) {
  // Empty expected names mean that the deduction is unknown: the three texts come back empty and
  // the configuration null.
  struct Caso {
    QString deduccion;
    bool diferimiento;
    QString maestro;
    QString lista;
    QString titulo;
  };
  // Names are matched without regard to case or outer blanks, as " prueba " shows. Asking for a
  // deferral picks DIF_PRUEBA where there is one and falls back on the deduction itself where
  // there is none, as with DOBLE.
  const std::vector<Caso> casos = {
      {u"PRUEBA"_s, false, u"DED_PRUEBA"_s, u"DED_PRUEBA_LST"_s, u"Deducción de prueba"_s},
      {u" prueba "_s, true, u"DIF_PRUEBA"_s, u"DIF_PRUEBA_LST"_s, u"Diferimiento de prueba"_s},
      {u"DOBLE"_s, true, u"DED_DOBLE"_s, u"DED_DOBLE_LST"_s, u"Doble imposición"_s},  // no deferral of its own
      {u"DED_PRUEBA"_s, false, u"DED_PRUEBA"_s, u"DED_PRUEBA_LST"_s, u"Deducción de prueba"_s},  // by master
      {u"OTRA"_s, false, u""_s, u""_s, u""_s},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.deduccion.toStdString());
    EXPECT_EQ(gestor().strDescripcion(c.deduccion, c.diferimiento), c.maestro);
    EXPECT_EQ(gestor().strClave(c.deduccion, c.diferimiento), c.lista);
    EXPECT_EQ(gestor().strTitulo(c.deduccion, c.diferimiento), c.titulo);
    const RegistroPtr conf = gestor().objConfiguracion(c.deduccion, c.diferimiento);
    EXPECT_EQ(conf != nullptr, !c.maestro.isEmpty());
    if (conf) {
      EXPECT_EQ(conf->strValor(u"OBJ_MAESTRO"_s), c.maestro);
    }
  }
  EXPECT_EQ(gestor().objConfiguracion(u"PRUEBA"_s, false)->strValor(u"AUTOMATICO"_s), u"S"_s);
  // A list name is converted in any case; one with no code comes back unchanged, as the next check
  // shows.
  EXPECT_EQ(gestor().strConvertirCodigo(u"dif_prueba_lst"_s), u"DPR"_s);
  EXPECT_EQ(gestor().strConvertirCodigo(u"OTRA_LST"_s), u"OTRA_LST"_s);
  entorno_.servidor().strIdioma(u"EUS"_s);
  EXPECT_EQ(gestor().strTitulo(u"PRUEBA"_s, false), u"Proba-kenkaria"_s);
}

TEST_F(GestorDeduccionesTest, LasOpcionesEnCascada) {
  EXPECT_EQ(gestor().colOpcionesTipo(u"PRUEBA"_s, false, u"NORMATIVA"_s),
            (Opciones{{u"F"_s, u"F - Normativa foral"_s}, {u"E"_s, u"E - Normativa estatal"_s}}));
  // The deferral flag narrows the choices: the same deduction offers F and E without it and just F
  // with it.
  EXPECT_EQ(gestor().colOpcionesTipo(u"PRUEBA"_s, true, u"NORMATIVA"_s), (Opciones{{u"F"_s, u"F - Normativa foral"_s}}));
  // The filter value is accepted in lower case. The options are not cut by term: XF01 is offered
  // although objConcepto refuses it for 1992 when asked for concepts still in force.
  EXPECT_EQ(gestor().colOpcionesConcepto(u"PRUEBA"_s, false, u"NORMATIVA"_s, u"f"_s),
            (Opciones{{u"BF01"_s, u"BF01 - Bases foral"_s}, {u"XF01"_s, u"XF01 - Caducada"_s}}));
  EXPECT_EQ(gestor().colOpcionesConcepto(u"DOBLE"_s, false, u"TIPO"_s, u"IN"_s),
            (Opciones{{u"DF01"_s, u"DF01 - Interna foral"_s}, {u"DE01"_s, u"DE01 - Interna estatal"_s}}));
  EXPECT_EQ(gestor().colOpcionesEjercicio(u"PRUEBA"_s, false, u"BE01"_s),
            (Opciones{{u"2001"_s, u"2001"_s}, {u"2002"_s, u"2002"_s}, {u"2003"_s, u"2003"_s}}));
  // The options start at the year asked for and run to 2003; for 1990, a year outside the
  // concept's range, the list is empty.
  EXPECT_EQ(gestor().colOpcionesPrimerEjercicio(u"PRUEBA"_s, u"BF01"_s, 2001),
            (Opciones{{u"2001"_s, u"2001"_s}, {u"2002"_s, u"2002"_s}, {u"2003"_s, u"2003"_s}}));
  EXPECT_TRUE(gestor().colOpcionesPrimerEjercicio(u"PRUEBA"_s, u"BF01"_s, 1990).isEmpty());
  EXPECT_TRUE(gestor().colOpcionesConcepto(u"PRUEBA"_s, false, u"NORMATIVA"_s, u"Z"_s).isEmpty());
}

TEST_F(GestorDeduccionesTest, LaNormativaYElConceptoDeUnAno) {
  const RegistroPtr normativa = gestor().objNormativa(u"DOBLE"_s, false, u"de01"_s);
  ASSERT_TRUE(normativa);
  EXPECT_EQ(normativa->strValor(u"NORMATIVA"_s), u"E"_s);
  EXPECT_EQ(normativa->strValor(u"TIPO"_s), u"IN"_s);
  // BF01 exists, but under PRUEBA: a concept is looked for within its own deduction.
  EXPECT_EQ(gestor().objNormativa(u"DOBLE"_s, false, u"BF01"_s), nullptr);
  struct Caso {
    QString concepto;
    qint32 ejercicio;
    qint32 primero;
    bool vigente;
    qint32 ultimo;  // 0: no concept
  };
  // The last year is the starting year plus the concept's term: BF01 gives 1998 + 15 = 2013, and
  // XF01 gives 1992 + 5 = 1997. When a first year is given the term runs from it, so 2002 + 15 =
  // 2017 for an amount of 2000. A first year earlier than the amount's own, 1999 for 2000, gives
  // no concept.
  for (const Caso& c : std::vector<Caso>{{u"BF01"_s, 1998, 0, true, 2013},
                                         {u"BF01"_s, 2003, 0, true, 0},   // not generated that year
                                         {u"XF01"_s, 1992, 0, true, 0},   // its term ended in 1997
                                         {u"XF01"_s, 1992, 0, false, 1997},
                                         {u"BF01"_s, 2000, 2002, true, 2017},
                                         {u"BF01"_s, 2000, 1999, true, 0}}) {
    SCOPED_TRACE((c.concepto + u' ' + QString::number(c.ejercicio)).toStdString());
    // A first year other than 0 also makes this a deferral request, so the last two cases read the
    // deferral's rules.
    const RegistroPtr r = gestor().objConcepto(u"PRUEBA"_s, c.primero != 0, c.concepto, c.ejercicio, c.primero, c.vigente);
    ASSERT_EQ(r != nullptr, c.ultimo != 0);
    if (r) {
      EXPECT_EQ(r->lngValor(u"EJERCICIO"_s), c.ejercicio);
      EXPECT_EQ(r->lngValor(u"ULTIMO_EJERCICIO"_s), c.ultimo);
    }
  }
}

TEST_F(GestorDeduccionesTest, ValidaLaFilaDelEditor) {
  struct Caso {
    const char* nombre;
    RegistroPtr fila;
    bool automatica;
    QStringList mensajes;  // "number:field"
  };
  // Sets the last year on a row that fila() has made, since fila() has no argument for it. The row
  // is shared, so the same one is returned.
  auto conUltimo = [&](RegistroPtr f, qint32 ultimo) {
    f->lngValor(u"ULTIMO_EJERCICIO"_s, ultimo);
    return f;
  };
  // Each faulty row breaks a single rule, so that one message is expected. The limit is exact:
  // 100.01 applied out of 100 is refused. In automatic mode 500 out of 100 passes, because the
  // applied amount is then the calculation's to set.
  const std::vector<Caso> casos = {
      {"correcta", fila(u"BF01"_s, 1999, u"100"_s, u"40"_s), false, {}},
      {"concepto de otro año", fila(u"BF01"_s, 2003, u"100"_s), false, {u"1:CONCEPTO"_s}},
      {"sin generado", fila(u"BE01"_s, 2002, u""_s), false, {u"2:GENERADO"_s}},
      {"aplicado de más", fila(u"BE01"_s, 2002, u"100"_s, u"100.01"_s), false, {u"4:APLICADO"_s}},
      {"aplicado negativo", fila(u"BE01"_s, 2002, u"100"_s, u"-1"_s), false, {u"3:APLICADO"_s}},
      {"automática", fila(u"BE01"_s, 2002, u"100"_s, u"500"_s), true, {}},
      {"último antes del año", conUltimo(fila(u"BE01"_s, 2002, u"10"_s), 2001), false, {u"5:ULTIMO_EJERCICIO"_s}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new editor and report for each case keep messages from adding up between cases.
    ColeccionRegistros editor;
    editor.Agregar(c.fila);
    InformeValidacion informe;
    // The result must agree with the report: true exactly when no message is expected.
    EXPECT_EQ(gestor().booValidarFila(editor, entorno_.raiz(), informe, true, true, false, c.automatica,
                                      u"DED_PRUEBA"_s, false),
              c.mensajes.isEmpty());
    QStringList vistos;
    for (const auto& m : informe.colMensajes()) {
      EXPECT_EQ(m.strGrupo(), u"DETALLE_DEDUCCION"_s);
      EXPECT_EQ(m.strRegistro(), u"DETALLE_DEDUCCION"_s);
      vistos.append(m.strNumero() + u':' + m.strCampo());
    }
    EXPECT_EQ(vistos, c.mensajes);
  }
  // The text comes from the validation messages like any other.
  ColeccionRegistros editor;
  editor.Agregar(fila(u"BE01"_s, 2002, u""_s));
  InformeValidacion informe;
  gestor().booValidarFila(editor, entorno_.raiz(), informe, true, false, false, false, u"DED_PRUEBA"_s);
  EXPECT_EQ(informe.objMensaje(1)->strTexto(entorno_.servidor()), u"El importe generado ha de ser mayor que cero. "_s);
}

TEST_F(GestorDeduccionesTest, LaAplicacionAutomaticaReparteElMaximoDeduciblePorAntiguedad) {
  // Position 0 adds at the end: the rows stay in the order 2002, 1999, 2003, which the row numbers
  // below rely on. They are out of order by year on purpose, so that sharing by age differs from
  // sharing by position.
  filas()->Insertar(0, fila(u"BE01"_s, 2002, u"300"_s, u"1"_s));
  filas()->Insertar(0, fila(u"BF01"_s, 1999, u"500"_s));
  filas()->Insertar(0, fila(u"BE01"_s, 2003, u"80"_s));
  maestro()->strValor(u"LIMITE"_s, u"650"_s);
  // Manual: the applied amounts are the user's; the rules compute the rest.
  maestro()->strValor(u"APLICACION"_s, u"M"_s);
  ColeccionRegistros pagina;
  pagina.Agregar(maestro());
  // GENERADO is 300 + 500 + 80 = 880, and the 1 applied by hand to the first row leaves 299 of its
  // 300 pending.
  gestor().Calcular(pagina, entorno_.raiz(), u"DED_PRUEBA"_s);
  const RegistroPtr datos = maestro()->objRegistro(u"DED_PRUEBA_DAT"_s);
  EXPECT_EQ(datos->strValor(u"GENERADO"_s), u"880"_s);
  EXPECT_EQ(datos->strValor(u"APLICADO"_s), u"1"_s);
  EXPECT_EQ(datos->strValor(u"CUOTA"_s), u"650"_s);
  EXPECT_EQ(filas()->strValor(1, u"PENDIENTE"_s), u"299"_s);
  // Automatic ("a " counts): the oldest first, up to the maximum.
  maestro()->strValor(u"APLICACION"_s, u"a "_s);
  gestor().Calcular(pagina, entorno_.raiz(), u"DED_PRUEBA"_s);
  // Of the 650 available, the 1999 row takes 500 and the 2002 row the other 150 of its 300;
  // nothing is left for 2003, whose 80 stay pending. Zero amounts read as empty text. The pending
  // total is 150 + 80 = 230.
  const std::vector<std::pair<QString, QString>> esperados = {{u"150"_s, u"150"_s}, {u"500"_s, u""_s}, {u""_s, u"80"_s}};
  for (qint32 i = 1; i <= 3; ++i) {
    EXPECT_EQ(filas()->strValor(i, u"APLICADO"_s), esperados[i - 1].first) << i;
    EXPECT_EQ(filas()->strValor(i, u"PENDIENTE"_s), esperados[i - 1].second) << i;
  }
  EXPECT_EQ(datos->strValor(u"APLICADO"_s), u"650"_s);
  EXPECT_EQ(datos->strValor(u"PENDIENTE"_s), u"230"_s);
  // The whole-declaration calculation gives the same.
  filas()->objElemento(1)->EstablecerNulo(u"APLICADO"_s);
  InformeValidacion informe;
  entorno_.agente().objControlCalculos().CalcularDeclaracion(informe, nullptr, u"0"_s);
  EXPECT_EQ(filas()->strValor(1, u"APLICADO"_s), u"150"_s);
  EXPECT_EQ(datos->strValor(u"PENDIENTE"_s), u"230"_s);
}

TEST(GestorDeducciones, UnaConfiguracionDefectuosaSeMuestra) {
  InteraccionGrabadora grabadora;
  EntornoCalculo entorno([](BaseDefinicionesPrueba& base) {
    // Replaces the configuration table with one row whose list type, LISTA, is neither of the two
    // allowed.
    base.tabla(u"DED_CONFIGURACION"_s, LectorReglas::colColumnas(LectorReglas::Clase::DeduccionesConfiguracion),
               filasDe(u"MALA | N | M | M_LST | M_DAT | MAL | LISTA | N | Mala | Txarra"_s));
  }, false);
  // Drops whatever was recorded while the environment was built, so the check below is about
  // booCargar alone.
  grabadora.limpiar();
  EXPECT_FALSE(entorno.agente().objGestorDeducciones().booCargar());
  // The manager shows nothing: its caller gets the message to show.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  const Resultado fallo = entorno.agente().objGestorDeducciones().objUltimoFallo();
  EXPECT_EQ(fallo.strTitulo(), u"Gestor de Deducciones"_s);
  EXPECT_TRUE(fallo.strMensaje().contains(u"MALA: TIPO_LISTA ha de ser NORMATIVA o TIPO"_s));
}
