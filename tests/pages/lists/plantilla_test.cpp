// The list template on each of the list pages of the running program, as a
// user works it: rows added, changed, sorted twice by a number column,
// deleted (no, then yes) after the sort, printed, and the empty list again.

#include "paginasprueba.h"
#include "programalistas.h"
#include "textopdf.h"

#include "controls/clsimpresionvq.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The keys of the declaration's rows, in list order.
QStringList clavesDeclaracion(const ListaPtr& lista) {
  QStringList r;
  for (const RegistroPtr& f : lista->colElementos()) r.append(f->strValor(u"CLAVE_INSERCION"_s));
  return r;
}

// The keys sorted by a field: numbers by value, texts alphabetically.
QStringList ordenadas(const ListaPtr& lista, const QString& campo, bool descendente) {
  QList<RegistroPtr> filas = lista->colElementos();
  const bool numero = lista->objDefinicion()->objCampo(campo)->objTipo().booNumerico();
  const auto menor = [&](const RegistroPtr& a, const RegistroPtr& b) {
    return numero ? a->curValor(campo) < b->curValor(campo)
                  : a->strValor(campo).compare(b->strValor(campo), Qt::CaseInsensitive) < 0;
  };
  std::stable_sort(filas.begin(), filas.end(),
                   [&](const RegistroPtr& a, const RegistroPtr& b) { return descendente ? menor(b, a) : menor(a, b); });
  QStringList r;
  for (const RegistroPtr& f : filas) r.append(f->strValor(u"CLAVE_INSERCION"_s));
  return r;
}

bool contieneValor(const RegistroPtr& fila, const QString& valor) {
  for (int i = 1; i <= fila->objDefinicion()->intNumCampos(); ++i)
    if (fila->objDefinicion()->objCampo(i)->objTipo().booEscalar() &&
        fila->strValor(fila->objDefinicion()->objCampo(i)->strNombre()) == valor)
      return true;
  return false;
}

class Plantilla : public ProgramaListas, public ::testing::WithParamInterface<PaginaLista> {
 protected:
  void TearDown() override {
    clsImpresionVQ::establecerFuenteImpresoras({});
    ProgramaListas::TearDown();
  }
};

TEST_P(Plantilla, FilasAltaCambioOrdenBorradoEImpresion) {
  const PaginaLista& p = GetParam();
  // No printer: the listing is kept as the PDF file the user names.
  clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList(); });
  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath(u"listado.pdf"_s);
  const auto cuenta = [&](PantallaApartado& l, const QString& esperada) {
    if (p.cajaCuenta >= 0) {
      EXPECT_EQ(textoCaja(l, p.cajaCuenta), esperada);
    }
  };
  qint32 estado = 0;
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    const ListaPtr filas = listaDeclaracion(p.lista);
    ASSERT_TRUE(filas);
    EXPECT_EQ(lista.strTitulo(), p.titulo);
    // An empty list: only Nuevo.
    EXPECT_TRUE(habilitado(lista, u"cmd"_s, 0));
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 1));
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 2));
    cuenta(lista, u"0"_s);

    // A new row cancelled: nothing added; the refresh had the new row's key,
    // which on a template page leaves Modificar and Borrar as they were set.
    nuevo(lista, p, 0, false);
    EXPECT_TRUE(claves(lista).isEmpty());
    EXPECT_EQ(habilitado(lista, u"cmd"_s, 1), p.vaciaSinClave);
    cuenta(lista, u"0"_s);

    // Two rows through the detail page: each is selected once added.
    nuevo(lista, p, 0);
    ASSERT_EQ(claves(lista).size(), 1);
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_TRUE(habilitado(lista, u"cmd"_s, 1));
    cuenta(lista, u"1"_s);
    nuevo(lista, p, 1);
    const QStringList dos = claves(lista);
    ASSERT_EQ(dos.size(), 2);
    EXPECT_EQ(seleccionado(lista), 2);
    cuenta(lista, u"2"_s);
    EXPECT_EQ(clavesDeclaracion(filas), dos);
    for (const QString& c : dos) EXPECT_EQ(c.size(), 16) << c.toStdString();

    // The first row changed in place.
    modificar(lista, p, 1);
    EXPECT_EQ(claves(lista), dos);
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_TRUE(contieneValor(filas->objElemento(1), p.filas[2].first().second));

    // Sorted by the value of a number column, then the other way; the row
    // picked stays picked.
    pulsarColumna(lista, p.columnaOrden);
    EXPECT_EQ(claves(lista), ordenadas(filas, p.campoOrden, false));
    EXPECT_NE(claves(lista), dos);
    EXPECT_EQ(claves(lista).value(seleccionado(lista) - 1), dos[0]);
    pulsarColumna(lista, p.columnaOrden);
    EXPECT_EQ(claves(lista), ordenadas(filas, p.campoOrden, true));
    EXPECT_EQ(claves(lista), dos);
    EXPECT_EQ(claves(lista).value(seleccionado(lista) - 1), dos[0]);
    pulsarColumna(lista, p.columnaOrden);
    const QStringList orden = claves(lista);
    EXPECT_EQ(orden, ordenadas(filas, p.campoOrden, false));

    // After the sort the listing prints the rows as they are shown, and
    // Modificar changes the row shown first.
    interaccion_.limpiar();
    interaccion_.responderFichero(pdf);
    PaginasPrueba::pulsar(lista, u"cmdImprimir"_s, -1);
    EXPECT_EQ(interaccion_.peticionesFichero().size(), 1);
    const QStringList primeras = columna(lista, 1);
    const QString ordenado = textoPaginasPdf(pdf).join(u'\n');
    EXPECT_TRUE(ordenado.contains(p.titulo)) << ordenado.toStdString();
    EXPECT_GE(ordenado.indexOf(primeras[0]), 0) << ordenado.toStdString();
    EXPECT_LT(ordenado.indexOf(primeras[0]), ordenado.indexOf(primeras[1])) << ordenado.toStdString();
    QFile::remove(pdf);
    modificar(lista, p, 1, 3);
    EXPECT_EQ(claves(lista), orden);
    EXPECT_TRUE(contieneValor(filas->objElemento(1), p.filas[3].first().second));
    EXPECT_FALSE(contieneValor(filas->objElemento(2), p.filas[3].first().second));

    // After the sort, the row shown first is the one deleted: No keeps it.
    elegir(lista, 1);
    const RegistroPtr primera = filas->objElemento(1);
    ASSERT_EQ(primera->strValor(u"CLAVE_INSERCION"_s), orden[0]);
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::No);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    const PeticionMensaje pregunta = interaccion_.mensajes()[0];
    EXPECT_EQ(pregunta.titulo, p.titulo);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_EQ(pregunta.icono, Icono::Pregunta);
    EXPECT_EQ(pregunta.texto, u"Va a borrar de la relación el elemento:\r\n\r\n => "_s +
                                  primera->strValor(p.campoEtiqueta) + u"\r\n\r\n¿Desea borrarlo?"_s);
    EXPECT_EQ(claves(lista), orden);
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_EQ(claves(lista), QStringList{orden[1]});
    EXPECT_EQ(clavesDeclaracion(filas), QStringList{orden[1]});
    // The row after the deleted one is picked.
    EXPECT_EQ(seleccionado(lista), 1);
    cuenta(lista, u"1"_s);

    // The listing of the row that is left.
    interaccion_.limpiar();
    interaccion_.responderFichero(pdf);
    PaginasPrueba::pulsar(lista, u"cmdImprimir"_s, -1);
    EXPECT_EQ(interaccion_.peticionesFichero().size(), 1);
    const QString texto = textoPaginasPdf(pdf).join(u'\n');
    EXPECT_TRUE(texto.contains(p.titulo)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(columna(lista, 1).value(0))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(primera->strValor(p.campoEtiqueta))) << texto.toStdString();

    // The last row goes: the list is empty again.
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_TRUE(claves(lista).isEmpty());
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 1));
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 2));
    cuenta(lista, u"0"_s);

    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    estado = lista.Estado();
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(estado, 5);
  EXPECT_EQ(listaDeclaracion(p.lista)->lngNumElementos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paginas, Plantilla, ::testing::ValuesIn(paginasLista()),
                         [](const ::testing::TestParamInfo<PaginaLista>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace quelt::pruebas
