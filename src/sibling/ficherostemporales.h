#pragma once

#include <QString>

namespace quelt {

// The temporary-name service: names for files of one run of an output road,
// which the road deletes itself. Each name is the folder (the system's
// temporary folder when empty), the prefix, a part that no other name of
// any process has, and the extension "TMP"; the file is created empty when
// the name is given, exclusively, so that two processes never get the same
// name. No file of that name with any other extension exists either, so the
// name may be reused with another extension ("TXT").
class FicherosTemporales {
 public:
  // The output roads' fixed prefix.
  static QString strPrefijoSalida();

  // A new name as a program path; "" when the folder cannot hold a new
  // file. `numero` is kept for callers (they pass 0) and changes nothing.
  QString strNombreTemporal(const QString& carpeta, const QString& prefijo, qint16 numero = 0);
};

}  // namespace quelt
