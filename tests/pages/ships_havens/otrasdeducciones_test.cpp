// The lists of deductions of a particular origin (disinvestment, fiscal
// transparency, a change of the rules, absorbed or split companies) as a user
// works them: rows added through the row editor, changed, deleted after the
// question (no, then yes), the sum of their amounts, the marks and the sum
// applied in the liquidation, which reaches the effective quota and its
// check; and a road from the declaration window's popup of "* Otras
// deducciones" through a list, saved and opened again.

#include "filadeduccion.h"
#include "paginasprueba.h"
#include "programabuquesparaisos.h"

#include "pages/template/pantallaapartado.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kPregunta = u"Va a borrar de la relación el elemento:\r\n\r\n => %1\r\n\r\n¿Desea borrarlo?"_s;

QAbstractButton* casilla(PantallaApartado& lista, int i) {
  return qobject_cast<QAbstractButton*>(lista.objWidget(u"chk"_s, i));
}

QString etiqueta(PantallaApartado& pagina, int i) {
  auto* l = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, i));
  return l ? l->text() : QString();
}

class OtrasDeducciones : public ProgramaBuquesParaisos, public ::testing::WithParamInterface<int> {
 protected:
  const PaginaLista& pagina() const { return otrasDeducciones().at(GetParam() - 1); }
};

TEST_P(OtrasDeducciones, FilasSumaMarcasYPreguntaDeBorrado) {
  const PaginaLista& p = pagina();
  const int marcas = intMarcas(p);
  const bool mostrada = abrir(p, [&](PantallaApartado& lista) {
    PaginasPrueba::comprobarTitulo(lista, p.titulo);
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 1));
    EXPECT_FALSE(habilitado(lista, u"cmd"_s, 2));
    // The marks, each with its text at its right; the page has no other.
    for (int i = 0; i < marcas; ++i) {
      ASSERT_TRUE(casilla(lista, i)) << i;
      EXPECT_TRUE(casilla(lista, i)->text().isEmpty());
      EXPECT_TRUE(etiqueta(lista, i).startsWith(u"Marque esta casilla"_s)) << i;
    }
    EXPECT_FALSE(casilla(lista, marcas));
    EXPECT_EQ(etiqueta(lista, 3), u"Suma de las deducciones, tanto con límite como sin límite, aplicadas en "
                                  u"liquidación por este concepto.."_s);
    // The sum of the amounts is the page's calculation; the applied one is
    // typed.
    PaginasPrueba::comprobarCaja(lista, 0, true);
    PaginasPrueba::comprobarCaja(lista, 1, false);

    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(p.detalle, [&](PantallaApartado& editor) {
      visto = true;
      PaginasPrueba::comprobarTitulo(editor, p.titulo);
      EXPECT_EQ(etiqueta(editor, 0), u"Nif/Cif"_s);
      EXPECT_EQ(etiqueta(editor, 3), u"Ejercicio"_s);
      EXPECT_EQ(etiqueta(editor, 5), u"1980 ... 2003"_s);
      // A year outside the hint is refused with its message.
      rellenar(editor, p.filas[0]);
      rellenar(editor, {{3, u"1979"_s}});
      interaccion_.limpiar();
      PaginasPrueba::pulsar(editor, u"cmd"_s, 1);
      ASSERT_EQ(interaccion_.mensajes().size(), 1);
      EXPECT_EQ(interaccion_.mensajes()[0].texto, u"El ejercicio ha de estar entre 1980 y 2003. "_s);
      EXPECT_EQ(editor.Estado(), 4);
      rellenar(editor, {{3, u"2001"_s}});
      PaginasPrueba::pulsar(editor, u"cmd"_s, 1);
      EXPECT_EQ(editor.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
    });
    PaginasPrueba::pulsar(lista, u"cmd"_s, 0);
    EXPECT_TRUE(visto);
    nuevo(lista, p, 1);
    EXPECT_EQ(textoCaja(lista, 0), u"2.300,50"_s);
    modificar(lista, p, 2);
    EXPECT_EQ(textoCaja(lista, 0), u"2.400,50"_s);
    EXPECT_EQ(columna(lista, 2), (QStringList{u"ARANTZA, S.A."_s, u"BIDEA, S.L."_s}));

    // No keeps the row and does not repaint; yes deletes it and the row
    // that followed is picked.
    elegir(lista, 1);
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::No);
    interaccion_.responder(Respuesta::Si);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    EXPECT_EQ(claves(lista).size(), 2);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
    ASSERT_EQ(interaccion_.mensajes().size(), 2);
    for (const PeticionMensaje& m : interaccion_.mensajes()) {
      EXPECT_EQ(m.texto, kPregunta.arg(u"ARANTZA, S.A."_s));
      EXPECT_EQ(m.titulo, p.titulo);
    }
    EXPECT_EQ(columna(lista, 2), QStringList{u"BIDEA, S.L."_s});
    EXPECT_EQ(seleccionado(lista), 1);
    EXPECT_EQ(textoCaja(lista, 0), u"900,50"_s);

    // The marks are ticked one apart from the other; the applied sum typed.
    for (int i = 0; i < marcas; ++i) PaginasPrueba::pulsar(lista, u"chk"_s, i);
    if (marcas == 2) PaginasPrueba::pulsar(lista, u"chk"_s, 0);
    PaginasPrueba::teclear(lista, 1, u"300"_s);
    PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    EXPECT_EQ(lista.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
  });
  ASSERT_TRUE(mostrada) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(valor(p.clave, u"IMPORTE_TOTAL"_s), u"900.5"_s);
  EXPECT_EQ(valor(p.clave, u"APLICADO"_s), u"300"_s);
  if (marcas >= 1) {
    EXPECT_EQ(valor(p.clave, u"MARCA"_s), u"1"_s);
  }
  if (marcas == 2) {
    EXPECT_EQ(valor(p.clave, u"MARCA_NO_RES"_s), u"0"_s);
  }
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"DED_OTRAS"_s), u"300"_s);
}

INSTANTIATE_TEST_SUITE_P(Listas, OtrasDeducciones, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(ProgramaBuquesParaisos::otrasDeducciones().at(i.param - 1).nombre);
                         });

using Liquidacion = ProgramaBuquesParaisos;

// The applied sums of the four lists reach the effective quota, where they
// may not exceed its deductions with and without a limit.
TEST_F(Liquidacion, LasDeduccionesAplicadasDeLasListasLleganALaCuotaEfectiva) {
  const auto poner = [](const QString& registro, const QString& campo, const QString& v) {
    ASSERT_TRUE(RegistroDatos::objRegistroDeclaracion(raiz(), registro)->strValor(campo, v));
  };
  const auto avisos = [] {
    InformeValidacion informe;
    aplicacion()->objAgenteControl->objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
    QStringList r;
    for (qint32 i = 1; i <= informe.lngNumMensajes(); ++i)
      if (informe.objMensaje(i)->strGrupo() == u"LIQ_CUO_EFE_G" && informe.objMensaje(i)->strNumero() == u"3")
        r.append(informe.objMensaje(i)->strCampo());
    return r;
  };
  poner(u"DESAFECTACION_INV"_s, u"APLICADO"_s, u"100"_s);
  poner(u"REG_ESP_TRAN_FIS"_s, u"APLICADO"_s, u"200.5"_s);
  poner(u"DED_BAS_IMP_NEG_ANT"_s, u"APLICADO"_s, u"300"_s);
  poner(u"REG_ESP_SOC_ABS_ESC"_s, u"APLICADO"_s, u"400"_s);
  // The deductions with and without a limit, applied by hand on their lists.
  agregarFilaDeduccion(raiz(), u"DED_CON_LIM_LST"_s, {u"F"_s, u"CL37"_s, 2000, u"1000"_s, u"600"_s});
  const RegistroPtr sinLimite =
      agregarFilaDeduccion(raiz(), u"DED_SIN_LIM_LST"_s, {u"F"_s, u"SL44"_s, 2002, u"1000"_s, u"400"_s});
  ASSERT_TRUE(sinLimite);
  EXPECT_EQ(avisos(), QStringList{u"DED_CON_LIM"_s});
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"DED_CON_LIM"_s), u"600"_s);
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"DED_SIN_LIM"_s), u"400"_s);
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"DED_OTRAS"_s), u"1000.5"_s);
  sinLimite->strValor(u"APLICADO"_s, u"400.5"_s);
  EXPECT_TRUE(avisos().isEmpty());
  poner(u"REG_ESP_SOC_ABS_ESC"_s, u"APLICADO"_s, QString());
  EXPECT_TRUE(avisos().isEmpty());
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"DED_OTRAS"_s), u"600.5"_s);
}

using Recorrido = ProgramaBuquesParaisos;

// From the popup of "* Otras deducciones": two rows, one deleted, saved,
// closed and opened again from the list of declarations.
TEST_F(Recorrido, UnaListaDeOtrasDeduccionesDesdeElMenuSeGuardaYVuelve) {
  for (const int item : {4, 1}) {
    const PaginaLista& p = otrasDeducciones().at(item - 1);
    SCOPED_TRACE(p.nombre);
    QStringList guardadas;
    ASSERT_TRUE(abrirOtraDeduccion(item, [&](PantallaApartado& lista) {
      nuevo(lista, p, 0);
      nuevo(lista, p, 3);
      elegir(lista, 1);
      interaccion_.responder(Respuesta::Si);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 2);
      guardadas = claves(lista);
      EXPECT_EQ(guardadas.size(), 1);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    })) << interaccion_.textos().join(u'\n').toStdString();
    const QString fichero = ficheroDeclaracion();
    const QString ruta = rutaDeclaracion();
    cerrarDeclaracion();
    {
      Fichero f(ruta);
      EXPECT_EQ(f.columna(u"SELECT CLAVE_INSERCION FROM %1 ORDER BY rowid"_s.arg(p.lista)), guardadas);
      EXPECT_EQ(f.columna(u"SELECT RAZON_SOCIAL FROM %1 ORDER BY rowid"_s.arg(p.lista)),
                QStringList{u"KALEA, S.COOP."_s});
    }
    ASSERT_TRUE(abrirDeLaLista(fichero)) << interaccion_.textos().join(u'\n').toStdString();
    ASSERT_TRUE(abrirOtraDeduccion(item, [&](PantallaApartado& lista) {
      EXPECT_EQ(claves(lista), guardadas);
      EXPECT_EQ(textoCaja(lista, 0), u"250,00"_s);
      PaginasPrueba::pulsar(lista, u"cmd"_s, 3);
    })) << interaccion_.textos().join(u'\n').toStdString();
  }
}

}  // namespace
}  // namespace quelt::pruebas
