// The print options dialog on the program's definitions, with a user
// scripted in front of it: the printers the system is said to have, the
// values it proposes and remembers in KZR.INI, its checks in their order,
// and both destinations in both languages.

#include "guionmodal.h"
#include "impresorasprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "output/ui/f_impresora.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The Windows folder is replaced through QUELT_WINDOWS_DIR by a temporary one, so KZR.INI starts
// out absent and the user's own is not touched.
class OpcionesImpresion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(windows_.isValid());
    // Kept before it is overwritten, so that TearDown can put it back.
    anterior_ = qgetenv("QUELT_WINDOWS_DIR");
    qputenv("QUELT_WINDOWS_DIR", QFile::encodeName(windows_.path()));
    servidor_.Inicializar();
    servidor_.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
    ASSERT_TRUE(servidor_.objBDLectura().booAbrir());
  }
  // Also undoes the folders that the printers test sets for each of its cases.
  void TearDown() override { qputenv("QUELT_WINDOWS_DIR", anterior_); }

  // Worked out on each call and not stored, because the printers test changes the folder while it
  // runs.
  QString kzr() const { return strComponerRuta(strDirectorioWindows(), u"KZR.INI"_s); }
  // "(nada)" is what a missing key gives, which tells it apart from a key stored empty.
  QString recordado(const QString& clave) const {
    return leerIni(kzr(), u"OPCIONES IMPRESION"_s, clave, u"(nada)"_s).strValor;
  }

  // Shows the dialog for a destination; `paso` plays the user. Answers
  // whether it was accepted.
  bool mostrar(bool impresos, const std::function<void(F_IMPRESORA*)>& paso, const QString& idioma = u"C"_s,
               const QString& fichero = {}) {
    // The reject at the end closes a dialog that a failed check or a "No" has kept open; without
    // it Mostrar would go on waiting. What a test wants to know of the open dialog must therefore
    // be read inside `paso`.
    GuionModal guion({[&](QWidget* d) {
      auto* f = qobject_cast<F_IMPRESORA*>(d);
      ASSERT_TRUE(f);
      paso(f);
      if (f->isVisible()) f->reject();
    }});
    // Replaces the dialog of the previous call, whose pointers are no good from here on. The new
    // one lives on after closing, so that its options can be read.
    dialogo_ = std::make_unique<F_IMPRESORA>(&servidor_);
    // The options are filled in before Mostrar, since they decide what the dialog shows:
    // `impresos` brings up Fra(0) with the print options, and false brings up Fra(1) with the
    // file.
    OpcionesImpresora& o = dialogo_->opciones();
    o.strIdioma = idioma;
    o.booImpresion = impresos;
    o.strValorParametro(u"FIN"_s, fichero);
    o.strValorParametro(u"IDI"_s, idioma);
    dialogo_->Mostrar();
    EXPECT_EQ(guion.pasosSinUsar(), 0);
    EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
    return o.booAceptarPulsado;
  }

  QTemporaryDir windows_;
  QByteArray anterior_;
  ServidorAplicaciones servidor_;
  InteraccionGrabadora interaccion_;
  // Declared after the server it points to, so it is destroyed first.
  std::unique_ptr<F_IMPRESORA> dialogo_;
};

// What the system has, what KZR.INI remembers, and the list and choice these should give.
struct CasoImpresoras {
  const char* nombre;
  QStringList instaladas;
  QString actual;
  QString recordada;  // KZR.INI's Impresora, "" none
  QStringList lista;
  QString elegida;
};

// The choice goes by rank: the remembered printer if it is still in the list, else the current
// one, else our PDF. With A and B installed, A current and Z remembered, Z is not found and A is
// chosen.
TEST_F(OpcionesImpresion, LasImpresorasDelSistemaYLaDeNuestroPdf) {
  const QList<CasoImpresoras> casos = {
      {"no printer: our PDF alone, chosen", {}, {}, {}, {u"PDF"_s}, u"PDF"_s},
      {"one printer, the current one", {u"Laser"_s}, u"Laser"_s, {}, {u"Laser"_s, u"PDF"_s}, u"Laser"_s},
      {"several, in the system's order", {u"A"_s, u"B"_s, u"C"_s}, u"B"_s, {}, {u"A"_s, u"B"_s, u"C"_s, u"PDF"_s}, u"B"_s},
      {"the remembered one", {u"A"_s, u"B"_s, u"C"_s}, u"B"_s, u"C"_s, {u"A"_s, u"B"_s, u"C"_s, u"PDF"_s}, u"C"_s},
      {"a remembered one no longer there: the current one", {u"A"_s, u"B"_s}, u"A"_s, u"Z"_s,
       {u"A"_s, u"B"_s, u"PDF"_s}, u"A"_s},
      {"a system printer called PDF is not offered twice", {u"PDF"_s, u"B"_s}, u"B"_s, {}, {u"PDF"_s, u"B"_s}, u"B"_s},
  };
  int n = 0;
  for (const CasoImpresoras& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A Windows folder of the case's own, with its KZR.INI or none.
    const QString windows = windows_.filePath(QString::number(++n));
    ASSERT_TRUE(QDir().mkpath(windows));
    qputenv("QUELT_WINDOWS_DIR", QFile::encodeName(windows));
    if (!c.recordada.isEmpty()) {
      ASSERT_TRUE(escribirIni(kzr(), u"OPCIONES IMPRESION"_s, u"Impresora"_s, c.recordada).booEscrito);
    }
    // Lasts for one turn of the loop, so the printers of one case do not reach the next.
    ConImpresoras impresoras(c.instaladas, c.actual);
    QStringList lista;
    QString elegida;
    const bool aceptado = mostrar(true, [&](F_IMPRESORA* f) {
      for (int i = 0; i < f->cboImpresoras()->count(); ++i) lista << f->cboImpresoras()->itemText(i);
      elegida = f->cboImpresoras()->currentText();
      EXPECT_TRUE(f->Cmd(0)->isEnabled());
      // The place is obligatory: without it the dialog would not accept, and nothing would be
      // remembered.
      f->txt(0)->setText(u"Bilbao"_s);
      f->Cmd(0)->click();
    });
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(lista, c.lista);
    EXPECT_EQ(elegida, c.elegida);
    // Accepting remembers the chosen one.
    EXPECT_EQ(recordado(u"Impresora"_s), c.elegida);
    EXPECT_EQ(dialogo_->opciones().strValorParametro(u"IMP"_s), c.elegida);
  }
}

// Three showings in effect: the proposals with no KZR.INI, what accepting stores, and a second
// dialog that reads it back and is cancelled.
TEST_F(OpcionesImpresion, LaPrimeraVezProponeHoyUnaCopiaDeCadaYRecuerdaAlAceptar) {
  ConImpresoras impresoras({u"Laser"_s}, u"Laser"_s);
  const bool aceptado = mostrar(true, [&](F_IMPRESORA* f) {
    EXPECT_EQ(f->windowTitle(), u"Opciones de Impresión"_s);
    EXPECT_TRUE(f->Fra(0)->isVisible());
    EXPECT_FALSE(f->Fra(1)->isVisible());
    EXPECT_EQ(f->txt(0)->text(), QString());
    EXPECT_EQ(f->txt(1)->text(), u"1"_s);
    EXPECT_EQ(f->txt(2)->text(), u"1"_s);
    // Today's date as dd/MM/yyyy, the form the date box works with.
    EXPECT_EQ(f->txt(3)->text(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    EXPECT_TRUE(f->opt(0)->isChecked());
    EXPECT_EQ(f->Lbl(0)->text(), u"Localidad"_s);
    EXPECT_EQ(f->Cmd(0)->text(), u"&Aceptar"_s);
    // Small letters and blanks: stored, shown and remembered in capitals.
    f->txt(0)->setText(u"  bilbao "_s);
    // Changes one of the two copy boxes, so the values remembered for each, 1 and 3, show that
    // they are not crossed.
    f->txt(2)->setText(u"3"_s);
    f->Cmd(0)->click();
  });
  ASSERT_TRUE(aceptado);
  OpcionesImpresora& o = dialogo_->opciones();
  EXPECT_EQ(o.strValorParametro(u"LOC"_s), u"BILBAO"_s);
  EXPECT_EQ(o.strValorParametro(u"ADM"_s), u"3"_s);
  EXPECT_EQ(o.strValorParametro(u"IDI"_s), u"C"_s);
  EXPECT_EQ(recordado(u"Localidad"_s), u"BILBAO"_s);
  EXPECT_EQ(recordado(u"Interesado"_s), u"1"_s);
  EXPECT_EQ(recordado(u"Administracion"_s), u"3"_s);
  // The next time proposes what was remembered.
  mostrar(true, [&](F_IMPRESORA* f) {
    EXPECT_EQ(f->txt(0)->text(), u"BILBAO"_s);
    EXPECT_EQ(f->txt(2)->text(), u"3"_s);
    // Cancelling after editing leaves KZR.INI as it was.
    f->txt(0)->setText(u"DONOSTIA"_s);
    f->Cmd(1)->click();
  });
  // This is the second dialog, the cancelled one: mostrar has put it in place of the accepted one.
  EXPECT_FALSE(dialogo_->opciones().booAceptarPulsado);
  EXPECT_EQ(recordado(u"Localidad"_s), u"BILBAO"_s);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// The four boxes as the user leaves them, with the message and the box they should lead to.
struct CasoComprobacion {
  const char* nombre;
  QString localidad, fecha, interesado, administracion;
  QString mensaje;  // "" accepted
  int foco;         // the box that gets the focus, -1 none
};

// Checks go place, date, copies, and stop at the first that fails: the first case has a blank
// place and also the date 32/01/2003, and is told of the place alone. The focus goes to the box at
// fault.
TEST_F(OpcionesImpresion, LasComprobacionesEnSuOrden) {
  ConImpresoras impresoras({u"Laser"_s}, u"Laser"_s);
  // The date is checked against the calendar: 29/02/2003 fails because 2003 is no leap year, while
  // 1/7/2004 passes without leading zeros. Copies are judged together: 0 with an empty box or AB
  // with 0 make none and fail, 0 with 1 is enough.
  const QList<CasoComprobacion> casos = {
      {"an empty place comes before a wrong date", u" "_s, u"32/01/2003"_s, u"1"_s, u"1"_s,
       u"Falta dato obligatorio"_s, 0},
      {"an empty date", u"BILBAO"_s, QString(), u"1"_s, u"1"_s, u"Falta dato obligatorio"_s, 3},
      {"a wrong date", u"BILBAO"_s, u"29/02/2003"_s, u"1"_s, u"1"_s, u"Fecha incorrecta"_s, 3},
      {"a date that is not one", u"BILBAO"_s, u"MAÑANA"_s, u"1"_s, u"1"_s, u"Fecha incorrecta"_s, 3},
      {"no copies at all", u"BILBAO"_s, u"30/06/2004"_s, u"0"_s, QString(), u"El número de copias no puede ser 0"_s, 1},
      {"letters count as no copy", u"BILBAO"_s, u"30/06/2004"_s, u"AB"_s, u"0"_s,
       u"El número de copias no puede ser 0"_s, 1},
      {"none for the taxpayer, one for the administration", u"BILBAO"_s, u"1/7/2004"_s, u"0"_s, u"1"_s, QString(), -1},
  };
  for (const CasoComprobacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The recorder is shared by the cases, so it is emptied for the texts below to be those of
    // this case.
    interaccion_.limpiar();
    QWidget* foco = nullptr;
    // Kept to compare addresses after the dialog has closed; they stay good until the next call of
    // mostrar.
    QWidget* cajas[4] = {};
    const bool aceptado = mostrar(true, [&](F_IMPRESORA* f) {
      for (int i = 0; i < 4; ++i) cajas[i] = f->txt(i);
      f->txt(0)->setText(c.localidad);
      f->txt(3)->setText(c.fecha);
      f->txt(1)->setText(c.interesado);
      f->txt(2)->setText(c.administracion);
      f->Cmd(0)->click();
      // Read right after the click, while the dialog is still open, before mostrar rejects it.
      foco = f->focusWidget();
    });
    EXPECT_EQ(aceptado, c.mensaje.isEmpty());
    EXPECT_EQ(interaccion_.textos(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
    if (!c.mensaje.isEmpty()) {
      EXPECT_EQ(interaccion_.titulos().value(0), u"Opciones de Impresión"_s);
      EXPECT_EQ(foco, cajas[c.foco]);
    }
  }
}

// Leaving a copies box rewrites it as a number, AB as 0 and 02 as 2, and also tidies the place,
// which was not the box being left.
TEST_F(OpcionesImpresion, UnaCajaDeCopiasSeMuestraComoNumeroAlDejarla) {
  ConImpresoras impresoras({}, {});
  mostrar(true, [&](F_IMPRESORA* f) {
    // The event is sent by hand and handled at once, so the test does not depend on the window
    // system giving or taking the focus.
    auto dejar = [](QWidget* caja) {
      QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(caja, &salida);
    };
    f->txt(1)->setText(u"AB"_s);
    dejar(f->txt(1));
    EXPECT_EQ(f->txt(1)->text(), u"0"_s);
    f->txt(2)->setText(u"02"_s);
    f->txt(0)->setText(u" getxo "_s);
    dejar(f->txt(2));
    EXPECT_EQ(f->txt(2)->text(), u"2"_s);
    EXPECT_EQ(f->txt(0)->text(), u"GETXO"_s);
  });
}

// The first half asks for the Internet file with an existing name, answering No and then Yes; the
// second half prints in the other language.
TEST_F(OpcionesImpresion, ElFicheroParaInternetYaExistenteEnEuskera) {
  ConImpresoras impresoras({}, {});
  QTemporaryDir carpeta;
  const QString fichero = carpeta.filePath(u"A48000004.200"_s);
  QFile f(fichero);
  // Opening for writing creates the file, and empty is enough: the question depends on its being
  // there.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
    interaccion_.limpiar();
    // The answer has to be waiting before the dialog is shown, as the question comes up during the
    // click.
    interaccion_.responder(respuesta);
    bool abierto = false;
    const bool aceptado = mostrar(
        false,
        [&](F_IMPRESORA* d) {
          EXPECT_EQ(d->windowTitle(), u"Eskuratu Interneten bidez aurkezteko Fitxategia"_s);
          EXPECT_FALSE(d->Fra(0)->isVisible());
          EXPECT_TRUE(d->Fra(1)->isVisible());
          EXPECT_EQ(d->txtFichero()->text(), rutaPrograma(fichero));
          EXPECT_TRUE(d->txtFichero()->isReadOnly());
          EXPECT_EQ(d->Lbl(5)->text(), u"Interneteko Fitxategia"_s);
          EXPECT_EQ(d->Cmd(1)->text(), u"&Utzi"_s);
          EXPECT_TRUE(d->opt(1)->isChecked());
          d->Cmd(0)->click();
          // Read before mostrar closes the dialog, or it would be false for both answers.
          abierto = d->isVisible();
        },
        u"E"_s, rutaPrograma(fichero));
    EXPECT_EQ(interaccion_.textos(),
              QStringList{u"Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"_s});
    // No keeps the dialog open; yes accepts. The dialog deletes nothing.
    EXPECT_EQ(abierto, respuesta == Respuesta::No);
    EXPECT_EQ(aceptado, respuesta == Respuesta::Si);
    // After Yes as well: accepting gives leave to overwrite, and the file is still there when the
    // dialog ends.
    EXPECT_TRUE(QFile::exists(fichero));
  }
  // The forms in Spanish while the dialog speaks Basque; the month follows
  // the dialog.
  mostrar(
      true,
      [&](F_IMPRESORA* d) {
        d->txt(0)->setText(u"BILBO"_s);
        // opt(0) is Spanish and opt(1), proposed for "E", is Basque. The click changes the
        // language of the forms, kept under IDI, and not that of the dialog.
        d->opt(0)->click();
        d->Cmd(0)->click();
      },
      u"E"_s);
  OpcionesImpresora& o = dialogo_->opciones();
  EXPECT_EQ(o.strValorParametro(u"IDI"_s), u"C"_s);
  // Months count from 1; 0 and 13 give an empty text instead of reading outside the names.
  EXPECT_EQ(o.strDecripcionMes(1), u"Urtarrilla"_s);
  EXPECT_EQ(o.strDecripcionMes(0), QString());
  EXPECT_EQ(o.strDecripcionMes(13), QString());
}

// The set of keys is fixed. Writing to an unknown one stores nothing, reading it gives an empty
// text, and each of the two leaves its own message in the store.
TEST_F(OpcionesImpresion, ElAlmacenNoGanaClaves) {
  OpcionesImpresora o(&servidor_);
  o.strValorParametro(u"XYZ"_s, u"1"_s);
  EXPECT_EQ(o.strValorParametro(u"XYZ"_s), QString());
  // The store shows nothing: its caller takes the messages and shows them.
  EXPECT_TRUE(interaccion_.mensajes().isEmpty());
  QStringList titulos, textos;
  // Taking the messages empties the store, which is why the second call further down finds none.
  for (const Resultado& r : o.colTomarAvisos()) {
    titulos << r.strTitulo();
    textos << r.strMensaje();
  }
  EXPECT_EQ(titulos, (QStringList{u"Let Parametro"_s, u"Get Parametros"_s}));
  EXPECT_EQ(textos, (QStringList{u"Intentaba insertar una Clave XYZ incorrecta"_s, u"No existe la clave: XYZ"_s}));
  EXPECT_TRUE(o.colTomarAvisos().isEmpty());
  // A key the store does know has its value from the start, without being set.
  EXPECT_EQ(o.strValorParametro(u"INT"_s), u"1"_s);
}

}  // namespace
}  // namespace quelt::pruebas
