/*
 * Makes up names for temporary files and claims each one by creating the file empty, trying up to
 * 100 names before giving up with an empty text.
 */
#include "sibling/ficherostemporales.h"

#include "common/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Atomic, so that two threads asking at once get different counts.
std::atomic<quint32> contador{0};

// Whether a file of that stem exists with any extension (or none).
bool booExisteRaiz(const QDir& carpeta, const QString& raiz) {
  return !carpeta.entryList({raiz, raiz + u".*"_s}, QDir::Files | QDir::Hidden | QDir::System,
                            QDir::NoSort)
              .isEmpty();
}

}  // namespace

QString FicherosTemporales::strPrefijoSalida() { return u"QV"_s; }

QString FicherosTemporales::strNombreTemporal(const QString& carpeta, const QString& prefijo, qint16) {
  const QString base = carpeta.trimmed().isEmpty() ? QDir::tempPath() : rutaNativa(carpeta.trimmed());
  const QDir dir(base);
  if (!dir.exists()) return {};
  for (int intento = 0; intento < 100; ++intento) {
    // The process, a count of this process's names and a random part.
    const QString raiz = prefijo.trimmed() + QString::number(QCoreApplication::applicationPid(), 36).toUpper() +
                         QString::number(++contador, 36).toUpper() +
                         QString::number(QRandomGenerator::global()->bounded(36 * 36 * 36), 36).toUpper();
    // Looks at every extension, which the exclusive creation below, bound to ".TMP", cannot do.
    if (booExisteRaiz(dir, raiz)) continue;
    const QString ruta = dir.filePath(raiz + u".TMP"_s);
    // O_EXCL makes the check and the creation one step: if another process took the name
    // meanwhile, EEXIST leads to the next attempt, while any other failure ends the search. Only
    // the owner may read or write the file.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    ::close(fd);
    return rutaPrograma(ruta);
  }
  return {};
}

}  // namespace quelt
