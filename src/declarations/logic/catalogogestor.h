#pragma once

#include "declarations/logic/catalogodeclaraciones.h"

namespace quelt {

class clsGestorDeclaraciones;

// A catalogue of the declaration store as the declaration windows see it;
// it shows the messages the store leaves.
class CatalogoGestor final : public CatalogoDeclaraciones {
 public:
  explicit CatalogoGestor(clsGestorDeclaraciones& gestor) : gestor_(gestor) {}

  ListaCabeceras& lstDeclaraciones() override;
  void Refresh() override;
  int intVersionBD() const override;
  QString strRutaDeclaraciones() const override;
  bool booNuevaDeclaracion(qint32 p_lngModo, qint32 p_lngModelo, const QString& p_strFicheroAnterior,
                           QString& p_strFichero, QString& p_strModelo,
                           const CabeceraDeclaracion* p_objDeclaracionBase) override;
  bool booRecuperarValores(CabeceraDeclaracion& entrada, const QString& ruta) override;

 private:
  clsGestorDeclaraciones& gestor_;
};

}  // namespace quelt
