/*
 * Answers the program in place of a user: a request arrives through the installed Reenvio, is
 * recorded, and takes the front answer of its queue. Messages, files, folders and texts have a
 * queue each, so answers are matched in order within one kind, not across kinds.
 */
#include "interacciongrabadora.h"

namespace quelt::pruebas {

// The grabadora is handed to instalarInteraccion through a forwarding shell so
// that the test keeps owning the recorder itself.
namespace {
class Reenvio final : public InteraccionUsuario {
 public:
  // Does not own its target, so the recorder must outlive the time this shell is installed.
  explicit Reenvio(InteraccionUsuario* destino) : destino_(destino) {}
  Respuesta mostrarMensaje(const PeticionMensaje& p) override { return destino_->mostrarMensaje(p); }
  QString elegirFichero(const PeticionFichero& p) override { return destino_->elegirFichero(p); }
  QString elegirCarpeta(const PeticionCarpeta& p) override { return destino_->elegirCarpeta(p); }
  QString pedirTexto(const PeticionTexto& p) override { return destino_->pedirTexto(p); }
  void pitar() override { destino_->pitar(); }

 private:
  InteraccionUsuario* destino_;
};
}  // namespace

// Only the address of the recorder is stored here; the queues and records are constructed after
// anterior_.
InteraccionGrabadora::InteraccionGrabadora()
    : anterior_(instalarInteraccion(std::make_unique<Reenvio>(this))) {}

InteraccionGrabadora::~InteraccionGrabadora() { instalarInteraccion(std::move(anterior_)); }

Respuesta InteraccionGrabadora::mostrarMensaje(const PeticionMensaje& peticion) {
  mensajes_.append(peticion);
  if (respuestas_.empty()) return peticion.porDefecto;
  // Taken off the queue before it is called, so a step may queue further answers or cause another
  // message without being run twice.
  const std::function<Respuesta()> paso = std::move(respuestas_.front());
  respuestas_.pop_front();
  return paso();
}

QString InteraccionGrabadora::elegirFichero(const PeticionFichero& peticion) {
  peticionesFichero_.append(peticion);
  // With nothing scripted the answer is an empty string, while a message falls back on its own
  // default.
  if (ficheros_.empty()) return {};
  QString r = ficheros_.front();
  ficheros_.pop_front();
  return r;
}

QString InteraccionGrabadora::elegirCarpeta(const PeticionCarpeta& peticion) {
  peticionesCarpeta_.append(peticion);
  if (carpetas_.empty()) return {};
  QString r = carpetas_.front();
  carpetas_.pop_front();
  return r;
}

QString InteraccionGrabadora::pedirTexto(const PeticionTexto& peticion) {
  peticionesTexto_.append(peticion);
  if (textosPedidos_.empty()) return {};
  QString r = textosPedidos_.front();
  textosPedidos_.pop_front();
  return r;
}

QStringList InteraccionGrabadora::textos() const {
  QStringList r;
  for (const auto& m : mensajes_) r << m.texto;
  return r;
}

QStringList InteraccionGrabadora::titulos() const {
  QStringList r;
  for (const auto& m : mensajes_) r << m.titulo;
  return r;
}

// Drops the answers still queued as well as the records, so answers for what follows must be
// scripted after this call.
void InteraccionGrabadora::limpiar() {
  mensajes_.clear();
  peticionesFichero_.clear();
  peticionesCarpeta_.clear();
  peticionesTexto_.clear();
  respuestas_.clear();
  ficheros_.clear();
  carpetas_.clear();
  textosPedidos_.clear();
  pitidos_ = 0;
}

}  // namespace quelt::pruebas
