#pragma once

#include "common/interaccionusuario.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

namespace quelt::pruebas {

// A user-interaction service for tests: records every message and dialog and
// answers from a script (or with each request's default when the script is
// empty). Installed for the lifetime of the object.
class InteraccionGrabadora final : public InteraccionUsuario {
 public:
  InteraccionGrabadora();
  ~InteraccionGrabadora() override;

  InteraccionGrabadora(const InteraccionGrabadora&) = delete;
  InteraccionGrabadora& operator=(const InteraccionGrabadora&) = delete;

  Respuesta mostrarMensaje(const PeticionMensaje& peticion) override;
  QString elegirFichero(const PeticionFichero& peticion) override;
  QString elegirCarpeta(const PeticionCarpeta& peticion) override;
  QString pedirTexto(const PeticionTexto& peticion) override;
  // A beep is counted, never sounded.
  void pitar() override { ++pitidos_; }
  int pitidos() const { return pitidos_; }

  // Scripted answers, consumed in order.
  void responder(Respuesta r) {
    respuestas_.push_back([r] { return r; });
  }
  // An answer given by a step of the test, which may change the world before
  // it answers (as a user who frees some disk space and then says "retry").
  void responderCon(std::function<Respuesta()> paso) { respuestas_.push_back(std::move(paso)); }
  void responderFichero(const QString& ruta) { ficheros_.push_back(ruta); }
  void responderCarpeta(const QString& ruta) { carpetas_.push_back(ruta); }
  void responderTexto(const QString& texto) { textosPedidos_.push_back(texto); }

  const QList<PeticionMensaje>& mensajes() const { return mensajes_; }
  const QList<PeticionFichero>& peticionesFichero() const { return peticionesFichero_; }
  const QList<PeticionCarpeta>& peticionesCarpeta() const { return peticionesCarpeta_; }
  const QList<PeticionTexto>& peticionesTexto() const { return peticionesTexto_; }
  QStringList textos() const;
  QStringList titulos() const;
  void limpiar();

 private:
  std::unique_ptr<InteraccionUsuario> anterior_;
  std::deque<std::function<Respuesta()>> respuestas_;
  std::deque<QString> ficheros_;
  std::deque<QString> carpetas_;
  std::deque<QString> textosPedidos_;
  QList<PeticionMensaje> mensajes_;
  QList<PeticionFichero> peticionesFichero_;
  QList<PeticionCarpeta> peticionesCarpeta_;
  QList<PeticionTexto> peticionesTexto_;
  int pitidos_ = 0;
};

}  // namespace quelt::pruebas
