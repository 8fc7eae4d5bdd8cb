/*
 * Talks to the helper program over its standard input and output, one line per order. An answer
 * line starts with "=", and message lines starting with "!" that arrive before it are stored on
 * the way. Each enviar() needs its own respuesta(), or the next order would read the older answer.
 */
#include "procesored.h"

#include "rutas.h"

#include <QDeadlineTimer>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelt::pruebas {
namespace {
constexpr int kEsperaMs = 20000;
}

ProcesoRed::ProcesoRed(const QString& carpetaPrograma, const Identidad* como) {
  proceso_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (como) {
    const Identidad otra = *como;
    // In the child, before the helper runs: only the group, then the user,
    // with the usual mask of a desktop session.
    proceso_.setChildProcessModifier([otra] {
      // The groups must change while the process still has root's rights; after setuid() they
      // could not. _exit() leaves the child without running the exit handlers copied from the
      // test.
      if (::setgroups(0, nullptr) != 0 || ::setgid(otra.grupo) != 0 || ::setuid(otra.usuario) != 0) ::_exit(126);
      ::umask(022);
    });
  }
  proceso_.start(carpetaPruebas() + QStringLiteral("/ayudante_red"), {carpetaPrograma});
  proceso_.waitForStarted(kEsperaMs);
}

ProcesoRed::~ProcesoRed() {
  if (proceso_.state() == QProcess::NotRunning) return;
  if (!terminar()) matar();
}

void ProcesoRed::enviar(const QString& linea) {
  proceso_.write((linea + u'\n').toUtf8());
  proceso_.waitForBytesWritten(kEsperaMs);
}

QString ProcesoRed::respuesta() {
  // One deadline covers the whole answer, however many message lines precede it.
  const QDeadlineTimer plazo(kEsperaMs);
  for (;;) {
    // Buffered lines are read before the state is checked, so an answer written just before the
    // helper exits still counts.
    while (proceso_.canReadLine()) {
      const QString linea = QString::fromUtf8(proceso_.readLine()).chopped(1);
      if (linea.startsWith(u'=')) return linea.mid(1);
      if (linea.startsWith(u'!')) mensajes_ << linea.mid(1);
    }
    if (plazo.hasExpired() || proceso_.state() != QProcess::Running) return QStringLiteral("SIN RESPUESTA");
    proceso_.waitForReadyRead(int(qMax<qint64>(1, plazo.remainingTime())));
  }
}

QString ProcesoRed::orden(const QString& linea) {
  enviar(linea);
  return respuesta();
}

void ProcesoRed::matar() {
  proceso_.kill();
  proceso_.waitForFinished(kEsperaMs);
}

bool ProcesoRed::terminar() {
  const bool bien = orden(QStringLiteral("FIN")) == u"1";
  proceso_.closeWriteChannel();
  return proceso_.waitForFinished(kEsperaMs) && bien;
}

}  // namespace quelt::pruebas
