#include "common/ini.h"

#include "common/errorcomun.h"
#include "common/ficheroini.h"
#include "common/rutas.h"

namespace quelt {
namespace {

// The profile functions hand back at most 255 characters of a value.
constexpr qsizetype kLargoMaximo = 255;

QString recortarValor(const QString& valor) { return valor.trimmed().left(kLargoMaximo).trimmed(); }

bool cargar(FicheroIni& ini, const QString& fichero) {
  if (ini.cargar(rutaNativa(fichero))) return true;
  mostrarErrorIni(ini.strUltimoError());
  return false;
}

}  // namespace

QString strLeerIni(const QString& fichero, const QString& seccion, const QString& clave,
                   const QString& porDefecto) {
  FicheroIni ini;
  if (!fichero.trimmed().isEmpty() && cargar(ini, fichero)) {
    if (const auto valor = ini.valor(seccion, clave)) return recortarValor(*valor);
  }
  return recortarValor(porDefecto);
}

bool EscribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                 const QString& valor) {
  if (fichero.trimmed().isEmpty() || seccion.trimmed().isEmpty() || clave.trimmed().isEmpty()) {
    return false;
  }
  FicheroIni ini;
  if (!cargar(ini, fichero)) return false;
  ini.establecer(seccion, clave, valor);
  return ini.guardar(rutaNativa(fichero));
}

QStringList seccionesIni(const QString& fichero) {
  FicheroIni ini;
  if (fichero.trimmed().isEmpty() || !cargar(ini, fichero)) return {};
  return ini.secciones();
}

QStringList clavesIni(const QString& fichero, const QString& seccion) {
  FicheroIni ini;
  if (fichero.trimmed().isEmpty() || !cargar(ini, fichero)) return {};
  return ini.claves(seccion);
}

}  // namespace quelt
