#pragma once

#include <QString>

namespace quelt {

class ServidorAplicaciones;

// The message object of the sibling libraries: message boxes and questions
// by number codes, and messages by group and number from the application
// server, all shown through the user-interaction service.
//
// intMostrar's codes (the numbers the callers pass):
//   buttons  0 OK, 1 OK and Cancel, 2 Yes, No and Cancel, 3 Yes and No,
//            4 Retry and Cancel;
//   icon     0 none, 1 information, 2 question, 3 exclamation, 4 critical;
//   answers  1 OK, 2 Cancel, 3 Retry, 4 Yes, 5 No; the default answer is
//            one of them (one the buttons lack falls back to the first
//            button). So (3, 2, 4) asks a yes/no question answered 4 for yes.
class MensajeUsuario {
 public:
  static constexpr int kAceptar = 1;
  static constexpr int kCancelar = 2;
  static constexpr int kReintentar = 3;
  static constexpr int kSi = 4;
  static constexpr int kNo = 5;

  explicit MensajeUsuario(ServidorAplicaciones* servidor = nullptr) : servidor_(servidor) {}

  // Shows the text under the title (empty: the application's title) and
  // gives the answer's code. `idioma` is kept for callers: the service
  // labels its own buttons.
  int intMostrar(const QString& texto, const QString& titulo, int botones, int icono, int porDefecto,
                 const QString& idioma = {}) const;
  void MostrarInformacion(const QString& texto, const QString& titulo) const;
  void MostrarAviso(const QString& texto, const QString& titulo) const;

  // Message `numero` of group `grupo` of table Mensajes in a language (empty:
  // the current one); "" without a server or when the message is missing.
  QString strMensaje(const QString& grupo, int numero, const QString& idioma = {}) const;
  // That message shown as intMostrar shows a text.
  int intMostrarMensaje(const QString& grupo, int numero, const QString& titulo, int botones, int icono,
                        int porDefecto) const;

 private:
  ServidorAplicaciones* servidor_;
};

}  // namespace quelt
