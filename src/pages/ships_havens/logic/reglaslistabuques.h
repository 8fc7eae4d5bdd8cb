#pragma once

#include "pages/template/logic/reglaslista.h"

#include <QString>

namespace quelt {

// The ship list of the maritime transport regime (frmBuques): its delete
// question names the ship by its number, tonnes and days, each with its name
// from message group LISTA_BUQUES.
class ReglasListaBuques final : public ReglasLista {
 public:
  static const QString kVentana;

  QString strEtiquetaBorrar(CicloLista& lista, const RegistroDatos& fila, const QString& etiqueta) override;

  // "<buque>: #7 <toneladas> = 950 <días> = 300": the figures as plain whole
  // numbers, without thousands separators.
  static QString strEtiqueta(const QString& buque, const QString& toneladas, const QString& dias, qint64 numero,
                             qint64 tonelaje, qint64 diasOperativo);
};

}  // namespace quelt
