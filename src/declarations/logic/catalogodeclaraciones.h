#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class ListaRegistros;

// What the declaration windows use of a catalogue of declaration files: its
// entries (records CABECERA_DECLARACION, one per file, sorted in place by
// the windows), its re-synchronisation with its folder, the creation of a
// new declaration and the reading of one file's header values.
class CatalogoDeclaraciones {
 public:
  virtual ~CatalogoDeclaraciones() = default;

  virtual ListaRegistros& lstDeclaraciones() = 0;
  // Drops entries whose file is gone, re-reads changed ones, appends new ones.
  virtual void Refresh() = 0;
  // The current version of declaration files.
  virtual int intVersionBD() const { return 8; }
  // The folder of the catalogue's files (program path).
  virtual QString strRutaDeclaraciones() const = 0;
  // A new declaration file; reports its own failures.
  virtual bool booNuevaDeclaracion(qint32 p_lngModo, qint32 p_lngModelo,
                                   const QString& p_strFicheroAnterior, QString& p_strFichero,
                                   QString& p_strModelo, const RegistroPtr& p_objDeclaracionBase) = 0;
  // Fills an entry from a file (program path; empty: the entry's own file in
  // the catalogue's folder); false, silently, when it cannot be read.
  virtual bool booRecuperarValores(const RegistroPtr& entrada, const QString& ruta) = 0;
  // A new empty entry.
  virtual RegistroPtr objNuevaEntrada() = 0;
};

}  // namespace quelt
