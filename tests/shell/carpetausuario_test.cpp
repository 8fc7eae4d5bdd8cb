// The default installation keeps its declarations in the user's data
// folder: building the program again (its folder removed and laid out anew)
// finds them where they were.

#include "programaprueba.h"
#include "rutas.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kModelo200 = 1;  // the wizard's option of model 200

class CarpetaUsuario : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    ASSERT_TRUE(datos_.isValid());
    habiaDatos_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    datosAnterior_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(datos_.path()));
    ASSERT_TRUE(copiarIni());
  }
  void TearDown() override {
    ProgramaPrueba::TearDown();
    if (habiaDatos_)
      qputenv("XDG_DATA_HOME", datosAnterior_);
    else
      qunsetenv("XDG_DATA_HOME");
  }

  // The program INI as the build writes it for a new program folder: a
  // ready local installation working in the user's data folder.
  bool copiarIni() const {
    QFile ini(QDir(programa_).filePath(u"QUELT_2003.ini"_s));
    return ini.open(QIODevice::WriteOnly) &&
           ini.write("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nCarpetaRed=\r\nCarpetaUsuario=S\r\n") > 0;
  }

  QString carpetaDeDatos() const { return QDir(datos_.path()).filePath(u"quelt2003"_s); }

  QTemporaryDir datos_;
  bool habiaDatos_ = false;
  QByteArray datosAnterior_;
};

TEST_F(CarpetaUsuario, LasDeclaracionesSiguenAhiTrasConstruirElProgramaDeNuevo) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = rutaNativa(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text());
  EXPECT_TRUE(fichero.startsWith(carpetaDeDatos() + u'/')) << fichero.toStdString();
  EXPECT_TRUE(QFile::exists(fichero));
  EXPECT_TRUE(QFile::exists(QDir(carpetaDeDatos()).filePath(u"QUELTW03.MDB"_s)));
  cerrarDeclaracion(ventana);
  arranque_->TerminarAplicacion();
  arranque_.reset();

  // The build folder removed and built again.
  ASSERT_TRUE(QDir(programa_).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(programa_));
  ASSERT_TRUE(copiarPrograma(programa_) && copiarIni());
  ASSERT_FALSE(QDir(programa_).entryList(QDir::Files).filter(u".S03"_s, Qt::CaseInsensitive).size());

  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(rutaNativa(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text()), fichero);
}

}  // namespace
}  // namespace quelt::pruebas
