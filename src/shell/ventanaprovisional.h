#pragma once

#include <QWidget>

namespace quelt {

// Stand-in for a child window of the frame that is not part of the program
// yet (the declaration list, the declaration window): it only shows its
// title and a line saying what it will hold.
class VentanaProvisional final : public QWidget {
  Q_OBJECT

 public:
  VentanaProvisional(const QString& strNombre, const QString& strTitulo, const QString& strTexto);
};

}  // namespace quelt
