/*
 * Loads the hand-written definitions from a tree of tab-separated files into the model. The schema
 * file is read first and creates the tables with their columns; then the folders are matched to
 * tables by name, and each file's rows are rearranged into schema order, checked and added with
 * their file and line as origin. Key repeats are looked for last, once all the folders have been
 * read. Errors are collected rather than thrown, and reading goes on where it can so that one run
 * reports many of them. Rows with errors may still be in the model, so errores is what tells
 * whether the sources are valid.
 */
#include "fuentesdefiniciones.h"

#include "sibling/tipodato.h"
#include "sibling/valorbasedatos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QString desescapar(const QString& texto) {
  if (!texto.contains(u'\\')) return texto;
  QString r;
  r.reserve(texto.size());
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == u'\\' && i + 1 < texto.size()) {
      const QChar s = texto.at(i + 1);
      if (s == u'n') { r += u'\n'; ++i; continue; }
      if (s == u'r') { r += u'\r'; ++i; continue; }
      if (s == u't') { r += u'\t'; ++i; continue; }
      if (s == u'\\') { r += u'\\'; ++i; continue; }
    }
    // An unknown escape such as \x, or a backslash at the very end, is kept as written.
    r += c;
  }
  return r;
}

// Whole means that the text has a normalized numeric form and that this form has no decimal point.
bool esNumeroEntero(const QString& t) {
  const auto n = normalizarNumeroBaseDatos(t);
  return n && !n->contains(u'.');
}

// Checks one row against its table's schema.
void comprobarFila(const TablaDefiniciones& tabla, const QStringList& fila, const QString& origen,
                   QStringList& errores) {
  for (int c = 0; c < tabla.colColumnas.size(); ++c) {
    const ColumnaEsquema& col = tabla.colColumnas[c];
    const QString v = fila.value(c);
    // A blank cell is an error only in an obligatory column and is never tested against the type,
    // so an optional number may be left out.
    if (v.trimmed().isEmpty()) {
      if (col.obligatorio) errores.append(u"%1: %2 needs a value"_s.arg(origen, col.nombre));
      continue;
    }
    if (col.tipo == u"ENTERO" && !esNumeroEntero(v))
      errores.append(u"%1: %2 must be a whole number, not '%3'"_s.arg(origen, col.nombre, v));
    else if (col.tipo == u"REAL" && !normalizarNumeroBaseDatos(v))
      errores.append(u"%1: %2 must be a number, not '%3'"_s.arg(origen, col.nombre, v));
    else if (col.tipo == u"TIPODATO" && !TipoDato::booCodigoValido(v))
      errores.append(u"%1: %2 '%3' is not a field type (%4)"_s.arg(origen, col.nombre, v,
                                                                  TipoDato::colCodigos().join(u", "_s)));
  }
}

// Reports each row whose key columns together equal those of an earlier row. Values are compared
// trimmed and in upper case, so "ab " and "AB" are the same key. Empty cells take part like any
// others, which is stricter than the unique index in the database. The repeated rows stay in the
// table.
void comprobarClaves(const TablaDefiniciones& tabla, QStringList& errores) {
  QList<int> claves;
  for (int c = 0; c < tabla.colColumnas.size(); ++c)
    if (tabla.colColumnas[c].clave) claves.append(c);
  // A table without key columns may repeat rows freely.
  if (claves.isEmpty()) return;
  // Maps each key to the first row that has it. Repeats are not inserted, so if rows 0, 4 and 7
  // share a key, both 4 and 7 are reported against row 0.
  QHash<QString, int> vistas;
  for (int f = 0; f < tabla.colFilas.size(); ++f) {
    QStringList partes;
    for (int c : std::as_const(claves)) partes.append(tabla.colFilas[f].value(c).trimmed().toUpper());
    const QString clave = partes.join(u'\t');
    if (auto it = vistas.constFind(clave); it != vistas.constEnd()) {
      QStringList nombres;
      for (int c : std::as_const(claves)) nombres.append(tabla.colColumnas[c].nombre);
      errores.append(u"%1: %2 repeats %3 '%4' of %5"_s.arg(tabla.colOrigenes[f], tabla.strNombre,
                                                           nombres.join(u'+'), partes.join(u'+'),
                                                           tabla.colOrigenes[*it]));
    } else {
      vistas.insert(clave, f);
    }
  }
}

}  // namespace

// Leer refuses a source folder for any table named here, so a table cannot be both written by hand
// and derived.
QStringList FuentesDefiniciones::colTablasDerivadas() {
  return {u"DefRegistros_Campos"_s, u"LST_MAESTRO"_s, u"PARTIDAS_MAESTRO"_s, u"APARTADOS_PDF"_s,
          u"HOJAS_IMPRESO"_s, u"TRADUCCION_REGISTROS"_s};
}

// Reads one file into a header and rows exactly as wide as that header. filas and lineas run in
// parallel, lineas giving the line of each row counted from 1; both are appended to, not cleared,
// so callers pass empty lists. False means that the file is unusable as a whole; a row with too
// many values is reported and dropped, yet the result is still true.
bool FuentesDefiniciones::booLeerTsv(const QString& ruta, const QString& nombre, QStringList& cabecera,
                                     QList<QStringList>& filas, QList<int>& lineas, QStringList& errores) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    errores.append(u"%1: cannot be read"_s.arg(nombre));
    return false;
  }
  QByteArray datos = f.readAll();
  if (datos.startsWith("\xEF\xBB\xBF")) datos.remove(0, 3);
  auto decodificar = QStringDecoder(QStringDecoder::Utf8);
  const QString texto = decodificar(datos);
  if (decodificar.hasError()) {
    errores.append(u"%1: is not UTF-8 text"_s.arg(nombre));
    return false;
  }
  // Empty lines are kept by the split, so n + 1 is the line number an editor shows.
  const QStringList lineasTexto = texto.split(u'\n');
  cabecera.clear();
  for (int n = 0; n < lineasTexto.size(); ++n) {
    QString linea = lineasTexto[n];
    // Accepts files with Windows line ends; otherwise the last cell of every row would end in a
    // carriage return.
    if (linea.endsWith(u'\r')) linea.chop(1);
    // A line made only of tabs and blanks counts as empty. The # marks a comment only as the very
    // first character, so a row whose first cell begins with # is skipped too.
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    QStringList campos = linea.split(u'\t');
    // The first line that is neither blank nor a comment is the header, so comments may stand
    // above it.
    if (cabecera.isEmpty()) {
      for (const QString& c : campos) cabecera.append(c.trimmed());
      continue;
    }
    // Extra values cannot be assigned to a column, whereas missing ones at the end are taken as
    // empty: under five columns, a row of three values gets two empty cells.
    if (campos.size() > cabecera.size()) {
      errores.append(u"%1:%2: %3 values for %4 columns"_s.arg(nombre).arg(n + 1).arg(campos.size()).arg(cabecera.size()));
      continue;
    }
    // Done after the split, so an escaped \t puts a tab inside a cell without starting a new
    // column.
    for (QString& c : campos) c = desescapar(c);
    while (campos.size() < cabecera.size()) campos.append(QString());
    filas.append(campos);
    lineas.append(n + 1);
  }
  if (cabecera.isEmpty()) {
    errores.append(u"%1: has no header line"_s.arg(nombre));
    return false;
  }
  return true;
}

// Gives up early only when the schema cannot be read or its header lacks a needed column, because
// without it no folder can be matched to a table.
void FuentesDefiniciones::Leer(const QString& carpeta, ModeloDefiniciones& modelo, QStringList& errores) {
  const QDir raiz(carpeta);
  // Messages name files relative to the definitions folder, starting with that folder's own name.
  const QString prefijo = raiz.dirName() + u'/';
  const QString rutaEsquema = raiz.filePath(u"esquema.tsv"_s);
  QStringList cabecera;
  QList<QStringList> filas;
  QList<int> lineas;
  if (!booLeerTsv(rutaEsquema, prefijo + u"esquema.tsv"_s, cabecera, filas, lineas, errores)) return;
  // INDICE is not in this list: if the header omits it, the lookup below yields an empty text and
  // no column gets a plain index.
  const QStringList necesarias{u"BASE"_s, u"TABLA"_s, u"COLUMNA"_s, u"TIPO"_s, u"OBLIGATORIO"_s, u"CLAVE"_s};
  for (const QString& c : necesarias)
    if (!cabecera.contains(c)) {
      errores.append(u"%1esquema.tsv: the header needs the column %2"_s.arg(prefijo, c));
      return;
    }
  auto col = [&](const QStringList& fila, const QString& c) { return fila.value(cabecera.indexOf(c)).trimmed(); };
  const QStringList bases{u"QUELTR03"_s, u"QUELTW03"_s, u"NEW"_s, u"FUENTE"_s};
  const QStringList tipos{u"TEXTO"_s, u"ENTERO"_s, u"REAL"_s, u"TIPODATO"_s};
  for (int i = 0; i < filas.size(); ++i) {
    const QString origen = u"%1esquema.tsv:%2"_s.arg(prefijo).arg(lineas[i]);
    const QString base = col(filas[i], u"BASE"_s).toUpper();
    const QString nombre = col(filas[i], u"TABLA"_s);
    const QString tipo = col(filas[i], u"TIPO"_s).toUpper();
    // An unknown database or type is reported, but the column is still declared, which avoids
    // follow-up errors about a missing column in every file that uses it.
    if (!bases.contains(base)) errores.append(u"%1: unknown database '%2'"_s.arg(origen, base));
    if (!tipos.contains(tipo)) errores.append(u"%1: unknown column type '%2'"_s.arg(origen, tipo));
    if (nombre.isEmpty() || col(filas[i], u"COLUMNA"_s).isEmpty()) {
      errores.append(u"%1: a table and a column are needed"_s.arg(origen));
      continue;
    }
    // The first line that names a table creates it, and later lines add columns in file order;
    // that order becomes the cell order of its rows. The pointer is looked up again for each line,
    // so none is held across a later AgregarTabla.
    TablaDefiniciones* t = modelo.objTabla(nombre);
    if (!t) {
      TablaDefiniciones nueva;
      nueva.strNombre = nombre;
      nueva.strBase = base;
      t = &modelo.AgregarTabla(nueva);
    } else if (t->strBase != base) {
      errores.append(u"%1: table %2 is declared in two databases"_s.arg(origen, nombre));
    }
    if (t->intColumna(col(filas[i], u"COLUMNA"_s)) >= 0)
      errores.append(u"%1: column %2 of %3 is declared twice"_s.arg(origen, col(filas[i], u"COLUMNA"_s), nombre));
    t->colColumnas.append({col(filas[i], u"COLUMNA"_s), tipo,
                           col(filas[i], u"OBLIGATORIO"_s).toUpper() == u"S",
                           col(filas[i], u"CLAVE"_s).toUpper() == u"S",
                           col(filas[i], u"INDICE"_s).toUpper() == u"S"});
  }

  const QStringList derivadas = colTablasDerivadas();
  // Such files would otherwise be passed over silently, since only folders are read below.
  for (const QFileInfo& info : raiz.entryInfoList(QDir::Files, QDir::Name))
    if (info.suffix().compare(u"tsv"_s, Qt::CaseInsensitive) == 0 && info.fileName() != u"esquema.tsv")
      errores.append(u"%1%2: a source file belongs in the folder of its table"_s.arg(prefijo, info.fileName()));

  // A folder named after a table holds its sources. A folder named after no
  // table, holding no source of its own, is an area of the program whose
  // folders are table folders (definitions/pages/DefPantallas/).
  QList<QPair<QFileInfo, QString>> carpetas;
  for (const QFileInfo& dir : raiz.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir area(dir.filePath());
    // A folder with no source anywhere below it holds files that the build
    // copies as they are (the file layouts of formatos/).
    if (!QDirIterator(dir.filePath(), {u"*.tsv"_s}, QDir::Files, QDirIterator::Subdirectories).hasNext())
      continue;
    // All three conditions are needed for an area: a folder with an unknown name but with sources
    // of its own goes on as a table folder and is reported below as an unknown table.
    if (!modelo.objTabla(dir.fileName()) && area.entryList({u"*.tsv"_s}, QDir::Files).isEmpty() &&
        !area.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
      // Areas are one level deep. Each subfolder is taken as a table folder, so its name has to be
      // that of a table even if it holds no source.
      for (const QFileInfo& sub : area.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        carpetas.append({sub, prefijo + dir.fileName() + u'/' + sub.fileName()});
      continue;
    }
    carpetas.append({dir, prefijo + dir.fileName()});
  }
  // Each table read, listed once even if several areas have a folder for it, so that keys are
  // compared across all of them. The pointers stay usable because no table is added to the model
  // from here on.
  QList<TablaDefiniciones*> leidas;
  for (const auto& [dir, nombreDir] : std::as_const(carpetas)) {
    TablaDefiniciones* tabla = modelo.objTabla(dir.fileName());
    if (!tabla) {
      errores.append(u"%1: unknown table '%2' (declare it in esquema.tsv)"_s.arg(nombreDir, dir.fileName()));
      continue;
    }
    bool derivada = false;
    // Compared without regard to letter case, so a folder cannot evade the check by its spelling.
    for (const QString& d : derivadas) derivada = derivada || d.compare(tabla->strNombre, Qt::CaseInsensitive) == 0;
    if (derivada) {
      errores.append(u"%1: table %2 is derived by the generator and has no sources"_s.arg(nombreDir, tabla->strNombre));
      continue;
    }
    if (!leidas.contains(tabla)) leidas.append(tabla);
    for (const QFileInfo& fichero : QDir(dir.filePath()).entryInfoList({u"*.tsv"_s}, QDir::Files, QDir::Name)) {
      const QString nombre = nombreDir + u'/' + fichero.fileName();
      QStringList cab;
      QList<QStringList> filasFichero;
      QList<int> lineasFichero;
      // A file that cannot be used is left out, and the remaining files are still read.
      if (!booLeerTsv(fichero.filePath(), nombre, cab, filasFichero, lineasFichero, errores)) continue;
      // Holds, for each column of the file, its position in the table, so a file may order its
      // columns freely and omit optional ones. With table columns A, B, C and the header C, A it
      // is {2, 0}, and the row "x", "y" becomes "y", "", "x".
      QList<int> posicion;
      bool cabeceraValida = true;
      for (const QString& c : std::as_const(cab)) {
        const int p = tabla->intColumna(c);
        if (p < 0) {
          errores.append(u"%1:1: table %2 has no column '%3'"_s.arg(nombre, tabla->strNombre, c));
          cabeceraValida = false;
        } else if (posicion.contains(p)) {
          errores.append(u"%1:1: column %2 appears twice"_s.arg(nombre, c));
          cabeceraValida = false;
        }
        // Appended even when the column is unknown, which keeps posicion aligned with the header;
        // the negative value is never used as an index because such a file is dropped below.
        posicion.append(p);
      }
      // Checked once on the header, so a forgotten column gives one message instead of one per
      // row.
      for (const ColumnaEsquema& c : std::as_const(tabla->colColumnas))
        if (c.obligatorio && !cab.contains(c.nombre, Qt::CaseInsensitive)) {
          errores.append(u"%1:1: the obligatory column %2 is missing"_s.arg(nombre, c.nombre));
          cabeceraValida = false;
        }
      // None of the rows of a file with a bad header enter the table, so they take no part in the
      // key check either.
      if (!cabeceraValida) continue;
      for (int r = 0; r < filasFichero.size(); ++r) {
        // Starts with one empty cell per table column, so columns absent from the file stay empty
        // and every row has full width.
        QStringList fila(tabla->colColumnas.size());
        for (int c = 0; c < cab.size(); ++c) fila[posicion[c]] = filasFichero[r][c];
        const QString origen = u"%1:%2"_s.arg(nombre).arg(lineasFichero[r]);
        comprobarFila(*tabla, fila, origen, errores);
        // The row is added even if the check found errors, so its key still counts when repeats
        // are looked for.
        tabla->AgregarFila(fila, origen);
      }
    }
  }
  // Keys are checked over every folder of a table.
  for (TablaDefiniciones* tabla : std::as_const(leidas)) comprobarClaves(*tabla, errores);
}

}  // namespace quelt
