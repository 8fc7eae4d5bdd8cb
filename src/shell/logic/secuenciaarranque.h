#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace quelt {

// A start-up made of named steps run in order. Each step announces itself
// (the splash text), may announce more texts while it works and registers
// how to release what it built. A fatal step that fails skips every later
// step; a step that is not fatal only notes its failure. Releasing runs the
// registered releases in the reverse order of their registration, once.
//
// Steps are found by name so that a caller (a test above all) can replace
// what a step does while keeping the order and the texts of the real list.
class SecuenciaArranque {
 public:
  using Anuncio = std::function<void(const QString&)>;
  using Accion = std::function<bool()>;
  using Liberacion = std::function<void()>;

  struct Paso {
    QString nombre;  // how callers name the step
    QString aviso;   // shown when the step starts; empty: nothing shown
    Accion accion;   // true when the step succeeded
    bool fatal = true;
  };

  void agregar(Paso paso);
  // Replaces the work of a step; false when there is no step of that name.
  bool sustituir(const QString& nombre, Accion accion);
  // The work of a step (empty when there is no step of that name).
  Accion accion(const QString& nombre) const;
  QStringList nombres() const;

  void establecerAnuncio(Anuncio anuncio) { anuncio_ = std::move(anuncio); }
  void anunciar(const QString& texto) const;

  // Runs the steps in order and answers true when no fatal step failed.
  // An exception escaping a step is shown under the title given to
  // establecerTituloError and counts as that step's failure.
  bool ejecutar();
  void establecerTituloError(const QString& titulo) { tituloError_ = titulo; }

  bool booFallido() const { return fallido_; }
  // The first fatal step that failed, empty when none did.
  QString pasoFallido() const { return pasoFallido_; }
  // Every step that failed, fatal or not, in order.
  QStringList pasosFallidos() const { return fallidos_; }

  // Registers the release of something a step built (under a name, for
  // tests and for the log).
  void alLiberar(const QString& nombre, Liberacion liberacion);
  // Runs the registered releases from the last to the first, each at most
  // once; safe to call again.
  void liberar();
  QStringList pendientesDeLiberar() const;
  // Told the name of each release as it runs.
  void establecerObservadorLiberacion(std::function<void(const QString&)> observador) {
    observador_ = std::move(observador);
  }

 private:
  struct Pendiente {
    QString nombre;
    Liberacion liberacion;
  };

  std::vector<Paso> pasos_;
  std::vector<Pendiente> pendientes_;
  Anuncio anuncio_;
  std::function<void(const QString&)> observador_;
  QString tituloError_;
  bool fallido_ = false;
  QString pasoFallido_;
  QStringList fallidos_;
};

}  // namespace quelt
