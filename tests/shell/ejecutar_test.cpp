/*
 * Checks how the controller turns an action, its kind and its arguments into one call of the page
 * opener followed by a recalculation into a new report. The fixture opens a declaration and then
 * empties the log, so each test sees just what its own calls caused. A table covers the kinds one
 * by one; the other tests cover an empty action, failing pages, the frame's menus, the help books
 * and a closed declaration.
 */
#include "entornoabierta.h"

#include "abridorgrabador.h"

#include "common/rutas.h"
#include "sibling/coleccionregistros.h"
#include "shell/logic/servidorshellaplicaciones.h"
#include "sibling/informevalidacion.h"

#include <QDir>
#include <QFile>

namespace quelt::pruebas {
namespace {

class EjecutarTest : public EntornoAbierta {
 protected:
  void SetUp() override {
    // The base comes first, because it builds the folders and the controller used below. The
    // declaration file must then exist before it is opened.
    EntornoAbierta::SetUp();
    crearDeclaracion(QStringLiteral("2003AAAA.S03"), {{kNombre, QStringLiteral("EMPRESA A")}});
    QString modelo;
    ASSERT_TRUE(controlador().booAbrirDeclaracion(QStringLiteral("2003AAAA.S03"), modelo));
    // Drops whatever opening the declaration logged; the tests compare the log from an empty
    // start.
    registro_.clear();
  }
  // The help books of the program folder.
  void crearAyuda(const QString& nombre) {
    const QString ruta = rutaNativa(strComponerRuta(programa(), QStringLiteral("_Html\\") + nombre));
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    // A failure here ends this helper but not the calling test, which goes on with the failure
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
  }
};

// One call of Ejecutar and what it must cause. The texts are Latin-1 literals, converted when the
// row runs.
struct Caso {
  const char* accion;
  TipoAccion tipo;
  qint16 indice;
  const char* parametros;
  const char* deduccion;
  bool diferimiento;
  const char* pagina;  // the opener's call, empty for none
  bool calcula;
};

using enum TipoAccion;
// The expected page line follows the format of the recording opener. In the PanDeduccion row, a
// true deferral gives "1" and the records passed give "con": "PanDeduccion DEDUCCIONES CON_LIMITE
// 1 con". The last three rows pass kinds that must cause neither a page nor a calculation.
const Caso kCasos[] = {
    {"DAT_IDEN_EMP_G", PanMantenimiento, -1, "", "", false, "PanMantenimiento DAT_IDEN_EMP_G con", true},
    // The page alone drops the caller's records.
    {"ADMINISTRADORES", PanMantenimientoSinRegistros, -1, "", "", false, "PanMantenimiento ADMINISTRADORES sin", true},
    {"ADMINISTRADOR", PanMantenimientoLista, 2, "", "", false, "PanMantenimientoLista ADMINISTRADOR 2 ", true},
    {"ADMINISTRADOR", PanMantenimientoLista, 0, "2003123112000042", "", false, "PanMantenimientoLista ADMINISTRADOR 0 2003123112000042", true},
    {"DEDUCCIONES", PanDeduccion, -1, "", "CON_LIMITE", true, "PanDeduccion DEDUCCIONES CON_LIMITE 1 con", true},
    {"DEDUCCIONES", PanDeduccionMNT, 3, "K1", "DOBLE_IMPOSICION", false, "PanDeduccionMNT DEDUCCIONES DOBLE_IMPOSICION 0 3 K1", true},
    {"GAN_PER_INF_PATR", PanPyGPatrimoniales, -1, "", "", false, "PanPyGPatrimoniales GAN_PER_INF_PATR", true},
    // Saving only by its exact name, and without a calculation.
    {"guardar", Guardar, -1, "", "", false, "", false},
    {"DAT_IDEN_EMP_G", Guardar, -1, "", "", false, "", false},
    {"DAT_IDEN_EMP_G", TipoAccion{0}, -1, "", "", false, "", false},
    {"DAT_IDEN_EMP_G", TipoAccion{9}, -1, "", "", false, "", false},
    {"DAT_IDEN_EMP_G", static_cast<TipoAccion>(-1), -1, "", "", false, "", false},
};

TEST_F(EjecutarTest, CadaTipoLlamaASuPaginaYRecalculaTrasLasPaginas) {
  // Every row passes this same non-null collection, so a "sin" in the log means that the
  // controller dropped it.
  const auto coleccion = std::make_shared<ColeccionRegistros>();
  for (const Caso& c : kCasos) {
    registro_.clear();
    // Taken anew for each row because the report and the counter carry over from the rows before.
    const qint32 numeroAntes = controlador().objValidacionInforme().lngNumMensajes();
    const int calculosAntes = agente_->calculos;
    controlador().Ejecutar(QString::fromLatin1(c.accion), c.tipo, c.indice, QString::fromLatin1(c.parametros),
                           QString::fromLatin1(c.deduccion), c.diferimiento, coleccion);
    QStringList esperado;
    // Tests the first character: an empty literal starts with its terminator, so no page line is
    // expected.
    if (*c.pagina) esperado << QString::fromLatin1(c.pagina);
    if (c.calcula) esperado << QStringLiteral("calcular 1");
    EXPECT_EQ(registro_, esperado) << c.accion << " " << static_cast<qint32>(c.tipo);
    if (c.calcula) {
      // A fresh report holding what that calculation found.
      ASSERT_EQ(controlador().objValidacionInforme().lngNumMensajes(), 1) << c.accion << " " << static_cast<qint32>(c.tipo);
      // The message number tells a new result from an old one. At the third calculating row two
      // calculations have been made, so the message must read "3"; a leftover report would still
      // read "2".
      EXPECT_EQ(controlador().objValidacionInforme().objMensaje(1)->strNumero(),
                QString::number(calculosAntes + 1));
    } else {
      EXPECT_EQ(agente_->calculos, calculosAntes) << c.accion << " " << static_cast<qint32>(c.tipo);
      // Without a calculation the report must not be replaced either, so the earlier count stands.
      EXPECT_EQ(controlador().objValidacionInforme().lngNumMensajes(), numeroAntes);
    }
  }
  EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
}

TEST_F(EjecutarTest, UnaAccionVaciaNoHaceNadaConNingunTipo) {
  // The other arguments are filled in, which leaves the empty action as the reason why nothing
  // happens. The log is not cleared between the ten calls, so one check at the end covers them
  // all.
  for (qint32 tipo = 0; tipo <= 9; ++tipo)
    controlador().Ejecutar(QString(), static_cast<TipoAccion>(tipo), 0, QStringLiteral("X"), QStringLiteral("X"), true,
                           std::make_shared<ColeccionRegistros>());
  EXPECT_TRUE(registro_.isEmpty()) << registro_.join(u'\n').toStdString();
  EXPECT_TRUE(mensajes().isEmpty());
}

// A page's error must not escape from Ejecutar: it is shown to the user under a fixed title, and
// the calculation still runs.
TEST_F(EjecutarTest, UnaPaginaQueFallaSeAvisaYTambienRecalcula) {
  paginas_->fallar = true;
  using enum TipoAccion;
  for (TipoAccion tipo : {PanMantenimiento, PanMantenimientoSinRegistros, PanMantenimientoLista, PanDeduccion,
                          PanDeduccionMNT, PanPyGPatrimoniales}) {
    // Both recordings are emptied in each round, since the checks below compare whole lists and an
    // exact size.
    registro_.clear();
    interaccion_->limpiar();
    controlador().Ejecutar(QStringLiteral("PAGINA"), tipo, 1, {}, {}, false, nullptr);
    // Two lines: the page, logged before it throws, and the calculation. The first differs by
    // kind, so only the last is compared as text.
    EXPECT_EQ(registro_.size(), 2) << static_cast<qint32>(tipo);
    EXPECT_EQ(registro_.last(), QStringLiteral("calcular 1")) << static_cast<qint32>(tipo);
    EXPECT_EQ(interaccion_->titulos(), QStringList{QStringLiteral("Ejecutar: Main Declaración")}) << static_cast<qint32>(tipo);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("la página ha fallado")}) << static_cast<qint32>(tipo);
  }
}

TEST_F(EjecutarTest, LosMenusDeLaVentanaPrincipalAbrenSuPaginaSinRegistros) {
  controlador().ibouControl_Ejecutar(QStringLiteral("OBSERVACIONES"), QStringLiteral("P"));
  // No records travel with a menu, hence "sin". The second argument, "P", does not show in the
  // line.
  EXPECT_EQ(registro_, (QStringList{QStringLiteral("PanMantenimiento OBSERVACIONES sin"), QStringLiteral("calcular 1")}));
  registro_.clear();
  // A top menu without a tag sends nothing.
  controlador().ibouControl_Ejecutar(QString(), QString());
  // Here the first argument is given and the second is empty, and still nothing may be logged.
  controlador().ibouControl_EjecutarChild(QStringLiteral("OBSERVACIONES"), QString());
  EXPECT_TRUE(registro_.isEmpty());
}

TEST_F(EjecutarTest, LaAyudaAbreSuLibroEnElIdiomaYNoRecalcula) {
  ConAbridor con;
  AbridorGrabador* abridor = con.abridor;
  // Both books exist, so the language decides which one is opened, not which one happens to be
  // found.
  crearAyuda(QStringLiteral("KX03_C.HTML"));
  crearAyuda(QStringLiteral("KX03_E.HTML"));
  struct CasoAyuda {
    const char* idioma;
    const char* tipo;
    const char* fichero;  // empty: no book, "File not found"
  };
  const CasoAyuda casos[] = {
      {"CAS", "AYUDAPGC", "KX03_C.HTML"},
      {"EUS", "AYUDAPGC", "KX03_E.HTML"},
      {"CAS", "AYUDA", ""},
  };
  for (const CasoAyuda& c : casos) {
    servidorShell_->establecerIdioma(QString::fromLatin1(c.idioma));
    abridor->peticiones.clear();
    interaccion_->limpiar();
    controlador().Ejecutar(QString::fromLatin1(c.tipo), TipoAccion::Ayuda, -1, {}, {}, false, nullptr);
    if (*c.fichero) {
      // Stops the test on a wrong count, because taking the first element of an empty list is not
      // allowed.
      ASSERT_EQ(abridor->peticiones.size(), 1) << c.tipo << " " << c.idioma;
      // Compares the name alone; the folder is a temporary one that changes with each run.
      EXPECT_EQ(QFileInfo(abridor->peticiones.first().fichero).fileName(), QString::fromLatin1(c.fichero));
      EXPECT_TRUE(mensajes().isEmpty());
    } else {
      EXPECT_TRUE(abridor->peticiones.isEmpty());
      EXPECT_EQ(mensajes(), QStringList{QStringLiteral("File not found")});
    }
  }
  // The counter starts at zero with the fixture, so this also shows that opening the declaration
  // in SetUp calculated nothing.
  EXPECT_EQ(agente_->calculos, 0);
}

TEST_F(EjecutarTest, SinDeclaracionAbiertaNoSeCalculaPeroElInformeSeRenueva) {
  controlador().Ejecutar(QStringLiteral("PAGINA"), TipoAccion::PanMantenimiento, -1, {}, {}, false, nullptr);
  // The report must hold something first; otherwise the zero at the end would not prove that it
  // was renewed.
  ASSERT_EQ(controlador().objValidacionInforme().lngNumMensajes(), 1);
  ASSERT_TRUE(controlador().booCerrarDeclaracion());
  registro_.clear();
  controlador().Ejecutar(QStringLiteral("PAGINA"), TipoAccion::PanMantenimiento, -1, {}, {}, false, nullptr);
  EXPECT_EQ(registro_, QStringList{QStringLiteral("PanMantenimiento PAGINA sin")});
  EXPECT_EQ(controlador().objValidacionInforme().lngNumMensajes(), 0);
}

}  // namespace
}  // namespace quelt::pruebas
