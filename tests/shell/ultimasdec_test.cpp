/*
 * Drives the manager of recently used declarations against an INI and a DATOS folder in a
 * temporary directory. A new manager takes its list from the numbered Fichero and Descripcion keys
 * of the INI; registering, removing and filling the menu then change that list in memory. The list
 * goes back to the INI only when the manager is released, so a test that inspects the file first
 * lets the scope holding the manager end. The menu lands in a fake window, whose captions and
 * visibility are read by menu name and index.
 */
#include "falsos.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "shell/logic/clsgestorultimasdec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quelt::pruebas {
namespace {

class UltimasDecTest : public ::testing::Test {
 protected:
  // DATOS has to exist before crearFichero runs, because opening a QFile for writing creates the
  // file but not its folder.
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    QDir(carpeta_.path()).mkdir(QStringLiteral("DATOS"));
  }
  // The manager and the INI functions get paths passed through rutaPrograma; the QFile calls of
  // these tests use the plain path of carpeta_.
  QString ini() const { return rutaPrograma(carpeta_.filePath(QStringLiteral("QUELT_2003.INI"))); }
  QString trabajo() const { return rutaPrograma(carpeta_.path()); }
  std::unique_ptr<clsGestorUltimasDec> crear() const {
    return std::make_unique<clsGestorUltimasDec>(ini(), trabajo());
  }
  // The file stays empty: the tests need its presence in DATOS, not its content. A failed ASSERT
  // here leaves this helper only, and the calling test goes on.
  void crearFichero(const QString& nombre) {
    QFile f(carpeta_.filePath(QStringLiteral("DATOS/") + nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Positions count from 1, so the loop includes lngNumEntradas() itself; the result runs from the
  // newest entry to the oldest.
  static QStringList ficheros(const clsGestorUltimasDec& g) {
    QStringList lista;
    for (qint16 i = 1; i <= g.lngNumEntradas(); ++i) lista << g.strObtenerDeclaracion(i);
    return lista;
  }

  // Deleted with its content when the fixture goes, so no test sees the INI of another.
  QTemporaryDir carpeta_;
};

TEST_F(UltimasDecTest, SieteGuardadasMuestranYConservanLasSeisMasRecientesEntreArranques) {
  {
    auto g = crear();
    for (int i = 1; i <= 7; ++i) {
      // The file must really exist, since CargarMenu drops entries whose declaration is gone from
      // DATOS.
      const QString f = QStringLiteral("2003AAA") + QString::number(i) + QStringLiteral(".S03");
      crearFichero(f);
      g->RegistrarDeclaracion(f, QStringLiteral("Empresa ") + QString::number(i));
    }
    Registro r;
    // The menu shows the six most recent, newest first.
    VentanaFalsa v(nullptr, r);
    g->CargarMenu(v);
    for (int i = 1; i <= 6; ++i) {
      // Entry i sits at menu index i + 1 and shows company 8 - i: entry 1 is at index 2 with
      // "Empresa 7", entry 6 at index 7 with "Empresa 2".
      const auto e = v.menus.value({QStringLiteral("mnuDeclaracion"), i + 1});
      EXPECT_EQ(e.caption, QString::number(i) + QStringLiteral(".- Empresa ") +
                               QString::number(8 - i));
      EXPECT_TRUE(e.visible);
    }
    // Index 8 follows the six entries and is shown as long as the list has something in it.
    EXPECT_TRUE(v.menus.value({QStringLiteral("mnuDeclaracion"), 8}).visible);
  }
  // Released: only the six most recent were written.
  EXPECT_EQ(strLeerIni(ini(), QStringLiteral("Declaraciones"), QStringLiteral("Fichero1"), {}),
            QStringLiteral("2003AAA7.S03"));
  EXPECT_EQ(strLeerIni(ini(), QStringLiteral("Declaraciones"), QStringLiteral("Descripcion6"), {}),
            QStringLiteral("Empresa 2"));
  // Looks for the key itself, since reading a missing key and an empty one could give the same
  // text.
  EXPECT_FALSE(clavesIni(ini(), QStringLiteral("Declaraciones"))
                   .contains(QStringLiteral("Fichero7"), Qt::CaseInsensitive));
  // The second pass reads the INI after another manager has loaded and released it, so the order
  // must survive a start in which nothing is registered.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    auto g = crear();
    EXPECT_EQ(ficheros(*g), (QStringList{QStringLiteral("2003AAA7.S03"), QStringLiteral("2003AAA6.S03"),
                                         QStringLiteral("2003AAA5.S03"), QStringLiteral("2003AAA4.S03"),
                                         QStringLiteral("2003AAA3.S03"), QStringLiteral("2003AAA2.S03")}))
        << "start " << vuelta;
  }
}

TEST_F(UltimasDecTest, RegistrarMueveAlPrincipioConElNombreEnMayusculasYLaUltimaDescripcion) {
  auto g = crear();
  g->RegistrarDeclaracion(QStringLiteral("2003ABCD.S03"), QStringLiteral("Primera"));
  g->RegistrarDeclaracion(QStringLiteral("2003EFGH.S03"), QStringLiteral("Otra"));
  // Blanks and case are ignored in the comparison, so this is the first entry again: it moves to
  // the front with its new description, and the list keeps two entries.
  g->RegistrarDeclaracion(QStringLiteral(" 2003abcd.s03 "), QStringLiteral("Nueva"));
  EXPECT_EQ(ficheros(*g), (QStringList{QStringLiteral("2003ABCD.S03"), QStringLiteral("2003EFGH.S03")}));
  QString f, d;
  g->ObtenerDatos(1, f, d);
  EXPECT_EQ(d, QStringLiteral("Nueva"));
  // An empty company name neither registers nor moves.
  g->RegistrarDeclaracion(QStringLiteral("2003EFGH.S03"), QString());
  g->RegistrarDeclaracion(QStringLiteral("2003ZZZZ.S03"), QString());
  EXPECT_EQ(ficheros(*g), (QStringList{QStringLiteral("2003ABCD.S03"), QStringLiteral("2003EFGH.S03")}));
  // With two entries, 3 is the first position past the end and 7 lies beyond the six that are
  // kept. f and d still hold entry 1 when the loop starts, so ObtenerDatos has to clear them.
  for (qint16 n : {qint16(0), qint16(3), qint16(7), qint16(-1)}) {
    EXPECT_TRUE(g->strObtenerDeclaracion(n).isEmpty()) << n;
    g->ObtenerDatos(n, f, d);
    EXPECT_TRUE(f.isEmpty() && d.isEmpty()) << n;
  }
  // Position 5 does not exist and changes nothing; removing position 1 then leaves 2003EFGH.S03
  // alone.
  g->EliminarEntrada(5);
  g->EliminarEntrada(1);
  EXPECT_EQ(ficheros(*g), QStringList{QStringLiteral("2003EFGH.S03")});
}

TEST_F(UltimasDecTest, LeeLosParesDelIniSaltandoLosIncompletos) {
  const QString s = QStringLiteral("Declaraciones");
  EscribirIni(ini(), s, QStringLiteral("Fichero1"), QStringLiteral("uno.s03"));
  EscribirIni(ini(), s, QStringLiteral("Descripcion1"), QStringLiteral("Uno"));
  EscribirIni(ini(), s, QStringLiteral("Fichero2"), QStringLiteral("dos.s03"));
  EscribirIni(ini(), s, QStringLiteral("Fichero3"), QStringLiteral("tres.s03"));
  EscribirIni(ini(), s, QStringLiteral("Descripcion3"), QStringLiteral("Tres"));
  // The same file as pair 1 in capitals. Pair 1 gives way to pair 4, which is why UNO.S03 comes
  // after TRES.S03.
  EscribirIni(ini(), s, QStringLiteral("Fichero4"), QStringLiteral("UNO.S03"));
  EscribirIni(ini(), s, QStringLiteral("Descripcion4"), QStringLiteral("Uno otra vez"));
  auto g = crear();
  // Pair 2 lacks its description; a file named twice keeps its later place.
  EXPECT_EQ(ficheros(*g), (QStringList{QStringLiteral("TRES.S03"), QStringLiteral("UNO.S03")}));
}

TEST_F(UltimasDecTest, UnFicheroBorradoSaleDelMenuYSinEntradasSeOcultanLosElementos) {
  auto g = crear();
  crearFichero(QStringLiteral("A.S03"));
  g->RegistrarDeclaracion(QStringLiteral("A.S03"), QStringLiteral("A & B, S.L."));
  // Never created on disk. Registered last, it would head the menu; once CargarMenu drops it,
  // A.S03 takes number 1 at index 2.
  g->RegistrarDeclaracion(QStringLiteral("GONE.S03"), QStringLiteral("Borrada"));
  Registro r;
  VentanaFalsa v(nullptr, r);
  g->CargarMenu(v);
  EXPECT_EQ(ficheros(*g), QStringList{QStringLiteral("A.S03")});
  // A single & in a menu caption marks the shortcut letter, so the company's own is doubled to be
  // shown as text.
  EXPECT_EQ(v.menus.value({QStringLiteral("mnuDeclaracion"), 2}).caption,
            QStringLiteral("1.- A && B, S.L."));
  ASSERT_TRUE(QFile::remove(carpeta_.filePath(QStringLiteral("DATOS/A.S03"))));
  // The same window is filled again, so the items shown by the first call have to be hidden, not
  // merely left out.
  g->CargarMenu(v);
  for (int i = 2; i <= 8; ++i)
    EXPECT_FALSE(v.menus.value({QStringLiteral("mnuDeclaracion"), i}).visible) << i;
}

// Released, the manager writes the INI only when what it keeps differs
// from what the INI said: without a change the file is not touched (its time
// stays); a new entry, a new description, an entry dropped or a name put in
// capitals writes it.
TEST_F(UltimasDecTest, ElIniSoloSeReescribeCuandoCambiaLoQueGuarda) {
  const QString s = QStringLiteral("Declaraciones");
  struct Caso {
    const char* nombre;
    const char* fichero1;  // as the INI holds it before
    std::function<void(clsGestorUltimasDec&)> uso;
    const char* despues;   // Fichero1 afterwards; empty: the INI untouched
  };
  // "(vacio)" stands for an INI that was written and no longer has a Fichero1; an empty text
  // already means that it was not written.
  const Caso casos[] = {
      {"sin uso", "A.S03", [](clsGestorUltimasDec&) {}, ""},
      {"el menu con su fichero", "A.S03",
       [](clsGestorUltimasDec& g) {
         Registro r;
         VentanaFalsa v(nullptr, r);
         g.CargarMenu(v);
       },
       ""},
      {"la misma otra vez", "A.S03", [](clsGestorUltimasDec& g) { g.RegistrarDeclaracion(QStringLiteral("A.S03"), QStringLiteral("Uno")); }, ""},
      {"otra descripcion", "A.S03", [](clsGestorUltimasDec& g) { g.RegistrarDeclaracion(QStringLiteral("A.S03"), QStringLiteral("Otra")); },
       "A.S03"},
      {"una nueva", "A.S03", [](clsGestorUltimasDec& g) { g.RegistrarDeclaracion(QStringLiteral("B.S03"), QStringLiteral("Dos")); }, "B.S03"},
      {"una quitada", "A.S03", [](clsGestorUltimasDec& g) { g.EliminarEntrada(1); }, "(vacio)"},
      {"el nombre en minusculas", "a.s03", [](clsGestorUltimasDec&) {}, "A.S03"},
  };
  const QString nativo = carpeta_.filePath(QStringLiteral("QUELT_2003.INI"));
  // A time far in the past cannot be confused with that of a write made during the test.
  const QDateTime antes = QDateTime::currentDateTime().addDays(-30);
  // Without this file the menu case would drop its entry, and that change would write the INI.
  crearFichero(QStringLiteral("A.S03"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Starting from no file keeps the second pair written by "una nueva" out of the cases after
    // it.
    QFile::remove(nativo);
    ASSERT_TRUE(EscribirIni(ini(), s, QStringLiteral("Fichero1"), QString::fromLatin1(c.fichero1)));
    ASSERT_TRUE(EscribirIni(ini(), s, QStringLiteral("Descripcion1"), QStringLiteral("Uno")));
    {
      // ReadWrite keeps the content, while WriteOnly alone would truncate the INI just prepared.
      // The file is closed before the manager opens it.
      QFile f(nativo);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    {
      // The block ends the manager's life, and with it any write, before the file time is read.
      auto g = crear();
      c.uso(*g);
    }
    const QString despues = QString::fromLatin1(c.despues);
    const bool tocado = QFileInfo(nativo).lastModified() != antes;
    EXPECT_EQ(tocado, !despues.isEmpty());
    const QString fichero1 = strLeerIni(ini(), s, QStringLiteral("Fichero1"), {});
    EXPECT_EQ(fichero1, despues.isEmpty() ? QString::fromLatin1(c.fichero1)
                        : despues == u"(vacio)" ? QString()
                                                : despues);
  }
}

}  // namespace
}  // namespace quelt::pruebas
