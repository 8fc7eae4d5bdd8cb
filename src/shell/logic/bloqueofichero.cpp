/*
 * Takes a file lock by opening the file, locking the descriptor without waiting and then checking
 * that the path still names the file that was locked. The open descriptor is the lock: keeping it
 * holds the lock and closing it gives it up. Writing and removal work on the file held at that
 * moment.
 */
#include "shell/logic/bloqueofichero.h"

#include "common/comparticion.h"
#include "common/textosprograma.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelt {
namespace {

// A previous holder may remove the file between our open and our lock; a
// fresh file then stands under the name. A few rounds settle any such race.
constexpr int kIntentos = 8;

QString descripcion(int numero) { return QString::fromLocal8Bit(std::strerror(numero)); }

// Device and inode together identify a file, so a file recreated under the same name compares as
// different.
bool mismoFichero(int descriptor, const QByteArray& ruta) {
  struct stat abierto {};
  struct stat enCarpeta {};
  return ::fstat(descriptor, &abierto) == 0 && ::stat(ruta.constData(), &enCarpeta) == 0 &&
         abierto.st_dev == enCarpeta.st_dev && abierto.st_ino == enCarpeta.st_ino;
}

}  // namespace

BloqueoFichero::~BloqueoFichero() { soltar(); }

BloqueoFichero::Resultado BloqueoFichero::tomar(const QString& rutaNativa, Modo modo, bool crear) {
  soltar();
  error_.clear();
  const QByteArray ruta = QFile::encodeName(rutaNativa);
  for (int intento = 0; intento < kIntentos; ++intento) {
    // Opened for reading and writing even for a shared lock, since an exclusive one needs write
    // access and escribir writes through the same descriptor.
    const int descriptor = ::open(ruta.constData(), O_RDWR | O_CLOEXEC | (crear ? O_CREAT : 0), 0666);
    if (descriptor < 0) {
      // errno is copied at once because later calls may overwrite it.
      const int numero = errno;
      error_ = descripcion(numero);
      return numero == ENOENT || numero == ENOTDIR ? Resultado::Ausente : Resultado::Error;
    }
    // Zero-filling matters: the open-file-description lock requires l_pid to be 0, and a zero
    // start and length cover the whole file.
    struct flock cerrojo {};
    cerrojo.l_type = modo == Modo::Exclusivo ? F_WRLCK : F_RDLCK;
    cerrojo.l_whence = SEEK_SET;
    if (::fcntl(descriptor, F_OFD_SETLK, &cerrojo) != 0) {
      const int numero = errno;
      ::close(descriptor);
      error_ = descripcion(numero);
      return numero == EAGAIN || numero == EACCES ? Resultado::Ocupado : Resultado::Error;
    }
    if (mismoFichero(descriptor, ruta)) {
      // A slot or sidecar made here is one every workstation's user opens.
      if (crear) compartirComoSuCarpeta(descriptor, rutaNativa);
      descriptor_ = descriptor;
      ruta_ = rutaNativa;
      return Resultado::Tomado;
    }
    ::close(descriptor);
    // With no creation asked, a vanished file is a final answer; otherwise the next round opens
    // whatever now has the name.
    if (!crear && !QFile::exists(rutaNativa)) return Resultado::Ausente;
  }
  error_ = strTextoPrograma(QStringLiteral("FICHEROS"), 7).arg(rutaNativa);
  return Resultado::Error;
}

bool BloqueoFichero::escribir(const QByteArray& contenido) {
  // Truncating first keeps old text from surviving: "AB" written over "12345" would otherwise
  // leave "AB345".
  if (descriptor_ < 0 || ::ftruncate(descriptor_, 0) != 0) return false;
  return ::pwrite(descriptor_, contenido.constData(), static_cast<size_t>(contenido.size()), 0) == contenido.size();
}

void BloqueoFichero::soltar() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  ruta_.clear();
}

void BloqueoFichero::borrarYSoltar() {
  // The name goes before the lock does, so whoever gets the lock next on the old file fails the
  // identity check and tries again.
  if (descriptor_ >= 0) ::unlink(QFile::encodeName(ruta_).constData());
  soltar();
}

}  // namespace quelt
