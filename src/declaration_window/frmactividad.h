#pragma once

#include "store/iactividad.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace quelt {

// The small window that stays above the others while long work runs on the
// user-interface thread: a title line, a message line and a bar that
// advances one step per message, starting again once it is full. It holds
// no logic: it shows what its caller sets. The core reports its steps to it
// through iActividad, shown or not.
//
// Callers make a new one for each piece of work: set strTituloInicial,
// Mostrar, strMensaje once per step, Descargar.
class frmActividad final : public QWidget, public iActividad {
  Q_OBJECT

 public:
  static constexpr int kMinimo = 0;
  static constexpr int kMaximo = 20;

  explicit frmActividad(QWidget* parent = nullptr);
  ~frmActividad() override;

  // Shown when the window loads.
  void strTituloInicial(const QString& titulo) override { strTituloInicial_ = titulo; }
  void strMensajeInicial(const QString& mensaje) { strMensajeInicial_ = mensaje; }
  // Shows the window, not modal, loading it first.
  void Mostrar() override;
  // The message line; the bar advances one step (from its end back to its
  // start).
  void strMensaje(const QString& p_strMensaje) override;
  void strTitulo(const QString& p_strMensaje);
  // Runs the bar from its start to its end and closes the window.
  void Descargar() override;
  // Keeps that window above every window that is not itself on top,
  // without moving or sizing it.
  static void wPonerEncima(QWidget* p_hWnd);

  QLabel* lblTitulo() const { return lblTitulo_; }
  QLabel* lblMensaje() const { return lblMensaje_; }
  QProgressBar* Pgb() const { return pgb_; }

 private:
  void Cargar();
  static void Ceder();

  QLabel* lblTitulo_ = nullptr;
  QLabel* lblMensaje_ = nullptr;
  QProgressBar* pgb_ = nullptr;
  QString strTituloInicial_;
  QString strMensajeInicial_;
  bool cargada_ = false;
};

}  // namespace quelt
