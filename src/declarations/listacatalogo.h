#pragma once

#include "declarations/logic/ordenlista.h"
#include "sibling/definicioncolumna.h"
#include "store/cabeceradeclaracion.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

class QMenu;

namespace quelt {

class CatalogoDeclaraciones;
class ServidorAplicaciones;

// The list of a catalogue's declarations shared by the list window and the
// chooser: one row per entry in the catalogue's order, columns from the
// list definition "LISTA_DECLARACIONES", a sort menu, and a sort kept in a
// section of the program INI. Each row carries its entry's file name, so a
// row always leads to its own declaration whatever was re-sorted or
// refreshed since.
class ListaCatalogo final : public QTreeWidget {
  Q_OBJECT

 public:
  ListaCatalogo(ServidorAplicaciones* servidor, const QString& ficheroIni, const QString& seccion,
                QWidget* parent = nullptr);

  void EstablecerCatalogo(CatalogoDeclaraciones* catalogo) { catalogo_ = catalogo; }
  // Column n (1-based) of the list definition.
  const QList<DefinicionColumna>& columnas() const { return columnas_; }
  QMenu* menuOrden() const { return menuOrden_; }
  qint32 lngOrdenCampo() const { return orden_.lngOrdenCampo(); }

  // Refills from the catalogue, selecting the rows of those files.
  void Mem_Pan(const QStringList& ficheros);
  // Sorts the catalogue by column n, keeps the first selected declaration
  // selected and remembers the column.
  void OrdenarLista(qint32 n);

  // File names of the selected rows, in row order.
  QStringList colFicherosSeleccionados() const;
  // The entries of those files (absent files left out).
  ListaCabeceras colSeleccionadas() const;
  // The entry of a file name; none when the catalogue no longer has it.
  std::shared_ptr<CabeceraDeclaracion> objEntrada(const QString& fichero) const;
  // 1-based positions in the catalogue of the selected entries, ascending.
  QList<qint32> colPosicionesSeleccionadas() const;

  // Column titles and the rows as shown, for printing.
  QStringList colTitulos() const;
  QList<QStringList> colFilas() const;

 signals:
  void abrirPedido();
  void borrarPedido();

 protected:
  QSize sizeHint() const override;
  void keyPressEvent(QKeyEvent* evento) override;
  // The language changed: the column titles in the new one.
  void changeEvent(QEvent* evento) override;

 private:
  // The column titles, on the header and on the sort menu, in the current
  // language.
  void Rotular();
  // The columns' widths the list definition gives, in pixels; the columns
  // are at least as wide, and as wide as their header and rows need.
  QList<int> anchosDefinidos() const;
  ServidorAplicaciones* servidor_;
  CatalogoDeclaraciones* catalogo_ = nullptr;
  OrdenLista orden_;
  QList<DefinicionColumna> columnas_;
  QMenu* menuOrden_;
};

// The lines of the properties view of an entry: each field's description
// brought to 40 characters, " : " and the value.
QStringList colLineasPropiedades(ServidorAplicaciones* servidor, const CabeceraDeclaracion& entrada);

}  // namespace quelt
