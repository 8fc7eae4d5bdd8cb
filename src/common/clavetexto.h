#pragma once

#include <QString>

namespace quelt {

// A name or code as keys compare it: without blanks at its ends and in
// upper case. Keys are nearly always plain ASCII, converted directly; any
// other text takes QString's own conversion, with the same result.
QString claveTexto(const QString& texto);

// Whether every character of a text is plain ASCII: the cheap paths that
// compare or convert keys by hand hold only then.
bool booAscii(QStringView texto);

}  // namespace quelt
