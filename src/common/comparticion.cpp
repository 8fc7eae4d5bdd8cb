#include "common/comparticion.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace quelt {
namespace {

// The folder's stat when its group may write in it.
bool carpetaCompartida(const QString& rutaNativa, struct stat& carpeta) {
  const QByteArray padre = QFile::encodeName(QFileInfo(rutaNativa).absolutePath());
  return ::stat(padre.constData(), &carpeta) == 0 && S_ISDIR(carpeta.st_mode) && (carpeta.st_mode & S_IWGRP);
}

mode_t modoCompartido(mode_t actual) {
  mode_t modo = (actual & 07777) | S_IRGRP | S_IWGRP;
  if (S_ISDIR(actual)) modo |= S_IXGRP | S_ISGID;
  return modo;
}

}  // namespace

void compartirComoSuCarpeta(const QString& rutaNativa) {
  struct stat carpeta {};
  if (!carpetaCompartida(rutaNativa, carpeta)) return;
  const QByteArray ruta = QFile::encodeName(rutaNativa);
  struct stat propio {};
  // Never through a symbolic link: only what is really there is changed.
  if (::lstat(ruta.constData(), &propio) != 0 || S_ISLNK(propio.st_mode)) return;
  if (propio.st_gid != carpeta.st_gid) (void)::chown(ruta.constData(), static_cast<uid_t>(-1), carpeta.st_gid);
  // A change of group may clear the set-group-id bit: the mode goes last.
  (void)::chmod(ruta.constData(), modoCompartido(propio.st_mode));
}

void compartirComoSuCarpeta(int descriptor, const QString& rutaNativa) {
  struct stat carpeta {};
  if (descriptor < 0 || !carpetaCompartida(rutaNativa, carpeta)) return;
  struct stat propio {};
  if (::fstat(descriptor, &propio) != 0) return;
  if (propio.st_gid != carpeta.st_gid) (void)::fchown(descriptor, static_cast<uid_t>(-1), carpeta.st_gid);
  (void)::fchmod(descriptor, modoCompartido(propio.st_mode));
}

}  // namespace quelt
