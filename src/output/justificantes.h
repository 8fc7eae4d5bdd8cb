#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// The receipt list the print module writes after a run: a text file in the
// Windows-1252 code page, one receipt a line. The lines come trimmed, in
// file order, blank ones left out; a missing file is a list without
// receipts. False, with the system's reason, when the file exists but
// cannot be read.
bool booLeerJustificantes(const QString& ruta, QStringList& lineas, QString& error);

}  // namespace quelt
