/*
 * Runs the rules of the program's own database end to end, then the checker that guards their
 * sources. The first test opens the database, hands the server to the agent, loads deductions,
 * calculations and record definitions, and calculates a small declaration. Order matters there:
 * the server is open before the agent loads from it, and the declaration is attached before it is
 * calculated. The second test checks a temporary copy of the definitions before and after two bad
 * rules are appended.
 */
#include "interacciongrabadora.h"
#include "rutas.h"

#include "generadordefiniciones.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;


TEST(DefinicionesReglas, ElProgramaCargaSusReglasYLasAplica) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  servidor.objBDLectura().strRuta(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
  ASSERT_TRUE(servidor.objBDLectura().booAbrir());
  AgenteControl agente;
  agente.objServidor(&servidor);
  EXPECT_TRUE(agente.objGestorDeducciones().booCargar());
  EXPECT_TRUE(agente.objControlCalculos().booCargar());
  EXPECT_TRUE(agente.objControlCalculos().objGestorDefRegistros().booCargar(servidor.objBDLectura()));
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();

  // The import of last year's deductions finds this year's rules.
  const GestorDeducciones& deducciones = agente.objGestorDeducciones();
  EXPECT_EQ(deducciones.strConvertirCodigo(deducciones.strClave(u"COMPENSACION_BASES"_s, false)), u"COMP_BAS"_s);
  const RegistroPtr concepto = deducciones.objConcepto(u"COMPENSACION_BASES"_s, false, u"BF01"_s, 2002, 0, false);
  ASSERT_TRUE(concepto);
  EXPECT_EQ(concepto->lngValor(u"EJERCICIO"_s), 2002);
  EXPECT_EQ(deducciones.objNormativa(u"DOBLE_IMPOSICION"_s, false, u"IE01"_s)->strValor(u"NORMATIVA"_s), u"E"_s);

  auto declaracion = std::make_shared<DatosDeclaracion>(servidor);
  agente.objDeclaracion(declaracion);
  const RegistroPtr raiz = declaracion->objRegistroRaiz();
  RegistroDatos::objRegistroDeclaracion(raiz, u"REG_FIS"_s)->booValor(u"SOC_PATR"_s, true);
  // This CIF is meant to fail its check: the calculation must leave exactly one message, and
  // messages are numbered from 1.
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s)->strValor(u"CIF"_s, u"B12345670"_s);
  InformeValidacion informe;
  agente.objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
  EXPECT_TRUE(declaracion->booEstado14());
  ASSERT_EQ(informe.lngNumMensajes(), 1);
  EXPECT_EQ(informe.objMensaje(1)->strTexto(servidor), u"El N.I.F. de la entidad declarante no es correcto. "_s);
  // The message is turned into text on request, so the same objMensaje(1) reads in Basque after
  // the switch, with no second calculation.
  servidor.strIdioma(u"EUS"_s);
  EXPECT_EQ(informe.objMensaje(1)->strTexto(servidor), u"Entitate aitortzailearen IFZ ez da zuzena. "_s);
  agente.objDeclaracion(nullptr);
}

TEST(DefinicionesReglas, ElGeneradorRechazaUnaReglaDefectuosa) {
  QTemporaryDir dir;
  const QString carpeta = dir.filePath(u"definitions"_s);
  ASSERT_TRUE(pruebas::copiarDefiniciones(carpeta));
  // The copy must pass untouched, so that the errors found later come from the appended rules.
  EXPECT_EQ(GeneradorDefiniciones::Comprobar(carpeta), QStringList());
  QFile f(carpeta + u"/rules/REGLAS_FORMULAS/comun.tsv"_s);
  ASSERT_TRUE(f.open(QIODevice::Append));
  // The line numbers 4 and 5 expected below hold while comun.tsv has three lines and ends in a
  // newline; adding a rule to it shifts both.
  f.write("DAT_IDEN_EMP_G.CIF\tSUMA\tREG_FIS.SOC_PATR\n"
          "REG_FIS.NO_HAY\tSUMA\tREG_FIS.SOC_PATR -\n");
  // Closing writes out the buffered lines before Comprobar reads the file.
  f.close();
  const QStringList errores = GeneradorDefiniciones::Comprobar(carpeta);
  EXPECT_TRUE(errores.contains(u"definitions/rules/REGLAS_FORMULAS/comun.tsv:4: DAT_IDEN_EMP_G.CIF no es un número"_s))
      << errores.join(u'\n').toStdString();
  EXPECT_TRUE(errores.contains(u"definitions/rules/REGLAS_FORMULAS/comun.tsv:5: signo sin término en: REG_FIS.SOC_PATR -"_s))
      << errores.join(u'\n').toStdString();
}
