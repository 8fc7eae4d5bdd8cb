#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quelt {

// The design settings of an entry box, as the layout of a window stores
// them: key and default. A setting equal to its default need not be stored.
// "Font" and "PictureBoton" have no fixed default (the host's font, no
// picture): their default is an invalid value.
struct AjusteEdText {
  QString clave;
  QVariant defecto;
};

// In the order the box applies them when it is loaded.
const QList<AjusteEdText>& ajustesEdText();
// The order in which a box writes them.
const QStringList& ordenEscrituraEdText();
// The default of one key (an invalid value for an unknown key).
QVariant defectoAjusteEdText(const QString& clave);

}  // namespace quelt
