/*
 * Runs tables of single keys, Delete presses and pastes, plus a few whole typing sequences,
 * against the input filters of text, number and date boxes. Each case builds a box from a text, a
 * caret position and a selection length, hands it with a record of the allowed data to the filter
 * for that record's type, and compares what comes out. Key and box travel by reference, so a
 * filter can refuse a key by setting it to 0, swap it for another or edit the box itself. Typing
 * comes after filtering, because the typing step gets no record and acts on the key and selection
 * it finds.
 */
#include "common/filtrosteclado.h"

#include <gtest/gtest.h>

#include <variant>

#include "imprimirqt.h"

using namespace quelt;

namespace {

using Registro = std::variant<RegistroTexto, RegistroNumero, RegistroFecha>;

// The key-press filter of the record's data type.
void filtrarPulsacion(const Registro& registro, EstadoCaja& caja, int& tecla) {
  // std::visit instantiates the lambda once per record type, and if constexpr keeps just the call
  // that matches. With a plain if, every call would have to compile for every record type. A type
  // added to Registro without a branch here would still compile, and its keys would pass
  // unfiltered.
  std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, RegistroTexto>) KeyPressTexto(tecla, r, caja);
        if constexpr (std::is_same_v<T, RegistroNumero>) KeyPressNumero(tecla, r, caja);
        if constexpr (std::is_same_v<T, RegistroFecha>) KeyPressFecha(tecla, r, caja);
      },
      registro);
}

// The box's own order: the filter first, then the text box types what is
// left of the key.
void pulsar(const Registro& registro, EstadoCaja& caja, int tecla) {
  // The filter writes to this function's own copy of the key, and TeclearCaracter then reads it.
  // For '.' on "12" in a box with two decimals the copy becomes ',' and "12," is typed; for a
  // refused key it becomes 0 and typing leaves the box alone.
  filtrarPulsacion(registro, caja, tecla);
  TeclearCaracter(tecla, caja);
}

void teclear(const Registro& registro, EstadoCaja& caja, const QString& teclas) {
  // The same box goes through every call, so the caret and selection left by one key decide where
  // the next one lands. A refused key does not stop the sequence.
  for (QChar c : teclas) pulsar(registro, caja, c.unicode());
}

// Enteros 0 sets no limit on the integer part: '9' at position 1 of "123" is inserted and gives
// "1923", while with Enteros 3 it overwrites and gives "193". The limit counts digits alone, so
// "1.234" holds four and "-123" three. With Decimales 0 the decimal separator is refused. Signo
// defaults to true, so just the cases about a forbidden minus pass it.
RegistroNumero numero(qint16 enteros, qint16 decimales, bool signo = true) {
  RegistroNumero r;
  r.Enteros = enteros;
  r.Decimales = decimales;
  r.Signo = signo;
  return r;
}

// The mask gives ten positions, counted from 0, with separators at 2 and 5 and digits elsewhere. A
// record left without a mask refuses digits, which is why FechaSinMascaraRechazaDigitos builds its
// RegistroFecha directly.
RegistroFecha fecha() {
  RegistroFecha r;
  r.Mascara = QStringLiteral("##/##/####");
  return r;
}

// Caracteres picks the accepted characters: in the cases below 0 takes letters and digits, 1
// refuses digits, and 2 takes digits only, refusing control code 22 but still letting backspace
// through. Mayusculas turns 'q' into 'Q' and 'ñ' into 'Ñ', yet leaves a typed 'á' as it is.
RegistroTexto texto(qint16 caracteres, bool mayusculas = false) {
  RegistroTexto r;
  r.Caracteres = caracteres;
  r.Mayusculas = mayusculas;
  return r;
}

// One key pressed on a box in a given state: what becomes of the key, and
// the box after the text box typed it.
struct CasoTecla {
  // Becomes the last part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores; GoogleTest stops the run otherwise.
  const char* nombre;
  Registro registro;
  QString texto;
  // Counted from 0 and standing before the character of that index: 2 in "12,5" is the place just
  // before the comma, 3 the place just after it.
  int selStart;
  int selLength;
  // A character code; 8 is backspace.
  int tecla;
  int teclaEsperada;  // after the filter; 0 = refused
  // May differ from texto even when teclaEsperada is 0: in FechaDigitoYSeparadorJuntos the filter
  // itself leaves "25/" at the start of the box and uses up the key, so that typing does not add
  // the 5 a second time.
  QString textoEsperado;
  // Can also move on a refused key. Backspace at 3 in "12,50" gives 0 and leaves the text whole,
  // but the caret steps back over the comma to 2.
  int cursorEsperado;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CasoTecla. Without it a failed case would be printed as raw bytes.
void PrintTo(const CasoTecla& c, std::ostream* os) { *os << c.nombre; }

class FiltroPulsacion : public ::testing::TestWithParam<CasoTecla> {};

// Calls the filter and the typing step separately instead of through pulsar, so that the key can
// be checked between the two. A failure then shows whether the filter judged the key wrongly or
// the box ended up wrong.
TEST_P(FiltroPulsacion, DejaPasarRechazaYColocaElCursor) {
  const CasoTecla& c = GetParam();
  EstadoCaja caja{c.texto, c.selStart, c.selLength};
  // The parameter is const and the filter writes to the key, so it needs a copy.
  int tecla = c.tecla;
  filtrarPulsacion(c.registro, caja, tecla);
  EXPECT_EQ(tecla, c.teclaEsperada);
  TeclearCaracter(tecla, caja);
  EXPECT_EQ(caja.Text, c.textoEsperado);
  EXPECT_EQ(caja.SelStart, c.cursorEsperado);
}

// An empty date box still holds its separators: ten characters, with slashes at 2 and 5 and spaces
// where the digits go. Digits replace the spaces, so the length stays at ten while typing.
const QString espacioFecha = QStringLiteral("  /  /    ");

// A digit is inserted or overwrites depending on where the caret stands. With three integer
// places, '3' just before the comma of "12,5" is inserted and gives "123,5", but '9' at position 0
// overwrites and gives "92,5". At position 1 of "1.234,50" the '9' skips the thousands point,
// replaces the 2 and leaves the caret at 3. A new separator must not leave too many decimals
// behind it: in "12345" with two allowed, a comma at 1 would leave four and is refused, while at 3
// it leaves two and passes.
INSTANTIATE_TEST_SUITE_P(
    Teclas, FiltroPulsacion,
    ::testing::Values(
        // Text boxes.
        CasoTecla{"TextoLibreAdmiteDigitos", texto(0), QStringLiteral("ab"), 2, 0, '7', '7',
                  QStringLiteral("ab7"), 3},
        CasoTecla{"SinDigitosRechazaDigito", texto(1), QStringLiteral("ab"), 2, 0, '7', 0,
                  QStringLiteral("ab"), 2},
        CasoTecla{"SinDigitosAdmiteLetra", texto(1), QStringLiteral("ab"), 2, 0, 'c', 'c',
                  QStringLiteral("abc"), 3},
        CasoTecla{"SoloDigitosAdmiteDigito", texto(2), QStringLiteral("12"), 2, 0, '3', '3',
                  QStringLiteral("123"), 3},
        CasoTecla{"SoloDigitosRechazaLetra", texto(2), QStringLiteral("12"), 2, 0, 'a', 0,
                  QStringLiteral("12"), 2},
        CasoTecla{"SoloDigitosRechazaControl", texto(2), QStringLiteral("12"), 2, 0, 22, 0,
                  QStringLiteral("12"), 2},
        CasoTecla{"SoloDigitosAdmiteRetroceso", texto(2), QStringLiteral("12"), 2, 0, 8, 8,
                  QStringLiteral("1"), 1},
        CasoTecla{"MayusculasCapitaliza", texto(0, true), QString(), 0, 0, 'q', 'Q',
                  QStringLiteral("Q"), 1},
        CasoTecla{"MayusculasCapitalizaEnie", texto(0, true), QString(), 0, 0, u'ñ', u'Ñ',
                  QStringLiteral("Ñ"), 1},
        CasoTecla{"MayusculasDejaAcento", texto(0, true), QString(), 0, 0, u'á', u'á',
                  QStringLiteral("á"), 1},
        // Number boxes: decimals.
        CasoTecla{"DecimalSeAnadeAlFinal", numero(0, 2), QStringLiteral("12,5"), 4, 0, '3', '3',
                  QStringLiteral("12,53"), 5},
        CasoTecla{"DecimalesLlenosRechazaAlFinal", numero(0, 2), QStringLiteral("12,53"), 5, 0, '4',
                  0, QStringLiteral("12,53"), 5},
        CasoTecla{"DecimalesLlenosSobrescribe", numero(0, 2), QStringLiteral("12,53"), 3, 0, '9',
                  '9', QStringLiteral("12,93"), 4},
        CasoTecla{"DecimalIncompletoSobrescribe", numero(0, 2), QStringLiteral("12,5"), 3, 0, '9',
                  '9', QStringLiteral("12,9"), 4},
        CasoTecla{"PuntoEscribeComa", numero(0, 2), QStringLiteral("12"), 2, 0, '.', ',',
                  QStringLiteral("12,"), 3},
        CasoTecla{"SinDecimalesRechazaSeparador", numero(0, 0), QStringLiteral("12"), 2, 0, ',', 0,
                  QStringLiteral("12"), 2},
        CasoTecla{"SegundoSeparadorRechazado", numero(0, 2), QStringLiteral("12,5"), 4, 0, ',', 0,
                  QStringLiteral("12,5"), 4},
        CasoTecla{"SeparadorSobreSeparador", numero(0, 2), QStringLiteral("12,5"), 2, 0, '.', ',',
                  QStringLiteral("12,5"), 3},
        CasoTecla{"RetrocesoTrasSeparadorSoloMueve", numero(0, 2), QStringLiteral("12,50"), 3, 0, 8,
                  0, QStringLiteral("12,50"), 2},
        CasoTecla{"RetrocesoAlFinalBorra", numero(0, 2), QStringLiteral("12,50"), 5, 0, 8, 8,
                  QStringLiteral("12,5"), 4},
        CasoTecla{"RetrocesoTrasSeparadorFinalBorra", numero(0, 2), QStringLiteral("12,"), 3, 0, 8,
                  8, QStringLiteral("12"), 2},
        // Number boxes: integer part.
        CasoTecla{"EnteroLlenoAntesDelSeparador", numero(2, 2), QStringLiteral("12,5"), 2, 0, '3',
                  0, QStringLiteral("12,5"), 2},
        CasoTecla{"EnteroConSitioAntesDelSeparador", numero(3, 2), QStringLiteral("12,5"), 2, 0,
                  '3', '3', QStringLiteral("123,5"), 3},
        CasoTecla{"EnteroSobrescribeLejosDelSeparador", numero(3, 2), QStringLiteral("12,5"), 0, 0,
                  '9', '9', QStringLiteral("92,5"), 1},
        CasoTecla{"EnteroSaltaElPuntoDeMillares", numero(9, 2), QStringLiteral("1.234,50"), 1, 0,
                  '9', '9', QStringLiteral("1.934,50"), 3},
        CasoTecla{"EnteroSeleccionCompletaSeReemplaza", numero(9, 2), QStringLiteral("1.234,50"), 0,
                  8, '7', '7', QStringLiteral("7"), 1},
        CasoTecla{"EnteroSinSeparadorHastaElLimite", numero(3, 0), QStringLiteral("123"), 3, 0, '4',
                  0, QStringLiteral("123"), 3},
        CasoTecla{"EnteroSinSeparadorAnade", numero(3, 0), QStringLiteral("12"), 2, 0, '4', '4',
                  QStringLiteral("124"), 3},
        CasoTecla{"EnteroSinSeparadorSobrescribe", numero(3, 0), QStringLiteral("123"), 1, 0, '9',
                  '9', QStringLiteral("193"), 2},
        CasoTecla{"SinLimiteInserta", numero(0, 0), QStringLiteral("123"), 1, 0, '9', '9',
                  QStringLiteral("1923"), 2},
        // The integer part is counted in digits: the thousands points and the
        // sign the box shows take no place of it.
        CasoTecla{"EnteroConPuntosLlenoAntesDelSeparador", numero(4, 2), QStringLiteral("1.234,50"), 5, 0,
                  '5', 0, QStringLiteral("1.234,50"), 5},
        CasoTecla{"EnteroConPuntosLlenoAlFinal", numero(4, 0), QStringLiteral("1.234"), 5, 0, '5', 0,
                  QStringLiteral("1.234"), 5},
        CasoTecla{"EnteroConPuntosConSitio", numero(5, 0), QStringLiteral("1.234"), 5, 0, '5', '5',
                  QStringLiteral("1.2345"), 6},
        CasoTecla{"ElSignoNoOcupaUnEntero", numero(3, 0), QStringLiteral("-12"), 3, 0, '3', '3',
                  QStringLiteral("-123"), 4},
        CasoTecla{"EnteroLlenoConSigno", numero(3, 0), QStringLiteral("-123"), 4, 0, '4', 0,
                  QStringLiteral("-123"), 4},
        CasoTecla{"EnteroLlenoSobrescribeEnMedio", numero(4, 0), QStringLiteral("1.234"), 2, 0, '9', '9',
                  QStringLiteral("1.934"), 3},
        CasoTecla{"SeparadorQueDejariaDemasiadosDecimales", numero(0, 2), QStringLiteral("12345"), 1, 0,
                  ',', 0, QStringLiteral("12345"), 1},
        CasoTecla{"SeparadorConSusDecimales", numero(0, 2), QStringLiteral("12345"), 3, 0, ',', ',',
                  QStringLiteral("123,45"), 4},
        // Number boxes: sign and other keys.
        CasoTecla{"MenosAlPrincipio", numero(0, 2), QStringLiteral("12"), 0, 0, '-', '-',
                  QStringLiteral("-12"), 1},
        CasoTecla{"MenosEnMedioRechazado", numero(0, 2), QStringLiteral("12"), 1, 0, '-', 0,
                  QStringLiteral("12"), 1},
        CasoTecla{"MenosSinSignoRechazado", numero(0, 2, false), QStringLiteral("12"), 0, 0, '-', 0,
                  QStringLiteral("12"), 0},
        CasoTecla{"MenosSobreMenos", numero(0, 2), QStringLiteral("-12"), 0, 0, '-', '-',
                  QStringLiteral("-12"), 1},
        CasoTecla{"SegundoMenosRechazado", numero(0, 2), QStringLiteral("-12"), 3, 0, '-', 0,
                  QStringLiteral("-12"), 3},
        CasoTecla{"LetraEnNumeroRechazada", numero(0, 2), QStringLiteral("12"), 2, 0, 'a', 0,
                  QStringLiteral("12"), 2},
        CasoTecla{"EspacioEnNumeroRechazado", numero(0, 2), QStringLiteral("12"), 2, 0, ' ', 0,
                  QStringLiteral("12"), 2},
        // Date boxes.
        CasoTecla{"FechaDigitoSobrescribe", fecha(), espacioFecha, 0, 0, '2', '2',
                  QStringLiteral("2 /  /    "), 1},
        CasoTecla{"FechaDigitoYSeparadorJuntos", fecha(), QStringLiteral("2 /  /    "), 1, 0, '5',
                  0, QStringLiteral("25/  /    "), 3},
        CasoTecla{"FechaDigitoSobreSeparadorRechazado", fecha(), espacioFecha, 2, 0, '1', 0,
                  espacioFecha, 2},
        CasoTecla{"FechaBarraSobreSeparador", fecha(), espacioFecha, 2, 0, '/', '/', espacioFecha,
                  3},
        CasoTecla{"FechaBarraFueraDeSitio", fecha(), espacioFecha, 0, 0, '/', 0, espacioFecha, 0},
        CasoTecla{"FechaLetraRechazada", fecha(), espacioFecha, 0, 0, 'a', 0, espacioFecha, 0},
        CasoTecla{"FechaRetrocesoTrasSeparadorSoloMueve", fecha(), QStringLiteral("25/  /    "), 3,
                  0, 8, 0, QStringLiteral("25/  /    "), 2},
        CasoTecla{"FechaRetrocesoBorraDigito", fecha(), QStringLiteral("25/  /    "), 2, 0, 8, 8,
                  QStringLiteral("2/  /    "), 1},
        CasoTecla{"FechaSinMascaraRechazaDigitos", RegistroFecha{}, QString(), 0, 0, '1', 0,
                  QString(), 0},
        CasoTecla{"FechaUltimoDigito", fecha(), QStringLiteral("25/07/200 "), 9, 0, '3', '3',
                  QStringLiteral("25/07/2003"), 10},
        CasoTecla{"FechaLlenaRechazaMasDigitos", fecha(), QStringLiteral("25/07/2003"), 10, 0, '1',
                  0, QStringLiteral("25/07/2003"), 10}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One Delete press with nothing selected. The character at risk is the one right after the caret,
// at index selStart.
struct CasoSuprimir {
  const char* nombre;
  Registro registro;
  QString texto;
  int selStart;
  // True when the key must come out of the filter unchanged, false when it must become 0.
  bool admitida;
};

void PrintTo(const CasoSuprimir& c, std::ostream* os) { *os << c.nombre; }

class FiltroSuprimir : public ::testing::TestWithParam<CasoSuprimir> {};

// A separator is protected only where removing it would join what stands on both sides: at 2 in
// "12,5" Delete is refused, since "125" would be left. At the end of "12," or the start of ",5"
// nothing is joined and the key passes. For a text box the comma is a character like any other.
TEST_P(FiltroSuprimir, SoloProtegeElSeparador) {
  const CasoSuprimir& c = GetParam();
  EstadoCaja caja{c.texto, c.selStart, 0};
  // Starts from the named constant and is a variable because the handlers take the key by
  // reference and may set it to 0.
  int tecla = teclaSuprimir;
  // Delete goes through the KeyDown handlers, a separate set from the KeyPress ones that
  // filtrarPulsacion calls.
  std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, RegistroTexto>) KeyDownTexto(tecla, r, caja);
        if constexpr (std::is_same_v<T, RegistroNumero>) KeyDownNumero(tecla, r, caja);
        if constexpr (std::is_same_v<T, RegistroFecha>) KeyDownFecha(tecla, r, caja);
      },
      c.registro);
  EXPECT_EQ(tecla, c.admitida ? teclaSuprimir : 0);
  // Nothing deletes here, even for an admitted key: the handler may only judge the key, and the
  // text has to stay as it was.
  EXPECT_EQ(caja.Text, c.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Suprimir, FiltroSuprimir,
    ::testing::Values(
        CasoSuprimir{"TextoSiempre", texto(2), QStringLiteral("12,5"), 2, true},
        CasoSuprimir{"NumeroSeparadorEnMedio", numero(0, 2), QStringLiteral("12,5"), 2, false},
        CasoSuprimir{"NumeroSeparadorAlFinal", numero(0, 2), QStringLiteral("12,"), 2, true},
        CasoSuprimir{"NumeroSeparadorAlPrincipio", numero(0, 2), QStringLiteral(",5"), 0, true},
        CasoSuprimir{"NumeroDigito", numero(0, 2), QStringLiteral("12,5"), 0, true},
        CasoSuprimir{"FechaSeparador", fecha(), QStringLiteral("25/07/2003"), 2, false},
        CasoSuprimir{"FechaDigito", fecha(), QStringLiteral("25/07/2003"), 3, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A text pasted over the selection: taken whole or not at all.
struct CasoPegar {
  const char* nombre;
  Registro registro;
  // Reaches PegarTexto alone, so number and date cases put 0. For text 0 means no limit, as the
  // uppercase case shows, while 5 refuses "53.31" pasted after "6" because six characters would
  // result.
  int maxLength;
  QString texto;
  int selStart;
  int selLength;
  QString pegado;
  bool tomado;
  // For a refused paste this repeats texto, as no part of the pasted text may get in.
  QString textoEsperado;
};

void PrintTo(const CasoPegar& c, std::ostream* os) { *os << c.nombre; }

class Pegar : public ::testing::TestWithParam<CasoPegar> {};

TEST_P(Pegar, TomaElTextoEnteroONada) {
  const CasoPegar& c = GetParam();
  EstadoCaja caja{c.texto, c.selStart, c.selLength};
  // The chained else leaves a single return in each instantiation, and std::visit requires the
  // same return type from all of them. An alternative added to Registro would fall into the date
  // branch.
  const bool tomado = std::visit(
      [&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, RegistroTexto>)
          return PegarTexto(c.pegado, r, c.maxLength, caja);
        else if constexpr (std::is_same_v<T, RegistroNumero>)
          return PegarNumero(c.pegado, r, caja);
        else
          return PegarFecha(c.pegado, r, caja);
      },
      c.registro);
  EXPECT_EQ(tomado, c.tomado);
  EXPECT_EQ(caja.Text, c.textoEsperado);
  // The caret is checked just for refusals, where it must not move; the table holds no expected
  // position for accepted pastes.
  if (!c.tomado) {
    EXPECT_EQ(caja.SelStart, c.selStart);
  }
}

const QString kVacio;

// Pasted amounts are normalised before they go in: "1.234.567,89" loses its thousands points,
// while the single point of "1234.5" is read as the decimal separator and becomes a comma. The
// limits apply to the resulting box, so one more "9" after twelve nines is refused, and pasting
// "25" over all eight selected characters of "1.000,00" leaves "25". A line break at the end is
// dropped, one in the middle refuses the text. Dates may come with or without slashes, but must
// follow the mask's order.
INSTANTIATE_TEST_SUITE_P(
    Pegado, Pegar,
    ::testing::Values(
        CasoPegar{"ImporteComoSeMuestra", numero(12, 2), 0, kVacio, 0, 0, QStringLiteral("1.234.567,89"), true,
                  QStringLiteral("1234567,89")},
        CasoPegar{"ImporteConPuntoDecimal", numero(12, 2), 0, kVacio, 0, 0, QStringLiteral("1234.5"), true,
                  QStringLiteral("1234,5")},
        CasoPegar{"ImporteMayorQueCabe", numero(12, 2), 0, kVacio, 0, 0, QStringLiteral("-999999999999,99"), true,
                  QStringLiteral("-999999999999,99")},
        CasoPegar{"VeinteDigitosRechazados", numero(12, 2), 0, kVacio, 0, 0,
                  QStringLiteral("12345678901234567890"), false, kVacio},
        CasoPegar{"TreceEnterosRechazados", numero(12, 2), 0, QStringLiteral("5"), 1, 0,
                  QStringLiteral("1.234.567.890.123"), false, QStringLiteral("5")},
        CasoPegar{"TresDecimalesRechazados", numero(12, 2), 0, kVacio, 0, 0, QStringLiteral("1,234"), false,
                  kVacio},
        CasoPegar{"LetrasRechazadas", numero(12, 2), 0, kVacio, 0, 0, QStringLiteral("12a"), false, kVacio},
        CasoPegar{"MenosSinSignoRechazado", numero(12, 2, false), 0, kVacio, 0, 0, QStringLiteral("-5"), false,
                  kVacio},
        CasoPegar{"SaltoDeLineaFinal", numero(12, 2), 0, kVacio, 0, 0, QStringLiteral("1234\r\n"), true,
                  QStringLiteral("1234")},
        CasoPegar{"SobreLaSeleccion", numero(12, 2), 0, QStringLiteral("1.000,00"), 0, 8, QStringLiteral("25"),
                  true, QStringLiteral("25")},
        CasoPegar{"UnDigitoDeMasAlFinal", numero(12, 2), 0, QStringLiteral("999999999999"), 12, 0,
                  QStringLiteral("9"), false, QStringLiteral("999999999999")},
        CasoPegar{"TextoHastaSuLongitud", texto(0), 5, kVacio, 0, 0, QStringLiteral("653.3"), true,
                  QStringLiteral("653.3")},
        CasoPegar{"TextoMasLargoRechazado", texto(0), 5, QStringLiteral("6"), 1, 0, QStringLiteral("53.31"), false,
                  QStringLiteral("6")},
        CasoPegar{"TextoSoloDigitosRechazaLetras", texto(2), 0, kVacio, 0, 0, QStringLiteral("12a"), false, kVacio},
        CasoPegar{"TextoEnMayusculas", texto(0, true), 0, kVacio, 0, 0, QStringLiteral("abñ"), true,
                  QStringLiteral("ABÑ")},
        CasoPegar{"TextoDeVariasLineasRechazado", texto(0), 0, kVacio, 0, 0, QStringLiteral("a\nb"), false, kVacio},
        CasoPegar{"FechaConSusSeparadores", fecha(), 0, espacioFecha, 0, 10, QStringLiteral("25/07/2003"), true,
                  QStringLiteral("25/07/2003")},
        CasoPegar{"FechaSoloDigitos", fecha(), 0, espacioFecha, 0, 10, QStringLiteral("25072003"), true,
                  QStringLiteral("25/07/2003")},
        CasoPegar{"FechaFueraDeSuMascara", fecha(), 0, espacioFecha, 0, 10, QStringLiteral("2003-07-25"), false,
                  espacioFecha}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The 1 typed at position 1 also carries the caret over the slash at 2, so it lands on 3. In the
// second run 0 and 7 fill 3 and 4 and the caret jumps to 6, a digit position where the typed "/"
// does not belong; 2003 then fills 6 to 9.
TEST(FiltroSecuencias, FechaTecleadaEntera) {
  EstadoCaja caja{espacioFecha, 0, 0};
  teclear(fecha(), caja, QStringLiteral("01"));
  EXPECT_EQ(caja.Text, QStringLiteral("01/  /    "));
  EXPECT_EQ(caja.SelStart, 3);                         // before the month
  teclear(fecha(), caja, QStringLiteral("0x7/2003"));  // the letter and the extra "/" are refused
  EXPECT_EQ(caja.Text, QStringLiteral("01/07/2003"));
}

// Twenty digits typed into a box of twelve integer places keep the first
// twelve; the rest are refused one by one.
TEST(FiltroSecuencias, VeinteDigitosEnUnImporteDeDoce) {
  EstadoCaja caja;
  teclear(numero(12, 2), caja, QStringLiteral("12345678901234567890"));
  EXPECT_EQ(caja.Text, QStringLiteral("123456789012"));
  // The eight refused digits left the caret at the end, position 12, so the comma is accepted
  // there. Two nines fill the decimals and the third is refused.
  teclear(numero(12, 2), caja, QStringLiteral(",999"));
  EXPECT_EQ(caja.Text, QStringLiteral("123456789012,99"));
}

// The minus is accepted because it comes first, the point turns into a comma and the letter is
// dropped. 5 and 6 fill the two decimals, so the 7 finds no room.
TEST(FiltroSecuencias, ImporteTecleado) {
  EstadoCaja caja;
  teclear(numero(0, 2), caja, QStringLiteral("-1234.5a67"));
  EXPECT_EQ(caja.Text, QStringLiteral("-1234,56"));
}

// The length limit belongs to the typing step, not to the filters, so TeclearCaracter is called
// directly with 3 as its third argument. The selection is subtracted before comparing: "abc" with
// one character selected and one typed stays at 3 - 1 + 1 = 3.
TEST(FiltroSecuencias, LongitudMaximaDeLaCaja) {
  EstadoCaja caja{QStringLiteral("abc"), 3, 0};
  TeclearCaracter('d', caja, 3);
  EXPECT_EQ(caja.Text, QStringLiteral("abc"));
  caja.SelStart = 0;
  caja.SelLength = 1;
  TeclearCaracter('d', caja, 3);  // replacing a selected character fits
  EXPECT_EQ(caja.Text, QStringLiteral("dbc"));
}

}  // namespace
