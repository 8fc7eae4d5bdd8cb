/*
 * Drives the program's real Qt dialogs by script and checks their captions, their layout and what
 * they leave on disk. A GuionModal is created before the dialogs open and plays one step for each
 * modal window, in order; every step has to close its window or the call that opened it would not
 * return. Message boxes and folder requests go to an InteraccionGrabadora in the installation
 * tests, while the last tests show real message boxes through InteraccionQt. The current language
 * is shared by the whole process, so tests that change it set it back to CAS.
 */
#include "entornoinstalacion.h"
#include "franjaventana.h"
#include "guionmodal.h"
#include "interacciongrabadora.h"

#include "common/rutas.h"
#include "shell/dialogosinstalacionqt.h"
#include "shell/logic/punteroespera.h"
#include "shell/ui/interaccionqt.h"
#include "sibling/idiomaactual.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QDialog>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quelt;
using namespace Qt::StringLiterals;
using namespace quelt::pruebas;

namespace {

class DialogosDeInstalacion : public EntornoInstalacion {
 protected:
  // The first-run installation through the program's own dialogs, answered
  // by the script, which must be played out in full.
  void instalarConDialogos(const GuionModal& guion) {
    // Declared before conf, which works through it, so that it is destroyed after conf.
    DialogosInstalacionQt dialogos;
    ClsConfInstalacion conf(dialogos);
    preparar(conf);
    EXPECT_TRUE(conf.booCompletarInstalacion());
    EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
    // A step left over means that a dialog the test expected never opened.
    EXPECT_EQ(guion.pasosSinUsar(), 0);
  }
};

template <typename T>
T* hijo(QWidget* dialogo, const char* nombre) {
  // EXPECT is used because ASSERT cannot leave a function that returns a value. Callers use the
  // pointer straight away, so a wrong name ends the test at once, after the name has been
  // reported.
  T* w = dialogo->findChild<T*>(QString::fromLatin1(nombre));
  EXPECT_NE(w, nullptr) << nombre;
  return w;
}

GuionModal::Paso elegirTipo(bool red) {
  // The choice is captured by value because the step runs long after this function has returned.
  return [red](QWidget* d) {
    // The dialog opens with "Instalación NO de Red" chosen.
    EXPECT_TRUE(hijo<QRadioButton>(d, "optNoRed")->isChecked());
    hijo<QRadioButton>(d, red ? "optRed" : "optNoRed")->setChecked(true);
    hijo<QPushButton>(d, "cmdContinuar")->click();
  };
}

TEST_F(DialogosDeInstalacion, UnaInstalacionEnRedPorLosDialogos) {
  const QString carpeta = rutaNativa(raiz()) + QStringLiteral("/Compartida");
  QDir().mkpath(carpeta);
  pruebas::InteraccionGrabadora grabadora;
  // The reply that the browse button will receive, queued before the dialogs open.
  grabadora.responderCarpeta(carpeta);
  bool seguiaAbierto = false;
  GuionModal guion({elegirTipo(true), [&](QWidget* d) {
                      // "&Aceptar" with nothing typed keeps the dialog open.
                      hijo<QPushButton>(d, "cmdAceptar")->click();
                      // Kept for later: the second click on accept closes the dialog, so this is
                      // the moment to see whether the first one left it open.
                      seguiaAbierto = d->isVisible();
                      hijo<QPushButton>(d, "cmdExaminar")->click();
                      EXPECT_EQ(hijo<QLineEdit>(d, "txtRuta")->text(), carpeta);
                      hijo<QPushButton>(d, "cmdAceptar")->click();
                    }});
  instalarConDialogos(guion);

  EXPECT_TRUE(seguiaAbierto);
  EXPECT_EQ(grabadora.textos(), QStringList{QStringLiteral("Debe especificar la ruta.")});
  ASSERT_EQ(grabadora.peticionesCarpeta().size(), 1);
  EXPECT_EQ(grabadora.peticionesCarpeta()[0].titulo, QStringLiteral("Seleccionar directorio"));
  EXPECT_EQ(leerIni("TipoInstalacion"), QStringLiteral("RED"));
  // The INI keeps the folder in the program's own path form, while the dialog shows the native
  // one.
  EXPECT_EQ(leerIni("CarpetaRed"), rutaPrograma(carpeta));
  // The installation places both databases in the shared folder: the work database and the lock
  // database.
  EXPECT_EQ(leer(rutaPrograma(carpeta) + QStringLiteral("\\QUELTW03.MDB")), kObraTrabajo);
  EXPECT_EQ(leer(rutaPrograma(carpeta) + QStringLiteral("\\QV03RED.mdb")), leer(redPrograma()));
}

TEST_F(DialogosDeInstalacion, CancelarLaCarpetaYCerrarElTipoAcabanEnLocal) {
  pruebas::InteraccionGrabadora grabadora;
  GuionModal guion({elegirTipo(true),
                    [](QWidget* d) {
                      // A path is typed before cancelling to prove that it is dropped: neither the
                      // INI nor the disk may show it. After the cancellation the type dialog opens
                      // again, which is why there is a third step.
                      hijo<QLineEdit>(d, "txtRuta")->setText(QStringLiteral("NoSeUsara"));
                      hijo<QPushButton>(d, "cmdCancelar")->click();
                    },
                    [](QWidget* d) {
                      // The close box: not a network installation.
                      hijo<QRadioButton>(d, "optRed")->setChecked(true);
                      // The network option is marked at this point, yet rejecting the dialog
                      // outweighs it and the result is LOCAL.
                      qobject_cast<QDialog*>(d)->reject();
                    }});
  instalarConDialogos(guion);

  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_EQ(leerIni("TipoInstalacion"), QStringLiteral("LOCAL"));
  EXPECT_EQ(leerIni("CarpetaRed"), QString());
  EXPECT_FALSE(QDir(rutaNativa(programa() + QStringLiteral("\\NoSeUsara"))).exists());
}


// The installation's dialogs speak the user's language, Spanish or Basque,
// every caption and message from the program's own texts.
TEST_F(DialogosDeInstalacion, LosDialogosEnCadaIdioma) {
  // The title is the first element of tipo, and both dialogs share it.
  struct Caso {
    const char* idioma;
    QStringList tipo;  // title, then the texts inside: question, the two choices, the button
    QStringList ruta;  // explanation, browse, accept, cancel
    QString sinRuta;
  };
  const QList<Caso> casos = {
      {"CAS",
       {u"Instalación en Red"_s, u"Seleccione el tipo de Instalación"_s, u"Instalación en Red"_s,
        u"Instalación NO de Red"_s, u"Continuar"_s},
       {u"Indique la Carpeta de Red donde el programa ubicará los datos compartidos"_s, u"Examinar"_s,
        u"&Aceptar"_s, u"&Cancelar"_s},
       u"Debe especificar la ruta."_s},
      {"EUS",
       {u"Sareko instalazioa"_s, u"Hautatu instalazio mota"_s, u"Sareko instalazioa"_s,
        u"Sarekoa EZ den instalazioa"_s, u"Jarraitu"_s},
       {u"Adierazi programak datu partekatuak kokatuko dituen sareko karpeta"_s, u"Arakatu"_s, u"&Onartu"_s,
        u"&Utzi"_s},
       u"Bidea adierazi behar duzu."_s},
  };
  // Every text the dialog shows, its window title first.
  auto textos = [](QWidget* d) {
    // Labels without text are left out. The rest is sorted because the order of the child widgets
    // says nothing about what the user sees; the window title stays in front, outside the sorting.
    QStringList r;
    for (auto* w : d->findChildren<QLabel*>())
      if (!w->text().isEmpty()) r.append(w->text());
    for (auto* w : d->findChildren<QAbstractButton*>()) r.append(w->text());
    r.sort();
    return QStringList{d->windowTitle()} + r;
  };
  // The title is expected twice, on the window and again inside it. For the type dialog in CAS,
  // four own texts plus the title give five, and the window title makes six; "Instalación en Red"
  // is there three times, as one of the options reads the same.
  auto esperado = [](const QStringList& propios, const QString& titulo) {
    QStringList r = propios + QStringList{titulo};
    r.sort();
    return QStringList{titulo} + r;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    establecerIdiomaActual(QString::fromLatin1(c.idioma));
    pruebas::InteraccionGrabadora grabadora;
    QStringList vistoTipo, vistoRuta;
    // Three steps in each language: choose network, accept an empty path to bring up the warning
    // and then cancel, and close the type dialog that comes back.
    GuionModal guion({[&](QWidget* d) {
                        vistoTipo = textos(d);
                        hijo<QRadioButton>(d, "optRed")->setChecked(true);
                        hijo<QPushButton>(d, "cmdContinuar")->click();
                      },
                      [&](QWidget* d) {
                        vistoRuta = textos(d);
                        hijo<QPushButton>(d, "cmdAceptar")->click();
                        hijo<QPushButton>(d, "cmdCancelar")->click();
                      },
                      [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); }});
    instalarConDialogos(guion);
    EXPECT_EQ(vistoTipo, esperado(c.tipo.mid(1), c.tipo[0]));
    EXPECT_EQ(vistoRuta, esperado(c.ruta, c.tipo[0]));
    EXPECT_EQ(grabadora.textos(), QStringList{c.sinRuta});
  }
  // The language outlives the test, so later ones would otherwise run in Basque.
  establecerIdiomaActual(u"CAS"_s);
}
}  // namespace

namespace {

// A message box shown while the hourglass is on shows the normal pointer,
// and the hourglass comes back when it closes.
TEST(PunteroDeLosDialogos, UnMensajeBajoElRelojDeArenaMuestraElPunteroNormal) {
  InteraccionQt servicio;
  // Stays at -1 if the step never runs or no override pointer is set, a value no pointer shape
  // has.
  int puntero = -1;
  GuionModal guion({[&](QWidget* d) {
    const QCursor* c = QGuiApplication::overrideCursor();
    puntero = c ? int(c->shape()) : -1;
    d->close();
  }});
  {
    // The hourglass lasts as long as this block. Inside it the override must be the wait pointer
    // again after the message; outside it no override may remain.
    PunteroEspera espera;
    servicio.mostrarMensaje({QStringLiteral("Aviso"), QStringLiteral("Texto")});
    // Checked with ASSERT because the next line reads through this pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(guion.pasosSinUsar(), 0);
  EXPECT_EQ(puntero, int(Qt::ArrowCursor));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

// The message window shows its title and its text whole: as wide as a title
// bar needs for the title (drawn bold beside the window's icon and three
// buttons), and tall enough for the text at the width it takes.
TEST(VentanaDeMensaje, MuestraEnterosSuTituloYSuTexto) {
  struct Caso {
    QString titulo;
    QString texto;
  };
  // The first two have titles longer than their texts, so the title must set the width. The last
  // repeats one sentence twelve times, to test the height of a long text.
  const QList<Caso> casos = {
      {u"Datos identificativos de la empresa declarante"_s, u"Debe indicar el NIF."_s},
      {u"Enpresa aitortzailearen identifikazio-datuak"_s, u"IFZ adierazi behar da."_s},
      {u"Aviso"_s, u"Texto"_s},
      {u"Aviso"_s, QString(u"Un texto largo que la ventana debe mostrar entero. "_s).repeated(12)},
  };
  QFont letraTitulo = QApplication::font("QMdiSubWindowTitleBar");
  letraTitulo.setBold(true);
  const int anchoPantalla = QApplication::primaryScreen()->availableGeometry().width();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.titulo.toStdString());
    InteraccionQt servicio;
    // Measured while the box is open and compared after it has closed, since the window exists
    // only during the step.
    QSize tamano;
    int anchoLibre = 0;
    int altoTexto = 0;
    int altoNecesario = 0;
    GuionModal guion({[&](QWidget* d) {
      tamano = d->size();
      // franjaAbajo returns a text only when it has something to report, and that text becomes the
      // failure message.
      if (const std::optional<QString> franja = franjaAbajo(*d)) ADD_FAILURE() << franja->toStdString();
      anchoLibre = d->width() - QFontMetrics(letraTitulo).horizontalAdvance(caso.titulo);
      // This is the object name that Qt gives to the label holding the text of a message box.
      if (auto* texto = d->findChild<QLabel*>(u"qt_msgbox_label"_s)) {
        altoTexto = texto->height();
        altoNecesario = texto->heightForWidth(texto->width());
        // heightForWidth suits a label that wraps. One that does not wrap needs the height of its
        // size hint, and then its width must reach the hint as well.
        if (!texto->wordWrap()) altoNecesario = texto->sizeHint().height();
        EXPECT_GE(texto->width(), texto->wordWrap() ? 0 : texto->sizeHint().width());
      }
      d->close();
    }});
    servicio.mostrarMensaje({caso.titulo, caso.texto, Icono::Exclamacion});
    EXPECT_EQ(guion.pasosSinUsar(), 0);
    // Room for the window's icon and its three title-bar buttons.
    EXPECT_GE(anchoLibre, 100) << tamano.width();
    EXPECT_LE(tamano.width(), anchoPantalla);
    EXPECT_GE(altoTexto, altoNecesario);
  }
}

// The message window's buttons speak the program's language, not Qt's
// English captions.
TEST(VentanaDeMensaje, SusBotonesHablanElIdiomaDelPrograma) {
  struct Caso {
    const char* idioma;
    Botones botones;
    QStringList rotulos;  // in the box's order of buttons, sorted
  };
  const QList<Caso> casos = {
      {"CAS", Botones::Aceptar, {u"Aceptar"_s}},
      {"CAS", Botones::SiNoCancelar, {u"Cancelar"_s, u"No"_s, u"Sí"_s}},
      {"CAS", Botones::AnularReintentarOmitir, {u"Anular"_s, u"Omitir"_s, u"Reintentar"_s}},
      {"EUS", Botones::AceptarCancelar, {u"Ados"_s, u"Utzi"_s}},
      {"EUS", Botones::SiNo, {u"Bai"_s, u"Ez"_s}},
      {"EUS", Botones::ReintentarCancelar, {u"Saiatu berriro"_s, u"Utzi"_s}},
  };
  for (const Caso& c : casos) {
    // The language alone would not tell the cases apart, so the trace adds the number of the
    // button set.
    SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(int(c.botones)));
    establecerIdiomaActual(QString::fromLatin1(c.idioma));
    InteraccionQt servicio;
    QStringList vistos;
    GuionModal guion({[&](QWidget* d) {
      // Hidden buttons are skipped, as only captions the user can see count.
      for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible()) vistos << b->text();
      d->close();
    }});
    servicio.mostrarMensaje({u"Aviso"_s, u"Texto"_s, Icono::Pregunta, c.botones});
    EXPECT_EQ(guion.pasosSinUsar(), 0);
    // The platform decides the order of the buttons, so the captions are compared sorted, as the
    // table lists them: Cancelar, No, Sí.
    vistos.sort();
    EXPECT_EQ(vistos, c.rotulos);
  }
  establecerIdiomaActual(u"CAS"_s);
}
