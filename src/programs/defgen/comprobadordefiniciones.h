#pragma once

#include "modelodefiniciones.h"

#include <QStringList>

namespace quelt {

// The consistency rules every set of definitions keeps, checked on the text
// sources before anything is written and on generated databases by the
// tests: every counter is unique (and so is every printed box number of a
// declaration type); every screen binding names a screen, a record and a
// field that exist (a list view a list field and a list definition); every
// message has its Spanish and its Basque text, and every pair of language
// columns is filled in both languages or in neither; menus hang from items
// that exist; auxiliary lists name value lists that exist; the settings of
// a detail page name a detail screen, fields of the row it edits and the
// message of its warning.
class ComprobadorDefiniciones {
 public:
  static QStringList Comprobar(const ModeloDefiniciones& modelo);
};

}  // namespace quelt
