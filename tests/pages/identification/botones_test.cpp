// Every "..." the definitions show inside a box opens a list: each page whose
// layout shows a box button is opened the way the program opens it, and each
// button a user can press there reaches the interface agent's picker with a
// list to offer.

#include "entornoidentificacion.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/conexionbd.h"
#include "sibling/listavalores.h"
#include "sibling/ui/dialogoseleccionvalor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using BotonesDeCaja = Identificacion;

// The pages whose layout shows a box button, with the window and the opener
// of each (table AccesosPaginas).
struct PaginaConBotones {
  QString clave;
  QString ventana;
  bool fila = false;
};

QList<PaginaConBotones> paginasConBotones(ConexionBD& definiciones) {
  FilasBD disenos;
  EXPECT_TRUE(definiciones.booLeerTabla({u"DefPantallas_DefRegistros"_s, {u"PANTALLA"_s, u"AJUSTES"_s}}, disenos));
  QStringList claves;
  for (qsizetype i = 0; i < disenos.filas.size(); ++i) {
    const auto f = disenos.porNombre(i);
    const QString clave = f.value(u"PANTALLA"_s).toString();
    if (f.value(u"AJUSTES"_s).toString().contains(u"VisibleBoton=True"_s) && !claves.contains(clave))
      claves.append(clave);
  }
  FilasBD accesos;
  EXPECT_TRUE(definiciones.booLeerTabla({u"AccesosPaginas"_s, {u"CLAVE"_s, u"VENTANA"_s, u"OPERACION"_s}}, accesos));
  QMap<QString, PaginaConBotones> porClave;
  for (qsizetype i = 0; i < accesos.filas.size(); ++i) {
    const auto f = accesos.porNombre(i);
    const QString clave = f.value(u"CLAVE"_s).toString();
    porClave.insert(clave, {clave, f.value(u"VENTANA"_s).toString(),
                            f.value(u"OPERACION"_s).toString() == u"PanMantenimientoLista"_s});
  }
  QList<PaginaConBotones> paginas;
  for (const QString& clave : claves) {
    EXPECT_TRUE(porClave.contains(clave)) << "no opener for " << clave.toStdString();
    if (porClave.contains(clave)) paginas.append(porClave.value(clave));
  }
  return paginas;
}

TEST_F(BotonesDeCaja, CadaBotonVisibleAbreSuLista) {
  selectorReal = true;
  QStringList ofrecidas;
  const auto anterior = DialogoSeleccionValor::establecerSelector([&](const ListaValores& lista, int) {
    ofrecidas.append(lista.intNumElementos() > 0 ? lista.strNombre() : QString());
    return std::optional<int>();
  });
  const QList<PaginaConBotones> paginas = paginasConBotones(servidor().objBDLectura());
  // The identification pages and the detail pages of the lists of persons.
  EXPECT_GE(paginas.size(), 7);
  int pulsados = 0;
  for (const PaginaConBotones& p : paginas) {
    SCOPED_TRACE(p.clave.toStdString());
    const auto accion = [&](PantallaApartado& pagina) {
      for (edText* c : pagina.findChildren<edText*>()) {
        if (!c->VisibleBoton() || !c->isEnabled() || !c->EnabledBoton()) continue;
        const int indice = c->property("Index").toInt();
        ofrecidas.clear();
        emit c->ClickBoton();
        ++pulsados;
        // The page is still closed below when a box fails.
        EXPECT_EQ(ofrecidas.size(), 1) << "box " << indice << " opened no list";
        EXPECT_FALSE(ofrecidas.value(0).isEmpty()) << "box " << indice << " offered an empty list";
      }
      for (QAbstractButton* b : pagina.findChildren<QAbstractButton*>())
        if (b->text() == u"&Cancelar"_s) {
          QTest::mouseClick(b, Qt::LeftButton);
          break;
        }
    };
    if (p.fila)
      abrir(p.clave, p.ventana, accion, TipoAccion::PanMantenimientoLista, 0, u"2003123112000001"_s);
    else
      abrir(p.clave, p.ventana, accion);
  }
  EXPECT_GE(pulsados, 12);
  DialogoSeleccionValor::establecerSelector(anterior);
}

}  // namespace
}  // namespace quelt::pruebas
