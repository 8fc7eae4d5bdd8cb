// What start-up no longer reads whole (the rule rows, the deduction rows,
// the records below the declaration's root) is read when the user first needs it: a fault there
// is told to the user then, through the running program's own windows.

#include "guionmodal.h"
#include "programaprueba.h"

#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/frmdeclaracionnueva.h"
#include "shell/frmmain.h"
#include "shell/frmmsginformativo.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/gestordeducciones.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class PrimerUsoTest : public ProgramaPrueba {
 protected:
  // "Abrir", then "Nuevo" with the wizard's model 200: the declaration
  // window, or nullptr when the declaration could not be made.
  frmDeclaracion* nueva() {
    marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
    frmDeclaracionLista* lista = hija<frmDeclaracionLista>();
    EXPECT_TRUE(lista);
    if (!lista) return nullptr;
    GuionModal guion({[](QWidget* d) {
                        auto* asistente = qobject_cast<frmDeclaracionNueva*>(d);
                        ASSERT_TRUE(asistente);
                        asistente->optModo(0)->click();
                        asistente->boton(1)->click();
                        asistente->optModelo(1)->click();
                        asistente->boton(1)->click();
                      },
                      [](QWidget* d) {
                        EXPECT_TRUE(qobject_cast<frmMsgInformativo*>(d));
                        qobject_cast<QDialog*>(d)->accept();
                      }});
    lista->boton(0)->click();
    // What the core left for the end of the action is shown now.
    QCoreApplication::processEvents();
    return hija<frmDeclaracion>();
  }
  int veces(const QString& titulo, const QString& comienzo) const {
    int n = 0;
    for (const auto& m : interaccion_.mensajes())
      if (m.titulo == titulo && m.texto.startsWith(comienzo)) ++n;
    return n;
  }
};

TEST_F(PrimerUsoTest, UnFalloQueElArranqueNoLeeSeDiceAlPrimerUsoUnaVez) {
  struct Caso {
    const char* nombre;
    const char* sentencia;  // spoils the definitions
    const char* titulo;     // of the message the user gets
    const char* comienzo;   // of its text
    bool abierta;           // whether the declaration is made all the same
  };
  const Caso casos[] = {
      {"una fila de reglas dañada",
       "UPDATE REGLAS_FORMULAS SET OPERACION = 'RAIZ' WHERE rowid = (SELECT min(rowid) FROM REGLAS_FORMULAS)",
       "Control de Cálculos",
       "Las tablas de reglas de cálculo tienen errores:\nREGLAS_FORMULAS:1: operación desconocida: RAIZ", true},
      {"una fila de deducciones dañada",
       "UPDATE DED_CONCEPTOS SET EJERCICIO_DESDE = 2010, EJERCICIO_HASTA = 2000, COD_CONCEPTO = 'ROTO' "
       "WHERE rowid = (SELECT min(rowid) FROM DED_CONCEPTOS)",
       "Gestor de Deducciones", "ROTO: EJERCICIO_DESDE es posterior a EJERCICIO_HASTA", true},
      {"un registro de la declaración que falta", "DELETE FROM DefRegistros WHERE REGISTRO = 'ACTIVIDADES'", "",
       "No existe la definición de registro 'ACTIVIDADES'.", false},
  };
  const QString definiciones = QDir(programa_).filePath(u"QUELTR03.MDB"_s);
  const QString original = definiciones + u".original"_s;
  ASSERT_TRUE(QFile::copy(definiciones, original));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(QFile::remove(definiciones) && QFile::copy(original, definiciones));
    ASSERT_TRUE(ejecutarEnFichero(definiciones, QString::fromUtf8(c.sentencia)));
    interaccion_.limpiar();
    // Start-up does not meet the fault.
    ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booPendiente());
    EXPECT_TRUE(aplicacion()->objAgenteControl->objGestorDeducciones().booPendiente());

    frmDeclaracion* ventana = nueva();
    EXPECT_EQ(ventana != nullptr, c.abierta) << interaccion_.textos().join(u'\n').toStdString();
    const QString comienzo = QString::fromUtf8(c.comienzo);
    int n = 0;
    for (const auto& m : interaccion_.mensajes())
      if (m.texto.contains(comienzo)) ++n;
    EXPECT_EQ(n, 1) << interaccion_.textos().join(u'\n').toStdString();
    if (*c.titulo) {
      EXPECT_EQ(veces(QString::fromUtf8(c.titulo), comienzo), 1);
    }
    if (ventana) {
      // Told once: closing and making another declaration tells nothing more.
      cerrarDeclaracion(ventana);
      interaccion_.limpiar();
      ventana = nueva();
      EXPECT_TRUE(ventana);
      EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
      if (ventana) cerrarDeclaracion(ventana);
    }
    arranque_->TerminarAplicacion();
    arranque_.reset();
  }
}

// With the generated definitions nothing is told: the rule and deduction
// rows wait for the first declaration, which reads them and is made as before.
TEST_F(PrimerUsoTest, LasReglasSeLeenConLaPrimeraDeclaracion) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  const ControlCalculos& control = aplicacion()->objAgenteControl->objControlCalculos();
  const GestorDeducciones& deducciones = aplicacion()->objAgenteControl->objGestorDeducciones();
  EXPECT_TRUE(control.booPendiente());
  EXPECT_TRUE(deducciones.booPendiente());
  frmDeclaracion* ventana = nueva();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_FALSE(control.booPendiente());
  EXPECT_FALSE(deducciones.booPendiente());
  EXPECT_TRUE(control.objUltimoFallo().booCorrecto());
  EXPECT_TRUE(deducciones.objUltimoFallo().booCorrecto());
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  cerrarDeclaracion(ventana);
}

}  // namespace
}  // namespace quelt::pruebas
