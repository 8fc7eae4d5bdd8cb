/*
 * Small stateless helpers for blank checks, short waits, folder names and INI writes.
 */
#include "sibling/utilidadesglobales.h"

#include "common/ini.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace quelt {

bool UtilidadesGlobales::booComprobar(const QString& texto) { return texto.trimmed().isEmpty(); }

void UtilidadesGlobales::Esperar(int milisegundos) {
  if (!QCoreApplication::instance()) return;
  QEventLoop bucle;
  // With zero or less the loop ends as soon as its timer event is handled.
  QTimer::singleShot(milisegundos > 0 ? milisegundos : 0, &bucle, &QEventLoop::quit);
  bucle.exec();
}

QString UtilidadesGlobales::strCarpeta(const QString& carpeta) {
  QString c = carpeta.trimmed();
  // Blank text must leave here, or it would come out as a lone backslash.
  if (c.isEmpty()) return c;
  while (c.endsWith(u'\\') || c.endsWith(u'/')) c.chop(1);
  // "C:/datos//" becomes "C:/datos\"; inner slashes stay as they are.
  return c + u'\\';
}

EscrituraIni UtilidadesGlobales::EscribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                                             const QString& valor) {
  return escribirIni(fichero, seccion, clave, valor);
}

}  // namespace quelt
