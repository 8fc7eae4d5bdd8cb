#include "common/filtrosteclado.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace quelt {
namespace {

bool esDigito(int codigo) { return codigo >= u'0' && codigo <= u'9'; }

// The character after the caret (position SelStart + 1 counting from 1), or
// a null character at the end of the text.
QChar caracterTrasCursor(const EstadoCaja& caja) {
  return caja.SelStart >= 0 && caja.SelStart < caja.Text.size() ? caja.Text.at(caja.SelStart)
                                                                : QChar();
}

// 1-based position of a character in the text, 0 when absent.
int posicion(const QString& texto, QChar c) { return c.isNull() ? 0 : int(texto.indexOf(c)) + 1; }

// In the integer part the caret steps over one character that is not a digit
// (a thousands point), except a leading minus sign; then, when nothing is
// selected, one character is selected so that the digit overwrites it.
void sobrescribirEntero(EstadoCaja& caja, int posMenos) {
  const QChar siguiente = caracterTrasCursor(caja);
  const bool menosInicial = posMenos == 1 && caja.SelStart == 0;
  if (!siguiente.isNull() && !esDigito(siguiente.unicode()) && !menosInicial)
    caja.PonerSelStart(caja.SelStart + 1);
  if (caja.SelLength == 0) caja.Seleccionar(1);
}

// The digits of a number's integer part and of its decimals.
std::pair<int, int> digitosNumero(const QString& texto, QChar separador) {
  const qsizetype corte = texto.indexOf(separador);
  const QStringView entera = corte < 0 ? QStringView(texto) : QStringView(texto).left(corte);
  const QStringView fraccion = corte < 0 ? QStringView() : QStringView(texto).mid(corte + 1);
  const auto digitos = [](QStringView parte) {
    return int(std::count_if(parte.begin(), parte.end(), [](QChar c) { return esDigito(c.unicode()); }));
  };
  return {digitos(entera), digitos(fraccion)};
}

}  // namespace

bool booNumeroCabe(const RegistroNumero& registro, const QString& antes, const QString& despues) {
  const auto [enterosAntes, decimalesAntes] = digitosNumero(antes, registro.SeparadorDecimal);
  const auto [enteros, decimales] = digitosNumero(despues, registro.SeparadorDecimal);
  // A text already longer (set by a host) may still be edited, never grown.
  if (registro.Enteros > 0 && enteros > std::max<int>(registro.Enteros, enterosAntes)) return false;
  if (registro.Decimales > 0 && decimales > std::max<int>(registro.Decimales, decimalesAntes)) return false;
  return true;
}

void EstadoCaja::PonerSelText(const QString& texto) {
  const int inicio = std::clamp(SelStart, 0, int(Text.size()));
  const int largo = std::clamp(SelLength, 0, int(Text.size()) - inicio);
  Text.replace(inicio, largo, texto);
  SelStart = inicio + int(texto.size());
  SelLength = 0;
}

void EstadoCaja::PonerSelStart(int posicion) {
  SelStart = std::clamp(posicion, 0, int(Text.size()));
  SelLength = 0;
}

void EstadoCaja::Seleccionar(int n) {
  SelStart = std::clamp(SelStart, 0, int(Text.size()));
  SelLength = std::clamp(n, 0, int(Text.size()) - SelStart);
}

void KeyDownTexto(int&, const RegistroTexto&, EstadoCaja&) {}

void KeyDownNumero(int& KeyCode, const RegistroNumero& registro, EstadoCaja& caja) {
  if (KeyCode != teclaSuprimir) return;
  // The separator may only go when it is the last character.
  if (caja.SelStart > 0 && caracterTrasCursor(caja) == registro.SeparadorDecimal &&
      caja.Text.size() > caja.SelStart + 1)
    KeyCode = 0;
}

void KeyDownFecha(int& KeyCode, const RegistroFecha& registro, EstadoCaja& caja) {
  if (KeyCode == teclaSuprimir && !registro.SeparadorFecha.isNull() &&
      caracterTrasCursor(caja) == registro.SeparadorFecha)
    KeyCode = 0;
}

void KeyPressTexto(int& KeyAscii, const RegistroTexto& registro, EstadoCaja&) {
  if (KeyAscii == teclaRetroceso) return;
  if (esDigito(KeyAscii)) {
    if (registro.Caracteres == 1) KeyAscii = 0;
    return;
  }
  if (registro.Caracteres == 2) {
    KeyAscii = 0;
    return;
  }
  if (registro.Mayusculas && ((KeyAscii >= u'a' && KeyAscii <= u'z') || KeyAscii == u'ñ'))
    KeyAscii = QChar(char16_t(KeyAscii)).toUpper().unicode();
}

namespace {

void filtrarNumero(int& KeyAscii, const RegistroNumero& registro, EstadoCaja& caja) {
  const QChar separador = registro.SeparadorDecimal;
  const int posMenos = registro.Signo ? posicion(caja.Text, u'-') : 0;
  const int posSeparador = posicion(caja.Text, separador);
  const int cursor = caja.SelStart;
  const int largo = int(caja.Text.size());

  if (KeyAscii == teclaRetroceso) {
    // Right after the separator Backspace only steps over it.
    if (cursor >= 2 && posSeparador > 0 && cursor == posSeparador && largo > cursor) {
      KeyAscii = 0;
      caja.PonerSelStart(cursor - 1);
    }
    return;
  }

  if (esDigito(KeyAscii)) {
    // In the integer part a digit overwrites, except right before the
    // separator and at the end, where it is added while the part has room
    // (counted in digits, below: thousands points and the sign take none).
    if (registro.Enteros > 0 && posSeparador > 0 && cursor < posSeparador) {
      if (cursor <= posSeparador - 2) sobrescribirEntero(caja, posMenos);
    } else if (registro.Enteros > 0 && posSeparador == 0) {
      if (cursor < largo) sobrescribirEntero(caja, posMenos);
    }
    if (KeyAscii != 0 && registro.Decimales > 0 && posSeparador > 0 && cursor >= posSeparador) {
      const int decimales = largo - posSeparador;
      if (decimales >= registro.Decimales && cursor == largo) {
        KeyAscii = 0;  // the decimal part is full
      } else if (caja.SelLength == 0) {
        caja.Seleccionar(1);
      }
    }
    return;
  }

  if (KeyAscii == u'.' || KeyAscii == u',') {
    if (registro.Decimales == 0) {
      KeyAscii = 0;
    } else if (posSeparador > 0) {
      if (caracterTrasCursor(caja) == separador) {
        caja.Seleccionar(1);
        KeyAscii = separador.unicode();
      } else {
        KeyAscii = 0;
      }
    } else {
      KeyAscii = separador.unicode();
    }
    return;
  }

  if (KeyAscii == u'-') {
    if (!registro.Signo) {
      KeyAscii = 0;
    } else if (posMenos > 0) {
      if (caracterTrasCursor(caja) == u'-')
        caja.Seleccionar(1);
      else
        KeyAscii = 0;
    } else if (cursor != 0) {
      KeyAscii = 0;
    }
    return;
  }

  KeyAscii = 0;
}

}  // namespace

void KeyPressNumero(int& KeyAscii, const RegistroNumero& registro, EstadoCaja& caja) {
  const EstadoCaja antes = caja;
  filtrarNumero(KeyAscii, registro, caja);
  if (KeyAscii <= 0 || KeyAscii == teclaRetroceso) return;
  // A key that would leave more digits than the box has is refused, and
  // the caret stays where it was.
  EstadoCaja despues = caja;
  TeclearCaracter(KeyAscii, despues);
  if (!booNumeroCabe(registro, antes.Text, despues.Text)) {
    KeyAscii = 0;
    caja = antes;
  }
}

void KeyPressFecha(int& KeyAscii, const RegistroFecha& registro, EstadoCaja& caja) {
  const QChar separador = registro.SeparadorFecha;
  const int cursor = caja.SelStart;
  const QString& mascara = registro.Mascara;
  const QChar mascaraEnCursor =
      cursor >= 0 && cursor < mascara.size() ? mascara.at(cursor) : QChar();
  const QChar mascaraSiguiente =
      cursor + 1 >= 0 && cursor + 1 < mascara.size() ? mascara.at(cursor + 1) : QChar();

  if (KeyAscii == teclaRetroceso) {
    if (cursor > 0 && cursor <= caja.Text.size() && !separador.isNull() &&
        caja.Text.at(cursor - 1) == separador) {
      KeyAscii = 0;
      caja.PonerSelStart(cursor - 1);
    }
    return;
  }

  if (esDigito(KeyAscii)) {
    if (mascaraEnCursor != u'#') {
      KeyAscii = 0;
      return;
    }
    if (!separador.isNull() && mascaraSiguiente == separador) {
      // The digit and the separator after it go in together, so the caret
      // lands at the start of the next part.
      caja.Seleccionar(2);
      caja.PonerSelText(QString(QChar(char16_t(KeyAscii))) + separador);
      KeyAscii = 0;
    } else {
      caja.Seleccionar(1);
    }
    return;
  }

  if (KeyAscii == separador.unicode() || KeyAscii == u'/') {
    if (!separador.isNull() && mascaraEnCursor == separador) {
      caja.Seleccionar(1);
      KeyAscii = separador.unicode();
    } else {
      KeyAscii = 0;
    }
    return;
  }

  KeyAscii = 0;
}

namespace {

// A copied value often ends with a line break (a cell of a sheet); one
// inside it is no single-line text.
std::optional<QString> unaLinea(const QString& pegado) {
  QString t = pegado;
  while (t.endsWith(u'\n') || t.endsWith(u'\r')) t.chop(1);
  if (t.contains(u'\n') || t.contains(u'\r')) return std::nullopt;
  return t;
}

}  // namespace

bool PegarTexto(const QString& pegado, const RegistroTexto& registro, int maxLength, EstadoCaja& caja) {
  std::optional<QString> texto = unaLinea(pegado);
  if (!texto) return false;
  for (QChar& c : *texto) {
    const bool digito = esDigito(c.unicode());
    if ((registro.Caracteres == 1 && digito) || (registro.Caracteres == 2 && !digito)) return false;
    if (registro.Mayusculas && ((c >= u'a' && c <= u'z') || c == u'ñ')) c = c.toUpper();
  }
  const int largo = std::clamp(caja.SelLength, 0, int(caja.Text.size()));
  if (maxLength > 0 && caja.Text.size() - largo + texto->size() > maxLength) return false;
  caja.PonerSelText(*texto);  // the caret after it, as after typing it
  return true;
}

bool PegarNumero(const QString& pegado, const RegistroNumero& registro, EstadoCaja& caja) {
  const std::optional<QString> linea = unaLinea(pegado);
  if (!linea) return false;
  QString t = linea->trimmed();
  static const QRegularExpression pantalla(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$"));
  static const QRegularExpression punto(QStringLiteral("^-?[0-9]*\\.[0-9]{1,2}$"));
  if (punto.match(t).hasMatch()) {
    t.replace(u'.', u',');  // "1234.5": a decimal point, not thousands
  } else if (!pantalla.match(t).hasMatch()) {
    return false;
  }
  t.remove(u'.');
  t.replace(u',', registro.SeparadorDecimal);
  EstadoCaja despues = caja;
  despues.PonerSelText(t);
  const QString& r = despues.Text;
  // The whole text: one sign, in front, one separator, only digits besides
  // (and the thousands points the box shows).
  if (r.count(u'-') > (registro.Signo ? 1 : 0) || (r.contains(u'-') && !r.startsWith(u'-'))) return false;
  if (r.count(registro.SeparadorDecimal) > (registro.Decimales > 0 ? 1 : 0)) return false;
  for (QChar c : r)
    if (!esDigito(c.unicode()) && c != u'-' && c != u'.' && c != registro.SeparadorDecimal) return false;
  if (!booNumeroCabe(registro, caja.Text, r)) return false;
  caja = despues;
  return true;
}

bool PegarFecha(const QString& pegado, const RegistroFecha& registro, EstadoCaja& caja) {
  const std::optional<QString> linea = unaLinea(pegado);
  const QString& mascara = registro.Mascara;
  if (!linea || mascara.isEmpty()) return false;
  QString t = linea->trimmed();
  const int digitos = int(mascara.count(u'#'));
  const bool todo = caja.SelStart == 0 && caja.SelLength >= caja.Text.size();
  if (todo && t.size() == digitos && std::all_of(t.begin(), t.end(), [](QChar c) { return esDigito(c.unicode()); })) {
    // The digits alone fill the mask's places.
    QString lleno;
    int i = 0;
    for (QChar m : mascara) lleno += m == u'#' ? t.at(i++) : registro.SeparadorFecha;
    t = lleno;
  }
  t.replace(u'/', registro.SeparadorFecha);
  EstadoCaja despues = caja;
  despues.PonerSelText(t);
  const QString& r = despues.Text;
  if (r.size() != mascara.size()) return false;
  for (int i = 0; i < r.size(); ++i) {
    const bool lugar = mascara.at(i) == u'#';
    if (lugar ? !(esDigito(r.at(i).unicode()) || r.at(i) == u' ') : r.at(i) != registro.SeparadorFecha) return false;
  }
  caja = despues;
  return true;
}

void TeclearCaracter(int KeyAscii, EstadoCaja& caja, int maxLength) {
  if (KeyAscii <= 0) return;
  if (KeyAscii == teclaRetroceso) {
    if (caja.SelLength > 0) {
      caja.PonerSelText(QString());
    } else if (caja.SelStart > 0) {
      caja.PonerSelStart(caja.SelStart - 1);
      caja.Seleccionar(1);
      caja.PonerSelText(QString());
    }
    return;
  }
  if (KeyAscii < 32) return;  // other control characters type nothing
  const int tras = int(caja.Text.size()) - std::clamp(caja.SelLength, 0, int(caja.Text.size()));
  if (maxLength > 0 && tras + 1 > maxLength) return;
  caja.PonerSelText(QString(QChar(char16_t(KeyAscii))));
}

}  // namespace quelt
