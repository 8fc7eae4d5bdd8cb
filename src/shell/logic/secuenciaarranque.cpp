/*
 * Runs a list of named steps and, separately, a stack of releases. ejecutar walks the steps and
 * records failures in members that are not reset; liberar empties the stack from its end. Neither
 * calls the other, so the caller must ask for the releases, also after a failed start.
 */
#include "shell/logic/secuenciaarranque.h"

#include "common/interaccionusuario.h"
#include "shell/logic/punteroespera.h"

#include <exception>
#include <optional>

namespace quelt {

void SecuenciaArranque::agregar(Paso paso) { pasos_.push_back(std::move(paso)); }

// Only the first step of that name changes; its text, place and fatal flag stay.
bool SecuenciaArranque::sustituir(const QString& nombre, Accion accion) {
  for (Paso& paso : pasos_) {
    if (paso.nombre == nombre) {
      paso.accion = std::move(accion);
      return true;
    }
  }
  return false;
}

SecuenciaArranque::Accion SecuenciaArranque::accion(const QString& nombre) const {
  for (const Paso& paso : pasos_) {
    if (paso.nombre == nombre) return paso.accion;
  }
  return {};
}

QStringList SecuenciaArranque::nombres() const {
  QStringList lista;
  for (const Paso& paso : pasos_) lista << paso.nombre;
  return lista;
}

void SecuenciaArranque::anunciar(const QString& texto) const {
  if (anuncio_ && !texto.isEmpty()) anuncio_(texto);
}

bool SecuenciaArranque::ejecutar() {
  for (const Paso& paso : pasos_) {
    // The flag outlasts the call: after a fatal failure, another ejecutar runs no step and answers
    // false again.
    if (fallido_) break;
    anunciar(paso.aviso);
    bool bien = false;
    try {
      // The hourglass covers the steps that announce themselves: the others
      // are the installation's dialogs and questions.
      std::optional<PunteroEspera> espera;
      // Living inside the try, the hourglass is gone before the handler shows its message.
      if (!paso.aviso.isEmpty()) espera.emplace();
      // A step without an action counts as done.
      bien = !paso.accion || paso.accion();
    } catch (const std::exception& e) {
      informar(tituloError_, QString::fromLocal8Bit(e.what()));
      bien = false;
    }
    if (bien) continue;
    fallidos_ << paso.nombre;
    if (paso.fatal) {
      fallido_ = true;
      pasoFallido_ = paso.nombre;
    }
  }
  return !fallido_;
}

void SecuenciaArranque::alLiberar(const QString& nombre, Liberacion liberacion) {
  pendientes_.push_back({nombre, std::move(liberacion)});
}

void SecuenciaArranque::liberar() {
  while (!pendientes_.empty()) {
    // Taken off the list before it runs, so that a release that starts
    // another one (or fails) never runs twice.
    Pendiente ultimo = std::move(pendientes_.back());
    pendientes_.pop_back();
    // The observer hears the name before the release runs.
    if (observador_) observador_(ultimo.nombre);
    if (ultimo.liberacion) ultimo.liberacion();
  }
}

QStringList SecuenciaArranque::pendientesDeLiberar() const {
  QStringList lista;
  for (const Pendiente& p : pendientes_) lista << p.nombre;
  return lista;
}

}  // namespace quelt
