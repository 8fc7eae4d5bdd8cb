#pragma once

#include <QSet>
#include <QString>

namespace quelt {

// A new row key CLAVE_INSERCION: the local date and time as yyyymmddhhnnss
// (from reloj()) followed by a number from "01" to "99" (from aleatorio()).
// Keys made in the same second differ only by that number.
QString strNuevaClaveInsercion();
// A new row key that none of `usadas` is: a list that has run out of the
// keys of one second gets a longer one ("_" and a number after the key).
QString strNuevaClaveInsercion(const QSet<QString>& usadas);

// The keys of many rows at once (a save): the clock is read once, and the
// numbers of that second are handed out in turn from a random one, then the
// longer keys with a counter, so that each key costs the same however many
// rows there are.
class GeneradorClaves {
 public:
  GeneradorClaves();
  // Starts on the rows of another table: its keys start again from a new
  // random number of the same second.
  void NuevaTabla();
  // A key none of `usadas` is.
  QString strNueva(const QSet<QString>& usadas);

 private:
  QString momento_;
  int primero_ = 1;  // the number the keys of the table start from
  int dados_ = 0;    // numbers of the second already tried
  int sufijo_ = 0;   // the last counter after "_"
};

}  // namespace quelt
