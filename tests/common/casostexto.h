#pragma once

#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quelt::pruebas {

// One row of a table of text operations: a call and the text it must give.
struct CasoTexto {
  const char* operacion;
  std::function<QString()> llamada;
  QString esperado;
};

// Runs every row and checks that none of them showed a message.
inline void comprobarTextos(const std::vector<CasoTexto>& casos) {
  InteraccionGrabadora grabadora;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.operacion) + " -> " + caso.esperado.toStdString());
    EXPECT_EQ(caso.llamada(), caso.esperado);
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

}  // namespace quelt::pruebas
