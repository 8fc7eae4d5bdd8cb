#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// The lines of the report window apart from its widgets.
class LineasInforme {
 public:
  // The lines of a text file (a program path, Windows-1252) up to its end
  // or up to a failure while reading; none when it cannot be opened or the
  // path is empty. A line ends at a carriage return, a line feed or both;
  // a break at the very end adds no empty line.
  static QStringList colLeerFichero(const QString& ruta);
  // The text-block form: every line followed by a carriage return and a
  // line feed, the last one included.
  static QString strBloque(const QStringList& lineas);
};

}  // namespace quelt
