/*
 * Drives the transparency pages as a user would, by clicking buttons and typing, so tests can fill
 * in companies and administrators. Each step registers a callback for the next page by name before
 * the click that opens it, because the callback runs inside that click. The boolean results say
 * only that the page appeared, not that its data was accepted.
 */
#include "programatransparencia.h"

#include "paginasprueba.h"

#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

const QString ProgramaTransparencia::kLista = u"frmTRANS_FIS_INT"_s;
const QString ProgramaTransparencia::kEmpresa = u"frmREL_EMP"_s;
const QString ProgramaTransparencia::kDialogo = u"frmDAT_ADM_EMP"_s;

bool ProgramaTransparencia::abrirSeccion(int boton, const QString& nombre,
                                         const std::function<void(PantallaApartado&)>& accion) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(nombre, [&](PantallaApartado& pagina) {
    visto = true;
    accion(pagina);
  });
  auto* b = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, boton));
  EXPECT_TRUE(b && b->isEnabled()) << boton;
  // EXPECT does not stop the function, so the test is repeated to avoid clicking a null button.
  if (b && b->isEnabled()) b->click();
  return visto;
}

// The clicks toggle, and marcadas is only the state checked afterwards, so each box must start in
// the opposite state.
bool ProgramaTransparencia::marcarRegimenes(const QList<int>& casillas, bool marcadas) {
  return abrirSeccion(kBotonRegimenes, u"frmREG_FIS"_s, [&](PantallaApartado& pagina) {
    for (int i : casillas) {
      auto* b = qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, i));
      ASSERT_TRUE(b) << i;
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
      EXPECT_EQ(b->isChecked(), marcadas) << i;
    }
    PaginasPrueba::pulsar(pagina, u"Cmd"_s, 0);
    EXPECT_EQ(pagina.Estado(), 5);
  });
}

bool ProgramaTransparencia::abrirEmpresas(const std::function<void(PantallaApartado&)>& accion) {
  bool visto = false;
  const bool correcciones = abrirSeccion(kBotonCorrecciones, u"frmCOR_G"_s, [&](PantallaApartado& cor) {
    // Registered while the corrections page is open, since its button opens the list; accion has
    // to close the list before that page can be left.
    PaginasPrueba::cuandoSeMuestre(kLista, [&](PantallaApartado& lista) {
      visto = true;
      accion(lista);
    });
    QWidget* boton = cor.objWidget(u"cmdPantalla"_s, 0);
    EXPECT_TRUE(boton && boton->isEnabled());
    if (boton && boton->isEnabled()) PaginasPrueba::pulsar(cor, u"cmdPantalla"_s, 0);
    PaginasPrueba::pulsar(cor, u"Cmd"_s, 1);
  });
  return correcciones && visto;
}

// With comando 1 the caller must first pick a row in the list.
bool ProgramaTransparencia::enEmpresa(PantallaApartado& lista, int comando,
                                      const std::function<void(PantallaApartado&)>& accion) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(kEmpresa, [&](PantallaApartado& empresa) {
    visto = true;
    accion(empresa);
  });
  PaginasPrueba::pulsar(lista, u"cmd"_s, comando);
  return visto;
}

void ProgramaTransparencia::rellenarEmpresa(PantallaApartado& empresa, const Empresa& datos) {
  rellenar(empresa, datos.cajas);
  for (const QString& nombre : datos.administradores) EXPECT_TRUE(administrador(empresa, 0, nombre));
  // Accepting comes last: administrators enter the declaration as soon as their dialog is
  // confirmed, and cancelling a new company would remove them.
  PaginasPrueba::pulsar(empresa, u"cmd"_s, 0);
  EXPECT_EQ(empresa.Estado(), 5);
}

// With aceptar false the name is typed and then dropped, yet the result is still true.
bool ProgramaTransparencia::administrador(PantallaApartado& empresa, int comando, const QString& nombre,
                                          bool aceptar) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(kDialogo, [&](PantallaApartado& dialogo) {
    visto = true;
    PaginasPrueba::teclear(dialogo, 0, nombre);
    PaginasPrueba::pulsar(dialogo, u"Cmd"_s, aceptar ? 0 : 1);
  });
  PaginasPrueba::pulsar(empresa, u"cmd1"_s, comando);
  return visto;
}

QList<std::pair<QString, QString>> ProgramaTransparencia::administradoresDeclarados() {
  QList<std::pair<QString, QString>> r;
  const ListaPtr todos = listaDeclaracion(u"LIST_ADM_EMP"_s);
  // Elements count from 1, and a null list gives an empty result.
  for (qint32 i = 1; todos && i <= todos->lngNumElementos(); ++i)
    r.append({todos->strValor(i, u"CLAVE_INSERCION2"_s), todos->strValor(i, u"ADMINISTRADORES"_s)});
  return r;
}

}  // namespace quelt::pruebas
