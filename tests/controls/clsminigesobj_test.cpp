/*
 * Checks a store that keeps definitions (objects, their typed properties, defaults and permitted
 * values) apart from the values, which live in a separate ValoresObjeto that the caller passes to
 * each read or write. The fixture defines one object, CTL, with one property of each of four
 * types, and the tests build value sets from it. The store displays nothing: it leaves notices,
 * which a helper takes out and hands to a recorder, so the tests check return values first and
 * titles, texts and icons afterwards. Two parameterised suites cover the conversion of default
 * texts and the writing of values as SQL text.
 */
#include "common/clsminigesobj.h"

#include "common/idiomaactual.h"

#include <gtest/gtest.h>

#include "interacciongrabadora.h"
#include "imprimirqt.h"

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Two of the four properties are mandatory (strNombre and booVisible) and two are optional. Tests
// that count properties, compare their order or validate mandatory data depend on exactly this
// set.
class ObjetoPrueba : public ::testing::Test {
 protected:
  // The object is registered as "ctl" while the properties are added under "CTL", so the fixture
  // itself already relies on names being compared without case.
  void SetUp() override {
    ASSERT_TRUE(store.booAgregarObjeto(u"ctl"_s, u"Control"_s, QString()));
    agregar(u"strNombre"_s, clsMiniGesObj::strTipoString(), true, QString());
    agregar(u"lngIndex"_s, clsMiniGesObj::strTipoLong(), false, u"-1"_s);
    agregar(u"booVisible"_s, clsMiniGesObj::strTipoBoolean(), true, u"S"_s);
    agregar(u"curImporte"_s, clsMiniGesObj::strTipoCurrency(), false, u"12.5"_s);
    grabadora.limpiar();
  }

  // Leaving out separador passes SIN_DEFINIR(), which lets the store pick the separator for the
  // type. An empty string is different: it is kept as an explicit empty separator. The description
  // keeps the spelling of nombre, so strNombre gets "Desc strNombre" even though its key becomes
  // STRNOMBRE.
  bool agregar(const QString& nombre, const QString& tipo, bool obligatorio, const QString& defecto,
               const QString& separador = clsMiniGesObj::SIN_DEFINIR()) {
    QString campo;
    return store.booAgregarPropiedad(u"CTL"_s, nombre, u"Desc "_s + nombre, tipo, obligatorio,
                                     defecto, campo, separador);
  }

  // The boxes the store left, shown as its caller shows them.
  pruebas::InteraccionGrabadora& mostrados() {
    // Taking the notices also empties the store's list, so a second call adds no repeats. The
    // recorder keeps what it was shown, which is why tests can call this several times and still
    // look at first(), last() or the whole list.
    for (const PeticionMensaje& aviso : store.colTomarAvisos()) interaccion().mostrarMensaje(aviso);
    return grabadora;
  }

  // mostrados() returns this object after sending the notices through interaccion(), so it counts
  // on interaccion() reaching this recorder.
  pruebas::InteraccionGrabadora grabadora;
  clsMiniGesObj store;
};

TEST_F(ObjetoPrueba, LosNombresSeComparanSinMayusculasNiBlancos) {
  QString campo;
  // The description is trimmed as well as the names: " d " is read back below as "d".
  EXPECT_TRUE(store.booAgregarPropiedad(u"  CTL "_s, u" extra "_s, u" d "_s,
                                        clsMiniGesObj::strTipoString(), false, QString(), campo));
  EXPECT_EQ(campo, u"EXTRA"_s);  // no field name given: the property's own
  EXPECT_EQ(store.strPropiedadCampoBD(u"ctl"_s, u"extra"_s), u"EXTRA"_s);
  EXPECT_EQ(store.strPropiedadDescripcion(u"ctl"_s, u"EXTRA"_s), u"d"_s);
  EXPECT_EQ(
      store.colPropiedades(u"Ctl"_s),
      QStringList({u"STRNOMBRE"_s, u"LNGINDEX"_s, u"BOOVISIBLE"_s, u"CURIMPORTE"_s, u"EXTRA"_s}));
  // The attribute getters forgive the case only.
  EXPECT_TRUE(store.strPropiedadTipo(u" ctl"_s, u"extra"_s).isEmpty());
  // An exact list of one title also proves that the earlier calls, all successful, left no notice.
  EXPECT_EQ(mostrados().titulos(), QStringList({u"Tipo de Propiedad"_s}));
}

TEST_F(ObjetoPrueba, PropiedadDeUnObjetoSinDefinir) {
  QString campo;
  EXPECT_FALSE(store.booAgregarPropiedad(u"otro"_s, u"p"_s, QString(),
                                         clsMiniGesObj::strTipoString(), false, QString(), campo));
  // The store shows nothing itself; its caller shows both boxes.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // One failed call leaves two notices: the first carries the title of the operation and the last
  // explains the cause, quoting the names in their normalised form (P, OTRO).
  ASSERT_EQ(mostrados().mensajes().size(), 2);
  EXPECT_EQ(mostrados().titulos().first(), u"Agregar Propiedad"_s);
  EXPECT_EQ(mostrados().textos().last(),
            u"Antes de agregar la propiedad 'P', debe crear el objeto 'OTRO'."_s);
  EXPECT_EQ(mostrados().mensajes().last().icono, Icono::Informacion);
}

// Each rejected definition must leave the store as it was. After three failed additions CTL still
// has its four properties, and the repeated object does not replace the empty table name with "T".
TEST_F(ObjetoPrueba, TipoDesconocidoDefectoInconvertibleYNombresRepetidos) {
  EXPECT_FALSE(agregar(u"p1"_s, u"dat"_s, false, QString()));
  EXPECT_EQ(mostrados().textos().last(), u"La propiedad 'P1' tiene un tipo desconocido: 'DAT'."_s);
  EXPECT_FALSE(agregar(u"p2"_s, clsMiniGesObj::strTipoLong(), false, u"abc"_s));
  EXPECT_EQ(mostrados().titulos().last(), u"Agregar Propiedad"_s);
  EXPECT_FALSE(agregar(u"STRNOMBRE"_s, clsMiniGesObj::strTipoLong(), false, QString()));
  // The first definition stands.
  EXPECT_EQ(store.strPropiedadTipo(u"CTL"_s, u"STRNOMBRE"_s), u"STR"_s);
  EXPECT_EQ(store.colPropiedades(u"CTL"_s).size(), 4);
  EXPECT_FALSE(store.booAgregarObjeto(u" CTL "_s, u"otra"_s, u"T"_s));
  EXPECT_EQ(mostrados().titulos().last(), u"Agregar Objeto"_s);
  EXPECT_EQ(store.strObjetoTabla(u"ctl"_s), QString());
}

struct CasoDefecto {
  const char* nombre;
  QString tipo;
  QString textoDefecto;
  QVariant esperado;
  QString separador;  // what the property gets when none is given
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const CasoDefecto& c, std::ostream* os) { *os << c.nombre; }

class Defectos : public ::testing::TestWithParam<CasoDefecto> {};

// Defines the same property twice, once without a separator argument and once with an empty one,
// so that each case checks both the separator chosen for the type and the one kept empty.
TEST_P(Defectos, ElTextoPorDefectoSeConvierteAlTipo) {
  const CasoDefecto& c = GetParam();
  pruebas::InteraccionGrabadora grabadora;
  clsMiniGesObj store;
  store.booAgregarObjeto(u"O"_s, QString(), QString());
  QString campo;
  ASSERT_TRUE(
      store.booAgregarPropiedad(u"O"_s, u"P"_s, QString(), c.tipo, false, c.textoDefecto, campo));
  QString campo2;
  ASSERT_TRUE(store.booAgregarPropiedad(u"O"_s, u"SIN_SEP"_s, QString(), c.tipo, false,
                                        c.textoDefecto, campo2, QString()));
  ValoresObjeto valores;
  // The default text is seen as a typed value only through a created set, so the conversion is
  // checked there and not on the definition.
  ASSERT_TRUE(store.booCrearObjeto(u"o"_s, valores));
  EXPECT_EQ(valores.valor(u"P"_s), c.esperado);
  EXPECT_EQ(store.strPropiedadSeparadorBD(u"O"_s, u"P"_s), c.separador);
  EXPECT_EQ(store.strPropiedadSeparadorBD(u"O"_s, u"SIN_SEP"_s), QString());  // stays empty
  EXPECT_TRUE(store.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Blanks around a number or a boolean are ignored (" -1 " gives -1, " x " gives true), but a text
// default keeps them (" a "). An empty default becomes 0, false or a zero amount. Text and boolean
// get a quote as separator, while long and amount get none. "12.5" is read with a point as decimal
// mark and equals 1250 hundredths.
INSTANTIATE_TEST_SUITE_P(
    Tipos, Defectos,
    ::testing::Values(
        CasoDefecto{"LongVacio", u"LNG"_s, QString(), QVariant(qint32(0)), QString()},
        CasoDefecto{"LongMenosUno", u"lng"_s, u" -1 "_s, QVariant(qint32(-1)), QString()},
        CasoDefecto{"BooleanoS", u"BOO"_s, u"s"_s, QVariant(true), u"'"_s},
        CasoDefecto{"BooleanoXConBlancos", u"BOO"_s, u" x "_s, QVariant(true), u"'"_s},
        CasoDefecto{"BooleanoSMayuscula", u"BOO"_s, u"S"_s, QVariant(true), u"'"_s},
        CasoDefecto{"BooleanoFalse", u"BOO"_s, u"False"_s, QVariant(false), u"'"_s},
        CasoDefecto{"BooleanoN", u"BOO"_s, u"N"_s, QVariant(false), u"'"_s},
        CasoDefecto{"BooleanoVacio", u"BOO"_s, QString(), QVariant(false), u"'"_s},
        CasoDefecto{"TextoSinRecortar", u"STR"_s, u" a "_s, QVariant(u" a "_s), u"'"_s},
        CasoDefecto{"ImporteVacio", u"CUR"_s, QString(), QVariant::fromValue(Moneda()), QString()},
        CasoDefecto{"ImporteConFraccion", u"CUR"_s, u"12.5"_s,
                    QVariant::fromValue(Moneda::desdeCentimos(1250)), QString()}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ObjetoPrueba, CrearObjetoDejaSoloLosDefectosEnOrden) {
  ValoresObjeto valores;
  // A leftover entry shows that creating an object replaces the contents of the set instead of
  // adding to them.
  valores.agregar(u"BASURA"_s, 1);
  ASSERT_TRUE(store.booCrearObjeto(u" ctl "_s, valores));
  EXPECT_EQ(valores.nombres(),
            QStringList({u"STRNOMBRE"_s, u"LNGINDEX"_s, u"BOOVISIBLE"_s, u"CURIMPORTE"_s}));
  // Failure empties the set too, so a caller cannot go on working with the values of the previous
  // object.
  EXPECT_FALSE(store.booCrearObjeto(u"nada"_s, valores));
  EXPECT_TRUE(valores.isEmpty());
  EXPECT_EQ(mostrados().titulos().first(), u"Crear Objeto"_s);
  EXPECT_EQ(mostrados().textos().last(), u"No se encuentra la definición del objeto 'NADA'"_s);
}

TEST_F(ObjetoPrueba, LosValoresSeLeenYEscribenConSuTipo) {
  ValoresObjeto valores;
  store.booCrearObjeto(u"CTL"_s, valores);
  // The same method name writes when it gets a fourth argument and reads when it does not. Each
  // write moves its entry to the end, so writing all four in definition order brings the set back
  // to that order, with STRNOMBRE first again.
  store.strValor(valores, u"ctl"_s, u"strnombre"_s, u"cmd"_s);
  store.lngValor(valores, u"CTL"_s, u"LNGINDEX"_s, 3);
  store.booValor(valores, u"CTL"_s, u"BOOVISIBLE"_s, false);
  store.curValor(valores, u"CTL"_s, u"CURIMPORTE"_s, Moneda::desdeCentimos(-705));
  EXPECT_EQ(store.strValor(valores, u"CTL"_s, u" strNombre "_s), u"cmd"_s);
  EXPECT_EQ(store.lngValor(valores, u"CTL"_s, u"lngIndex"_s), 3);
  EXPECT_FALSE(store.booValor(valores, u"CTL"_s, u"booVisible"_s));
  EXPECT_EQ(store.curValor(valores, u"CTL"_s, u"curImporte"_s), Moneda::desdeCentimos(-705));
  // Replacing a value moves it to the end.
  EXPECT_EQ(valores.nombres().first(), u"STRNOMBRE"_s);
  store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s, u"otro"_s);
  EXPECT_EQ(valores.nombres().last(), u"STRNOMBRE"_s);
  EXPECT_TRUE(mostrados().mensajes().isEmpty());
}

TEST_F(ObjetoPrueba, ElTipoEquivocadoNoTocaNada) {
  ValoresObjeto valores;
  store.booCrearObjeto(u"CTL"_s, valores);
  store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s, u"cmd"_s);
  // The type is checked against the definition before the set is touched: "cmd" survives and the
  // entry keeps its place. Reading with the wrong type gives 0 and leaves a notice.
  store.lngValor(valores, u"CTL"_s, u"STRNOMBRE"_s, 5);
  EXPECT_EQ(mostrados().textos().last(),
            u"El tipo de la propiedad 'STRNOMBRE' del objeto 'CTL' es 'STR' pretende utilizarla "
            u"como 'LNG'"_s);
  EXPECT_EQ(mostrados().mensajes().last().icono, Icono::Ninguno);
  EXPECT_EQ(store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s), u"cmd"_s);
  EXPECT_EQ(valores.nombres().last(), u"STRNOMBRE"_s);
  EXPECT_EQ(store.lngValor(valores, u"CTL"_s, u"STRNOMBRE"_s), 0);
  // Clearing through mostrados() first takes out what the store still holds, here the notices of
  // the failed read just above. Clearing only the recorder would let them turn up in the next
  // check.
  mostrados().limpiar();
  EXPECT_EQ(store.lngValor(valores, u"XX"_s, u"P"_s), 0);
  EXPECT_EQ(mostrados().titulos().first(), u"Tipo Correcto"_s);
  EXPECT_EQ(mostrados().textos().last(), u"El objeto 'XX' no se encuentra definido."_s);
  EXPECT_FALSE(store.booValor(valores, u"CTL"_s, u"NADA"_s));
  EXPECT_EQ(mostrados().textos().last(),
            u"La propiedad 'NADA' del objeto 'CTL' no se encuentra definida."_s);
}

// The property is defined and the type is right, but the set was not created from CTL. A write
// changes only entries that exist, so the set stays empty. The first title tells a failed write
// from a failed read.
TEST_F(ObjetoPrueba, UnConjuntoSinElValorNoLoGana) {
  ValoresObjeto valores;  // never filled
  store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s, u"x"_s);
  EXPECT_TRUE(valores.isEmpty());
  ASSERT_EQ(mostrados().mensajes().size(), 2);
  EXPECT_EQ(mostrados().titulos().first(), u"Property Let strValor"_s);
  EXPECT_EQ(mostrados().textos().last(),
            u"No se encuentra la propiedad 'STRNOMBRE' del objeto 'CTL'."_s);
  mostrados().limpiar();
  EXPECT_TRUE(store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s).isEmpty());
  EXPECT_EQ(mostrados().titulos().first(), u"Property get strValor"_s);
}

struct CasoSql {
  const char* nombre;
  QString propiedad;
  QVariant valor;
  QString esperado;
};

void PrintTo(const CasoSql& c, std::ostream* os) { *os << c.nombre; }

// Joins the fixture that defines CTL with GoogleTest's parameter interface, so every case starts
// from a fresh store.
class TextoSql : public ObjetoPrueba, public ::testing::WithParamInterface<CasoSql> {};

TEST_P(TextoSql, CadaTipoSeEscribeASuManera) {
  const CasoSql& c = GetParam();
  ValoresObjeto valores;
  store.booCrearObjeto(u"CTL"_s, valores);
  // The default goes first, so the case's value is the only entry under that name. It is put in
  // directly, bypassing the typed setters, and therefore under the normalised upper-case name.
  valores.quitar(c.propiedad);
  valores.agregar(c.propiedad, c.valor);
  EXPECT_EQ(store.strValorSQL(valores, u" ctl "_s, c.propiedad.toLower()), c.esperado);
  EXPECT_TRUE(mostrados().mensajes().isEmpty());
}

// False becomes an empty text, not "N". Text is trimmed and comes without its separator quotes.
// Amounts use a point, no thousands mark and no trailing zeros: 123450 hundredths give "1234.5"
// and -7 units give "-7".
INSTANTIATE_TEST_SUITE_P(
    Tipos, TextoSql,
    ::testing::Values(CasoSql{"BooleanoVerdadero", u"BOOVISIBLE"_s, QVariant(true), u"S"_s},
                      CasoSql{"BooleanoFalso", u"BOOVISIBLE"_s, QVariant(false), QString()},
                      CasoSql{"EnteroNegativo", u"LNGINDEX"_s, QVariant(qint32(-42)), u"-42"_s},
                      CasoSql{"TextoRecortado", u"STRNOMBRE"_s, QVariant(u"  ab  "_s), u"ab"_s},
                      CasoSql{"ImporteEntero", u"CURIMPORTE"_s,
                              QVariant::fromValue(Moneda::desdeUnidades(-7)), u"-7"_s},
                      CasoSql{"ImporteConFraccion", u"CURIMPORTE"_s,
                              QVariant::fromValue(Moneda::desdeCentimos(123450)), u"1234.5"_s}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A blank text and a long equal to 0 count as missing, whereas false is a valid answer for a
// boolean. The optional properties are not reported.
TEST_F(ObjetoPrueba, ValidacionDeObligatorios) {
  agregar(u"lngObligatorio"_s, clsMiniGesObj::strTipoLong(), true, QString());
  ValoresObjeto valores;
  store.booCrearObjeto(u"CTL"_s, valores);
  store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s, u"   "_s);
  store.booValor(valores, u"CTL"_s, u"BOOVISIBLE"_s, false);  // never missing
  // The old entry must disappear: validation starts the list afresh, whether it ends in errors or
  // not.
  ColErrores errores{{u"viejo"_s, QString(), QString()}};
  EXPECT_FALSE(store.booValidarDatosObligatorios(u"CTL"_s, valores, errores));
  ASSERT_EQ(errores.size(), 2);
  EXPECT_EQ(errores[0].campo, u"STRNOMBRE"_s);
  EXPECT_EQ(errores[0].descripcion, u"Desc strNombre"_s);
  EXPECT_EQ(errores[1].campo, u"LNGOBLIGATORIO"_s);
  for (const ErrorObjeto& e : errores) EXPECT_EQ(e.error, u"Falta dato obligatorio."_s);
  EXPECT_TRUE(mostrados().mensajes().isEmpty());

  store.strValor(valores, u"CTL"_s, u"STRNOMBRE"_s, u"x"_s);
  store.lngValor(valores, u"CTL"_s, u"LNGOBLIGATORIO"_s, 1);
  EXPECT_TRUE(store.booValidarDatosObligatorios(u"CTL"_s, valores, errores));
  EXPECT_TRUE(errores.isEmpty());

  // A property with no entry at all is a different failure from missing data: it also leaves a
  // notice, where the missing data above was reported only through errores.
  valores.quitar(u"LNGOBLIGATORIO"_s);
  EXPECT_FALSE(store.booValidarDatosObligatorios(u"CTL"_s, valores, errores));
  EXPECT_EQ(mostrados().titulos().last(), u"Validar Datos Obligatorios"_s);
}

TEST_F(ObjetoPrueba, ValoresPosiblesYErrores) {
  EXPECT_TRUE(store.booAgregarValorPosible(u"CTL"_s, u"STRNOMBRE"_s, u"A"_s, u"Primero"_s));
  // The value is the key, so a second "A" is refused even with another description, and "Primero"
  // stays.
  EXPECT_FALSE(store.booAgregarValorPosible(u"CTL"_s, u"STRNOMBRE"_s, u"A"_s, u"Otra vez"_s));
  EXPECT_TRUE(mostrados().textos().last().startsWith(u"Agregar Valor  (A,Otra vez).\n"_s));
  ColValoresPosibles* lista = store.colValoresPosibles(u"ctl"_s, u"strnombre"_s);
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->size(), 1);
  EXPECT_EQ(lista->first().descripcion, u"Primero"_s);
  // An unknown property gives a null pointer, so callers must check the result before using the
  // list.
  EXPECT_EQ(store.colValoresPosibles(u"CTL"_s, u"NADA"_s), nullptr);

  mostrados().limpiar();
  store.MostrarError(u"Titulo"_s, {u"C"_s, u"Nombre"_s, u"Falta dato obligatorio."_s});
  // Without a description the "Campo" line is dropped. The field code "C" is not used in its
  // place.
  store.MostrarError(u"Titulo"_s, {u"C"_s, QString(), u"Otro"_s});
  EXPECT_EQ(mostrados().textos(),
            QStringList({u"Campo: Nombre\nError: Falta dato obligatorio."_s, u"Error: Otro"_s}));
  EXPECT_EQ(mostrados().titulos(), QStringList({u"Titulo"_s, u"Titulo"_s}));
}

// The store's boxes are read in the language current when they are left.
TEST_F(ObjetoPrueba, LosAvisosVanEnElIdiomaActual) {
  struct Caso {
    const char* idioma;
    QStringList titulos;
    QStringList textos;
  };
  // The three notices follow the order of the two failing calls below: creating an unknown object
  // leaves a titled one and an untitled one, and repeating CTL leaves the third.
  const Caso casos[] = {
      {"CAS",
       {u"Crear Objeto"_s, QString(), u"Agregar Objeto"_s},
       {u"Llamada a procedimiento o argumento no válidos"_s, u"No se encuentra la definición del objeto 'NADA'"_s,
        u"Esta clave ya está asociada con un elemento de esta colección"_s}},
      {"EUS",
       {u"Objektua sortu"_s, QString(), u"Objektua gehitu"_s},
       {u"Prozedura-dei edo argumentu baliogabea"_s, u"Ez da aurkitzen 'NADA' objektuaren definizioa"_s,
        u"Gako hau bilduma honetako elementu batekin lotuta dago jada"_s}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    establecerIdiomaActual(QString::fromLatin1(c.idioma));
    mostrados().limpiar();
    ValoresObjeto valores;
    EXPECT_FALSE(store.booCrearObjeto(u"nada"_s, valores));
    EXPECT_FALSE(store.booAgregarObjeto(u"CTL"_s, QString(), QString()));
    EXPECT_EQ(mostrados().textos(), c.textos);
    EXPECT_EQ(mostrados().titulos(), c.titulos);
  }
  // The language is set outside the store and would outlast this test, while the other tests
  // compare Spanish texts. The loop uses only EXPECT checks, so this line is reached even when one
  // fails.
  establecerIdiomaActual(u"CAS"_s);
}

}  // namespace
