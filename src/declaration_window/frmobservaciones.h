#pragma once

#include "pages/template/logic/paginaseccion.h"
#include "sibling/coleccionregistros.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quelt {

class ServidorAplicaciones;

// The remarks of the open declaration as free text: the page of screen
// OBSERVACIONES. Its opener hands it the record that holds the list
// OBSERVACIONES; the page shows the rows as lines of text and, on Aceptar,
// turns the text back into rows of at most 75 characters (99 at most) and
// puts them into that record as a new list, so the opener's write-back
// replaces the declaration's rows all at once. Cancelar, or the window's
// close box, leaves them as they were. It is modal while shown.
class frmObservaciones final : public QDialog, public PaginaSeccion {
  Q_OBJECT

 public:
  static const QString kVentana;   // "frmObservaciones"
  static const QString kPantalla;  // "OBSERVACIONES"

  // Texts from the server's definitions (the environment's when none).
  explicit frmObservaciones(ServidorAplicaciones* servidor = nullptr, QWidget* padre = nullptr);
  ~frmObservaciones() override;

  // A new page for the opener's factory.
  static std::unique_ptr<PaginaSeccion> objNueva(const QString& clave);

  qint32 Estado() const override { return estado_; }
  ColeccionRegistros& colRegistros() override { return *registros_; }
  void colRegistros(std::shared_ptr<ColeccionRegistros> registros) override;
  bool AgregarRegistro(const RegistroPtr& registro, const QString& clave = {}) override;
  void Propiedad(const QString& nombre, const QVariant& valor) override;
  QVariant Propiedad(const QString& nombre) const override;
  QString strNombre() const override { return objectName(); }
  void Mostrar(bool modal) override;

  // The clicks of cmd(0) (Aceptar) and cmd(1) (Cancelar).
  void cmd_Click(int indice);

  QPlainTextEdit* txt() const { return txt_; }
  QLabel* lblTitulo(int i) const { return i == 0 ? titulo_ : nullptr; }
  QPushButton* cmd(int i) const { return i == 0 || i == 1 ? cmd_[i] : nullptr; }

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void Form_Load();
  void CargarPaginas();
  bool booAceptar();
  ServidorAplicaciones* servidor() const;

  ServidorAplicaciones* servidor_;
  std::shared_ptr<ColeccionRegistros> registros_;
  QVariantHash propiedades_;
  // The record whose list OBSERVACIONES the page shows and replaces.
  RegistroPtr titular_;
  qint32 estado_ = iFormEsperaActiva::kSinCargar;
  QPlainTextEdit* txt_;
  QLabel* titulo_;
  QPushButton* cmd_[2];
};

}  // namespace quelt
