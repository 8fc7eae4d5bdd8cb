#pragma once

#include <QString>

namespace quelt {

// The user-interface language of the data layer, "CAS" or "EUS". The
// application server sets it; definitions use it to pick the Spanish or the
// Basque text of a description, caption or value.
QString idiomaActual();
void establecerIdiomaActual(const QString& idioma);

// "EUS" for any spelling of Basque ("eus", " EUS "), "CAS" for everything
// else; an empty text stands for the current language.
QString normalizarIdioma(const QString& idioma);

// One of two texts by language (an empty language is the current one).
QString textoSegunIdioma(const QString& cas, const QString& eus, const QString& idioma = {});

}  // namespace quelt
