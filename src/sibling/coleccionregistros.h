#pragma once

#include "sibling/punterosdatos.h"

#include <QList>
#include <QString>

namespace quelt {

// The records a page works on (its colRegistros): an ordered collection of
// records, each under a key that is its definition's name unless the caller
// gives another. Keys are compared without regard to letter case and
// surrounding blanks; a second record under a key already there is refused,
// and the first one stays. The collection holds the record objects
// themselves, not copies.
class ColeccionRegistros {
 public:
  // Adds the record under the key (its definition's name when empty); false
  // for no record, a record without a key, or a key already present.
  bool Agregar(const RegistroPtr& registro, const QString& clave = {});
  bool Eliminar(const QString& clave);
  void Vaciar() { elementos_.clear(); }

  qint32 lngNumElementos() const { return static_cast<qint32>(elementos_.size()); }
  bool booVacia() const { return elementos_.isEmpty(); }
  // Element i, counted from 1 in the order of adding; nullptr outside.
  RegistroPtr objElemento(qint32 i) const;
  // The record under a key; nullptr when none.
  RegistroPtr objElemento(const QString& clave) const;
  QString strClave(qint32 i) const;
  bool booExiste(const QString& clave) const { return indice(clave) >= 0; }

  // The same answers under the names some callers use.
  qint32 intNumElementos() const { return lngNumElementos(); }
  RegistroPtr objRegistro(const QString& clave) const { return objElemento(clave); }
  bool booContiene(const QString& clave) const { return booExiste(clave); }

  // The key a record is kept under by default: its definition's name.
  static QString strClaveDe(const RegistroPtr& registro);

 private:
  struct Elemento {
    QString clave;
    RegistroPtr registro;
  };
  qsizetype indice(const QString& clave) const;

  QList<Elemento> elementos_;
};

}  // namespace quelt
