// The tax-haven lists and the lists of other deductions open while the user
// closes the declaration, opens another one or quits the program: the list
// ends first (with the one question the program asks of a page with changes
// not yet accepted, when its row editor holds a row being typed), the rows
// the list accepted stay in its own declaration, none reaches the other one,
// and a "Cancelar" keeps everything open as it was.

#include "paginasprueba.h"
#include "programabuquesparaisos.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "sibling/listaregistros.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kPreguntaCambios =
    u"Esta página tiene cambios sin aceptar. ¿Desea aceptarlos antes de continuar?"_s;

// What the user does while the list is open.
enum class Fin { Cerrar, AbrirOtra, Salir };
// How the list stands then: one row accepted and nothing else open, or a
// second row typed into the row editor, with the answer to the question.
enum class Estado { SoloLista, DetalleSi, DetalleNo, DetalleCancelar };

// The pages: the two tax-haven lists (from their section buttons), then the
// four lists of other deductions (from the popup of "* Otras deducciones").
constexpr int kPaginas = 6;

using Parametro = std::tuple<int, Fin, Estado>;

const PaginaLista& pagina(int indice) {
  if (indice == 0) return ProgramaBuquesParaisos::operaciones();
  if (indice == 1) return ProgramaBuquesParaisos::valores();
  return ProgramaBuquesParaisos::otrasDeducciones().at(indice - 2);
}

class ListasAbiertas : public ProgramaBuquesParaisos, public ::testing::WithParamInterface<Parametro> {
 protected:
  // The declaration file's table of the page's rows.
  static QString tabla(const PaginaLista& p) {
    if (p.lista == u"OP_PARA_FISC_LST") return u"OPERACIONES_PARAISOS"_s;
    if (p.lista == u"TEN_VAL_PARA_FISC_LST") return u"VALORES_PARAISOS"_s;
    return p.lista;
  }
  static QStringList filasEnFichero(const QString& ruta, const PaginaLista& p) {
    Fichero f(ruta);
    return f.columna(u"SELECT CLAVE_INSERCION FROM %1 ORDER BY rowid"_s.arg(tabla(p)));
  }
  bool abrirLista(int indice, const std::function<void(PantallaApartado&)>& accion) {
    return indice < 2 ? abrir(pagina(indice), accion) : abrirOtraDeduccion(indice - 1, accion);
  }
  // The user's command from the program's menus, while the page waits.
  void terminar(Fin fin, const QString& otra) {
    switch (fin) {
      case Fin::Cerrar: qobject_cast<QAction*>(ventana()->control(u"mnuDec"_s, 1))->trigger(); break;
      case Fin::AbrirOtra: abrirDeLaLista(otra); break;
      case Fin::Salir: marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger(); break;
    }
  }
  // Waits until the command has run to its end.
  bool booTerminado(Fin fin, const QString& otra) {
    const bool hecho = QTest::qWaitFor([&] {
      switch (fin) {
        case Fin::Cerrar: return !ventana();
        case Fin::AbrirOtra: return ventana() && ficheroDeclaracion() == otra;
        case Fin::Salir: return arranque_->booTerminada();
      }
      return false;
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return hecho;
  }
};

TEST_P(ListasAbiertas, LasFilasAceptadasQuedanEnSuDeclaracion) {
  const auto [indice, fin, estado] = GetParam();
  const PaginaLista& p = pagina(indice);
  const bool detalle = estado != Estado::SoloLista;
  const bool cancelada = estado == Estado::DetalleCancelar;
  // The other declaration is made first, so that the list's declaration is
  // the one open.
  QString otra;
  if (fin == Fin::AbrirOtra) {
    otra = ficheroDeclaracion();
    ASSERT_TRUE(nuevaDeclaracion(1)) << interaccion_.textos().join(u'\n').toStdString();
  }
  const QString fichero = ficheroDeclaracion();
  const QString ruta = rutaDeclaracion();

  QStringList aceptadas;
  QStringList alFinal;
  qint32 estadoLista = 0;
  qint32 estadoDetalle = 0;
  const bool mostrada = abrirLista(indice, [&](PantallaApartado& lista) {
    nuevo(lista, p, 0);
    aceptadas = claves(lista);
    ASSERT_EQ(aceptadas.size(), 1);
    if (!detalle) {
      interaccion_.limpiar();
      terminar(fin, otra);
      estadoLista = lista.Estado();
      return;
    }
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& editor) {
      visto = true;
      rellenar(editor, p.filas[1]);
      interaccion_.limpiar();
      interaccion_.responder(estado == Estado::DetalleSi   ? Respuesta::Si
                             : estado == Estado::DetalleNo ? Respuesta::No
                                                           : Respuesta::Cancelar);
      terminar(fin, otra);
      estadoDetalle = editor.Estado();
      // Kept open: the user goes on and accepts the row.
      if (cancelada && editor.Estado() == 4) PaginasPrueba::pulsar(editor, u"cmd"_s, p.aceptar);
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(visto);
    estadoLista = lista.Estado();
    if (cancelada && lista.Estado() == 4) {
      alFinal = claves(lista);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    }
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();

  // One question, from the row editor that holds the typed row.
  if (detalle) {
    ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
    EXPECT_EQ(interaccion_.mensajes()[0].texto, kPreguntaCambios);
    EXPECT_EQ(interaccion_.mensajes()[0].botones, Botones::SiNoCancelar);
  }

  if (cancelada) {
    // Nothing ended: the editor and the list stayed with the user, who
    // accepted the second row; the declaration and the program stay.
    EXPECT_EQ(estadoDetalle, 4);
    EXPECT_EQ(estadoLista, 4);
    EXPECT_EQ(alFinal.size(), 2);
    EXPECT_EQ(alFinal.value(0), aceptadas[0]);
    QTest::qWait(100);
    EXPECT_FALSE(arranque_->booTerminada());
    ASSERT_TRUE(ventana());
    EXPECT_EQ(ficheroDeclaracion(), fichero);
    EXPECT_EQ(listaDeclaracion(p.lista)->lngNumElementos(), 2);
    cerrarDeclaracion();
    EXPECT_EQ(filasEnFichero(ruta, p), alFinal);
    if (fin == Fin::AbrirOtra) {
      EXPECT_TRUE(filasEnFichero(rutaNativa(otra), p).isEmpty());
    }
    return;
  }

  if (!detalle) {
    EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  }
  // The list accepts; the editor accepts its row on "Sí" and drops it on "No".
  EXPECT_EQ(estadoLista, 5);
  if (detalle) {
    EXPECT_EQ(estadoDetalle, estado == Estado::DetalleSi ? 5 : 6);
  }
  ASSERT_TRUE(booTerminado(fin, otra)) << interaccion_.textos().join(u'\n').toStdString();
  const qint32 filas = estado == Estado::DetalleSi ? 2 : 1;

  if (fin == Fin::AbrirOtra) {
    // The other declaration holds none of the rows, in memory or on disk.
    EXPECT_EQ(listaDeclaracion(p.lista)->lngNumElementos(), 0);
    cerrarDeclaracion();
    EXPECT_TRUE(filasEnFichero(rutaNativa(otra), p).isEmpty());
  }
  const QStringList guardadas = filasEnFichero(ruta, p);
  ASSERT_EQ(guardadas.size(), filas);
  EXPECT_EQ(guardadas[0], aceptadas[0]);
  if (fin == Fin::Salir) return;

  ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(listaDeclaracion(p.lista)->lngNumElementos(), filas);
  const bool otraVez = abrirLista(indice, [&](PantallaApartado& lista) {
    EXPECT_EQ(claves(lista), guardadas);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  });
  EXPECT_TRUE(otraVez) << interaccion_.textos().join(u'\n').toStdString();
}

std::string nombre(const ::testing::TestParamInfo<Parametro>& i) {
  static const char* const kFines[] = {"cerrar", "abrir_otra", "salir"};
  static const char* const kEstados[] = {"solo_lista", "detalle_si", "detalle_no", "detalle_cancelar"};
  const auto [indice, fin, estado] = i.param;
  return std::string(pagina(indice).nombre) + "_" + kFines[static_cast<int>(fin)] + "_" +
         kEstados[static_cast<int>(estado)];
}

INSTANTIATE_TEST_SUITE_P(Paginas, ListasAbiertas,
                         ::testing::Combine(::testing::Range(0, kPaginas),
                                            ::testing::Values(Fin::Cerrar, Fin::AbrirOtra, Fin::Salir),
                                            ::testing::Values(Estado::SoloLista, Estado::DetalleSi, Estado::DetalleNo,
                                                              Estado::DetalleCancelar)),
                         nombre);

}  // namespace
}  // namespace quelt::pruebas
