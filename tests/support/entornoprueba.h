#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/punterosdatos.h"
#include "sibling/ui/agenteinterface.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quelt {
class MotorReglas;
}

namespace quelt::pruebas {

class DefinicionesPrueba;

// The rest of the program as the pages see it, for tests: a real
// application server on a small definitions database and a declaration made
// from its record definitions; the interface agent on that server; page
// calculators on rules that make TOTAL the sum of A and B of ACTIVO_200 and
// of PASIVO_200 and refuse a negative ACTIVO_200.A (message 1 of its group,
// with the focus on A's box); and a dispatcher that runs the openers and then
// recalculates the whole declaration on the same rules. What happens is
// written in `diario`.
class EntornoPrueba final : public EntornoPaginas {
 public:
  explicit EntornoPrueba(const DefinicionesPrueba& definiciones, const QString& raiz = QStringLiteral("DECLARACION"));
  ~EntornoPrueba() override;

  ServidorAplicaciones* objServidorAplicaciones() override { return servidor_.get(); }
  RegistroPtr objRegistroRaiz() override { return raiz_; }
  QString strClaveDeduccion(const QString& deduccion, bool diferimiento) override;
  void Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) override;
  void Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro, int modo,
               const RegistroPtr& raiz, ColeccionRegistros& registros) override;
  void Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
               ColeccionRegistros& registros) override;
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) override;
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& clave) override;
  void MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                const InformeValidacion& informe, QString& titulo) override;
  void CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) override;
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

  // The calculation of the whole declaration, as the dispatcher runs it.
  void CalcularDeclaracion();

  boundaryDeclaracion& objOpener() { return opener_; }
  RegistroPtr objRegistro(const QString& nombre) const;

  QStringList diario;
  QHash<QString, QString> listasDeduccion;  // deduction kind -> list name
  int intPintados = 0;
  int intLecturas = 0;

 private:
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::shared_ptr<const MotorReglas> motor_;
  AgenteInterface agente_;
  RegistroPtr raiz_;
  boundaryDeclaracion opener_;
};

// Installs the environment for one test and takes it back afterwards.
class PaginasInstaladas {
 public:
  explicit PaginasInstaladas(EntornoPrueba* entorno);
  ~PaginasInstaladas();
  EntornoPrueba& entorno() { return *entorno_; }

 private:
  EntornoPrueba* entorno_;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
};

}  // namespace quelt::pruebas
