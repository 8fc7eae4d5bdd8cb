#pragma once

#include <QString>

namespace quelt {

// The outcome of an operation of the core: done, or not done with the
// message that says why and the title to show it under. The core returns
// it and shows nothing; the controller or the window that called shows it
// through the user-interaction service (mostrar, common/interaccionusuario.h).
class Resultado {
 public:
  Resultado() = default;  // done
  static Resultado Fallo(const QString& titulo, const QString& mensaje) { return Resultado(titulo, mensaje); }

  bool booCorrecto() const { return correcto_; }
  explicit operator bool() const { return correcto_; }
  QString strTitulo() const { return titulo_; }
  QString strMensaje() const { return mensaje_; }

 private:
  Resultado(const QString& titulo, const QString& mensaje) : correcto_(false), titulo_(titulo), mensaje_(mensaje) {}

  bool correcto_ = true;
  QString titulo_;
  QString mensaje_;
};

}  // namespace quelt
