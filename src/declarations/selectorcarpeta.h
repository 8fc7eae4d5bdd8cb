#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace quelt {

// A drive list and a folder list in one: the folder shown, its sub-folders
// to step into, ".." to step out, and a button that makes a new
// sub-folder. Folders are program paths.
class SelectorCarpeta final : public QWidget {
  Q_OBJECT

 public:
  explicit SelectorCarpeta(QWidget* parent = nullptr);

  QString strCarpeta() const { return carpeta_; }
  QString strUnidad() const;
  // Shows a folder; false (nothing changed) when it cannot be read.
  bool EstablecerCarpeta(const QString& carpeta, bool avisar = true);
  // Asks for a name and makes that sub-folder of the shown one.
  void CrearCarpeta(const QString& titulo, const QString& pregunta);
  // Tooltip (also the input box title) and prompt of the new-folder button.
  void EstablecerTextoNueva(const QString& titulo, const QString& pregunta);
  void setBloqueado(bool bloqueado);
  bool booBloqueado() const { return bloqueado_; }
  QListWidget* lista() const { return lista_; }
  QToolButton* botonNueva() const { return nueva_; }

 signals:
  void carpetaCambiada(const QString& carpeta);

 private:
  QComboBox* unidad_;
  QLabel* ruta_;
  QListWidget* lista_;
  QToolButton* nueva_;
  QString carpeta_;
  QString titulo_;
  QString pregunta_;
  bool bloqueado_ = false;
};

}  // namespace quelt
