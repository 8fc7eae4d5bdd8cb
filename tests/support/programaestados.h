#pragma once

#include "paginasprueba.h"
#include "programaprueba.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"

#include <QPushButton>
#include <QTest>

#include <functional>

namespace quelt::pruebas {

// The running program for a road through the statement pages: the section
// buttons of the declaration window, the pages they open and the summary
// boxes that show their figures.
class ProgramaEstados : public ProgramaPrueba {
 protected:
  // Start-up, and the rule tables as the calculation control holds them once loaded.
  bool arrancar() { return booArrancar() && aplicacion()->objAgenteControl->objControlCalculos().booCargar(); }

  // Start-up, then a new declaration of the wizard's model option shown in
  // its window (nullptr, with the messages reported, when either fails).
  frmDeclaracion* arrancarConDeclaracion(int opcionModelo) {
    frmDeclaracion* ventana = arrancar() ? nuevaDeclaracion(opcionModelo) : nullptr;
    EXPECT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
    return ventana;
  }

  static QString texto(PantallaApartado& p, int i) { return PaginasPrueba::texto(p, i); }
  // Types into box i (its window made active first, as focus moves only
  // there) and leaves it for box j.
  static void teclear(PantallaApartado& p, int i, const QString& t, int j) {
    if (!p.isActiveWindow()) {
      p.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
    }
    PaginasPrueba::teclear(p, i, t);
    PaginasPrueba::salirDeCaja(p, i, j);
  }
  // Clicks section button `boton` of the declaration window and runs
  // `enPagina` on the page of window `ventana` once it is shown.
  static bool seccion(frmDeclaracion* declaracion, int boton, const QString& ventana,
                      std::function<void(PantallaApartado&)> enPagina) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(ventana, [&](PantallaApartado& p) {
      visto = true;
      enPagina(p);
    });
    qobject_cast<QPushButton*>(declaracion->control(QStringLiteral("cmdApartado"), boton))->click();
    return visto;
  }
  // The summary boxes of the declaration window: profit, loss, total assets,
  // total liabilities, total base and total distribution.
  static QStringList resumen(frmDeclaracion* declaracion) {
    QStringList textos;
    for (int i = 0; i <= 5; ++i) textos << declaracion->control(QStringLiteral("edText"), i)->property("Text").toString();
    return textos;
  }
};

}  // namespace quelt::pruebas
