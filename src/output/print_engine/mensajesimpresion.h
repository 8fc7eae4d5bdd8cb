#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

class ServidorAplicaciones;

// Message `numero` of group IMPRESION of table Mensajes in the user's
// language, each %1, %2 ... replaced by the value of that place (once: a
// value holding "%1" stays as it is).
QString strMensajeImpresion(ServidorAplicaciones& servidor, int numero, const QStringList& valores = {});

// Shows that message in an information box; an empty title is the
// application's.
void MostrarMensajeImpresion(ServidorAplicaciones& servidor, const QString& titulo, int numero,
                             const QStringList& valores = {});

}  // namespace quelt
