/*
 * Gives a label the look of a read-only amount; without the automatic fill its Window colour would
 * not be painted.
 */
#include "pages/deductions/colorimportes.h"

#include <QLabel>
#include <QPalette>

namespace quelt {

void PintarComoImporte(QLabel& etiqueta) {
  etiqueta.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  etiqueta.setAutoFillBackground(true);
  QPalette paleta = etiqueta.palette();
  paleta.setColor(QPalette::Window, colorVB(kColorFondoImporte));
  etiqueta.setPalette(paleta);
}

}  // namespace quelt
