/*
 * Reads and writes INI values by two routes. Single-key reads share a table of parsed files, keyed
 * by native path, and reuse an entry while the file's stat data stays equal. Writes and name
 * listings load their own copy from disk and never look in the table. A write ends by dropping the
 * file's entry, so the next read parses it again. One mutex guards both the table and the count of
 * parses.
 */
#include "common/ini.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

#include "common/ficheroini.h"
#include "common/rutas.h"

namespace quelt {
namespace {

// The profile functions hand back at most 255 characters of a value.
constexpr qsizetype kLargoMaximo = 255;

// The second trim is for the cut: a value whose 255th character is a space would otherwise end in
// that space, and comes out with 254 characters or fewer.
QString recortarValor(const QString& valor) { return valor.trimmed().left(kLargoMaximo).trimmed(); }

Resultado falloIni(const FicheroIni& ini) { return Resultado::Fallo(QString(), ini.strUltimoError()); }

Resultado cargar(FicheroIni& ini, const QString& fichero) {
  if (ini.cargar(rutaNativa(fichero))) return {};
  return falloIni(ini);
}

// What identifies one state of a file on disk: a file changed by anybody
// (another program, another workstation) differs in one of them, to the
// nanosecond and even when its size stays.
struct EstadoFichero {
  bool existe = false;
  qint64 tamano = -1;
  quint64 inodo = 0;
  qint64 modificado = 0;
  qint64 cambiado = 0;
  bool operator==(const EstadoFichero&) const = default;
};

EstadoFichero estadoDe(const QString& rutaNativa) {
  struct stat datos {};
  // A failed stat gives the default state, and two default states are equal, so a path that stays
  // missing is loaded once and not again until something appears there.
  if (::stat(QFile::encodeName(rutaNativa).constData(), &datos) != 0) return {};
  const auto nanosegundos = [](const timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
  };
  return {true, static_cast<qint64>(datos.st_size), static_cast<quint64>(datos.st_ino),
          nanosegundos(datos.st_mtim), nanosegundos(datos.st_ctim)};
}

// The files already read, so that reading many keys parses a file once and
// an unreadable file gives its failure once, until it changes.
struct FicheroLeido {
  EstadoFichero estado;
  bool legible = false;
  FicheroIni ini;
};

QMutex& cerrojoLeidos() {
  static QMutex cerrojo;
  return cerrojo;
}

// To be used only under cerrojoLeidos(), and so are the iterators into it: another thread's insert
// or remove would invalidate them.
QHash<QString, FicheroLeido>& leidos() {
  static QHash<QString, FicheroLeido> ficheros;
  return ficheros;
}

qint64 lecturas = 0;  // under cerrojoLeidos()

}  // namespace

LecturaIni leerIni(const QString& fichero, const QString& seccion, const QString& clave,
                   const QString& porDefecto) {
  if (fichero.trimmed().isEmpty()) return {recortarValor(porDefecto), {}};
  const QString ruta = rutaNativa(fichero);
  // Taken before the load on purpose. If the file changes between the two, the entry keeps the
  // older state, the next read sees a difference and parses again; the other order could keep old
  // contents under the new state.
  const EstadoFichero estado = estadoDe(ruta);
  QMutexLocker bloqueo(&cerrojoLeidos());
  auto leido = leidos().find(ruta);
  if (leido == leidos().end() || !(leido->estado == estado)) {
    FicheroLeido nuevo;
    nuevo.estado = estado;
    nuevo.legible = nuevo.ini.cargar(ruta);
    ++lecturas;
    leido = leidos().insert(ruta, std::move(nuevo));
    // The failure leaves only from this branch, right after a load. Later reads find the entry
    // with legible false and fall through to the default.
    if (!leido->legible) return {recortarValor(porDefecto), falloIni(leido->ini)};
  }
  if (leido->legible) {
    // Tests whether the key was found, not whether it has text, so a key that is present but empty
    // gives "" and not the default.
    if (const auto valor = leido->ini.valor(seccion, clave)) return {recortarValor(*valor), {}};
  }
  return {recortarValor(porDefecto), {}};
}

qint64 intLecturasIni() {
  QMutexLocker bloqueo(&cerrojoLeidos());
  return lecturas;
}

EscrituraIni escribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                         const QString& valor) {
  return escribirIni(fichero, seccion, {{clave, valor}});
}

EscrituraIni escribirIni(const QString& fichero, const QString& seccion,
                         const QList<QPair<QString, QString>>& valores) {
  if (fichero.trimmed().isEmpty() || seccion.trimmed().isEmpty()) return {};
  for (const auto& [clave, valor] : valores)
    if (clave.trimmed().isEmpty()) return {};
  FicheroIni ini;
  if (Resultado carga = cargar(ini, fichero); !carga) return {false, carga};
  for (const auto& [clave, valor] : valores) ini.establecer(seccion, clave, valor);
  const bool escrito = ini.guardar(rutaNativa(fichero));
  // The lock is not held during the load and the save. The entry goes even when the save failed,
  // which costs one more parse at most.
  QMutexLocker bloqueo(&cerrojoLeidos());
  leidos().remove(rutaNativa(fichero));
  return {escrito, {}};
}

NombresIni leerSeccionesIni(const QString& fichero) {
  FicheroIni ini;
  if (fichero.trimmed().isEmpty()) return {};
  if (Resultado carga = cargar(ini, fichero); !carga) return {{}, carga};
  return {ini.secciones(), {}};
}

NombresIni leerClavesIni(const QString& fichero, const QString& seccion) {
  FicheroIni ini;
  if (fichero.trimmed().isEmpty()) return {};
  if (Resultado carga = cargar(ini, fichero); !carga) return {{}, carga};
  return {ini.claves(seccion), {}};
}

}  // namespace quelt
