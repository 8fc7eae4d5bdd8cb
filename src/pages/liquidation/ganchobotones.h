#pragma once

#include "pages/template/ganchopagina.h"

#include <QList>
#include <QString>

namespace quelt {

// The buttons of a liquidation page that its layout's detail buttons cannot
// be: those that hand the page's own records to what they open.
class GanchoBotones : public GanchoPagina {
 public:
  struct Boton {
    int indice;
    // The deduction list of this kind (empty: the kind the opener gave the
    // page in strCB), on the page's records...
    QString strDeduccion;
    // ... or this page, handed the page's record of that name.
    QString strPantalla;
    QString strRegistro;
    bool booEnfocar = true;
  };

  explicit GanchoBotones(QList<Boton> botones) : botones_(std::move(botones)) {}
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  QList<Boton> botones_;
};

}  // namespace quelt
