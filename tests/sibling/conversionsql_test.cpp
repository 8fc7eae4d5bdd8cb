#include "common/importes.h"
#include "sibling/conversionsql.h"
#include "sibling/valorbasedatos.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// An amount read the long way: the number in canonical form, at most 16
// whole digits, converted by the common module.
std::optional<Moneda> importeEsperado(const QString& texto) {
  const auto n = normalizarNumeroBaseDatos(texto);
  if (!n) return std::nullopt;
  QString entero = n->section(u'.', 0, 0);
  entero.remove(u'-');
  if (entero.size() > 16) return std::nullopt;
  const ImporteLeido leido = leerImporteBaseDatos(*n);
  if (!leido.objFallo) return std::nullopt;
  return leido.curImporte;
}

// What a stored number reads as: its amount written back, or its number in
// canonical form; not valid when it is no number.
ValorLeido esperado(const QString& texto, const TipoDato& tipo) {
  if (tipo.booImporte()) {
    const auto c = importeEsperado(texto);
    return c ? ValorLeido{true, importeABaseDatos(*c)} : ValorLeido{false, texto};
  }
  const auto n = normalizarNumeroBaseDatos(texto);
  return n ? ValorLeido{true, *n} : ValorLeido{false, texto};
}

void comprobar(const QString& texto, const TipoDato& tipo) {
  if (tipo.booImporte()) {
    const auto c = importeDesdeBaseDatos(texto);
    const auto e = importeEsperado(texto);
    EXPECT_EQ(c.has_value(), e.has_value()) << texto.toStdString();
    if (c && e) {
      EXPECT_EQ(c->centimos(), e->centimos()) << texto.toStdString();
    }
  }
  const ValorLeido v = normalizarValorLeido(texto, tipo);
  const ValorLeido e = esperado(texto, tipo);
  EXPECT_EQ(v.valido, e.valido) << tipo.strCodigo().toStdString() << " '" << texto.toStdString() << "'";
  EXPECT_EQ(v.valor, e.valor) << tipo.strCodigo().toStdString() << " '" << texto.toStdString() << "'";
}

// Numbers already in database form are taken as they are; every other text
// is read as before: put in canonical form, amounts rounded to the cent.
TEST(ConversionSql, LosNumerosSeLeenIgualEstenONoEnFormaDeBaseDeDatos) {
  const QStringList textos{
      u"0"_s,      u"-0"_s,     u"+0"_s,      u"00"_s,         u"0.5"_s,       u"-0.5"_s,     u"0.50"_s,
      u".5"_s,     u"5."_s,     u"12"_s,      u"-12"_s,        u"012"_s,       u"12.3"_s,     u"12.34"_s,
      u"12.345"_s, u"12.335"_s, u"12,5"_s,    u" 12.5"_s,      u"12.5 "_s,     u"1e3"_s,      u"12.3.4"_s,
      u"-"_s,      u"."_s,      u"abc"_s,     u"99999999999999.99"_s,         
      u"922337203685477.99"_s,  u"9223372036854775807"_s,      u"0.001"_s,     u"-0.004"_s,   u"1.000"_s,
      u"٣"_s,      u"-12.10"_s, u"100"_s,     u"1000000.01"_s, u"0.123456789"_s};
  for (const QString& codigo : {u"IM"_s, u"N0"_s, u"NE"_s, u"N3"_s, u"PR"_s})
    for (const QString& texto : textos) comprobar(texto, TipoDato(codigo));

  // Every amount written by the program reads back unchanged.
  for (qint64 centimos = -25000; centimos <= 25000; centimos += 7) {
    const QString forma = importeABaseDatos(Moneda::desdeCentimos(centimos * 1013));
    comprobar(forma, TipoDato(u"IM"_s));
    EXPECT_EQ(normalizarValorLeido(forma, TipoDato(u"IM"_s)).valor, forma);
  }
}

TEST(ConversionSql, TextosFechasYMarcasSeLeenComoAntes) {
  struct Caso {
    QString tipo;
    std::optional<QString> texto;
    bool valido;
    std::optional<QString> valor;
  };
  for (const Caso& c : std::vector<Caso>{{u"TX"_s, u" uno "_s, true, u" uno "_s},
                                         {u"TX"_s, u"   "_s, true, std::nullopt},
                                         {u"EP"_s, std::nullopt, true, std::nullopt},
                                         {u"IM"_s, u"\t"_s, true, std::nullopt},
                                         {u"FE"_s, u" 20031231 "_s, true, u"20031231"_s},
                                         {u"FE"_s, u"20030231"_s, false, u"20030231"_s},
                                         {u"MR"_s, u"1"_s, true, u"1"_s},
                                         {u"MR"_s, u"0"_s, true, u"0"_s},
                                         {u"MR"_s, u" x"_s, true, u"1"_s},
                                         {u"MR"_s, u"N"_s, true, u"0"_s}}) {
    const ValorLeido v = normalizarValorLeido(c.texto, TipoDato(c.tipo));
    EXPECT_EQ(v.valido, c.valido) << c.tipo.toStdString() << " " << c.texto.value_or(u"<null>"_s).toStdString();
    EXPECT_EQ(v.valor, c.valor) << c.tipo.toStdString() << " " << c.texto.value_or(u"<null>"_s).toStdString();
  }
}

}  // namespace
