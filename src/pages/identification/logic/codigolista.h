#pragma once

#include <QString>

#include <optional>

namespace quelt {

class AgenteControl;

// The code that a province or country typed as text gets from its value
// list ("LISTAPROVINCIAS", "LISTAPAISES"), and the list's own spelling of
// a typed text.
class CodigoLista {
 public:
  static const QString kProvincias;
  static const QString kPaises;

  // No value for a blank text (the stored code stays as it is); the entry's
  // code when the text is in the list with a code; `porDefecto` otherwise.
  static std::optional<QString> strCodigo(const AgenteControl& agente, const QString& texto, const QString& idioma,
                                          const QString& lista, const QString& porDefecto);

  // The text as the list spells it ("tarvena " gives "TARVENA"); the old
  // spelling "TARVENIA" of the home territory is taken as "TARVENA" first.
  // A text the list lacks stays as typed.
  static QString strNormalizar(const AgenteControl& agente, const QString& texto, const QString& idioma,
                               const QString& lista);
};

}  // namespace quelt
