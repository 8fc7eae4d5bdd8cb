/*
 * Checks ServiciosAlmacenPrograma against the real definitions in QUELTR03.MDB. The fixture opens
 * them on the server's reading connection and loads the deductions manager from that server; the
 * tests then ask for rules with the manager, without it, and for the connection itself before and
 * after it closes.
 */
#include "rutas.h"

#include "program/serviciosalmacenprograma.h"
#include "sibling/conexionbd.h"
#include "sibling/gestordeducciones.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QDir>

namespace quelt::pruebas {
namespace {

// The store's questions about deduction rules, answered from the program's
// own definitions through the deductions manager.
class ServiciosAlmacenProgramaTest : public ::testing::Test {
 protected:
  // The order matters: path and read-only mode are set before the connection opens, and the
  // manager gets its server before it loads. A failed assertion here keeps the test body from
  // running.
  void SetUp() override {
    ASSERT_TRUE(servidor_.Inicializar(500));
    ConexionBD& bd = servidor_.objBDLectura();
    bd.strRuta(QDir(carpetaPrograma()).filePath(QStringLiteral("QUELTR03.MDB")));
    bd.booSoloLectura(true);
    ASSERT_TRUE(bd.booAbrir(false));
    deducciones_.objServidor(&servidor_);
    ASSERT_TRUE(deducciones_.booCargar());
  }
  void TearDown() override { servidor_.objBDLectura().Cerrar(); }

  // Declared before the manager, which receives its address, so it is destroyed after it.
  ServidorAplicaciones servidor_;
  GestorDeducciones deducciones_;
};

TEST_F(ServiciosAlmacenProgramaTest, LasReglasDeDeduccionVienenDelGestorDeDeducciones) {
  ServiciosAlmacenPrograma servicios(servidor_, &deducciones_);
  const QString compensacion = QStringLiteral("COMPENSACION_BASES");
  const auto configuracion = servicios.objConfiguracion(compensacion, false, true);
  // Stops the test before an empty result is dereferenced below.
  ASSERT_TRUE(configuracion);
  EXPECT_EQ(configuracion->strObjLista, QStringLiteral("DED_COMP_BAS_LST"));
  EXPECT_FALSE(servicios.objConfiguracion(QStringLiteral("NO_EXISTE"), false, true));

  const auto normativa = servicios.objNormativa(compensacion, false, QStringLiteral("BF01"), false);
  ASSERT_TRUE(normativa);
  EXPECT_EQ(normativa->strNormativa, QStringLiteral("F"));
  EXPECT_EQ(normativa->strCodConcepto, QStringLiteral("BF01"));
  EXPECT_FALSE(servicios.objNormativa(compensacion, false, QStringLiteral("ZZ99"), false));

  struct Caso {
    const char* concepto;
    qint32 ejercicio;
    bool hallado;
  };
  // The years test both ends of the range: BF01 is found in 1988 and 2002 but not in 1987 or 2003.
  // ZZ99 fails in 2002, a year valid for BF01, so the concept alone decides.
  for (const Caso& c : {Caso{"BF01", 2002, true}, Caso{"BF01", 1988, true}, Caso{"BF01", 1987, false},
                        Caso{"BF01", 2003, false}, Caso{"ZZ99", 2002, false}}) {
    // Names the row in a failure message, since all the rows share the same assertions.
    SCOPED_TRACE(std::string(c.concepto) + " " + std::to_string(c.ejercicio));
    const auto concepto =
        servicios.objConcepto(compensacion, false, QString::fromLatin1(c.concepto), c.ejercicio, 0, false);
    ASSERT_EQ(concepto.has_value(), c.hallado);
    if (concepto) {
      EXPECT_EQ(concepto->lngEjercicio, c.ejercicio);
    }
  }

  EXPECT_EQ(servicios.strConvertirCodigo(QStringLiteral("DED_COMP_BAS_LST")), QStringLiteral("COMP_BAS"));
  // A code with no conversion comes back unchanged.
  EXPECT_EQ(servicios.strConvertirCodigo(QStringLiteral("OTRA_LISTA")), QStringLiteral("OTRA_LISTA"));
}

// The same codes that are found with a manager give empty results here, and DED_COMP_BAS_LST,
// otherwise turned into COMP_BAS, keeps its own name.
TEST_F(ServiciosAlmacenProgramaTest, SinGestorDeDeduccionesNoSeInventaNingunaRegla) {
  ServiciosAlmacenPrograma servicios(servidor_);
  const QString compensacion = QStringLiteral("COMPENSACION_BASES");
  EXPECT_FALSE(servicios.objConfiguracion(compensacion, false, true));
  EXPECT_FALSE(servicios.objNormativa(compensacion, false, QStringLiteral("BF01"), true));
  EXPECT_FALSE(servicios.objConcepto(compensacion, false, QStringLiteral("BF01"), 2002, 0, true));
  EXPECT_EQ(servicios.strConvertirCodigo(QStringLiteral("DED_COMP_BAS_LST")), QStringLiteral("DED_COMP_BAS_LST"));
}

// The store reads the definitions through the application server's own
// connection while it is open, and never through a closed one.
TEST_F(ServiciosAlmacenProgramaTest, LasDefinicionesSeLeenPorLaConexionAbiertaDelServidor) {
  ServiciosAlmacenPrograma servicios(servidor_, &deducciones_);
  // Compares addresses: it must be the server's own connection object, not another one open on the
  // same file.
  EXPECT_EQ(servicios.objBDDefiniciones(), &servidor_.objBDLectura());
  servidor_.objBDLectura().Cerrar();
  EXPECT_EQ(servicios.objBDDefiniciones(), nullptr);
  // The base class on its own offers no connection.
  ServiciosAlmacen ninguno;
  EXPECT_EQ(ninguno.objBDDefiniciones(), nullptr);
}

}  // namespace
}  // namespace quelt::pruebas
