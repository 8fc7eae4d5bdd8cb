#pragma once

#include <QString>

#include <optional>

namespace quelt {

class AgenteControl;
class DatosDeclaracion;

// The rules of the identification and detail pages, apart from their
// windows: legal form from the tax number, the home territory's spelling,
// province (or country) to code, zero fill of code boxes and the import of a
// person the declaration already names.
namespace reglas_identificacion {

// The home territory as the lists spell it, and the Spanish spelling users
// type.
inline constexpr char16_t kTerritorio[] = u"TARVENA";
inline constexpr char16_t kTerritorioCastellano[] = u"TARVENIA";

// The value list of the province box: countries for a non-resident.
QString strListaProvincia(bool noResidente);
// The list the box offers in its picker: "DPAIS" or "DPROV".
QString strAuxiliarProvincia(bool noResidente);

// "F" for a number the agent recognises as a natural person's, "J" for
// another recognised one; nothing when it does not recognise it (the legal
// form stays as it was).
std::optional<QString> formaJuridica(const AgenteControl& agente, const QString& numero);

// The Spanish spelling of the home territory (any letter case, blanks
// around) becomes the territory's own; any other text stays as it is.
QString strTextoTerritorio(const QString& texto);

// The code to store for a province (or country) text: the list's code, or
// `noEncontrado` when the list lacks the text or gives it an empty code;
// nothing for an empty text (the stored code stays).
std::optional<QString> codigoLista(const AgenteControl& agente, const QString& texto, const QString& idioma,
                                   const QString& lista, const QString& noEncontrado = QStringLiteral("000"));

// Where a code typed short gets its zeros: a bank code on the left ("49" in
// a box of four is "0049"); a postal code, whose first two digits are the
// province, on the right ("48" in a box of five is "48000").
enum class Relleno { Izquierda, Derecha };

// A code typed short, filled with "0" up to the box's length on the side
// its kind takes. An empty text, a box without a length or a text already
// that long stays as it is (trimmed).
QString strRellenarCeros(const QString& texto, int longitud, Relleno lado);

// The position (from 1) of the person with that number in the declaration's
// list of persons; 0 when there is none.
qint32 lngPosicionPersona(const DatosDeclaracion* declaracion, const QString& numero);
// The import question: the message text, a blank, the number and " ?".
QString strPreguntaImportar(const QString& mensaje, const QString& numero);

}  // namespace reglas_identificacion
}  // namespace quelt
