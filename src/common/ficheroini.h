#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quelt {

// An INI file in memory, with the rules of the Windows profile functions:
// sections in brackets, one "key=value" per line, sections and keys compared
// without regard to case (the first occurrence counts), names and values
// trimmed, no escaping. Text is Windows-1252 (UTF-8 when the file begins
// with a UTF-8 byte-order mark).
//
// Lines that are neither a section nor a key (comments, damaged lines) are
// kept, and every line that is not changed is written back byte for byte.
class FicheroIni {
 public:
  // Reads a file given as native path. A missing file is an empty INI;
  // false (see strUltimoError()) when the file exists but cannot be read.
  bool cargar(const QString& rutaNativa);
  // Writes the whole file atomically: a failed write leaves the old file.
  bool guardar(const QString& rutaNativa);
  QString strUltimoError() const { return error_; }

  // The trimmed value of a key, or nothing when the section or key is absent.
  std::optional<QString> valor(const QString& seccion, const QString& clave) const;
  // Replaces the value (kept as given, line breaks turned into blanks) or
  // adds the key, and the section when it is missing.
  void establecer(const QString& seccion, const QString& clave, const QString& valor);

  // Section names and the key names of one section, in file order.
  QStringList secciones() const;
  QStringList claves(const QString& seccion) const;

 private:
  enum class Tipo { Otra, Seccion, Clave };
  struct Linea {
    Tipo tipo = Tipo::Otra;
    QString nombre;  // section or key, trimmed
    QString valor;   // key's value, trimmed
    QByteArray bruto;  // the bytes as read; empty for a new or changed line
    QString texto;     // the text to write when bruto is empty
  };

  static Linea analizar(const QString& texto);
  qsizetype buscarSeccion(const QString& seccion) const;
  qsizetype finSeccion(qsizetype cabecera) const;
  QByteArray codificar(const QString& texto) const;
  const QHash<QString, qsizetype>* clavesIndexadas(const QString& seccion) const;

  QList<Linea> lineas_;
  // Case-folded section -> case-folded key -> line of its first occurrence,
  // built on the first look-up so that reading many keys stays linear.
  mutable QHash<QString, QHash<QString, qsizetype>> indice_;
  mutable bool indiceValido_ = false;
  bool utf8_ = false;
  QString error_;
};

}  // namespace quelt
