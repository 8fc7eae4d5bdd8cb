#include "shell/logic/instanciaunica.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quelt {

InstanciaUnica::InstanciaUnica(QString fichero) : fichero_(std::move(fichero)) {}

InstanciaUnica::~InstanciaUnica() { liberar(); }

bool InstanciaUnica::booAdquirir() {
  if (descriptor_ >= 0) return true;
  const QByteArray ruta = QFile::encodeName(fichero_);
  // Close-on-exec: programs started later must not inherit the lock.
  int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    const bool ocupado = (errno == EWOULDBLOCK);
    ::close(fd);
    return !ocupado;
  }
  descriptor_ = fd;
  return true;
}

void InstanciaUnica::liberar() {
  if (descriptor_ < 0) return;
  // The file stays: removing it could let two copies lock two different
  // files of the same name.
  ::flock(descriptor_, LOCK_UN);
  ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace quelt
