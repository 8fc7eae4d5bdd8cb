/*
 * Cuts a number text into fixed-width parts, and opens files with their associated program through
 * the shell in force.
 */
#include "common/ayudasformulario.h"

#include "common/abridorprogramas.h"
#include "common/rutas.h"
#include "common/textonumerico.h"
#include "common/textosprograma.h"

namespace quelt {

// With widths 5 and 2, the digits "12" and "3" come out as "00012" and "30". A longer integer
// loses its leading digits: "123456" gives "23456". A width of 0 or less leaves that part as it
// was split.
void DescomponerNumero(const QString& numero, QString& signo, QString& entero, QString& decimales,
                       qint32 anchoEntero, qint32 anchoDecimales) {
  voidTrocearNumeroSinSeparador(numero, signo, entero, decimales);
  if (signo.isEmpty()) signo = QStringLiteral("+");
  if (anchoEntero > 0) {
    entero = entero.size() < anchoEntero ? entero.rightJustified(anchoEntero, u'0')
                                         : entero.right(anchoEntero);
  }
  if (anchoDecimales > 0) {
    decimales = decimales.leftJustified(anchoDecimales, u'0', true);
  }
}

Resultado booAbrirConProgramaAsociado(WId ventana, const QString& fichero, qint32 parametro,
                                 const QString& carpetaTrabajo) {
  // The shell receives the path and the folder as separate values, so they
  // need no quotes around blanks.
  PeticionAbrir peticion;
  peticion.verbo = QStringLiteral("open");
  peticion.fichero = rutaNativa(fichero);
  peticion.parametros = QString::number(parametro);
  // A blank folder stays empty instead of going through the path conversion.
  peticion.carpetaTrabajo = carpetaTrabajo.trimmed().isEmpty() ? QString() : rutaNativa(carpetaTrabajo);
  peticion.ventana = ventana;
  if (abridorProgramas().abrir(peticion)) return {};
  return Resultado::Fallo(strTextoPrograma(QStringLiteral("FICHEROS"), 1),
                          strTextoPrograma(QStringLiteral("FICHEROS"), 2).arg(fichero));
}

}  // namespace quelt
