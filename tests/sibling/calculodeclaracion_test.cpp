// The whole calculation of a declaration (mode "1": the rules, the
// automatic application of deductions, the states, the list of persons and
// the validations) on the program's rules, against the expected file of its
// case in tests/golden/calculo/: every value the declaration then holds,
// its states, its list of persons and every validation message in the order
// filed. The declarations are those of the print cases
// (tests/golden/impresion_<model>/declaracion.tsv): as written, with every
// deduction kind applied automatically, and with faulty rows (every list
// row keeps its key, gets a wrong tax identification number and loses its
// other values), which file many messages over many lists. An expected file
// changes only on purpose: QUELT_REGENERAR_GOLDEN=1 writes it again, then
// review the diff.

#include "declaraciontsv.h"
#include "interacciongrabadora.h"
#include "rutas.h"
#include "valoresregistro.h"

#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Every field named APLICACION, anywhere, set to the automatic application.
void aplicarAutomaticamente(const RegistroPtr& registro) {
  const DefinicionRegistro& def = *registro->objDefinicion();
  for (int i = 0; i < def.intNumCampos(); ++i) {
    if (def.objCampo(i + 1)->strNombre() == u"APLICACION"_s) registro->strValor(u"APLICACION"_s, u"A"_s);
    if (const RegistroPtr hijo = registro->objRegistroIndice(i)) aplicarAutomaticamente(hijo);
  }
}

// Every row of every list: its key kept (or given), a tax identification
// number with a wrong letter in each NIF field, every other value taken
// away.
void estropearFilas(const RegistroPtr& registro, bool esFila) {
  const DefinicionRegistro& def = *registro->objDefinicion();
  for (int i = 0; i < def.intNumCampos(); ++i) {
    const QString campo = def.objCampo(i + 1)->strNombre();
    if (def.objCampo(i + 1)->objTipo().booEscalar()) {
      if (!esFila) continue;
      if (campo == u"CLAVE_INSERCION"_s) {
        if (registro->booEsNulo(campo)) registro->strValor(campo, u"FILA_%1"_s.arg(i));
      } else if (campo.contains(u"NIF"_s)) {
        registro->strValor(campo, u"12345678A"_s);
      } else {
        registro->EstablecerNulo(campo);
      }
    } else if (const RegistroPtr hijo = registro->objRegistroIndice(i)) {
      estropearFilas(hijo, false);
    } else if (const ListaPtr lista = registro->objListaIndice(i)) {
      for (const RegistroPtr& fila : lista->colElementos()) estropearFilas(fila, true);
    }
  }
}

enum class Variante { Escrita, Automatica, FilasErroneas };

struct Caso {
  const char* modelo;
  Variante variante;
};

const char* sufijo(Variante v) {
  switch (v) {
    case Variante::Escrita: return "";
    case Variante::Automatica: return "_automatica";
    case Variante::FilasErroneas: return "_filas_erroneas";
  }
  return "";
}

class CalculoDeclaracion : public ::testing::TestWithParam<Caso> {};

TEST_P(CalculoDeclaracion, DaLosValoresYMensajesEsperados) {
  const Caso caso = GetParam();
  const QString modelo = QString::fromUtf8(caso.modelo);
  InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  servidor.objBDLectura().strRuta(QDir(carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
  ASSERT_TRUE(servidor.objBDLectura().booAbrir());
  AgenteControl agente;
  agente.objServidor(&servidor);
  ASSERT_TRUE(agente.objGestorDeducciones().booCargar());
  ASSERT_TRUE(agente.objControlCalculos().booCargar());
  auto declaracion = std::make_shared<DatosDeclaracion>(servidor);
  agente.objDeclaracion(declaracion);
  const RegistroPtr raiz = declaracion->objRegistroRaiz();
  DeclaracionTsv tsv;
  ASSERT_TRUE(tsv.booLeer(QDir(carpetaGolden(u"impresion_"_s + modelo)).filePath(u"declaracion.tsv"_s)))
      << tsv.errores().join(u'\n').toStdString();
  ASSERT_TRUE(tsv.booLlenar(raiz)) << tsv.errores().join(u'\n').toStdString();
  if (caso.variante == Variante::Automatica) aplicarAutomaticamente(raiz);
  if (caso.variante == Variante::FilasErroneas) estropearFilas(raiz, false);

  InformeValidacion informe;
  bool hayErrores = false;
  agente.objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s, &hayErrores);
  EXPECT_EQ(hayErrores, informe.lngNumMensajes() > 0);

  QStringList lineas;
  lineas << u"# states 14 15 17 18: %1 %2 %3 %4"_s.arg(declaracion->booEstado14())
                .arg(declaracion->booEstado15())
                .arg(declaracion->booEstado17())
                .arg(declaracion->booEstado18());
  lineas << u"# values"_s;
  escribirValores(raiz, {}, lineas);
  lineas << u"# persons"_s;
  if (const ListaPtr personas = declaracion->objListaPersonas())
    for (qint32 n = 1; n <= personas->lngNumElementos(); ++n)
      escribirValores(personas->objElemento(n), u"[%1]"_s.arg(n), lineas);
  lineas << u"# messages: group, number, record, field, kind, text"_s;
  for (const MensajeValidacion& m : informe.colMensajes())
    lineas << QStringList{m.strGrupo(), m.strNumero(), m.strRegistro(), m.strCampo(), QString::number(m.intTipo()),
                          m.strTextoAdicional()}
                  .join(u" | "_s);
  agente.objDeclaracion(nullptr);

  const QString esperado = QDir(carpetaGolden(u"calculo"_s))
                               .filePath(u"calculo_%1%2.txt"_s.arg(modelo, QString::fromUtf8(sufijo(caso.variante))));
  const QByteArray ahora = (lineas.join(u'\n') + u'\n').toUtf8();
  if (qEnvironmentVariableIsSet("QUELT_REGENERAR_GOLDEN")) {
    QDir().mkpath(QFileInfo(esperado).path());
    QFile f(esperado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ahora);
    return;
  }
  QFile f(esperado);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << esperado.toStdString() << " is missing (QUELT_REGENERAR_GOLDEN=1 writes it)";
  const QStringList antes = QString::fromUtf8(f.readAll()).split(u'\n');
  const QStringList despues = QString::fromUtf8(ahora).split(u'\n');
  QString diferencias;
  for (qsizetype i = 0; i < std::max(antes.size(), despues.size()); ++i)
    if (antes.value(i) != despues.value(i))
      diferencias += u"line %1\n- %2\n+ %3\n"_s.arg(i + 1).arg(antes.value(i), despues.value(i));
  EXPECT_TRUE(diferencias.isEmpty()) << esperado.toStdString() << " differs:\n" << diferencias.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modelos, CalculoDeclaracion,
                         ::testing::Values(Caso{"200", Variante::Escrita}, Caso{"200A", Variante::Escrita},
                                           Caso{"200B", Variante::Escrita}, Caso{"201", Variante::Escrita},
                                           Caso{"200", Variante::Automatica}, Caso{"201", Variante::Automatica},
                                           Caso{"200", Variante::FilasErroneas}, Caso{"201", Variante::FilasErroneas}),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           return std::string("modelo_") + info.param.modelo + sufijo(info.param.variante);
                         });

}  // namespace
}  // namespace quelt::pruebas
