#pragma once

#include <QString>

#include "common/ini.h"

namespace quelt {

// The small helpers of the sibling utility object that the windows call.
class UtilidadesGlobales {
 public:
  // True when the text holds no usable value (empty or blank): every caller
  // skips such a value.
  static bool booComprobar(const QString& texto);
  // Lets pending window events run for about that many milliseconds, so that
  // a window repaints before the next step; never waits for a person.
  static void Esperar(int milisegundos);
  // The folder with exactly one closing backslash ("" stays "").
  static QString strCarpeta(const QString& carpeta);
  // Writes a key of an INI file (the common INI helpers): whether it was
  // written, and the failure of an unreadable file for the caller to show.
  static EscrituraIni EscribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                                  const QString& valor);
};

}  // namespace quelt
