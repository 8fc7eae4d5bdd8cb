#include "entornodeducciones.h"

#include "common/reloj.h"
#include "controls/edtext.h"
#include "pages/deductions/frmdeducciones_g.h"
#include "pages/deductions/frmdeduccionesmnt_g.h"
#include "sibling/coleccionregistros.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class Relacion : public PruebaDeducciones {
 protected:
  // The collection a caller hands the list page: the declaration's own
  // master records and a copy of its working record.
  std::shared_ptr<ColeccionRegistros> coleccion(const QStringList& maestros) {
    auto c = std::make_shared<ColeccionRegistros>();
    c->Agregar(entorno().registro(u"LIQ_CUO_EFE_G"_s)->objCopia(0));
    for (const QString& m : maestros) c->Agregar(entorno().registro(m));
    return c;
  }
  // Opens the list page as a caller does and runs `accion` on it.
  void abrirRelacion(const QString& deduccion, bool diferimiento, const std::shared_ptr<ColeccionRegistros>& c,
                     std::function<void(frmDeducciones_G&)> accion) {
    bool visto = false;
    cuandoSeMuestre<frmDeducciones_G>(frmDeducciones_G::kVentana, [&](frmDeducciones_G& p) {
      visto = true;
      accion(p);
      if (p.Estado() == 4) pulsar(&p, u"cmd"_s, 3);
    });
    entorno().Ejecutar(u"DEDUCCIONES"_s, TipoAccion::PanDeduccion, -1, QString(), deduccion, diferimiento, c);
    EXPECT_TRUE(visto);
  }
  static QString texto(QWidget* w, const QString& nombre, int indice) {
    for (QLabel* l : w->findChildren<QLabel*>(nombre))
      if (l->property("Index").toInt() == indice) return l->text();
    return u"(no hay)"_s;
  }
  static QStringList filasVistas(frmDeducciones_G& p) {
    QStringList filas;
    for (int i = 0; i < p.lsv()->topLevelItemCount(); ++i) {
      QStringList columnas;
      for (int c = 0; c < p.lsv()->columnCount(); ++c) columnas.append(p.lsv()->topLevelItem(i)->text(c));
      filas.append(columnas.join(u'|'));
    }
    return filas;
  }
};

// What the page shows for each kind: its title, whether it offers the limit
// box, the automatic-application switch and the patrimonial panel.
TEST_F(Relacion, CadaClaseMuestraSuTituloYSusControles) {
  struct Caso {
    const char16_t* deduccion;
    bool diferimiento;
    const char16_t* maestro;
    const char16_t* titulo;
    bool limite;
    bool automatico;
    bool patrimonial;
  };
  const Caso casos[] = {
      {u"COMPENSACION_BASES", false, u"DED_COMP_BAS", u"Compensación de bases imponibles negativas", true, true, false},
      {u"DOBLE_IMPOSICION", false, u"DED_DOB_IMP", u"Deducciones por doble imposición", false, true, false},
      {u"CON_LIMITE", false, u"DED_CON_LIM", u"Deducciones con límite sobre la cuota", false, true, false},
      {u"CON_LIMITE", true, u"DIF_CON_LIM", u"Diferimientos de deducciones con límite sobre la cuota", false, false,
       false},
      {u"SIN_LIMITE", true, u"DIF_SIN_LIM", u"Diferimientos de deducciones sin límite sobre la cuota", false, false,
       false},
      {u"CBP_GR1", false, u"DED_COMP_BAS_GR1",
       u"Compensación de bases imponibles negativas: grupo 1 (bases general y especial)", true, true, true},
      {u"CBP_GR4", false, u"DED_COMP_BAS_GR4", u"Compensación de bases imponibles negativas: grupo 4 (base especial)",
       true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString::fromUtf16(c.maestro).toStdString());
    const auto registros = coleccion({QString::fromUtf16(c.maestro), u"LIQ_CUO_EFE_PATR"_s});
    const qint32 antes = registros->lngNumElementos();
    abrirRelacion(QString::fromUtf16(c.deduccion), c.diferimiento, registros, [&](frmDeducciones_G& p) {
      EXPECT_EQ(texto(&p, u"lblTitulo"_s, 0), QString::fromUtf16(c.titulo));
      EXPECT_EQ(p.findChild<QWidget*>(u"edText"_s)->isVisible(), c.limite);
      EXPECT_EQ(p.findChild<QCheckBox*>(u"chk"_s)->isVisible(), c.automatico);
      EXPECT_EQ(p.findChild<QWidget*>(u"ssPnlPatrimonial"_s)->isVisible(), c.patrimonial);
      EXPECT_TRUE(registros->booExiste(u"DED_TEMPORAL"_s));
      // No rows: count 0 and nothing to change or delete.
      EXPECT_EQ(texto(&p, u"lblNumero"_s, 0), u"0"_s);
      EXPECT_FALSE(p.findChildren<QWidget*>(u"cmd"_s).at(1)->isEnabled());
      EXPECT_FALSE(p.findChildren<QWidget*>(u"cmd"_s).at(2)->isEnabled());
    });
    // Salir: accepted, and the caller's collection as it was.
    EXPECT_EQ(registros->lngNumElementos(), antes);
    EXPECT_FALSE(registros->booExiste(u"DED_TEMPORAL"_s));
  }
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Chooses entry `i` of list `lista` of the row editor, as a click does.
void elegir(frmDeduccionesMNT_G& editor, int lista, int i) { editor.cbo(lista)->setCurrentIndex(i); }

QStringList textos(QComboBox* c) {
  QStringList t;
  for (int i = 0; i < c->count(); ++i) t.append(c->itemText(i));
  return t;
}

// A user's road on the list of negative bases: three rows added through the
// row editor, one changed, one deleted after answering no and then yes; the
// totals, the count and the selection follow each step, and every change is
// in the declaration's own list.
TEST_F(Relacion, LasFilasSeAnadenCambianYBorranEnLaListaDeLaDeclaracion) {
  entorno().poner(u"COR_G"_s, u"C00"_s, u"6000"_s);
  entorno().CalcularDeclaracion();
  const auto registros = coleccion({u"DED_COMP_BAS"_s});
  struct Nueva {
    int normativa;  // entry of list 0: 0 Tarvena's rules (F), 1 the common territory's (E)
    const char16_t* ano;
    const char16_t* generado;
  };
  const Nueva nuevas[] = {{0, u"2001", u"5000"}, {1, u"1999", u"2500,50"}, {0, u"2002", u"1000"}};
  abrirRelacion(u"COMPENSACION_BASES"_s, false, registros, [&](frmDeducciones_G& p) {
    for (const Nueva& n : nuevas) {
      bool editado = false;
      cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
        editado = true;
        EXPECT_EQ(e.windowTitle(), u"Compensación de bases imponibles negativas"_s);
        EXPECT_EQ(textos(e.cbo(0)), (QStringList{u"F - Normativa foral"_s, u"E - Normativa común"_s}));
        EXPECT_EQ(e.cbo(0)->currentIndex(), -1);
        // The rule's only concept is chosen at once; then the years.
        elegir(e, 0, n.normativa);
        EXPECT_EQ(e.cbo(1)->count(), 1);
        EXPECT_EQ(e.cbo(1)->currentIndex(), 0);
        EXPECT_EQ(e.cbo(3)->itemText(0), u"1988"_s);
        EXPECT_FALSE(e.cbo(2)->isEnabled());
        elegir(e, 3, e.cbo(3)->findText(QString::fromUtf16(n.ano)));
        teclear(&e, u"edTxt"_s, 1, QString::fromUtf16(n.generado));
        pulsar(&e, u"cmd"_s, 0);
        EXPECT_EQ(e.Estado(), 5);
      });
      pulsar(&p, u"cmd"_s, 0);
      EXPECT_TRUE(editado);
      // The new row is selected.
      EXPECT_EQ(p.intFilaSeleccionada(), p.lsv()->topLevelItemCount());
    }
    EXPECT_EQ(texto(&p, u"lblNumero"_s, 0), u"3"_s);
    EXPECT_EQ(filasVistas(p), (QStringList{u"Bases imponibles negativas|2001|5.000,00||5.000,00"_s,
                                           u"Bases imponibles negativas (normativa común)|1999|2.500,50||2.500,50"_s,
                                           u"Bases imponibles negativas|2002|1.000,00||1.000,00"_s}));
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 0), u"8.500,50 "_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 3), u"6.000,00 "_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 4), u"6.000,00 "_s);

    // The second row, changed: its key lists cannot be changed, its amounts can.
    p.lsv()->setCurrentItem(p.lsv()->topLevelItem(1));
    cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
      for (int i = 0; i < 4; ++i) EXPECT_FALSE(e.cbo(i)->isEnabled()) << i;
      EXPECT_EQ(e.cbo(0)->currentText(), u"E - Normativa común"_s);
      EXPECT_EQ(e.cbo(3)->currentText(), u"1999"_s);
      teclear(&e, u"edTxt"_s, 2, u"2000"_s);
      pulsar(&e, u"cmd"_s, 0);
      EXPECT_EQ(e.Estado(), 5);
    });
    pulsar(&p, u"cmd"_s, 1);
    EXPECT_EQ(p.intFilaSeleccionada(), 2);
    EXPECT_EQ(filasVistas(p).value(1), u"Bases imponibles negativas (normativa común)|1999|2.500,50|2.000,00|500,50"_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 4), u"4.000,00 "_s);

    // Deleting the first row: "no" keeps it; "yes" removes it and selects
    // the row that followed it.
    p.lsv()->setCurrentItem(p.lsv()->topLevelItem(0));
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::No);
    pulsar(&p, u"cmd"_s, 2);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.textos().value(0),
              u"Va a borrar de la relación el elemento:\r\n\r\n => Bases imponibles negativas - 2001\r\n\r\n¿Desea borrarlo?"_s);
    EXPECT_EQ(interaccion_.titulos().value(0), u"Compensación de bases imponibles negativas"_s);
    EXPECT_EQ(p.lsv()->topLevelItemCount(), 3);
    interaccion_.limpiar();
    interaccion_.responder(Respuesta::Si);
    pulsar(&p, u"cmd"_s, 2);
    EXPECT_EQ(p.lsv()->topLevelItemCount(), 2);
    EXPECT_EQ(p.intFilaSeleccionada(), 1);
    EXPECT_EQ(p.lsv()->topLevelItem(0)->text(1), u"1999"_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 0), u"3.500,50 "_s);
    interaccion_.limpiar();
  });
  // The rows are the declaration's.
  const ListaPtr filas = entorno().lista(u"DED_COMP_BAS_LST"_s);
  ASSERT_EQ(filas->lngNumElementos(), 2);
  EXPECT_EQ(filas->strValor(1, u"NORMATIVA"_s), u"E"_s);
  EXPECT_EQ(filas->strValor(1, u"CONCEPTO"_s), u"BE01"_s);
  EXPECT_EQ(filas->strValor(1, u"APLICADO"_s), u"2000"_s);
  EXPECT_EQ(filas->strValor(2, u"EJERCICIO"_s), u"2002"_s);
  EXPECT_EQ(entorno().valor(u"DED_COMP_BAS_DAT"_s, u"PENDIENTE"_s), u"1500.5"_s);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Rows added within one second, with the random part of their keys the same
// each time: each new row still gets a key no row of the list has, so it is
// the row selected after the editor, and changing one row changes that row
// alone.
TEST_F(Relacion, LasFilasNuevasDeUnMismoSegundoTienenClavesPropias) {
  struct Parado final : Reloj {
    QDateTime ahora() const override { return QDateTime(QDate(2004, 6, 1), QTime(10, 0)); }
  };
  struct Siempre7 final : Aleatorio {
    int entero(int, int) override { return 7; }
  };
  struct Instalados {
    std::unique_ptr<Reloj> reloj = instalarReloj(std::make_unique<Parado>());
    std::unique_ptr<Aleatorio> azar = instalarAleatorio(std::make_unique<Siempre7>());
    ~Instalados() {
      instalarReloj(std::move(reloj));
      instalarAleatorio(std::move(azar));
    }
  } instalados;
  entorno().poner(u"COR_G"_s, u"C00"_s, u"6000"_s);
  entorno().CalcularDeclaracion();
  const auto registros = coleccion({u"DED_COMP_BAS"_s});
  abrirRelacion(u"COMPENSACION_BASES"_s, false, registros, [&](frmDeducciones_G& p) {
    for (const char16_t* ano : {u"2000", u"2001", u"2002"}) {
      cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
        elegir(e, 0, 0);
        elegir(e, 3, e.cbo(3)->findText(QString::fromUtf16(ano)));
        teclear(&e, u"edTxt"_s, 1, u"100"_s);
        pulsar(&e, u"cmd"_s, 0);
      });
      pulsar(&p, u"cmd"_s, 0);
      EXPECT_EQ(p.intFilaSeleccionada(), p.lsv()->topLevelItemCount()) << QString::fromUtf16(ano).toStdString();
    }
    ASSERT_EQ(p.lsv()->topLevelItemCount(), 3);
    // The second row changed: the first and the third keep their amounts.
    p.lsv()->setCurrentItem(p.lsv()->topLevelItem(1));
    cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
      teclear(&e, u"edTxt"_s, 1, u"250"_s);
      pulsar(&e, u"cmd"_s, 0);
    });
    pulsar(&p, u"cmd"_s, 1);
    EXPECT_EQ(p.intFilaSeleccionada(), 2);
  });
  const ListaPtr filas = entorno().lista(u"DED_COMP_BAS_LST"_s);
  ASSERT_EQ(filas->lngNumElementos(), 3);
  QSet<QString> claves;
  QStringList generados;
  for (qint32 i = 1; i <= 3; ++i) {
    claves.insert(filas->strValor(i, u"CLAVE_INSERCION"_s));
    generados.append(filas->strValor(i, u"GENERADO"_s));
  }
  EXPECT_EQ(claves.size(), 3);
  EXPECT_EQ(generados, (QStringList{u"100"_s, u"250"_s, u"100"_s}));
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// The automatic-application switch: ticked, the kind's maximum is applied
// to the rows, oldest first, and the limit box opens (white); a limit typed
// caps the maximum; unticked, the box is closed (pale yellow) and the amounts
// applied stay as they were.
TEST_F(Relacion, LaAplicacionAutomaticaRepartePorAntiguedadHastaElLimite) {
  entorno().poner(u"COR_G"_s, u"C00"_s, u"7000"_s);
  entorno().fila(u"DED_COMP_BAS_LST"_s, u"F"_s, u"BF01"_s, 2001, u"5000"_s);
  entorno().fila(u"DED_COMP_BAS_LST"_s, u"F"_s, u"BF01"_s, 1998, u"4000"_s);
  entorno().CalcularDeclaracion();
  const auto registros = coleccion({u"DED_COMP_BAS"_s});
  abrirRelacion(u"COMPENSACION_BASES"_s, false, registros, [&](frmDeducciones_G& p) {
    auto* limite = p.findChild<edText*>(u"edText"_s);
    EXPECT_FALSE(limite->Enabled());
    EXPECT_EQ(limite->BackColor(), 0xC0FFFFu);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 1), u" "_s);
    pulsar(&p, u"chk"_s, 0);
    EXPECT_EQ(entorno().valor(u"DED_COMP_BAS"_s, u"APLICACION"_s), u"A"_s);
    EXPECT_TRUE(limite->Enabled());
    EXPECT_EQ(limite->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(filasVistas(p), (QStringList{u"Bases imponibles negativas|2001|5.000,00|3.000,00|2.000,00"_s,
                                           u"Bases imponibles negativas|1998|4.000,00|4.000,00|"_s}));
    teclear(&p, u"edText"_s, 0, u"5000"_s);
    EXPECT_EQ(entorno().valor(u"DED_COMP_BAS"_s, u"LIMITE"_s), u"5000"_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 3), u"5.000,00 "_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 1), u"5.000,00 "_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 4), u" "_s);
    EXPECT_EQ(p.lsv()->topLevelItem(0)->text(3), u"1.000,00"_s);
    pulsar(&p, u"chk"_s, 0);
    EXPECT_EQ(entorno().valor(u"DED_COMP_BAS"_s, u"APLICACION"_s), u"M"_s);
    EXPECT_FALSE(limite->Enabled());
    EXPECT_EQ(p.lsv()->topLevelItem(0)->text(3), u"1.000,00"_s);
  });
  // The whole declaration, recalculated after the page, keeps them.
  EXPECT_EQ(entorno().lista(u"DED_COMP_BAS_LST"_s)->strValor(2, u"APLICADO"_s), u"4000"_s);
  EXPECT_GE(entorno().intCalculos(), 2);
}

// A column click sorts the rows by that column and keeps the selected row
// selected; the popup offers change and delete only with a row selected;
// the list prints as a listing.
TEST_F(Relacion, OrdenarMenuEImprimir) {
  entorno().fila(u"DED_DOB_IMP_LST"_s, u"F"_s, u"IF01"_s, 2002, u"300"_s);
  entorno().fila(u"DED_DOB_IMP_LST"_s, u"F"_s, u"DF01"_s, 1999, u"100"_s);
  entorno().fila(u"DED_DOB_IMP_LST"_s, u"E"_s, u"DE01"_s, 2001, u"200"_s);
  entorno().CalcularDeclaracion();
  abrirRelacion(u"DOBLE_IMPOSICION"_s, false, coleccion({u"DED_DOB_IMP"_s}), [&](frmDeducciones_G& p) {
    p.lsv()->setCurrentItem(p.lsv()->topLevelItem(2));
    p.lsv()->header()->sectionClicked(1);
    QStringList anos;
    for (int i = 0; i < 3; ++i) anos.append(p.lsv()->topLevelItem(i)->text(1));
    EXPECT_EQ(anos, (QStringList{u"1999"_s, u"2001"_s, u"2002"_s}));
    EXPECT_EQ(p.lsv()->currentItem()->text(1), u"2001"_s);
    EXPECT_EQ(entorno().lista(u"DED_DOB_IMP_LST"_s)->strValor(1, u"CONCEPTO"_s), u"DF01"_s);
    // The popup: new, change, delete.
    ASSERT_EQ(p.objMenu()->actions().size(), 3);
    p.lsv()->customContextMenuRequested(QPoint(1, 1));
    EXPECT_TRUE(p.objMenu()->actions().at(1)->isEnabled());
    p.objMenu()->hide();
    p.lsv()->clearSelection();
    p.lsv()->customContextMenuRequested(QPoint(1, 1));
    EXPECT_FALSE(p.objMenu()->actions().at(2)->isEnabled());
    p.objMenu()->hide();
    // Change and delete without a row do nothing and say nothing.
    interaccion_.limpiar();
    pulsar(&p, u"cmd"_s, 2);
    p.objMenu()->actions().at(1)->trigger();
    EXPECT_TRUE(interaccion_.mensajes().isEmpty());
    EXPECT_EQ(p.lsv()->topLevelItemCount(), 3);
    pulsar(&p, u"cmdImprimir"_s, -1);
  });
  QFile listado(entorno().strListado());
  EXPECT_TRUE(listado.exists());
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// A row's concept text is the description of the concept it names; a row
// that names none, or one this year's rules do not know, has none, never
// another concept's: in the declaration and in the page's list.
TEST_F(Relacion, UnaFilaSinConceptoNoTomaLaDescripcionDeOtro) {
  struct Caso {
    QString concepto;
    QString descripcion;
  };
  const std::vector<Caso> casos = {{u"DF01"_s, u"Doble imposición interna"_s},
                                   {QString(), QString()},
                                   {u"ZZ99"_s, QString()},
                                   {u"df01"_s, u"Doble imposición interna"_s}};
  for (const Caso& c : casos) entorno().fila(u"DED_DOB_IMP_LST"_s, u"F"_s, c.concepto, 2002, u"100"_s);
  entorno().CalcularDeclaracion();
  const ListaPtr filas = entorno().lista(u"DED_DOB_IMP_LST"_s);
  ASSERT_EQ(filas->lngNumElementos(), static_cast<qint32>(casos.size()));
  for (size_t i = 0; i < casos.size(); ++i)
    EXPECT_EQ(filas->strValor(static_cast<qint32>(i) + 1, u"DES_CONCEPTO"_s), casos[i].descripcion) << i;
  abrirRelacion(u"DOBLE_IMPOSICION"_s, false, coleccion({u"DED_DOB_IMP"_s}), [&](frmDeducciones_G& p) {
    ASSERT_EQ(p.lsv()->topLevelItemCount(), static_cast<int>(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i)
      EXPECT_EQ(p.lsv()->topLevelItem(static_cast<int>(i))->text(0), casos[i].descripcion) << i;
  });
}

// In a patrimonial company double taxation is not applied automatically;
// group 1 shows its two bases, the special one typed on the page.
TEST_F(Relacion, LaSociedadPatrimonial) {
  entorno().poner(u"REG_FIS"_s, u"SOC_PATR"_s, u"1"_s);
  abrirRelacion(u"DOBLE_IMPOSICION"_s, false, coleccion({u"DED_DOB_IMP"_s}), [&](frmDeducciones_G& p) {
    EXPECT_FALSE(p.findChild<QCheckBox*>(u"chk"_s)->isVisible());
  });
  entorno().poner(u"DED_COMP_BAS_GR1"_s, u"LIMITE"_s, u"900"_s);
  entorno().poner(u"DED_COMP_BAS_GR1"_s, u"APLICACION"_s, u"A"_s);
  entorno().fila(u"DED_COMP_BAS_GR1_LST"_s, u"F"_s, u"BF01"_s, 2001, u"1000"_s);
  entorno().CalcularDeclaracion();
  const auto registros = coleccion({u"DED_COMP_BAS_GR1"_s, u"LIQ_CUO_EFE_PATR"_s});
  abrirRelacion(u"CBP_GR1"_s, false, registros, [&](frmDeducciones_G& p) {
    auto* lista = p.lsv();
    auto* panel = p.findChild<QWidget*>(u"ssPnlPatrimonial"_s);
    EXPECT_LE(lista->geometry().bottom(), panel->geometry().top());
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 5), u"900,00"_s);
    teclear(&p, u"edText"_s, 1, u"250"_s);
    EXPECT_EQ(entorno().valor(u"DED_COMP_BAS_GR1"_s, u"LIQ_APLICADO_ESPECIAL"_s), u"250"_s);
    EXPECT_EQ(texto(&p, u"lblImporte"_s, 5), u"650,00"_s);
  });
}

// The patrimonial panel of the negative bases of group 1 shows, beside what
// each base takes, the most it may take: the general base before that
// compensation and the special base, as the patrimonial liquidation has them.
TEST_F(Relacion, LaSociedadPatrimonialMuestraLosLimitesDeCadaBase) {
  entorno().poner(u"REG_FIS"_s, u"SOC_PATR"_s, u"1"_s);
  entorno().poner(u"COR_G"_s, u"C00"_s, u"6000"_s);
  entorno().poner(u"GAN_PER_SUP_PATR"_s, u"C05"_s, u"2000"_s);
  entorno().poner(u"DED_COMP_BAS_GR1"_s, u"LIMITE"_s, u"900"_s);
  entorno().poner(u"DED_COMP_BAS_GR1"_s, u"APLICACION"_s, u"A"_s);
  entorno().fila(u"DED_COMP_BAS_GR1_LST"_s, u"F"_s, u"BF01"_s, 2001, u"1000"_s);
  entorno().CalcularDeclaracion();
  EXPECT_EQ(entorno().valor(u"LIQ_CUO_EFE_PATR"_s, u"TOPE_COMP_NEG_ANT_GEN"_s), u"6000"_s);
  EXPECT_EQ(entorno().valor(u"LIQ_CUO_EFE_PATR"_s, u"TOPE_COMP_NEG_ANT_ESP"_s), u"2000"_s);
  abrirRelacion(u"CBP_GR1"_s, false, coleccion({u"DED_COMP_BAS_GR1"_s, u"LIQ_CUO_EFE_PATR"_s}),
                [&](frmDeducciones_G& p) {
                  EXPECT_EQ(texto(&p, u"lblImporte"_s, 5), u"900,00"_s);
                  EXPECT_EQ(texto(&p, u"lblImporte"_s, 6), u"6.000,00"_s);
                  EXPECT_EQ(texto(&p, u"lblImporte"_s, 7), u"2.000,00"_s);
                });
  // Not patrimonial any more: nothing left to compensate in either base.
  entorno().poner(u"REG_FIS"_s, u"SOC_PATR"_s, u"0"_s);
  entorno().CalcularDeclaracion();
  EXPECT_EQ(entorno().valor(u"LIQ_CUO_EFE_PATR"_s, u"TOPE_COMP_NEG_ANT_GEN"_s), QString());
  EXPECT_EQ(entorno().valor(u"LIQ_CUO_EFE_PATR"_s, u"TOPE_COMP_NEG_ANT_ESP"_s), QString());
}

// The page in Basque: the title of the kind and the controls' captions.
TEST_F(Relacion, EnEuskera) {
  entorno().objServidorAplicaciones()->strIdioma(u"EUS"_s);
  abrirRelacion(u"SIN_LIMITE"_s, false, coleccion({u"DED_SIN_LIM"_s}), [&](frmDeducciones_G& p) {
    EXPECT_EQ(texto(&p, u"lblTitulo"_s, 0), u"Kuotaren gaineko mugarik gabeko kenkariak"_s);
    EXPECT_EQ(texto(&p, u"lbl"_s, 0), u"Kenkari kopurua"_s);
    EXPECT_EQ(p.findChildren<QPushButton*>(u"cmd"_s).at(3)->text(), u"&Irten"_s);
  });
  entorno().objServidorAplicaciones()->strIdioma(u"CAS"_s);
}

}  // namespace
}  // namespace quelt::pruebas
