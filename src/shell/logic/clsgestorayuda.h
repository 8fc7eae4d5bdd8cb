#pragma once

#include <QString>

namespace quelt {

// Opens a help book, an HTML file of the help folder, with the program the
// desktop associates with it (the browser), optionally at a bookmark.
class clsGestorAyuda {
 public:
  // The help folder (program path), set by the owner before each call.
  QString strRuta;

  // Ayuda over strRuta.
  void MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma,
                    const QString& p_strMarcador);
  // The book is the file <folder>\<name>_<language letter>.HTML.
  void Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
             const QString& p_strMarcador);

  static QString strFicheroAyuda(const QString& p_strRuta, const QString& p_strNombre,
                                 const QString& p_strIdioma);
  // The text shown for a failure code of the shell.
  static QString strTextoError(int intCodigo);
};

}  // namespace quelt
