/*
 * Checks how records and lists take, keep, copy and find the values of a declaration. Records are
 * made from a definition that has a field of each type, a child record and a list of rows; what is
 * written through one access is read back through another, so the stored form is tested and not
 * just the answer of the call. A copied record has its own values and children, but its lists may
 * be the original's own objects, and the copy tests follow that sharing in both directions. Rows
 * are numbered from 1, and 0 stands for "none" in a search and "at the end" in an insertion.
 */
#include "fuentesprueba.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// One write: the field, the text given, whether it is accepted and what is stored. When it is
// refused, guardado is not looked at, because the earlier value must still be there.
struct CasoValor {
  const char* campo;
  const char* entrada;
  bool aceptado;
  const char* guardado;  // database form after the write ("" = null)
};

class ValoresPorTipo : public ::testing::TestWithParam<CasoValor> {};

// What a text becomes in a field of each type, and what is refused.
TEST_P(ValoresPorTipo, ElTextoSeGuardaEnSuFormaDeBaseDeDatos) {
  const CasoValor& c = GetParam();
  RegistroPtr r = pruebas::definicionConTodosLosTipos()->objNuevoRegistro();
  const QString campo = QString::fromUtf8(c.campo);
  // A value already there, which a refused text must leave alone.
  ASSERT_TRUE(r->strValor(campo, campo == u"FE" ? u"20000101"_s : u"7"_s));
  // Read back rather than assumed, since the stored form of the seed may differ from the text that
  // was written.
  const QString antes = r->strValor(campo);
  EXPECT_EQ(r->strValor(campo, QString::fromUtf8(c.entrada)), c.aceptado);
  const QString esperado = c.aceptado ? QString::fromUtf8(c.guardado) : antes;
  EXPECT_EQ(r->strValor(campo), esperado);
  // Null and empty must agree: three blanks in TX end as null, while "0.00" in IM is stored as "0"
  // and is a value.
  EXPECT_EQ(r->booEsNulo(campo), esperado.isEmpty());
}

// The rows fix the less obvious choices: TX keeps its outer blanks unless there is nothing else, a
// decimal comma is accepted but thousands separators and exponents are not, -0012.345 rounds away
// from zero to -12.35, and 30 February is refused although it has eight digits.
INSTANTIATE_TEST_SUITE_P(
    Registro, ValoresPorTipo,
    ::testing::Values(CasoValor{"TX", "  O'Brien \"y\" ", true, "  O'Brien \"y\" "},
                      CasoValor{"TX", "   ", true, ""}, CasoValor{"EP", "6201", true, "6201"},
                      CasoValor{"MR", "X", true, "1"}, CasoValor{"MR", "s", true, "1"},
                      CasoValor{"MR", "N", true, "0"}, CasoValor{"IM", "1234,5", true, "1234.5"},
                      CasoValor{"IM", "-0012.345", true, "-12.35"}, CasoValor{"IM", "0.00", true, "0"},
                      CasoValor{"IM", "1.234,56", false, ""}, CasoValor{"IM", "doce", false, ""},
                      CasoValor{"N0", "0042", true, "42"}, CasoValor{"NE", "-7", true, "-7"},
                      CasoValor{"N3", "-1,5", true, "-1.5"}, CasoValor{"PR", "12.3456", true, "12.3456"},
                      CasoValor{"N3", "1e5", false, ""}, CasoValor{"FE", "31/12/2003", true, "20031231"},
                      CasoValor{"FE", "20030101", true, "20030101"}, CasoValor{"FE", "20030230", false, ""},
                      CasoValor{"FE", "", true, ""}));

TEST(Registro, LosAccesosTipadosLeenYEscribenCadaTipo) {
  RegistroPtr r = pruebas::definicionConTodosLosTipos()->objNuevoRegistro();
  EXPECT_TRUE(r->curValor(u"IM"_s, Moneda::desdeCentimos(-123456)));
  EXPECT_EQ(r->strValor(u"IM"_s), u"-1234.56"_s);
  EXPECT_DOUBLE_EQ(r->dblValor(u"IM"_s), -1234.56);
  // An amount has two decimals, so 0.005 is rounded half away from zero on writing and reads as
  // one cent.
  EXPECT_TRUE(r->dblValor(u"IM"_s, 0.005));
  EXPECT_EQ(r->curValor(u"IM"_s), Moneda::desdeCentimos(1));
  EXPECT_TRUE(r->dblValor(u"N3"_s, 1.23456));
  EXPECT_EQ(r->strValor(u"N3"_s), u"1.235"_s);
  EXPECT_TRUE(r->lngValor(u"N0"_s, 2003));
  EXPECT_EQ(r->lngValor(u"N0"_s), 2003);
  // The field keeps 2.5; it is the reading as a whole number that rounds, not the write.
  EXPECT_TRUE(r->strValor(u"PR"_s, u"2.5"_s));
  EXPECT_EQ(r->lngValor(u"PR"_s), 3);  // half away from zero
  EXPECT_TRUE(r->datValor(u"FE"_s, QDate(2003, 3, 5)));
  EXPECT_EQ(r->strValorFormateado(u"FE"_s), u"05/03/2003"_s);
  EXPECT_EQ(r->datValor(u"FE"_s), QDate(2003, 3, 5));
  EXPECT_TRUE(r->booValor(u"MR"_s, false));
  EXPECT_FALSE(r->booEsNulo(u"MR"_s));  // false is a value, not an empty box
  EXPECT_FALSE(r->booValor(u"MR"_s));
  EXPECT_FALSE(r->lngValor(u"FE"_s, 5));  // a date takes no number
  // Unknown and structural fields refuse writes and read as empty.
  EXPECT_FALSE(r->strValor(u"NO_EXISTE"_s, u"x"_s));
  EXPECT_EQ(r->strValor(u"NO_EXISTE"_s), QString());
  // FILAS holds a list, which has no text of its own to write.
  EXPECT_FALSE(r->strValor(u"FILAS"_s, u"x"_s));
  // Names compare without regard to letter case.
  EXPECT_TRUE(r->strValor(u"tx"_s, u"hola"_s));
  EXPECT_EQ(r->strValor(u"TX"_s), u"hola"_s);
}

// A page gets copies; its lists are the declaration's own, and taking an
// accepted copy back must not lose the rows of a list both share.
TEST(Registro, LaCopiaComparteLasListasYCopiarDesdeEsSeguroConUnaListaCompartida) {
  RegistroPtr original = pruebas::definicionConTodosLosTipos()->objNuevoRegistro();
  original->strValor(u"TX"_s, u"uno"_s);
  original->objRegistro(u"HIJO"_s)->strValor(u"TX"_s, u"hijo"_s);
  original->objLista(u"FILAS"_s)->objAgregarNuevo()->strValor(u"NOMBRE"_s, u"a"_s);
  original->objLista(u"FILAS"_s)->objAgregarNuevo()->strValor(u"NOMBRE"_s, u"b"_s);

  RegistroPtr copia = original->objCopia(0);
  // These compare pointers: the copy has the very same list object, but a child record of its own,
  // so a change to the child's text stays in the copy.
  EXPECT_EQ(copia->objLista(u"FILAS"_s), original->objLista(u"FILAS"_s));
  EXPECT_NE(copia->objRegistro(u"HIJO"_s), original->objRegistro(u"HIJO"_s));
  copia->strValor(u"TX"_s, u"dos"_s);
  copia->objRegistro(u"HIJO"_s)->strValor(u"TX"_s, u"otro"_s);
  EXPECT_EQ(original->strValor(u"TX"_s), u"uno"_s);
  EXPECT_EQ(original->objRegistro(u"HIJO"_s)->strValor(u"TX"_s), u"hijo"_s);

  // Kept before copying back, to see later that the list is still the same object and not an equal
  // one.
  const ListaPtr listaOriginal = original->objLista(u"FILAS"_s);
  // Source and target have the same list here. Emptying the target's list before refilling it
  // would empty the source as well, and both rows would be lost.
  EXPECT_TRUE(original->CopiarDesde(*copia));
  EXPECT_EQ(original->strValor(u"TX"_s), u"dos"_s);
  EXPECT_EQ(original->objRegistro(u"HIJO"_s)->strValor(u"TX"_s), u"otro"_s);
  EXPECT_EQ(original->objLista(u"FILAS"_s), listaOriginal);  // holders keep their list
  ASSERT_EQ(listaOriginal->lngNumElementos(), 2);
  EXPECT_EQ(listaOriginal->strValor(2, u"NOMBRE"_s), u"b"_s);

  // A deep copy shares nothing; taking it back refills the same list object.
  RegistroPtr aparte = original->objCopia(1);
  EXPECT_NE(aparte->objLista(u"FILAS"_s), listaOriginal);
  // Removes row "a" from the deep copy only; the original still has two rows until the copy is
  // taken back, and then just "b" remains.
  aparte->objLista(u"FILAS"_s)->Eliminar(1);
  EXPECT_EQ(listaOriginal->lngNumElementos(), 2);
  EXPECT_TRUE(original->CopiarDesde(*aparte));
  EXPECT_EQ(original->objLista(u"FILAS"_s), listaOriginal);
  ASSERT_EQ(listaOriginal->lngNumElementos(), 1);
  EXPECT_EQ(listaOriginal->strValor(1, u"NOMBRE"_s), u"b"_s);
  // Limpiar leaves the values in place: TX still reads "dos", so it does not serve to empty a
  // record.
  original->Limpiar();
  EXPECT_EQ(original->strValor(u"TX"_s), u"dos"_s);
}

// The search starts with the root itself, goes down into its children, ignores letter case and
// gives nullptr for a name that is not found.
TEST(Registro, ElRegistroDeUnaDeclaracionSeBuscaPorNombreEnTodoElArbol) {
  RegistroPtr raiz = pruebas::definicionConTodosLosTipos()->objNuevoRegistro();
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz, u"R"_s), raiz);
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz, u"hijo"_s), raiz->objRegistro(u"HIJO"_s));
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz, u"NADA"_s), nullptr);
  EXPECT_EQ(RegistroDatos::objListaDeclaracion(raiz, u"FILAS"_s), raiz->objLista(u"FILAS"_s));
  EXPECT_EQ(RegistroDatos::objListaDeclaracion(raiz, u"NADA"_s), nullptr);
}

TEST(Lista, InsertarEliminarBuscarYOrdenar) {
  ListaPtr lista = pruebas::definicionConTodosLosTipos()->objCampo(u"FILAS"_s)->objDefinicionHija()->objNuevaLista();
  // Rows are made from the list's own definition, because Insertar refuses a record of any other.
  auto fila = [&](const QString& nombre, const QString& cantidad) {
    RegistroPtr r = lista->objDefinicion()->objNuevoRegistro();
    r->strValor(u"NOMBRE"_s, nombre);
    r->strValor(u"CANTIDAD"_s, cantidad);
    return r;
  };
  // Position 0 and a position past the end both append. The four calls leave a with no amount, b
  // 10, C 9 and a 100, which the searches below rely on.
  EXPECT_TRUE(lista->Insertar(0, fila(u"b"_s, u"10"_s)));
  EXPECT_TRUE(lista->Insertar(0, fila(u"C"_s, u"9"_s)));
  EXPECT_TRUE(lista->Insertar(1, fila(u"a"_s, u""_s)));  // becomes row 1
  EXPECT_TRUE(lista->Insertar(99, fila(u"a"_s, u"100"_s)));
  ASSERT_EQ(lista->lngNumElementos(), 4);
  EXPECT_EQ(lista->strValor(1, u"NOMBRE"_s), u"a"_s);
  EXPECT_EQ(lista->objElemento(0), nullptr);
  EXPECT_EQ(lista->objElemento(5), nullptr);
  EXPECT_EQ(lista->lngBuscar(u"NOMBRE"_s, u" c "_s), 3);
  // Numbers are compared by value, so "10.00" finds the row that holds 10.
  EXPECT_EQ(lista->lngBuscar(u"CANTIDAD"_s, u"10.00"_s), 2);
  EXPECT_EQ(lista->lngBuscar(u"NOMBRE"_s, u"z"_s), 0);

  // By value the order is empty, 9, 10, 100; sorted as text, 100 would come before 9.
  lista->Ordenar(u"CANTIDAD"_s);  // numbers by value, empty first
  EXPECT_EQ(lista->strValor(1, u"CANTIDAD"_s), QString());
  EXPECT_EQ(lista->strValor(2, u"CANTIDAD"_s), u"9"_s);
  EXPECT_EQ(lista->strValor(4, u"CANTIDAD"_s), u"100"_s);
  // Descending, yet the two rows named "a" keep the order they had, the empty amount before 100.
  // Reversing an ascending sort would swap them.
  lista->Ordenar(u"NOMBRE"_s, true);  // texts without regard to case, stable
  EXPECT_EQ(lista->strValor(1, u"NOMBRE"_s), u"C"_s);
  EXPECT_EQ(lista->strValor(3, u"CANTIDAD"_s), QString());
  EXPECT_EQ(lista->strValor(4, u"CANTIDAD"_s), u"100"_s);

  EXPECT_TRUE(lista->Eliminar(1));
  EXPECT_FALSE(lista->Eliminar(9));
  EXPECT_EQ(lista->lngNumElementos(), 3);
  // A record of another definition does not belong in the list.
  EXPECT_FALSE(lista->Insertar(0, pruebas::definicionConTodosLosTipos()->objNuevoRegistro()));
  lista->Vaciar();
  EXPECT_EQ(lista->lngNumElementos(), 0);
}

}  // namespace
