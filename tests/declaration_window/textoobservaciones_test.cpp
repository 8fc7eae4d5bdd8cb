/*
 * Checks how a free text is cut into lines of at most 75 characters, how those lines become
 * numbered records in a list, and how the records are joined back into one text. A table of cases
 * drives the cutting through one parameterised test. The remaining tests build the record
 * definition by hand, so they can also leave a field out and see the list refused, and they fix
 * the size at which a text stops fitting.
 */
#include "declaration_window/logic/textoobservaciones.h"
#include "imprimirqt.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/tipodato.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

QString n(QChar c, int veces) { return QString(veces, c); }

// The name becomes part of the gtest test name, so it has to be unique in the table and made of
// ASCII letters and digits.
struct CasoTexto {
  const char* nombre;
  QString texto;
  QStringList lineas;
};

class LineasObservaciones : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(LineasObservaciones, SeParteEnLineasDe75) {
  const QStringList lineas = TextoObservaciones::colLineas(GetParam().texto);
  EXPECT_EQ(lineas, GetParam().lineas);
  // Measured on the real lines, so a table entry that itself expected an overlong line would still
  // fail.
  for (const QString& l : lineas) EXPECT_LE(l.size(), 75);
}

// CR LF ends a line and a lone CR or LF is dropped. Otherwise the cut falls at the last blank in
// reach, or at 75 if there is none. In UltimoBlancoEnLa40, 37 letters and 3 blanks put that blank
// at 40, and the 50 letters left fit in one line. In TrozoLargoSeVuelveACortar the blank is at 11,
// and the 100 letters behind it are cut again into 75 and 25.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineasObservaciones,
    ::testing::Values(
        CasoTexto{"Vacio", {}, {}},
        CasoTexto{"SoloBlancos", u"    "_s, {}},
        CasoTexto{"Exactamente75", n(u'a', 75), {n(u'a', 75)}},
        // Only inside the text: its end is trimmed first.
        CasoTexto{"BlancoEnLa76DejaFilaVacia", n(u'a', 75) + u"    \r\nb"_s, {n(u'a', 75), QString(), u"b"_s}},
        CasoTexto{"BlancoEnLa76ConTextoDetras", n(u'a', 75) + u" b"_s, {n(u'a', 75), u"b"_s}},
        CasoTexto{"SinBlancosSeCortaA75", n(u'x', 120), {n(u'x', 75), n(u'x', 45)}},
        CasoTexto{"UltimoBlancoEnLa40",
                  n(u'a', 37) + u"  "_s + u' ' + n(u'b', 50),
                  // Characters 1 to 40, trailing blanks off: 37.
                  {n(u'a', 37), n(u'b', 50)}},
        CasoTexto{"TrozoLargoSeVuelveACortar",
                  n(u'a', 10) + u' ' + n(u'b', 100),
                  {n(u'a', 10), n(u'b', 75), n(u'b', 25)}},
        CasoTexto{"DosSaltosSeguidosDanFilaVacia", u"uno\r\n\r\ndos"_s, {u"uno"_s, QString(), u"dos"_s}},
        CasoTexto{"UnSaltoFinalNoDaFila", u"uno\r\n"_s, {u"uno"_s}},
        CasoTexto{"DosSaltosFinalesDanUnaFilaVacia", u"uno\r\n\r\n"_s, {u"uno"_s, QString()}},
        CasoTexto{"LosAvancesDeLineaSolosSeIgnoran", u"u\nno\rdos"_s, {u"uno"_s, u"dos"_s}},
        CasoTexto{"SeQuitanLosBlancosDeLosExtremos", u"  hola  \r\n  adios  "_s, {u"hola  "_s, u"  adios"_s}}),
    [](const auto& info) { return std::string(info.param.nombre); });

DefRegistroPtr definicionFila() {
  auto d = std::make_shared<DefinicionRegistro>(u"OBSERVACIONES"_s, u"Observaciones"_s, u"Oharrak"_s);
  d->AgregarCampo(DefinicionCampo(u"CLAVE"_s, TipoDato(u"TX"_s)));
  d->AgregarCampo(DefinicionCampo(u"CLAVE_INSERCION"_s, TipoDato(u"TX"_s)));
  d->AgregarCampo(DefinicionCampo(u"TEXTO"_s, TipoDato(u"TX"_s)));
  return d;
}

TEST(FilasObservaciones, LasLineasSonFilasNumeradasDesdeUno) {
  const ListaPtr lista = TextoObservaciones::objNuevaLista(definicionFila(), {u"uno"_s, QString(), u"tres"_s});
  ASSERT_TRUE(lista);
  ASSERT_EQ(lista->lngNumElementos(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(lista->strValor(i, u"CLAVE"_s), u"OBS"_s);
    EXPECT_EQ(lista->strValor(i, u"CLAVE_INSERCION"_s), u"K_"_s + QString::number(i));
  }
  // The empty second row has to survive the round trip: the separator goes between rows, giving
  // two in a row around it and none at the end.
  EXPECT_EQ(TextoObservaciones::strUnirFilas(*lista), u"uno\r\n\r\ntres"_s);
}

TEST(FilasObservaciones, UnaFilaQueNoAdmiteSuValorNoDaLista) {
  // A definition without TEXTO: no row can take its line.
  auto d = std::make_shared<DefinicionRegistro>(u"OBSERVACIONES"_s, u"O"_s, u"O"_s);
  d->AgregarCampo(DefinicionCampo(u"CLAVE"_s, TipoDato(u"TX"_s)));
  d->AgregarCampo(DefinicionCampo(u"CLAVE_INSERCION"_s, TipoDato(u"TX"_s)));
  // The same definition gives a list when there are no lines, so the null result comes from
  // filling a row and not from the definition itself.
  EXPECT_FALSE(TextoObservaciones::objNuevaLista(d, {u"uno"_s}));
  EXPECT_TRUE(TextoObservaciones::objNuevaLista(d, {}));
}

TEST(FilasObservaciones, NoventaYNueveLineasCabenYCienNo) {
  QStringList lineas;
  for (int i = 0; i < 99; ++i) lineas << u"l"_s;
  EXPECT_EQ(TextoObservaciones::colLineas(lineas.join(u"\r\n"_s)).size(), TextoObservaciones::kMaxLineas);
  // A 75-character rule can make 100 lines out of fewer typed ones.
  EXPECT_EQ(TextoObservaciones::colLineas(lineas.mid(1).join(u"\r\n"_s) + u"\r\n"_s + n(u'z', 76)).size(), 100);
}

}  // namespace
