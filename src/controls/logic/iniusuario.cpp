/*
 * Each function calls its counterpart in common/ini.h, passes the whole outcome through one helper
 * that reports the failure, and returns just the value, flag or names from it.
 */
#include "controls/logic/iniusuario.h"

#include "common/ini.h"
#include "common/interaccionusuario.h"

namespace quelt {
namespace {

// A template because reads, writes and listings may answer with different types; T needs only an
// objFallo. The outcome is handed back so that the caller can pick its field in the same
// expression.
template <class T>
T mostrado(T hecho) {
  mostrar(hecho.objFallo, Icono::Ninguno);
  return hecho;
}

}  // namespace

QString strLeerIni(const QString& fichero, const QString& seccion, const QString& clave,
                   const QString& porDefecto) {
  return mostrado(leerIni(fichero, seccion, clave, porDefecto)).strValor;
}

bool EscribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                 const QString& valor) {
  return mostrado(escribirIni(fichero, seccion, clave, valor)).booEscrito;
}

bool EscribirIni(const QString& fichero, const QString& seccion, const QList<QPair<QString, QString>>& valores) {
  return mostrado(escribirIni(fichero, seccion, valores)).booEscrito;
}

QStringList seccionesIni(const QString& fichero) { return mostrado(leerSeccionesIni(fichero)).colNombres; }

QStringList clavesIni(const QString& fichero, const QString& seccion) {
  return mostrado(leerClavesIni(fichero, seccion)).colNombres;
}

}  // namespace quelt
