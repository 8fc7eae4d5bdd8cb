/*
 * Supplies the sample pages that the ship, tax-haven and deduction tests run on, and drives the
 * declaration window to reach two kinds of them. Each page description is a function-local static,
 * built on the first call and returned by reference for the rest of the run. The two opening
 * helpers register a handler for a page before pressing what opens it, then report whether the
 * handler ran. The remaining helpers act directly on the open declaration's records: they tick a
 * mark, run the calculation and read a field back.
 */
#include "programabuquesparaisos.h"

#include "paginasprueba.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/informevalidacion.h"
#include "sibling/registrodatos.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

namespace {
using F = QList<std::pair<int, QString>>;
}  // namespace

const PaginaLista& ProgramaBuquesParaisos::buques() {
  static const PaginaLista p{"buques", u"LISTA_BUQUES"_s, u"frmBuques"_s, -1, u"frmBuquesMNT"_s, 0, 1,
                             u"Buques a los que se aplica el régimen especial de empresas de transporte marítimo "_s,
                             u"BUQUES_LST"_s, u"NUMERO"_s, true, 13, false, 2, u"TONELADAS"_s,
                             {F{{0, u"7"_s}, {1, u"950"_s}, {2, u"300"_s}}, F{{0, u"12"_s}, {1, u"15000"_s}, {2, u"365"_s}},
                              F{{2, u"310"_s}}, F{{0, u"20"_s}, {1, u"30000"_s}, {2, u"200"_s}}}};
  return p;
}

// Countries are typed in lower or mixed case so that a test sees them rewritten: "gibraltar" is
// stored as GIBRALTAR with code 292, "Islas cook" as ISLAS COOK with code 184. The third set of
// boxes fills box 0 alone, as it changes a row already added.
const PaginaLista& ProgramaBuquesParaisos::operaciones() {
  static const PaginaLista p{"operaciones", u"OP_PARA_FISC"_s, u"frmOP_PARA_FISC"_s, 6, u"frmOP_PARA_FISC_DET"_s, 1, 2,
                             u"Operaciones relacionadas con Paraísos Fiscales"_s, u"OP_PARA_FISC_LST"_s,
                             u"DESC_OPER"_s, false, -1, false, 5, u"IMPORTE_OPERACION"_s,
                             {F{{0, u"PRESTAMO"_s}, {1, u"ATLANTIC FINANCE LTD"_s}, {2, u"J"_s}, {3, u"gibraltar"_s},
                                {4, u"150000"_s}},
                              F{{0, u"SERVICIOS DE CONSULTORIA"_s}, {1, u"PEREZ, ANA"_s}, {2, u"F"_s},
                                {3, u"bahamas"_s}, {4, u"12500,5"_s}},
                              F{{0, u"PRESTAMO A LARGO PLAZO"_s}},
                              F{{0, u"ROYALTIES"_s}, {1, u"ISLAND IP CORP"_s}, {2, u"J"_s}, {3, u"Islas cook"_s},
                                {4, u"8000"_s}}}};
  return p;
}

// The row of type C gives no box 4: the editor hides the percentage for that type and a hidden one
// is not kept.
const PaginaLista& ProgramaBuquesParaisos::valores() {
  static const PaginaLista p{"valores", u"TEN_VAL_PARA_FISC"_s, u"frmTEN_VAL_PARA_FISC"_s, 7,
                             u"frmTEN_VAL_PARA_FISC_DET"_s, 1, 2,
                             u"Tenencia de valores relacionados con Paraísos Fiscales"_s, u"TEN_VAL_PARA_FISC_LST"_s,
                             u"ENTIDAD"_s, false, -1, false, 4, u"VALOR_ADQUIS"_s,
                             {F{{0, u"A"_s}, {1, u"ROCK HOLDINGS LTD"_s}, {2, u"gibraltar"_s}, {3, u"60000"_s},
                                {4, u"25"_s}},
                              F{{0, u"C"_s}, {1, u"OFFSHORE FUND SICAV"_s}, {2, u"luxemburgo"_s}, {3, u"20000"_s}},
                              F{{1, u"ROCK HOLDINGS GROUP LTD"_s}},
                              F{{0, u"A"_s}, {1, u"MONTE CARLO SAM"_s}, {2, u"malta"_s}, {3, u"5000"_s}, {4, u"2,5"_s}}}};
  return p;
}

const QList<PaginaLista>& ProgramaBuquesParaisos::otrasDeducciones() {
  // The tests count on these amounts: 1500 + 800,5 shows 2.300,50, and changing the second row to
  // 900,5 gives 2.400,50. Deleting the first row then leaves 900,50.
  const QList<F> filas{F{{0, u"A58818501"_s}, {1, u"ARANTZA, S.A."_s}, {2, u"Por inversiones"_s}, {3, u"2001"_s},
                         {4, u"1500"_s}},
                       F{{0, u"B12345674"_s}, {1, u"BIDEA, S.L."_s}, {2, u"Por formacion de personal"_s}, {3, u"2002"_s},
                         {4, u"800,5"_s}},
                       F{{4, u"900,5"_s}},
                       F{{0, u"F20000006"_s}, {1, u"KALEA, S.COOP."_s}, {2, u"Por creacion de empleo"_s}, {3, u"2003"_s},
                         {4, u"250"_s}}};
  // The four pages differ only in name, key and title; window and list names are built from the
  // key. DESAFECTACION_INV gives frmDESAFECTACION_INV, frmDESAFECTACION_INV_DET and
  // DESAFECTACION_INV_LST. `nombre` also becomes the test's name suffix, so it must be unique and
  // keep to ASCII letters, digits and underscores.
  const auto pagina = [&](const char* nombre, const QString& clave, const QString& titulo) {
    return PaginaLista{nombre, clave, u"frm"_s + clave, -1, u"frm"_s + clave + u"_DET"_s, 1, 2, titulo,
                       clave + u"_LST"_s, u"RAZON_SOCIAL"_s, false, -1, false, 5, u"IMPORTE_DED"_s, filas};
  };
  // The order is binding: abrirOtraDeduccion uses one number both for the popup item and, less
  // one, as the index here.
  static const QList<PaginaLista> paginas{
      pagina("desafectacion", u"DESAFECTACION_INV"_s, u"Desafectación de inversiones"_s),
      pagina("transparencia", u"REG_ESP_TRAN_FIS"_s,
             u"Régimen especial Título VIII Capítulo VIII NF 3/1996. Régimen en transparencia fiscal."_s),
      pagina("cambio_de_normativa", u"DED_BAS_IMP_NEG_ANT"_s,
             u"Deducciones y/o Bases imponibles negativas pendientes de ejercicios anteriores por cambio de normativa"_s),
      pagina("absorbidas", u"REG_ESP_SOC_ABS_ESC"_s,
             u"Regímenes especiales Título VIII capítulo X NF 3/1996. Sociedades Absorbidas o escindidas"_s)};
  return paginas;
}

int ProgramaBuquesParaisos::intMarcas(const PaginaLista& p) {
  // A key that is neither of the two named gets 1.
  return p.clave == u"REG_ESP_TRAN_FIS" ? 0 : p.clave == u"REG_ESP_SOC_ABS_ESC" ? 2 : 1;
}

// `item` runs from 1 to 4. The result says only that the page appeared, since `visto` is set
// before `accion` runs.
bool ProgramaBuquesParaisos::abrirOtraDeduccion(int item, const std::function<void(PantallaApartado&)>& accion) {
  const PaginaLista& p = otrasDeducciones().at(item - 1);
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(p.ventana, [&](PantallaApartado& lista) {
    visto = true;
    accion(lista);
  });
  auto* boton = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 16));
  EXPECT_TRUE(boton && boton->isEnabled());
  if (!boton) return false;
  boton->click();
  auto* opcion = qobject_cast<QAction*>(ventana()->control(u"mnuPU_OTRAS_DEDUCCIONES"_s, item));
  EXPECT_TRUE(opcion) << item;
  if (!opcion) return false;
  // The item picked in the popup with the keyboard, which closes it.
  QMenu* menu = ventana()->menuOtrasDeducciones();
  EXPECT_TRUE(menu->isVisible());
  menu->setActiveAction(opcion);
  // Return triggers the menu's active action, so the item has to be made active first.
  QTest::keyClick(menu, Qt::Key_Return);
  // The window opens the page from its timer once the popup has closed.
  QElapsedTimer reloj;
  reloj.start();
  while (!visto && reloj.elapsed() < 5000) QTest::qWait(10);
  return visto;
}

void ProgramaBuquesParaisos::calcular() {
  InformeValidacion informe;
  aplicacion()->objAgenteControl->objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
}

QString ProgramaBuquesParaisos::valor(const QString& registro, const QString& campo) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz(), registro);
  // The marker text keeps a missing record apart from a field that is merely empty.
  return r ? r->strValor(campo) : u"<sin registro>"_s;
}

void ProgramaBuquesParaisos::marcar(const QString& marca) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz(), u"REG_FIS"_s);
  // A fatal assertion needs a void function and leaves only this one; the caller carries on.
  ASSERT_TRUE(r && r->booValor(marca, true)) << marca.toStdString();
}

bool ProgramaBuquesParaisos::abrirBuques(const std::function<void(PantallaApartado&)>& accion,
                                     const std::function<void(PantallaApartado&)>& enBase) {
  // The mark goes in before the calculation, so that the calculation already takes the regime into
  // account.
  marcar(u"REG_TRIB_EMP_TR_MAR"_s);
  calcular();
  bool lista = false;
  bool base = false;
  bool cuota = false;
  // Handlers are nested because each page is opened from the one before: each is registered just
  // before the button that needs it is pressed. The pages then close in reverse order: ship list,
  // base, effective quota.
  PaginasPrueba::cuandoSeMuestre(u"frmLIQ_CUO_EFE_G"_s, [&](PantallaApartado& liquidacion) {
    cuota = true;
    PaginasPrueba::cuandoSeMuestre(u"frmBAS_IMP_DER_NAV_G"_s, [&](PantallaApartado& regimen) {
      base = true;
      PaginasPrueba::cuandoSeMuestre(buques().ventana, [&](PantallaApartado& l) {
        lista = true;
        // Nothing here presses a button on the ship list, so closing it is left to `accion`.
        accion(l);
      });
      PaginasPrueba::pulsar(regimen, u"cmdPantalla"_s, 0);
      // Calling an empty std::function throws, and `enBase` is empty by default.
      if (enBase) enBase(regimen);
      PaginasPrueba::pulsar(regimen, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(liquidacion, u"cmdPantalla"_s, 5);
    PaginasPrueba::pulsar(liquidacion, u"Cmd"_s, 0);
  });
  auto* boton = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 15));
  EXPECT_TRUE(boton && boton->isEnabled());
  if (boton) boton->click();
  // Read straight after the click, with no wait as in abrirOtraDeduccion: the click returns once
  // the pages have been worked through. Without the button all three stay false.
  return cuota && base && lista;
}

}  // namespace quelt::pruebas
