#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace quelt {

class edText;

// Writes and reads an entry box's design settings by their keys (those of
// ajustesedtext.h), the way a layout stores them.
class AccesosEdText {
 public:
  static void poner(edText& caja, const QString& clave, const QVariant& valor);
  // An invalid value for an unknown key.
  static QVariant leer(const edText& caja, const QString& clave);

 private:
  struct Acceso;
  static const QHash<QString, Acceso>& tabla();
};

}  // namespace quelt
