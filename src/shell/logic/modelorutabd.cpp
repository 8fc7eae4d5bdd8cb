#include "shell/logic/modelorutabd.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "sibling/textosprograma.h"

namespace quelt {
namespace {

// Absolute are "\…" (root or network style "\\server\share"), "X:…" and
// native "/…"; anything else would depend on the current folder of the day.
bool esRelativa(const QString& ruta) {
  if (ruta.startsWith(u'\\')) return false;
  return !(ruta.size() >= 2 && ruta.at(0).isLetter() && ruta.at(1) == u':');
}

}  // namespace

QString ModeloRutaBD::strTitulo() { return QStringLiteral("Buscar Base de Datos"); }

bool ModeloRutaBD::booAceptar(const QString& texto) {
  booAceptado_ = false;
  // Folders chosen in the folder dialog come with "/"; keep one form.
  QString carpeta = rutaPrograma(texto.trimmed());
  if (carpeta.isEmpty()) {
    informar(QString(), strTextoPrograma(QStringLiteral("INSTALACION"), 12));
    return false;
  }
  // One closing "\" goes, unless it is all there is of a root ("\", "C:\").
  if (carpeta.endsWith(u'\\') && carpeta.size() > 1 && !carpeta.endsWith(QStringLiteral(":\\")))
    carpeta.chop(1);
  if (esRelativa(carpeta)) carpeta = strComponerRuta(strCarpetaPrograma(), carpeta);
  if (!booCrearRuta(carpeta)) {
    informar(strTitulo(), strTextoPrograma(QStringLiteral("INSTALACION"), 14).arg(carpeta));
    return false;
  }
  booAceptado_ = true;
  strRuta_ = carpeta;
  return true;
}

void ModeloRutaBD::Cancelar() { booAceptado_ = false; }

}  // namespace quelt
