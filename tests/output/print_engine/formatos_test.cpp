// The two layouts the build installs in the program folder: the print-data
// layout has every record type and field the print-data file is written
// with, the error log's has its field TIPO_ERROR.

#include "rutas.h"

#include "common/rutas.h"
#include "output/print_engine/camposimpresion.h"
#include "sibling/gestorficheros.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The layouts the build installs in the program folder.
TEST(FormatosInstalados, ElDeImpresionTieneCadaCampoQueSeEscribeYElDeErroresSuTipo) {
  GestorFicheros entrada;
  ASSERT_TRUE(entrada.booCargarFormato(rutaPrograma(QDir(carpetaPrograma()).filePath(u"MODIMP/_TAB/F_ENT_200.TXT"_s))));
  const auto [tipo, campo] = objCampoQueFalta(entrada);
  EXPECT_TRUE(tipo.isEmpty()) << (tipo + u'.' + campo).toStdString();
  // Every record type of the file is told apart by its first field.
  for (const QString& t : entrada.colTiposRegistro()) EXPECT_EQ(entrada.strTipoLinea(entrada.strNuevaLinea(t)), t);
  GestorFicheros errores;
  ASSERT_TRUE(errores.booCargarFormato(rutaPrograma(QDir(carpetaPrograma()).filePath(u"MODIMP/_TAB/F_LOG_200.TXT"_s))));
  QString linea = errores.strNuevaLinea(QString());
  ASSERT_TRUE(errores.booEscribirCampo(linea, u"GRV"_s, u"TIPO_ERROR"_s, u"LOG"_s));
  EXPECT_EQ(errores.strLeerCampo(linea, u"TIPO_ERROR"_s).trimmed(), u"GRV"_s);
  for (const char* c : {"FECHA_HORA", "CODIGO", "TEXTO"}) EXPECT_TRUE(errores.objRegistro({})->objCampo(QString::fromLatin1(c)));
}

}  // namespace
}  // namespace quelt::pruebas
