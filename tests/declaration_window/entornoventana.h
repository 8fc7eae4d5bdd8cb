#pragma once

#include "declaration_window/logic/clsgestorerrores.h"
#include "declaration_window/logic/entornodeclaracion.h"
#include "sibling/informevalidacion.h"
#include "sibling/punterosdatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quelt::pruebas {

// The declaration window's surroundings for tests: the program's own
// definitions, an open declaration made empty from them, and a record of
// every command, page opening and calculation the window asks for.
class EntornoVentana final : public EntornoDeclaracion {
 public:
  struct Apertura {
    QString accion;
    TipoAccion tipo{};
    qint16 indice = 0;
  };

  EntornoVentana();
  ~EntornoVentana() override;

  // The open declaration's root record.
  RegistroPtr raiz() const;
  // A field of a record of the declaration, in database form ("" clears).
  void poner(const QString& registro, const QString& campo, const QString& valor);
  QString valor(const QString& registro, const QString& campo) const;
  DatosDeclaracion& declaracion() { return *declaracion_; }

  ServidorAplicaciones* objServidorAplicaciones() override { return &servidor; }
  std::shared_ptr<DatosDeclaracion> objDeclaracion() override { return abierta ? declaracion_ : nullptr; }
  bool booDeclaracionAbierta() override { return abierta; }
  QString strRutaDeclaracion() override { return ruta; }
  void CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso, const QString& modo) override;
  clsGestorErrores* objGesErrores() override { return catalogo.get(); }
  void EjecutarDeclaracion(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                           const QString& deduccion, bool diferimiento) override;
  void Ejecutar(const QString& accion, const QString& parametros) override;
  QString strCaptionMDI() override { return QStringLiteral("Sociedades 2003 v1.0"); }
  void TituloPrincipal(const QString& titulo) override { tituloPrincipal = titulo; }
  QString strCarpetaPrograma() override { return strPrograma; }
  QString strCarpetaTrabajo() override { return strTrabajo; }
  iImpresion* objGesImpresion() override { return impresion; }
  clsGestorDeclaraciones* objGesDeclaraciones() override { return declaraciones; }
  clsGestorDeclaraciones* objGesDeclaracionesAnterior() override { return nullptr; }
  bool booAbrirDeclaracionTemporal(const QString&, std::shared_ptr<DatosDeclaracion>&) override { return false; }
  iOpcionesPresentacion* objOpcionesPresentacion() override { return opciones; }

  ServidorAplicaciones servidor;
  // The program's section catalogue, as shipped.
  std::unique_ptr<clsGestorErrores> catalogo;
  bool abierta = true;
  // CERRAR-DECLARACION closes the declaration unless the save is to fail.
  bool guardadoFalla = false;
  QString ruta = QStringLiteral("C:\\QUELT\\DATOS\\2003ABCD.S03");
  QString strPrograma = QStringLiteral("C:\\QUELT");
  QString strTrabajo = QStringLiteral("C:\\QUELT");
  // The presentation road's services; none unless a test gives them.
  iImpresion* impresion = nullptr;
  clsGestorDeclaraciones* declaraciones = nullptr;
  iOpcionesPresentacion* opciones = nullptr;
  // What every calculation reports, and the states it sets.
  QList<MensajeValidacion> errores;
  bool estado14 = false;
  bool estado15 = true;
  // Run while a page is "open", as the user's work on it.
  std::function<void(const Apertura&)> alAbrir;

  QList<Apertura> aperturas;
  QList<QPair<QString, QString>> comandos;
  QStringList modos;            // mode of each calculation
  QList<bool> conProgreso;      // whether it got a progress window
  QString tituloPrincipal;

 private:
  std::shared_ptr<DatosDeclaracion> declaracion_;
};

}  // namespace quelt::pruebas
