/*
 * Checks the table that leads accounts to boxes, first as shipped and then with a user's file
 * loaded over it. The first test crosses each row with the print master and with the fields the
 * rule files compute. The second runs the same lookups before and after the user's file, then
 * loads a damaged one, so its steps depend on the order of the loads.
 */
#include "importacionpgc.h"
#include "rutas.h"

#include "output/print_engine/iimpresion.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/registrodatos.h"
#include "tablacuentas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The fields some formula computes ("ACTIVO_200.TOTAL"), from the rules.
QSet<QString> camposCalculados() {
  QSet<QString> destinos;
  QDirIterator it(QDir(carpetaFuentes()).filePath(u"definitions/rules/REGLAS_FORMULAS"_s), {u"*.tsv"_s}, QDir::Files);
  while (it.hasNext()) {
    QFile f(it.next());
    // An unreadable file is skipped here; the caller's check for an empty set catches the case
    // where no rules were read.
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n'))
      if (!linea.startsWith(u'#')) destinos.insert(linea.section(u'\t', 0, 0).trimmed().toUpper());
  }
  // Names are in upper case, as the test builds its own, because the set compares them exactly.
  return destinos;
}

class TablaCuentasPGC : public ImportacionPGC {};

TEST_F(TablaCuentasPGC, CadaCuentaVaAUnaCasillaQueSeTecleaEnSuModelo) {
  kx03::TablaCuentas tabla;
  ASSERT_TRUE(tabla.booCargar(QDir(programa_).filePath(u"_PGC/KX03_CUENTAS.TXT"_s)))
      << tabla.errores().join(u'\n').toStdString();
  const QSet<QString> calculados = camposCalculados();
  ASSERT_FALSE(calculados.isEmpty());
  iImpresion* impresion = aplicacion()->objBoundaryMain->objGesImpresion();
  int filas = 0;
  for (const auto& [modelo, cuenta, destino] : tabla.colFilas()) {
    ++filas;
    const QString donde = modelo + u' ' + cuenta;
    const RegistroPtr maestro = impresion->objDatoMaestro_PorPartida(modelo, static_cast<qint32>(destino.partida));
    ASSERT_TRUE(maestro) << donde.toStdString();
    const QString campo = maestro->strValor(u"NOMBRE"_s).toUpper() + u'.' + maestro->strValor(u"CAMPO"_s).toUpper();
    // A computed box would lose the amount at the next calculation.
    EXPECT_FALSE(calculados.contains(campo)) << donde.toStdString() << " -> " << campo.toStdString();
    EXPECT_EQ(maestro->strValor(u"TIPO"_s), u"IM"_s) << donde.toStdString();
  }
  // The loop would pass on an empty table, so a minimum of rows is required too.
  EXPECT_GT(filas, 300);
  EXPECT_TRUE(tabla.booTieneModelo(u"200"_s));
  EXPECT_TRUE(tabla.booTieneModelo(u"201"_s));
}

TEST_F(TablaCuentasPGC, LaCuentaMasLargaGanaYLaTablaDelUsuarioSustituye) {
  QTemporaryDir carpeta;
  const QString usuario = carpeta.filePath(u"USUARIO.TXT"_s);
  QFile f(usuario);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("MODELO\tCUENTA\tPARTIDA\tSIGNO\n200\t430\t20153\t+\n200\t4309\t20151\t+\n");
  // Closing flushes the rows to disk before the table reads the file by its path.
  f.close();
  kx03::TablaCuentas tabla;
  ASSERT_TRUE(tabla.booCargar(QDir(programa_).filePath(u"_PGC/KX03_CUENTAS.TXT"_s)));
  struct Caso {
    const char* cuenta;
    qint64 antes;
    qint64 despues;
  };
  // 4300001 begins with 430 but not with 4309, so it follows the user's 430 to 20153. 43090 begins
  // with both: it goes to 20150 while only 430 matches and to 20151 once 4309 is there. 2821 is
  // not in the user's file and keeps 20076; 282 is shorter than 2821 and finds nothing, written as
  // 0.
  const Caso casos[]{{"430", 20150, 20153}, {"4300001", 20150, 20153}, {"43090", 20150, 20151}, {"2821", 20076, 20076},
                     {"282", 0, 0}};
  for (const Caso& c : casos) {
    kx03::DestinoCuenta d;
    EXPECT_EQ(tabla.booBuscar(u"200"_s, QString::fromLatin1(c.cuenta), d) ? d.partida : 0, c.antes) << c.cuenta;
  }
  // Loaded into the same object, so the shipped rows stay underneath the user's.
  ASSERT_TRUE(tabla.booCargar(usuario));
  for (const Caso& c : casos) {
    kx03::DestinoCuenta d;
    EXPECT_EQ(tabla.booBuscar(u"200"_s, QString::fromLatin1(c.cuenta), d) ? d.partida : 0, c.despues) << c.cuenta;
  }
  // A damaged row refuses the whole file and keeps what was loaded.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("MODELO\tCUENTA\tPARTIDA\tSIGNO\n200\t572\t20150\t+\n200\tX\t1\t*\n");
  f.close();
  EXPECT_FALSE(tabla.booCargar(usuario));
  EXPECT_TRUE(tabla.errores().join(u'\n').contains(u":3:"_s)) << tabla.errores().join(u'\n').toStdString();
  kx03::DestinoCuenta d;
  ASSERT_TRUE(tabla.booBuscar(u"200"_s, u"572"_s, d));
  EXPECT_EQ(d.partida, 20244);
}

}  // namespace
}  // namespace quelt::pruebas
