// A user's road through the running program's windows: a model 200
// declaration made with the new-declaration wizard opens in the declaration
// window; a section page changes a box, the summary shows it; closing saves
// it, and the recent list opens it again with the value kept.

#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "programaprueba.h"
#include "rutas.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "program/arranque.h"
#include "shell/logic/boundarymain.h"
#include "sibling/agentecontrol.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Rows of a table, each a map of column to value, as bound parameters.
bool insertar(QSqlDatabase& bd, const QString& tabla, const QList<QVariantMap>& filas) {
  for (const QVariantMap& fila : filas) {
    QStringList columnas;
    for (auto it = fila.cbegin(); it != fila.cend(); ++it) columnas << u'"' + it.key() + u'"';
    QSqlQuery q(bd);
    q.prepare(u"INSERT INTO \"%1\" (%2) VALUES (%3)"_s.arg(
        tabla, columnas.join(u','), QString(u"?,"_s).repeated(columnas.size()).chopped(1)));
    for (auto it = fila.cbegin(); it != fila.cend(); ++it) q.addBindValue(it.value());
    if (!q.exec()) {
      ADD_FAILURE() << tabla.toStdString() << ": " << q.lastError().text().toStdString();
      return false;
    }
  }
  return true;
}

// A page of the test: its key, window, record and the fields it binds.
struct PaginaPrueba {
  QString clave;
  QString ventana;
  QString registro;
  QString titulo;
  QStringList campos;
};

// The counter of COR_G.BASE_IMP, the prior tax base (casillas/resumen.tsv).
constexpr int kBaseImponiblePrevia = 9242;

const PaginaPrueba kIdentificacion{u"DAT_IDEN_EMP_G"_s, u"frmDAT_IDEN_EMP_G"_s, u"DAT_IDEN_EMP_G"_s,
                                   u"Datos identificativos de la empresa declarante"_s,
                                   {u"CIF"_s, u"APEL_NOM"_s}};
const PaginaPrueba kCorrecciones{u"COR_G"_s, u"frmCOR_G"_s, u"COR_G"_s, u"Correcciones al resultado contable"_s,
                                 {u"C00"_s}};

// Lays a page out in the definitions, as small as a page can be, unless the
// program's definitions already do.
void asegurarPagina(QSqlDatabase& bd, const PaginaPrueba& p) {
  QSqlQuery q(bd);
  q.prepare(u"SELECT count(*) FROM DefPantallas WHERE PANTALLA = ?"_s);
  q.addBindValue(p.clave);
  ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
  if (q.value(0).toInt() > 0) return;
  const auto control = [&p](const QString& nombre, const QVariant& indice, const QString& tipo, const QString& panel,
                            QList<int> lugar, const QString& caption = {}) {
    return QVariantMap{{u"PANTALLA"_s, p.clave}, {u"CONTROL"_s, nombre},   {u"INDICE"_s, indice},
                       {u"TIPO_CONTROL"_s, tipo}, {u"PANEL"_s, panel},     {u"IZQUIERDA"_s, lugar[0]},
                       {u"ARRIBA"_s, lugar[1]},   {u"ANCHO"_s, lugar[2]}, {u"ALTO"_s, lugar[3]},
                       {u"CAPTION_CAS"_s, caption}, {u"CAPTION_EUS"_s, caption}};
  };
  ASSERT_TRUE(insertar(bd, u"DefPantallas"_s,
                       {{{u"PANTALLA"_s, p.clave},
                         {u"TIPO"_s, u"APARTADO"_s},
                         {u"FORMULARIO"_s, p.ventana},
                         {u"REGISTROS"_s, p.registro},
                         {u"TITULO_CAS"_s, p.titulo},
                         {u"TITULO_EUS"_s, p.titulo}}}));
  ASSERT_TRUE(insertar(bd, u"DefPantallas_Controles"_s,
                       {control(u"fraArea"_s, QVariant(), u"FRA"_s, {}, {0, 0, 6000, 3000}),
                        control(u"SspnlCentrar"_s, QVariant(), u"PNL"_s, u"fraArea"_s, {120, 120, 5760, 2760}),
                        control(u"lblTitulo"_s, 0, u"LBL"_s, u"SspnlCentrar"_s, {120, 120, 5400, 300}),
                        control(u"Cmd"_s, 0, u"CMD"_s, u"SspnlCentrar"_s, {3000, 2200, 1200, 375}, u"&Aceptar"_s),
                        control(u"Cmd"_s, 1, u"CMD"_s, u"SspnlCentrar"_s, {4300, 2200, 1200, 375}, u"&Cancelar"_s)}));
  QList<QVariantMap> enlaces;
  for (int i = 0; i < p.campos.size(); ++i)
    enlaces.append({{u"PANTALLA"_s, p.clave},
                    {u"CONTROL"_s, u"edText"_s},
                    {u"INDICE"_s, i},
                    {u"ORDEN"_s, i + 1},
                    {u"REGISTRO"_s, p.registro},
                    {u"CAMPO"_s, p.campos[i]},
                    {u"PANEL"_s, u"SspnlCentrar"_s},
                    {u"IZQUIERDA"_s, 3000},
                    {u"ARRIBA"_s, 800 + 400 * i},
                    {u"ANCHO"_s, 2400},
                    {u"ALTO"_s, 285},
                    {u"ETIQUETA_CAS"_s, p.campos[i]},
                    {u"ETIQUETA_EUS"_s, p.campos[i]}});
  ASSERT_TRUE(insertar(bd, u"DefPantallas_DefRegistros"_s, enlaces));
}

// The index of the entry box a page binds to a field of its record.
int cajaDe(QSqlDatabase& bd, const PaginaPrueba& p, const QString& campo) {
  QSqlQuery q(bd);
  q.prepare(u"SELECT INDICE FROM DefPantallas_DefRegistros WHERE PANTALLA = ? AND REGISTRO = ? AND CAMPO = ? "
            u"AND CONTROL = 'edText'"_s);
  q.addBindValue(p.clave);
  q.addBindValue(p.registro);
  q.addBindValue(campo);
  return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// The pages of the road, and where their boxes are.
QHash<QString, int> prepararPaginas(const QString& definiciones) {
  QHash<QString, int> cajas;
  {
    QSqlDatabase bd = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"extremo-paginas"_s);
    bd.setDatabaseName(definiciones);
    EXPECT_TRUE(bd.open());
    for (const PaginaPrueba& p : {kIdentificacion, kCorrecciones}) {
      asegurarPagina(bd, p);
      for (const QString& campo : p.campos) cajas.insert(p.registro + u'.' + campo, cajaDe(bd, p, campo));
    }
    bd.close();
  }
  QSqlDatabase::removeDatabase(u"extremo-paginas"_s);
  return cajas;
}

// Runs `paso` on the section page of that window once it is shown and
// waiting for the user (its opener is then inside its wait).
void cuandoSeMuestre(const QString& ventana, std::function<void(PantallaApartado&)> paso) {
  auto* reloj = new QTimer(qApp);
  reloj->setInterval(10);
  QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, ventana, paso] {
    for (QWidget* w : QApplication::allWidgets()) {
      auto* pagina = qobject_cast<PantallaApartado*>(w);
      if (!pagina || pagina->objectName() != ventana || !pagina->isVisible() || pagina->Estado() != 4) continue;
      reloj->stop();
      reloj->deleteLater();
      paso(*pagina);
      return;
    }
  });
  reloj->start();
}

QString textoCaja(const frmDeclaracion& ventana, int indice) {
  auto* caja = qobject_cast<edText*>(ventana.control(u"edText"_s, indice));
  return caja ? caja->Text() : u"<sin caja>"_s;
}

class Extremo : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    cajas_ = prepararPaginas(QDir(programa_).filePath(u"QUELTR03.MDB"_s));
  }

  // On a page, types each value into the box of its field and accepts.
  void rellenarYAceptar(const PaginaPrueba& p, const QList<QPair<QString, QString>>& valores) {
    cuandoSeMuestre(p.ventana, [this, p, valores](PantallaApartado& pagina) {
      for (const auto& [campo, valor] : valores) {
        auto* caja = qobject_cast<edText*>(pagina.objWidget(u"edText"_s, cajas_.value(p.registro + u'.' + campo, -1)));
        ASSERT_TRUE(caja) << campo.toStdString();
        caja->setFocus(Qt::TabFocusReason);
        caja->cajaTexto()->selectAll();
        QTest::keyClicks(caja->cajaTexto(), valor);
      }
      QTest::mouseClick(qobject_cast<QPushButton*>(pagina.objWidget(u"Cmd"_s, 0)), Qt::LeftButton);
    });
  }

  QHash<QString, int> cajas_;
};

TEST_F(Extremo, NuevaDeclaracion200UnApartadoCambiaElResumenYLaListaRecienteLaReabre) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();

  // "Abrir", then "Nuevo": a model 200 declaration from scratch.
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"pnlDato"_s, 4))->text(), u"200"_s);
  EXPECT_EQ(textoCaja(*ventana, 6), QString());
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();
  EXPECT_TRUE(fichero.endsWith(u".S03"_s)) << fichero.toStdString();

  // The identification page names the company; the summary and the main
  // caption show it.
  rellenarYAceptar(kIdentificacion, {{u"CIF"_s, u"B12345674"_s}, {u"APEL_NOM"_s, u"ZUBIETA, S.A."_s}});
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 0))->click();
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"pnlDato"_s, 0))->text(), u"B12345674"_s);
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"pnlDato"_s, 1))->text(), u"ZUBIETA, S.A."_s);
  // (The maximised declaration window adds its own caption after it.)
  EXPECT_TRUE(marco()->windowTitle().contains(u": B12345674 Nombre: ZUBIETA, S.A."_s))
      << marco()->windowTitle().toStdString();

  // The corrections page takes an increase; the summary shows the prior tax
  // base it gives.
  rellenarYAceptar(kCorrecciones, {{u"C00"_s, u"1234,56"_s}});
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 14))->click();
  EXPECT_EQ(textoCaja(*ventana, 7), u"1.234,56"_s) << interaccion_.textos().join(u'\n').toStdString();

  // Closing the declaration saves it once and closes its window.
  qobject_cast<QAction*>(ventana->control(u"mnuDec"_s, 1))->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(hija<frmDeclaracion>());
  EXPECT_FALSE(aplicacion()->objAgenteControl->booDeclaracionAbierta());
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBaseImponiblePrevia), u"1234.56"_s);

  // The recent list opens it again, with the value kept.
  QAction* reciente = marco()->accionMenu(u"mnuDeclaracion"_s, 2);
  ASSERT_TRUE(reciente);
  EXPECT_TRUE(reciente->isVisible());
  EXPECT_EQ(reciente->text(), u"1.- ZUBIETA, S.A."_s);
  reciente->trigger();
  ventana = hija<frmDeclaracion>();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(textoCaja(*ventana, 7), u"1.234,56"_s);
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text(), fichero);
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"pnlDato"_s, 1))->text(), u"ZUBIETA, S.A."_s);
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"pnlDato"_s, 4))->text(), u"200"_s);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// A section page whose definitions cannot be read when it is asked for
// does not open: the message of the reading reaches the user once, the
// declaration window stays, and what the declaration holds is kept.
TEST_F(Extremo, UnaPaginaCuyasDefinicionesNoSePuedenLeerNoSeAbreYLoDiceUnaVez) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();
  rellenarYAceptar(kCorrecciones, {{u"C00"_s, u"1234,56"_s}});
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 14))->click();
  ASSERT_EQ(textoCaja(*ventana, 7), u"1.234,56"_s) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();

  // The screen definitions go away behind the program's back; the
  // identification page has not been read yet.
  ASSERT_TRUE(ejecutarEnFichero(QDir(programa_).filePath(u"QUELTR03.MDB"_s), u"DROP TABLE DefPantallas_DefRegistros"_s));
  bool abierta = false;
  cuandoSeMuestre(kIdentificacion.ventana, [&abierta](PantallaApartado& pagina) {
    abierta = true;
    pagina.Descargar();
  });
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 0))->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(abierta);
  int veces = 0;
  for (const auto& m : interaccion_.mensajes())
    if (m.titulo == u"objDefPantalla"_s &&
        m.texto.startsWith(u"No se puede leer la tabla de definiciones 'DefPantallas_DefRegistros'.\n"_s))
      ++veces;
  EXPECT_EQ(veces, 1) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(hija<frmDeclaracion>(), ventana);
  EXPECT_EQ(textoCaja(*ventana, 7), u"1.234,56"_s);

  // Closing still saves what was there.
  qobject_cast<QAction*>(ventana->control(u"mnuDec"_s, 1))->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(hija<frmDeclaracion>());
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBaseImponiblePrevia), u"1234.56"_s);
}

}  // namespace
}  // namespace quelt::pruebas
