#include "common/rutas.h"

#include "common/clavetexto.h"
#include "common/comparticion.h"
#include "common/errorcomun.h"
#include "common/textosprograma.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSaveFile>

#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace quelt {
namespace {

const QChar kBarra = u'\\';

QString& carpetaProgramaFijada() {
  static QString carpeta;
  return carpeta;
}

// The file-name part of a path, before trimming.
QString parteFichero(const QString& ruta) {
  const QString r = ruta.trimmed();
  return r.mid(r.lastIndexOf(kBarra) + 1).trimmed();
}

bool esAscii(const char* texto) {
  for (; *texto; ++texto)
    if (static_cast<unsigned char>(*texto) >= 0x80) return false;
  return true;
}

// Finds an entry of a folder whose name equals nombre without regard to case.
QString buscarSinMayusculas(const QString& carpeta, const QString& nombre) {
  // Every INI read and every file touched comes here when its path is
  // written in other letters than the file's: the system's own listing is
  // read first, far cheaper than a sorted one, and decides when a single
  // entry matches.
  const QString ruta = carpeta.isEmpty() ? QStringLiteral(".") : carpeta;
  DIR* lista = ::opendir(QFile::encodeName(ruta).constData());
  if (!lista) return {};
  // Two ASCII names are equal without regard to case exactly when their
  // bytes are, so only the other entries of a big folder (/tmp, a home) are
  // decoded: one of them may still fold to the ASCII name.
  const QByteArray ascii = booAscii(nombre) ? nombre.toLatin1() : QByteArray();
  QString unica;
  int coincidencias = 0;
  while (const dirent* e = ::readdir(lista)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (!ascii.isEmpty() && esAscii(e->d_name)) {
      if (qstricmp(e->d_name, ascii.constData()) == 0 && ++coincidencias == 1)
        unica = QString::fromLatin1(e->d_name);
      continue;
    }
    const QString entrada = QFile::decodeName(e->d_name);
    if (entrada.compare(nombre, Qt::CaseInsensitive) == 0 && ++coincidencias == 1) unica = entrada;
  }
  ::closedir(lista);
  if (coincidencias <= 1) return unica;
  // Several spellings of the name: the first in the order of names.
  const QDir dir(ruta);
  const QStringList entradas =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDir::Name);
  for (const QString& entrada : entradas) {
    if (entrada.compare(nombre, Qt::CaseInsensitive) == 0) return entrada;
  }
  return {};
}

// What tells whether a folder's entries may have changed: making, removing
// or renaming an entry changes the folder's modification and change times.
struct EstadoCarpeta {
  quint64 dispositivo = 0;
  quint64 inodo = 0;
  qint64 modificado = 0;
  qint64 cambiado = 0;
  bool operator==(const EstadoCarpeta&) const = default;
};

bool leerEstado(const QByteArray& ruta, EstadoCarpeta& estado) {
  struct stat datos {};
  if (::stat(ruta.constData(), &datos) != 0) return false;
  const auto nanosegundos = [](const timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
  };
  estado = {static_cast<quint64>(datos.st_dev), static_cast<quint64>(datos.st_ino),
            nanosegundos(datos.st_mtim), nanosegundos(datos.st_ctim)};
  return true;
}

// A path found by looking names up in their folders (an INI asked for as
// "QUELT_2003.INI" and installed as "QUELT_2003.ini" is read dozens of times
// at start-up), kept with the folders it listed. While the path found is
// there and none of those folders changed, a new look-up would find the
// same path; a file renamed or removed, or another spelling made beside it,
// is looked up again (a spelling made within the same tick of the file
// system's clock as the folder's previous change shows at its next change).
// Paths not found are not kept: a file made later is found at once.
struct Resolucion {
  QString nativa;
  QByteArray codificada;  // nativa as the system takes it
  QList<QPair<QByteArray, EstadoCarpeta>> carpetas;
};

// More paths than a session asks for; past them the table starts again empty.
constexpr qsizetype kResolucionesMaximas = 512;

QMutex& cerrojoResoluciones() {
  static QMutex cerrojo;
  return cerrojo;
}

QHash<QString, Resolucion>& resoluciones() {
  static QHash<QString, Resolucion> guardadas;
  return guardadas;
}

bool sigueValida(const Resolucion& r) {
  struct stat datos {};
  if (::stat(r.codificada.constData(), &datos) != 0) return false;
  for (const auto& [carpeta, estado] : r.carpetas) {
    EstadoCarpeta ahora;
    if (!leerEstado(carpeta, ahora) || !(ahora == estado)) return false;
  }
  return true;
}

// The path with each run of "/" made one and none at its end (the root stays
// "/"): what the look-up gives when every name exists as written.
QString sinBarrasRepetidas(const QString& r) {
  if (!r.contains(QStringLiteral("//")) && (r.size() == 1 || !r.endsWith(u'/'))) return r;
  QString unida;
  unida.reserve(r.size());
  for (const QChar c : r) {
    if (c == u'/' && unida.endsWith(u'/')) continue;
    unida += c;
  }
  if (unida.size() > 1 && unida.endsWith(u'/')) unida.chop(1);
  return unida;
}

// rutaNativa's look-up, name by name. The folders listed go to `carpetas`
// with their state before the listing; `guardable` says whether every name
// was found and every such state read.
QString resolver(const QString& r, bool absoluta, QList<QPair<QByteArray, EstadoCarpeta>>& carpetas,
                 bool& guardable) {
  const QStringList partes = r.split(u'/', Qt::SkipEmptyParts);
  QString resultado = absoluta ? QStringLiteral("/") : QString();
  bool resolviendo = true;
  guardable = true;
  for (const QString& parte : partes) {
    QString nombre = parte;
    if (resolviendo && parte != QStringLiteral(".") && parte != QStringLiteral("..")) {
      const QString candidata = resultado + parte;
      if (!QFileInfo::exists(candidata)) {
        const QByteArray carpeta = QFile::encodeName(resultado.isEmpty() ? QStringLiteral(".") : resultado);
        EstadoCarpeta estado;
        if (!leerEstado(carpeta, estado)) guardable = false;
        carpetas.append({carpeta, estado});
        const QString encontrada = buscarSinMayusculas(resultado, parte);
        if (encontrada.isEmpty()) {
          resolviendo = false;
          guardable = false;
        } else {
          nombre = encontrada;
        }
      }
    }
    resultado += nombre + u'/';
  }
  if (!partes.isEmpty() && resultado.size() > 1) resultado.chop(1);
  return resultado;
}

}  // namespace

QString strComponerRuta(const QString& carpeta, const QString& nombre) {
  QString c = carpeta.trimmed();
  QString n = nombre.trimmed();
  if (c.isEmpty()) return n;
  if (!c.endsWith(kBarra)) c += kBarra;
  if (n.startsWith(kBarra)) n = n.mid(1).trimmed();
  return c + n;
}

QString strExtraerRuta(const QString& ruta) {
  const QString r = ruta.trimmed();
  const qsizetype pos = r.lastIndexOf(kBarra);
  if (pos < 0) return {};
  return r.left(pos + 1).trimmed();
}

QString strExtraerFichero(const QString& ruta) { return parteFichero(ruta); }

QString strExtraerNombre(const QString& ruta) {
  const QString fichero = parteFichero(ruta);
  const qsizetype punto = fichero.lastIndexOf(u'.');
  if (punto < 0) return fichero;
  return fichero.left(punto).trimmed();
}

QString strExtraerExtension(const QString& ruta) {
  const QString fichero = parteFichero(ruta);
  const qsizetype punto = fichero.lastIndexOf(u'.');
  if (punto < 0) return {};
  return fichero.mid(punto + 1);
}

QString strCambiarExtension(const QString& ruta, const QString& extension) {
  const QString r = ruta.trimmed();
  return strComponerRuta(strExtraerRuta(r), strExtraerNombre(r) + u'.' + extension.trimmed());
}

qint32 strBurcarCaracterDesdeElFinal(const QString& texto, const QString& caracter) {
  if (caracter.isEmpty()) return 0;
  return static_cast<qint32>(texto.lastIndexOf(caracter.at(0), -1, Qt::CaseSensitive) + 1);
}

bool booExisteFichero(const QString& ruta) {
  const QString r = ruta.trimmed();
  if (r.isEmpty()) return false;
  return QFileInfo(rutaNativa(r)).isFile();
}

bool booExisteDirectorio(const QString& ruta) {
  if (ruta.trimmed().isEmpty()) return false;
  return QFileInfo(rutaNativa(ruta)).isDir();
}

bool booQuitarAtributos(const QString& ruta) {
  if (ruta.trimmed().isEmpty()) return false;
  const QString nativa = rutaNativa(ruta);
  const QFileInfo info(nativa);
  if (!info.exists()) return false;
  return QFile::setPermissions(nativa, info.permissions() | QFileDevice::ReadOwner |
                                           QFileDevice::WriteOwner);
}

bool booBorrarFichero(const QString& ruta) {
  booQuitarAtributos(ruta);
  if (ruta.trimmed().isEmpty()) return false;
  const QString nativa = rutaNativa(ruta);
  if (!QFileInfo(nativa).isFile()) return false;
  return QFile::remove(nativa);
}

Resultado booCopiarFichero(const QString& origen, const QString& destino) {
  auto fallar = [&](const QString& descripcion) {
    return falloComun(QStringLiteral("booCopiarFichero"),
                      strTextoPrograma(QStringLiteral("FICHEROS"), 3).arg(origen, destino, descripcion));
  };
  const QString nativaOrigen = rutaNativa(origen);
  const QString nativaDestino = rutaNativa(destino);
  if (QFileInfo(nativaOrigen).isDir()) return fallar(strTextoPrograma(QStringLiteral("FICHEROS"), 4));
  QFile entrada(nativaOrigen);
  if (!entrada.open(QIODevice::ReadOnly)) return fallar(entrada.errorString());
  const QDateTime modificado = QFileInfo(nativaOrigen).lastModified();

  // Written beside the target and renamed over it at the end, so the old
  // target stays whole until the copy is complete.
  QSaveFile salida(nativaDestino);
  salida.setDirectWriteFallback(false);
  if (!salida.open(QIODevice::WriteOnly)) return fallar(salida.errorString());
  constexpr qint64 kBloque = 1 << 20;
  while (!entrada.atEnd()) {
    const QByteArray bloque = entrada.read(kBloque);
    if (bloque.isEmpty() && entrada.error() != QFileDevice::NoError) {
      const QString error = entrada.errorString();
      salida.cancelWriting();
      return fallar(error);
    }
    if (salida.write(bloque) != bloque.size()) {
      const QString error = salida.errorString();
      salida.cancelWriting();
      return fallar(error);
    }
  }
  if (!salida.commit()) return fallar(salida.errorString());
  compartirComoSuCarpeta(nativaDestino);

  QFile copia(nativaDestino);
  if (copia.open(QIODevice::Append)) copia.setFileTime(modificado, QFileDevice::FileModificationTime);
  return {};
}

bool booCrearDirectorio(const QString& ruta) {
  if (ruta.trimmed().isEmpty()) return false;
  const QString nativa = rutaNativa(ruta);
  if (QFileInfo::exists(nativa)) return false;
  if (!QDir().mkdir(nativa)) return false;
  compartirComoSuCarpeta(nativa);
  return true;
}

bool booAsegurarDirectorio(const QString& ruta) {
  // Another program may make it between the test and the attempt: what
  // counts is that it is there afterwards.
  return booExisteDirectorio(ruta) || booCrearDirectorio(ruta) || booExisteDirectorio(ruta);
}

bool booCrearRuta(const QString& ruta) {
  QString r = ruta;
  r.replace(u'/', kBarra);
  if (!r.isEmpty() && !r.endsWith(kBarra)) r += kBarra;
  QString prefijo;
  for (const QChar c : std::as_const(r)) {
    if (c == kBarra) {
      // The empty prefix of a path that begins with "\" is the root.
      const bool raiz = prefijo.isEmpty() || prefijo == QStringLiteral("\\") ||
                        prefijo == QStringLiteral("\\\\");
      if (!raiz && !booAsegurarDirectorio(prefijo)) return false;
    }
    prefijo += c;
  }
  return true;
}

QString strDirectorioWindows() {
  QString carpeta = qEnvironmentVariable("QUELT_WINDOWS_DIR").trimmed();
  if (carpeta.isEmpty()) {
    carpeta = strComponerRuta(strCarpetaPrograma(), QStringLiteral("WINDOWS"));
  } else {
    carpeta = rutaPrograma(carpeta);
  }
  return carpeta.toUpper().trimmed();
}

QString strCarpetaPrograma() {
  if (!carpetaProgramaFijada().isEmpty()) return carpetaProgramaFijada();
  return rutaPrograma(QCoreApplication::applicationDirPath());
}

QString strCarpetaDatosUsuario() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME").trimmed();
  // A relative value is not a base folder at all.
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/share");
  return rutaPrograma(QDir(base).filePath(QStringLiteral("quelt2003")));
}

void establecerCarpetaPrograma(const QString& carpeta) {
  carpetaProgramaFijada() = rutaPrograma(carpeta.trimmed());
}

QString rutaNativa(const QString& rutaPrograma) {
  QString r = rutaPrograma.trimmed();
  r.replace(kBarra, u'/');
  if (r.size() >= 2 && r.at(1) == u':' && r.at(0).isLetter()) r = u'/' + r.mid(2);
  if (r.isEmpty()) return r;

  // A path that exists as written is its own answer: every name is found
  // with its exact spelling, first of all.
  const QString escrita = sinBarrasRepetidas(r);
  struct stat datos {};
  if (::stat(QFile::encodeName(escrita).constData(), &datos) == 0) return escrita;

  // Only absolute paths are kept: a relative one depends on the current folder.
  const bool absoluta = r.startsWith(u'/');
  if (absoluta) {
    QMutexLocker bloqueo(&cerrojoResoluciones());
    const auto guardada = resoluciones().constFind(r);
    if (guardada != resoluciones().constEnd() && sigueValida(*guardada)) return guardada->nativa;
  }
  QList<QPair<QByteArray, EstadoCarpeta>> carpetas;
  bool guardable = false;
  const QString resultado = resolver(r, absoluta, carpetas, guardable);
  if (absoluta) {
    QMutexLocker bloqueo(&cerrojoResoluciones());
    if (guardable && !carpetas.isEmpty()) {
      if (resoluciones().size() >= kResolucionesMaximas) resoluciones().clear();
      resoluciones().insert(r, {resultado, QFile::encodeName(resultado), std::move(carpetas)});
    } else {
      resoluciones().remove(r);
    }
  }
  return resultado;
}

QString rutaPrograma(const QString& rutaNativa) {
  QString r = rutaNativa;
  r.replace(u'/', kBarra);
  return r;
}

}  // namespace quelt
