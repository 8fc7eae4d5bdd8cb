// A user's road through the running program's fiscal transparency windows:
// the declaration given the international fiscal transparency character on
// the regimes page, the list of companies opened from the corrections page,
// two companies added with their administrators, one deleted, an edit
// cancelled, the declaration saved and opened again with the other company
// and only its administrators back.

#include "paginasprueba.h"
#include "programatransparencia.h"

#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Recorrido = ProgramaTransparencia;

TEST_F(Recorrido, DosEmpresasConSusAdministradoresUnaBorradaSeGuardanYVuelven) {
  ASSERT_TRUE(conTransparenciaInternacional()) << interaccion_.textos().join(u'\n').toStdString();
  const Empresa alfa{{{0, u"Sociedad Alfa"_s}, {1, u"Rue de la Paix, 3"_s}, {2, u"francia"_s}, {3, u"1000"_s}},
                     {u"Dubois, Anne"_s, u"Martin, Luc"_s}};
  const Empresa beta{{{0, u"Beta Holdings Ltd."_s}, {1, u"High Street, 1"_s}, {2, u"reino unido"_s}, {3, u"2500,5"_s}},
                     {u"Smith, John"_s}};
  QString claveBeta;
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    EXPECT_TRUE(enEmpresa(lista, 0, [&](PantallaApartado& e) { rellenarEmpresa(e, alfa); }));
    EXPECT_TRUE(enEmpresa(lista, 0, [&](PantallaApartado& e) { rellenarEmpresa(e, beta); }));
    ASSERT_EQ(claves(lista).size(), 2);
    EXPECT_EQ(columna(lista, 1), (QStringList{u"Sociedad Alfa"_s, u"Beta Holdings Ltd."_s}));
    EXPECT_EQ(textoCaja(lista, 0), u"2"_s);
    claveBeta = claves(lista).at(1);
    // The second company opened, its name changed and the page cancelled:
    // the name stays.
    elegir(lista, 2);
    EXPECT_TRUE(enEmpresa(lista, 1, [&](PantallaApartado& e) {
      EXPECT_EQ(nombres(e), QStringList{u"Smith, John"_s});
      PaginasPrueba::teclearYSalir(e, 0, u"Otro nombre"_s, 1);
      PaginasPrueba::pulsar(e, u"cmd"_s, 1);
      EXPECT_EQ(e.Estado(), 6);
    }));
    EXPECT_EQ(columna(lista, 1), (QStringList{u"Sociedad Alfa"_s, u"Beta Holdings Ltd."_s}));
    EXPECT_EQ(administradoresDeclarados().size(), 3);
    // The first company goes, and its administrators with it.
    elegir(lista, 1);
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_EQ(claves(lista), QStringList{claveBeta});
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_EQ(textoCaja(lista, 0), u"1"_s);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    EXPECT_EQ(lista.Estado(), 5);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(administradoresDeclarados(), (QList<std::pair<QString, QString>>{{claveBeta, u"Smith, John"_s}}));
  const ListaPtr empresas = listaDeclaracion(u"REL_EMP"_s);
  ASSERT_EQ(empresas->lngNumElementos(), 1);
  // The country box took the list's spelling, the row its code.
  EXPECT_EQ(empresas->strValor(1, u"PAIS"_s), u"REINO UNIDO"_s);
  EXPECT_EQ(empresas->strValor(1, u"COD_PAIS"_s), u"826"_s);
  EXPECT_EQ(empresas->strValor(1, u"IMPORTE_RENT"_s), u"2500.5"_s);

  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();
  cerrarDeclaracion();
  {
    Fichero f(ruta);
    EXPECT_EQ(f.columna(u"SELECT CLAVE_INSERCION FROM REL_EMP ORDER BY rowid"_s), QStringList{claveBeta});
    EXPECT_EQ(f.columna(u"SELECT CLAVE_INSERCION2 || ' ' || ADMINISTRADORES FROM LIST_ADM_EMP ORDER BY rowid"_s),
              QStringList{claveBeta + u" Smith, John"_s});
  }

  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    EXPECT_EQ(claves(lista), QStringList{claveBeta});
    EXPECT_TRUE(enEmpresa(lista, 1, [&](PantallaApartado& e) {
      EXPECT_EQ(PaginasPrueba::texto(e, 0), u"Beta Holdings Ltd."_s);
      EXPECT_EQ(nombres(e), QStringList{u"Smith, John"_s});
      PaginasPrueba::pulsar(e, u"cmd"_s, 1);
    }));
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
  // The one delete question, and nothing else.
  EXPECT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
