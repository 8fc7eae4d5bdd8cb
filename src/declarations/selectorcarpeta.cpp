/*
 * Lets the user pick a folder through a drive box, a folder list and a new-folder button. A choice
 * in any of them ends in EstablecerCarpeta, which alone changes the shown folder, refills the list
 * and sends the signal. The constructor shows no folder, so the owner has to set the first one.
 * Paths are kept as program paths and turned into native ones for disk access.
 */
#include "declarations/selectorcarpeta.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/textosprograma.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {

SelectorCarpeta::SelectorCarpeta(QWidget* parent) : QWidget(parent) {
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(0, 0, 0, 0);
  unidad_ = new QComboBox(this);
  unidad_->setObjectName(u"Unidad"_s);
  // The text is the program path and the item data the native one; the drive matching in
  // EstablecerCarpeta needs the native form.
  for (const QFileInfo& d : QDir::drives()) unidad_->addItem(rutaPrograma(d.absoluteFilePath()), d.absoluteFilePath());
  caja->addWidget(unidad_);
  ruta_ = new QLabel(this);
  caja->addWidget(ruta_);
  lista_ = new QListWidget(this);
  lista_->setObjectName(u"Carpeta"_s);
  caja->addWidget(lista_);
  nueva_ = new QToolButton(this);
  nueva_->setObjectName(u"cmdCarpeta"_s);
  nueva_->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  caja->addWidget(nueva_);
  // The texts are read at the click, so EstablecerTextoNueva may be called after construction.
  connect(nueva_, &QToolButton::clicked, this, [this] { CrearCarpeta(titulo_, pregunta_); });
  connect(unidad_, &QComboBox::activated, this, [this](int i) {
    EstablecerCarpeta(rutaPrograma(unidad_->itemData(i).toString()));
  });
  connect(lista_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    EstablecerCarpeta(item->data(Qt::UserRole).toString());
  });
}

QString SelectorCarpeta::strUnidad() const { return unidad_->currentText(); }

void SelectorCarpeta::EstablecerTextoNueva(const QString& titulo, const QString& pregunta) {
  titulo_ = titulo;
  pregunta_ = pregunta;
  nueva_->setToolTip(titulo);
}

bool SelectorCarpeta::EstablecerCarpeta(const QString& carpeta, bool avisar) {
  const QDir dir(rutaNativa(carpeta));
  // Tested before any member changes, so a refused folder leaves the display as it was.
  if (!dir.exists() || !dir.isReadable()) return false;
  const QString nativa = dir.absolutePath();
  carpeta_ = rutaPrograma(nativa);
  ruta_->setText(carpeta_);
  lista_->clear();
  // A root has no parent, so it gets no ".." entry.
  if (!dir.isRoot()) {
    auto* arriba = new QListWidgetItem(u".."_s, lista_);
    arriba->setData(Qt::UserRole, rutaPrograma(QFileInfo(nativa).path()));
  }
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(sub, lista_);
    // Each item carries its full path, so stepping in and stepping out use the same handler.
    item->setData(Qt::UserRole, strComponerRuta(carpeta_, sub));
  }
  // Selects the drive whose native path begins the folder's path. setCurrentIndex does not emit
  // activated, so this does not call back into this method.
  for (int i = 0; i < unidad_->count(); ++i)
    if (nativa.startsWith(unidad_->itemData(i).toString())) unidad_->setCurrentIndex(i);
  // Emitted last, so that receivers find the folder, the list and the drive already updated.
  if (avisar) emit carpetaCambiada(carpeta_);
  return true;
}

void SelectorCarpeta::CrearCarpeta(const QString& titulo, const QString& pregunta) {
  const QString nombre = interaccion().pedirTexto({titulo, pregunta, {}});
  // A blank answer ends the request without a message.
  if (nombre.trimmed().isEmpty()) return;
  const QString ruta = strComponerRuta(carpeta_, nombre);
  if (!booCrearDirectorio(ruta)) {
    informar(strTextoPrograma(u"DECLARACIONES"_s, 33), strTextoPrograma(u"DECLARACIONES"_s, 34).arg(ruta));
    return;
  }
  // Steps into the new folder, which also sends the signal.
  EstablecerCarpeta(ruta);
}

// Stops the user from choosing in the two lists; code can still call EstablecerCarpeta.
void SelectorCarpeta::setBloqueado(bool bloqueado) {
  bloqueado_ = bloqueado;
  unidad_->setEnabled(!bloqueado);
  lista_->setEnabled(!bloqueado);
}

}  // namespace quelt
