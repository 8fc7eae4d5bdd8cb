#pragma once

#include <QList>
#include <QStyle>

class QDialog;
class QPushButton;
class QWidget;

namespace quelt {

// The common frame of the installation dialogs: the heading "Instalación en
// Red", a picture beside the dialog's own frame, and its buttons below on the
// right.
void montarDialogoInstalacion(QDialog* dialogo, QStyle::StandardPixmap dibujo, QWidget* marco,
                              const QList<QPushButton*>& botones);

}  // namespace quelt
