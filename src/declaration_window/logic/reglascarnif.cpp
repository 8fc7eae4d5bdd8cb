/*
 * Holds the rules for typing a tax number and working out its control character. KeyPress filters
 * single keys, while Calcular checks the whole text and then calls the Comprobador it is given,
 * normally the one from comprobadorNif.
 */
#include "declaration_window/logic/reglascarnif.h"

#include "sibling/nif.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// UtilidadesGlobales.booComprobar: a text without a usable value.
bool sinValor(const QString& texto) { return texto.trimmed().isEmpty(); }

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Compared by exact case, so Calcular refuses a small letter with message 1.
const QString ReglasCarNif::kLetrasFormaJuridica = u"ABCDEFGHPQSLKXT"_s;

ReglasCarNif::Tecla ReglasCarNif::KeyPress(int& KeyAscii, const QString& textoCaja) {
  // Written back to the caller: "a" (97) becomes 65.
  KeyAscii = QChar(char16_t(KeyAscii)).toUpper().unicode();
  if (KeyAscii == 8) return Tecla::Pasa;
  if (KeyAscii == 13 || KeyAscii == 10) return Tecla::Tabulador;
  if (KeyAscii >= '0' && KeyAscii <= '9') return Tecla::Pasa;
  if (KeyAscii < 'A' || KeyAscii > 'Z') return Tecla::Descarta;
  // A letter is accepted only as the first character.
  return textoCaja.isEmpty() ? Tecla::Pasa : Tecla::Descarta;
}

ReglasCarNif::Comprobador ReglasCarNif::comprobadorNif() {
  return [](const QString& numero, bool extranjera, QString& resultado) {
    const auto control = nif::caracterControl(numero, extranjera);
    if (!control) return false;
    resultado = *control;
    return true;
  };
}

bool ReglasCarNif::booNumeroConsignado(const QString& numero) {
  const QString texto = numero.trimmed();
  if (sinValor(texto)) return false;
  QString digitos;
  // Skips the first character and stops at the first non-digit: "B12X4" gives "12" and passes, "B"
  // alone gives nothing and fails.
  for (qsizetype i = 1; i < texto.size() && digitos.size() < 7 && esDigito(texto[i]); ++i) digitos.append(texto[i]);
  return !sinValor(digitos);
}

ReglasCarNif::Resultado ReglasCarNif::Calcular(const QString& numero, bool extranjera, const Comprobador& comprobar) {
  Resultado r;
  const QString texto = numero.trimmed();
  if (texto.isEmpty()) return r;
  const QChar primero = texto.front();
  // A number that starts with a digit skips both letter checks.
  if (!esDigito(primero)) {
    if (!kLetrasFormaJuridica.contains(primero)) {
      r.intMensaje = 1;
      return r;
    }
    if (!booNumeroConsignado(texto)) {
      r.intMensaje = 2;
      return r;
    }
  }
  QString caracter;
  // A failed or empty comprobar leaves booCalculado unset and gives no message number.
  if (comprobar && comprobar(texto, extranjera, caracter)) {
    r.booCalculado = true;
    r.strCaracter = caracter;
  }
  return r;
}

}  // namespace quelt
