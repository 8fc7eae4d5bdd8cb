#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// The type of a field of a record definition. The codes are those of the box
// dictionary, so that a field and its printed box share one code:
//   TX text, EP epigraph code (text), MR mark (Boolean), IM amount (integer
//   cents), N0 and NE whole numbers, N3 number with three decimals,
//   PR percentage, FE date; and two structural kinds that hold no value of
//   their own: RG a child record, LS a child list of records.
class TipoDato {
 public:
  TipoDato() = default;  // an unknown type: not valid, treated as text
  explicit TipoDato(const QString& codigo);

  static bool booCodigoValido(const QString& codigo);
  static QStringList colCodigos();

  QString strCodigo() const { return codigo_; }
  bool booValido() const;

  bool booNumerico() const;  // IM, N0, NE, N3, PR
  bool booImporte() const;   // IM
  bool booEntero() const;    // N0, NE
  bool booFecha() const;     // FE
  bool booMarca() const;     // MR
  bool booTexto() const;     // TX, EP, and any unknown code
  bool booRegistro() const;  // RG
  bool booLista() const;     // LS
  bool booEscalar() const { return !booRegistro() && !booLista(); }

  // Decimals a value of this type keeps when it is set from a floating-point
  // number: 2 for amounts, 3 for N3, 0 for whole numbers, 6 otherwise.
  int intDecimales() const;

  bool operator==(const TipoDato& otro) const { return codigo_ == otro.codigo_; }

 private:
  QString codigo_;
};

}  // namespace quelt
