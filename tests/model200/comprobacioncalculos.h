#pragma once

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quelt::pruebas {

class EntornoEstados;

struct Importe {
  const char16_t* registro;
  const char16_t* campo;
  qint64 euros;
};

// Amounts typed into boxes and the computed boxes they give; every other
// computed box stays empty.
struct CasoCalculo {
  const char* nombre;
  std::vector<Importe> entradas;
  std::vector<Importe> esperados;
};

// Puts an amount of whole euros into a record's field.
void EntrarEuros(const RegistroPtr& registro, const QString& campo, qint64 euros);

// The case's amounts typed into the declaration and the whole declaration
// calculated give the expected computed boxes; the same amounts typed page
// by page, in `paginas` (an order in which each page reads only what the
// pages before it have accepted), each page calculating and validating its
// own copies before they are taken back, give the same boxes; and a further
// whole calculation changes nothing.
void ComprobarPaginasYDeclaracion(EntornoEstados& entorno, const QStringList& paginas, const CasoCalculo& caso);

}  // namespace quelt::pruebas
