#include "shell/logic/clsgestorprocesos.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace quelt {
namespace {

void mostrarError(const QString& programa, const QString& descripcion) {
  informar(QStringLiteral("booLanzarProceso"),
           descripcion.isEmpty() ? QStringLiteral("No se ha podido iniciar ") + programa
                                 : descripcion);
}

}  // namespace

QString clsGestorProcesos::strProgramaNativo(const QString& p_strPrograma) {
  const QString programa = p_strPrograma.trimmed();
  // A bare name is looked up in the system's search path.
  if (!programa.contains(u'\\') && !programa.contains(u'/')) return programa;
  const QString nativo = rutaNativa(programa);
  if (QFileInfo::exists(nativo)) return nativo;
  if (programa.endsWith(QStringLiteral(".EXE"), Qt::CaseInsensitive)) {
    const QString sin = rutaNativa(programa.chopped(4));
    if (QFileInfo::exists(sin)) return sin;
  }
  return nativo;
}

bool clsGestorProcesos::booLanzarProceso(const QString& p_strPrograma,
                                         const QStringList& p_argumentos, bool p_booEsperar) {
  if (p_strPrograma.trimmed().isEmpty()) return true;
  QProcess proceso;
  proceso.setProgram(strProgramaNativo(p_strPrograma));
  proceso.setArguments(p_argumentos);
  proceso.setProcessChannelMode(QProcess::ForwardedChannels);
  proceso.setInputChannelMode(QProcess::ForwardedInputChannel);

  if (!p_booEsperar) {
    qint64 pid = 0;
    if (!proceso.startDetached(&pid) || pid == 0) {
      mostrarError(p_strPrograma, proceso.errorString());
      return false;
    }
    return true;
  }

  QEventLoop bucle;
  bool fallo = false;
  QObject::connect(&proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
  QObject::connect(&proceso, &QProcess::errorOccurred, &bucle, [&](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) {
      fallo = true;
      bucle.quit();
    }
  });
  proceso.start();
  if (!fallo && proceso.state() != QProcess::NotRunning) {
    // The windows repaint while the program runs; clicks and keys wait.
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (fallo) {
    mostrarError(p_strPrograma, proceso.errorString());
    return false;
  }
  return true;
}

}  // namespace quelt
