#pragma once

#include "controls/clsmanejadorcontroles.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quelt {

// Shows lines of text, as a list or as one block of text, and prints them on
// the printer chosen in its list. The caller chooses the style, where the
// lines come from and the window state, adds the lines and shows it; the
// settings take effect when it loads.
class frmUT_Informe final : public QDialog {
  Q_OBJECT

 public:
  explicit frmUT_Informe(QWidget* padre = nullptr);
  ~frmUT_Informe() override;

  // The properties of a declaration, as the declaration windows show them:
  // one line per field, in a list, in a normal window.
  static void MostrarMensajes(const QStringList& lineas, QWidget* padre = nullptr);

  QString strTitulo;   // the caption
  QString strFichero;  // a text file whose lines CargaFichero adds at load
  // Prints into this PDF file (a program path) instead of the chosen
  // printer when set.
  QString strFicheroPdf;

  const QStringList& colMensajes() const { return mensajes_; }

  void VentanaNormal() { maximizada_ = false; }
  void VentanaMaximizada() { maximizada_ = true; }
  void CargaColeccion() { deFichero_ = false; }
  void CargaFichero() { deFichero_ = true; }
  void EstiloLista() { lista_ = true; }
  void EstiloTexto() { lista_ = false; }
  void Clear() { mensajes_.clear(); }
  void AddMensaje(const QString& p_strMensaje) { mensajes_.append(p_strMensaje); }
  void CargarFichero();

  // The click of cmd.
  void Imprimir();

  QPlainTextEdit* txtMensajes() const { return txt_; }
  QListWidget* lstMensajes() const { return lst_; }
  QComboBox* cboImpresoras() const { return cbo_; }
  QPushButton* cmd() const { return cmd_; }
  QFrame* fra() const { return fra_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Cargar();

  QStringList mensajes_;
  bool maximizada_ = false;
  bool deFichero_ = false;
  bool lista_ = false;
  bool cargado_ = false;
  QFrame* fra_;
  QPlainTextEdit* txt_;
  QListWidget* lst_;
  QComboBox* cbo_;
  QPushButton* cmd_;
  clsManejadorControles manejador_;
};

}  // namespace quelt
