#pragma once

#include "store/cabeceradeclaracion.h"

#include <QString>

namespace quelt {

// The remembered sort of a list of declarations: keys "OrdenCampo" (the
// column number) and "OrdenTipo" (kept as read) of one section of the
// program INI.
class OrdenLista {
 public:
  OrdenLista(QString ficheroIni, QString seccion);

  // Reads both keys ("2" and "A" by default); the column is the number the
  // text begins with, 0 when it begins with none.
  void Leer();
  // Remembers column n and writes both keys.
  void Guardar(qint32 n);

  qint32 lngOrdenCampo() const { return campo_; }
  QString strOrdenTipo() const { return tipo_; }

 private:
  QString ini_;
  QString seccion_;
  qint32 campo_ = 2;
  QString tipo_ = QStringLiteral("A");
};

// Sorts catalogue entries in place by one field, ascending: TAMAÑO by
// value, the others as texts without regard to letter case (dates and times
// are "YYYY/MM/DD" and "HH:MM:SS", so they sort as texts); empty values
// first; equal entries keep their order. An unknown field changes nothing.
void OrdenarCabeceras(ListaCabeceras& lista, const QString& campo);

// The number a text begins with (blanks and a sign allowed), 0 when none.
qint32 lngValorNumerico(const QString& texto);

}  // namespace quelt
