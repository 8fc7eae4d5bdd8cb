#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quelt {

class AperturaDeclaracion;
class CatalogoDeclaraciones;
class ServidorAplicaciones;

// Everything the declaration windows reach outside themselves, handed over
// by whoever opens them (the program's start-up objects, or a test).
struct EntornoDeclaraciones {
  CatalogoDeclaraciones* actual = nullptr;    // this year's catalogue
  CatalogoDeclaraciones* anterior = nullptr;  // last year's, may be absent
  AperturaDeclaracion* apertura = nullptr;
  ServidorAplicaciones* servidor = nullptr;   // messages and list columns
  // Application commands ("VENTANA_INFORMATIVA", "ABRIR-DECLARACION",
  // "ACTUALIZAR-ULTIMAS-DECLARACIONES").
  std::function<void(const QString& accion, const QString& parametros)> ejecutar;
  // A report of lines under a title (the properties of a declaration).
  std::function<void(const QString& titulo, const QStringList& lineas)> mostrarInforme;
  // Prints a listing: title, column titles, rows.
  std::function<void(const QString& titulo, const QStringList& columnas,
                     const QList<QStringList>& filas)>
      imprimirLista;
  QString strFicheroIniPrograma;  // program paths
  QString strCarpetaTrabajo;
  QString strCarpetaPrograma;

  // The declarations folder of the work folder.
  QString strCarpetaDatos() const;
  // The template of new declaration files.
  QString strPlantilla() const;
  // Message numero of a group of table Mensajes in the current language;
  // "" without an application server.
  QString strMensaje(const QString& grupo, int numero) const;
  void Ejecutar(const QString& accion, const QString& parametros) const;
  // Whether the declaration of that file name is open in this program.
  bool booAbierta(const QString& fichero) const;
};

}  // namespace quelt
