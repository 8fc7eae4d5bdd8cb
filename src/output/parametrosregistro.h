#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quelt {

// The parameter file of the commercial-register program: section
// "Parametros", written by the register deposit before the run. A filled
// FICHEROSALIDA asks for the register deposit file, an empty one for the
// printed forms; OPCIONES holds the model of the accounts.
struct ParametrosRegistro {
  QString strFicheroDatos;       // FICHERODATOS: this year's print-data file
  QString strFicheroDatos2;      // FICHERODATOS2: last year's, "" without one
  QString strFicheroErrores;     // FICHEROERRORES: the error log the program writes
  QString strFicheroInternet;    // FICHEROINTERNET: always ""
  qint16 intCopiasInteresado = 0;      // COPIASINTERESADO: printed forms only
  qint16 intCopiasAdministracion = 0;  // COPIASADMINISTRACION: copies for the register
  QString strFicheroSalida;      // FICHEROSALIDA: the deposit file, "" for printed forms
  QString strOpciones;           // OPCIONES: "N" normal model, "A" abbreviated
  QString strImpresora;          // IMPRESORA: printed forms only
  QString strKzr = QStringLiteral("S");  // KZR
  QString strIdiomaMensajes;     // IDIOMAMENSAJESEJECUCION: "CAS" or "EUS"

  // The keys with their values, in the order they are written.
  QList<QPair<QString, QString>> colClaves() const;
  bool booEscribir(const QString& fichero, QString& error) const;
  static bool booLeer(const QString& fichero, ParametrosRegistro& parametros, QString& error);
};

}  // namespace quelt
