/*
 * Drives boundaryMain with text commands while fakes stand in for its windows, its message server
 * and the declaration object. The fake windows, the fake declaration and the callbacks write to
 * one shared log, so a test can compare the order of steps across objects; menus and titles are
 * read from the fake window instead. Tests clear the log before a step when they want to see that
 * step alone. The version text is checked separately, without the fixture.
 */
#include "falsos.h"
#include "interacciongrabadora.h"

#include "common/rutas.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/clsgestorultimasdec.h"
#include "sibling/informevalidacion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace quelt::pruebas {
namespace {

class BoundaryMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    QDir(carpeta_.path()).mkdir(QStringLiteral("DATOS"));
    servidor_.mensajes.insert(QStringLiteral("Mensajes/MDI/2"),
                              QStringLiteral("Impuesto sobre Sociedades 2003"));
    servidor_.filas = filasMenuPrincipal();
    boundaryMain::Entorno e;
    e.servidor = &servidor_;
    e.ventanas = &ventanas_;
    // The boundary owns the declaration object. The plain pointer lets tests set its state and
    // results, and it must not be used after Cerrar, which frees the object.
    e.crearMainDeclaracion = [this](boundaryMain&) -> std::unique_ptr<iMainDeclaracion> {
      auto d = std::make_unique<MainDeclaracionFalsa>(registro_);
      declaracion_ = d.get();
      return d;
    };
    e.strFicheroIniPrograma = rutaPrograma(carpeta_.filePath(QStringLiteral("QUELT_2003.INI")));
    e.strCarpetaTrabajo = rutaPrograma(carpeta_.path());
    e.terminar = [this] { registro_(QStringLiteral("terminar")); };
    e.enfocarCampo = [this](QObject* f, const DefinicionPantalla*, const QString& campo) {
      registro_(QStringLiteral("foco ") + f->objectName() + u'.' + campo);
    };
    boundary_ = std::make_unique<boundaryMain>(std::move(e));
  }

  // Three recent declarations whose files exist: A, B and C.
  void conRecientes() {
    // The latest registration goes to the top of the recent list, so registering C, B, A gives A
    // as number 1 and C as number 3. The files must exist because the menu drops entries whose
    // file is gone.
    for (const char* f : {"C.S03", "B.S03", "A.S03"}) {
      QFile fichero(carpeta_.filePath(QStringLiteral("DATOS/") + QString::fromLatin1(f)));
      ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
      boundary_->objGesUltimasDec()->RegistrarDeclaracion(QString::fromLatin1(f),
                                                          QStringLiteral("Empresa ") +
                                                              QString::fromLatin1(f).left(1));
    }
  }

  QTemporaryDir carpeta_;
  Registro registro_;
  VentanasFalsas ventanas_{registro_};
  ServidorFalso servidor_;
  MainDeclaracionFalsa* declaracion_ = nullptr;
  // Declared last so that it is destroyed first: it holds pointers to the fake server and windows,
  // and its release still writes to the log.
  std::unique_ptr<boundaryMain> boundary_;
};

TEST_F(BoundaryMainTest, CreaLaVentanaYLosServiciosEnOrdenYLosLiberaAlCerrar) {
  // This line comes from the construction in SetUp. It is cleared below so that the next
  // comparison holds the release order alone: the declaration first, then the window.
  EXPECT_EQ(registro_.lineas, QStringList{QStringLiteral("ventana creada")});
  ASSERT_NE(boundary_->ventanaPrincipal(), nullptr);
  ASSERT_NE(boundary_->objGesUltimasDec(), nullptr);
  registro_.lineas.clear();
  boundary_->Cerrar();
  EXPECT_EQ(registro_.lineas, (QStringList{QStringLiteral("main declaracion liberada"),
                                           QStringLiteral("ventana liberada")}));
  EXPECT_EQ(boundary_->ventanaPrincipal(), nullptr);
  EXPECT_EQ(boundary_->objGesUltimasDec(), nullptr);
}

// The expected list is the whole log of one command, so an empty list means that the command must
// do nothing.
struct CasoComando {
  const char* accion;
  const char* parametros;
  QStringList esperado;
};

TEST_F(BoundaryMainTest, CadaComandoExactoHaceLoSuyoYLosDemasNada) {
  conRecientes();
  // Command names match exactly, including case and leading blanks. Number parameters are read
  // from the leading part, so " 7x" gives 7 and empty text gives 0; halves round to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4, and 99999 runs nothing. ABRIR_MENU_ needs two
  // digits and an existing entry: 03 opens C.S03, while 3 and 05 are ignored.
  const CasoComando casos[] = {
      {"VENTANA_INFORMATIVA", "", {QStringLiteral("informativa C")}},
      {"IDIOMACAS", "", {QStringLiteral("CambiarIdioma CAS")}},
      {"IDIOMAEUS", "", {QStringLiteral("CambiarIdioma EUS")}},
      {"idiomacas", "", {}},
      {"GUARDARCOPIA", "", {QStringLiteral("BackUp")}},
      {"RESTAURARCOPIA", "", {QStringLiteral("RestaurarCopia")}},
      {"REQUERIMIENTO", "", {QStringLiteral("MostrarContestacionRequerimiento 0")}},
      {"REQUERIMIENTO", "1", {QStringLiteral("MostrarContestacionRequerimiento 1")}},
      {"RECURSO", "2.5", {QStringLiteral("MostrarRecursoReposicion 2")}},
      {"RECTIFICACION", "3.5", {QStringLiteral("MostrarEscritoRectificacion 4")}},
      {"RECTIFICACION", " 7x", {QStringLiteral("MostrarEscritoRectificacion 7")}},
      {"RECURSO", "99999", {}},
      {"ATCONSULTAS", "", {QStringLiteral("MostrarAtencionConsultas")}},
      {"ABRIR-MENU", "", {}},
      {"ABRIR", "", {QStringLiteral("lista de declaraciones")}},
      {"abrir", "", {}},
      {" ABRIR", "", {}},
      {"ABRIR-DECLARACION", "", {QStringLiteral("ventana de declaracion")}},
      {"ABRIR_MENU_03",
       "",
       {QStringLiteral("booAbrirDeclaracion C.S03|"), QStringLiteral("ventana de declaracion")}},
      {"XABRIR_MENU_03", "", {}},
      {"ABRIR_MENU_05", "", {}},
      {"ABRIR_MENU_3", "", {}},
      {"", "", {}},
      {"DESCONOCIDO", "", {}},
  };
  for (const CasoComando& c : casos) {
    registro_.lineas.clear();
    // A declaration left open by one case would make a later ABRIR_MENU command close it first and
    // add a line to the log.
    declaracion_->abierta = false;
    boundary_->Ejecutar(QString::fromLatin1(c.accion), QString::fromLatin1(c.parametros));
    EXPECT_EQ(registro_.lineas, c.esperado) << c.accion << " / " << c.parametros;
  }
}

TEST_F(BoundaryMainTest, LaVentanaInformativaSigueElIdiomaDelServidor) {
  servidor_.idioma = QStringLiteral("EUS");
  boundary_->Ejecutar(QStringLiteral("VENTANA_INFORMATIVA"), QString());
  EXPECT_EQ(registro_.lineas.last(), QStringLiteral("informativa E"));
}

TEST_F(BoundaryMainTest, ConfigurarMainConstruyeMenusTituloRecientesYMarcasDeIdioma) {
  conRecientes();
  // Both languages are configured on the same window, so the second pass also shows that the mark
  // of the first language is taken off.
  for (const char* idioma : {"CAS", "EUS"}) {
    servidor_.idioma = QString::fromLatin1(idioma);
    boundary_->Ejecutar(QStringLiteral("CONFIGURARMAIN"), QString());
    VentanaFalsa& v = *ventanas_.ventana;
    const bool cas = servidor_.idioma == u"CAS";
    EXPECT_EQ(v.titulo, QStringLiteral("Impuesto sobre Sociedades 2003 ") +
                            boundary_->strMensajeVersion());
    EXPECT_EQ(v.menus.value({QStringLiteral("mnuDeclaracion"), 0}).caption,
              cas ? QStringLiteral("&Abrir _") : QStringLiteral("&Ireki _"));
    EXPECT_EQ(v.menus.value({QStringLiteral("mnuDeclaracion"), 2}).caption,
              QStringLiteral("1.- Empresa A"));
    EXPECT_EQ(v.menus.value({QStringLiteral("mnuDeclaracion"), 4}).caption,
              QStringLiteral("3.- Empresa C"));
    // Recent entries start at index 2: A, B and C fill 2 to 4, and 5 stays hidden for lack of a
    // fourth. Index 8 must remain visible.
    EXPECT_FALSE(v.menus.value({QStringLiteral("mnuDeclaracion"), 5}).visible);
    EXPECT_TRUE(v.menus.value({QStringLiteral("mnuDeclaracion"), 8}).visible);
    EXPECT_EQ(v.menus.value({QStringLiteral("mnuIdioma"), 0}).marcado, cas) << idioma;
    EXPECT_EQ(v.menus.value({QStringLiteral("mnuIdioma"), 1}).marcado, !cas) << idioma;
  }
}

TEST_F(BoundaryMainTest, CerrarDeclaracionRefrescaRecientesYTitulo) {
  conRecientes();
  boundary_->Ejecutar(QStringLiteral("CONFIGURARMAIN"), QString());
  VentanaFalsa& v = *ventanas_.ventana;
  // Emptied so that the last check can tell that closing the declaration writes the title again.
  v.titulo.clear();
  // The second declaration's file is gone: the menu drops it.
  ASSERT_TRUE(QFile::remove(carpeta_.filePath(QStringLiteral("DATOS/B.S03"))));
  // With B gone, C moves up from index 4 to 3, is renumbered from 3 to 2, and leaves its old place
  // hidden.
  boundary_->Ejecutar(QStringLiteral("CERRAR-DECLARACION"), QString());
  EXPECT_TRUE(registro_.lineas.contains(QStringLiteral("booCerrarDeclaracion")));
  EXPECT_EQ(v.menus.value({QStringLiteral("mnuDeclaracion"), 3}).caption,
            QStringLiteral("2.- Empresa C"));
  EXPECT_FALSE(v.menus.value({QStringLiteral("mnuDeclaracion"), 4}).visible);
  EXPECT_FALSE(v.titulo.isEmpty());
}

TEST_F(BoundaryMainTest, UnaDeclaracionRecienteNoSeAbreSobreOtraAbiertaNiTrasUnFallo) {
  conRecientes();
  // One that cannot be saved stays open and nothing is opened over it.
  declaracion_->abierta = true;
  // A refused close must stop the command before it tries to open the recent file.
  declaracion_->resultadoCerrar = false;
  boundary_->Ejecutar(QStringLiteral("ABRIR_MENU_01"), QString());
  EXPECT_EQ(registro_.lineas.filter(QStringLiteral("booAbrirDeclaracion")).size(), 0);
  EXPECT_TRUE(declaracion_->abierta);

  // One that is saved and closed makes way for the recent one.
  declaracion_->resultadoCerrar = true;
  registro_.lineas.clear();
  boundary_->Ejecutar(QStringLiteral("ABRIR_MENU_01"), QString());
  EXPECT_EQ(registro_.lineas, (QStringList{QStringLiteral("booCerrarDeclaracion"),
                                           QStringLiteral("booAbrirDeclaracion A.S03|"),
                                           QStringLiteral("ventana de declaracion")}));

  declaracion_->abierta = false;
  // When opening fails, the attempt is logged but the declaration window must not be shown.
  declaracion_->resultadoAbrir = false;
  registro_.lineas.clear();
  boundary_->Ejecutar(QStringLiteral("ABRIR_MENU_01"), QString());
  EXPECT_EQ(registro_.lineas, QStringList{QStringLiteral("booAbrirDeclaracion A.S03|")});
}

TEST_F(BoundaryMainTest, SalirDescargaLaVentanaYTerminaUnaSolaVez) {
  boundary_->Ejecutar(QStringLiteral("SALIR"), QString());
  // The second SALIR must add nothing to the log. The window is unloaded before the program is
  // told to end.
  boundary_->Ejecutar(QStringLiteral("SALIR"), QString());
  EXPECT_EQ(registro_.lineas, (QStringList{QStringLiteral("ventana creada"),
                                           QStringLiteral("ventana descargada"),
                                           QStringLiteral("terminar")}));
}

TEST_F(BoundaryMainTest, ElMensajeDeValidacionMuestraSoloLaPrimeraEntradaYEnfocaSuCasilla) {
  InteraccionGrabadora interaccion;
  servidor_.mensajes.insert(QStringLiteral("MENSAJES_VALIDACION/BALANCE/12"),
                            QStringLiteral("El total no cuadra:"));
  servidor_.mensajes.insert(QStringLiteral("MENSAJES_VALIDACION/BALANCE/13"), QStringLiteral("Otro"));
  QWidget pagina;
  pagina.setObjectName(QStringLiteral("frmBALANCE"));
  pagina.setWindowTitle(QStringLiteral("Balance"));
  struct Caso {
    QList<MensajeValidacion> entradas;
    const char* tituloAntes;
    QStringList textos;
    const char* tituloDespues;
    QStringList registro;
  };
  // The code 00012 has to find the message stored under 12, and the blanks around the value are
  // trimmed before it is joined to the text.
  const MensajeValidacion primera(QStringLiteral("BALANCE"), QStringLiteral("00012"), QStringLiteral("BALANCE"),
                                  QStringLiteral("TOTAL_ACTIVO"), QStringLiteral(" 1.000,00 "));
  const MensajeValidacion sinTexto(QStringLiteral("BALANCE"), QStringLiteral("12"), QStringLiteral("BALANCE"),
                                   QString(), QString());
  const MensajeValidacion otra(QStringLiteral("BALANCE"), QStringLiteral("13"), QStringLiteral("BALANCE"),
                               QStringLiteral("OTRO"));
  // The first case shows one message for three entries, takes the empty title from the page and
  // focuses the field. The second keeps the title it was given and focuses nothing, as its entry
  // names no field. The empty report shows no message, yet its title is still filled in.
  const Caso casos[] = {
      {{primera, otra, otra}, "", {QStringLiteral("El total no cuadra: 1.000,00")}, "Balance",
       {QStringLiteral("foco frmBALANCE.TOTAL_ACTIVO")}},
      {{sinTexto}, "Atención", {QStringLiteral("El total no cuadra: ")}, "Atención", {}},
      {{}, "", {}, "Balance", {}},
  };
  for (const Caso& c : casos) {
    interaccion.limpiar();
    registro_.lineas.clear();
    InformeValidacion informe;
    for (const MensajeValidacion& m : c.entradas) informe.Agregar(m);
    QString titulo = QString::fromUtf8(c.tituloAntes);
    boundary_->MostrarMensajeValidacion(&pagina, nullptr, informe, titulo);
    EXPECT_EQ(interaccion.textos(), c.textos) << c.entradas.size();
    EXPECT_EQ(titulo, QString::fromUtf8(c.tituloDespues));
    if (!c.textos.isEmpty()) {
      EXPECT_EQ(interaccion.titulos(), QStringList{titulo});
    }
    EXPECT_EQ(registro_.lineas, c.registro);
  }
}

TEST(VersionTest, TextoDeVersionSegunLaRevision) {
  struct Caso {
    int mayor, menor, revision;
    const char* esperado;
  };
  // A revision above 0 is written and adds the (Pruebas) mark, as in 1, 2, 5. With 0 or -1 both
  // are left out, while a minor number of 0 is kept: v3.0.
  const Caso casos[] = {
      {1, 2, 5, "v1.2.5(Pruebas)"}, {1, 2, 0, "v1.2"}, {3, 0, -1, "v3.0"}, {10, 11, 1, "v10.11.1(Pruebas)"}};
  for (const Caso& c : casos)
    EXPECT_EQ(boundaryMain::strMensajeVersion(c.mayor, c.menor, c.revision),
              QString::fromLatin1(c.esperado));
}

}  // namespace
}  // namespace quelt::pruebas
