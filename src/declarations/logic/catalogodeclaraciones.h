#pragma once

#include "store/cabeceradeclaracion.h"

#include <QString>

namespace quelt {

// What the declaration windows use of a catalogue of declaration files: its
// entries (one per file, shared, sorted in place by the windows), its
// re-synchronisation with its folder, the creation of a new declaration and
// the reading of one file's header values.
class CatalogoDeclaraciones {
 public:
  virtual ~CatalogoDeclaraciones() = default;

  virtual ListaCabeceras& lstDeclaraciones() = 0;
  // Drops entries whose file is gone, re-reads changed ones, appends new ones.
  virtual void Refresh() = 0;
  // The current version of declaration files.
  virtual int intVersionBD() const { return 8; }
  // The folder of the catalogue's files (program path).
  virtual QString strRutaDeclaraciones() const = 0;
  // A new declaration file; reports its own failures.
  virtual bool booNuevaDeclaracion(qint32 p_lngModo, qint32 p_lngModelo,
                                   const QString& p_strFicheroAnterior, QString& p_strFichero,
                                   QString& p_strModelo, const CabeceraDeclaracion* p_objDeclaracionBase) = 0;
  // Fills an entry from an existing file (program path); false, silently,
  // when it cannot be read as a declaration.
  virtual bool booRecuperarValores(CabeceraDeclaracion& entrada, const QString& ruta) = 0;
};

}  // namespace quelt
