// The print engine as start-up leaves it: its masters checked, not loaded.
// The check refuses what the load could not read, with the load's own
// messages; the first operation that needs the masters loads them, and
// when that load fails (a fault in the rows of any of the four tables)
// the operation fails with its messages, as does every later one.

#include "entornoimpresion.h"

#include "output/print_engine/clsimpresion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Carga = EntornoImpresion::Carga;

struct CasoIlegible {
  const char* nombre;
  QStringList sql;
  const char* nombrado;  // what the message names
};

class MaestroIlegible : public ::testing::TestWithParam<CasoIlegible> {};

TEST_P(MaestroIlegible, LaComprobacionFallaConLosMensajesDeLaCarga) {
  const CasoIlegible& c = GetParam();
  EntornoImpresion comprobado(c.sql, Carga::Comprobados);
  EntornoImpresion cargado(c.sql, Carga::Cargados);
  EXPECT_FALSE(comprobado.booCargado());
  EXPECT_FALSE(cargado.booCargado());
  ASSERT_FALSE(comprobado.interaccion().mensajes().isEmpty());
  EXPECT_EQ(comprobado.interaccion().titulos(), cargado.interaccion().titulos());
  EXPECT_EQ(comprobado.interaccion().textos(), cargado.interaccion().textos());
  EXPECT_TRUE(comprobado.interaccion().textos().join(u'\n').contains(QString::fromUtf8(c.nombrado)))
      << comprobado.interaccion().textos().join(u'\n').toStdString();
  // Nothing the application server noticed is left to show again.
  EXPECT_FALSE(comprobado.servidor().booHayAvisos());
}

INSTANTIATE_TEST_SUITE_P(
    PrimerUso, MaestroIlegible,
    ::testing::Values(
        CasoIlegible{"SinTablaDeCasillas", {u"DROP TABLE PARTIDAS_MAESTRO"_s}, "PARTIDAS_MAESTRO"},
        CasoIlegible{"SinTablaDeMaestros", {u"DROP TABLE LST_MAESTRO"_s}, "LST_MAESTRO"},
        CasoIlegible{"SinTablaDeApartados", {u"DROP TABLE APARTADOS_PDF"_s}, "APARTADOS_PDF"},
        CasoIlegible{"SinTablaDeTraducciones", {u"DROP TABLE TRADUCCION_REGISTROS"_s}, "TRADUCCION_REGISTROS"},
        // Tables that are there but cannot be read.
        CasoIlegible{"MaestroIlegible",
                     {u"DROP TABLE LST_MAESTRO"_s, u"CREATE VIEW LST_MAESTRO AS SELECT * FROM PERDIDA"_s},
                     "no such table: main.PERDIDA"},
        CasoIlegible{"CasillasIlegibles",
                     {u"DROP TABLE PARTIDAS_MAESTRO"_s, u"CREATE VIEW PARTIDAS_MAESTRO AS SELECT * FROM PERDIDA"_s},
                     "PARTIDAS_MAESTRO"},
        // A column the reading filters or orders on was renamed.
        CasoIlegible{"SinColumnaDelModelo", {u"ALTER TABLE LST_MAESTRO RENAME COLUMN MODELO TO MODELO_ANTES"_s},
                     "no such column: MODELO"},
        CasoIlegible{"SinColumnaDelOrden", {u"ALTER TABLE LST_MAESTRO RENAME COLUMN PARTIDA TO PARTIDA_ANTES"_s},
                     "no such column: PARTIDA"},
        CasoIlegible{"SinAccesoALasCasillas", {u"DELETE FROM DefAccesoBD WHERE ACCESO = 'PARTIDAS_MAESTRO'"_s},
                     "PARTIDAS_MAESTRO"},
        CasoIlegible{"SinDefinicionDelMaestro", {u"DELETE FROM DefRegistros WHERE REGISTRO = 'LST_MAESTRO'"_s},
                     "LST_MAESTRO"},
        // The two small tables are only found readable too, with the
        // filter their reading uses.
        CasoIlegible{"ApartadosIlegibles",
                     {u"DROP TABLE APARTADOS_PDF"_s, u"CREATE VIEW APARTADOS_PDF AS SELECT * FROM PERDIDA"_s},
                     "no such table: main.PERDIDA"},
        CasoIlegible{"SinColumnaDelModeloEnApartados",
                     {u"ALTER TABLE APARTADOS_PDF RENAME COLUMN MODELO TO MODELO_ANTES"_s}, "no such column: MODELO"},
        CasoIlegible{"SinAccesoALosApartados", {u"DELETE FROM DefAccesoBD WHERE ACCESO = 'APARTADOSPDF'"_s},
                     "APARTADOSPDF"},
        CasoIlegible{"TraduccionesIlegibles",
                     {u"DROP TABLE TRADUCCION_REGISTROS"_s,
                      u"CREATE VIEW TRADUCCION_REGISTROS AS SELECT * FROM PERDIDA"_s},
                     "no such table: main.PERDIDA"},
        CasoIlegible{"SinDefinicionDeLasTraducciones",
                     {u"DELETE FROM DefRegistros WHERE REGISTRO = 'TRADUCCION_REGISTROS'"_s}, "TRADUCCION_REGISTROS"}),
    [](const ::testing::TestParamInfo<CasoIlegible>& info) { return std::string(info.param.nombre); });

// Damage only the whole load finds: start-up goes on, and the first use
// of the masters, whichever it is, fails with the load's message; so does
// the next one, without loading them again.
struct CasoCargaFallida {
  const char* nombre;
  QStringList sql;
  const char* mensaje;
};

struct Uso {
  const char* nombre;
  std::function<bool(EntornoImpresion&)> bien;  // whether the operation succeeded
};

const Uso kUsos[] = {
    {"fichero", [](EntornoImpresion& e) { return e.booGenerar(e.nuevaDeclaracion(u"200"_s)); }},
    {"porPartida", [](EntornoImpresion& e) { return e.porPartida(u"200"_s, 20052) != nullptr; }},
    {"porContador", [](EntornoImpresion& e) { return e.porContador(u"200N"_s, 20001) != nullptr; }},
    {"generable", [](EntornoImpresion& e) { return e.generable(u"200"_s, u"N"_s, u"BAL_200"_s); }},
};

class CargaFallida : public ::testing::TestWithParam<CasoCargaFallida> {};

TEST_P(CargaFallida, CadaUsoFallaConElMensajeDeLaCarga) {
  const CasoCargaFallida& c = GetParam();
  const QString mensaje = QString::fromUtf8(c.mensaje);
  for (const Uso& primero : kUsos) {
    SCOPED_TRACE(primero.nombre);
    EntornoImpresion e(c.sql, Carga::Comprobados);
    ASSERT_TRUE(e.booCargado()) << e.interaccion().textos().join(u'\n').toStdString();
    EXPECT_TRUE(e.interaccion().mensajes().isEmpty());
    EXPECT_FALSE(primero.bien(e));
    ASSERT_EQ(e.interaccion().textos().size(), 1) << e.interaccion().textos().join(u'\n').toStdString();
    EXPECT_TRUE(e.interaccion().textos().first().contains(mensaje)) << e.interaccion().textos().first().toStdString();
    for (const Uso& despues : kUsos) {
      SCOPED_TRACE(despues.nombre);
      e.interaccion().limpiar();
      EXPECT_FALSE(despues.bien(e));
      EXPECT_EQ(e.interaccion().textos().size(), 1) << e.interaccion().textos().join(u'\n').toStdString();
      EXPECT_TRUE(e.interaccion().textos().value(0).contains(mensaje));
    }
    // No print-data file was written.
    EXPECT_TRUE(e.bytes().isEmpty());
    EXPECT_FALSE(e.servidor().booHayAvisos());
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrimerUso, CargaFallida,
    ::testing::Values(
        CasoCargaFallida{"ContadorRepetido",
                         {u"DROP INDEX IF EXISTS ux_PARTIDAS_MAESTRO"_s,
                          u"INSERT INTO PARTIDAS_MAESTRO (CONTADOR, PARTIDA, TIPODECLARACION) VALUES (20001, 0, 'N')"_s},
                         "El contador 20001 aparece dos veces en la tabla PARTIDAS_MAESTRO."},
        CasoCargaFallida{"NumeroRepetidoEnUnTipo",
                         {u"INSERT INTO PARTIDAS_MAESTRO (CONTADOR, PARTIDA, TIPODECLARACION) VALUES (99001, 20001, 'n')"_s},
                         "La casilla 20001 del tipo de declaración 'N' aparece dos veces"},
        CasoCargaFallida{"ApartadoDeTipoErroneo",
                         {u"INSERT INTO APARTADOS_PDF (MODELO, TIPO, APARTADO) VALUES ('200', 'Q', 'S1')"_s},
                         "Apartado de tipo erróneo en la tabla APARTADOS_PDF: Modelo '200', Tipo='Q'."},
        CasoCargaFallida{"ApartadoRepetidoTrasLosComodines",
                         {u"INSERT INTO APARTADOS_PDF (MODELO, TIPO, APARTADO) VALUES ('*', 'N', 'bal_200')"_s},
                         "El apartado 'bal_200' aparece dos veces para el modelo '200' del Tipo 'N'"},
        CasoCargaFallida{"TraduccionRepetida",
                         {u"INSERT INTO TRADUCCION_REGISTROS (DEFINICION, CAMPO) VALUES ('detalle_di', 'OTRA')"_s},
                         "El nombre 'detalle_di' aparece dos veces en la tabla TRADUCCION_REGISTROS."}),
    [](const ::testing::TestParamInfo<CasoCargaFallida>& info) { return std::string(info.param.nombre); });

// The look-ups of the running program answer as those of an engine whose
// masters were loaded beforehand, and the masters are loaded once.
TEST(PrimerUso, LasBusquedasDanLoMismoQueConLosMaestrosCargados) {
  EntornoImpresion antes;
  EntornoImpresion alUsar({}, Carga::Comprobados);
  ASSERT_TRUE(antes.booCargado());
  ASSERT_TRUE(alUsar.booCargado()) << alUsar.interaccion().textos().join(u'\n').toStdString();
  EXPECT_FALSE(alUsar.impresion().objMaestro(u"200N"_s));
  struct Busqueda {
    const char* modelo;
    qint32 partida;
  };
  const Busqueda busquedas[] = {{"200", 20052}, {"200A", 20052}, {"200B", 20052}, {"201", 20052},
                                {"200", 1},     {"201", 99999}};
  for (const Busqueda& b : busquedas) {
    SCOPED_TRACE(b.modelo + std::to_string(b.partida));
    const RegistroPtr esperada = antes.porPartida(QString::fromLatin1(b.modelo), b.partida);
    const RegistroPtr hallada = alUsar.porPartida(QString::fromLatin1(b.modelo), b.partida);
    ASSERT_EQ(hallada != nullptr, esperada != nullptr);
    if (esperada) {
      for (const QString& campo : {u"MODELO"_s, u"APARTADO"_s, u"PARTIDA"_s, u"CONTADOR"_s, u"NOMBRE"_s, u"CAMPO"_s,
                                   u"TIPO"_s})
        EXPECT_EQ(hallada->strValor(campo), esperada->strValor(campo)) << campo.toStdString();
    }
  }
  EXPECT_EQ(alUsar.interaccion().textos(), antes.interaccion().textos());
  // The masters of the first look-up serve every later one.
  const ListaPtr maestro = alUsar.impresion().objMaestro(u"200N"_s);
  ASSERT_TRUE(maestro);
  EXPECT_EQ(maestro->lngNumElementos(), antes.impresion().objMaestro(u"200N"_s)->lngNumElementos());
  EXPECT_TRUE(alUsar.generable(u"200"_s, u"N"_s, u"BAL_200"_s));
  ASSERT_TRUE(alUsar.booGenerar(alUsar.nuevaDeclaracion(u"201"_s)));
  EXPECT_EQ(alUsar.impresion().objMaestro(u"200N"_s), maestro);
}

}  // namespace
}  // namespace quelt::pruebas
