#pragma once

#include "shell/logic/aplicacion.h"
#include "shell/logic/secuenciaarranque.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace quelt {

class AgenteInterface;
class DefinicionPantalla;
class clsGestorDeclaraciones;
class ServidorAplicaciones;
class DialogosInstalacion;
class iAvisoArranque;
class iVentanasAplicacion;

// The program's start-up and shut-down: the fixed list of steps, each
// announced on the splash window, that builds the program-wide objects,
// and the release of what was built.
class Arranque {
 public:
  struct Entorno {
    iAvisoArranque* aviso = nullptr;
    iVentanasAplicacion* ventanas = nullptr;
    // The questions of a first-run installation; without them a first run
    // installs locally.
    DialogosInstalacion* dialogos = nullptr;
    // Runs after the shut-down: ends the program.
    std::function<void()> alTerminar{};
    // The interface agent over the server, in the language given; without
    // it (or when it gives none) the start fails.
    std::function<std::shared_ptr<AgenteInterface>(ServidorAplicaciones*, const QString& idioma)>
        crearAgenteInterface{};
    // Puts the focus on the box of a window bound to a field, through the
    // interface agent (what a validation message points at).
    std::function<void(AgenteInterface&, QObject* ventana, const DefinicionPantalla* definicion,
                       const QString& campo)>
        enfocarCampo{};
  };

  explicit Arranque(Entorno entorno);
  ~Arranque();

  Arranque(const Arranque&) = delete;
  Arranque& operator=(const Arranque&) = delete;

  // True when the command line is the informative-window switch.
  static bool booEsAyudaTelematica(const QStringList& argumentos);

  // Runs the start-up. On success the main window is shown and the program
  // lives on its events; otherwise the shut-down has run. The splash window
  // is gone either way.
  bool Main();
  // Releases what the start-up built, last built first, and ends the
  // program. Runs once; later calls do nothing.
  void TerminarAplicacion();
  bool booTerminada() const { return terminada_; }

  // The steps, so that a caller can replace what one does.
  SecuenciaArranque& secuencia() { return secuencia_; }
  Aplicacion& app() { return app_; }

 private:
  void definirPasos();
  bool booComprobarInstancia();
  bool booLeerPrimeraVez();
  bool booCompletarInstalacion();
  bool booMarcarInstalada();
  bool booCrearServidor();
  bool booAbrirBDLectura();
  bool booAbrirBDEscritura();
  bool booCrearAgenteInterface();
  bool booCrearAgenteControl();
  bool booCargarControlCalculos();
  bool booCargarDefRegistros();
  bool booCrearBoundary();
  bool booCargarGestorFicheros();
  bool booCargarImpresion();
  bool booCargarGestorErrores();
  bool booCargarCatalogo(std::unique_ptr<clsGestorDeclaraciones>& catalogo, const char* nombre,
                         qint32 lngEjercicio);
  bool booIniciarCatalogo(std::unique_ptr<clsGestorDeclaraciones>& catalogo, qint32 lngEjercicio);
  bool booRecuperarAnterior();
  void RecuperarDeclaracionesEjAnterior();
  bool booConfigurarRed();
  void pedirTerminar();
  void terminarSinEsperas();
  static constexpr int kPausaTerminar = 20;  // ms between looks at the running waits

  Entorno entorno_;
  Aplicacion app_;
  SecuenciaArranque secuencia_;
  std::unique_ptr<QObject> receptor_;  // queued calls die with the object
  bool terminada_ = false;
};

}  // namespace quelt
