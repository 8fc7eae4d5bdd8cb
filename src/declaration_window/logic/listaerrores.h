#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quelt {

class InformeValidacion;
class ServidorAplicaciones;

// The error list of a declaration, apart from its window: the rows made
// from a validation report, grouped under the description of the record
// each entry belongs to, and the pages of its printed listing.

// One row of the list.
struct FilaListaErrores {
  QString strTexto;
  bool booImagen = false;   // picture 1: a record's header, or an entry outside any record
  bool booNegrita = false;  // headers only
};

// What the rows are made of, from the definitions database.
struct TextosListaErrores {
  // Description of a record definition; empty when it has none or is unknown.
  std::function<QString(const QString& registro)> descripcionRegistro;
  // Description of a field of a record definition; empty when unknown.
  std::function<QString(const QString& registro, const QString& campo)> descripcionCampo;
  // Text of a validation message (group, number) in the current language.
  std::function<QString(const QString& grupo, const QString& numero)> textoMensaje;
  // The word that opens an entry's kind prefix (message ERRORES 1).
  QString strPalabraTipo;

  // The texts of the application server in its current language. Unknown
  // records and fields give empty texts without any message.
  static TextosListaErrores desdeServidor(ServidorAplicaciones& servidor);
};

// The list stops after this entry: a longer report shows its first 501.
inline constexpr qint32 kUltimaEntradaListada = 501;

// The rows of the report, in the report's order: an empty row and a bold
// header row whenever the record changes from the entry before, then one
// row per entry ("Error(1): text: field"); an entry outside any record is a
// picture row of its field description and ": ".
QList<FilaListaErrores> colFilasListaErrores(const InformeValidacion& informe, const TextosListaErrores& textos);

// One printed line of the listing.
struct LineaListado {
  QString strTexto;
  bool booNegrita = false;
  bool booSubrayado = false;

  bool operator==(const LineaListado&) const = default;
};
using PaginaListado = QList<LineaListado>;

// A page begins a new page once this many row lines are on it.
inline constexpr int kLineasPorPagina = 75;
inline constexpr int kAnchoPrimeraLinea = 100;
inline constexpr int kAnchoContinuacion = 97;

// A text as printed lines: up to 100 characters on the first line, cut
// after the last blank among them; the rest, trimmed, in lines of up to 97
// characters cut the same way, each after 3 blanks. A stretch without a
// blank is cut at the width itself, so every text ends.
QStringList colPartirTexto(const QString& texto);

// The listing page by page, each beginning with its header (a rule, the
// title in bold after 7 blanks, a rule and a line of one blank): picture rows
// without indent, bold and underlined; other rows after 5 blanks, each but
// the first of a page after an empty line.
QList<PaginaListado> colPaginasListado(const QString& titulo, const QList<FilaListaErrores>& filas);

}  // namespace quelt
