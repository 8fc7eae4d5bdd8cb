// Closing a declaration whose save fails: to close it, to open another, to
// quit with the menu or with the close box of either window. The changes are
// never dropped without the user's word, and a file whose save failed keeps
// its last complete save.

#include "entornoabierta.h"
#include "programaprueba.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kA = u"2003AAAA.S03"_s;
const QString kB = u"2003BBBB.S03"_s;

RegistroPtr empresaDe(const std::shared_ptr<DatosDeclaracion>& d) {
  return d ? RegistroDatos::objRegistroDeclaracion(d->objRegistroRaiz(), u"DAT_IDEN_EMP_G"_s) : nullptr;
}

class GuardadoFallido : public EntornoAbierta {
 protected:
  QString texto(int numero) const { return servidor_->strMensaje(u"GUARDAR"_s, numero); }
  // Opens A, changes its name and makes its saves fail.
  void abrirCambiadaSinSitio() {
    crearDeclaracion(kA, {{kNombre, u"EMPRESA UNO"_s}});
    QString modelo;
    ASSERT_TRUE(controlador().booAbrirDeclaracion(kA, modelo));
    empresaDe(agente_->declaracion)->strValor(u"APEL_NOM"_s, u"EMPRESA CAMBIADA"_s);
    bloquearEscritura(kA);
    registro_.clear();
    interaccion_->limpiar();
  }
  int veces(int numero) const { return static_cast<int>(mensajes().count(texto(numero))); }
};

// What the user answers after a failed save, and what follows. Each failed
// save first shows why (answered "Aceptar").
struct Decision {
  const char* caso;
  std::vector<Respuesta> respuestas;  // in order
  bool libera;                        // the disk is freed before the "Si" (try again)
  bool sigueAbierta;
  const char* nombreEnFichero;
  int preguntas;       // "try again, close without saving, or keep it open?"
  int confirmaciones;  // "the changes will be lost: close without saving?"
};

TEST_F(GuardadoFallido, AlCerrarElUsuarioReintentaCierraSinGuardarOLaDejaAbierta) {
  using enum Respuesta;
  const Decision casos[] = {
      {"dejarla abierta", {Aceptar, Cancelar}, false, true, "EMPRESA UNO", 1, 0},
      {"reintentar con sitio", {Aceptar, Si}, true, false, "EMPRESA CAMBIADA", 1, 0},
      {"reintentar sin sitio y dejarla", {Aceptar, Si, Aceptar, Cancelar}, false, true, "EMPRESA UNO", 2, 0},
      {"cerrar sin guardar", {Aceptar, No, Si}, false, false, "EMPRESA UNO", 1, 1},
      {"no confirmar y dejarla", {Aceptar, No, No, Cancelar}, false, true, "EMPRESA UNO", 2, 1},
  };
  for (const Decision& c : casos) {
    SCOPED_TRACE(c.caso);
    abrirCambiadaSinSitio();
    for (const Respuesta r : c.respuestas) {
      if (r == Si && c.libera) {
        interaccion_->responderCon([this] {
          desbloquearEscritura(kA);
          return Si;
        });
      } else {
        interaccion_->responder(r);
      }
    }
    EXPECT_EQ(controlador().booCerrarDeclaracion(), !c.sigueAbierta);
    EXPECT_EQ(controlador().booDeclaracionAbierta(), c.sigueAbierta);
    EXPECT_EQ(veces(2), c.preguntas);
    EXPECT_EQ(veces(3), c.confirmaciones);
    EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), QString::fromUtf8(c.nombreEnFichero));
    // "Datos guardados." only after the save that worked.
    EXPECT_EQ(registro_.contains(u"actividad mensaje Datos guardados."_s), c.libera);
    EXPECT_TRUE(registro_.contains(u"actividad mensaje No se han podido guardar los datos."_s));
    if (c.sigueAbierta) {
      // The changes are still there to be saved.
      EXPECT_EQ(empresaDe(agente_->declaracion)->strValor(u"APEL_NOM"_s), u"EMPRESA CAMBIADA"_s);
      desbloquearEscritura(kA);
      ASSERT_TRUE(controlador().booCerrarDeclaracion());
      EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), u"EMPRESA CAMBIADA"_s);
    }
    EXPECT_EQ(agente_->declaracion, nullptr);
  }
}

TEST_F(GuardadoFallido, SalirYAbrirOtraSeDetienenMientrasElUsuarioLaDejeAbierta) {
  crearDeclaracion(kB, {{kNombre, u"EMPRESA DOS"_s}});
  abrirCambiadaSinSitio();
  // The declaration window's unload closes the declaration, as the real one.
  ventana().alCerrarDeclaracion = [this] { boundary_->Ejecutar(u"CERRAR-DECLARACION"_s, QString()); };

  interaccion_->responder(Respuesta::Aceptar);  // why the save failed
  boundary_->Ejecutar(u"SALIR"_s, QString());
  EXPECT_EQ(terminados_, 0);
  EXPECT_TRUE(controlador().booDeclaracionAbierta());
  EXPECT_EQ(veces(2), 1) << "asked once, not once by the window and again by the quitting";

  QString modelo;
  EXPECT_FALSE(controlador().booAbrirDeclaracion(kB, modelo));
  EXPECT_EQ(empresaDe(agente_->declaracion)->strValor(u"APEL_NOM"_s), u"EMPRESA CAMBIADA"_s);
  EXPECT_EQ(veces(2), 2);

  // Quitting without saving, confirmed: the program ends and the file keeps
  // its last save.
  interaccion_->responder(Respuesta::Aceptar);
  interaccion_->responder(Respuesta::No);
  interaccion_->responder(Respuesta::Si);
  boundary_->Ejecutar(u"SALIR"_s, QString());
  EXPECT_EQ(terminados_, 1);
  EXPECT_FALSE(controlador().booDeclaracionAbierta());
  EXPECT_EQ(leerPartidas(declaracion(kA)).value(kNombre), u"EMPRESA UNO"_s);
  EXPECT_EQ(veces(3), 1);
}

// The same through the running program's windows.
class GuardadoFallidoPrograma : public ProgramaPrueba {
 protected:
  bool abierta() const { return aplicacion()->objAgenteControl->booDeclaracionAbierta(); }
  QString pregunta() const { return aplicacion()->objServidorAplicaciones->strMensaje(u"GUARDAR"_s, 2); }
  qsizetype preguntas() const { return interaccion_.textos().count(pregunta()); }
};

TEST_F(GuardadoFallidoPrograma, ElAspaDelMarcoSalirYElAspaDeLaDeclaracionPreguntanYSeDetienen) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana);
  const QString fichero = rutaNativa(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text());
  const QString antes = valorEnFichero(fichero, kNombre);
  empresaDe(aplicacion()->objAgenteControl->objDeclaracion())->strValor(u"APEL_NOM"_s, u"ZUBIETA, S.A."_s);
  ASSERT_TRUE(ejecutarEnFichero(fichero, u"CREATE TRIGGER sin_sitio BEFORE INSERT ON PARTIDAS "
                                                   u"BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"_s));
  interaccion_.limpiar();

  // The frame's close box, the menu's "Salir" and the declaration window's
  // close box: each asks, and the user keeps the declaration.
  const std::vector<std::pair<const char*, std::function<void()>>> cierres = {
      {"aspa del marco", [this] { marco()->close(); }},
      {"Salir del menu", [this] { marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger(); }},
      {"aspa de la declaracion", [this] { qobject_cast<QMdiSubWindow*>(hija<frmDeclaracion>()->parentWidget())->close(); }},
  };
  qsizetype esperadas = 0;
  for (const auto& [caso, cerrar] : cierres) {
    SCOPED_TRACE(caso);
    interaccion_.responder(Respuesta::Aceptar);  // why the save failed
    interaccion_.responder(Respuesta::Cancelar);
    cerrar();
    QCoreApplication::processEvents();
    EXPECT_EQ(preguntas(), ++esperadas) << interaccion_.textos().join(u'\n').toStdString();
    ASSERT_FALSE(arranque_->booTerminada());
    EXPECT_TRUE(marco()->isVisible());
    EXPECT_TRUE(hija<frmDeclaracion>());
    EXPECT_TRUE(abierta());
    EXPECT_EQ(valorEnFichero(fichero, kNombre), antes);
  }

  // Leaving without saving, confirmed: the program ends, the file keeps its
  // last complete save.
  interaccion_.responder(Respuesta::Aceptar);
  interaccion_.responder(Respuesta::No);
  interaccion_.responder(Respuesta::Si);
  marco()->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(arranque_->booTerminada());
  EXPECT_EQ(valorEnFichero(fichero, kNombre), antes);
}

}  // namespace
}  // namespace quelt::pruebas
