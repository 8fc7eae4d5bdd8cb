#pragma once

#include "common/interaccionusuario.h"
#include "common/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

class ServidorAplicaciones;

// A message text with each %1, %2 ... replaced by the value of that place
// (once: a value holding "%1" stays as it is).
QString strRellenarMensaje(const QString& plantilla, const QStringList& valores);
// Message `numero` of group IMPRESION of table Mensajes in the user's
// language, filled in with the values.
QString strMensajeImpresion(ServidorAplicaciones& servidor, int numero, const QStringList& valores = {});

// The messages of one operation of the print engine, in the order they
// arose, for its caller to show: the output layer shows none itself.
class MensajesImpresion {
 public:
  // While it lives, an operation runs: when it ends, the server's notices
  // join the operation's messages.
  class Operacion {
   public:
    explicit Operacion(MensajesImpresion& mensajes) : mensajes_(mensajes) { mensajes_.Vaciar(); }
    ~Operacion() { mensajes_.TomarAvisosServidor(); }
    Operacion(const Operacion&) = delete;
    Operacion& operator=(const Operacion&) = delete;

   private:
    MensajesImpresion& mensajes_;
  };

  explicit MensajesImpresion(ServidorAplicaciones& servidor) : servidor_(servidor) {}

  // An information box with that message of group IMPRESION; an empty title
  // is the application's.
  void Agregar(const QString& titulo, int numero, const QStringList& valores = {},
               Icono icono = Icono::Informacion);
  void AgregarTexto(const QString& titulo, const QString& texto, Icono icono = Icono::Informacion);
  // A failure as its operation reported it: its title and text.
  void AgregarResultado(const Resultado& fallo) { AgregarTexto(fallo.strTitulo(), fallo.strMensaje()); }
  void AgregarMensajes(const QList<PeticionMensaje>& mensajes) { mensajes_ += mensajes; }
  QString strTexto(int numero, const QStringList& valores = {}) const;
  // Appends the notices the application server kept (a definition the
  // engine asked for and the database lacks), which it no longer keeps.
  void TomarAvisosServidor();

  const QList<PeticionMensaje>& colMensajes() const { return mensajes_; }
  void Vaciar() { mensajes_.clear(); }

 private:
  ServidorAplicaciones& servidor_;
  QList<PeticionMensaje> mensajes_;
};

}  // namespace quelt
