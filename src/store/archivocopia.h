#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class QIODevice;

namespace quelt {

// The backup file of the work folder ("DOD2003.SG"): one file holding the
// work database and every file of the declarations folder, with a header
// and a manifest that let a restore check the whole file before anything
// is written. Layout (integers big-endian):
//
//   header, 64 bytes:
//     0   8  "QUELT-SG"
//     8   4  format version, 1
//     12  4  number of files
//     16  8  length of the manifest in bytes
//     24  8  length of the contents (the sum of the file sizes)
//     32  32 SHA-256 of the manifest
//   manifest, UTF-8 text, lines ended by LF:
//     "QUELT_2003<TAB>" content label <TAB> work database name <TAB>
//       creation time "yyyy-MM-ddTHH:mm:ss"
//     then one line per file:
//       size <TAB> modification time (ms since 1970, UTC) <TAB>
//       SHA-256 in hex <TAB> path in the work folder, "/" between parts
//   contents: the bytes of the files, in manifest order, back to back.
//
// The file ends exactly after the last file. Paths are either the work
// database's name or lie inside "DATOS/"; no part is empty, "." or "..".
class ArchivoCopia {
 public:
  struct Entrada {
    QString strRuta;  // relative, "/" between parts
    qint64 lngTamano = 0;
    qint64 lngModificado = 0;  // ms since 1970, UTC
    QByteArray hash;           // SHA-256, 32 bytes
  };

  struct Indice {
    QString strContenido;    // what the backup holds ("DECLARACIONES")
    QString strBaseTrabajo;  // the work database's file name
    QDateTime fecha;
    QList<Entrada> entradas;
    qint64 lngInicioDatos = 0;  // where the first file's bytes begin
  };

  // A file to back up: where it goes in the archive and where it is now.
  struct Origen {
    QString strRuta;         // relative, "/" between parts
    QString strRutaNativa;
  };

  static constexpr const char* kCarpetaDeclaraciones = "DATOS";

  // The language of the error texts ("CAS" or "EUS").
  explicit ArchivoCopia(QString strIdioma) : idioma_(std::move(strIdioma)) {}

  // Writes the archive over `destino` (native path) in one replacement, so
  // that a failed backup leaves an older one whole.
  bool booEscribir(const QString& destino, const QString& strContenido, const QString& strBaseTrabajo,
                   const QList<Origen>& ficheros, QString& error) const;
  // Reads and checks the whole archive (structure, paths, sizes and every
  // file's checksum) without writing anything.
  bool booVerificar(const QString& origen, Indice& indice, QString& error) const;
  // Writes the files of a checked archive into `carpeta` (native), checking
  // each again, with their modification times.
  bool booExtraer(const QString& origen, const Indice& indice, const QString& carpeta,
                  QString& error) const;

 private:
  QString texto(int numero) const;  // of the program's own texts, in the language given
  bool booLeerIndice(QIODevice& fichero, Indice& indice, QString& error) const;
  bool booRutaValida(const QString& ruta, const QString& baseTrabajo) const;

  QString idioma_;
};

}  // namespace quelt
