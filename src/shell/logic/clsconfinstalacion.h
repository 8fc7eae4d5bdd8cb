#pragma once

#include "shell/logic/dialogosinstalacion.h"

#include <QString>
#include <QStringList>

namespace quelt {

// The first-run installation: asks whether this workstation works alone or on
// a shared network work folder, copies the shared files (the work and lock
// databases) into that folder, and records the choice in section
// "Instalacion" of the program INI. Afterwards it only reports the work
// folder.
class ClsConfInstalacion {
 public:
  explicit ClsConfInstalacion(DialogosInstalacion& dialogos);

  // Program path of the program INI.
  QString StrFicheroINI() const { return strFicheroINI_; }
  void setStrFicheroINI(const QString& valor) { strFicheroINI_ = valor; }

  // Adds a file of the program folder (full path) to the files a network
  // installation shares; an empty text is ignored.
  void AgregarArchivosRed(const QString& p_strArchivo);

  // "PrimeraVez" (default "S") is "S".
  bool booPrimeraVez() const;
  // "TipoInstalacion" (default "LOCAL"), trimmed and upper-cased.
  QString strTipoInstalacion() const;
  // For a local installation the program folder, or the user's data folder
  // when "CarpetaUsuario" is "S"; else "CarpetaRed" (default the program
  // folder), trimmed and upper-cased.
  QString strCarpetaTrabajo() const;
  // A local installation that works in the user's data folder: the folder
  // is made and gets the work files it lacks (never overwritten). False,
  // with the reason shown, when it cannot be; true for any other kind.
  bool booPrepararCarpetaUsuario();

  // On the first run, the dialogue with the user until a local installation
  // is chosen or the shared files are in a network folder; then the choice
  // is written. True at once when it is not the first run; false only when
  // the choice could not be recorded.
  bool booCompletarInstalacion();
  // Records that the first run is over ("PrimeraVez" = "N"). Start-up calls
  // it once the whole start has succeeded.
  bool booMarcarPrimeraVezHecha();

 private:
  QString leer(const QString& clave, const QString& porDefecto) const;
  bool booCarpetaUsuario() const;
  int contarArchivosEn(const QString& carpeta) const;
  bool booInstalarArchivosRed(const QString& carpeta);

  DialogosInstalacion& dialogos_;
  QString strFicheroINI_;
  QStringList archivosRed_;
};

}  // namespace quelt
