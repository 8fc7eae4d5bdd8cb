#pragma once

#include "common/interaccionusuario.h"
#include "sibling/punterosdatos.h"

#include <QList>

#include <QString>

namespace quelt {

// The print engine as the rest of the program holds it
// (boundaryMain::objGesImpresion): start-up checks its master tables, the
// output roads have it write the print-data file of the open declaration,
// and the accounting-plan import asks it where a printed box lives. The
// masters are loaded at the first operation that needs them, or by
// booInicializar.
class iImpresion {
 public:
  virtual ~iImpresion() = default;
  // Loads the master tables; false (with the messages) when one is missing
  // or wrong.
  virtual bool booInicializar() = 0;
  // What start-up needs to know before the first use: whether the master
  // tables are there and can be read; false, with the messages, when one
  // is missing or cannot be read.
  virtual bool booComprobar() = 0;

  // The box master row (a LST_MAESTRO record) of a printed box number of a
  // model ("200", "200A", "200B", "201"), and of a counter of a master key
  // ("200N", "200A", "200B", "201"); nullptr (and a message) when there is
  // none. The row is the engine's own: callers only read it.
  virtual RegistroPtr objDatoMaestro_PorPartida(const QString& p_strModelo, qint32 p_lngPartida) = 0;
  virtual RegistroPtr objDatoMaestro_PorContador(const QString& p_strModelo, qint32 p_lngContador) = 0;

  // Writes the print-data file of a declaration (its root record) at that
  // path; the direct-debit flag puts the bank account into it. False, with
  // its cause among the messages, when a record could not be built or
  // written (the file is then left as it was).
  virtual bool booGenerarFicheroImpresion(bool p_booGenerarJE, const QString& p_strFichero, const RegistroPtr& p_Dec,
                                          bool p_booDomicialicion) = 0;

  // Runs a sibling program of the program folder (program path, its ".EXE"
  // optional) with the parameter file as its one argument, waits for it
  // and reads its error log (the path the parameter file gave it). False
  // when it is missing, could not be started or did not end in time (it is
  // then stopped). True when it ran to its end; p_booImpresionCorrecta then
  // says whether its output can be used: False when the log reports a
  // grave error (the log is then opened for the user) and also when it left
  // no log or one that cannot be read.
  virtual bool booLanzarModuloImpresion(const QString& p_strEXE, const QString& p_strPARAMS,
                                        const QString& p_strFicError, bool& p_booImpresionCorrecta) = 0;

  // What the last operation has to tell the user (the engine shows
  // nothing itself): its caller shows these messages, in order.
  virtual const QList<PeticionMensaje>& colMensajes() const = 0;
};

}  // namespace quelt
