#pragma once

#include "tablacuentas.h"

#include "sibling/gestorficheros.h"

#include <QString>

namespace quelt::kx03 {

// One run of the accounting-plan converter, driven by a parameter file
// (a copy of _PGC/KX03.INI, section PARAMETROS):
// - Accion CONVERTIR: reads the account lines ("A03") of FicheroEntrada,
//   adds each balance into the box its account goes to for the model
//   Modelo, and writes FicheroSalida: one "A03" line per box that received
//   an account, in box order, then one "N03" line per account that goes
//   nowhere; then writes that path under FicheroObtenido. A damaged entry
//   line, a model other than 200, 200A, 200B and 201 or an empty path
//   writes nothing at all.
// - Accion CONFIGURAR: makes sure the user's own account table exists (an
//   empty one with its explanation) and writes its path under
//   FicheroConfiguracion, for the program to open it.
// Paths are program paths (see common/rutas.h).
class ConversorCuentas {
 public:
  enum Codigo { kHecho = 0, kParametros = 1, kFormato = 2, kTablas = 3, kModelo = 4, kEntrada = 5, kSalida = 6 };

  explicit ConversorCuentas(QString carpetaPrograma) : carpeta_(std::move(carpetaPrograma)) {}

  Codigo ejecutar(const QString& ficheroParametros);
  // Why the last run failed, for the converter's error output.
  QString strError() const { return error_; }

 private:
  Codigo fallar(Codigo codigo, const QString& error);
  Codigo convertir(const QString& parametros, const QString& modelo);
  Codigo configurar(const QString& parametros);
  QString strRutaTabla(const QString& parametros, const QString& clave, const QString& porDefecto) const;

  QString carpeta_;
  GestorFicheros formato_;
  TablaCuentas tabla_;
  QString error_;
};

}  // namespace quelt::kx03
