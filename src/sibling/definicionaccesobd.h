#pragma once

#include "sibling/punterosdatos.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class ConsultaBD;

// An access definition (table DefAccesoBD, keys in DefAccesoBD_Claves): the
// table that holds rows of a record definition, the database it lives in,
// its numbered keys (lists of fields) and the order rows come in when a
// query asks for none.
class DefinicionAccesoBD : public std::enable_shared_from_this<DefinicionAccesoBD> {
 public:
  DefinicionAccesoBD(const QString& nombre, const QString& tabla, DefRegistroPtr registro);

  QString strNombre() const { return nombre_; }
  QString strTabla() const { return tabla_; }
  // "QUELTR03" (definitions), "QUELTW03" (work database) or "DECLARACION"
  // (a declaration file).
  QString strBase() const { return base_; }
  const DefRegistroPtr& objDefinicionRegistro() const { return registro_; }
  QStringList colCamposClave(int clave) const { return claves_.value(clave); }
  QStringList colOrdenDefecto() const { return ordenDefecto_; }

  // A new query on this access, with no key, filter or order yet.
  ConsultaBD objConsulta() const;

  // The column that holds a field: the record definition's column, else the
  // name itself.
  QString strColumna(const QString& campo) const;

  void EstablecerBase(const QString& base) { base_ = base; }
  void AgregarCampoClave(int clave, const QString& campo) { claves_[clave].append(campo); }
  void EstablecerOrdenDefecto(const QStringList& campos) { ordenDefecto_ = campos; }

 private:
  QString nombre_;
  QString tabla_;
  QString base_;
  DefRegistroPtr registro_;
  QMap<int, QStringList> claves_;
  QStringList ordenDefecto_;
};

}  // namespace quelt
