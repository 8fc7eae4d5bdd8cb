#pragma once

#include "sibling/formulariopagina.h"
#include "sibling/ui/indicecontroles.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace quelt {

// Any window as the interface agent and the page cycle see it: its controls
// found by name and index (controlesventana.h, through an index of the
// window's controls kept as long as this object), its title label
// lblTitulo(0) or else its caption, focus, pending events and the hourglass.
class FormularioVentana final : public FormularioPagina {
 public:
  explicit FormularioVentana(QWidget* ventana)
      : ventana_(ventana), indice_(std::make_unique<IndiceControles>(ventana)) {}

  QWidget* objVentana() const { return ventana_; }

  QString strNombre() const override;
  QString strTitulo() const override;
  QObject* objControl(const QString& nombre, int indice) const override;
  // The control of that name outside any array.
  QObject* controlSinIndice(const QString& nombre) const;
  bool booEnfocar(const QString& nombre, int indice) override;
  void ProcesarEventos() override;
  void CursorEspera(bool espera) override;
  void Descargar() override;

 private:
  QPointer<QWidget> ventana_;
  std::unique_ptr<IndiceControles> indice_;
  bool espera_ = false;
};

}  // namespace quelt
