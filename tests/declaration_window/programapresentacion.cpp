/*
 * Drives the running program through a presentation and collects what it leaves behind.
 * declaracionRellena starts the program and returns the window of a declaration filled with the
 * golden values; pulsar then clicks one of that window's buttons, answers the dialogs that come up
 * and tallies them in a Vistos. The other helpers look at the results on disk and in the
 * declaration list, or put a script in a program file's place. entrada needs the program started,
 * because it goes through aplicacion().
 */
#include "programapresentacion.h"

#include "declaraciontsv.h"
#include "ficherosprueba.h"
#include "guionmodal.h"

#include "common/moneda.h"
#include "declaration_window/frmdeclaracion.h"
#include "output/ui/f_impresora.h"
#include "output/ui/f_valdomira.h"
#include "output/ui/frmjustificantes.h"
#include "shell/frmmain.h"
#include "shell/frmmsginformativo.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "store/cabeceradeclaracion.h"
#include "store/clsgestordeclaraciones.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// The case's own tax number lacks its control digit, and a declaration
// whose identification is in error cannot be presented: the same company
// with a valid number.
const QString ProgramaPresentacion::kNif = u"A48000004"_s;

QByteArray ProgramaPresentacion::leer(const QString& ruta) { return leerFichero(ruta); }

bool ProgramaPresentacion::escribir(const QString& ruta, const QByteArray& bytes) { return escribirFichero(ruta, bytes); }

void ProgramaPresentacion::SetUp() {
  ProgramaPrueba::SetUp();
  ASSERT_TRUE(temporal_.isValid());
  // The runs' temporary files land here, to be counted.
  tmpAnterior_ = qgetenv("TMPDIR");
  // Set before declaracionRellena starts the program, so that processes launched later inherit it.
  qputenv("TMPDIR", QFile::encodeName(temporal_.path()));
}

void ProgramaPresentacion::TearDown() {
  qputenv("TMPDIR", tmpAnterior_);
  ProgramaPrueba::TearDown();
}

// Opens the declaration three times: to fill it, to read the calculated base once it has been
// saved, and to hand it over with the distribution stored. Returns nullptr if the program did not
// start or a window did not open, so callers check the result before using it.
frmDeclaracion* ProgramaPresentacion::declaracionRellena(bool euskera) {
  EXPECT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  // EXPECT_TRUE above records a failure but carries on, hence this check before aplicacion() is
  // used.
  if (!aplicacion()) return nullptr;
  if (euskera) marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  if (!ventana) return nullptr;
  DeclaracionTsv tsv;
  EXPECT_TRUE(tsv.booLeer(QDir(carpetaGolden(u"impresion_200"_s)).filePath(u"declaracion.tsv"_s)))
      << tsv.errores().join(u'\n').toStdString();
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  EXPECT_TRUE(tsv.booLlenar(raiz)) << tsv.errores().join(u'\n').toStdString();
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s)->strValor(u"CIF"_s, kNif);
  // The case counts two ships under the tonnage regime without placing them
  // in a tonnage band, which the liquidation's checks refuse: both in the
  // first band, for no days (no base).
  const RegistroPtr navieras = RegistroDatos::objRegistroDeclaracion(raiz, u"BAS_IMP_DER_NAV_G"_s);
  // Copied from the count itself, so the band and the total agree.
  navieras->strValor(u"BUQUES_1"_s, navieras->strValor(u"NUM_BUQUES"_s));
  cerrarDeclaracion(ventana);
  // The calculation carries the result of the year to the base of the
  // distribution, which the case does not distribute: all of it to
  // voluntary reserves, as the user would on the distribution page.
  ventana = abrirLaUnica();
  if (!ventana) return nullptr;
  // Asked for again, since raiz came from the declaration that has been closed.
  const RegistroPtr calculada = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  const Moneda base = RegistroDatos::objRegistroDeclaracion(calculada, u"BAS_REPARTO_200"_s)->curValor(u"TOTAL"_s);
  EXPECT_TRUE(RegistroDatos::objRegistroDeclaracion(calculada, u"DISTRIBUCION_200"_s)->curValor(u"C08"_s, base));
  cerrarDeclaracion(ventana);
  return abrirLaUnica();
}

// The receipts window and the informative notice are handled here in every case. Passing otro
// replaces responder for the remaining dialogs, so opciones, valdomira and otros then stay
// untouched.
Vistos ProgramaPresentacion::pulsar(frmDeclaracion* ventana, int boton, const std::function<void(QWidget*)>& otro) {
  Vistos vistos;
  auto paso = [&vistos, &otro](QWidget* d) {
    if (auto* j = qobject_cast<frmJustificantes*>(d)) {
      // Read before the click that dismisses the window. A ticked box becomes "[x] " plus its
      // label, an unticked one "[ ] " plus its label.
      for (int i = 0; i < j->intCasillas(); ++i)
        vistos.justificantes << (j->chk(i)->isChecked() ? u"[x] "_s : u"[ ] "_s) + j->chk(i)->text();
      j->cmd()->click();
    } else if (auto* aviso = qobject_cast<frmMsgInformativo*>(d)) {
      ++vistos.avisosDomiciliacion;
      aviso->accept();
    } else if (otro) {
      otro(d);
    } else {
      responder(d, vistos);
    }
  };
  // The step chooses its answer by the dialog's type, so one step repeated serves whatever order
  // the dialogs come in. It has to be in place before the click, which does not return while a
  // modal dialog is waiting.
  GuionModal guion({paso, paso, paso, paso, paso});
  qobject_cast<QPushButton*>(ventana->control(u"Cmd"_s, boton))->click();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  return vistos;
}

void ProgramaPresentacion::responder(QWidget* d, Vistos& vistos) {
  if (auto* opciones = qobject_cast<F_IMPRESORA*>(d)) {
    ++vistos.opciones;
    // A place already filled in is kept.
    if (opciones->txt(0)->text().isEmpty()) opciones->txt(0)->setText(u"BILBAO"_s);
    opciones->Cmd(0)->click();
  } else if (auto* prompt = qobject_cast<F_VALDOMIRA*>(d)) {
    ++vistos.valdomira;
    prompt->cmd(1)->click();
  } else {
    // An unexpected dialog is noted by object name and dismissed, so the test can report it
    // instead of hanging.
    vistos.otros << d->objectName();
    if (auto* dialogo = qobject_cast<QDialog*>(d))
      dialogo->reject();
    else
      d->close();
  }
}

std::shared_ptr<CabeceraDeclaracion> ProgramaPresentacion::entrada() const {
  // Takes the first header, which suits tests that keep a single declaration; an empty list gives
  // nullptr.
  const ListaCabeceras& lista = aplicacion()->objGesDeclaraciones->lstDeclaraciones();
  return lista.isEmpty() ? nullptr : lista.first();
}

QString ProgramaPresentacion::internet() const { return QDir(programa_).filePath(u"INTERNET/"_s + kNif + u".200"_s); }

QString ProgramaPresentacion::pdf() const { return QDir(programa_).filePath(u"DATOS/"_s + kNif + u"_200.PDF"_s); }

QStringList ProgramaPresentacion::temporales() const { return QDir(temporal_.path()).entryList(QDir::Files); }

void ProgramaPresentacion::sustituto(const QString& relativa, const QByteArray& cuerpo) {
  const QString ruta = QDir(programa_).filePath(relativa);
  ASSERT_TRUE(escribir(ruta, "#!/bin/sh\n" + cuerpo + "\n"));
  // Written as plain bytes, the script needs the execute permission before it can be run as a
  // program.
  QFile(ruta).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ProgramaPresentacion::compararGolden(const QString& caso, const QString& nombre, const QByteArray& hecho) {
  const QString esperado = QDir(carpetaGolden(caso)).filePath(nombre);
  // In this mode the golden file is rewritten and nothing is compared.
  if (qEnvironmentVariableIsSet("QUELT_REGENERAR_GOLDEN")) {
    QDir().mkpath(carpetaGolden(caso));
    ASSERT_TRUE(escribir(esperado, hecho));
    return;
  }
  const QByteArray bytes = leer(esperado);
  ASSERT_FALSE(bytes.isEmpty()) << esperado.toStdString() << " is missing (QUELT_REGENERAR_GOLDEN=1 writes it)";
  // The bytes alone decide; the decoding below only makes the report readable.
  if (bytes == hecho) return;
  QStringDecoder a("windows-1252"), b("windows-1252");
  const QStringList antes = QString(a.decode(bytes)).split(u"\r\n"_s), ahora = QString(b.decode(hecho)).split(u"\r\n"_s);
  QString diferencias;
  for (qsizetype i = 0; i < std::max(antes.size(), ahora.size()); ++i)
    if (antes.value(i) != ahora.value(i))
      diferencias += u"line %1\n- %2\n+ %3\n"_s.arg(i + 1).arg(antes.value(i), ahora.value(i));
  ADD_FAILURE() << esperado.toStdString() << " differs:\n" << diferencias.toStdString();
}

}  // namespace quelt::pruebas
