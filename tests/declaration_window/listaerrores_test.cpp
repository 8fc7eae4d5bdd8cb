/*
 * Checks the error list without a window, in the two stages its data passes through. Report
 * entries first become rows with a text, a picture flag and a bold flag, using texts looked up
 * through callbacks. Long row texts are cut into printed lines, and the rows are laid out as pages
 * under a repeated header. The definitions are replaced by small lambdas, so the expected strings
 * show which group, number, record and field were looked up.
 */
#include "declaration_window/logic/listaerrores.h"
#include "imprimirqt.h"
#include "sibling/informevalidacion.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Texts of a small set of definitions: records A and B have descriptions,
// C has none; field F of A is "Campo F".
TextosListaErrores textos() {
  // An empty answer from a lookup is meaningful: a record without a description is shown as "COD:"
  // and its code. The message text repeats group and number, so "Texto A1" proves that both keys
  // arrived in the right order.
  TextosListaErrores t;
  t.descripcionRegistro = [](const QString& r) {
    return r == u"A"_s ? u"Registro A"_s : r == u"B"_s ? u"Registro B"_s : QString();
  };
  t.descripcionCampo = [](const QString& r, const QString& c) {
    return r == u"A"_s && c == u"F"_s ? u"Campo F"_s : QString();
  };
  t.textoMensaje = [](const QString& g, const QString& n) { return u"Texto "_s + g + n; };
  t.strPalabraTipo = u"Error"_s;
  return t;
}

// A row as "text|picture|bold" ("*" for picture and bold).
QStringList resumen(const QList<FilaListaErrores>& filas) {
  QStringList r;
  for (const FilaListaErrores& f : filas)
    r << f.strTexto + (f.booImagen ? u"|*"_s : u"|"_s) + (f.booNegrita ? u"|*"_s : u"|"_s);
  return r;
}

InformeValidacion informe(const QList<MensajeValidacion>& mensajes) {
  InformeValidacion i;
  for (const MensajeValidacion& m : mensajes) i.Agregar(m);
  return i;
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters and digits.
struct CasoFilas {
  const char* nombre;
  QList<MensajeValidacion> mensajes;
  QStringList esperado;
};

class FilasListaErrores : public ::testing::TestWithParam<CasoFilas> {};

TEST_P(FilasListaErrores, SeAgrupanPorRegistroConSusPrefijos) {
  EXPECT_EQ(resumen(colFilasListaErrores(informe(GetParam().mensajes), textos())), GetParam().esperado);
}

// Entries keep their report order and are compared with the record before them, so A, B, A gives
// two headers for A. Type 0 has no prefix, while types 1 and 2 give "Error(1): " and "Error(2): ".
// Without a number no message text is looked up, which leaves "Error(2): : Campo F". An entry
// without a group shows its field description with a picture and drops its type and number.
INSTANTIATE_TEST_SUITE_P(
    Casos, FilasListaErrores,
    ::testing::Values(
        CasoFilas{"InformeVacio", {}, {}},
        CasoFilas{"UnRegistroEmpiezaConFilaVacia",
                  {{u"A"_s, u"1"_s, u"A"_s, u"F"_s, {}, 1}, {u"A"_s, u"2"_s, u"A"_s, {}, {}, 1}},
                  {u"||"_s, u"Registro A|*|*"_s, u"Error(1): Texto A1: Campo F||"_s, u"Error(1): Texto A2||"_s}},
        CasoFilas{"RegistroInterrumpidoTieneDosCabeceras",
                  {{u"A"_s, u"1"_s, {}, {}, {}, 0}, {u"B"_s, u"1"_s, {}, {}, {}, 0}, {u"A"_s, u"3"_s, {}, {}, {}, 0}},
                  {u"||"_s, u"Registro A|*|*"_s, u"Texto A1||"_s, u"||"_s, u"Registro B|*|*"_s, u"Texto B1||"_s,
                   u"||"_s, u"Registro A|*|*"_s, u"Texto A3||"_s}},
        CasoFilas{"TipoDosYSinNumero",
                  {{u"A"_s, {}, u"A"_s, u"F"_s, {}, 2}},
                  {u"||"_s, u"Registro A|*|*"_s, u"Error(2): : Campo F||"_s}},
        CasoFilas{"RegistroSinDescripcionDaSuCodigo",
                  {{u"C"_s, u"7"_s, {}, {}, {}, 1}, {u"ZZ"_s, u"1"_s, {}, {}, {}, 0}},
                  {u"||"_s, u"COD:C|*|*"_s, u"Error(1): Texto C7||"_s, u"||"_s, u"COD:ZZ|*|*"_s, u"Texto ZZ1||"_s}},
        CasoFilas{"EntradaFueraDeRegistroEsFilaConImagen",
                  {{u"A"_s, u"1"_s, {}, {}, {}, 0}, {{}, u"5"_s, u"A"_s, u"F"_s, {}, 1}, {u"A"_s, u"2"_s, {}, {}, {}, 0}},
                  // The record seen last stays A: no second header.
                  {u"||"_s, u"Registro A|*|*"_s, u"Texto A1||"_s, u"Campo F: |*|"_s, u"Texto A2||"_s}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ListaErrores, LosSaltosDeLineaDelTextoSonBlancos) {
  TextosListaErrores t = textos();
  // Line breaks are replaced character by character: "\r\n" leaves two blanks and a lone "\n" one.
  t.textoMensaje = [](const QString&, const QString&) { return u"uno\r\ndos\ntres"_s; };
  const auto filas = colFilasListaErrores(informe({{u"A"_s, u"1"_s, {}, {}, {}, 0}}), t);
  // Rows 0 and 1 are the empty row and the record header, so the entry is row 2.
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(filas[2].strTexto, u"uno  dos tres"_s);
}

TEST(ListaErrores, SeListanLasPrimeras501Entradas) {
  QList<MensajeValidacion> mensajes;
  for (int i = 1; i <= 600; ++i) mensajes.append({u"A"_s, QString::number(i), {}, {}, {}, 0});
  const auto filas = colFilasListaErrores(informe(mensajes), textos());
  // All 600 entries belong to one record, so the 501 that are listed follow a single empty row and
  // header, 503 rows in total. The last text proves that the list keeps the beginning of the
  // report and drops the end.
  ASSERT_EQ(filas.size(), 2 + 501);
  EXPECT_EQ(filas.last().strTexto, u"Texto A501"_s);
}

// --- Printed lines ------------------------------------------------------------------------------

QString repetir(QChar c, int n) { return QString(n, c); }

struct CasoCorte {
  const char* nombre;
  QString texto;
  QStringList esperado;
};

class CorteLineas : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(CorteLineas, CortaEn100YLuegoEn97) { EXPECT_EQ(colPartirTexto(GetParam().texto), GetParam().esperado); }

// An empty text still gives one line, and exactly 100 characters are not cut. With a blank at
// index 89 the first line keeps that blank and has 90 characters. Later parts hold up to 97
// characters after 3 blanks, so they too stay within 100. Without blanks, 250 characters split
// into 100, 97 and 53.
INSTANTIATE_TEST_SUITE_P(
    Casos, CorteLineas,
    ::testing::Values(
        CasoCorte{"Vacio", {}, {QString()}},
        CasoCorte{"Cien", repetir(u'a', 100), {repetir(u'a', 100)}},
        CasoCorte{"BlancoEn90",
                  repetir(u'a', 89) + u' ' + repetir(u'b', 60),
                  {repetir(u'a', 89) + u' ', u"   "_s + repetir(u'b', 60)}},
        // The rest is trimmed and cut again at 97, each part after 3 blanks.
        CasoCorte{"TresLineas",
                  repetir(u'a', 99) + u"  "_s + repetir(u'b', 96) + u' ' + repetir(u'c', 10),
                  {repetir(u'a', 99) + u' ', u"   "_s + repetir(u'b', 96) + u' ', u"   "_s + repetir(u'c', 10)}},
        // No blank: cut at the width, so the wrapping ends.
        CasoCorte{"SinBlancos",
                  repetir(u'x', 250),
                  {repetir(u'x', 100), u"   "_s + repetir(u'x', 97), u"   "_s + repetir(u'x', 53)}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Keeps the texts alone, for the tests where the two flags of a line do not matter.
QStringList textosDe(const PaginaListado& pagina) {
  QStringList r;
  for (const LineaListado& l : pagina) r << l.strTexto;
  return r;
}

TEST(ListadoErrores, UnInformeVacioImprimeSoloLaCabecera) {
  const auto paginas = colPaginasListado(u"Lista de errores"_s, {});
  ASSERT_EQ(paginas.size(), 1);
  // Every page starts with these four lines: a rule of 110 hyphens, the title after 7 blanks, the
  // rule again and a line with one blank. The tests below skip them with mid(4).
  const PaginaListado esperada{{repetir(u'-', 110)}, {u"       Lista de errores"_s, true, false},
                               {repetir(u'-', 110)}, {u" "_s}};
  EXPECT_EQ(paginas[0], esperada);
}

TEST(ListadoErrores, CabecerasSinSangriaYFilasTrasUnaLineaVacia) {
  const QList<FilaListaErrores> filas{{}, {u"Registro A"_s, true, true}, {u"Texto"_s}, {u"Fuera: "_s, true, false}};
  const auto paginas = colPaginasListado(u"T"_s, filas);
  ASSERT_EQ(paginas.size(), 1);
  // After the 4 header lines: the empty first row (first of the page: no
  // line before it), the header, then the entry after an empty line.
  const PaginaListado cuerpo = paginas[0].mid(4);
  // The picture flag decides the layout. Rows with it are printed at the margin without an empty
  // line before them, and "Fuera: " gets both line flags although its row is not bold. Rows
  // without it are indented by 5 blanks and follow an empty line unless they open the page.
  const PaginaListado esperado{{u"     "_s},
                               {u"Registro A"_s, true, true},
                               {u"     "_s},
                               {u"     Texto"_s},
                               {u"Fuera: "_s, true, true}};
  EXPECT_EQ(cuerpo, esperado);
}

TEST(ListadoErrores, UnaPaginaNuevaAlLlegarA75Lineas) {
  // Each entry takes 2 lines (the empty line before it and its own).
  QList<FilaListaErrores> filas{{u"Cabecera"_s, true, true}};
  for (int i = 1; i <= 80; ++i) filas.append({u"Entrada "_s + QString::number(i)});
  const auto paginas = colPaginasListado(u"T"_s, filas);
  ASSERT_EQ(paginas.size(), 3);
  // 1 + 37 * 2 = 75 lines on the first page; the second starts with entry
  // 38 without an empty line before it.
  EXPECT_EQ(paginas[0].size(), 4 + 75);
  EXPECT_EQ(textosDe(paginas[0]).last(), u"     Entrada 37"_s);
  EXPECT_EQ(textosDe(paginas[1]).mid(0, 5),
            (QStringList{repetir(u'-', 110), u"       T"_s, repetir(u'-', 110), u" "_s, u"     Entrada 38"_s}));
  // Entry 38 takes one line because it opens the page, and entries 39 to 75 take two each, again
  // 75 lines. Entries 76 to 80 are left for the third page.
  EXPECT_EQ(paginas[1].size(), 4 + 1 + 37 * 2);
  EXPECT_EQ(textosDe(paginas[2]).mid(4), (QStringList{u"     Entrada 76"_s, u"     "_s, u"     Entrada 77"_s,
                                                      u"     "_s, u"     Entrada 78"_s, u"     "_s,
                                                      u"     Entrada 79"_s, u"     "_s, u"     Entrada 80"_s}));
}

TEST(ListadoErrores, LasLineasCortadasCuentanParaLaPagina) {
  // 74 lines, then a row of three printed lines: the page holds 77, and the
  // next row begins a new page.
  QList<FilaListaErrores> filas;
  for (int i = 0; i < 74; ++i) filas.append({u"C"_s, true, true});
  // The text has 241 characters and is cut into parts of 100, 97 and 44. The limit is looked at
  // between rows and not inside one, so all three lines stay together and the page ends at 74 + 3
  // = 77.
  filas.append({u"L"_s + repetir(u'x', 240), true, true});
  filas.append({u"Otra"_s, true, true});
  const auto paginas = colPaginasListado(u"T"_s, filas);
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_EQ(paginas[0].size(), 4 + 77);
  EXPECT_EQ(textosDe(paginas[1]).mid(4), QStringList{u"Otra"_s});
}

}  // namespace
