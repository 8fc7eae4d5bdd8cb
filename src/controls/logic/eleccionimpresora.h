#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// The installed printer whose device name, trimmed and in upper case,
// equals the one asked for; the current printer when none does.
QString strElegirImpresora(const QStringList& instaladas, const QString& pedida,
                           const QString& actual);

}  // namespace quelt
