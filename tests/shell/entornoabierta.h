#pragma once

#include "doblesabierta.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include "shell/logic/boundarymain.h"
#include "shell/logic/boundarymaindeclaracion.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quelt {
class clsGestorRed;
class ServidorAplicaciones;
class ServidorShellAplicaciones;
}  // namespace quelt

namespace quelt::pruebas {

using Partidas = QMap<int, QString>;

// Box counters of the declaration that the tests fill.
inline constexpr int kCif = 1;
inline constexpr int kNombre = 2;
inline constexpr int kBanco = 37;
inline constexpr int kAseguradora = 38;
inline constexpr int kModelo = 1213;
inline constexpr int kSiglas = 9101;
inline constexpr int kVia = 9102;
inline constexpr int kNumero = 9103;
inline constexpr int kCp = 9105;
inline constexpr int kMunicipio = 9106;
inline constexpr int kNifRepresentante = 9121;
inline constexpr int kNombreRepresentante = 9122;

// A program folder with the generated definitions and declaration template,
// a work folder with the work database and DATOS, the application server
// over those definitions, and the application controller with the
// controller of the open declaration over recording doubles of the control
// agent, the page opener, the progress window and the frame.
class EntornoAbierta : public ::testing::Test {
 protected:
  EntornoAbierta();
  ~EntornoAbierta() override;
  void SetUp() override;
  void TearDown() override;

  // Program paths of the folders; native paths of files.
  QString programa() const { return programa_; }
  QString trabajo() const { return trabajo_; }
  QString nativa(const QString& relativaATrabajo) const;
  QString declaracion(const QString& fichero) const { return nativa(QStringLiteral("DATOS/") + fichero); }

  // A declaration file in DATOS made from the template, with these boxes.
  void crearDeclaracion(const QString& fichero, const Partidas& partidas);
  // The boxes of a declaration file (any path), read behind the program's back.
  static Partidas leerPartidas(const QString& rutaNativa);
  // Runs a statement on a file behind the program's back.
  static bool ejecutarEn(const QString& rutaNativa, const QString& sql);
  // A trigger that makes every write of boxes into a declaration of DATOS
  // fail, as a full disk would; and its removal.
  void bloquearEscritura(const QString& fichero);
  void desbloquearEscritura(const QString& fichero);

  boundaryMainDeclaracion& controlador() const;
  VentanaPrincipalGrabadora& ventana() const { return *ventanas_.ventana; }
  QStringList mensajes() const { return interaccion_->textos(); }

  // Makes the application controller again (after changing the hooks).
  void crearBoundary();

  Registro registro_;
  std::unique_ptr<InteraccionGrabadora> interaccion_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<ServidorShellAplicaciones> servidorShell_;
  std::shared_ptr<AgenteGrabador> agente_ = std::make_shared<AgenteGrabador>(registro_);
  PaginasGrabadoras* paginas_ = nullptr;
  VentanasGrabadoras ventanas_{registro_};
  iVentanasAplicacion* ventanasReales_ = nullptr;  // the program's windows instead of the doubles
  clsGestorRed* red_ = nullptr;
  std::function<void()> liberarBase_;
  std::function<void()> recuperarBase_;
  std::function<void(EscritoTributario&, const EscritoTributario::Presentacion&)> mostrarEscrito_;
  int revision_ = 0;
  int terminados_ = 0;  // runs of the shut-down routine asked by "SALIR"
  std::unique_ptr<boundaryMain> boundary_;

 private:
  QTemporaryDir raiz_;
  QString programa_;
  QString trabajo_;
};

}  // namespace quelt::pruebas
