/*
 * Drives a declaration window over a database file on disk and follows the data through it in one
 * test. EntornoRecorrido stands between the window and the rest of the program: it hands out the
 * declaration and the error catalogue, computes the report, and turns the window's actions into
 * page openings or a save. Window, surroundings and test share one DatosDeclaracion object, so
 * what a dialog accepts can be checked at once in memory. Order matters: scenario, file and loaded
 * declaration come first, then the surroundings, and the window last, because later ones are built
 * from earlier ones.
 */
#include "controls/clsimpresionvq.h"
#include "declaration_window/frmdeclaracion.h"
#include "declaration_window/frmobservaciones.h"
#include "declaration_window/frmut_listaerrores.h"
#include "declaration_window/logic/boundarydeclaracion.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "declaration_window/logic/entornodeclaracion.h"
#include "entornopaginasprueba.h"
#include "escenarioventanas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// The declaration window's surroundings: the scenario's definitions and
// section catalogue, the declaration of a file, the real page opener behind
// the dispatcher (for the pages it opens), and a calculation that reports a
// missing NIF.
class EntornoRecorrido final : public EntornoDeclaracion {
 public:
  // The catalogue is loaded in the body, when all the members exist. A constructor cannot return
  // the outcome, so it is kept in catalogoCargado, which the test asserts before it builds the
  // window.
  EntornoRecorrido(ServidorAplicaciones& servidor, std::shared_ptr<DatosDeclaracion> declaracion)
      : servidor_(servidor), declaracion_(std::move(declaracion)), catalogo_(servidor) {
    catalogoCargado = catalogo_.booCargar();
  }

  ServidorAplicaciones* objServidorAplicaciones() override { return &servidor_; }
  std::shared_ptr<DatosDeclaracion> objDeclaracion() override { return declaracion_; }
  bool booDeclaracionAbierta() override { return true; }
  QString strRutaDeclaracion() override { return {}; }
  // Error 901 is added when the company record exists and its CIF is empty; without that record
  // the report stays as it came. The text shown for 901 is the row the test inserts in
  // MENSAJES_VALIDACION, so group and number must match there.
  void CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso*, const QString&) override {
    const RegistroPtr empresa =
        RegistroDatos::objRegistroDeclaracion(declaracion_->objRegistroRaiz(), u"DAT_IDEN_EMP_G"_s);
    if (empresa && empresa->strValor(u"CIF"_s).isEmpty())
      informe.Agregar(MensajeValidacion(u"DAT_IDEN_EMP_G"_s, u"901"_s, u"DAT_IDEN_EMP_G"_s, u"CIF"_s, {}, 1));
  }
  clsGestorErrores* objGesErrores() override { return &catalogo_; }
  // The two page actions go to the real opener, and a save is done only for the exact action
  // GUARDAR, its result kept in guardada. Other actions are dropped without a message.
  void EjecutarDeclaracion(const QString& accion, TipoAccion tipoAccion, qint16, const QString&, const QString&,
                           bool) override {
    if (tipoAccion == TipoAccion::PanMantenimiento || tipoAccion == TipoAccion::PanMantenimientoSinRegistros)
      opener_.PanMantenimiento(accion);
    if (tipoAccion == TipoAccion::Guardar && accion == u"GUARDAR"_s) guardada = declaracion_->booGuardar();
  }
  void Ejecutar(const QString&, const QString&) override {}
  QString strCaptionMDI() override { return u"Sociedades 2003"_s; }
  void TituloPrincipal(const QString&) override {}
  QString strCarpetaPrograma() override { return {}; }
  QString strCarpetaTrabajo() override { return {}; }
  iImpresion* objGesImpresion() override { return nullptr; }
  clsGestorDeclaraciones* objGesDeclaraciones() override { return nullptr; }
  clsGestorDeclaraciones* objGesDeclaracionesAnterior() override { return nullptr; }
  bool booAbrirDeclaracionTemporal(const QString&, std::shared_ptr<DatosDeclaracion>&) override { return false; }
  iOpcionesPresentacion* objOpcionesPresentacion() override { return nullptr; }

  bool catalogoCargado = false;
  bool guardada = false;

 private:
  ServidorAplicaciones& servidor_;
  std::shared_ptr<DatosDeclaracion> declaracion_;
  clsGestorErrores catalogo_;
  boundaryDeclaracion opener_;
};

// Reads the first column of the top-level items, in display order; nested items would not appear.
QStringList filas(const QTreeWidget* lv) {
  QStringList r;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) r << lv->topLevelItem(i)->text(0);
  return r;
}

// The elements are counted from 1, not 0. Each becomes key=text, so the first remark reads
// K_1=Cuentas depositadas en plazo.
QStringList textos(const ListaPtr& lista) {
  QStringList r;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i)
    r << lista->strValor(i, u"CLAVE_INSERCION"_s) + u'=' + lista->strValor(i, u"TEXTO"_s);
  return r;
}

// Gives null when the control is not of type T, which is why the test checks the remarks button
// before clicking it.
template <class T>
T* boton(const frmDeclaracion& v, const QString& nombre, int indice) {
  return qobject_cast<T*>(v.control(nombre, indice));
}

// The user's road: the declaration window's remarks button opens the
// remarks page, what is accepted there lands in the declaration, the error
// list shows the window's last report and prints it, and the save button
// writes the remarks into the declaration file.
TEST(RecorridoDeclaracion, ObservacionesListaDeErroresYGuardar) {
  InteraccionGrabadora ui;
  EscenarioVentanas escenario({u"INSERT INTO MENSAJES_VALIDACION (GRUPO, NUMERO, TEXTO_CAS, TEXTO_EUS) VALUES "_s
                               u"('DAT_IDEN_EMP_G', '901', 'Falta el N.I.F.', 'IFZ falta da.')"_s});
  ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
  // With an empty list of printers the result does not depend on the machine. The source is set on
  // the class, not on an object, so the test hands it an empty function before it ends.
  clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList(); });
  const QString fichero = escenario.nativa(u"2003RECO.S03"_s);
  ASSERT_TRUE(QFile::copy(escenario.nativa(u"_NEW/NEW.MDB"_s), fichero));
  ConexionBD conexion;
  conexion.strRuta(fichero);
  ASSERT_TRUE(conexion.booAbrir());
  auto declaracion = std::make_shared<DatosDeclaracion>(escenario.servidor());
  ASSERT_TRUE(declaracion->booCargar(conexion));
  declaracion->objRegistroRaiz()->strValor(u"MODELO"_s, u"200"_s);

  PaginasVentanasInstaladas paginas(escenario.servidor(), *declaracion);
  EntornoRecorrido entorno(escenario.servidor(), declaracion);
  ASSERT_TRUE(entorno.catalogoCargado) << ui.textos().join(u" / "_s).toStdString();
  frmDeclaracion ventana(entorno);
  ventana.Cargar();
  ventana.show();

  // Set up before the click that opens the dialog, since a modal dialog holds the caller until it
  // closes. An ASSERT inside the function leaves just that function, not the test.
  cuandoModal([](QDialog* d) {
    auto* p = qobject_cast<frmObservaciones*>(d);
    ASSERT_TRUE(p);
    p->txt()->setFocus();
    QTest::keyClicks(p->txt(), u"Cuentas depositadas en plazo."_s);
    QTest::mouseClick(p->cmd(0), Qt::LeftButton);
  });
  QPushButton* observaciones = boton<QPushButton>(ventana, u"cmdApartado"_s, 17);
  ASSERT_TRUE(observaciones && observaciones->isEnabled());
  QTest::mouseClick(observaciones, Qt::LeftButton);
  EXPECT_EQ(textos(declaracion->objRegistroRaiz()->objLista(u"OBSERVACIONES"_s)),
            QStringList{u"K_1=Cuentas depositadas en plazo."_s});

  QStringList vistas;
  // The file name is also prepared ahead, for the prompt that printing raises. It is given in the
  // program's form of the path; the PDF is read back below through the native one.
  ui.responderFichero(escenario.programa(u"errores.pdf"_s));
  cuandoModal([&](QDialog* d) {
    auto* lista = qobject_cast<frmUT_ListaErrores*>(d);
    ASSERT_TRUE(lista);
    // The rows are copied while the dialog is open, and before printing, so that they can be
    // compared after it has closed.
    vistas = filas(lista->lsvInforme());
    QTest::mouseClick(lista->cmd(0), Qt::LeftButton);
    lista->close();
  });
  QTest::mouseClick(boton<QPushButton>(ventana, u"Cmd"_s, 4), Qt::LeftButton);
  // Three rows: an empty one, the section's title, and the error, which joins the inserted message
  // with the description of the field.
  EXPECT_EQ(vistas, (QStringList{QString(), u"Identificación de la entidad declarante"_s,
                                 u"Error(1): Falta el N.I.F.: N.I.F. de la entidad declarante"_s}));
  const QList<QStringList> impresas = paginasPdf(escenario.nativa(u"errores.pdf"_s));
  ASSERT_EQ(impresas.size(), 1);
  // The first three printed lines are skipped, and so is the empty first row on screen. What
  // remains on both sides is the title and the error line.
  EXPECT_EQ(impresas[0].mid(3), vistas.mid(1));

  QTest::mouseClick(boton<QPushButton>(ventana, u"Cmd"_s, 0), Qt::LeftButton);
  EXPECT_TRUE(entorno.guardada);
  // A second object loaded from the same file shows that the remark was written to disk; the first
  // object would hold it even if nothing had been saved.
  DatosDeclaracion leida(escenario.servidor());
  ASSERT_TRUE(leida.booCargar(conexion));
  EXPECT_EQ(textos(leida.objRegistroRaiz()->objLista(u"OBSERVACIONES"_s)),
            QStringList{u"K_1=Cuentas depositadas en plazo."_s});
  EXPECT_TRUE(ui.mensajes().isEmpty()) << ui.textos().join(u" / "_s).toStdString();
  clsImpresionVQ::establecerFuenteImpresoras({});
  ventana.close();
}

}  // namespace
