/*
 * Writes finished lines to the print-data file and fills single fields through the layout engine.
 * When a value does not fit, it raises the overflow flag it shares with clsImpresion and adds a
 * message naming the box, which is how the caller learns why a line was refused.
 */
#include "output/print_engine/clsimpresion02.h"

#include "common/importes.h"
#include "common/textoansi.h"
#include "output/print_engine/mensajesimpresion.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestorficheros.h"
#include "sibling/registrodatos.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quelt {

// Keeps references only, so the file, the flag and the messages must outlive this object.
clsImpresion02::clsImpresion02(ServidorAplicaciones& servidor, GestorFicheros& formato, QSaveFile& fichero,
                               bool& booOverFlow, MensajesImpresion& mensajes)
    : servidor_(servidor), formato_(formato), fichero_(fichero), booOverFlow_(booOverFlow), mensajes_(mensajes) {}

// Adds the line end and converts to ANSI before writing. A short write counts as a failure, as
// does a closed file.
bool clsImpresion02::booGuardarRegistros(const QString& linea) {
  const QByteArray bytes = bytesAnsi(linea + u"\r\n"_s);
  if (!fichero_.isOpen() || fichero_.write(bytes) != bytes.size()) {
    mensajes_.AgregarTexto(u"Guardar Registros"_s,
                           mensajes_.strTexto(16, {fichero_.fileName()}) + u"\n"_s + fichero_.errorString());
    return false;
  }
  return true;
}

// Descriptions stay blank when the record has no definition or the field is unknown. Message 1 is
// for amounts, 2 for other values.
void clsImpresion02::desbordamiento(const Origen& origen, const QString& valor, bool importe) {
  booOverFlow_ = true;
  QString campo, apartado;
  if (origen.registro && origen.registro->objDefinicion()) {
    const DefinicionRegistro& definicion = *origen.registro->objDefinicion();
    apartado = definicion.strDescripcion();
    if (const DefinicionCampo* c = definicion.objCampo(origen.campo)) campo = c->strDescripcion();
  }
  const QString mostrado = origen.booImporte ? strCurrencyVAL_PAN(origen.importe, kUnidadEuros) : valor;
  mensajes_.Agregar(QString(), importe ? 1 : 2, {campo, apartado, mostrado});
}

bool clsImpresion02::booEscribir(QString& linea, const QString& tipo, const QString& campoFormato,
                                 const QString& valor, const Origen& origen) {
  // Only a value that is too long, has a refused character or is not numeric counts as overflow.
  // Other refusals return false with the flag untouched.
  if (formato_.booEscribirCampo(linea, valor, campoFormato, tipo)) return true;
  switch (formato_.fallo()) {
    case GestorFicheros::Fallo::NoCabe:
    case GestorFicheros::Fallo::Caracter:
    case GestorFicheros::Fallo::NoNumerico:
      desbordamiento(origen, valor, origen.booImporte);
      break;
    default:
      break;  // a field the layout lacks: refused without a word
  }
  return false;
}

// Gives 12 digits of euros and 2 of cents, without sign or point: 1234.5 is 123450 cents and
// becomes "00000000123450". Thirteen digits of euros overflow and return an empty text.
QString clsImpresion02::strImporte12_2(const RegistroDatos& registro, const QString& campo) {
  const Moneda importe = registro.curValor(campo);
  const qint64 centimos = importe.absoluta().centimos();
  const QString entero = QString::number(centimos / 100);
  if (entero.size() > 12) {
    desbordamiento({&registro, campo, true, importe}, entero, true);
    return {};
  }
  return entero.rightJustified(12, u'0') + QString::number(centimos % 100).rightJustified(2, u'0');
}

}  // namespace quelt
