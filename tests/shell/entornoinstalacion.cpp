/*
 * Builds a temporary program folder for installation tests and plays back scripted answers to the
 * installation questions. SetUp creates the folder, puts it in force, then fills it with a work
 * file and a real lock database; preparar hands those same paths to the object under test. Every
 * path is derived from the one temporary folder, so a test can compare files and INI keys
 * afterwards without touching a real installation.
 */
#include "entornoinstalacion.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "store/basebloqueos.h"
#include "shell/logic/modelorutabd.h"

#include <QDir>
#include <QFile>

namespace quelt::pruebas {

// The whole content of the work file: it can be compared byte for byte, but not opened as a
// database.
const QByteArray EntornoInstalacion::kObraTrabajo = "base de trabajo del programa";

// The count goes up before the script is looked at, so questions asked after redes has run out are
// counted too.
bool DialogosGuion::booRed() {
  ++vecesRed;
  if (redes.empty()) return false;
  const bool r = redes.front();
  redes.pop_front();
  return r;
}

// The answer is taken off the script before it is judged. A folder that ModeloRutaBD refuses
// therefore looks like a cancel, and the next call moves on to the next entry.
std::optional<QString> DialogosGuion::strRutaRed() {
  ++vecesRuta;
  if (rutas.empty()) return std::nullopt;
  const std::optional<QString> r = rutas.front();
  rutas.pop_front();
  if (!r) return std::nullopt;
  ModeloRutaBD modelo;
  if (!modelo.booAceptar(*r)) return std::nullopt;
  return modelo.strRuta();
}

void EntornoInstalacion::SetUp() {
  ASSERT_TRUE(temporal_.isValid());
  ASSERT_TRUE(QDir(temporal_.path()).mkpath(QStringLiteral("Programa")));
  establecerCarpetaPrograma(programa());
  escribir(trabajoPrograma(), kObraTrabajo);
  ASSERT_TRUE(crearBaseBloqueos(redPrograma()));
}

// Runs before temporal_ is destroyed, so the program folder in force never points at a deleted
// directory.
void EntornoInstalacion::TearDown() { establecerCarpetaPrograma(QString()); }

QString EntornoInstalacion::raiz() const { return rutaPrograma(temporal_.path()); }
QString EntornoInstalacion::programa() const { return strComponerRuta(raiz(), QStringLiteral("Programa")); }
QString EntornoInstalacion::ini() const { return strComponerRuta(programa(), QStringLiteral("QUELT_2003.ini")); }
QString EntornoInstalacion::trabajoPrograma() const { return strComponerRuta(programa(), QStringLiteral("QUELTW03.MDB")); }
QString EntornoInstalacion::redPrograma() const { return strComponerRuta(programa(), QStringLiteral("QV03RED.mdb")); }

void EntornoInstalacion::preparar(ClsConfInstalacion& conf) const {
  conf.AgregarArchivosRed(trabajoPrograma());
  conf.AgregarArchivosRed(QString());  // ignored
  conf.AgregarArchivosRed(redPrograma());
  conf.setStrFicheroINI(ini());
}

QByteArray EntornoInstalacion::leer(const QString& ruta) {
  QFile f(rutaNativa(ruta));
  // The marker tells a file that cannot be opened from an empty one, which gives an empty array.
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("(sin fichero)");
  return f.readAll();
}

void EntornoInstalacion::escribir(const QString& ruta, const QByteArray& contenido) {
  // QFile does not create missing directories when it opens a file for writing.
  QDir().mkpath(rutaNativa(strExtraerRuta(ruta)));
  QFile f(rutaNativa(ruta));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(contenido);
}

QString EntornoInstalacion::leerIni(const char* clave) const {
  return strLeerIni(ini(), QStringLiteral("Instalacion"), QString::fromUtf8(clave), QStringLiteral("(ausente)"));
}

}  // namespace quelt::pruebas
