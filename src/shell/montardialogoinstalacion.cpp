/*
 * Builds the dialog's layout from top to bottom: heading, picture beside the caller's frame, row
 * of buttons. The caller creates the frame and buttons and connects them.
 */
#include "shell/montardialogoinstalacion.h"
#include "sibling/textosprograma.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {

void montarDialogoInstalacion(QDialog* dialogo, QStyle::StandardPixmap dibujo, QWidget* marco,
                              const QList<QPushButton*>& botones) {
  const QString titulo = strTextoPrograma(u"INSTALACION"_s, 1);
  dialogo->setWindowTitle(titulo);
  dialogo->setModal(true);

  auto* cabecera = new QLabel(titulo, dialogo);
  QFont grande = cabecera->font();
  grande.setBold(true);
  // Scaled from the label's own font, so a 10 point font gives a 14 point heading.
  grande.setPointSizeF(grande.pointSizeF() * 1.4);
  cabecera->setFont(grande);

  auto* imagen = new QLabel(dialogo);
  imagen->setPixmap(dialogo->style()->standardIcon(dibujo).pixmap(48, 48));

  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(imagen, 0, Qt::AlignTop);
  cuerpo->addWidget(marco, 1);
  auto* pie = new QHBoxLayout;
  // The stretch comes before the buttons and takes the spare width, which pushes them right.
  pie->addStretch();
  for (QPushButton* boton : botones) pie->addWidget(boton);
  // Installing this layout on the dialog makes the frame and buttons its children, deleted with
  // it.
  auto* todo = new QVBoxLayout(dialogo);
  todo->addWidget(cabecera);
  todo->addLayout(cuerpo);
  todo->addLayout(pie);
}

}  // namespace quelt
