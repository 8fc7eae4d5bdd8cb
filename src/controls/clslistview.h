#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "controls/logic/ordenlista.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace quelt {

// Drives one list control in report view: columns (some of them kept out
// of sight), rows from lists of texts, sorting by a clicked column with a
// " +" or " -" mark in its title, the selection, and the column widths kept
// in an INI file from one run to the next. Widths are twips; rows and
// columns are numbered from 1. Amounts and dates sort by their value.
class clsListView : public QObject {
 public:
  // Data of each row: its key and its picture number.
  static constexpr int kRolClave = Qt::UserRole + 1;
  static constexpr int kRolIcono = Qt::UserRole + 2;

  explicit clsListView(QObject* parent = nullptr);
  ~clsListView() override;

  // Name of the list: prefix of its INI sections.
  QString strNombre() const { return strNombre_; }
  void strNombre(const QString& nombre) { strNombre_ = nombre; }
  QString strFicheroConfiguracion() const { return strFicheroConfiguracion_; }
  void strFicheroConfiguracion(const QString& fichero) { strFicheroConfiguracion_ = fichero; }
  // The pictures rows may show, numbered from 1.
  void ListaImagenes(const QList<QIcon>& imagenes) { imagenes_ = imagenes; }

  void booPermitirOrdenar(bool p_booValor);
  // Clicks on the control's column titles reach ColumnClick by themselves.
  void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
  bool booAgregarFila(const QStringList& p_colFila, const QString& p_strKey, qint32 p_lngIcono,
                      bool p_booBold);
  // 0 left, 1 right, 2 centre.
  void AlineacionColumna(qint32 p_lngColumna, qint32 p_lngAlineacion);
  void AnchoColumna(qint32 p_lngColumna, qint32 p_lngAncho);
  // -1 for the control's default width or alignment.
  bool booAgregarColumna(const QString& p_strTitulo, qint32 p_lngAncho, qint32 p_lngAlineacion,
                         bool p_booVisible);
  void ColumnClick(qint32 p_lngColumna);
  void OrdenarPorColumna(qint32 p_lngColumna, bool p_booInvertirOrden);
  bool booElementosSeleccionados(QList<qint32>& p_colElementos);
  void SeleccionarTodos();
  // An empty file means strFicheroConfiguracion (and the argument receives it).
  void GuardarConfiguracion(QString& p_strFichero);
  void CargarConfiguracion(QString& p_strFichero);
  void GuardarConfiguracion(const QString& p_strFichero = QString());
  void CargarConfiguracion(const QString& p_strFichero = QString());
  void Clear();
  void SeleccionarFila(qint32 p_lngFila);
  qint32 lngElementoSeleccionado();

 private:
  struct Columna {
    QString titulo;
    bool visible = true;
    QString clave;
  };
  struct Orden;
  class Fila;

  QString prefijo() const;
  void ordenarFilas();
  void colocarFila(QTreeWidgetItem* fila);
  void rotularColumnas();

  QPointer<QTreeWidget> control_;
  QString strNombre_;
  QString strFicheroConfiguracion_;
  QList<Columna> columnas_;
  int siguienteClave_ = 0;
  QList<QIcon> imagenes_;
  QList<Qt::Alignment> alineaciones_;          // per control column
  QList<ClasificadorColumna> clasificadores_;  // per control column
  bool ordenar_ = false;
  std::shared_ptr<Orden> orden_;
};

}  // namespace quelt
