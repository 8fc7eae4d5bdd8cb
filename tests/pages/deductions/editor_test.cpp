#include "entornodeducciones.h"

#include "pages/deductions/frmdeduccionesmnt_g.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class Editor : public PruebaDeducciones {
 protected:
  // Opens the row editor as the list page does (row 0: a new row) and runs
  // `accion` on it; the declaration's list afterwards.
  ListaPtr editar(const QString& deduccion, bool diferimiento, qint16 fila,
                  std::function<void(frmDeduccionesMNT_G&)> accion) {
    bool visto = false;
    cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
      visto = true;
      accion(e);
      if (e.isVisible()) pulsar(&e, u"cmd"_s, 1);
    });
    const QString maestro = entorno().gestor().strDescripcion(deduccion, diferimiento);
    entorno().Ejecutar(maestro, TipoAccion::PanDeduccionMNT, fila, fila == 0 ? u"2003123112000001"_s : entorno().lista(maestro + u"_LST"_s)->strValor(fila, u"CLAVE_INSERCION"_s),
                       deduccion, diferimiento, nullptr);
    EXPECT_TRUE(visto);
    return entorno().lista(entorno().gestor().strClave(deduccion, diferimiento));
  }
  static void elegir(frmDeduccionesMNT_G& e, int lista, const QString& texto) {
    const int i = e.cbo(lista)->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    e.cbo(lista)->setCurrentIndex(i);
  }
  static QString rotulo(frmDeduccionesMNT_G& e, int i) {
    for (QLabel* l : e.findChildren<QLabel*>(u"lbl"_s))
      if (l->property("Index").toInt() == i) return l->text();
    return {};
  }
};

// What each kind's editor offers: the caption of list 0, of the last-year
// and generated-amount labels, and whether the first-year list and the
// last-year box are open.
TEST_F(Editor, CadaClaseConfiguraSusListasYRotulos) {
  struct Caso {
    const char16_t* deduccion;
    bool diferimiento;
    const char16_t* tipo;
    const char16_t* ultimo;  // "" closed
    const char16_t* generado;
    bool primerEjercicio;
  };
  const Caso casos[] = {
      {u"COMPENSACION_BASES", false, u"Normativa", u"", u"Base negativa", false},
      {u"CBP_GR3", false, u"Normativa", u"", u"Base negativa", false},
      {u"DOBLE_IMPOSICION", false, u"Tipo", u"Último ejercicio", u"Generado", false},
      {u"CON_LIMITE", true, u"Normativa", u"Último ejercicio del diferimiento", u"Generado", true},
      {u"SIN_LIMITE", false, u"Normativa", u"Último ejercicio", u"Generado", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString::fromUtf16(c.deduccion).toStdString());
    editar(QString::fromUtf16(c.deduccion), c.diferimiento, 0, [&](frmDeduccionesMNT_G& e) {
      EXPECT_EQ(rotulo(e, 0), QString::fromUtf16(c.tipo));
      EXPECT_EQ(rotulo(e, 5), QString::fromUtf16(c.generado));
      const bool ultimo = !QString::fromUtf16(c.ultimo).isEmpty();
      EXPECT_EQ(e.findChild<QWidget*>(u"edTxt"_s)->isEnabled(), ultimo);
      if (ultimo) {
        EXPECT_EQ(rotulo(e, 4), QString::fromUtf16(c.ultimo));
      }
      EXPECT_EQ(e.cbo(2)->isEnabled(), c.primerEjercicio);
      EXPECT_TRUE(e.cbo(0)->isEnabled());
    });
  }
}

// Double taxation: list 0 sets the row's type, and accepting takes the rule
// from the chosen concept.
TEST_F(Editor, LaDobleImposicionTomaLaNormativaDelConcepto) {
  const ListaPtr lista = editar(u"DOBLE_IMPOSICION"_s, false, 0, [&](frmDeduccionesMNT_G& e) {
    elegir(e, 0, u"N - Doble imposición internacional"_s);
    EXPECT_EQ(e.cbo(1)->count(), 2);
    elegir(e, 1, u"IE01 - Doble imposición internacional (normativa común)"_s);
    elegir(e, 3, u"2000"_s);
    teclear(&e, u"edTxt"_s, 0, u"2010"_s);
    teclear(&e, u"edTxt"_s, 1, u"120"_s);
    pulsar(&e, u"cmd"_s, 0);
    EXPECT_EQ(e.Estado(), 5);
  });
  ASSERT_EQ(lista->lngNumElementos(), 1);
  EXPECT_EQ(lista->strValor(1, u"TIPO"_s), u"N"_s);
  EXPECT_EQ(lista->strValor(1, u"NORMATIVA"_s), u"E"_s);
  EXPECT_EQ(lista->strValor(1, u"CONCEPTO"_s), u"IE01"_s);
  EXPECT_EQ(lista->strValor(1, u"ULTIMO_EJERCICIO"_s), u"2010"_s);
  EXPECT_EQ(lista->strValor(1, u"CLAVE_INSERCION"_s), u"2003123112000001"_s);
  EXPECT_EQ(lista->strValor(1, u"PRIMER_EJERCICIO"_s), u"0"_s);
}

// Deferrals: a chain of single options is chosen down to the first year; the
// same concept and year with another first year is a new row, the same three
// values are refused (message 14); without a first year the concept and year
// alone are refused (message 15).
TEST_F(Editor, LosDuplicadosSeRechazan) {
  entorno().fila(u"DIF_SIN_LIM_LST"_s, u"F"_s, u"SL45"_s, 2001, u"700"_s, {}, 2002);
  entorno().fila(u"DED_SIN_LIM_LST"_s, u"F"_s, u"SL44"_s, 2001, u"700"_s);
  struct Caso {
    bool diferimiento;
    const char16_t* concepto;
    const char16_t* primero;
    const char16_t* mensaje;  // "" accepted
  };
  const Caso casos[] = {
      {true, u"SL45 - Creación de empleo (art. 45)", u"2003", u""},
      {true, u"SL45 - Creación de empleo (art. 45)", u"2002",
       u"Ya hay una deducción con el mismo concepto, ejercicio y primer ejercicio."},
      {false, u"SL44 - Gastos de formación profesional (art. 44)", u"", u"Ya hay una deducción con el mismo concepto y ejercicio."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString::fromUtf16(c.concepto).toStdString());
    interaccion_.limpiar();
    const ListaPtr lista = entorno().lista(c.diferimiento ? u"DIF_SIN_LIM_LST"_s : u"DED_SIN_LIM_LST"_s);
    const qint32 antes = lista->lngNumElementos();
    editar(u"SIN_LIMITE"_s, c.diferimiento, 0, [&](frmDeduccionesMNT_G& e) {
      // One rule only, yet a new row opens with nothing chosen.
      EXPECT_EQ(e.cbo(0)->count(), 1);
      EXPECT_EQ(e.cbo(0)->currentIndex(), -1);
      elegir(e, 0, u"F - Norma Foral 3/1996"_s);
      elegir(e, 1, QString::fromUtf16(c.concepto));
      elegir(e, 3, u"2001"_s);
      if (c.diferimiento) {
        EXPECT_EQ(e.cbo(2)->itemText(0), u"2001"_s);
        elegir(e, 2, QString::fromUtf16(c.primero));
      }
      teclear(&e, u"edTxt"_s, 1, u"50"_s);
      pulsar(&e, u"cmd"_s, 0);
      const QString mensaje = QString::fromUtf16(c.mensaje);
      EXPECT_EQ(e.Estado(), mensaje.isEmpty() ? 5 : 0);
      EXPECT_EQ(interaccion_.textos().join(u'\n'), mensaje);
    });
    EXPECT_EQ(lista->lngNumElementos(), antes + (QString::fromUtf16(c.mensaje).isEmpty() ? 1 : 0));
  }
}

// Accepting refuses an empty list (the focus goes to it) and a row that the
// manager's check rejects (the focus goes to the box of its field); a
// cancelled or closed editor leaves the list untouched.
TEST_F(Editor, AceptarCompruebaLaFila) {
  const ListaPtr lista = editar(u"CON_LIMITE"_s, false, 0, [&](frmDeduccionesMNT_G& e) {
    pulsar(&e, u"cmd"_s, 0);
    EXPECT_EQ(interaccion_.textos().value(0), u"Ha de elegir un valor de la lista: Normativa"_s);
    EXPECT_EQ(QApplication::focusWidget(), e.cbo(0));
    interaccion_.limpiar();
    elegir(e, 0, u"F - Norma Foral 3/1996"_s);
    pulsar(&e, u"cmd"_s, 0);
    EXPECT_EQ(interaccion_.textos().value(0), u"Ha de elegir un valor de la lista: Concepto"_s);
    interaccion_.limpiar();
    elegir(e, 1, u"CL42 - Conservación y mejora del medio ambiente (art. 42)"_s);
    elegir(e, 3, u"1999"_s);
    pulsar(&e, u"cmd"_s, 0);
    EXPECT_EQ(interaccion_.textos().value(0), u"El importe generado ha de ser mayor que cero. "_s);
    EXPECT_TRUE(e.findChildren<QWidget*>(u"edTxt"_s).at(1)->isAncestorOf(QApplication::focusWidget()));
    interaccion_.limpiar();
    teclear(&e, u"edTxt"_s, 1, u"100"_s);
    teclear(&e, u"edTxt"_s, 2, u"150"_s);
    pulsar(&e, u"cmd"_s, 0);
    EXPECT_EQ(interaccion_.textos().value(0), u"El importe aplicado no puede superar al generado. "_s);
    interaccion_.limpiar();
    pulsar(&e, u"cmd"_s, 1);
    EXPECT_EQ(e.Estado(), 6);
  });
  EXPECT_EQ(lista->lngNumElementos(), 0);
  editar(u"CON_LIMITE"_s, false, 0, [&](frmDeduccionesMNT_G& e) {
    elegir(e, 0, u"F - Norma Foral 3/1996"_s);
    e.close();
    EXPECT_EQ(e.Estado(), 0);
  });
  EXPECT_EQ(lista->lngNumElementos(), 0);
}

// With automatic application the applied amount is not typed.
TEST_F(Editor, ConAplicacionAutomaticaNoSeTecleaLoAplicado) {
  entorno().poner(u"DED_COMP_BAS"_s, u"APLICACION"_s, u"a "_s);
  editar(u"COMPENSACION_BASES"_s, false, 0, [&](frmDeduccionesMNT_G& e) {
    EXPECT_FALSE(e.findChildren<QWidget*>(u"edTxt"_s).at(2)->isVisible());
  });
  entorno().poner(u"DED_COMP_BAS"_s, u"APLICACION"_s, u"M"_s);
  editar(u"COMPENSACION_BASES"_s, false, 0, [&](frmDeduccionesMNT_G& e) {
    EXPECT_TRUE(e.findChildren<QWidget*>(u"edTxt"_s).at(2)->isVisible());
  });
}

}  // namespace
}  // namespace quelt::pruebas
