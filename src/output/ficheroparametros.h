#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <cstddef>

namespace quelt {

// The parameter file of a program of the output roads (the print module,
// the register program): an INI file with the single section "Parametros".
namespace ficheroparametros {

extern const QString kSeccion;  // "Parametros"

// Writes the keys with their values in the order given, at once and
// atomically (a program path); false, with the system's reason, when it
// cannot.
bool booEscribir(const QString& fichero, const QList<QPair<QString, QString>>& claves, QString& error);
// The keys of the section (upper-cased) with their values; false, with the
// reason, when the file is missing or unreadable.
bool booLeer(const QString& fichero, QHash<QString, QString>& valores, QString& error);

// A key of a parameter file and the member of a parameter set that holds
// its value: a text, or a count written in decimal digits.
template <class T>
struct Clave {
  const char16_t* nombre;
  QString T::*texto = nullptr;
  qint16 T::*numero = nullptr;
};

// The keys with the values of a parameter set, in the table's order.
template <class T, std::size_t N>
QList<QPair<QString, QString>> colValores(const T& p, const std::array<Clave<T>, N>& claves) {
  QList<QPair<QString, QString>> valores;
  for (const Clave<T>& c : claves)
    valores.append({QString::fromUtf16(c.nombre), c.texto ? p.*c.texto : QString::number(p.*c.numero)});
  return valores;
}

// A parameter set from the keys read (missing keys empty, counts that are
// not numbers 0).
template <class T, std::size_t N>
T objDeValores(const QHash<QString, QString>& valores, const std::array<Clave<T>, N>& claves) {
  T p;
  for (const Clave<T>& c : claves) {
    const QString v = valores.value(QString::fromUtf16(c.nombre));
    if (c.texto)
      p.*c.texto = v;
    else
      p.*c.numero = static_cast<qint16>(v.toShort());
  }
  return p;
}

}  // namespace ficheroparametros
}  // namespace quelt
