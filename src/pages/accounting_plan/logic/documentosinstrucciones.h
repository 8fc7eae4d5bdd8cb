#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

namespace quelt {

class ServidorAplicaciones;

// Opens the documents of the declaration window (help pages, instruction
// booklets, a register program's error file) with the program associated
// with their kind, through the desktop opener. A PDF that no program reads
// brings the offer of the page from which a reader can be downloaded, in the
// user's language; its two addresses are settings of the program INI
// (section PDF, keys DescargaCAS and DescargaEUS).
class DocumentosInstrucciones {
 public:
  // `titulo` titles the messages (the declaration window's caption);
  // `ventana` owns the opening.
  DocumentosInstrucciones(ServidorAplicaciones* servidor, QString carpetaPrograma, QString ficheroIni,
                          QString titulo, WId ventana = 0);

  void AbrirDocumentoPDF(const QString& p_strRuta);
  // Opens the reader's download page; true unless something failed.
  bool booInstalarAcrobat();

  // The download page's address for a language ("CAS", "EUS").
  QString strDireccionDescarga(const QString& idioma) const;

 private:
  QString strMensaje(int numero) const;

  ServidorAplicaciones* servidor_;
  QString carpeta_;
  QString ini_;
  QString titulo_;
  WId ventana_;
};

}  // namespace quelt
