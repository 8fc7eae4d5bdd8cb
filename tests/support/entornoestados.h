#pragma once

#include "entornodefiniciones.h"
#include "interacciongrabadora.h"
#include "pages/template/registroganchos.h"
#include "sibling/punterosdatos.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace quelt {
class ConexionBD;
class DatosDeclaracion;
class MotorReglas;
class PantallaApartado;
class ServidorAplicaciones;
class edText;
}  // namespace quelt

namespace quelt::pruebas {

// An amount of a box, by record and field, in whole euros.
struct Importe {
  const char16_t* registro;
  const char16_t* campo;
  qint64 euros;
};

// A worked case: the amounts typed and the computed fields they give; every
// other computed field stays empty.
struct CasoCalculo {
  const char* nombre;
  std::vector<Importe> entradas;
  std::vector<Importe> esperados;
};

// The program as the statement pages meet it: the generated definitions
// (EntornoDefiniciones), the rule engine as every page's calculator and as
// the whole-declaration calculation, and the engine's page factory. The
// dispatcher opens a page and then recalculates the whole declaration.
class EntornoEstados final : public EntornoDefiniciones {
 public:
  // Opens a fresh copy of the template as the declaration, in `carpeta`.
  explicit EntornoEstados(const QString& carpeta);
  ~EntornoEstados() override;

  // EntornoPaginas
  RegistroPtr objRegistroRaiz() override;
  QString strClaveDeduccion(const QString&, bool) override { return {}; }
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& clave) override;
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

  // The whole-declaration calculation, as the dispatcher runs it.
  void CalcularDeclaracion();

  // An amount in database form ("" when the field has no value).
  QString importe(const QString& registro, const QString& campo);
  // Sets the amounts on the declaration's own records.
  void entrar(const std::vector<Importe>& importes);
  // Every field a formula computes in the records of those pages, with its
  // value in cents (0 when empty); fields of list rows are left out, and the
  // pages that take the statements' figures further (the corrections) have
  // tests of their own.
  QHash<QString, qint64> colCalculadas(const QStringList& paginas);
  // The amounts typed on the pages, in this order, as a user types them: each
  // page's calculator calculates and validates its own copies, which are then
  // taken back; nothing else is calculated. Amounts of records that none of
  // the pages holds are set in the declaration first.
  void CalcularPorPaginas(const QStringList& paginas, const std::vector<Importe>& importes);

  ConexionBD& definiciones();
  const MotorReglas& motor() const { return *motor_; }
  std::shared_ptr<const MotorReglas> objMotor() const { return motor_; }

 protected:
  void Abrir(std::shared_ptr<DatosDeclaracion> declaracion) override { declaracion_ = std::move(declaracion); }
  void Cerrar() override { declaracion_.reset(); }
  DatosDeclaracion* objAbierta() override { return declaracion_.get(); }

 private:
  std::shared_ptr<DatosDeclaracion> declaracion_;
  std::shared_ptr<const MotorReglas> motor_;
};

// Installs the environment, the engine's page factory and a recording
// user-interaction service for one test.
class PruebaEstados : public ::testing::Test {
 protected:
  PruebaEstados();
  ~PruebaEstados() override;

  EntornoEstados& entorno() { return *entorno_; }
  // Opens a page through the dispatcher, the way a button of the program does.
  void abrir(const QString& clave);
  // The engine's page of the key in its window, built and shown with no
  // record handed over; it loads without a message.
  std::unique_ptr<PantallaApartado> mostrar(const QString& ventana, const QString& clave);
  // The amounts typed give `esperados` (every other computed field empty)
  // through the whole-declaration calculation, and the same through the
  // pages' calculators in the order `paginas`; a further whole calculation
  // changes nothing.
  void comprobarCalculos(const QStringList& paginas, const std::vector<Importe>& entradas,
                         const std::vector<Importe>& esperados);
  // Each "RECORD.FIELD" of the declaration holds its value in database form
  // ("" for none) now, and again once the declaration is saved and loaded.
  void comprobarGuardado(const QList<std::pair<QString, QString>>& esperados);

  // Types into box i of the page (replacing its text) and leaves it for
  // box j, the page's window being made active first.
  static void teclear(PantallaApartado& pagina, int indice, const QString& texto, int siguiente);

  InteraccionGrabadora interaccion_;
  QTemporaryDir carpeta_;

 private:
  EntornoEstados* entorno_ = nullptr;
  std::unique_ptr<PaginasDelPrograma> paginas_;
};

}  // namespace quelt::pruebas
