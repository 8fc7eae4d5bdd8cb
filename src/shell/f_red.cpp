#include "shell/f_red.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quelt {

F_RED::F_RED(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Instalación en Red"));
  setModal(true);

  auto* titulo = new QLabel(QStringLiteral("Instalación en Red"), this);
  QFont grande = titulo->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.4);
  titulo->setFont(grande);

  auto* dibujo = new QLabel(this);
  dibujo->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));

  auto* marco = new QGroupBox(this);
  optRed_ = new QRadioButton(QStringLiteral("Instalación en Red"), marco);
  optRed_->setObjectName(QStringLiteral("optRed"));
  auto* optLocal = new QRadioButton(QStringLiteral("Instalación NO de Red"), marco);
  optLocal->setObjectName(QStringLiteral("optNoRed"));
  optLocal->setChecked(true);
  auto* opciones = new QVBoxLayout(marco);
  opciones->addWidget(new QLabel(QStringLiteral("Seleccione el tipo de Instalación"), marco));
  opciones->addWidget(optRed_);
  opciones->addWidget(optLocal);

  auto* continuar = new QPushButton(QStringLiteral("Continuar"), this);
  continuar->setObjectName(QStringLiteral("cmdContinuar"));
  continuar->setDefault(true);
  connect(continuar, &QPushButton::clicked, this, [this] {
    booRed_ = optRed_->isChecked();
    accept();
  });

  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(dibujo, 0, Qt::AlignTop);
  cuerpo->addWidget(marco, 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(continuar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(titulo);
  todo->addLayout(cuerpo);
  todo->addLayout(pie);
}

}  // namespace quelt
