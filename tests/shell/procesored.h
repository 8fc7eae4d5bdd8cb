#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quelt::pruebas {

// Another run of the program with its own network manager (the helper
// program ayudante_red), spoken to one order at a time. Every wait is bounded.
class ProcesoRed {
 public:
  // The system user and group a run may be started as (only a test running
  // as root can start one so).
  struct Identidad {
    unsigned usuario;
    unsigned grupo;
  };
  explicit ProcesoRed(const QString& carpetaPrograma, const Identidad* como = nullptr);
  ~ProcesoRed();
  ProcesoRed(const ProcesoRed&) = delete;
  ProcesoRed& operator=(const ProcesoRed&) = delete;

  bool iniciado() const { return proceso_.state() == QProcess::Running; }
  // Sends an order and waits for its answer (without the leading "=");
  // "SIN RESPUESTA" when none comes in time.
  QString orden(const QString& linea);
  // Sends an order without waiting; its answer is read with respuesta().
  void enviar(const QString& linea);
  QString respuesta();
  // The messages shown so far, "title\ttext".
  QStringList mensajes() const { return mensajes_; }
  // Ends the program as a crash would (SIGKILL).
  void matar();
  // Ends the program normally (the manager is released).
  bool terminar();

 private:
  QProcess proceso_;
  QStringList mensajes_;
};

}  // namespace quelt::pruebas
