#include "guionmodal.h"
#include "importacionpgc.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "pages/accounting_plan/frmpgc.h"
#include "pages/accounting_plan/logic/asistentepgc.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kTotalActivo = 9213;  // ACTIVO_200.TOTAL, in the declaration file

// A small company's balances before the closing entries: sales of
// 200,000.00 against 180,000.00 of expenses leave a profit of 20,000.00, with
// which the balance sheet adds up to 150,000.00 on each side; one account
// (8000) belongs to no box.
const std::vector<Cuenta> kBalance{
    {u"221"_s, 10000000},  {u"2821"_s, -2000000}, {u"300"_s, 1500000},  {u"430"_s, 3000000},
    {u"490"_s, -100000},   {u"572"_s, 2600000},   {u"100"_s, -6000000}, {u"112"_s, -1000000},
    {u"170"_s, -3000000},  {u"400"_s, -2500000}, {u"475"_s, -500000},
    {u"700"_s, -20000000}, {u"600"_s, 12000000},  {u"640"_s, 4000000},  {u"642"_s, 1200000},
    {u"682"_s, 800000},    {u"8000"_s, 12345},
};

class RecorridoPGC : public ImportacionPGC {};

TEST_F(RecorridoPGC, BalanceDeUnaEmpresaPequenaEnUnaDeclaracion200) {
  QStringList lineas{lineaEmpresa(u"B12345674"_s, u"Zubieta, S.A."_s)};
  for (const Cuenta& c : kBalance) lineas.append(lineaCuenta(c));
  const QString fichero = escribir(u"ZUBIETA.TXT"_s, lineas);
  ServidorAplicaciones* servidor = aplicacion()->objServidorAplicaciones.get();
  auto mensaje = [&](int n) { return servidor->strMensaje(u"PGC"_s, n); };

  interaccion_.responderFichero(fichero);
  interaccion_.responder(Respuesta::Aceptar);  // the report of what could not be placed
  interaccion_.responder(Respuesta::Si);       // import?
  GuionModal guion({[&](QWidget* d) {
    auto* asistente = qobject_cast<frmPGC*>(d);
    ASSERT_TRUE(asistente);
    EXPECT_EQ(asistente->logica().intPaso(), 0);
    EXPECT_FALSE(asistente->cmd(1)->isEnabled());
    asistente->cmdOpcion(0)->click();
    asistente->cmdEscoger()->click();
    EXPECT_EQ(asistente->lblFichero()->text(), fichero);
    asistente->cmd(1)->click();
    // One company: none is chosen for a declaration without its NIF.
    ASSERT_EQ(asistente->logica().intPaso(), 2);
    ASSERT_EQ(asistente->lstEmpresas()->count(), 1);
    EXPECT_EQ(asistente->lstEmpresas()->item(0)->text(), u"B12345674 ZUBIETA, S.A."_s);
    asistente->lstEmpresas()->setCurrentRow(0);
    asistente->cmd(1)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 3);
    EXPECT_EQ(asistente->lsv(0)->topLevelItemCount(), int(kBalance.size()));
    asistente->cmd(1)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 4) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_EQ(asistente->cmd(1)->text(), mensaje(3));
    EXPECT_GT(asistente->lsv(1)->topLevelItemCount(), 10);
    asistente->cmd(1)->click();
  }});
  qobject_cast<QAction*>(ventana_->control(u"mnuImp"_s, 0))->trigger();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  EXPECT_EQ(guion.pasosSinUsar(), 0);

  // The unknown account was in the report; the import was said to be done.
  const QStringList textos = interaccion_.textos();
  ASSERT_GE(textos.size(), 2) << textos.join(u'\n').toStdString();
  EXPECT_TRUE(textos[0].startsWith(mensaje(26))) << textos[0].toStdString();
  EXPECT_TRUE(textos[0].contains(u"8000"_s)) << textos[0].toStdString();
  EXPECT_TRUE(textos.contains(mensaje(11))) << textos.join(u'\n').toStdString();
  // The remembered file.
  EXPECT_EQ(strLeerIni(aplicacion()->strFicheroIniPrograma, u"PGC"_s, u"Fichero"_s, QString()), fichero);

  // The declaration was recalculated: its statements add up to the file's.
  EXPECT_EQ(importe(u"ACTIVO_200"_s, u"TOTAL"_s), 15000000);
  EXPECT_EQ(importe(u"PASIVO_200"_s, u"TOTAL"_s), 15000000);
  EXPECT_EQ(importe(u"DEBE_200"_s, u"BENEFICIO"_s), 2000000);
  EXPECT_EQ(importe(u"HABER_200"_s, u"TOTAL"_s), 20000000);
  EXPECT_EQ(importe(u"DEBE_200"_s, u"TOTAL"_s), 20000000);

  // Saved and opened again, the amounts are there.
  const QString declaracion = qobject_cast<QLabel*>(ventana_->control(u"lblDato"_s, 26))->text();
  cerrarDeclaracion(ventana_);
  EXPECT_EQ(valorEnFichero(rutaNativa(declaracion), kTotalActivo), u"150000"_s);
  ventana_ = abrirLaUnica();
  ASSERT_TRUE(ventana_);
  EXPECT_EQ(importe(u"ACTIVO_200"_s, u"TOTAL"_s), 15000000);
  EXPECT_EQ(importe(u"DEBE_200"_s, u"BENEFICIO"_s), 2000000);
}

TEST_F(RecorridoPGC, SalirSinImportarNoTocaLaDeclaracion) {
  const QString fichero = escribir(u"B.TXT"_s, {lineaCuenta({u"100"_s, -500000})});
  interaccion_.responderFichero(fichero);
  GuionModal guion({[&](QWidget* d) {
    auto* asistente = qobject_cast<frmPGC*>(d);
    ASSERT_TRUE(asistente);
    asistente->cmdOpcion(0)->click();
    // Forward without a file is refused.
    asistente->lblFichero()->clear();
    asistente->cmd(1)->click();
    EXPECT_EQ(asistente->logica().intPaso(), 1);
    asistente->cmdEscoger()->click();
    // A file without companies goes straight to its accounts.
    asistente->cmd(1)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 3);
    EXPECT_EQ(asistente->lsv(0)->topLevelItemCount(), 1);
    asistente->cmd(0)->click();
    EXPECT_EQ(asistente->logica().intPaso(), 1);
    asistente->cmd(2)->click();
  }});
  qobject_cast<QAction*>(ventana_->control(u"mnuImp"_s, 0))->trigger();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  EXPECT_EQ(interaccion_.textos(),
            QStringList{aplicacion()->objServidorAplicaciones->strMensaje(u"PGC"_s, 4)});
  EXPECT_EQ(importe(20211), std::nullopt);
}

// The wizard's edges on one road: the declaration's company is proposed,
// going back and forward reads the same accounts again, a cancelled file
// dialog changes nothing, a failed conversion keeps the wizard at the
// accounts, and declining the import leaves the declaration as it was.
TEST_F(RecorridoPGC, LosBordesDelAsistente) {
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s)->strValor(u"CIF"_s, u"B22222222"_s);
  const QString buena = escribir(
      u"DOS.TXT"_s, {lineaEmpresa(u"A11111111"_s, u"PRIMERA"_s), lineaCuenta({u"700"_s, -1000}),
                     lineaEmpresa(u"B22222222"_s, u"SEGUNDA"_s), lineaCuenta({u"700"_s, -2000}),
                     lineaCuenta({u"572"_s, 2000})});
  const QString danada = escribir(u"MAL.TXT"_s, {lineaCuenta({u"700"_s, -1000}), u"A03ABC"_s});
  ServidorAplicaciones* servidor = aplicacion()->objServidorAplicaciones.get();
  auto mensaje = [&](int n) { return servidor->strMensaje(u"PGC"_s, n); };
  const QString ini = aplicacion()->strFicheroIniPrograma;

  interaccion_.responderFichero(danada);
  interaccion_.responderFichero(QString());  // the dialog cancelled
  interaccion_.responderFichero(buena);
  GuionModal guion({[&](QWidget* d) {
    auto* asistente = qobject_cast<frmPGC*>(d);
    ASSERT_TRUE(asistente);
    asistente->cmdOpcion(0)->click();
    // A damaged file: its accounts are shown, their conversion fails.
    asistente->cmdEscoger()->click();
    asistente->cmd(1)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 3);
    const qsizetype antes = interaccion_.mensajes().size();
    asistente->cmd(1)->click();
    EXPECT_EQ(asistente->logica().intPaso(), 3);
    EXPECT_EQ(interaccion_.textos().mid(antes), QStringList{mensaje(23)});
    asistente->cmd(0)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 1);
    // A cancelled dialog keeps the file and the remembered path.
    asistente->cmdEscoger()->click();
    EXPECT_EQ(asistente->lblFichero()->text(), danada);
    EXPECT_EQ(strLeerIni(ini, u"PGC"_s, u"Fichero"_s, QString()), danada);
    asistente->cmdEscoger()->click();
    asistente->cmd(1)->click();
    // The declaration's company is proposed.
    ASSERT_EQ(asistente->logica().intPaso(), 2);
    ASSERT_EQ(asistente->lstEmpresas()->count(), 2);
    EXPECT_EQ(asistente->lstEmpresas()->currentRow(), 1);
    asistente->cmd(1)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 3);
    EXPECT_EQ(asistente->lsv(0)->topLevelItemCount(), 2);
    // Back and forward again: the same two accounts, not four.
    asistente->cmd(0)->click();
    EXPECT_EQ(asistente->logica().intPaso(), 2);
    asistente->cmd(1)->click();
    EXPECT_EQ(asistente->lsv(0)->topLevelItemCount(), 2);
    asistente->cmd(1)->click();
    ASSERT_EQ(asistente->logica().intPaso(), 4);
    EXPECT_EQ(asistente->lsv(1)->topLevelItemCount(), 2);
    // Declining the import leaves everything as it was.
    for (Respuesta r : {Respuesta::No, Respuesta::Cancelar}) {
      interaccion_.responder(r);
      asistente->cmd(1)->click();
      EXPECT_EQ(asistente->logica().intPaso(), 4);
    }
    EXPECT_EQ(importe(20200), std::nullopt);
    // Back to the accounts, the forward button says "next" again.
    asistente->cmd(0)->click();
    EXPECT_EQ(asistente->cmd(1)->text(), mensaje(2));
    asistente->cmd(2)->click();
  }});
  qobject_cast<QAction*>(ventana_->control(u"mnuImp"_s, 0))->trigger();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  EXPECT_EQ(guion.pasosSinUsar(), 0);
  EXPECT_EQ(importe(20200), std::nullopt);
  EXPECT_EQ(importe(20244), std::nullopt);
}

}  // namespace
}  // namespace quelt::pruebas
