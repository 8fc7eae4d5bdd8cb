/*
 * Answers the store's questions by passing them to the application server or the deductions
 * manager and copying the few fields needed out of the records that come back. A rule or list
 * value that is not found becomes nullopt. The server is a reference and the manager a plain
 * pointer, so both must outlive this object.
 */
#include "program/serviciosalmacenprograma.h"

#include "sibling/gestordeducciones.h"
#include "sibling/listavalores.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {

QString ServiciosAlmacenPrograma::strMensaje(const QString& grupo, qint32 numero) {
  return servidor_.strMensaje(grupo, numero);
}

std::optional<QString> ServiciosAlmacenPrograma::strBuscarValorLista(const QString& texto,
                                                                     const QString& idioma,
                                                                     const QString& lista) {
  const ListaValoresPtr valores = servidor_.objListaValores(lista);
  // An unknown list and a text that is not in the list look the same to the caller: both give
  // nullopt.
  if (!valores) return std::nullopt;
  const int i = valores->intBuscarTexto(texto, idioma);
  // Positions count from 1, so zero or less means no match. A result of 3 returns strCodigo(3),
  // while 0 returns nullopt.
  if (i <= 0) return std::nullopt;
  return valores->strCodigo(i);
}

std::optional<ConfiguracionDeduccion> ServiciosAlmacenPrograma::objConfiguracion(const QString& deduccion,
                                                                                 bool diferimiento,
                                                                                 bool completo) {
  // No manager and no matching record both leave r null, and the same pattern serves the two
  // look-ups below.
  const RegistroPtr r = deducciones_ ? deducciones_->objConfiguracion(deduccion, diferimiento, completo) : nullptr;
  if (!r) return std::nullopt;
  return ConfiguracionDeduccion{r->strValor(QStringLiteral("OBJ_LISTA"))};
}

std::optional<NormativaDeduccion> ServiciosAlmacenPrograma::objNormativa(const QString& deduccion,
                                                                         bool diferimiento,
                                                                         const QString& concepto,
                                                                         bool completo) {
  const RegistroPtr r =
      deducciones_ ? deducciones_->objNormativa(deduccion, diferimiento, concepto, completo) : nullptr;
  if (!r) return std::nullopt;
  // The braces fill the result by position, so the order NORMATIVA, TIPO, COD_CONCEPTO must follow
  // the order of the fields in NormativaDeduccion.
  return NormativaDeduccion{r->strValor(QStringLiteral("NORMATIVA")), r->strValor(QStringLiteral("TIPO")),
                            r->strValor(QStringLiteral("COD_CONCEPTO"))};
}

std::optional<ConceptoDeduccion> ServiciosAlmacenPrograma::objConcepto(const QString& deduccion,
                                                                       bool diferimiento,
                                                                       const QString& concepto,
                                                                       qint32 ejercicio,
                                                                       qint32 primerEjercicio,
                                                                       bool completo) {
  const RegistroPtr r = deducciones_ ? deducciones_->objConcepto(deduccion, diferimiento, concepto, ejercicio,
                                                                  primerEjercicio, completo)
                                     : nullptr;
  if (!r) return std::nullopt;
  // The year is read as a long value and narrowed to 32 bits; a year such as 2001 passes
  // unchanged.
  return ConceptoDeduccion{static_cast<qint32>(r->lngValor(QStringLiteral("EJERCICIO")))};
}

QString ServiciosAlmacenPrograma::strConvertirCodigo(const QString& objLista) {
  // Here a missing manager is not a failure: the code comes back as it was given, so the caller
  // still has one to use.
  return deducciones_ ? deducciones_->strConvertirCodigo(objLista) : objLista;
}

ConexionBD* ServiciosAlmacenPrograma::objBDDefiniciones() {
  // The connection belongs to the server. It is tested at every call, so the pointer should be
  // asked for again rather than kept, as a later call may return null.
  ConexionBD& bd = servidor_.objBDLectura();
  return bd.booAbierta() ? &bd : nullptr;
}

}  // namespace quelt
