#include "declaration_window/logic/accesospaginas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "pages/template/logic/lectordisenos.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/definicionpantalla.h"
#include "sibling/servidoraplicaciones.h"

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

// A summary page and the pages its "..." buttons open name disjoint records,
// so accepting the summary never writes over what a detail page accepted.
TEST(DisenosDelPrograma, UnResumenYSusDetallesNoCompartenRegistros) {
  pruebas::InteraccionGrabadora interaccion;
  ServidorAplicaciones servidor;
  servidor.Inicializar();
  servidor.objBDLectura().strRuta(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s));
  ASSERT_TRUE(servidor.objBDLectura().booAbrir());
  ASSERT_TRUE(servidor.CargarDefiniciones(u"DECLARACION"_s));
  LectorDisenos lector(servidor.objBDLectura());
  QSqlQuery q(servidor.objBDLectura().objBaseDatos());
  ASSERT_TRUE(q.exec(u"SELECT PANTALLA FROM DefPantallas WHERE TIPO = 'RESUMEN'"_s));
  QStringList compartidos;
  int detalles = 0;
  while (q.next()) {
    const QString resumen = q.value(0).toString();
    const DefPantallaPtr propio = servidor.objDefPantalla(resumen);
    ASSERT_TRUE(propio) << resumen.toStdString();
    for (const ControlDiseno* boton : lector.objDiseno(resumen).colBotonesDetalle()) {
      // Pages of other parts of the program may not be built yet.
      if (!lector.booExisteDiseno(boton->strPantalla)) continue;
      const DefPantallaPtr detalle = servidor.objDefPantalla(boton->strPantalla);
      ASSERT_TRUE(detalle) << boton->strPantalla.toStdString();
      ++detalles;
      for (const QString& r : detalle->colRegistros())
        if (propio->colRegistros().contains(r, Qt::CaseInsensitive))
          compartidos << u"%1 and %2: %3"_s.arg(resumen, boton->strPantalla, r);
    }
  }
  EXPECT_GT(detalles, 0);
  EXPECT_TRUE(compartidos.isEmpty()) << compartidos.join(u'\n').toStdString();
}

}  // namespace
