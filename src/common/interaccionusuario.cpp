/*
 * Sends messages, questions and beeps to the service in force. The helpers ask interaccion() for
 * it at each call, so a newly installed service gets the very next message. A failed Resultado
 * goes from mostrar to informar, which, like preguntar, packs its arguments into a
 * PeticionMensaje.
 */
#include "common/interaccionusuario.h"

#include "common/resultado.h"

#include "common/servicioinstalado.h"

#include <QCoreApplication>
#include <QDebug>

namespace quelt {
namespace {

// Never waits for anybody: a message gets its own default answer, and both choosers give the empty
// path that means cancelled. pedirTexto and pitar keep the base class's behaviour.
class InteraccionSilenciosa final : public InteraccionUsuario {
 public:
  Respuesta mostrarMensaje(const PeticionMensaje& peticion) override {
    qInfo().noquote() << peticion.titulo << ':' << peticion.texto;
    return peticion.porDefecto;
  }
  QString elegirFichero(const PeticionFichero&) override { return {}; }
  QString elegirCarpeta(const PeticionCarpeta&) override { return {}; }
};

using InteraccionInstalada = ServicioInstalado<InteraccionUsuario, InteraccionSilenciosa>;

QString& tituloGuardado() {
  static QString titulo;
  return titulo;
}

}  // namespace

InteraccionUsuario& interaccion() { return InteraccionInstalada::actual(); }

std::unique_ptr<InteraccionUsuario> instalarInteraccion(std::unique_ptr<InteraccionUsuario> servicio) {
  return InteraccionInstalada::instalar(std::move(servicio));
}

QString tituloAplicacion() {
  // Storing an empty title therefore brings back the application name.
  if (!tituloGuardado().isEmpty()) return tituloGuardado();
  return QCoreApplication::applicationName();
}

void establecerTituloAplicacion(const QString& titulo) { tituloGuardado() = titulo; }

bool mostrar(const Resultado& resultado, Icono icono) {
  if (!resultado) informar(resultado.strTitulo(), resultado.strMensaje(), icono);
  return resultado.booCorrecto();
}

void mostrar(const QList<Resultado>& resultados, Icono icono) {
  for (const Resultado& r : resultados) mostrar(r, icono);
}

void pitar() { interaccion().pitar(); }

void informar(const QString& titulo, const QString& texto, Icono icono) {
  // With a single button there is nothing to learn from the answer, so it is dropped.
  interaccion().mostrarMensaje({titulo, texto, icono, Botones::Aceptar, Respuesta::Aceptar});
}

Respuesta preguntar(const QString& titulo, const QString& texto, Botones botones,
                    Respuesta porDefecto, Icono icono) {
  return interaccion().mostrarMensaje({titulo, texto, icono, botones, porDefecto});
}

}  // namespace quelt
