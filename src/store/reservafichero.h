#pragma once

#include <QString>

namespace quelt {

// A new declaration file in the making. booReservar() draws names "2003",
// four random capital letters and ".S03" until one can be created
// exclusively in the folder, so that two programs sharing a work folder
// never take the same name. The contents are built in a file beside it
// that no listing of declarations matches, and booConfirmar() puts it in
// place in one rename. Until then, or when the object ends unconfirmed,
// nothing half-made is left under a declaration's name.
class ReservaFichero {
 public:
  ReservaFichero() = default;
  ~ReservaFichero();
  ReservaFichero(const ReservaFichero&) = delete;
  ReservaFichero& operator=(const ReservaFichero&) = delete;

  // carpeta is a program path; it is created (one level) when missing.
  bool booReservar(const QString& carpeta, QString& error);

  // Program paths of the reserved name and of the file being built.
  QString strRuta() const { return ruta_; }
  QString strRutaTemporal() const { return rutaTemporal_; }

  // Moves the built file onto the reserved name.
  bool booConfirmar(QString& error);

 private:
  void descartar();

  QString ruta_;
  QString rutaTemporal_;
  QString nativa_;
  QString nativaTemporal_;
  bool confirmada_ = false;
};

}  // namespace quelt
