// The table of the lines that apply by model and regime: the generator
// refuses a row that names what the page lacks, and on the program's own
// definitions the marks the regimes record does not define read as unset.

#include "entornoliquidacion.h"

#include "rutas.h"

#include "generadordefiniciones.h"
#include "pages/template/pantallaapartado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

struct Defecto {
  const char* nombre;
  const char16_t* fila;     // PANTALLA, CONTROLES, MODELOS, MARCAS, ESTADO
  const char16_t* mensaje;  // the end of the generator's message
};

const Defecto kDefectos[] = {
    {"pantalla", u"NO_HAY\tedText(1)\t200", u": screen NO_HAY is not defined in DefPantallas"},
    {"control", u"COR_G\tedText(99)\t200", u": screen COR_G has no control edText(99)"},
    {"campo", u"COR_G\tCOR_G.NO_HAY\t200", u": screen COR_G has no box bound to COR_G.NO_HAY"},
    {"control_sin_indice", u"COR_G\tSSPanelNoHay\t200", u": screen COR_G has no control SSPanelNoHay"},
    {"control_mal_escrito", u"COR_G\tedText(x)\t200", u": control no válido: edText(x)"},
    {"modelo", u"COR_G\tedText(1)\t202", u": modelo no válido: 202"},
    {"sin_modelo", u"COR_G\tedText(1)\t", u": MODELOS needs a value"},
    {"estado", u"COR_G\tedText(1)\t200\t\t16", u": estado no válido: 16"},
    {"marca", u"COR_G\tedText(1)\t200\tENT PAR", u": marca no válida: ENT PAR"},
};

class LineasDefectuosas : public ::testing::TestWithParam<Defecto> {};

TEST_P(LineasDefectuosas, ElGeneradorLasRechaza) {
  QTemporaryDir dir;
  const QString carpeta = dir.filePath(u"definitions"_s);
  ASSERT_TRUE(copiarDefiniciones(carpeta));
  const QString tabla = carpeta + u"/rules/LINEAS_APLICABLES/liquidacion.tsv"_s;
  QFile f(tabla);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const int lineas = static_cast<int>(f.readAll().count('\n'));
  f.close();
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write((QString::fromUtf16(GetParam().fila) + u'\n').toUtf8());
  f.close();
  const QStringList errores = GeneradorDefiniciones::Comprobar(carpeta);
  const QString esperado =
      u"definitions/rules/LINEAS_APLICABLES/liquidacion.tsv:%1"_s.arg(lineas + 1) + QString::fromUtf16(GetParam().mensaje);
  EXPECT_TRUE(errores.contains(esperado)) << esperado.toStdString() << "\n" << errores.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Filas, LineasDefectuosas, ::testing::ValuesIn(kDefectos),
                         [](const ::testing::TestParamInfo<Defecto>& info) { return info.param.nombre; });

// The program's own definitions: until the regimes page defines its marks,
// they read as unticked, so every line they open stays closed; a mark that
// is defined (the patrimonial company) opens its button.
class DefinicionesPrograma : public Liquidacion {
 protected:
  DefinicionesPrograma() : Liquidacion(u"200"_s, false) {}
};

TEST_F(DefinicionesPrograma, LasMarcasSinDefinirSeLeenSinMarcar) {
  marcar({u"SOC_PATR"_s});
  CalcularDeclaracion();
  abrir(u"COR_G"_s, u"frmCOR_G"_s, [&](PantallaApartado& p) {
    for (int i : {14, 36, 15, 37, 20, 45, 43, 44, 49, 52, 54}) EXPECT_FALSE(booEscribible(p, i)) << i;
    for (int i : {0, 16, 38, 51}) EXPECT_TRUE(booEscribible(p, i)) << i;
    EXPECT_FALSE(booHabilitado(p, u"cmdPantalla"_s, 0));
    EXPECT_TRUE(booHabilitado(p, u"cmdPantalla"_s, 2));
    pulsar(p, u"Cmd"_s, 1);
  });
  EXPECT_TRUE(interaccion.textos().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
