/*
 * While a CapturaMensajes lives, messages are not shown: the installed service records their texts
 * and answers each with its default. Other requests go on to the previous service, which the
 * destructor puts back.
 */
#include "declarations/logic/capturamensajes.h"

namespace quelt {

class CapturaMensajes::Servicio final : public InteraccionUsuario {
 public:
  explicit Servicio(InteraccionUsuario* anterior) : anterior_(anterior) {}
  Respuesta mostrarMensaje(const PeticionMensaje& p) override {
    textos.append(p.texto);
    return p.porDefecto;
  }
  QString elegirFichero(const PeticionFichero& p) override { return anterior_->elegirFichero(p); }
  QString elegirCarpeta(const PeticionCarpeta& p) override { return anterior_->elegirCarpeta(p); }
  QString pedirTexto(const PeticionTexto& p) override { return anterior_->pedirTexto(p); }
  void pitar() override { anterior_->pitar(); }
  QStringList textos;

 private:
  InteraccionUsuario* anterior_;
};

CapturaMensajes::CapturaMensajes() {
  InteraccionUsuario* actual = &interaccion();
  auto servicio = std::make_unique<Servicio>(actual);
  servicio_ = servicio.get();
  // Keeping the previous service here keeps it alive, since Servicio forwards to it through a
  // plain pointer.
  anterior_ = instalarInteraccion(std::move(servicio));
}

CapturaMensajes::~CapturaMensajes() { instalarInteraccion(std::move(anterior_)); }

const QStringList& CapturaMensajes::textos() const { return servicio_->textos; }

}  // namespace quelt
