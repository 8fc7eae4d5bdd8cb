#include "shell/logic/clsconfinstalacion.h"

#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "shell/logic/punteroespera.h"
#include "sibling/textosprograma.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSeccion = QStringLiteral("Instalacion");
const QString kLocal = QStringLiteral("LOCAL");
const QString kRed = QStringLiteral("RED");

}  // namespace

ClsConfInstalacion::ClsConfInstalacion(DialogosInstalacion& dialogos) : dialogos_(dialogos) {}

void ClsConfInstalacion::AgregarArchivosRed(const QString& p_strArchivo) {
  if (!p_strArchivo.isEmpty()) archivosRed_.append(p_strArchivo);
}

QString ClsConfInstalacion::leer(const QString& clave, const QString& porDefecto) const {
  return strLeerIni(strFicheroINI_, kSeccion, clave, porDefecto).trimmed().toUpper();
}

bool ClsConfInstalacion::booPrimeraVez() const { return leer(QStringLiteral("PrimeraVez"), QStringLiteral("S")) == u"S"; }

QString ClsConfInstalacion::strTipoInstalacion() const { return leer(QStringLiteral("TipoInstalacion"), kLocal); }

bool ClsConfInstalacion::booCarpetaUsuario() const {
  return strTipoInstalacion() == kLocal && leer(QStringLiteral("CarpetaUsuario"), QStringLiteral("N")) == u"S";
}

QString ClsConfInstalacion::strCarpetaTrabajo() const {
  if (booCarpetaUsuario()) return strCarpetaDatosUsuario();
  if (strTipoInstalacion() == kLocal) return strCarpetaPrograma();
  return leer(QStringLiteral("CarpetaRed"), strCarpetaPrograma());
}

int ClsConfInstalacion::contarArchivosEn(const QString& carpeta) const {
  int presentes = 0;
  for (const QString& archivo : archivosRed_) {
    if (booExisteFichero(strComponerRuta(carpeta, strExtraerFichero(archivo)))) ++presentes;
  }
  return presentes;
}

bool ClsConfInstalacion::booCompletarInstalacion() {
  if (!booPrimeraVez()) return true;

  bool red = false;
  QString carpeta;
  for (;;) {
    red = dialogos_.booRed();
    carpeta.clear();
    if (!red) break;
    // A folder is valid when it holds none of the shared files (a fresh one)
    // or all of them (another workstation installed it already).
    while (const auto elegida = dialogos_.strRutaRed()) {
      const int presentes = contarArchivosEn(*elegida);
      if (presentes == 0 || presentes == archivosRed_.size()) {
        carpeta = *elegida;
        break;
      }
      informar(QStringLiteral("KZR"), strTextoPrograma(QStringLiteral("INSTALACION"), 6).arg(*elegida));
    }
    if (!carpeta.isEmpty() && booInstalarArchivosRed(carpeta)) break;
  }

  const bool escrito = EscribirIni(strFicheroINI_, kSeccion, QStringLiteral("TipoInstalacion"), red ? kRed : kLocal) &&
                       EscribirIni(strFicheroINI_, kSeccion, QStringLiteral("CarpetaRed"), carpeta);
  if (!escrito) {
    // Without the choice on file the program would quietly work elsewhere.
    informar(strTextoPrograma(u"INSTALACION"_s, 13), strTextoPrograma(u"INSTALACION"_s, 5) + strFicheroINI_);
  }
  return escrito;
}

bool ClsConfInstalacion::booPrepararCarpetaUsuario() {
  if (!booCarpetaUsuario()) return true;
  const QString carpeta = strCarpetaDatosUsuario();
  if (!booCrearRuta(carpeta)) {
    informar(strTextoPrograma(QStringLiteral("INSTALACION"), 13), strTextoPrograma(QStringLiteral("INSTALACION"), 14).arg(carpeta));
    return false;
  }
  return booInstalarArchivosRed(carpeta);
}

bool ClsConfInstalacion::booMarcarPrimeraVezHecha() {
  return EscribirIni(strFicheroINI_, kSeccion, QStringLiteral("PrimeraVez"), QStringLiteral("N"));
}

bool ClsConfInstalacion::booInstalarArchivosRed(const QString& carpeta) {
  PunteroEspera espera;  // the hourglass while files are copied
  QStringList copiados;
  for (const QString& origen : std::as_const(archivosRed_)) {
    const QString destino = strComponerRuta(carpeta, strExtraerFichero(origen));
    // What another workstation installed is never overwritten.
    if (booExisteFichero(destino)) continue;
    const QString nativaDestino = rutaNativa(destino);
    QFile fichero(rutaNativa(origen));
    // QFile::copy writes a temporary file and renames it, so a failed copy
    // leaves no half database that a later run would take as installed.
    if (!fichero.copy(nativaDestino)) {
      informar(strTextoPrograma(QStringLiteral("INSTALACION"), 15), strTextoPrograma(QStringLiteral("INSTALACION"), 16).arg(fichero.errorString(), origen, destino));
      // A partial set would make the folder invalid for the next attempt.
      for (const QString& copiado : std::as_const(copiados)) QFile::remove(copiado);
      return false;
    }
    copiados << nativaDestino;
    // Every workstation writes the shared databases.
    QFile::setPermissions(nativaDestino, QFile::permissions(nativaDestino) | QFileDevice::WriteOwner |
                                             QFileDevice::WriteUser | QFileDevice::WriteGroup);
  }
  return true;
}

}  // namespace quelt
