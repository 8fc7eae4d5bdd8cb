#pragma once

#include "sibling/punterosdatos.h"

#include <QList>
#include <QString>

namespace quelt {

// The records a page works on (its colRegistros): kept in hand-over order,
// each under a key (the record's definition name unless the caller gives
// another), read by position from 1 and by key. Keys are compared without
// regard to letter case; a key that is already there is refused and the
// first record keeps it.
class ColeccionRegistros {
 public:
  qint32 lngNumElementos() const { return static_cast<qint32>(elementos_.size()); }
  bool booVacia() const { return elementos_.isEmpty(); }

  // Element i (1 to lngNumElementos); nullptr outside that range.
  RegistroPtr objElemento(qint32 i) const;
  // The element under the key; nullptr when there is none.
  RegistroPtr objElemento(const QString& clave) const;
  QString strClave(qint32 i) const;
  bool booExiste(const QString& clave) const;

  // Appends the record under the key; an empty key stands for the record's
  // definition name. False (nothing added) for a null record, a record
  // without definition, or a key already present.
  bool Agregar(const RegistroPtr& registro, const QString& clave = {});
  void Vaciar() { elementos_.clear(); }

  // The key a record would be kept under: its definition name.
  static QString strClaveDe(const RegistroPtr& registro);

 private:
  struct Elemento {
    QString clave;
    RegistroPtr registro;
  };
  int posicion(const QString& clave) const;

  QList<Elemento> elementos_;
};

}  // namespace quelt
