/*
 * Offers one entry of a value list to the user through a modal dialog, or through an installed
 * function that stands in for it. elegir asks the selector first and opens the dialog only when
 * none is set. The selector is shared by the whole process, so one set through establecerSelector
 * serves later calls until it is replaced.
 */
#include "sibling/ui/dialogoseleccionvalor.h"

#include "sibling/listavalores.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace quelt {

namespace {

DialogoSeleccionValor::Selector& selectorInstalado() {
  static DialogoSeleccionValor::Selector selector;
  return selector;
}

std::optional<int> ventana(QWidget* padre, const QString& titulo, const ListaValores& lista, int actual) {
  QDialog dialogo(padre);
  dialogo.setWindowTitle(titulo);
  auto* capa = new QVBoxLayout(&dialogo);
  auto* valores = new QListWidget(&dialogo);
  for (int i = 1; i <= lista.lngNumElementos(); ++i) {
    const QString codigo = lista.strCodigo(i).trimmed();
    const QString texto = lista.strElemento(i);
    valores->addItem(codigo.isEmpty() ? texto : codigo + QStringLiteral(" - ") + texto);
  }
  // Positions count from 1 and rows from 0: an actual of 3 selects row 2, and 0 or less sets no
  // row.
  if (actual >= 1) valores->setCurrentRow(actual - 1);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  capa->addWidget(valores);
  capa->addWidget(botones);
  QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  QObject::connect(valores, &QListWidget::itemDoubleClicked, &dialogo, &QDialog::accept);
  // Accepting with no current row, as in an empty list, counts as a cancel.
  if (dialogo.exec() != QDialog::Accepted || valores->currentRow() < 0) return std::nullopt;
  return valores->currentRow() + 1;
}

}  // namespace

std::optional<int> DialogoSeleccionValor::elegir(QWidget* padre, const QString& titulo, const ListaValores& lista,
                                                 int actual) {
  if (selectorInstalado()) return selectorInstalado()(lista, actual);
  return ventana(padre, titulo, lista, actual);
}

DialogoSeleccionValor::Selector DialogoSeleccionValor::establecerSelector(Selector selector) {
  // The old selector is taken out before the slot is overwritten, so the caller can put it back
  // later.
  Selector anterior = std::move(selectorInstalado());
  selectorInstalado() = std::move(selector);
  return anterior;
}

}  // namespace quelt
