// The administrators of the companies under international fiscal
// transparency kept in one list, each row under its company's key: a
// company's rows, an administrator written in its place, and a company's
// rows removed, on a small list of the administrators' three fields.

#include "pages/transparency/logic/administradoresempresa.h"

#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/tipodato.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Rows "key:company" in order.
ListaPtr lista(const QStringList& filas) {
  auto d = std::make_shared<DefinicionRegistro>(u"LIST_ADM_EMP"_s, u"Administradores"_s, u"Administratzaileak"_s);
  for (const QString& campo : {u"CLAVE_INSERCION"_s, u"CLAVE_INSERCION2"_s, u"ADMINISTRADORES"_s})
    d->AgregarCampo(DefinicionCampo(campo, TipoDato(u"TX"_s)));
  const ListaPtr l = d->objNuevaLista();
  for (const QString& f : filas) {
    const RegistroPtr r = l->objAgregarNuevo();
    r->strValor(u"CLAVE_INSERCION"_s, f.section(u':', 0, 0));
    r->strValor(u"CLAVE_INSERCION2"_s, f.section(u':', 1, 1));
  }
  return l;
}

QStringList filas(const ListaRegistros& l) {
  QStringList r;
  for (const RegistroPtr& f : l.colElementos())
    r << f->strValor(u"CLAVE_INSERCION"_s) + u':' + f->strValor(u"CLAVE_INSERCION2"_s);
  return r;
}

const QStringList kTres{u"a1:A"_s, u"b1:B"_s, u"x1:"_s, u"a2:A"_s};

TEST(AdministradoresEmpresa, LasFilasDeUnaEmpresaSonLasDeSuClaveEnSuOrden) {
  struct Caso {
    QString empresa;
    QStringList suyas;
  };
  const ListaPtr todos = lista(kTres);
  for (const Caso& c : {Caso{u"A"_s, {u"a1:A"_s, u"a2:A"_s}}, Caso{u"B"_s, {u"b1:B"_s}}, Caso{u"a"_s, {}},
                        Caso{u"C"_s, {}}, Caso{QString(), {u"x1:"_s}}}) {
    SCOPED_TRACE(c.empresa.toStdString());
    const ListaPtr suyas = AdministradoresEmpresa::objDeEmpresa(*todos, c.empresa);
    EXPECT_EQ(filas(*suyas), c.suyas);
    // The rows themselves: what the page writes into them is the list's.
    for (const RegistroPtr& f : suyas->colElementos())
      EXPECT_EQ(f, todos->objElemento(AdministradoresEmpresa::lngPosicion(*todos, f->strValor(u"CLAVE_INSERCION"_s))));
  }
}

TEST(AdministradoresEmpresa, BorrarUnaEmpresaQuitaSusFilasYNingunaMas) {
  struct Caso {
    QString empresa;
    int borradas;
    QStringList quedan;
  };
  for (const Caso& c : {Caso{u"A"_s, 2, {u"b1:B"_s, u"x1:"_s}}, Caso{u"B"_s, 1, {u"a1:A"_s, u"x1:"_s, u"a2:A"_s}},
                        Caso{u"C"_s, 0, kTres},
                        // Rows without a company are no company's.
                        Caso{QString(), 0, kTres}}) {
    SCOPED_TRACE(c.empresa.toStdString());
    const ListaPtr todos = lista(kTres);
    EXPECT_EQ(AdministradoresEmpresa::intBorrarDeEmpresa(*todos, c.empresa), c.borradas);
    EXPECT_EQ(filas(*todos), c.quedan);
  }
}

TEST(AdministradoresEmpresa, UnAdministradorSeEscribeEnSuSitioOAlFinal) {
  const ListaPtr todos = lista(kTres);
  const RegistroPtr cambiado = todos->objElemento(2)->objCopia();
  ASSERT_TRUE(AdministradoresEmpresa::booGuardar(*todos, cambiado, u"b1"_s, u"B"_s, u"Otro"_s));
  EXPECT_EQ(filas(*todos), kTres);
  EXPECT_EQ(todos->objElemento(2), cambiado);
  EXPECT_EQ(todos->strValor(2, u"ADMINISTRADORES"_s), u"Otro"_s);
  const RegistroPtr nuevo = todos->objDefinicion()->objNuevoRegistro();
  ASSERT_TRUE(AdministradoresEmpresa::booGuardar(*todos, nuevo, u"a3"_s, u"A"_s, u"Nueva"_s));
  EXPECT_EQ(filas(*todos).last(), u"a3:A"_s);
  // Without a key nothing is written.
  EXPECT_FALSE(AdministradoresEmpresa::booGuardar(*todos, todos->objDefinicion()->objNuevoRegistro(), QString(),
                                                  u"A"_s, u"Nadie"_s));
  EXPECT_EQ(todos->lngNumElementos(), 5);
}

}  // namespace
}  // namespace quelt::pruebas
