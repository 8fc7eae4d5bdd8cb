#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace quelt {

class DefinicionRegistro;
class TablaReglas;

// The compatibility matrix of the characters of a declaration (the marks of
// its regimes record REG_FIS), read from the rule table
// COMPATIBILIDAD_CARACTERES: which characters there are, each by the counter
// of its box, and which two may be ticked together. The matrix is
// symmetric and every character stands with itself.
class clsCompatibilidadCaracteres {
 public:
  static const QString kTabla;

  // The matrix of the rules, its characters numbered by the fields of the
  // regimes record's definition; a character the definition lacks is left
  // out.
  clsCompatibilidadCaracteres(const TablaReglas& tabla, const DefinicionRegistro* regimenes);

  // Reads the matrix again from the rules it was made with.
  bool Inicializar();
  // Characters 1 to intNumCaracteres, in the order of the table.
  qint16 intNumCaracteres() const { return static_cast<qint16>(caracteres_.size()); }
  // The counter of character i (1-based); 0 outside the range.
  qint32 lngCaracter(int i) const;
  // The field of character i (1-based); empty outside the range.
  QString strCampo(int i) const;
  // Whether the characters of counters a and b may stand together.
  bool booCompatibles(qint32 a, qint32 b) const;
  // The same by field names (upper or lower case alike).
  bool booCompatiblesCampos(const QString& a, const QString& b) const;

 private:
  struct Caracter {
    QString campo;
    qint32 contador = 0;
  };

  const TablaReglas& tabla_;
  const DefinicionRegistro* regimenes_;
  QList<Caracter> caracteres_;
  QSet<QString> incompatibles_;  // "A|B" of field names, both ways
};

}  // namespace quelt
