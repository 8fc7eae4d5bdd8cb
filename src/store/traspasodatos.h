#pragma once

#include "common/moneda.h"
#include "common/resultado.h"
#include "store/serviciosalmacen.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

class ConexionBD;

// Fills a new declaration file (a fresh copy of the template) from another
// declaration: the boxes whose carry-over class the box master marks, the
// list tables of TABLA_IMPORTACION and the model boxes; from a declaration
// of last year also the conversion of last year's value forms, three boxes
// renumbered, the file it came from and the pending deductions.
class TraspasoDatos {
 public:
  // tablasImportacion: the list tables carried whole, in their order.
  TraspasoDatos(const QStringList& tablasImportacion, ServiciosAlmacen& servicios)
      : tablas_(tablasImportacion), servicios_(servicios) {}

  // Program paths. The target is written in one transaction: a failure
  // leaves it as the template was. An error gives false; its message,
  // titled "GestorDeclaraciones:CopiarTablas" (or by the step that failed),
  // goes to colAvisos for the caller to show.
  bool booCopiarDatos(const QString& p_strFicheroOrigen, const QString& p_strFicheroDestino,
                      const QString& p_strModelo, bool p_booEjAnterior);
  const QList<Resultado>& colAvisos() const { return avisos_; }

 private:
  bool prepararConjunto(ConexionBD& c, bool ejAnterior);
  bool vaciarDestino(ConexionBD& c);
  bool copiarDeOrigen(ConexionBD& c, bool ejAnterior, Moneda& base437);
  bool convertirMarcas(ConexionBD& c);
  bool convertirFechas(ConexionBD& c);
  bool convertirProvincia(ConexionBD& c);
  bool convertirIndicadores(ConexionBD& c);
  bool fijarModelo(ConexionBD& c, const QString& modelo);
  bool renumerar(ConexionBD& c, const QString& origen);
  bool importarDeducciones(const QString& origen, const QString& destino, Moneda base437);
  // Every failure names the files it concerns: a SQL error through message
  // 4 of group TRASPASO, the others through their own number.
  bool fallar(const QString& descripcion);
  bool fallarCon(qint32 numero, const QString& fichero, const QString& detalle);

  QStringList tablas_;
  QString origen_;
  QString destino_;
  ServiciosAlmacen& servicios_;
  QList<Resultado> avisos_;
};

}  // namespace quelt
