/*
 * Replaces the windows, pages, calculation and activity display that a declaration controller
 * drives, so that a test can compare its calls, in order, as plain text lines. The doubles hold
 * the log by reference: built over the same one, they interleave their lines in call order, and
 * the log must outlive them. State that is not logged, such as captions, title and the agent's
 * fields, stays in public members for the test to read. Other public members steer a double: a
 * page that fails, a window that refuses to close, an unload to play.
 */
#pragma once

#include "sibling/iventanaprincipal.h"
#include "shell/logic/iventanasaplicacion.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajevalidacion.h"
#include "store/iactividad.h"
#include "store/iagentecontrol.h"
#include "store/iboundarydeclaracion.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace quelt::pruebas {

// Recording stand-ins for what the controller of the open declaration talks
// to. Each writes what it is asked into one shared log.
using Registro = QStringList;

class ActividadGrabada final : public iActividad {
 public:
  explicit ActividadGrabada(Registro& r) : registro_(r) {}
  void strTituloInicial(const QString& t) override { registro_ << QStringLiteral("actividad titulo ") + t; }
  void Mostrar() override { registro_ << QStringLiteral("actividad mostrar"); }
  void strMensaje(const QString& m) override { registro_ << QStringLiteral("actividad mensaje ") + m; }
  void Descargar() override { registro_ << QStringLiteral("actividad descargar"); }

 private:
  Registro& registro_;
};

// The control agent: holds the open declaration; its calculation leaves one
// entry in the report, so that a test can tell a fresh report from an old one.
class AgenteGrabador final : public iAgenteControl {
 public:
  explicit AgenteGrabador(Registro& r) : registro_(r) {}
  ServidorAplicaciones* objServidor() const override { return servidor; }
  // Of the setters here this one alone leaves a log line. Connection, declaration and open flag
  // change silently, so they never disturb an exact comparison of the log.
  void objServidor(ServidorAplicaciones* s) override {
    servidor = s;
    registro_ << QStringLiteral("agente servidor");
  }
  ConexionBD* objBDDeclaracion() const override { return conexion; }
  void objBDDeclaracion(ConexionBD* c) override { conexion = c; }
  std::shared_ptr<DatosDeclaracion> objDeclaracion() const override { return declaracion; }
  void objDeclaracion(std::shared_ptr<DatosDeclaracion> d) override { declaracion = std::move(d); }
  bool booDeclaracionAbierta() const override { return abierta; }
  void booDeclaracionAbierta(bool a) override { abierta = a; }
  // Adds to the report it is given and never empties it, so a count of 1 afterwards shows that the
  // caller passed a fresh one.
  void CalcularDeclaracion(InformeValidacion& informe, iActividad&, const QString& modo) override {
    registro_ << QStringLiteral("calcular ") + modo;
    // The counter rises before it is used: the first calculation leaves a message numbered "1",
    // the second "2".
    informe.Agregar(MensajeValidacion(QStringLiteral("G"), QString::number(++calculos), QString(), QString()));
  }

  ServidorAplicaciones* servidor = nullptr;
  ConexionBD* conexion = nullptr;
  std::shared_ptr<DatosDeclaracion> declaracion;
  bool abierta = false;
  // Runs on for the agent's whole life; a test notes the value beforehand and compares the
  // difference.
  int calculos = 0;

 private:
  Registro& registro_;
};

// The page opener: logs each call with its arguments; `fallar` makes every
// page fail as a page that raises an error.
class PaginasGrabadoras final : public iBoundaryDeclaracion {
 public:
  explicit PaginasGrabadoras(Registro& r) : registro_(r) {}
  void PanMantenimiento(const QString& p, const std::shared_ptr<ColeccionRegistros>& c) override {
    // "con" means that the pointer is set, so an empty collection also logs "con"; a null one logs
    // "sin".
    anotar(QStringLiteral("PanMantenimiento %1 %2").arg(p, c ? QStringLiteral("con") : QStringLiteral("sin")));
  }
  void PanMantenimientoLista(const QString& p, qint16 i, const QString& k) override {
    // An empty key leaves a trailing space, as in "PanMantenimientoLista ADMINISTRADOR 2 ", and
    // expected lines must keep it.
    anotar(QStringLiteral("PanMantenimientoLista %1 %2 %3").arg(p).arg(i).arg(k));
  }
  void PanDeduccion(const QString& p, const QString& d, bool f, const std::shared_ptr<ColeccionRegistros>& c) override {
    anotar(QStringLiteral("PanDeduccion %1 %2 %3 %4")
               .arg(p, d, f ? QStringLiteral("1") : QStringLiteral("0"), c ? QStringLiteral("con") : QStringLiteral("sin")));
  }
  void PanDeduccionMNT(const QString& p, const QString& d, bool f, qint16 i, const QString& k) override {
    // The first call fills %1 to %3 together; the two chained ones then take the lowest marker
    // left, %4 for the index and %5 for the key.
    anotar(QStringLiteral("PanDeduccionMNT %1 %2 %3 %4 %5").arg(p, d, f ? QStringLiteral("1") : QStringLiteral("0")).arg(i).arg(k));
  }
  void PanPyGPatrimoniales(const QString& p) override { anotar(QStringLiteral("PanPyGPatrimoniales ") + p); }

  bool fallar = false;

 private:
  void anotar(const QString& linea) {
    // Logged before the throw, so that a failing page still shows that it was called.
    registro_ << linea;
    if (fallar) throw std::runtime_error("la página ha fallado");
  }
  Registro& registro_;
};

// The frame, recording menus, caption, closing of the declaration window and
// language changes. `alCerrarDeclaracion` plays the declaration window's
// unload.
class VentanaPrincipalGrabadora final : public iVentanaPrincipal {
 public:
  explicit VentanaPrincipalGrabadora(Registro& r) : registro_(r) {}
  int Estado() const override { return 4; }
  void Mostrar() override {}
  void Descargar() override {}
  void ConfigurarMenus(const QList<DefinicionMenu>& filas, const QString& idioma) override {
    // The captions are rebuilt on each call, so entries of an earlier menu set or language cannot
    // linger. Two rows with the same name and index leave the later caption.
    captions.clear();
    for (const DefinicionMenu& f : filas) captions.insert({f.strMenu, f.intIndice}, f.strCaption(idioma));
    registro_ << QStringLiteral("menus ") + idioma;
  }
  void EstablecerTitulo(const QString& t) override { titulo = t; }
  QString strTitulo() const override { return titulo; }
  // Changes to single menus leave no trace, so a test cannot observe them through this double.
  void PonerMenu(const QString&, int, const QString&, bool) override {}
  void VerMenu(const QString&, int, bool) override {}
  // Holds the latest mark for each name and index. Unlike the captions, the marks survive a new
  // menu configuration.
  void MarcarMenu(const QString& n, int i, bool m) override { marcas.insert({n, i}, m); }
  // A test that plays the declaration window's unload has one.
  bool booCerrarVentanaDeclaracion() override {
    registro_ << QStringLiteral("cerrar ventana declaracion");
    // Runs inside the call, after the log line, so whatever the unload logs follows "cerrar
    // ventana declaracion".
    if (alCerrarDeclaracion) alCerrarDeclaracion();
    // True when an unload is set, which stands for a declaration window that was there to close.
    return static_cast<bool>(alCerrarDeclaracion);
  }
  bool booCerrarVentanasHijas() override {
    registro_ << QStringLiteral("cerrar ventanas");
    return cierranLasVentanas;
  }
  void ActualizarIdiomaVentanas() override { registro_ << QStringLiteral("idioma ventanas"); }

  QHash<QPair<QString, int>, QString> captions;
  QHash<QPair<QString, int>, bool> marcas;
  QString titulo;
  std::function<void()> alCerrarDeclaracion;
  bool cierranLasVentanas = true;  // false: a window refuses to close

 private:
  Registro& registro_;
};

// Hands out the recording frame, which writes to the same log, and notes the opening of the
// declaration window; the other two windows do nothing.
class VentanasGrabadoras final : public iVentanasAplicacion {
 public:
  explicit VentanasGrabadoras(Registro& r) : registro_(r) {}
  std::unique_ptr<iVentanaPrincipal> crearVentanaPrincipal(boundaryMain&) override {
    auto v = std::make_unique<VentanaPrincipalGrabadora>(registro_);
    // The pointer is taken before ownership passes to the caller. It is valid only while the
    // caller keeps the frame, and a second creation redirects it to the newer one.
    ventana = v.get();
    return v;
  }
  void mostrarVentanaInformativa(const QString&) override {}
  void mostrarListaDeclaraciones(iVentanaPrincipal&) override {}
  void mostrarDeclaracion(iVentanaPrincipal&) override { registro_ << QStringLiteral("ventana de declaracion"); }

  VentanaPrincipalGrabadora* ventana = nullptr;

 private:
  Registro& registro_;
};

}  // namespace quelt::pruebas
