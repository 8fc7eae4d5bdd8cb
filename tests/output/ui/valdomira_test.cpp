// The online filing prompt with its settings in an INI file of the test's:
// when it is shown, what its answers write, and which address it opens
// through the desktop opener (recorded): only a secure one.

#include "abridorgrabador.h"
#include "guionmodal.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "output/ui/f_valdomira.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// One run of the prompt: the settings it starts from, what the user does, and what must be left
// behind. A respuesta of 0 or 1 is also the index of the button clicked. In the table below,
// resultado is true just where an address is opened, so a yes to a refused or empty address gives
// false.
struct CasoValdomira {
  const char* nombre;
  QByteArray ini;        // the settings file, nullopt-like "-" for none
  QString idioma;
  int respuesta;         // 0 yes, 1 no, 2 close box, -1 the prompt must not show
  bool marcar;           // tick the box first
  bool conCheck;         // the box is offered
  bool resultado;
  QString mostrar;       // Mostrar afterwards, "(nada)" missing
  QString abierta;       // the address opened, "" none
  QString mensaje;       // a message shown, "" none
};

// One server, one recorded interaction and one recorded opener serve all the cases of a test,
// which is why the loop below empties the recorders between cases.
class Valdomira : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    servidor_.Inicializar();
    servidor_.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
    ASSERT_TRUE(servidor_.objBDLectura().booAbrir());
  }
  QTemporaryDir carpeta_;
  ServidorAplicaciones servidor_;
  InteraccionGrabadora interaccion_;
  ConAbridor abridor_;
};

TEST_F(Valdomira, CuandoSePreguntaQueSeEscribeYQueSeAbre) {
  const QString cas = ConexionValdomira::kWWWCas, eus = ConexionValdomira::kWWWEus;
  // Section names match whatever their case, and blanks round a value are dropped: "  n " reads as
  // n and hides the prompt. A missing Mostrar shows it, an empty one hides it. With the box
  // ticked, a yes or a no writes N; an answer with the box unticked leaves S, even where the key
  // was missing.
  const QList<CasoValdomira> casos = {
      {"no file: shown with its box, the built-in address", "-", u"C"_s, 0, false, true, true, u"S"_s, cas, {}},
      {"Mostrar N: not shown", "[Valdomira]\nMostrar=N\n", u"C"_s, -1, false, true, false, u"N"_s, {}, {}},
      {"Mostrar in small letters with blanks", "[VALDOMIRA]\nMostrar=  n \n", u"C"_s, -1, false, true, false,
       u"n"_s, {}, {}},
      {"Mostrar empty is not S", "[ValdoMira]\nMostrar=\n", u"C"_s, -1, false, true, false, QString(), {}, {}},
      {"box ticked, yes: opened, not asked again", "[Valdomira]\nWWWCas=https://ejemplo.tarvena.eus/entrar\n",
       u"C"_s, 0, true, true, true, u"N"_s, u"https://ejemplo.tarvena.eus/entrar"_s, {}},
      {"box ticked, no", "", u"C"_s, 1, true, true, false, u"N"_s, {}, {}},
      {"the close box writes nothing", "[Valdomira]\nMostrar=S\n", u"C"_s, 2, true, true, false, u"S"_s, {}, {}},
      {"MostrarCheck N: no box, asked again", "[Valdomira]\nMostrarCheck=N\n", u"C"_s, 1, false, false, false,
       u"S"_s, {}, {}},
      {"Basque: the Basque address", "[Valdomira]\nWWWEus=https://ejemplo.tarvena.eus/sartu\n", u" e"_s, 0, false,
       true, true, u"S"_s, u"https://ejemplo.tarvena.eus/sartu"_s, {}},
      {"a plain web address is refused", "[Valdomira]\nWWWCas=http://ejemplo.tarvena.eus/entrar\n", u"C"_s, 0,
       false, true, false, u"S"_s, {},
       u"La dirección de Valdomira configurada ('http://ejemplo.tarvena.eus/entrar') no es una dirección segura "
       u"(https://): no se abre."_s},
      {"so is a program", "[Valdomira]\nWWWCas=C:\\WINDOWS\\SYSTEM32\\CMD.EXE\n", u"C"_s, 0, false, true, false,
       u"S"_s, {},
       u"La dirección de Valdomira configurada ('C:\\WINDOWS\\SYSTEM32\\CMD.EXE') no es una dirección segura "
       u"(https://): no se abre."_s},
      {"an empty address opens nothing", "[Valdomira]\nWWWCas=\n", u"C"_s, 0, false, true, false, u"S"_s, {}, {}},
  };
  int n = 0;
  for (const CasoValdomira& c : casos) {
    SCOPED_TRACE(c.nombre);
    interaccion_.limpiar();
    abridor_.abridor->peticiones.clear();
    // A file name of its own for each case (QUELT_2003_1.INI, QUELT_2003_2.INI...), so the Mostrar
    // written by one case can't decide whether the next one asks. For "-" the name stays without a
    // file.
    const QString ini = carpeta_.filePath(u"QUELT_2003_%1.INI"_s.arg(++n));
    if (c.ini != "-") {
      QFile f(ini);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.ini);
    }
    // Set by the script once it has the prompt. A failed ASSERT inside the lambda leaves the
    // lambda alone, and the test goes on with visto still false.
    bool visto = false;
    GuionModal guion({[&](QWidget* d) {
      auto* p = qobject_cast<F_VALDOMIRA*>(d);
      ASSERT_TRUE(p);
      visto = true;
      EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_FALSE(p->isModal());
      // isVisible() holds only while the window itself is shown, so the box has to be checked here
      // and not after the prompt returns.
      EXPECT_EQ(p->chk()->isVisible(), c.conCheck);
      EXPECT_EQ(p->lblCheck()->isVisible(), c.conCheck);
      // The language code counts without its blanks and in either case: " e" becomes "E" and means
      // Basque, "C" gives the Spanish texts.
      const bool vasco = c.idioma.trimmed().toUpper() == u"E";
      EXPECT_EQ(p->cmd(0)->text(), vasco ? u"&Bai"_s : u"&Sí"_s);
      EXPECT_EQ(p->cmd(1)->text(), vasco ? u"&Ez"_s : u"&No"_s);
      EXPECT_EQ(p->lblPregunta()->text(), u"¿Pregunta?"_s);
      // An empty text keeps the definitions' own.
      EXPECT_EQ(p->lblAviso()->text(), servidor_.strMensaje(u"VALDOMIRA"_s, 1, vasco ? u"EUS"_s : u"CAS"_s));
      // The tick goes before the answer, because the answer ends the prompt and what it writes
      // depends on the box.
      if (c.marcar) p->chk()->click();
      if (c.respuesta == 2)
        p->close();
      else
        p->cmd(c.respuesta)->click();
    }});
    F_VALDOMIRA prompt(&servidor_, carpeta_.path());
    const bool resultado = prompt.booConectarValdomira(c.idioma, u"¿Pregunta?"_s, {}, {}, rutaPrograma(ini));
    // For -1 the script must not have run at all; for the other answers it must have.
    EXPECT_EQ(visto, c.respuesta >= 0);
    EXPECT_EQ(resultado, c.resultado);
    // The fallback "(nada)" tells a missing key from an empty one: the case with an empty Mostrar
    // expects an empty text, so the key must still be in the file.
    EXPECT_EQ(leerIni(rutaPrograma(ini), u"VALDOMIRA"_s, u"Mostrar"_s, u"(nada)"_s).strValor,
              c.mostrar.isNull() ? QString() : c.mostrar);
    EXPECT_EQ(abridor_.abridor->peticiones.size(), c.abierta.isEmpty() ? 0 : 1);
    // The second condition keeps a failed count above from turning into an index into an empty
    // list.
    if (!c.abierta.isEmpty() && !abridor_.abridor->peticiones.isEmpty()) {
      EXPECT_EQ(abridor_.abridor->peticiones[0].fichero, c.abierta);
      EXPECT_EQ(abridor_.abridor->peticiones[0].verbo, u"open"_s);
    }
    // The whole list is compared, so a case with no message also fails if one appears.
    EXPECT_EQ(interaccion_.textos(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
  }
}

TEST_F(Valdomira, LasDireccionesPropiasSonSeguras) {
  EXPECT_TRUE(ConexionValdomira::kWWWCas.startsWith(u"https://"_s));
  EXPECT_TRUE(ConexionValdomira::kWWWEus.startsWith(u"https://"_s));
}

}  // namespace
}  // namespace quelt::pruebas
