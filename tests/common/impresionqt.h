#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest show texts as texts in its failure messages.
inline void PrintTo(const QString& texto, std::ostream* salida) {
  *salida << '"' << texto.toStdString() << '"';
}
