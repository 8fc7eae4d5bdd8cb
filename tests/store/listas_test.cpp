// The lists of the list pages as the carry-over from last year leaves them,
// on the program's own definitions and template: last year's tables of
// administrators, holdings, establishments and partners become the rows the
// pages show, their flags read as marks, and saving writes them back under
// the columns of earlier years' files.

#include "common/rutas.h"
#include "doblesalmacen.h"
#include "entornoalmacen.h"
#include "interacciongrabadora.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "store/clsgestordeclaraciones.h"

#include <gtest/gtest.h>

#include <QDir>

namespace quelt::pruebas {
namespace {

using namespace Qt::StringLiterals;

// Collects one field down the rows in list order, so a test compares contents and order at once.
QStringList valores(const ListaPtr& lista, const QString& campo) {
  QStringList r;
  for (const RegistroPtr& f : lista->colElementos()) r.append(f->strValor(campo));
  return r;
}

// Joins the two halves a list passes through: the catalogue, which makes the new file from last
// year's, and the server with the definitions, which DatosDeclaracion is given to load that file.
class ListasTraspasadas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(entorno.valido());
    ASSERT_TRUE(catalogo.booInicializar(2003));
    servidor.Inicializar();
    // The path and the read-only mode are set before the database opens, and the definitions are
    // loaded once it is open.
    servidor.objBDLectura().strRuta(entorno.definiciones());
    servidor.objBDLectura().booSoloLectura(true);
    ASSERT_TRUE(servidor.objBDLectura().booAbrir());
    ASSERT_TRUE(servidor.CargarDefiniciones(u"DECLARACION"_s));
  }

  // Members are built in this order and destroyed in reverse, so the folder tree exists before
  // catalogo takes its work folder and outlives it. carpetaPrograma() here is the free function,
  // not the method of entorno.
  EntornoAlmacen entorno{carpetaPrograma()};
  InteraccionGrabadora grabadora;
  std::shared_ptr<ServiciosPrueba> servicios = std::make_shared<ServiciosPrueba>();
  clsGestorDeclaraciones catalogo{entorno.carpetaTrabajoPrograma(), servicios};
  ServidorAplicaciones servidor;
};

// Follows rows from last year's file through the carry-over, the page lists and back to disk. The
// rows differ in their flags, to show which of them become marks.
TEST_F(ListasTraspasadas, LasListasDelAnoAnteriorLleganALasPaginas) {
  // Last year's declaration: its list tables with last year's columns and
  // flags.
  const QString base = QDir(entorno.datosAnterior()).filePath(u"EMPRESA1.MDB"_s);
  const auto fila = [&](const QString& tabla, const Fila& f) { return insertarFila(base, tabla, f); };
  ASSERT_TRUE(entorno.crearDeclaracion(base, {{1, u"B11111111"_s}, {2, u"EMPRESA UNO"_s}}, true));
  // The template's own tables are swapped for ones with last year's four columns; ESTABLECIMIENTOS
  // and SOCIOS keep the template's.
  for (const QString& t : {u"ADMINISTRADORES"_s, u"PARTICIPACIONESB1"_s, u"PARTICIPACIONESB2"_s}) {
    ASSERT_TRUE(ejecutarEn(base, u"DROP TABLE %1"_s.arg(t)));
    ASSERT_TRUE(ejecutarEn(base, u"CREATE TABLE %1 (CLAVE_INSERCION TEXT, NIF TEXT, APEL_NOM TEXT, EXTRANJERO TEXT)"_s.arg(t)));
  }
  ASSERT_TRUE(fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A1"_s}, {u"NIF"_s, u"12345678Z"_s},
                                          {u"APEL_NOM"_s, u"ZUBIA, MIREN"_s}, {u"EXTRANJERO"_s, u"N"_s}}));
  ASSERT_TRUE(fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A2"_s}, {u"NIF"_s, u"X1234567L"_s},
                                          {u"APEL_NOM"_s, u"DUPONT, JEAN"_s}, {u"EXTRANJERO"_s, u"S"_s}}));
  ASSERT_TRUE(fila(u"PARTICIPACIONESB1"_s, {{u"CLAVE_INSERCION"_s, u"B1"_s}, {u"NIF"_s, u"A58818501"_s},
                                            {u"APEL_NOM"_s, u"ARANTZA, S.A."_s}}));
  // The lower-case s must count as a mark just as S does.
  ASSERT_TRUE(fila(u"PARTICIPACIONESB2"_s, {{u"CLAVE_INSERCION"_s, u"C1"_s}, {u"NIF"_s, u"22222222J"_s},
                                            {u"APEL_NOM"_s, u"GOIKOETXEA, ANDER"_s}, {u"EXTRANJERO"_s, u"s"_s}}));
  ASSERT_TRUE(fila(u"ESTABLECIMIENTOS"_s, {{u"CLAVE_INSERCION"_s, u"E1"_s}, {u"VIA"_s, u"MAYOR"_s},
                                           {u"ARR_EXTRANJERO"_s, u"S"_s}}));
  // BASE 50 is there to be reset: the page list shows 0.
  ASSERT_TRUE(fila(u"SOCIOS"_s, {{u"CLAVE_INSERCION"_s, u"S1"_s}, {u"NIF"_s, u"44444444A"_s},
                                 {u"SOC_PAR"_s, u"URIARTE, NEREA"_s}, {u"PORC_PARTICIP"_s, u"60"_s},
                                 {u"BASE"_s, u"50"_s}}));

  // Mode 1 carries from last year. The model key 0 passed below has no say, since the model comes
  // from this header: 200 with type N.
  CabeceraDeclaracion entrada;
  entrada.strModelo = u"200"_s;
  entrada.strTipoModelo = u"N"_s;
  entrada.strFichero = u"EMPRESA1.MDB"_s;
  QString nombre, modelo;
  ASSERT_TRUE(catalogo.booNuevaDeclaracion(1, 0, rutaPrograma(base), nombre, modelo, &entrada))
      << grabadora.textos().join(u'\n').toStdString();
  const QString nueva = QDir(entorno.datos()).filePath(nombre);

  ConexionBD conexion;
  conexion.strRuta(nueva);
  ASSERT_TRUE(conexion.booAbrir());
  DatosDeclaracion declaracion(servidor);
  ASSERT_TRUE(declaracion.booCargar(conexion)) << grabadora.textos().join(u'\n').toStdString();
  const RegistroPtr raiz = declaracion.objRegistroRaiz();
  // The administrators are reached through their group record REL_ADM_G; the other lists are
  // looked up by name from the root.
  const ListaPtr administradores = RegistroDatos::objRegistroDeclaracion(raiz, u"REL_ADM_G"_s)->objLista(u"REL_ADM_LST"_s);
  EXPECT_EQ(valores(administradores, u"CLAVE_INSERCION"_s), (QStringList{u"A1"_s, u"A2"_s}));
  EXPECT_EQ(valores(administradores, u"NOMBRE"_s), (QStringList{u"ZUBIA, MIREN"_s, u"DUPONT, JEAN"_s}));
  // The N of the first row becomes an empty text and the S of the second becomes 1.
  EXPECT_EQ(valores(administradores, u"MARCA"_s), (QStringList{QString(), u"1"_s}));
  const ListaPtr participadas = RegistroDatos::objListaDeclaracion(raiz, u"REL_PAR_DEC_LST"_s);
  EXPECT_EQ(valores(participadas, u"CIF"_s), QStringList{u"A58818501"_s});
  EXPECT_EQ(valores(participadas, u"SOC_PAR"_s), QStringList{u"ARANTZA, S.A."_s});
  // booValor counts rows from 1, while the file rows read further down count from 0.
  EXPECT_TRUE(RegistroDatos::objListaDeclaracion(raiz, u"REL_PAR_OTR_LST"_s)->booValor(1, u"MARCA"_s));
  const ListaPtr establecimientos = RegistroDatos::objListaDeclaracion(raiz, u"REL_EST_LST"_s);
  EXPECT_EQ(valores(establecimientos, u"VIA"_s), QStringList{u"MAYOR"_s});
  EXPECT_TRUE(establecimientos->booValor(1, u"MARCA"_s));
  const ListaPtr socios = RegistroDatos::objListaDeclaracion(raiz, u"SOCIOS_LST"_s);
  EXPECT_EQ(valores(socios, u"SOC_PAR"_s), QStringList{u"URIARTE, NEREA"_s});
  EXPECT_EQ(valores(socios, u"BASE"_s), QStringList{u"0"_s});

  // Saved, the marks go back to the columns they came from.
  establecimientos->booValor(1, u"MARCA"_s, false);
  // Row 1 had N and now gets the mark, while row 2 is left alone, so the save is seen both
  // changing a row and keeping one.
  administradores->booValor(1, u"MARCA"_s, true);
  ASSERT_TRUE(declaracion.booGuardar()) << grabadora.textos().join(u'\n').toStdString();
  // The connection is closed before leerFilas opens the file through one of its own.
  conexion.Cerrar();
  // A cleared mark is saved as 0 and a set one as 1; last year's S and N do not come back.
  EXPECT_EQ(leerFilas(nueva, u"ESTABLECIMIENTOS"_s).value(0).value(u"ARR_EXTRANJERO"_s).toString(), u"0"_s);
  EXPECT_EQ(leerFilas(nueva, u"ADMINISTRADORES"_s).value(0).value(u"EXTRANJERO"_s).toString(), u"1"_s);
  EXPECT_EQ(leerFilas(nueva, u"ADMINISTRADORES"_s).value(1).value(u"APEL_NOM"_s).toString(), u"DUPONT, JEAN"_s);
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
