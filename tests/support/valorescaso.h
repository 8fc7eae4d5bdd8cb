#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelt::pruebas {

// A box of a worked case: typed before the calculation, or expected after
// it, in database form ("" an empty box).
struct ValorCaso {
  const char16_t* registro;
  const char16_t* campo;
  const char16_t* valor;

  QString strRegistro() const { return QString::fromUtf16(registro); }
  QString strCampo() const { return QString::fromUtf16(campo); }
  QString strValor() const { return QString::fromUtf16(valor); }
};

// Puts each box of a case with `poner(registro, campo, valor)`.
template <typename Poner>
void ponerValores(const std::vector<ValorCaso>& valores, Poner&& poner) {
  for (const ValorCaso& v : valores) poner(v.strRegistro(), v.strCampo(), v.strValor());
}

// Each box reads as the case says, `leer(registro, campo)` giving what it
// holds; a failure names the box and `camino`, the road the figures took.
template <typename Leer>
void comprobarValores(const std::vector<ValorCaso>& esperados, Leer&& leer, const std::string& camino = {}) {
  for (const ValorCaso& v : esperados)
    EXPECT_EQ(leer(v.strRegistro(), v.strCampo()), v.strValor())
        << camino << (camino.empty() ? "" : ": ") << v.strRegistro().toStdString() << "."
        << v.strCampo().toStdString();
}

}  // namespace quelt::pruebas
