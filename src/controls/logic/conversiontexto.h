#pragma once

#include <QString>

namespace quelt {

// A conversion object an entry box can be given (its objTipo), such as the
// auxiliary lists of provinces and countries: it turns the text shown into
// the text edited when the box takes the focus, and back when it is left.
// Both take the box's maximum length (0 = none).
class ConversionTexto {
 public:
  virtual ~ConversionTexto() = default;
  // Display form to edit form.
  virtual QString strPtoEValor(const QString& texto, qint32 maxLength) const = 0;
  // Edit form to display form.
  virtual QString strEtoPValor(const QString& texto, qint32 maxLength) const = 0;
};

}  // namespace quelt
