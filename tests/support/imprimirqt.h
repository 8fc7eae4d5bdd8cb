/*
 * PrintTo overloads that GoogleTest picks by argument type; a list prints as {"a", "b"} and an
 * empty one as {}.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable Qt texts in GoogleTest failure messages.
inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QStringList& lista, std::ostream* salida) {
  *salida << '{';
  for (qsizetype i = 0; i < lista.size(); ++i) {
    if (i) *salida << ", ";
    PrintTo(lista[i], salida);
  }
  *salida << '}';
}
