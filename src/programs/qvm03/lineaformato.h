#pragma once

#include <QByteArray>
#include <QString>

namespace quelt {

class GestorFicheros;

// One line of a fixed-record file of ours, made field by field through its
// layout; the first field the layout refuses (a value that does not fit) is
// kept with its value, and the line is then not to be written.
class LineaFormato {
 public:
  LineaFormato(GestorFicheros& formato, const QString& tipo);

  LineaFormato& campo(const QString& nombre, const QString& valor);
  bool booBien() const { return bien_ && !texto_.isEmpty(); }
  QString strFallo() const { return texto_.isEmpty() ? tipo_ : fallo_; }
  // Windows-1252, CR LF.
  QByteArray bytes() const;

  // The check sum of our files: CRC-32 (the polynomial of ZIP and PNG,
  // 0xEDB88320 reflected, start and final value 0xFFFFFFFF).
  static quint32 lngSumaControl(const QByteArray& bytes);

 private:
  GestorFicheros& formato_;
  QString tipo_;
  QString texto_;
  bool bien_ = true;
  QString fallo_;
};

}  // namespace quelt
