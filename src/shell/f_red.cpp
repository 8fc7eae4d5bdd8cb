/*
 * Asks whether the installation is on the network and copies the choice out only when the button
 * is pressed, so closing the dialog any other way answers false.
 */
#include "shell/f_red.h"

#include "shell/montardialogoinstalacion.h"
#include "sibling/textosprograma.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {

F_RED::F_RED(QWidget* parent) : QDialog(parent) {
  auto* marco = new QGroupBox(this);
  // Kept as a member because the click handler reads it after the constructor has returned.
  optRed_ = new QRadioButton(strTextoPrograma(u"INSTALACION"_s, 1), marco);
  optRed_->setObjectName(QStringLiteral("optRed"));
  auto* optLocal = new QRadioButton(strTextoPrograma(u"INSTALACION"_s, 2), marco);
  optLocal->setObjectName(QStringLiteral("optNoRed"));
  // Preselected, so pressing Enter straight away answers false; the shared parent makes the two
  // radio buttons exclude each other.
  optLocal->setChecked(true);
  auto* opciones = new QVBoxLayout(marco);
  opciones->addWidget(new QLabel(strTextoPrograma(u"INSTALACION"_s, 3), marco));
  opciones->addWidget(optRed_);
  opciones->addWidget(optLocal);

  auto* continuar = new QPushButton(strTextoPrograma(u"INSTALACION"_s, 7), this);
  continuar->setObjectName(QStringLiteral("cmdContinuar"));
  continuar->setDefault(true);
  connect(continuar, &QPushButton::clicked, this, [this] {
    booRed_ = optRed_->isChecked();
    accept();
  });

  montarDialogoInstalacion(this, QStyle::SP_DriveNetIcon, marco, {continuar});
}

}  // namespace quelt
