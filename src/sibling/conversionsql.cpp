/*
 * Carries column values into the text form records keep, and back into query parameters. Reading
 * takes two steps: textoDesdeSql makes the text, then normalizarValorLeido checks it against the
 * field's type.
 */
#include "sibling/conversionsql.h"

#include "sibling/valorbasedatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

std::optional<QString> textoDesdeSql(const QVariant& valor) {
  if (valor.isNull()) return std::nullopt;
  switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return numeroABaseDatos(valor.toDouble(), 9);
    case QMetaType::QByteArray:
      return QString::fromUtf8(valor.toByteArray());
    default:
      return valor.toString();
  }
}

ValorLeido normalizarValorLeido(std::optional<QString> texto, const TipoDato& tipo) {
  // Blank text counts as no value for every type, text fields included.
  if (!texto || booEnBlanco(*texto)) return {true, std::nullopt};
  if (tipo.booTexto()) return {true, std::move(texto)};
  // Amounts of up to 14 whole digits and 2 decimals read as whole cents and
  // are written back exactly as they are.
  if (tipo.booImporte() && booEnFormaBaseDatos(*texto, 14, 2)) return {true, std::move(texto)};
  // The text's own length serves as both digit limits, so length never rejects a number here, only
  // its form.
  if (tipo.booNumerico() && !tipo.booImporte() && booEnFormaBaseDatos(*texto, texto->size(), texto->size()))
    return {true, std::move(texto)};
  if (tipo.booImporte()) {
    const auto c = importeDesdeBaseDatos(*texto);
    if (!c) return {false, texto};
    return {true, importeABaseDatos(*c)};
  }
  if (tipo.booNumerico()) {
    const auto n = normalizarNumeroBaseDatos(*texto);
    if (!n) return {false, texto};
    return {true, *n};
  }
  if (tipo.booFecha()) {
    if (!fechaDesdeBaseDatos(*texto)) return {false, texto};
    // The date is only checked by the conversion; its text is kept, without outer spaces.
    return {true, texto->trimmed()};
  }
  if (tipo.booMarca()) {
    if (*texto == u"1" || *texto == u"0") return {true, std::move(texto)};
    // A mark is never refused: whatever marcaActiva does not accept becomes "0".
    return {true, marcaActiva(*texto) ? u"1"_s : u"0"_s};
  }
  return {true, std::move(texto)};
}

QVariant valorParaSql(const std::optional<QString>& valor) {
  if (!valor) return QVariant(QMetaType::fromType<QString>());
  return *valor;
}

}  // namespace quelt
