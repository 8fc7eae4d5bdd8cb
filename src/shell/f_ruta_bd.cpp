/*
 * Asks for the network work folder and lets the model decide whether the dialog may close.
 * Examinar() only fills the text box; the model gets the path when Aceptar() runs. The caller then
 * reads the outcome and the path from that model, not from the dialog's own result.
 */
#include "shell/f_ruta_bd.h"

#include "shell/f_selecdirect.h"
#include "shell/montardialogoinstalacion.h"
#include "sibling/textosprograma.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {

F_RUTA_BD::F_RUTA_BD(QWidget* parent) : QDialog(parent) {
  auto* marco = new QGroupBox(this);
  auto* explicacion =
      new QLabel(strTextoPrograma(u"INSTALACION"_s, 4), marco);
  explicacion->setWordWrap(true);
  txtRuta_ = new QLineEdit(marco);
  txtRuta_->setObjectName(QStringLiteral("txtRuta"));
  txtRuta_->setMinimumWidth(320);
  auto* examinar = new QPushButton(strTextoPrograma(u"INSTALACION"_s, 8), marco);
  examinar->setObjectName(QStringLiteral("cmdExaminar"));
  auto* linea = new QHBoxLayout;
  linea->addWidget(txtRuta_, 1);
  linea->addWidget(examinar);
  auto* dentro = new QVBoxLayout(marco);
  dentro->addWidget(explicacion);
  dentro->addLayout(linea);

  auto* aceptar = new QPushButton(strTextoPrograma(u"INSTALACION"_s, 9), this);
  aceptar->setObjectName(QStringLiteral("cmdAceptar"));
  aceptar->setDefault(true);
  auto* cancelar = new QPushButton(strTextoPrograma(u"INSTALACION"_s, 10), this);
  cancelar->setObjectName(QStringLiteral("cmdCancelar"));

  connect(examinar, &QPushButton::clicked, this, &F_RUTA_BD::Examinar);
  connect(aceptar, &QPushButton::clicked, this, &F_RUTA_BD::Aceptar);
  // The model is told before the dialog closes, since booAceptado() is answered from it.
  connect(cancelar, &QPushButton::clicked, this, [this] {
    modelo_.Cancelar();
    reject();
  });

  montarDialogoInstalacion(this, QStyle::SP_DirIcon, marco, {aceptar, cancelar});
}

// A cancelled picker leaves the typed path as it was.
void F_RUTA_BD::Examinar() {
  F_SELECDIRECT selector;
  selector.exec();
  if (selector.booAceptado()) txtRuta_->setText(selector.strPath().trimmed());
}

// When the model refuses the path, the dialog stays open with the focus back in the box, so the
// user can correct it and try again.
void F_RUTA_BD::Aceptar() {
  if (modelo_.booAceptar(txtRuta_->text())) {
    accept();
  } else {
    txtRuta_->setFocus();
  }
}

}  // namespace quelt
