#pragma once

#include <QColor>
#include <QString>

namespace quelt {

// What the section catalogue needs of the declaration window: its controls
// by name and control-array index, to enable them, tag them, read their
// caption and paint their text.
class VentanaApartados {
 public:
  virtual ~VentanaApartados() = default;

  virtual bool booExisteControl(const QString& nombre, int indice) const = 0;
  virtual void Enabled(const QString& nombre, int indice, bool habilitado) = 0;
  virtual void Tag(const QString& nombre, int indice, const QString& tag) = 0;
  virtual QString Caption(const QString& nombre, int indice) const = 0;
  virtual void ForeColor(const QString& nombre, int indice, const QColor& color) = 0;
  virtual void FontUnderline(const QString& nombre, int indice, bool subrayado) = 0;
};

}  // namespace quelt
