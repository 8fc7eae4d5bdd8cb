#include "declaration_window/logic/accesospaginas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "pages/template/logic/lectordisenos.h"
#include "rutas.h"
#include "sibling/conexionbd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// The page layouts of the program's definitions, as page families add them:
// every section page's layout builds, and its window is the one the openers
// give its key.
TEST(DisenosDelPrograma, CadaPaginaSeConstruyeYSuClaveDaSuVentana) {
  pruebas::InteraccionGrabadora interaccion;
  ConexionBD bd;
  bd.strRuta(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
  bd.booSoloLectura(true);
  ASSERT_TRUE(bd.booAbrir());
  AccesosPaginas accesos;
  ASSERT_TRUE(accesos.booCargar(bd));
  LectorDisenos lector(bd);
  QSqlQuery q(bd.objBaseDatos());
  ASSERT_TRUE(q.exec(u"SELECT PANTALLA, FORMULARIO, TIPO FROM DefPantallas"_s));
  QStringList faltas;
  while (q.next()) {
    const QString clave = q.value(0).toString();
    const QString ventana = q.value(1).toString();
    const QString tipo = q.value(2).toString().trimmed().toUpper();
    if (tipo == u"VENTANA" || !lector.booExisteDiseno(clave)) continue;
    interaccion.limpiar();
    if (lector.objDiseno(clave).booVacio()) faltas << interaccion.textos();
    QString deLaTabla = accesos.strVentana(AccesosPaginas::Tabla::Apartado, clave);
    if (deLaTabla.isEmpty()) deLaTabla = accesos.strVentana(AccesosPaginas::Tabla::Lista, clave);
    if (!deLaTabla.isEmpty() && !ventana.isEmpty() && deLaTabla.compare(ventana, Qt::CaseInsensitive) != 0)
      faltas << u"%1: shown in %2, but the openers give %3"_s.arg(clave, ventana, deLaTabla);
  }
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

}  // namespace
