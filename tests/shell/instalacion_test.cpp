/*
 * Drives the first-run setup of the program with scripted dialogs and checks what it leaves in the
 * ini file and on disk. A test builds a ClsConfInstalacion over a DialogosGuion, passes it through
 * preparar() and only then asks it anything. For a network setup the two shared files must end up
 * in the chosen folder; for a local one the program folder is the work folder. The ini file
 * carries the state from one object to the next, so tests that repeat the setup delete it or rely
 * on what it holds.
 */
#include "entornoinstalacion.h"
#include "interacciongrabadora.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

using namespace quelt;
using namespace quelt::pruebas;

namespace {

using Instalacion = EntornoInstalacion;

// Differs from the content of the program's own files, so a file that was kept can be told from
// one copied over it.
const QByteArray kDeOtroPuesto = "instalado por otro puesto";

TEST_F(Instalacion, LaPrimeraVezSeEligeElTipoYSeCopianLosArchivosCompartidos) {
  const QString r = raiz();
  struct Caso {
    const char* nombre;
    // Answers to the question of type, in order: true is network, false local.
    std::vector<bool> redes;
    // Answers to the folder question, in order; nullopt is the user cancelling it.
    std::vector<std::optional<QString>> rutas;
    std::vector<std::pair<QString, QByteArray>> yaEnCarpeta;  // files there before
    QString tipo;
    QString carpeta;
    QStringList mensajes;  // "title|text"
    // How often the type is asked. Cancelling the folder asks it again, while a refused folder
    // only asks for another folder.
    int vecesRed;
  };
  const QString nueva = r + QStringLiteral("\\Red\\Nueva\\Carpeta");
  const QString hecha = r + QStringLiteral("\\Red\\Hecha");
  const QString media = r + QStringLiteral("\\Red\\Media");
  const QString unc = u'\\' + r + QStringLiteral("\\Red\\Unc");  // "\\tmp\…" names the same place here
  // A folder with both shared files is accepted and left as it is, whatever the case of their
  // names; one with just one of them is refused with a message. A final backslash and outer spaces
  // are dropped before the folder is saved, and a relative folder hangs from the program's: "
  // Datos\Red " becomes programa() + "\Datos\Red".
  const std::vector<Caso> casos = {
      {"local", {false}, {}, {}, QStringLiteral("LOCAL"), QString(), {}, 1},
      {"red en carpeta nueva", {true}, {nueva + u'\\'}, {}, QStringLiteral("RED"), nueva, {}, 1},
      {"red en carpeta ya instalada",
       {true},
       {hecha},
       {{hecha + QStringLiteral("\\QUELTW03.MDB"), kDeOtroPuesto}, {hecha + QStringLiteral("\\qv03red.MDB"), kDeOtroPuesto}},
       QStringLiteral("RED"),
       hecha,
       {},
       1},
      {"red a medias y luego otra",
       {true},
       {media, nueva},
       {{media + QStringLiteral("\\QUELTW03.MDB"), kDeOtroPuesto}},
       QStringLiteral("RED"),
       nueva,
       {QStringLiteral("KZR|La ruta indicada: ") + media + QStringLiteral(" no es válida.")},
       1},
      {"cancelar la carpeta vuelve al tipo", {true, false}, {std::nullopt}, {}, QStringLiteral("LOCAL"), QString(), {}, 2},
      {"red con nombre de estilo UNC", {true}, {unc}, {}, QStringLiteral("RED"), unc, {}, 1},
      {"red relativa a la carpeta del programa",
       {true},
       {QStringLiteral(" Datos\\Red ")},
       {},
       QStringLiteral("RED"),
       programa() + QStringLiteral("\\Datos\\Red"),
       {},
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Without the ini file the next object sees a first run again, and without the Red folder no
    // row finds files of an earlier one. Both go before the row's own files are written.
    QFile::remove(rutaNativa(ini()));
    QDir(rutaNativa(r + QStringLiteral("\\Red"))).removeRecursively();
    for (const auto& [fichero, contenido] : c.yaEnCarpeta) escribir(fichero, contenido);

    pruebas::InteraccionGrabadora grabadora;
    DialogosGuion guion;
    guion.redes.assign(c.redes.begin(), c.redes.end());
    guion.rutas.assign(c.rutas.begin(), c.rutas.end());
    ClsConfInstalacion conf(guion);
    preparar(conf);
    ASSERT_TRUE(conf.booPrimeraVez());

    EXPECT_TRUE(conf.booCompletarInstalacion());

    EXPECT_EQ(guion.vecesRed, c.vecesRed);
    QStringList mensajes;
    for (const auto& m : grabadora.mensajes()) mensajes << m.titulo + u'|' + m.texto;
    EXPECT_EQ(mensajes, c.mensajes);
    EXPECT_EQ(leerIni("TipoInstalacion"), c.tipo);
    // An absent key reads as "(ausente)", as the next check shows, so for LOCAL the empty value
    // asks for a CarpetaRed that is present but blank.
    EXPECT_EQ(leerIni("CarpetaRed"), c.carpeta);
    EXPECT_EQ(leerIni("PrimeraVez"), QStringLiteral("(ausente)"));  // start-up writes it at the end
    EXPECT_EQ(conf.strTipoInstalacion(), c.tipo);
    // The program folder keeps its own case here, unlike a network folder, and no network folder
    // may have been created.
    if (c.tipo == u"LOCAL") {
      EXPECT_EQ(conf.strCarpetaTrabajo(), programa());
      EXPECT_FALSE(QFileInfo::exists(rutaNativa(r + QStringLiteral("\\Red\\Nueva"))));
      continue;
    }
    // The work folder is reported upper-cased, and still leads to the folder.
    EXPECT_EQ(conf.strCarpetaTrabajo(), c.carpeta.toUpper());
    // The two paths are spelled differently, so the folders they reach are compared, not the
    // strings.
    EXPECT_EQ(QFileInfo(rutaNativa(conf.strCarpetaTrabajo())).canonicalFilePath(),
              QFileInfo(rutaNativa(c.carpeta)).canonicalFilePath());
    // The second condition is needed: the half-installed row also has files beforehand, but ends
    // in another folder, which gets fresh copies.
    const bool deOtro = !c.yaEnCarpeta.empty() && c.carpeta == hecha;
    EXPECT_EQ(leer(c.carpeta + QStringLiteral("\\QUELTW03.MDB")), deOtro ? kDeOtroPuesto : kObraTrabajo);
    EXPECT_EQ(leer(c.carpeta + QStringLiteral("\\QV03RED.mdb")), deOtro ? kDeOtroPuesto : leer(redPrograma()));
    // Exactly two files: a second copy beside "qv03red.MDB" under another case, or any leftover,
    // would raise the count.
    EXPECT_EQ(QDir(rutaNativa(c.carpeta)).entryList(QDir::Files).size(), 2);
  }
}

// The first shared file can be copied and the second cannot, so the first has to be removed again.
// Left behind, it would make the folder half installed, and the second attempt would be refused as
// not valid instead of failing in the copy.
TEST_F(Instalacion, UnaCopiaFallidaDejaLaCarpetaComoEstabaYVuelveAlTipo) {
  QFile::remove(rutaNativa(redPrograma()));  // the second shared file is missing
  const QString carpeta = raiz() + QStringLiteral("\\Red");
  pruebas::InteraccionGrabadora grabadora;
  DialogosGuion guion;
  // Network twice, each ending in a failed copy and a return to the question of type, then local,
  // which completes the setup.
  guion.redes = {true, true, false};
  guion.rutas = {carpeta, carpeta};
  ClsConfInstalacion conf(guion);
  preparar(conf);

  EXPECT_TRUE(conf.booCompletarInstalacion());

  // The same folder is offered twice and refused by neither attempt.
  EXPECT_EQ(guion.vecesRed, 3);
  ASSERT_EQ(grabadora.mensajes().size(), 2);
  for (const auto& m : grabadora.mensajes()) {
    EXPECT_EQ(m.titulo, QStringLiteral("Copiar Archivo de Red"));
    // Only the end is compared, because the system's description before it is not fixed.
    EXPECT_TRUE(m.texto.endsWith(QStringLiteral("\nOrigen: ") + redPrograma() + QStringLiteral("\nDestino: ") + carpeta +
                                 QStringLiteral("\\QV03RED.mdb")))
        << m.texto.toStdString();
    EXPECT_FALSE(m.texto.startsWith(u'\n'));  // the system's description comes first
  }
  EXPECT_TRUE(QDir(rutaNativa(carpeta)).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(leerIni("TipoInstalacion"), QStringLiteral("LOCAL"));
  EXPECT_EQ(leerIni("CarpetaRed"), QString());
}

TEST_F(Instalacion, DespuesDeLaPrimeraVezNoSePreguntaNada) {
  pruebas::InteraccionGrabadora grabadora;
  DialogosGuion guion;
  guion.redes = {true};
  guion.rutas = {raiz() + QStringLiteral("\\Red")};
  ClsConfInstalacion conf(guion);
  preparar(conf);
  ASSERT_TRUE(conf.booCompletarInstalacion());
  // Completing the setup does not mark the first run as done; this separate call does, and writes
  // the "N".
  ASSERT_TRUE(conf.booMarcarPrimeraVezHecha());
  EXPECT_EQ(leerIni("PrimeraVez"), QStringLiteral("N"));

  // " n " in any case still counts as done.
  EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral(" n "));
  // Has no answers because none should be needed: the second object takes type and folder from the
  // ini file that the first one wrote.
  DialogosGuion otro;
  ClsConfInstalacion segunda(otro);
  preparar(segunda);
  EXPECT_FALSE(segunda.booPrimeraVez());
  // Having nothing left to complete counts as success.
  EXPECT_TRUE(segunda.booCompletarInstalacion());
  EXPECT_EQ(otro.vecesRed, 0);
  EXPECT_EQ(segunda.strCarpetaTrabajo(), (raiz() + QStringLiteral("\\Red")).toUpper());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(Instalacion, SinPoderGuardarLaEleccionLaInstalacionNoSeDaPorHecha) {
  pruebas::InteraccionGrabadora grabadora;
  DialogosGuion guion;
  ClsConfInstalacion conf(guion);
  preparar(conf);
  // The folder NoExiste is not there, so the ini file cannot be written. The path is set after
  // preparar() so that it is the one in force.
  conf.setStrFicheroINI(raiz() + QStringLiteral("\\NoExiste\\QUELT_2003.ini"));
  ASSERT_TRUE(conf.booPrimeraVez());

  EXPECT_FALSE(conf.booCompletarInstalacion());
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes()[0].titulo, QStringLiteral("Completar Instalacion"));
  // It still counts as a first run, so a choice that was not saved is not taken as made.
  EXPECT_TRUE(conf.booPrimeraVez());
}

TEST_F(Instalacion, LaCarpetaDeTrabajoSaleDeLaSeccionInstalacion) {
  struct Caso {
    const char* tipo;        // nullptr: key absent
    const char* carpetaRed;  // nullptr: key absent
    bool esPrograma;         // the program folder (else the upper-cased CarpetaRed)
    const char* esperada;
  };
  // Type and folder are trimmed and the type is read in any case: " red " counts as RED, and its
  // folder becomes "\\SRV\DATOS\QUELT". LOCAL ignores a CarpetaRed that is present. RED without a
  // folder falls back to the program folder, but upper-cased, which a local setup does not do.
  const Caso casos[] = {
      {nullptr, nullptr, true, ""},
      {"LOCAL", "\\\\SRV\\Datos", true, ""},
      {" red ", "  \\\\srv\\Datos\\Quelt  ", false, "\\\\SRV\\DATOS\\QUELT"},
      {"RED", nullptr, false, nullptr},  // the program folder, upper-cased
  };
  DialogosGuion guion;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo ? c.tipo : "(sin tipo)");
    // Keys are only written when the row gives them, so the file has to go first or a null would
    // find the value of the row before.
    QFile::remove(rutaNativa(ini()));
    if (c.tipo) EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), QString::fromUtf8(c.tipo));
    if (c.carpetaRed)
      EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), QString::fromUtf8(c.carpetaRed));
    ClsConfInstalacion conf(guion);
    preparar(conf);
    const QString esperada =
        c.esPrograma ? programa() : (c.esperada ? QString::fromUtf8(c.esperada) : programa().toUpper());
    EXPECT_EQ(conf.strCarpetaTrabajo(), esperada);
  }
}

}  // namespace
