#include "common/declaracionenuso.h"

#include <QFileInfo>

namespace quelt {
namespace {

BuscadorTitular& buscador() {
  static BuscadorTitular instalado;
  return instalado;
}

}  // namespace

void instalarBuscadorTitular(BuscadorTitular nuevo) { buscador() = std::move(nuevo); }

QString strTitularDeclaracion(const QString& fichero) {
  return buscador() ? buscador()(QFileInfo(fichero).fileName()) : QString();
}

QString strValorBloqueoDeclaracion(const QString& fichero) {
  return QFileInfo(fichero.trimmed()).fileName().toUpper();
}

UsoDeclaracion usoDeclaracion(const QString& rutaNativa) {
  BloqueoDeclaracion prueba;
  return retenerDeclaracion(prueba, rutaNativa);
}

UsoDeclaracion retenerDeclaracion(BloqueoDeclaracion& bloqueo, const QString& rutaNativa) {
  UsoDeclaracion uso;
  if (!QFileInfo(rutaNativa).isFile() || bloqueo.booBloquear(rutaNativa)) return uso;
  uso.booEnUso = true;
  uso.strTitular = strTitularDeclaracion(rutaNativa);
  return uso;
}

}  // namespace quelt
