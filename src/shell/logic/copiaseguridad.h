#pragma once

#include "store/archivocopia.h"

#include <QString>

#include <functional>

namespace quelt {

// Backup and restore of the work folder: the work database and every file
// of the declarations folder go into one backup file (ArchivoCopia tells its
// layout) and come back from it. The user picks the file through the
// user-interaction service and is told the outcome in the set language.
//
// A restore checks the whole backup before anything is touched, asks for
// confirmation, lets the owner close what uses the work folder, writes the
// files into a folder of its own and only then swaps them in; a failure on
// the way puts the previous files back. A damaged or foreign file changes
// nothing.
class CopiaSeguridad {
 public:
  // The only content a backup of this program holds.
  static const QString kContenidoDeclaraciones;  // "DECLARACIONES"
  // The work database, the only file of the work folder's own a backup holds.
  static const QString kBaseTrabajo;  // "QUELTW03.MDB"

  void strIdioma(const QString& valor) { idioma_ = valor; }
  // Program paths.
  void strCarpetaAplicacion(const QString& valor) { carpetaAplicacion_ = valor; }
  void strCarpetaTrabajo(const QString& valor) { carpetaTrabajo_ = valor; }

  // Run by a restore once the user has confirmed it, before the files are
  // swapped (false stops the restore), and after the swap, whether or not
  // it succeeded.
  std::function<bool()> antesDeSustituir;
  std::function<void()> despuesDeSustituir;

  // Asks where to write the backup (p_strFicheroCopia is the name offered)
  // and writes the work database p_strBaseTrabajo and the declarations
  // (p_strContenido); the definitions database p_strBaseDefiniciones is the
  // program's and never goes into a backup. True when it was written.
  bool Copiar(const QString& p_strBaseTrabajo, const QString& p_strContenido,
              const QString& p_strFicheroCopia, const QString& p_strBaseDefiniciones);
  // Asks for a backup file and restores it. True when the work folder now
  // holds the backup's files.
  bool Restaurar(const QString& p_strBaseDefiniciones);

  // The same without dialogs or messages: write a backup into a file, and
  // restore one (checked first, confirmation not asked). Native paths;
  // false leaves the reason in `error`.
  bool booEscribirCopia(const QString& rutaCopia, const QString& p_strBaseTrabajo, QString& error,
                        int* numFicheros = nullptr) const;
  bool booRestaurarCopia(const QString& rutaCopia, const QString& p_strBaseDefiniciones, QString& error);

 private:
  QString texto(int numero) const;  // of the program's own texts, in the language given
  QString strFiltro() const;
  bool booComprobar(const QString& rutaCopia, const QString& p_strBaseDefiniciones,
                    ArchivoCopia::Indice& indice, QString& error) const;
  bool booSustituir(const QString& rutaCopia, const ArchivoCopia::Indice& indice, QString& error) const;

  QString idioma_ = QStringLiteral("CAS");
  QString carpetaAplicacion_;
  QString carpetaTrabajo_;
};

}  // namespace quelt
