#pragma once

#include "sibling/formulariopagina.h"

#include <QPointer>
#include <QWidget>

namespace quelt {

// Any window as the interface agent and the page cycle see it: its controls
// found by name and index (controlesventana.h), its title label lblTitulo(0)
// or else its caption, focus, pending events and the hourglass.
class FormularioVentana final : public FormularioPagina {
 public:
  explicit FormularioVentana(QWidget* ventana) : ventana_(ventana) {}

  QWidget* objVentana() const { return ventana_; }

  QString strNombre() const override;
  QString strTitulo() const override;
  QObject* objControl(const QString& nombre, int indice) const override;
  bool booEnfocar(const QString& nombre, int indice) override;
  void ProcesarEventos() override;
  void CursorEspera(bool espera) override;
  void Descargar() override;

 private:
  QPointer<QWidget> ventana_;
  bool espera_ = false;
};

}  // namespace quelt
