/*
 * Lets page tests run without the whole program by swapping in a test environment and the real
 * page factory. PaginasVentanasInstaladas keeps the pair it displaced and hands both back on
 * destruction, so its lifetime must enclose the pages that use them.
 */
#include "entornopaginasprueba.h"

#include "pages/template/fabricapaginasmotor.h"
#include "program/ganchospaginas.h"
#include "pages/template/registroganchos.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/datosdeclaracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quelt::pruebas {

RegistroPtr EntornoPaginasPrueba::objRegistroRaiz() { return declaracion_->objRegistroRaiz(); }

// Pumps events until the form leaves the given state or 20000 ms pass; the caller can't tell which
// ended the wait.
void EntornoPaginasPrueba::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  QElapsedTimer reloj;
  reloj.start();
  while (formulario.Estado() == estado && reloj.elapsed() < 20000) QCoreApplication::processEvents();
}

std::unique_ptr<CalculadoraPantalla> EntornoPaginasPrueba::objNuevaCalculadora(const QString&) { return nullptr; }

PaginasVentanasInstaladas::PaginasVentanasInstaladas(ServidorAplicaciones& servidor, DatosDeclaracion& declaracion) {
  auto entorno = std::make_unique<EntornoPaginasPrueba>(servidor, declaracion);
  // Taken before the move empties the unique_ptr; entorno() relies on it.
  entorno_ = entorno.get();
  entornoAnterior_ = instalarEntornoPaginas(std::move(entorno));
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()));
}

PaginasVentanasInstaladas::~PaginasVentanasInstaladas() {
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  instalarEntornoPaginas(std::move(entornoAnterior_));
}

}  // namespace quelt::pruebas
