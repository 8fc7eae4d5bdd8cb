/*
 * Builds a plain window with a title and one word-wrapped line of text.
 */
#include "shell/ventanaprovisional.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quelt {

VentanaProvisional::VentanaProvisional(const QString& strNombre, const QString& strTitulo,
                                       const QString& strTexto) {
  setObjectName(strNombre);
  // Closing the window also deletes it, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(strTitulo);
  auto* capa = new QVBoxLayout(this);
  auto* etiqueta = new QLabel(strTexto, this);
  etiqueta->setWordWrap(true);
  capa->addWidget(etiqueta);
  capa->addStretch(1);
  resize(480, 320);
}

}  // namespace quelt
