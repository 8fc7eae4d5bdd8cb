/*
 * Replaces the shell's surroundings with objects that write down what they are asked and answer
 * from fields the test can set. Those that log share one Registro by reference, so calls to
 * different objects end up in a single list, in the order they happened. The Registro must outlive
 * them, since some write to it even from their destructors. State such as menus, title or language
 * is kept in public fields for the test to read, mostly without a log line.
 */
#pragma once

#include "shell/logic/boundarymain.h"
#include "sibling/definicionmenu.h"

#include <QList>
#include "shell/logic/iavisoarranque.h"
#include "shell/logic/imaindeclaracion.h"
#include "shell/logic/iservidorshell.h"
#include "sibling/iventanaprincipal.h"
#include "shell/logic/iventanasaplicacion.h"

#include <QHash>
#include <QPair>
#include <QStringList>

namespace quelt::pruebas {

// Recording stand-ins for what the shell's controllers talk to.

struct Registro {
  QStringList lineas;
  void operator()(const QString& linea) { lineas << linea; }
};

class AvisoFalso final : public iAvisoArranque {
 public:
  explicit AvisoFalso(Registro& r) : registro_(r) {}
  void Cargar() override { registro_(QStringLiteral("aviso cargado")); }
  // Progress texts go to their own list, so the shared log holds only the loading and unloading of
  // the notice.
  void strMensaje(const QString& texto) override { textos << texto; }
  void Descargar() override { registro_(QStringLiteral("aviso descargado")); }
  QStringList textos;

 private:
  Registro& registro_;
};

// The defaults also apply to an entry that VentanaFalsa creates on first access: visible, unmarked
// and without caption or tag.
struct ElementoMenu {
  QString caption;
  QString tag;
  bool visible = true;
  bool marcado = false;
};

class VentanaFalsa final : public iVentanaPrincipal {
 public:
  // The controller may be null for a window that is never shown.
  VentanaFalsa(boundaryMain* b, Registro& r) : boundary_(b), registro_(r) {}
  // Logged apart from Descargar, so a test can tell a window that was unloaded from one that was
  // destroyed, and check the order.
  ~VentanaFalsa() override { registro_(QStringLiteral("ventana liberada")); }
  int Estado() const override { return estado_; }
  void Mostrar() override {
    estado_ = 1;
    // The controller configures the window while the state is still 1; only afterwards does it
    // become 4. Log lines written during that call therefore come before "ventana mostrada".
    if (boundary_) boundary_->Ejecutar(QStringLiteral("CONFIGURARMAIN"), QString());
    estado_ = 4;
    registro_(QStringLiteral("ventana mostrada"));
  }
  void Descargar() override { registro_(QStringLiteral("ventana descargada")); }
  void ConfigurarMenus(const QList<DefinicionMenu>& filas, const QString& idioma) override {
    // Starts afresh, so marks and captions set earlier are lost and must be set again after the
    // menus are configured, for example on a change of language. Two rows with the same name and
    // index leave only the later one.
    menus.clear();
    for (const DefinicionMenu& f : filas)
      menus.insert({f.strMenu, f.intIndice}, {f.strCaption(idioma), f.strTag, f.booVisible});
    registro_(QStringLiteral("menus ") + idioma);
  }
  void EstablecerTitulo(const QString& t) override { titulo = t; }
  QString strTitulo() const override { return titulo; }
  void PonerMenu(const QString& n, int i, const QString& c, bool v) override {
    // Creates the entry if the rows did not include it, so a wrong name or index shows up as an
    // extra entry, not as an error. Tag and mark are left alone.
    auto& e = menus[{n, i}];
    e.caption = c;
    e.visible = v;
  }
  void VerMenu(const QString& n, int i, bool v) override { menus[{n, i}].visible = v; }
  void MarcarMenu(const QString& n, int i, bool m) override { menus[{n, i}].marcado = m; }

  // Keyed by menu name and index, as in {"mnuIdioma", 1}.
  QHash<QPair<QString, int>, ElementoMenu> menus;
  QString titulo;

 private:
  boundaryMain* boundary_;
  Registro& registro_;
  int estado_ = 0;
};

class VentanasFalsas final : public iVentanasAplicacion {
 public:
  explicit VentanasFalsas(Registro& r) : registro_(r) {}
  std::unique_ptr<iVentanaPrincipal> crearVentanaPrincipal(boundaryMain& b) override {
    auto v = std::make_unique<VentanaFalsa>(&b, registro_);
    // The caller owns the window; this pointer serves the test only while that window lives, and a
    // second call replaces it.
    ventana = v.get();
    registro_(QStringLiteral("ventana creada"));
    return v;
  }
  void mostrarVentanaInformativa(const QString& idioma) override {
    registro_(QStringLiteral("informativa ") + idioma);
  }
  void mostrarListaDeclaraciones(iVentanaPrincipal&) override {
    registro_(QStringLiteral("lista de declaraciones"));
  }
  void mostrarDeclaracion(iVentanaPrincipal&) override {
    registro_(QStringLiteral("ventana de declaracion"));
  }
  VentanaFalsa* ventana = nullptr;

 private:
  Registro& registro_;
};

// Has no log: tests look at its fields. The using declaration keeps the other strMensaje overloads
// of the interface callable, which the override would otherwise hide.
class ServidorFalso final : public iServidorShell {
 public:
  QString strIdioma() const override { return idioma; }
  void establecerIdioma(const QString& i) override { idioma = i; }
  using iServidorShell::strMensaje;
  QString strMensaje(const QString& g, const QString& n, const QString& t) const override {
    // The number is normalised, so "001" and "1" both find "table/group/1", and a text that is not
    // a number looks for 0. A missing message gives an empty string.
    return mensajes.value(t + u'/' + g + u'/' + QString::number(n.toInt()));
  }
  QList<DefinicionMenu> colDefMenus(const QString& grupo) const override {
    // `filas` starts empty, so a test that needs the menu must fill it first, for example from
    // filasMenuPrincipal().
    return grupo == u"MAIN" ? filas : QList<DefinicionMenu>();
  }
  QString idioma = QStringLiteral("CAS");
  QHash<QString, QString> mensajes;  // "table/group/number"
  QList<DefinicionMenu> filas;
};

// Stands in for the declaration side of the shell and remembers whether a declaration is open,
// with results chosen by the test.
class MainDeclaracionFalsa final : public iMainDeclaracion {
 public:
  explicit MainDeclaracionFalsa(Registro& r) : registro_(r) {}
  ~MainDeclaracionFalsa() override { registro_(QStringLiteral("main declaracion liberada")); }
  // Only the action is logged; the second argument leaves no trace.
  void ibouControl_Ejecutar(const QString& a, const QString&) override {
    registro_(QStringLiteral("declaracion.Ejecutar ") + a);
  }
  // Leaves no log line, so a test cannot see this call.
  void ibouControl_EjecutarChild(const QString&, const QString&) override {}
  void CambiarIdioma(const QString& i) override { registro_(QStringLiteral("CambiarIdioma ") + i); }
  void BackUp() override { registro_(QStringLiteral("BackUp")); }
  void RestaurarCopia() override { registro_(QStringLiteral("RestaurarCopia")); }
  void MostrarAtencionConsultas() override { registro_(QStringLiteral("MostrarAtencionConsultas")); }
  void MostrarContestacionRequerimiento(qint16 p) override {
    registro_(QStringLiteral("MostrarContestacionRequerimiento ") + QString::number(p));
  }
  void MostrarEscritoRectificacion(qint16 p) override {
    registro_(QStringLiteral("MostrarEscritoRectificacion ") + QString::number(p));
  }
  void MostrarRecursoReposicion(qint16 p) override {
    registro_(QStringLiteral("MostrarRecursoReposicion ") + QString::number(p));
  }
  bool booAbrirDeclaracion(const QString& f, QString& modelo) override {
    // `modelo` is logged as it came in and is not changed, so the caller keeps its own value.
    registro_(QStringLiteral("booAbrirDeclaracion ") + f + u'|' + modelo);
    // A failed opening leaves `abierta` as it was, so a declaration opened before still counts as
    // open.
    if (resultadoAbrir) abierta = true;
    return resultadoAbrir;
  }
  bool booCerrarDeclaracion() override {
    registro_(QStringLiteral("booCerrarDeclaracion"));
    // When closing is refused the declaration stays open, and booDeclaracionAbierta goes on
    // returning true.
    if (resultadoCerrar) abierta = false;
    return resultadoCerrar;
  }
  bool booDeclaracionAbierta() const override { return abierta; }

  // Set before the call under test; both outcomes succeed by default.
  bool resultadoAbrir = true;
  bool resultadoCerrar = true;  // false: the declaration could not be saved
  bool abierta = false;

 private:
  Registro& registro_;
};

// The rows of the main menu as the definitions give them.
QList<DefinicionMenu> filasMenuPrincipal();

}  // namespace quelt::pruebas
