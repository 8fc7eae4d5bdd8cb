/*
 * Gives the declaration window a server, a section catalogue and an empty declaration, all built
 * in the constructor. Calls from the window are logged in public lists, and the answers come from
 * public members that a test sets beforehand. poner and valor reach the declaration's records
 * directly, without passing through the window.
 */
#include "entornoventana.h"

#include "rutas.h"

#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Definitions load before the catalogue and the declaration, which are both built on the server.
// Checks are EXPECT because a constructor can't hold gtest's fatal ASSERT.
EntornoVentana::EntornoVentana() {
  servidor.Inicializar();
  servidor.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
  EXPECT_TRUE(servidor.objBDLectura().booAbrir());
  EXPECT_TRUE(servidor.CargarDefiniciones(u"DECLARACION"_s));
  catalogo = std::make_unique<clsGestorErrores>(servidor);
  EXPECT_TRUE(catalogo->booCargar());
  declaracion_ = std::make_shared<DatosDeclaracion>(servidor);
  EXPECT_TRUE(declaracion_->objRegistroRaiz());
}

// Releases what was built on the server before ending it.
EntornoVentana::~EntornoVentana() {
  declaracion_.reset();
  catalogo.reset();
  servidor.Terminar();
}

RegistroPtr EntornoVentana::raiz() const { return declaracion_->objRegistroRaiz(); }

void EntornoVentana::poner(const QString& registro, const QString& campo, const QString& valor) {
  // "DECLARACION" names the root itself; other names are looked up beneath it.
  const RegistroPtr r = registro == u"DECLARACION" ? raiz() : RegistroDatos::objRegistroDeclaracion(raiz(), registro);
  ASSERT_TRUE(r) << registro.toStdString();
  ASSERT_TRUE(r->strValor(campo, valor)) << registro.toStdString() << "." << campo.toStdString();
}

QString EntornoVentana::valor(const QString& registro, const QString& campo) const {
  const RegistroPtr r = registro == u"DECLARACION" ? raiz() : RegistroDatos::objRegistroDeclaracion(raiz(), registro);
  // A missing record reads as an empty string here, whereas poner fails the test.
  return r ? r->strValor(campo) : QString();
}

// Computes nothing: it copies the preset errors and states. modos and conProgreso grow together,
// so the same index describes the same call.
void EntornoVentana::CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso,
                                         const QString& modo) {
  modos << modo;
  conProgreso << (progreso != nullptr);
  for (const MensajeValidacion& m : errores) informe.Agregar(m);
  declaracion_->booEstado14(estado14);
  declaracion_->booEstado15(estado15);
}

void EntornoVentana::EjecutarDeclaracion(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString&,
                                         const QString&, bool) {
  const Apertura a{accion, tipoAccion, indice};
  aperturas << a;
  // Runs after the opening is logged and before returning, so the caller sees its changes at once.
  if (alAbrir) alAbrir(a);
}

void EntornoVentana::Ejecutar(const QString& accion, const QString& parametros) {
  comandos.append({accion, parametros});
  if (accion == u"CERRAR-DECLARACION" && !guardadoFalla) abierta = false;
}

}  // namespace quelt::pruebas
