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

  bool booNumerico() const { return clase_ >= Clase::Importe && clase_ <= Clase::Decimal; }  // IM, N0, NE, N3, PR
  bool booImporte() const { return clase_ == Clase::Importe; }                                 // IM
  bool booEntero() const { return clase_ == Clase::Entero; }                                   // N0, NE
  bool booFecha() const { return clase_ == Clase::Fecha; }                                     // FE
  bool booMarca() const { return clase_ == Clase::Marca; }                                     // MR
  bool booTexto() const { return clase_ == Clase::Texto; }  // TX, EP, and any unknown code
  bool booRegistro() const { return clase_ == Clase::Registro; }  // RG
  bool booLista() const { return clase_ == Clase::Lista; }        // LS
  bool booEscalar() const { return clase_ != Clase::Registro && clase_ != Clase::Lista; }

  // Decimals a value of this type keeps when it is set from a floating-point
  // number: 2 for amounts, 3 for N3, 0 for whole numbers, 6 otherwise.
  int intDecimales() const;

  bool operator==(const TipoDato& otro) const { return codigo_ == otro.codigo_; }

 private:
  // The kind of the code, worked out once: every value read or written asks.
  enum class Clase : unsigned char { Texto, Marca, Importe, Entero, Tres, Decimal, Fecha, Registro, Lista };

  QString codigo_;
  Clase clase_ = Clase::Texto;
};

}  // namespace quelt
