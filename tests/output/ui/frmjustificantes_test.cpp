// The receipts window on the program's definitions: one ticked box per
// receipt line, each 895 twips below the one before, the button and the
// window moved down and made taller by as much.

#include "franjaventana.h"
#include "guionmodal.h"
#include "rutas.h"

#include "output/justificantes.h"
#include "output/ui/frmjustificantes.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

class Justificantes : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_.Inicializar();
    servidor_.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
    ASSERT_TRUE(servidor_.objBDLectura().booAbrir());
  }
  ServidorAplicaciones servidor_;
};

struct Medidas {
  QStringList textos;
  QList<bool> marcadas;
  QList<int> arriba;  // each box's top
  int boton = 0;      // the button's top
  int alto = 0;       // the window's height
  QString titulo, textoBoton;
};

Medidas mostrar(ServidorAplicaciones& servidor, const QStringList& lineas, bool desmarcar = false) {
  Medidas m;
  GuionModal guion({[&](QWidget* d) {
    auto* v = qobject_cast<frmJustificantes*>(d);
    ASSERT_TRUE(v);
    for (int i = 0; i < v->intCasillas(); ++i) {
      m.textos << v->chk(i)->text();
      m.marcadas << v->chk(i)->isChecked();
      m.arriba << v->chk(i)->geometry().top();
      if (desmarcar) v->chk(i)->click();
    }
    m.boton = v->cmd()->geometry().top();
    if (const std::optional<QString> franja = franjaAbajo(*v)) ADD_FAILURE() << franja->toStdString();
    m.alto = v->height();
    m.titulo = v->windowTitle();
    m.textoBoton = v->cmd()->text();
    EXPECT_TRUE(v->cmd()->isDefault());
    v->cmd()->click();
  }});
  frmJustificantes ventana(&servidor);
  ventana.colDatos() = lineas;
  ventana.Mostrar();
  EXPECT_EQ(guion.pasosSinUsar(), 0);
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  return m;
}

TEST_F(Justificantes, CadaJustificanteUnaCasillaMarcadaMasAbajo) {
  // A list of three lines, the first with blanks around it, the second empty.
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(u"SALIDA.TXT"_s);
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("   Impresos en PDF: /tmp/A.PDF  \r\n\r\nFichero para presentar por Internet: /tmp/A.200\r\n");
  }
  QStringList lineas;
  QString error;
  ASSERT_TRUE(booLeerJustificantes(ruta, lineas, error));
  const Medidas una = mostrar(servidor_, lineas.mid(0, 1));
  const Medidas dos = mostrar(servidor_, lineas, true);
  EXPECT_EQ(dos.textos, (QStringList{u"Impresos en PDF: /tmp/A.PDF"_s, u"Fichero para presentar por Internet: /tmp/A.200"_s}));
  EXPECT_EQ(dos.marcadas, (QList<bool>{true, true}));
  EXPECT_EQ(dos.titulo, u"Justificantes"_s);
  EXPECT_EQ(dos.textoBoton, u"&Salir"_s);
  // 180 and 1075 twips; the button from 1200 to 2095; the window 895 taller.
  EXPECT_EQ(dos.arriba, (QList<int>{180 / 15, 1075 / 15}));
  EXPECT_EQ(una.boton, 1200 / 15);
  EXPECT_EQ(dos.boton, 2095 / 15);
  EXPECT_EQ(dos.alto - una.alto, dos.boton - una.boton);
  EXPECT_EQ(una.alto, 1785 / 15);
  // Unticked boxes are never read: showing the list again ticks them all.
  EXPECT_EQ(mostrar(servidor_, lineas).marcadas, (QList<bool>{true, true}));
}

TEST_F(Justificantes, EnEuskera) {
  servidor_.strIdioma(u"EUS"_s);
  const Medidas m = mostrar(servidor_, {u"Inprimakiak PDFn: /tmp/A.PDF"_s});
  EXPECT_EQ(m.titulo, u"Egiaztagiriak"_s);
  EXPECT_EQ(m.textoBoton, u"&Irten"_s);
}

}  // namespace
}  // namespace quelt::pruebas
