/*
 * Finds the file to run for a program path and runs programs, detached or waited for. A waited run
 * turns a local event loop until the process ends, fails to start or reaches its limit; the
 * handlers set flags that tell afterwards which of these happened.
 */
#include "common/procesoexterno.h"

#include "common/rutas.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <chrono>

namespace quelt {

QString strProgramaNativo(const QString& programa) {
  const QString p = programa.trimmed();
  // A bare name is looked up in the system's search path.
  if (!p.contains(u'\\') && !p.contains(u'/')) return p;
  const QString nativo = rutaNativa(p);
  if (QFileInfo::exists(nativo)) return nativo;
  if (p.endsWith(QStringLiteral(".EXE"), Qt::CaseInsensitive)) {
    // With only "TOOL" on disk, "C:\APP\TOOL.EXE" gives "/APP/TOOL".
    const QString sin = rutaNativa(p.chopped(4));
    if (QFileInfo::exists(sin)) return sin;
  }
  return nativo;
}

ResultadoProceso EjecutarProceso(const QString& programa, const QStringList& argumentos, bool esperar,
                                 qint64 limiteMs) {
  using Estado = ResultadoProceso::Estado;
  QProcess proceso;
  proceso.setProgram(programa);
  proceso.setArguments(argumentos);
  proceso.setProcessChannelMode(QProcess::ForwardedChannels);
  proceso.setInputChannelMode(QProcess::ForwardedInputChannel);

  if (!esperar) {
    qint64 pid = 0;
    if (!proceso.startDetached(&pid) || pid == 0) return {Estado::NoIniciado, proceso.errorString()};
    return {};
  }

  QEventLoop bucle;
  bool noIniciado = false;
  bool agotado = false;
  QObject::connect(&proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
  QObject::connect(&proceso, &QProcess::errorOccurred, &bucle, [&](QProcess::ProcessError e) {
    // The other errors need no quit here: after a crash, finished still arrives, but a program
    // that failed to start never sends it.
    if (e == QProcess::FailedToStart) {
      noIniciado = true;
      bucle.quit();
    }
  });
  QTimer limite;
  limite.setSingleShot(true);
  QObject::connect(&limite, &QTimer::timeout, &bucle, [&] {
    agotado = true;
    bucle.quit();
  });
  proceso.start();
  // The failure may already have been signalled inside start(). A quit() before exec() has no
  // effect, so entering the loop then would wait for a signal that has already passed.
  if (!noIniciado && proceso.state() != QProcess::NotRunning) {
    if (limiteMs > 0) limite.start(std::chrono::milliseconds(limiteMs));
    // The windows repaint while the program runs; clicks and keys wait.
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (noIniciado) return {Estado::NoIniciado, proceso.errorString()};
  // A program that ended just as the limit fired counts as Terminado.
  if (agotado && proceso.state() != QProcess::NotRunning) {
    proceso.kill();
    // Lets the killed program be collected before proceso is destroyed, for 5 seconds at most.
    proceso.waitForFinished(5000);
    return {Estado::Agotado, {}};
  }
  return {};
}

}  // namespace quelt
