// The page of one company under international fiscal transparency and its
// administrators, and the list of those companies, in the running program on
// the generated definitions: what an administrator's Nuevo, Modificar and
// Borrar write into the declaration, what cancelling the company page leaves,
// what a company's deletion takes with it, and the country's code.

#include "paginasprueba.h"
#include "programatransparencia.h"

#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class EmpresaTransparencia : public ProgramaTransparencia {
 protected:
  void SetUp() override {
    ProgramaTransparencia::SetUp();
    ASSERT_TRUE(conTransparenciaInternacional()) << interaccion_.textos().join(u'\n').toStdString();
  }
  // A company of that name with these administrators, added from the list.
  static void alta(PantallaApartado& lista, const QString& nombre, const QStringList& administradores) {
    EXPECT_TRUE(enEmpresa(lista, 0, [&](PantallaApartado& e) {
      rellenarEmpresa(e, Empresa{{{0, nombre}}, administradores});
    }));
  }
  // Modificar on item `elemento` of the list and `accion` on the company page.
  static void editar(PantallaApartado& lista, int elemento, const std::function<void(PantallaApartado&)>& accion) {
    elegir(lista, elemento);
    EXPECT_TRUE(enEmpresa(lista, 1, accion));
  }
  static QStringList nombresDeclarados() {
    QStringList r;
    for (const auto& [empresa, nombre] : administradoresDeclarados()) r << nombre;
    return r;
  }
};

// A company with none, one or several administrators: the page lists them
// in the order they were added, Modificar and Borrar only with a row, and
// deleting one picks the row that followed it, else the one before it.
TEST_F(EmpresaTransparencia, LosAdministradoresDeUnaEmpresaYSuBorrado) {
  struct Caso {
    QStringList administradores;
    int borrar;  // the item deleted (0: none)
    QStringList quedan;
    int elegido;
  };
  const QList<Caso> casos{
      {{}, 0, {}, 0},
      {{u"Uno, Ane"_s}, 1, {}, 0},
      {{u"Uno, Ane"_s, u"Dos, Jon"_s, u"Tres, Miren"_s}, 2, {u"Uno, Ane"_s, u"Tres, Miren"_s}, 2},
      {{u"Uno, Ane"_s, u"Dos, Jon"_s, u"Tres, Miren"_s}, 3, {u"Uno, Ane"_s, u"Dos, Jon"_s}, 2},
  };
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    for (int c = 0; c < casos.size(); ++c) {
      const Caso& caso = casos[c];
      SCOPED_TRACE(c);
      alta(lista, u"Empresa %1"_s.arg(c), caso.administradores);
      editar(lista, c + 1, [&](PantallaApartado& e) {
        EXPECT_EQ(nombres(e), caso.administradores);
        EXPECT_EQ(seleccionado(e), caso.administradores.isEmpty() ? 0 : 1);
        EXPECT_TRUE(habilitado(e, u"cmd1"_s, 0));
        EXPECT_EQ(habilitado(e, u"cmd1"_s, 1), !caso.administradores.isEmpty());
        EXPECT_EQ(habilitado(e, u"cmd1"_s, 2), !caso.administradores.isEmpty());
        if (caso.borrar > 0) {
          elegir(e, caso.borrar);
          interaccion_.responder(Respuesta::Si);
          PaginasPrueba::pulsar(e, u"cmd1"_s, 2);
          EXPECT_EQ(nombres(e), caso.quedan);
          EXPECT_EQ(seleccionado(e), caso.elegido);
          EXPECT_EQ(habilitado(e, u"cmd1"_s, 2), !caso.quedan.isEmpty());
        }
        PaginasPrueba::pulsar(e, u"cmd"_s, 0);
      });
    }
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
  // The delete question names the administrator between its two texts.
  const QList<PeticionMensaje>& mensajes = interaccion_.mensajes();
  ASSERT_EQ(mensajes.size(), 3);
  EXPECT_TRUE(mensajes[1].texto.contains(u"\r\n\r\n => Dos, Jon\r\n\r\n"_s)) << mensajes[1].texto.toStdString();
  EXPECT_EQ(mensajes[1].titulo, u"Datos de una empresa"_s);
  EXPECT_EQ(nombresDeclarados(), (QStringList{u"Uno, Ane"_s, u"Tres, Miren"_s, u"Uno, Ane"_s, u"Dos, Jon"_s}));
}

// Modificar keeps the administrator's place and key; a cancelled dialog, or
// No to the delete question, changes nothing.
TEST_F(EmpresaTransparencia, ModificarCancelarYNoDejanCadaFilaEnSuSitio) {
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    alta(lista, u"Alfa"_s, {u"Uno, Ane"_s, u"Dos, Jon"_s, u"Tres, Miren"_s});
    editar(lista, 1, [&](PantallaApartado& e) {
      const QStringList antes = claves(e);
      elegir(e, 2);
      EXPECT_TRUE(administrador(e, 1, u"Dos Bis, Jon"_s));
      EXPECT_EQ(nombres(e), (QStringList{u"Uno, Ane"_s, u"Dos Bis, Jon"_s, u"Tres, Miren"_s}));
      EXPECT_EQ(claves(e), antes);
      EXPECT_EQ(seleccionado(e), 2);
      // The dialog cancelled, on a change and on a new one.
      EXPECT_TRUE(administrador(e, 1, u"Nadie"_s, false));
      EXPECT_TRUE(administrador(e, 0, u"Nadie"_s, false));
      EXPECT_EQ(nombres(e), (QStringList{u"Uno, Ane"_s, u"Dos Bis, Jon"_s, u"Tres, Miren"_s}));
      // No to the question.
      elegir(e, 1);
      interaccion_.responder(Respuesta::No);
      PaginasPrueba::pulsar(e, u"cmd1"_s, 2);
      EXPECT_EQ(claves(e), antes);
      PaginasPrueba::pulsar(e, u"cmd"_s, 0);
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(nombresDeclarados(), (QStringList{u"Uno, Ane"_s, u"Dos Bis, Jon"_s, u"Tres, Miren"_s}));
}

// A new company whose page is cancelled, or closed with its close box, is
// not added and takes the administrators entered for it away; an existing
// company keeps what was confirmed on its page, and its boxes as they were.
TEST_F(EmpresaTransparencia, CancelarLaPaginaDeUnaEmpresaNuevaNoDejaAdministradoresSinEmpresa) {
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    alta(lista, u"Alfa"_s, {u"Uno, Ane"_s});
    for (const bool cerrar : {false, true}) {
      SCOPED_TRACE(cerrar);
      EXPECT_TRUE(enEmpresa(lista, 0, [&](PantallaApartado& e) {
        PaginasPrueba::teclearYSalir(e, 0, u"Beta"_s, 1);
        EXPECT_TRUE(administrador(e, 0, u"Dos, Jon"_s));
        EXPECT_TRUE(administrador(e, 0, u"Tres, Miren"_s));
        // Already in the declaration while the page is open.
        EXPECT_EQ(nombresDeclarados(), (QStringList{u"Uno, Ane"_s, u"Dos, Jon"_s, u"Tres, Miren"_s}));
        if (cerrar)
          e.close();
        else
          PaginasPrueba::pulsar(e, u"cmd"_s, 1);
        EXPECT_EQ(e.Estado(), 6);
      }));
      EXPECT_EQ(columna(lista, 1), QStringList{u"Alfa"_s});
      EXPECT_EQ(nombresDeclarados(), QStringList{u"Uno, Ane"_s});
    }
    editar(lista, 1, [&](PantallaApartado& e) {
      PaginasPrueba::teclearYSalir(e, 0, u"Alfa Cambiada"_s, 1);
      EXPECT_TRUE(administrador(e, 0, u"Dos, Jon"_s));
      PaginasPrueba::pulsar(e, u"cmd"_s, 1);
    });
    EXPECT_EQ(columna(lista, 1), QStringList{u"Alfa"_s});
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(nombresDeclarados(), (QStringList{u"Uno, Ane"_s, u"Dos, Jon"_s}));
}

// Deleting a company removes its administrators wherever they stand in the
// declaration's list, and no other company's; a company without any goes
// alone; No deletes nothing.
TEST_F(EmpresaTransparencia, BorrarUnaEmpresaBorraSusAdministradoresYNingunoMas) {
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    alta(lista, u"Alfa"_s, {u"A1"_s});
    alta(lista, u"Beta"_s, {u"B1"_s});
    alta(lista, u"Gamma"_s, {});
    // Alfa's second administrator after Beta's.
    editar(lista, 1, [&](PantallaApartado& e) {
      EXPECT_TRUE(administrador(e, 0, u"A2"_s));
      PaginasPrueba::pulsar(e, u"cmd"_s, 0);
    });
    EXPECT_EQ(nombresDeclarados(), (QStringList{u"A1"_s, u"B1"_s, u"A2"_s}));
    struct Caso {
      int elemento;
      Respuesta respuesta;
      QStringList empresas;
      QStringList administradores;
    };
    for (const Caso& caso : {Caso{1, Respuesta::No, {u"Alfa"_s, u"Beta"_s, u"Gamma"_s}, {u"A1"_s, u"B1"_s, u"A2"_s}},
                             Caso{1, Respuesta::Si, {u"Beta"_s, u"Gamma"_s}, {u"B1"_s}},
                             Caso{2, Respuesta::Si, {u"Beta"_s}, {u"B1"_s}}}) {
      elegir(lista, caso.elemento);
      interaccion_.responder(caso.respuesta);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
      EXPECT_EQ(columna(lista, 1), caso.empresas);
      EXPECT_EQ(nombresDeclarados(), caso.administradores);
    }
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// The country box takes the list's spelling when it is left; the company's
// country code follows it, "000" for a country the list does not know, and
// stays when the box is emptied.
TEST_F(EmpresaTransparencia, ElCodigoDelPaisSigueALaCajaDelPais) {
  struct Caso {
    QString tecleado;
    QString mostrado;
    QString codigo;
  };
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    EXPECT_TRUE(enEmpresa(lista, 0, [&](PantallaApartado& e) {
      PaginasPrueba::teclearYSalir(e, 0, u"Alfa"_s, 1);
      for (const Caso& caso : {Caso{u"francia"_s, u"FRANCIA"_s, u"250"_s}, Caso{u"Narnia"_s, u"Narnia"_s, u"000"_s},
                               Caso{u"reino unido"_s, u"REINO UNIDO"_s, u"826"_s}, Caso{QString(), QString(), u"826"_s}}) {
        SCOPED_TRACE(caso.tecleado.toStdString());
        PaginasPrueba::teclear(e, 2, caso.tecleado);
        if (caso.tecleado.isEmpty()) QTest::keyClick(PaginasPrueba::caja(e, 2)->cajaTexto(), Qt::Key_Delete);
        PaginasPrueba::salirDeCaja(e, 2, 3);
        EXPECT_EQ(PaginasPrueba::texto(e, 2), caso.mostrado);
        // The next reading of the screen sets the code.
        PaginasPrueba::teclearYSalir(e, 3, u"1"_s, 0);
        EXPECT_EQ(e.colRegistros().objElemento(u"REL_EMP"_s)->strValor(u"COD_PAIS"_s), caso.codigo);
      }
      PaginasPrueba::pulsar(e, u"cmd"_s, 0);
    }));
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
}

// The declaration closed while a new company's page is open over the list:
// the pages end as the user answers, and the file keeps the company with its
// administrator, or neither of them.
TEST_F(EmpresaTransparencia, CerrarLaDeclaracionConUnaEmpresaNuevaAbiertaNoDejaAdministradoresSinEmpresa) {
  for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
    SCOPED_TRACE(respuesta == Respuesta::Si ? "aceptando" : "sin aceptar");
    if (!ventana()) {
      ASSERT_TRUE(nuevaDeclaracion(1));
      ASSERT_TRUE(conTransparenciaInternacional());
    }
    const QString ruta = rutaDeclaracion();
    // The one question: whether to accept the company page's changes.
    interaccion_.responder(respuesta);
    const qsizetype preguntas = interaccion_.mensajes().size();
    bool visto = false;
    abrirEmpresas([&](PantallaApartado& lista) {
      visto = enEmpresa(lista, 0, [&](PantallaApartado& e) {
        PaginasPrueba::teclearYSalir(e, 0, u"Alfa"_s, 1);
        EXPECT_TRUE(administrador(e, 0, u"Uno, Ane"_s));
        qobject_cast<QAction*>(ventana()->control(u"mnuDec"_s, 1))->trigger();
      });
    });
    ASSERT_TRUE(visto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ventana(); }));
    EXPECT_EQ(interaccion_.mensajes().size(), preguntas + 1) << interaccion_.textos().join(u'\n').toStdString();
    Fichero f(ruta);
    const QStringList empresas = f.columna(u"SELECT NOMBRE FROM REL_EMP"_s);
    const QStringList administradores = f.columna(u"SELECT ADMINISTRADORES FROM LIST_ADM_EMP"_s);
    if (respuesta == Respuesta::Si) {
      EXPECT_EQ(empresas, QStringList{u"Alfa"_s});
      EXPECT_EQ(administradores, QStringList{u"Uno, Ane"_s});
    } else {
      EXPECT_TRUE(empresas.isEmpty());
      EXPECT_TRUE(administradores.isEmpty());
    }
  }
}

// The administrators sorted by a click on the column (the other way on a
// second click), with the same one still picked; a double click changes the
// one picked; the relations' popup menu runs Nuevo, Modificar and Borrar,
// the last two only with a row picked.
TEST_F(EmpresaTransparencia, OrdenDobleClicYMenuDeLosAdministradores) {
  ASSERT_TRUE(abrirEmpresas([&](PantallaApartado& lista) {
    alta(lista, u"Alfa"_s, {u"Cc"_s, u"Aa"_s, u"Bb"_s});
    editar(lista, 1, [&](PantallaApartado& e) {
      elegir(e, 1);
      pulsarColumna(e, 1);
      EXPECT_EQ(nombres(e), (QStringList{u"Aa"_s, u"Bb"_s, u"Cc"_s}));
      EXPECT_EQ(seleccionado(e), 3);
      pulsarColumna(e, 1);
      EXPECT_EQ(nombres(e), (QStringList{u"Cc"_s, u"Bb"_s, u"Aa"_s}));
      EXPECT_EQ(seleccionado(e), 1);
      // A double click on Bb.
      bool visto = false;
      PaginasPrueba::cuandoSeMuestre(kDialogo, [&](PantallaApartado& dialogo) {
        visto = true;
        EXPECT_EQ(PaginasPrueba::texto(dialogo, 0), u"Bb"_s);
        PaginasPrueba::teclear(dialogo, 0, u"Bd"_s);
        PaginasPrueba::pulsar(dialogo, u"Cmd"_s, 0);
      });
      QTreeWidget* lsv = vista(e);
      const QRect sitio = lsv->visualItemRect(lsv->topLevelItem(1));
      QTest::mouseClick(lsv->viewport(), Qt::LeftButton, {}, sitio.center());
      QTest::mouseDClick(lsv->viewport(), Qt::LeftButton, {}, sitio.center());
      EXPECT_TRUE(visto);
      EXPECT_EQ(nombres(e), (QStringList{u"Cc"_s, u"Bd"_s, u"Aa"_s}));
      // The popup menu.
      auto* menu = e.findChild<QMenu*>(u"mnuOpciones"_s);
      ASSERT_TRUE(menu);
      QStringList textos;
      for (QAction* a : menu->actions()) textos << a->text();
      EXPECT_EQ(textos, (QStringList{u"&Nuevo"_s, u"&Modificar"_s, u"&Borrar"_s}));
      lsv->clearSelection();
      emit lsv->customContextMenuRequested(QPoint(5, 5));
      EXPECT_FALSE(menu->actions().at(1)->isEnabled());
      EXPECT_FALSE(menu->actions().at(2)->isEnabled());
      menu->close();
      elegir(e, 3);
      emit lsv->customContextMenuRequested(sitio.center());
      EXPECT_TRUE(menu->actions().at(2)->isEnabled());
      menu->close();
      interaccion_.responder(Respuesta::Si);
      menu->actions().at(2)->trigger();
      EXPECT_EQ(nombres(e), (QStringList{u"Cc"_s, u"Bd"_s}));
      PaginasPrueba::pulsar(e, u"cmd"_s, 0);
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
  })) << interaccion_.textos().join(u'\n').toStdString();
  // The declaration's list keeps its own order.
  EXPECT_EQ(nombresDeclarados(), (QStringList{u"Cc"_s, u"Bd"_s}));
}

}  // namespace
}  // namespace quelt::pruebas
