/*
 * Holds an exclusive flock on a file for as long as its descriptor stays open; booEnUso probes
 * with a temporary lock.
 */
#include "common/bloqueodeclaracion.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quelt {

BloqueoDeclaracion::~BloqueoDeclaracion() { Liberar(); }

bool BloqueoDeclaracion::booBloquear(const QString& rutaNativa) {
  // A flock belongs to one opening of the file, so a second object conflicts even within the same
  // process.
  Liberar();
  descriptor_ = ::open(QFile::encodeName(rutaNativa).constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) return false;
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor_);
    descriptor_ = -1;
    return false;
  }
  return true;
}

void BloqueoDeclaracion::Liberar() {
  if (descriptor_ < 0) return;
  ::flock(descriptor_, LOCK_UN);
  ::close(descriptor_);
  descriptor_ = -1;
}

bool BloqueoDeclaracion::booEnUso(const QString& rutaNativa) {
  if (!QFileInfo(rutaNativa).isFile()) return false;
  BloqueoDeclaracion prueba;
  return !prueba.booBloquear(rutaNativa);
}

}  // namespace quelt
