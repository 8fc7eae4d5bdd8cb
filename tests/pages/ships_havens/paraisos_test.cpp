// The lists of operations and of holdings related to tax havens as a user
// works them from the declaration window: the country typed into a row is
// rewritten into the tax-haven list's spelling and given its code from the
// country list, the holdings' percentage follows the holding's type and a
// hidden percentage is never kept, and each list is filled, changed, pruned,
// saved and opened again.

#include "paginasprueba.h"
#include "programabuquesparaisos.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "sibling/coleccionregistros.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAction>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Paraisos = ProgramaBuquesParaisos;

const QString kPregunta = u"Va a borrar de la relación el elemento:\r\n\r\n => %1\r\n\r\n¿Desea borrarlo?"_s;

QWidget* widget(PantallaApartado& pagina, const QString& control, int indice) {
  return pagina.objWidget(control, indice);
}

// A country typed into the operation's country box: what the box shows once
// it is left, and the row's code.
struct Pais {
  const char* nombre;
  QString tecleado;
  QString mostrado;
  QString codigo;
};
const Pais kPaises[] = {
    {"paraiso_en_minusculas", u"gibraltar"_s, u"GIBRALTAR"_s, u"292"_s},
    {"paraiso_con_tilde", u"panamá"_s, u"PANAMÁ"_s, u"591"_s},
    {"paraiso_de_dos_palabras", u"islas caimán"_s, u"ISLAS CAIMÁN"_s, u"136"_s},
    {"nombre_en_ninguna_lista", u"Atlantis"_s, u"Atlantis"_s, u"000"_s},
    {"pais_que_no_es_paraiso", u"francia"_s, u"francia"_s, u"250"_s},
    // Emptied, the row keeps the code it had.
    {"vacio", u""_s, u""_s, u"250"_s},
    {"blancos", u"   "_s, u""_s, u"250"_s},
};

TEST_F(Paraisos, ElPaisSeEscribeComoEnLaListaDeParaisosYTomaSuCodigo) {
  const PaginaLista& p = operaciones();
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& editor) {
      visto = true;
      PaginasPrueba::comprobarTitulo(editor, u"Datos de una operación"_s);
      const RegistroPtr fila = editor.colRegistros().objElemento(p.lista);
      ASSERT_TRUE(fila);
      int importe = 100;
      for (const Pais& c : kPaises) {
        SCOPED_TRACE(c.nombre);
        // The name as pasted into the box; leaving it rewrites it.
        PaginasPrueba::caja(editor, 3)->Text(c.tecleado);
        PaginasPrueba::salirDeCaja(editor, 3, 4);
        EXPECT_EQ(PaginasPrueba::texto(editor, 3), c.mostrado);
        // The next reading of the screen gives the row its code.
        rellenar(editor, {{4, QString::number(++importe)}});
        EXPECT_EQ(fila->strValor(u"COD_PAIS"_s), c.codigo);
      }
      // Leaving the box rewrites it even when it was not changed; leaving
      // another box never does.
      rellenar(editor, {{3, u"malta"_s}, {4, u"200"_s}});
      EXPECT_EQ(PaginasPrueba::texto(editor, 3), u"MALTA"_s);
      PaginasPrueba::salirDeCaja(editor, 3, 0);
      PaginasPrueba::caja(editor, 3)->Text(u"jersey"_s);
      PaginasPrueba::salirDeCaja(editor, 0, 1);
      EXPECT_EQ(PaginasPrueba::texto(editor, 3), u"jersey"_s);
      rellenar(editor, {{0, u"PRESTAMO"_s}, {1, u"ISLAND BANK"_s}, {2, u"J"_s}, {3, u"jersey"_s}});
      EXPECT_EQ(PaginasPrueba::texto(editor, 3), u"JERSEY"_s);
      PaginasPrueba::pulsar(editor, u"cmd"_s, 1);
      EXPECT_EQ(editor.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(visto);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  const ListaPtr filas = listaDeclaracion(p.lista);
  ASSERT_EQ(filas->lngNumElementos(), 1);
  EXPECT_EQ(filas->strValor(1, u"PAIS"_s), u"JERSEY"_s);
  EXPECT_EQ(filas->strValor(1, u"COD_PAIS"_s), u"832"_s);
  EXPECT_EQ(filas->strValor(1, u"IMPORTE_OPERACION"_s), u"200"_s);
}

TEST_F(Paraisos, EnEuskeraElPaisSeEscribeComoEnLaListaEnEuskera) {
  marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger();
  const PaginaLista& p = valores();
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    PaginasPrueba::comprobarTitulo(lista, u"Paradisu fiskalekin lotutako baloreen edukitza"_s);
    EXPECT_TRUE(nuevoCon(lista, p, {{0, u"A"_s}, {1, u"NICOSIA HOLDING LTD"_s}, {2, u"zipre"_s}, {3, u"1000"_s},
                                    {4, u"50"_s}},
                         [](PantallaApartado& editor) {
                           PaginasPrueba::comprobarTitulo(editor, u"Balore baten datuak"_s);
                         }));
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  const ListaPtr filas = listaDeclaracion(p.lista);
  ASSERT_EQ(filas->lngNumElementos(), 1);
  EXPECT_EQ(filas->strValor(1, u"PAIS"_s), u"ZIPRE"_s);
  EXPECT_EQ(filas->strValor(1, u"COD_PAIS"_s), u"196"_s);
}

// The holding's type, as the box holds it once left, and whether the
// percentage box and its label are shown.
struct Tipo {
  QString tecleado;
  bool porcentaje;
};
const Tipo kTipos[] = {{u""_s, true}, {u"A"_s, true}, {u"C"_s, false}, {u"A"_s, true}, {u"c"_s, false},
                       {u" C"_s, true}, {u"C"_s, false}};

TEST_F(Paraisos, ElPorcentajeSigueAlTipoYUnoOcultoNoSeGuarda) {
  const PaginaLista& p = valores();
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& editor) {
      visto = true;
      // A new row has no type: the percentage is shown from the start.
      EXPECT_TRUE(widget(editor, u"edText"_s, 4)->isVisible());
      rellenar(editor, {{1, u"FUND SICAV"_s}, {2, u"luxemburgo"_s}, {3, u"20000"_s}, {4, u"12,5"_s}});
      bool antes = true;
      for (const Tipo& t : kTipos) {
        SCOPED_TRACE(t.tecleado.toStdString());
        PaginasPrueba::teclear(editor, 0, t.tecleado);
        // Typing alone changes nothing; leaving the box does.
        EXPECT_EQ(widget(editor, u"edText"_s, 4)->isVisible(), antes);
        antes = t.porcentaje;
        PaginasPrueba::salirDeCaja(editor, 0, 1);
        EXPECT_EQ(widget(editor, u"edText"_s, 4)->isVisible(), t.porcentaje);
        EXPECT_EQ(widget(editor, u"lbl"_s, 4)->isVisible(), t.porcentaje);
        // Hiding empties nothing while the editor is open.
        EXPECT_EQ(PaginasPrueba::texto(editor, 4), u"12,500"_s);
      }
      PaginasPrueba::pulsar(editor, u"cmd"_s, 1);
      EXPECT_EQ(editor.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(visto);
    // A holding of another type keeps its percentage.
    nuevo(lista, p, 0);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  const ListaPtr filas = listaDeclaracion(p.lista);
  ASSERT_EQ(filas->lngNumElementos(), 2);
  EXPECT_EQ(filas->strValor(1, u"TIPO"_s), u"C"_s);
  EXPECT_EQ(filas->strValor(1, u"PORC_PARTICIPACION"_s), QString());
  EXPECT_EQ(filas->strValor(1, u"PAIS"_s), u"LUXEMBURGO"_s);
  EXPECT_EQ(filas->strValor(1, u"COD_PAIS"_s), u"442"_s);
  EXPECT_EQ(filas->strValor(2, u"TIPO"_s), u"A"_s);
  EXPECT_EQ(filas->strValor(2, u"PORC_PARTICIPACION"_s), u"25"_s);
}

using Pagina = const PaginaLista& (*)();
class Recorrido : public ProgramaBuquesParaisos, public ::testing::WithParamInterface<Pagina> {};

// Two rows added, the second changed, a third added and the second deleted;
// saved, closed and opened again from the list of declarations.
TEST_P(Recorrido, LaListaSeLlenaSeGuardaYVuelve) {
  const PaginaLista& p = GetParam()();
  QStringList guardadas;
  QString etiqueta;
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    PaginasPrueba::comprobarTitulo(lista, p.titulo);
    EXPECT_EQ(textoCaja(lista, 0), QString());
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 1));
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 2));
    nuevo(lista, p, 0);
    nuevo(lista, p, 1);
    modificar(lista, p, 1);
    nuevo(lista, p, 3);
    EXPECT_EQ(textoCaja(lista, 0), u"3"_s);
    etiqueta = listaDeclaracion(p.lista)->strValor(2, p.campoEtiqueta);
    elegir(lista, 2);
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].texto, kPregunta.arg(etiqueta));
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, p.titulo);
    // The middle row gone, the one that followed it is picked.
    EXPECT_EQ(seleccionado(lista), 2);
    EXPECT_EQ(textoCaja(lista, 0), u"2"_s);
    guardadas = claves(lista);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    EXPECT_EQ(lista.Estado(), 5);
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  const QStringList paises{u"GIBRALTAR"_s, p.lista.startsWith(u"OP"_s) ? u"ISLAS COOK"_s : u"MALTA"_s};
  const QStringList codigos{u"292"_s, p.lista.startsWith(u"OP"_s) ? u"184"_s : u"470"_s};

  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();
  cerrarDeclaracion();
  {
    Fichero f(ruta);
    const QString tabla = p.lista.startsWith(u"OP"_s) ? u"OPERACIONES_PARAISOS"_s : u"VALORES_PARAISOS"_s;
    EXPECT_EQ(f.columna(u"SELECT CLAVE_INSERCION FROM %1 ORDER BY rowid"_s.arg(tabla)), guardadas);
    EXPECT_EQ(f.columna(u"SELECT PAIS FROM %1 ORDER BY rowid"_s.arg(tabla)), paises);
    EXPECT_EQ(f.columna(u"SELECT COD_PAIS FROM %1 ORDER BY rowid"_s.arg(tabla)), codigos);
  }
  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  const bool otraVez = abrir(p, [&](PantallaApartado& lista) {
    EXPECT_EQ(claves(lista), guardadas);
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_EQ(textoCaja(lista, 0), u"2"_s);
    EXPECT_EQ(columna(lista, p.lista.startsWith(u"OP"_s) ? 4 : 3), paises);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  ASSERT_TRUE(otraVez) << interaccion_.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paraisos, Recorrido, ::testing::Values(&ProgramaBuquesParaisos::operaciones, &ProgramaBuquesParaisos::valores),
                         [](const ::testing::TestParamInfo<Pagina>& i) { return std::string(i.param().nombre); });

}  // namespace
}  // namespace quelt::pruebas
