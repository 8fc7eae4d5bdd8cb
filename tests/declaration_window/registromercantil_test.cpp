// The commercial-register deposit through the running program: the model
// 200 golden case's declaration, and last year's declaration of the same
// company in last year's catalogue (the program of 2002 announced in
// KZR.INI). The declaration window's button 3 opens the wizard; the data
// file of both years is written by the register program of the program
// folder and compared with its golden file. A second deposit whose program
// fails leaves the first file as it was.

#include "franjaventana.h"
#include "guionmodal.h"
#include "programapresentacion.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "declaration_window/frmregmer.h"
#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/listacatalogo.h"
#include "shell/logic/aplicacion.h"
#include "store/cabeceradeclaracion.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class RegistroMercantil : public ProgramaPresentacion {
 protected:
  void SetUp() override {
    ProgramaPresentacion::SetUp();
    // Last year's program, announced in KZR.INI of the Windows folder.
    const QDir raiz(QDir(programa_).filePath(u".."_s));
    ASSERT_TRUE(raiz.mkpath(u"quelt2002/DATOS"_s));
    anterior_ = raiz.filePath(u"quelt2002/DATOS"_s);
    ASSERT_TRUE(escribir(raiz.filePath(u"quelt2002/QUELT_2002.EXE"_s), "MZ"));
    ASSERT_TRUE(EscribirIni(rutaPrograma(raiz.filePath(u"windows/KZR.INI"_s)), u"Programas de Ayuda"_s, u"QV02"_s,
                            rutaPrograma(raiz.filePath(u"quelt2002/QUELT_2002.EXE"_s))));
  }

  // Last year's declaration: this year's file as saved, moved back a year,
  // every amount of the statements doubled.
  void declaracionAnterior() {
    const QString fichero = anterior_ + u"/2002AAAA.MDB"_s;
    ASSERT_TRUE(QFile::copy(QDir(programa_).filePath(u"DATOS/"_s + entrada()->strFichero), fichero));
    QFile(fichero).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
      QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"anterior"_s);
      bd.setDatabaseName(fichero);
      ASSERT_TRUE(bd.open());
      QSqlQuery q(bd);
      EXPECT_TRUE(q.exec(u"UPDATE PARTIDAS SET VALOR = REPLACE(VALOR, '2003', '2002') "
                         u"WHERE CONTADORPARTIDA IN (482, 483)"_s));
      EXPECT_TRUE(q.exec(u"UPDATE PARTIDAS SET VALOR = CAST(ROUND(CAST(VALOR AS REAL) * 2, 2) AS TEXT) "
                         u"WHERE CONTADORPARTIDA >= 20000"_s));
      bd.close();
    }
    QSqlDatabase::removeDatabase(u"anterior"_s);
  }

  QString registro() const { return QDir(programa_).filePath(u"R_MERCAN/"_s + kNif + u".ASC"_s); }

  // The wizard answered: the data file, the normal model and, when asked,
  // last year's declaration chosen from last year's catalogue.
  void depositar(frmDeclaracion* ventana, bool conAnterior) {
    bool visto = false;
    pulsar(ventana, 3, [&](QWidget* d) {
      auto* w = qobject_cast<frmRegMer*>(d);
      ASSERT_TRUE(w) << d->objectName().toStdString();
      visto = true;
      if (const std::optional<QString> franja = franjaAbajo(*w)) ADD_FAILURE() << franja->toStdString();
      EXPECT_FALSE(w->cmd(2)->isEnabled());
      // No printer here: only the data file can be obtained.
      EXPECT_FALSE(w->optTipo(0)->isEnabled());
      w->optTipo(1)->click();
      w->cmd(0)->click();
      w->optModelo(0)->click();
      w->cmd(0)->click();
      EXPECT_TRUE(w->pnlPaso(2)->isVisible());
      EXPECT_EQ(w->cmd(0)->text(), u"&Finalizar"_s);
      if (conAnterior) {
        if (!w->chkAnterior()->isChecked()) w->chkAnterior()->click();
        GuionModal elegir({[](QWidget* e) {
          auto* escoger = qobject_cast<frmDeclaracion_Escoger*>(e);
          ASSERT_TRUE(escoger);
          ASSERT_EQ(escoger->lista()->topLevelItemCount(), 1);
          escoger->lista()->setCurrentItem(escoger->lista()->topLevelItem(0));
          escoger->lista()->topLevelItem(0)->setSelected(true);
          escoger->boton(0)->click();
        }});
        w->cmdEscoger()->click();
        EXPECT_EQ(elegir.pasosSinUsar(), 0);
        EXPECT_EQ(w->lblDato(3)->text(), u"2002AAAA.MDB"_s);
        EXPECT_EQ(w->lblDato(1)->text(), kNif);
      } else if (w->chkAnterior()->isChecked()) {
        w->chkAnterior()->click();
      }
      w->cmd(0)->click();
    });
    EXPECT_TRUE(visto);
  }

  QString anterior_;
};

TEST_F(RegistroMercantil, ElFicheroDeLosDosEjerciciosYUnFalloQueNoLoToca) {
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  declaracionAnterior();
  interaccion_.limpiar();

  depositar(ventana, true);
  ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(interaccion_.textos().first(),
            u"Se ha generado el fichero para el Registro Mercantil :\n\n"_s + rutaPrograma(registro()));
  ASSERT_EQ(abridor_.abridor->peticiones.size(), 1);
  EXPECT_TRUE(abridor_.abridor->peticiones[0].fichero.endsWith(u"RM03C.HTM"_s))
      << abridor_.abridor->peticiones[0].fichero.toStdString();
  const QByteArray primero = leer(registro());
  compararGolden(u"presentacion_200"_s, kNif + u".ASC"_s, primero);
  // The window has its controls back; nothing of the run is left but its log.
  EXPECT_TRUE(qobject_cast<QWidget*>(ventana->control(u"Cmd"_s, 3))->isEnabled());
  for (const QString& t : temporales()) EXPECT_TRUE(t.endsWith(u".TXT"_s)) << t.toStdString();

  // Again, the register program failing half-way: the question to replace
  // the file is answered yes, the program logs a grave error.
  sustituto(u"REGMER/QVMREG03"_s,
            "log=$(sed -n 's/^FICHEROERRORES=//p' \"$1\" | tr -d '\\r' | tr '\\\\' '/')\n"
            "out=$(sed -n 's/^FICHEROSALIDA=//p' \"$1\" | tr -d '\\r' | tr '\\\\' '/')\n"
            "printf 'CAB a medias' > \"$out.tmp\"\n"
            "printf '2003/06/30 10:00:00GRV  000026No se puede escribir\\r\\n' > \"$log\"");
  interaccion_.limpiar();
  interaccion_.responder(Respuesta::Si);
  depositar(ventana, false);
  ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.textos().first().startsWith(u"Ya existe el fichero para el Registro Mercantil :"_s));
  EXPECT_EQ(leer(registro()), primero);
  // The grave log is opened for the user; no instructions page.
  ASSERT_EQ(abridor_.abridor->peticiones.size(), 2);
  EXPECT_TRUE(abridor_.abridor->peticiones[1].fichero.endsWith(u".TXT"_s));

  cerrarDeclaracion(ventana);
  EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u',').toStdString();
}

TEST_F(RegistroMercantil, SinElEjercicioAnteriorYEnEuskera) {
  frmDeclaracion* ventana = declaracionRellena(true);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();
  bool visto = false;
  pulsar(ventana, 3, [&](QWidget* d) {
    auto* w = qobject_cast<frmRegMer*>(d);
    ASSERT_TRUE(w);
    visto = true;
    EXPECT_EQ(w->windowTitle(), u"Merkataritza Erregistroa"_s);
    w->optTipo(1)->click();
    w->cmd(0)->click();
    // No model chosen: its message, and the wizard stays.
    w->cmd(0)->click();
    EXPECT_TRUE(w->pnlPaso(1)->isVisible());
    w->optModelo(1)->click();
    w->cmd(0)->click();
    EXPECT_EQ(w->cmd(0)->text(), u"&Amaitu"_s);
    w->cmd(0)->click();
  });
  EXPECT_TRUE(visto);
  ASSERT_EQ(interaccion_.mensajes().size(), 2) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(interaccion_.textos()[0], u"Aukeratu aukeretako bat."_s);
  EXPECT_TRUE(interaccion_.textos()[1].startsWith(u"Merkataritza Erregistrorako fitxategia sortu da :"_s));
  ASSERT_EQ(abridor_.abridor->peticiones.size(), 1);
  EXPECT_TRUE(abridor_.abridor->peticiones[0].fichero.endsWith(u"RM03E.HTM"_s));
  const QByteArray fichero = leer(registro());
  // The abbreviated model, and no last year.
  ASSERT_GT(fichero.size(), 100);
  EXPECT_EQ(fichero.mid(3, 9), kNif.toLatin1());
  EXPECT_EQ(fichero.mid(76, 1), "A");
  EXPECT_EQ(fichero.mid(81, 4), "    ");
  // The abbreviated lines, not the boxes of the normal statements.
  EXPECT_FALSE(fichero.contains("CTAB20234")) << fichero.toStdString();
  EXPECT_TRUE(fichero.contains("CTAB30004")) << fichero.toStdString();
  compararGolden(u"presentacion_200"_s, kNif + u"_abreviado.ASC"_s, fichero);
}

}  // namespace
}  // namespace quelt::pruebas
