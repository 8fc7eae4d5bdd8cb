// The print masters as start-up loads them: the box look-ups by number and
// by counter, the printable sections, and the masters that fail the load.

#include "entornoimpresion.h"

#include "output/print_engine/clsimpresion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// One look-up in the masters and the row, or the warning, it must give. The same shape serves both
// ways of searching, and porPartida decides how modelo and numero are understood.
struct CasoBusqueda {
  const char* nombre;
  bool porPartida;    // by printed number (with a model code) or by counter (with a master key)
  // A model code such as 200 or 200B when searching by printed number, and a master key such as
  // 200N when searching by counter. The two are not interchangeable: 200 is not a key.
  const char* modelo;
  int numero;
  const char* registro;  // "" when nothing is found
  const char* campo;
  const char* mensaje;   // the start of the message shown when nothing is found
};

// The cases read the masters without changing them, so they use the shared fixture with its
// generated definitions.
class Busqueda : public PruebaImpresion, public ::testing::WithParamInterface<CasoBusqueda> {};

TEST_P(Busqueda, DaLaFilaDelMaestroOAvisa) {
  const CasoBusqueda& c = GetParam();
  // Clears what earlier work may have left, because both branches below check the messages of this
  // look-up alone.
  entorno().interaccion().limpiar();
  const QString modelo = QString::fromUtf8(c.modelo);
  const RegistroPtr fila = c.porPartida ? entorno().porPartida(modelo, c.numero)
                                        : entorno().porContador(modelo, c.numero);
  if (*c.registro) {
    ASSERT_TRUE(fila) << entorno().interaccion().textos().join(u'\n').toStdString();
    EXPECT_EQ(fila->strValor(u"NOMBRE"_s), QString::fromUtf8(c.registro));
    EXPECT_EQ(fila->strValor(u"CAMPO"_s), QString::fromUtf8(c.campo));
    // The row must bring its description as well as the names that locate the box, so an
    // incomplete row does not pass.
    EXPECT_FALSE(fila->strValor(u"DES_CAS"_s).isEmpty());
    EXPECT_TRUE(entorno().interaccion().mensajes().isEmpty());
  } else {
    EXPECT_FALSE(fila);
    // A failed look-up warns exactly once, even when it goes through two steps, from the number to
    // the counter and from there to the master.
    ASSERT_EQ(entorno().interaccion().mensajes().size(), 1);
    EXPECT_TRUE(entorno().interaccion().textos().first().startsWith(QString::fromUtf8(c.mensaje)))
        << entorno().interaccion().textos().first().toStdString();
  }
}

// The boxes of the generated definitions (definitions/casillas/): a box's
// printed number is its counter unless the dictionary gives another.
INSTANTIATE_TEST_SUITE_P(
    Maestros, Busqueda,
    ::testing::Values(
        CasoBusqueda{"Modelo200PorNumero", true, "200", 20001, "ING_EXP_200", "C00", ""},
        CasoBusqueda{"Modelo200PorContador", false, "200N", 20007, "ING_EXP_200", "TOTAL", ""},
        CasoBusqueda{"Modelo200Balance", true, "200", 20064, "INMOV_INMAT_200", "TOTAL", ""},
        CasoBusqueda{"Modelo201PorNumero", true, "201", 30005, "ACTIVO_201", "C04", ""},
        CasoBusqueda{"Modelo201PorContador", false, "201", 30048, "DISTRIBUCION_201", "C11", ""},
        CasoBusqueda{"UnaCasillaDel201NoEstaEnEl200", false, "200N", 30005, "", "",
                     "No se encuentra el Maestro correspondiente al contador '30005'"},
        CasoBusqueda{"Modelo200BPorNumero", true, "200B", 25001, "ACTIVO_200B", "C00", ""},
        CasoBusqueda{"Modelo200BPorContador", false, "200B", 25101, "DISTRIBUCION_200B", "C18", ""},
        CasoBusqueda{"UnNumeroDelTipoBNoEsDel200", true, "200", 25001, "", "",
                     "No se pudo obtener el Contador de la Partida #25001 del modelo '200'."},
        CasoBusqueda{"Modelo200APorNumero", true, "200A", 21069, "CAPITAL_200A", "C00", ""},
        CasoBusqueda{"Modelo200APorContador", false, "200A", 21106, "ACTIVO_200A", "C00", ""},
        CasoBusqueda{"UnNumeroDelTipoANoEsDel200B", true, "200B", 21069, "", "",
                     "No se pudo obtener el Contador de la Partida #21069 del modelo '200B'."},
        CasoBusqueda{"UnNumeroDelTipoNNoEsDel200A", true, "200A", 20001, "", "",
                     "No se pudo obtener el Contador de la Partida #20001 del modelo '200A'."},
        CasoBusqueda{"El201BuscaEntreLosNPeroEnSuMaestro", true, "201", 20001, "", "",
                     "No se encuentra el Maestro correspondiente al contador '20001'"},
        CasoBusqueda{"UnaCasillaSinNumero", true, "200", 0, "", "", "No se pudo obtener el Contador"},
        CasoBusqueda{"UnContadorQueNoSeImprime", false, "200N", 1, "", "",
                     "No se encuentra el Maestro correspondiente al contador '1'"},
        CasoBusqueda{"ElCodigoDelModeloNoEsUnaClave", false, "200", 20001, "", "",
                     "No se ha cargado el maestro del modelo '200'."}),
    [](const ::testing::TestParamInfo<CasoBusqueda>& info) { return std::string(info.param.nombre); });

// Both ways of searching end in the same object, not in equal copies, so whoever holds the row
// sees the one the engine uses.
TEST_F(PruebaImpresion, LaFilaDelMaestroEsLaMismaParaCadaLlamada) {
  // The accounting-plan import reads the engine's own row.
  const RegistroPtr a = entorno().porPartida(u"200"_s, 20001);
  // The key is in lower case on purpose: upper and lower case are not told apart. 20001 serves as
  // number and as counter because this box has the same value for both.
  const RegistroPtr b = entorno().porContador(u"200n"_s, 20001);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->lngValor(u"CONTADOR"_s), 20001);
}

// A question about one section, and whether that form and type can print it.
struct CasoApartado {
  const char* forma;
  // The declaration type: N, B or A. It is accepted in lower case, and so is the section, as the
  // second case shows.
  const char* tipo;
  const char* apartado;
  bool generable;
};

class Apartado : public PruebaImpresion, public ::testing::WithParamInterface<CasoApartado> {};

// A section that belongs to another form or type, or that does not exist, gives a plain false
// without a message. A warning is kept for a form or type that is unknown, which is checked
// further down.
TEST_P(Apartado, SoloLasSeccionesDeSuFormaYTipo) {
  const CasoApartado& c = GetParam();
  EXPECT_EQ(entorno().generable(QString::fromUtf8(c.forma), QString::fromUtf8(c.tipo),
                                                       QString::fromUtf8(c.apartado)),
            c.generable);
  EXPECT_TRUE(entorno().interaccion().mensajes().isEmpty());
}

// A section is the page that shows its boxes.
INSTANTIATE_TEST_SUITE_P(Maestros, Apartado,
                         ::testing::Values(CasoApartado{"200", "N", "BAL_200", true},
                                           CasoApartado{"200", "n", "inmov_inmat_200", true},
                                           CasoApartado{"200", "B", "BAL_200", false},
                                           CasoApartado{"200", "A", "BAL_200", false},
                                           CasoApartado{"201", "N", "BAL_200", false},
                                           CasoApartado{"201", "N", "BAL_201", true},
                                           CasoApartado{"201", "N", "SUEL_SAL_201", true},
                                           CasoApartado{"200", "N", "BAL_201", false},
                                           CasoApartado{"200", "B", "BAL_200B", true},
                                           CasoApartado{"200", "B", "RENT_FIJA_200B", true},
                                           CasoApartado{"200", "N", "BAL_200B", false},
                                           CasoApartado{"200", "A", "BAL_200A", true},
                                           CasoApartado{"200", "A", "CAPITAL_200A", true},
                                           CasoApartado{"200", "B", "BAL_200A", false},
                                           CasoApartado{"200", "N", "NO_EXISTE", false}));

// Form 202 does not exist, and form 201 has no type A. Both questions answer false like a section
// that cannot be printed, so the message is what tells the caller that the question itself was
// wrong.
TEST_F(PruebaImpresion, UnaFormaOUnTipoQueNoExistenAvisan) {
  EXPECT_FALSE(entorno().generable(u"202"_s, u"N"_s, u"BAL_200"_s));
  EXPECT_FALSE(entorno().generable(u"201"_s, u"A"_s, u"BAL_200"_s));
  EXPECT_EQ(entorno().interaccion().textos(),
            (QStringList{u"No se puede determinar si es generable un apartado para el modelo '202' del Tipo 'N'"_s,
                         u"No se puede determinar si es generable un apartado para el modelo '201' del Tipo 'A'"_s}));
}

// Masters written by hand into a copy of the definitions database: the
// section wildcards and the rows that fail the load.
const QString kBorrarApartados = u"DELETE FROM APARTADOS_PDF"_s;
// Builds the statement that adds one section row. The values go between the quotes as they are, so
// they must not hold a single quote. In the lists of statements kBorrarApartados goes first;
// placed later it would delete the rows just added.
QString apartado(const char* modelo, const char* tipo, const char* seccion) {
  return u"INSERT INTO APARTADOS_PDF (MODELO, TIPO, APARTADO) VALUES ('%1', '%2', '%3')"_s.arg(
      QString::fromUtf8(modelo), QString::fromUtf8(tipo), QString::fromUtf8(seccion));
}

// Each row has its own section name, S1 to S5, so every answer can be traced to the one row that
// causes it. The table is emptied first to keep the generated sections out of the result.
TEST(MaestrosEscritos, LosComodinesSeRepartenPorFormaYTipo) {
  EntornoImpresion e({kBorrarApartados, apartado("*", "B", "S1"), apartado("200", "*", "S2"),
                      apartado("201", "A", "S3"), apartado("-", "N", "S4"), apartado("999", "N", "S5"),
                      apartado("200", "N", "BAL_200")});
  // The rows with "-" and 999 are skipped without failing the load, unlike a row with an unknown
  // type.
  ASSERT_TRUE(e.booCargado()) << e.interaccion().textos().join(u'\n').toStdString();
  EntornoImpresion& i = e;
  // "*" is both forms with type N, whatever its type says.
  EXPECT_TRUE(i.generable(u"200"_s, u"N"_s, u"S1"_s));
  EXPECT_TRUE(i.generable(u"201"_s, u"N"_s, u"S1"_s));
  // The row of S1 says type B, yet asking for type B gives false: with "*" as the form, the type
  // in the row is not used.
  EXPECT_FALSE(i.generable(u"200"_s, u"B"_s, u"S1"_s));
  // With a definite form, "*" as the type does spread over the three types of form 200.
  for (const char* t : {"N", "B", "A"}) EXPECT_TRUE(i.generable(u"200"_s, QString::fromLatin1(t), u"S2"_s));
  EXPECT_FALSE(i.generable(u"201"_s, u"N"_s, u"S2"_s));
  // Form 201 has type N only.
  EXPECT_TRUE(i.generable(u"201"_s, u"N"_s, u"S3"_s));
  // "-" and any other form play no part.
  for (const char* s : {"S4", "S5"}) {
    // The question uses type N, the same type these rows have, so it can only be the form that
    // leaves them out.
    EXPECT_FALSE(i.generable(u"200"_s, u"N"_s, QString::fromLatin1(s)));
    EXPECT_FALSE(i.generable(u"201"_s, u"N"_s, QString::fromLatin1(s)));
  }
  EXPECT_TRUE(e.interaccion().mensajes().isEmpty()) << e.interaccion().textos().join(u'\n').toStdString();
}

// The load reports the wrong row and goes on to the next, so a single bad type does not take the
// other sections away. The result is still a failure, even though S2 can be used.
TEST(MaestrosEscritos, UnTipoErroneoFallaLaCargaPeroLasDemasFilasSeCargan) {
  EntornoImpresion e({kBorrarApartados, apartado("200", "Q", "S1"), apartado("200", "N", "S2")});
  EXPECT_FALSE(e.booCargado());
  EXPECT_EQ(e.interaccion().textos(),
            QStringList{u"Apartado de tipo erróneo en la tabla APARTADOS_PDF: Modelo '200', Tipo='Q'."_s});
  EXPECT_TRUE(e.generable(u"200"_s, u"N"_s, u"S2"_s));
}

struct CasoMaestroRoto {
  const char* nombre;
  // Statements applied to the copy of the database before the masters are loaded, in the order
  // given.
  QStringList sql;
  // A fragment that must appear among the messages of the load. The messages are joined before
  // searching, so its position does not matter and others may come with it.
  const char* mensaje;
};

// Each case needs a database damaged in its own way, so it builds its own environment instead of
// using the fixture's.
class MaestroRoto : public ::testing::TestWithParam<CasoMaestroRoto> {};

TEST_P(MaestroRoto, LaCargaFallaConSuMensaje) {
  EntornoImpresion e(GetParam().sql);
  EXPECT_FALSE(e.booCargado());
  EXPECT_TRUE(e.interaccion().textos().join(u'\n').contains(QString::fromUtf8(GetParam().mensaje)))
      << e.interaccion().textos().join(u'\n').toStdString();
}

// The first case drops the unique index, which would otherwise reject the repeated counter before
// the load could see it. The second uses a new counter, 99001, so only the number 20001 is
// repeated, and its 'n' counts as 'N'. The lower-case 'detalle_di' likewise matches a name already
// there. In the fourth, "*" stands for forms 200 and 201 with type N, and BAL_200 already exists
// for 200 and N: the repetition appears only once the wildcard is spread out.
INSTANTIATE_TEST_SUITE_P(
    MaestrosEscritos, MaestroRoto,
    ::testing::Values(
        CasoMaestroRoto{"ContadorRepetido",
                        {u"DROP INDEX IF EXISTS ux_PARTIDAS_MAESTRO"_s,
                         u"INSERT INTO PARTIDAS_MAESTRO (CONTADOR, PARTIDA, TIPODECLARACION) VALUES (20001, 0, 'N')"_s},
                        "El contador 20001 aparece dos veces en la tabla PARTIDAS_MAESTRO."},
        CasoMaestroRoto{"NumeroRepetidoEnUnTipo",
                        {u"INSERT INTO PARTIDAS_MAESTRO (CONTADOR, PARTIDA, TIPODECLARACION) VALUES (99001, 20001, 'n')"_s},
                        "La casilla 20001 del tipo de declaración 'N' aparece dos veces"},
        CasoMaestroRoto{"TraduccionRepetida",
                        {u"INSERT INTO TRADUCCION_REGISTROS (DEFINICION, CAMPO) VALUES ('detalle_di', 'OTRA')"_s},
                        "El nombre 'detalle_di' aparece dos veces en la tabla TRADUCCION_REGISTROS."},
        CasoMaestroRoto{"SeccionRepetidaTrasLosComodines",
                        {apartado("*", "N", "BAL_200")},
                        "El apartado 'BAL_200' aparece dos veces para el modelo '200' del Tipo 'N'"},
        CasoMaestroRoto{"TablaQueFalta", {u"DROP TABLE LST_MAESTRO"_s}, "LST_MAESTRO"}),
    [](const ::testing::TestParamInfo<CasoMaestroRoto>& info) { return std::string(info.param.nombre); });

// A definition the masters need and the database lacks fails the load: the
// application server's message is among the engine's, once, and nothing
// else is left to show it again.
TEST(MaestrosEscritos, UnaDefinicionQueFaltaLlegaUnaVezConLosMensajesDeLaCarga) {
  // Deletes the definition of the access and not the table itself, so the failure comes from the
  // application server before any row is read.
  EntornoImpresion e({u"DELETE FROM DefAccesoBD WHERE ACCESO = 'LST_MAESTRO'"_s});
  EXPECT_FALSE(e.booCargado());
  EXPECT_EQ(e.interaccion().titulos(), QStringList{u"objDefAccesoBD"_s});
  EXPECT_EQ(e.interaccion().textos(), QStringList{u"No existe la definición de acceso 'LST_MAESTRO'."_s});
  // The warning has passed from the server to the engine's messages. If it were still pending
  // here, it could be shown a second time.
  EXPECT_FALSE(e.servidor().booHayAvisos());
}

// A counter repeated in LST_MAESTRO does not fail the load, unlike one repeated in
// PARTIDAS_MAESTRO: one of the rows wins, and it must be the same one every time.
TEST(MaestrosEscritos, DosFilasDeUnContadorDaLaPrimeraPorSeccionYNumero) {
  // The added row shares counter 20001 with the generated row of field C00, but its section AAA
  // sorts ahead. It is inserted last, so getting C01 back shows that the sorting decides and not
  // the order of insertion.
  EntornoImpresion e({u"INSERT INTO LST_MAESTRO (MODELO, APARTADO, PARTIDA, CONTADOR, NOMBRE, CAMPO, TIPO) "
                      "VALUES ('200N', 'AAA', 5, 20001, 'ING_EXP_200', 'C01', 'IM')"_s,
                      apartado("200", "N", "AAA")});
  ASSERT_TRUE(e.booCargado()) << e.interaccion().textos().join(u'\n').toStdString();
  const RegistroPtr fila = e.porContador(u"200N"_s, 20001);
  ASSERT_TRUE(fila);
  EXPECT_EQ(fila->strValor(u"APARTADO"_s), u"AAA"_s);
  EXPECT_EQ(fila->strValor(u"CAMPO"_s), u"C01"_s);
}

}  // namespace
}  // namespace quelt::pruebas
