// The options of a presentation through the running program's own windows:
// loose sheets of two sections from the declaration window's button 5 reach
// the print module's parameter file and give a PDF of those two sections
// alone; after an internet filing file from button 2 the online filing
// prompt opens the secure address of the program INI through the desktop
// opener (recorded), and refuses one that is not secure.

#include "guionmodal.h"
#include "impresorasprueba.h"
#include "programapresentacion.h"
#include "textopdf.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "output/hojassueltas.h"
#include "output/ui/f_impresora.h"
#include "output/ui/f_valdomira.h"
#include "output/ui/frmhojassueltas.h"
#include "shell/logic/aplicacion.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using OpcionesVentanas = ProgramaPresentacion;

TEST_F(OpcionesVentanas, HojasSueltasDeDosApartadosSoloEsos) {
  ConImpresoras impresoras({}, {});  // no printer: our PDF
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();
  const QList<HojaImpreso> hojas = colHojasImpreso(*aplicacion()->objServidorAplicaciones, u"200"_s);
  qsizetype balance = -1, resultados = -1;
  for (qsizetype i = 0; i < hojas.size(); ++i) {
    if (hojas[i].strPagina == u"BAL_200") balance = i;
    if (hojas[i].strPagina == u"PYG_200") resultados = i;
  }
  ASSERT_GE(balance, 0);
  ASSERT_GE(resultados, 0);
  auto marcar = [&](QWidget* d) {
    auto* v = qobject_cast<frmHojasSueltas*>(d);
    ASSERT_TRUE(v) << d->objectName().toStdString();
    EXPECT_EQ(v->cboImpresoras()->currentText(), u"PDF"_s);
    // The profit and loss account first, the balance sheet after.
    v->lstPaginas()->item(int(resultados))->setCheckState(Qt::Checked);
    v->lstPaginas()->item(int(balance))->setCheckState(Qt::Checked);
    v->cmd(0)->click();
  };
  auto responderHojas = [&](Vistos& vistos) {
    return [&](QWidget* d) {
      if (qobject_cast<frmHojasSueltas*>(d))
        marcar(d);
      else
        responder(d, vistos);
    };
  };

  // First a stand-in module that keeps the parameter file it was given.
  const QString capturado = QDir(temporal_.path()).filePath(u"capturado.ini"_s);
  const QString original = QDir(programa_).filePath(u"MODIMP/QVM03"_s);
  ASSERT_TRUE(QFile::rename(original, original + u".real"_s));
  sustituto(u"MODIMP/QVM03"_s, "cp \"$1\" '" + QFile::encodeName(capturado) +
                                   "'\nlog=$(sed -n 's/^FICHEROERRORES=//p' \"$1\" | tr -d '\\r' | tr '\\\\' '/')\n"
                                   ": > \"$log\"");
  Vistos respondidos;
  pulsar(ventana, 5, responderHojas(respondidos));
  ASSERT_TRUE(QFile::exists(capturado)) << interaccion_.textos().join(u'\n').toStdString();
  const QString ini = rutaPrograma(capturado);
  const QString orden = hojas[std::min(balance, resultados)].strPagina + u',' + hojas[std::max(balance, resultados)].strPagina;
  EXPECT_EQ(leerIni(ini, u"Parametros"_s, u"OPCIONES"_s, {}).strValor, orden);
  EXPECT_EQ(leerIni(ini, u"Parametros"_s, u"IMPRESORA"_s, {}).strValor, u"PDF"_s);
  EXPECT_EQ(leerIni(ini, u"Parametros"_s, u"COPIASINTERESADO"_s, {}).strValor, u"1"_s);
  EXPECT_EQ(leerIni(ini, u"Parametros"_s, u"COPIASADMINISTRACION"_s, {}).strValor, u"0"_s);
  QFile::remove(capturado);

  // Then the program folder's own module: a PDF of those two sections.
  ASSERT_TRUE(QFile::remove(original));
  ASSERT_TRUE(QFile::rename(original + u".real"_s, original));
  const Vistos segunda = pulsar(ventana, 5, responderHojas(respondidos));
  EXPECT_TRUE(respondidos.otros.isEmpty()) << respondidos.otros.join(u',').toStdString();
  const QString hojasPdf = QDir(programa_).filePath(u"DATOS/"_s + kNif + u"_200_HOJAS.PDF"_s);
  EXPECT_EQ(segunda.justificantes, QStringList{u"[x] Hojas sueltas en PDF: "_s + rutaNativa(rutaPrograma(hojasPdf))})
      << interaccion_.textos().join(u'\n').toStdString();
  const QStringList paginas = textoPaginasPdf(hojasPdf);
  ASSERT_EQ(paginas.size(), 2) << paginas.join(u"\n----\n").toStdString();
  const QString texto = paginas.join(u'\n');
  EXPECT_TRUE(texto.contains(u"20234"_s));  // of the balance sheet
  EXPECT_TRUE(texto.contains(u"20254"_s));  // of the profit and loss account
  EXPECT_FALSE(texto.contains(u"15009"_s)) << texto.toStdString();  // of another section
  EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(OpcionesVentanas, ElAccesoAValdomiraTrasElFicheroParaInternet) {
  frmDeclaracion* ventana = declaracionRellena();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString ini = aplicacion()->strFicheroIniPrograma;
  struct Caso {
    QString direccion;
    bool abierta;
  };
  for (const Caso& c : {Caso{u"https://ejemplo.tarvena.eus/valdomira"_s, true},
                        Caso{u"http://ejemplo.tarvena.eus/valdomira"_s, false}}) {
    SCOPED_TRACE(c.direccion.toStdString());
    ASSERT_TRUE(escribirIni(ini, u"Valdomira"_s, u"WWWCas"_s, c.direccion).booEscrito);
    interaccion_.limpiar();
    abridor_.abridor->peticiones.clear();
    // A file of an earlier round would be asked about.
    QFile::remove(internet());
    int opciones = 0, prompts = 0;
    Vistos vistos;
    pulsar(ventana, 2, [&](QWidget* d) {
      if (auto* f = qobject_cast<F_IMPRESORA*>(d)) {
        ++opciones;
        EXPECT_EQ(f->txtFichero()->text(), rutaPrograma(internet()));
        f->Cmd(0)->click();
      } else if (auto* p = qobject_cast<F_VALDOMIRA*>(d)) {
        ++prompts;
        EXPECT_EQ(p->lblPregunta()->text(), aplicacion()->objServidorAplicaciones->strMensaje(u"VALDOMIRA"_s, 3));
        // The declaration window waits, locked, while the prompt is up.
        EXPECT_FALSE(qobject_cast<QWidget*>(ventana->control(u"Cmd"_s, 2))->isEnabled());
        p->cmd(0)->click();
      } else {
        responder(d, vistos);
      }
    });
    EXPECT_EQ(opciones, 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(QFile::exists(internet()));
    if (c.abierta) {
      ASSERT_EQ(abridor_.abridor->peticiones.size(), 1);
      EXPECT_EQ(abridor_.abridor->peticiones[0].fichero, c.direccion);
      EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
    } else {
      EXPECT_TRUE(abridor_.abridor->peticiones.isEmpty());
      EXPECT_EQ(interaccion_.textos(),
                QStringList{aplicacion()->objServidorAplicaciones->strMensaje(u"VALDOMIRA"_s, 4).arg(c.direccion)});
    }
    EXPECT_TRUE(qobject_cast<QWidget*>(ventana->control(u"Cmd"_s, 2))->isEnabled());
  }
  // Ticked and answered: not asked again.
  ASSERT_TRUE(escribirIni(ini, u"Valdomira"_s, u"Mostrar"_s, u"N"_s).booEscrito);
  QFile::remove(internet());
  Vistos sinPregunta = pulsar(ventana, 2);
  EXPECT_EQ(sinPregunta.valdomira, 0);
  EXPECT_EQ(sinPregunta.opciones, 1);
}

}  // namespace
}  // namespace quelt::pruebas
