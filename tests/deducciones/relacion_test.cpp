/*
 * Opens the deductions list page once per row of a case table and compares the title and the
 * visibility of three controls with that row. The fixture builds the record collection a caller
 * would pass, registers a callback for the moment the page is shown, and then calls the
 * dispatcher, which is what makes the callback run. The same collection is examined while the page
 * is open and again after it has closed, because the page works in it with a temporary record that
 * must not outlive it.
 */
#include "entornodeducciones.h"

#include "controls/edtext.h"
#include "pages/deductions/frmdeducciones_g.h"
#include "pages/deductions/frmdeduccionesmnt_g.h"
#include "sibling/coleccionregistros.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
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
    // The working record goes in as a copy, so changes made through the collection do not reach
    // the declaration's own record. The masters go in as the declaration's records themselves.
    auto c = std::make_shared<ColeccionRegistros>();
    c->Agregar(entorno().registro(u"LIQ_CUO_EFE_G"_s)->objCopia(0));
    for (const QString& m : maestros) c->Agregar(entorno().registro(m));
    return c;
  }
  // Opens the list page as a caller does and runs `accion` on it.
  void abrirRelacion(const QString& deduccion, bool diferimiento, const std::shared_ptr<ColeccionRegistros>& c,
                     std::function<void(frmDeducciones_G&)> accion) {
    // The callback has to be registered before Ejecutar is called, since the flag is read as soon
    // as that call returns. Without the flag, a page that never appeared would pass with none of
    // its checks run.
    bool visto = false;
    cuandoSeMuestre<frmDeducciones_G>(frmDeducciones_G::kVentana, [&](frmDeducciones_G& p) {
      visto = true;
      accion(p);
      // The button is pressed only while the state is still 4, so an action that has already moved
      // the page out of that state does not get a second press.
      if (p.Estado() == 4) pulsar(&p, u"cmd"_s, 3);
    });
    entorno().Ejecutar(u"DEDUCCIONES"_s, 5, -1, QString(), deduccion, diferimiento, c);
    EXPECT_TRUE(visto);
  }
  static QString texto(QWidget* w, const QString& nombre, int indice) {
    // Several labels can share one object name, so the Index property picks among them. The
    // fallback text makes a missing label show up as a plain mismatch.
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
  // The flag matters as much as the key: CON_LIMITE expects DED_CON_LIM with false and DIF_CON_LIM
  // with true, and the second expects the automatic switch hidden.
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
    // Taken before the page opens, as the baseline for the comparison after it closes.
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
  // One check after the loop covers every case, because the recorder gathers texts for the whole
  // test.
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
