#pragma once

#include "store/serviciosalmacen.h"

namespace quelt {

class GestorDeducciones;
class ServidorAplicaciones;

// What the declaration store asks of the program: message texts and
// value-list look-ups answered by the application server, and this year's
// deduction rules answered by the deductions manager (without one, no rule
// is found: nothing is made up).
class ServiciosAlmacenPrograma final : public ServiciosAlmacen {
 public:
  explicit ServiciosAlmacenPrograma(ServidorAplicaciones& servidor, const GestorDeducciones* deducciones = nullptr)
      : servidor_(servidor), deducciones_(deducciones) {}

  QString strMensaje(const QString& grupo, qint32 numero) override;
  std::optional<QString> strBuscarValorLista(const QString& texto, const QString& idioma,
                                             const QString& lista) override;

  std::optional<ConfiguracionDeduccion> objConfiguracion(const QString& deduccion, bool diferimiento,
                                                         bool completo) override;
  std::optional<NormativaDeduccion> objNormativa(const QString& deduccion, bool diferimiento,
                                                 const QString& concepto, bool completo) override;
  // `completo` asks for a concept still in its term this year.
  std::optional<ConceptoDeduccion> objConcepto(const QString& deduccion, bool diferimiento,
                                               const QString& concepto, qint32 ejercicio,
                                               qint32 primerEjercicio, bool completo) override;
  QString strConvertirCodigo(const QString& objLista) override;
  // The application server's read connection, while it is open.
  ConexionBD* objBDDefiniciones() override;

 private:
  ServidorAplicaciones& servidor_;
  const GestorDeducciones* deducciones_;
};

}  // namespace quelt
