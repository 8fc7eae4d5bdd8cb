// A page that writes its texts itself ("Añadir" in a comment is no text).
#include <QString>

using namespace Qt::StringLiterals;

QString titulo() { return u"Añadir fila"_s; }
QString columna() { return u"FEC_AÑO"_s; }
QString pregunta() { return QStringLiteral("¿Desea continuar?"); }  // "Sí" or "No"
