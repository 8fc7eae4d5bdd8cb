#pragma once

#include <QString>

namespace quelt {

// What the network-folder dialog does with the folder typed in it.
class ModeloRutaBD {
 public:
  // "&Aceptar": trims the text and drops one closing "\"; a relative folder
  // is taken inside the program folder; the folder is created with every
  // missing level. True (and strRuta set) when the dialog may close; false
  // after telling the user why not.
  bool booAceptar(const QString& texto);
  // "&Cancelar".
  void Cancelar();

  bool booAceptado() const { return booAceptado_; }
  QString strRuta() const { return strRuta_; }

  // The title of this dialog's messages.
  static QString strTitulo();

 private:
  bool booAceptado_ = false;
  QString strRuta_;
};

}  // namespace quelt
