#pragma once

#include "common/resultado.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quelt {

// Date forms of declaration files and of the catalogue.

// A period box as the catalogue shows it ("YYYY/MM/DD"): from 2003 on the
// box holds "YYYYMMDD" (at least 8 characters); earlier years hold
// "DD/MM/YYYY" (at least 10). A shorter text gives "".
QString strConvertirFecha(const QString& texto, qint32 ejercicio);

// A date as last year's program wrote it (day, month and year separated by
// "/" or "-", or year first) rewritten as the eight digits "YYYYMMDD" of
// this year's files; "" when it does not have exactly three parts. A part
// too long for its place also gives "", and its message (titled
// "strFechaVB40_VB60") goes to avisos, for the caller to show.
QString strFechaVB40_VB60(const QString& texto, QList<Resultado>& avisos);

// The fixed catalogue forms of a file's last-write moment, whatever the
// regional settings.
QString strFechaCatalogo(const QDateTime& momento);  // "YYYY/MM/DD"
QString strHoraCatalogo(const QDateTime& momento);   // "HH:MM:SS"

}  // namespace quelt
