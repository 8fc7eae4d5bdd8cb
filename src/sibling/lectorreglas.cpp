/*
 * Turns rows of text into checked rules and stores them in tabla_. Rows come from the database
 * through booLeerBaseDatos or straight from a caller through booAgregarFila; both take their
 * columns by position, in the order set by the list in clases(). Small parsers read numbers,
 * operands, signed terms and conditions, and report a failure as an empty optional plus a text in
 * `error`. A row is stored after its checks have passed, so a refused row leaves an entry in
 * errores_ and nothing in tabla_. Neither table nor errors are emptied here, so successive reads
 * add up.
 */
#include "sibling/lectorreglas.h"

#include <QLocale>
#include <QRegularExpression>
#include "common/textosprograma.h"
#include "sibling/conexionbd.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Operando = TablaReglas::Operando;

// isLetterOrNumber goes by Unicode, so accented letters and Ñ count as name characters too.
bool esCaracterNombre(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The first character must not be a digit, which keeps names apart from numbers: "A1" passes, "1A"
// and the empty text do not.
bool esNombre(const QString& texto) {
  if (texto.isEmpty() || texto.at(0).isDigit()) return false;
  for (QChar c : texto) {
    if (!esCaracterNombre(c)) return false;
  }
  return true;
}

// A number in database form ("1500", "-0.35"); a decimal comma is taken too.
std::optional<QString> numero(const QString& texto) {
  // Signed digits, then optionally "." or "," and more digits; looked at
  // by hand, as every token of every formula comes here.
  auto digito = [&](qsizetype i) { return i < texto.size() && texto.at(i) >= u'0' && texto.at(i) <= u'9'; };
  // A leading sign is skipped here, so the digit test below also refuses a sign that stands alone.
  qsizetype i = !texto.isEmpty() && (texto.at(0) == u'+' || texto.at(0) == u'-') ? 1 : 0;
  if (!digito(i)) return std::nullopt;
  while (digito(i)) ++i;
  if (i < texto.size() && (texto.at(i) == u'.' || texto.at(i) == u',')) {
    // Digits are required on both sides of the separator: "5," and ",5" are both refused.
    if (!digito(++i)) return std::nullopt;
    while (digito(i)) ++i;
  }
  // Anything left over refuses the whole text, so "12A" or "1.2.3" is no number.
  if (i != texto.size()) return std::nullopt;
  QString n = texto;
  // The result has one spelling whatever was typed: "+1,50" gives "1.50" and "-0,35" gives
  // "-0.35".
  n.replace(u',', u'.');
  if (n.startsWith(u'+')) n.remove(0, 1);
  return n;
}

// REC.CAMPO, REC.LISTA[].CAMPO, @PARAMETRO, a number; texts in double quotes
// only where `conTexto` allows them.
std::optional<Operando> leerOperando(const QString& token, bool conTexto, QString& error) {
  // The forms are tried from the most to the least recognisable, and the last line reports what
  // fits none. Names are upper-cased, so rules may be written in either case; quoted texts keep
  // theirs.
  Operando o;
  // The size test keeps a single quote character from counting as both the opening and the closing
  // one.
  if (token.size() >= 2 && token.startsWith(u'"') && token.endsWith(u'"')) {
    if (!conTexto) {
      error = strTextoPrograma(u"REGLAS"_s, 1).arg(token);
      return std::nullopt;
    }
    o.tipo = Operando::Tipo::Texto;
    o.valor = token.mid(1, token.size() - 2);
    return o;
  }
  if (token.startsWith(u'@')) {
    o.tipo = Operando::Tipo::Parametro;
    o.valor = token.mid(1).toUpper();
    if (esNombre(o.valor)) return o;
    error = strTextoPrograma(u"REGLAS"_s, 2).arg(token);
    return std::nullopt;
  }
  // Has to come before the split on points, because "1.5" would otherwise fall apart into "1" and
  // "5" and be refused as names.
  if (const auto n = numero(token)) {
    o.tipo = Operando::Tipo::Numero;
    o.valor = *n;
    return o;
  }
  const QStringList partes = token.toUpper().split(u'.');
  if (partes.size() == 2 && esNombre(partes[0]) && esNombre(partes[1])) {
    o.tipo = Operando::Tipo::Campo;
    o.registro = partes[0];
    o.campo = partes[1];
    return o;
  }
  // For "rec.lista[].campo" the parts are REC, LISTA[] and CAMPO; chopped(2) takes the brackets
  // off, so `lista` holds the bare name.
  if (partes.size() == 3 && esNombre(partes[0]) && partes[1].endsWith(u"[]"_s) &&
      esNombre(partes[1].chopped(2)) && esNombre(partes[2])) {
    o.tipo = Operando::Tipo::TotalLista;
    o.registro = partes[0];
    o.lista = partes[1].chopped(2);
    o.campo = partes[2];
    return o;
  }
  error = strTextoPrograma(u"REGLAS"_s, 3).arg(token);
  return std::nullopt;
}

// Signed terms separated by blanks: "+A.B -C.D @P", "A.B - C.D".
std::optional<QList<TablaReglas::Termino>> leerTerminos(const QString& texto, QString& error) {
  // `signo` and `divide` hold an operator read but not yet used by an operand; signo 0 means that
  // no sign is pending. "A.B - C.D" gives A.B with 1, then C.D with -1. An empty text gives an
  // empty list and no error, so the caller must decide whether terms are required.
  QList<TablaReglas::Termino> terminos;
  int signo = 0;
  bool divide = false;
  static const QRegularExpression blancos(u"\\s+"_s);  // made once: every formula has terms
  for (QString token : texto.split(blancos, Qt::SkipEmptyParts)) {
    if (token == u"+"_s || token == u"-"_s || token == u"/"_s) {
      // One pending operator at most: "A.B - / C.D" is refused, and so a term never has both a
      // minus sign and a division.
      if (signo != 0 || divide) {
        error = strTextoPrograma(u"REGLAS"_s, 4).arg(texto);
        return std::nullopt;
      }
      if (token == u"/"_s)
        divide = true;
      else
        signo = token == u"-"_s ? -1 : 1;
      continue;
    }
    // Operators may also be stuck to their operand: "/C.D" is read like "/ C.D".
    if (signo == 0 && !divide && token.startsWith(u'/')) {
      divide = true;
      // A signed number is left whole: "-5" becomes the value "-5" with signo 1, whereas "- 5"
      // becomes "5" with signo -1. For "-A.B" the sign must come off, as leerOperando takes no
      // signed names.
      token.remove(0, 1);
    } else if (signo == 0 && !divide && (token.startsWith(u'+') || token.startsWith(u'-')) && !numero(token)) {
      signo = token.startsWith(u'-') ? -1 : 1;
      token.remove(0, 1);
    }
    const auto o = leerOperando(token, false, error);
    if (!o) return std::nullopt;
    // With no sign pending the term counts as positive, and this holds for divided terms too,
    // whose signo is 1.
    terminos.append({signo == 0 ? 1 : signo, *o, divide});
    signo = 0;
    divide = false;
  }
  // An operator at the end of the text has no operand to act on.
  if (signo != 0 || divide) {
    error = strTextoPrograma(u"REGLAS"_s, 5).arg(texto);
    return std::nullopt;
  }
  return terminos;
}

// Tokens of a condition: quoted texts, operators, parentheses and words.
QStringList tokensCondicion(const QString& texto, QString& error) {
  // On failure the list is empty, just as for a blank text; what tells them apart is `error`, so
  // the caller has to look at it first.
  QStringList tokens;
  qsizetype i = 0;
  while (i < texto.size()) {
    const QChar c = texto.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (c == u'"') {
      // The token keeps its quotes, by which leerOperando knows a text from a name. Blanks and
      // operators inside stay part of it. There is no escape for an inner quote: the next one ends
      // the text.
      const qsizetype fin = texto.indexOf(u'"', i + 1);
      if (fin < 0) {
        error = strTextoPrograma(u"REGLAS"_s, 6).arg(texto);
        return {};
      }
      tokens.append(texto.mid(i, fin - i + 1));
      i = fin + 1;
    } else if (c == u'(' || c == u')') {
      tokens.append(QString(c));
      ++i;
    } else if (c == u'<' || c == u'>' || c == u'=') {
      // Two-character operators are tried first; otherwise "<=" would split into "<" and "=", and
      // leerCondicion would take "=" for the right-hand operand. At the end of the text mid()
      // returns just one character, which is no match.
      const QString dos = texto.mid(i, 2);
      if (dos == u"<>"_s || dos == u"<="_s || dos == u">="_s) {
        tokens.append(dos);
        i += 2;
      } else {
        tokens.append(QString(c));
        ++i;
      }
    } else {
      // A word runs up to a blank, parenthesis, operator or quote, so "A.B<>0" gives A.B, <> and 0
      // without any blanks. The current character is none of these, so the word has at least one
      // character and the outer loop moves on.
      qsizetype fin = i;
      while (fin < texto.size() && !texto.at(fin).isSpace() && !QStringView(u"()<>=\"").contains(texto.at(fin))) {
        ++fin;
      }
      tokens.append(texto.mid(i, fin - i));
      i = fin;
    }
  }
  return tokens;
}

// The same six operators that tokensCondicion can produce.
bool esOperador(const QString& t) {
  return t == u"="_s || t == u"<>"_s || t == u"<"_s || t == u">"_s || t == u"<="_s || t == u">="_s;
}

// Builds alternatives (joined by O), each a list of comparisons joined by Y, so Y binds tighter.
// "A.X = 1 Y A.Z > 0 O VACIO(A.W)" gives two alternatives: the first with two comparisons, the
// second with one. NO negates just the comparison that follows it. Parentheses belong to function
// calls and cannot group. `error` must be empty on entry, since a text in it is taken as a failure
// of the tokenizer.
std::optional<TablaReglas::Condicion> leerCondicion(const QString& texto, QString& error) {
  TablaReglas::Condicion condicion;
  const QStringList tokens = tokensCondicion(texto, error);
  if (!error.isEmpty()) return std::nullopt;
  // A blank condition is valid and has no alternatives. Callers that need a condition refuse the
  // blank text before coming here.
  if (tokens.isEmpty()) return condicion;
  QList<TablaReglas::Comparacion> conjuncion;
  qsizetype i = 0;
  // Looks without advancing. An empty result can only mean the end, because no token is empty:
  // even an empty quoted text keeps its two quotes.
  auto siguiente = [&]() -> QString { return i < tokens.size() ? tokens.at(i) : QString(); };
  while (true) {
    TablaReglas::Comparacion comparacion;
    if (siguiente().toUpper() == u"NO"_s) {
      comparacion.negada = true;
      ++i;
    }
    const QString primero = siguiente();
    const QString palabra = primero.toUpper();
    const bool funcion = palabra == u"VACIO"_s || palabra == u"NIF_INVALIDO"_s || palabra == u"ESTADO"_s ||
                         palabra == u"MARCA"_s;
    // The name counts as a function only with "(" behind it; without one it goes on to be read as
    // an operand.
    if (funcion && i + 1 < tokens.size() && tokens.at(i + 1) == u"("_s) {
      // A call is exactly four tokens: name, "(", one argument, ")". This test also covers the
      // index i + 2 used below.
      if (i + 3 >= tokens.size() || tokens.at(i + 3) != u")"_s) {
        error = strTextoPrograma(u"REGLAS"_s, 7).arg(texto);
        return std::nullopt;
      }
      const QString argumento = tokens.at(i + 2);
      if (palabra == u"ESTADO"_s) {
        // The states the declaration holds (DatosDeclaracion.booEstadoN).
        static const QStringList kEstados = {u"14"_s, u"15"_s, u"17"_s, u"18"_s};
        if (!kEstados.contains(argumento)) {
          error = strTextoPrograma(u"REGLAS"_s, 8).arg(argumento);
          return std::nullopt;
        }
        // All functions keep their argument in `izquierda`, and its type depends on the function:
        // a number for ESTADO, a text for MARCA, a field for the other two.
        comparacion.izquierda.tipo = Operando::Tipo::Numero;
        comparacion.izquierda.valor = argumento;
      } else if (palabra == u"MARCA"_s) {
        // A mark of REG_FIS by its name; one the record lacks reads as unticked.
        if (!esNombre(argumento)) {
          error = strTextoPrograma(u"REGLAS"_s, 9).arg(argumento);
          return std::nullopt;
        }
        comparacion.izquierda.tipo = Operando::Tipo::Texto;
        comparacion.izquierda.valor = argumento.toUpper();
      } else {
        const auto o = leerOperando(argumento, false, error);
        if (!o) return std::nullopt;
        // VACIO and NIF_INVALIDO look at a single field, so parameters, numbers and list totals
        // are refused.
        if (o->tipo != Operando::Tipo::Campo) {
          error = strTextoPrograma(u"REGLAS"_s, 10).arg(palabra, texto);
          return std::nullopt;
        }
        comparacion.izquierda = *o;
      }
      comparacion.funcion = palabra;
      i += 4;
    } else {
      if (primero.isEmpty() || esOperador(primero)) {
        error = strTextoPrograma(u"REGLAS"_s, 11).arg(texto);
        return std::nullopt;
      }
      // Quoted texts are allowed on both sides of a comparison, unlike in formula terms and
      // function arguments.
      const auto izquierda = leerOperando(primero, true, error);
      if (!izquierda) return std::nullopt;
      comparacion.izquierda = *izquierda;
      ++i;
      // The operator is optional: an operand alone is accepted and makes a comparison with just
      // its left side.
      if (esOperador(siguiente())) {
        comparacion.operador = siguiente();
        ++i;
        const QString segundo = siguiente();
        if (segundo.isEmpty()) {
          error = strTextoPrograma(u"REGLAS"_s, 12).arg(texto);
          return std::nullopt;
        }
        const auto derecha = leerOperando(segundo, true, error);
        if (!derecha) return std::nullopt;
        comparacion.derecha = *derecha;
        ++i;
      }
    }
    conjuncion.append(comparacion);
    // After a comparison comes the end, O or Y. Since the loop can end only here, a link with
    // nothing after it, as in "A.X = 1 Y", goes round again and fails for want of an operand.
    const QString enlace = siguiente().toUpper();
    if (enlace.isEmpty()) break;
    ++i;
    if (enlace == u"O"_s) {
      condicion.alternativas.append(conjuncion);
      conjuncion.clear();
    } else if (enlace != u"Y"_s) {
      // `i` has already moved past the link, so i - 1 points at it; the message then shows it as
      // written, not upper-cased.
      error = strTextoPrograma(u"REGLAS"_s, 13).arg(tokens.at(i - 1), texto);
      return std::nullopt;
    }
  }
  // The last alternative has no O after it to store it, so it is added here; it holds at least one
  // comparison.
  condicion.alternativas.append(conjuncion);
  return condicion;
}

// Case does not matter. An unknown or empty word gives nullopt, and the caller writes the error.
std::optional<TablaReglas::Operacion> leerOperacion(const QString& texto) {
  const QString t = texto.toUpper();
  if (t == u"SUMA"_s) return TablaReglas::Operacion::Suma;
  if (t == u"DIFERENCIA"_s) return TablaReglas::Operacion::Diferencia;
  if (t == u"COPIA"_s) return TablaReglas::Operacion::Copia;
  if (t == u"TASA"_s) return TablaReglas::Operacion::Tasa;
  if (t == u"MINIMO"_s) return TablaReglas::Operacion::Minimo;
  if (t == u"PORCENTAJE"_s) return TablaReglas::Operacion::Porcentaje;
  if (t == u"CUENTA"_s) return TablaReglas::Operacion::Cuenta;
  if (t == u"PRODUCTO"_s) return TablaReglas::Operacion::Producto;
  if (t == u"DIAS"_s) return TablaReglas::Operacion::Dias;
  return std::nullopt;
}

// A row shorter than its class reads as having empty values at the end, so the checks for required
// values also catch missing columns.
QString columna(const QStringList& columnas, int i) {
  return i < columnas.size() ? columnas.at(i).trimmed() : QString();
}

// What the reader knows of one class of rules: its table and the order of its columns. The last
// two lists are used for the classes that booAgregarFila stores as plain rows; the other classes
// check their values in their own case.
struct DescripcionClase {
  LectorReglas::Clase clase;
  QString tabla;
  QStringList columnas;
  QStringList obligatorias;  // columns that need a value (plain tables)
  QStringList numericas;     // columns that hold whole numbers (plain tables)
};

// The column order is a contract: booAgregarFila picks values by index, for example 0 DESTINO and
// 4 CONDICION for formulas. Moving or inserting a column here means changing the indexes there.
// Names in `obligatorias` and `numericas` must match `columnas` exactly, as they are compared as
// text.
const QList<DescripcionClase>& clases() {
  using C = LectorReglas::Clase;
  static const QList<DescripcionClase> lista = {
      {C::Formulas, u"REGLAS_FORMULAS"_s,
       {u"DESTINO"_s, u"OPERACION"_s, u"TERMINOS"_s, u"FACTOR"_s, u"CONDICION"_s}, {}, {}},
      {C::Validaciones, u"REGLAS_VALIDACION"_s,
       {u"REGISTRO"_s, u"CAMPO"_s, u"NUMERO"_s, u"CONDICION"_s, u"TIPO"_s, u"GRUPO"_s, u"TEXTO"_s}, {}, {}},
      {C::Estados, u"REGLAS_ESTADOS"_s, {u"ESTADO"_s, u"CONDICION"_s}, {}, {}},
      {C::Lineas, u"LINEAS_APLICABLES"_s,
       {u"PANTALLA"_s, u"CONTROLES"_s, u"MODELOS"_s, u"MARCAS"_s, u"ESTADO"_s}, {}, {}},
      {C::Parametros, u"PARAMETROS_FISCALES"_s, {u"NOMBRE"_s, u"VALOR"_s, u"FUENTE"_s}, {}, {}},
      {C::DeduccionesConfiguracion, u"DED_CONFIGURACION"_s,
       {u"DEDUCCION"_s, u"DIFERIMIENTO"_s, u"OBJ_MAESTRO"_s, u"OBJ_LISTA"_s, u"OBJ_DATOS"_s, u"CLAVE"_s,
        u"TIPO_LISTA"_s, u"AUTOMATICO"_s, u"DES_CAS"_s, u"DES_EUS"_s, u"ORDEN"_s, u"ORDEN_FILAS"_s},
       {u"DEDUCCION"_s, u"DIFERIMIENTO"_s, u"OBJ_MAESTRO"_s, u"OBJ_LISTA"_s, u"OBJ_DATOS"_s, u"CLAVE"_s,
        u"TIPO_LISTA"_s},
       {u"ORDEN"_s}},
      {C::DeduccionesNormativas, u"DED_NORMATIVAS"_s,
       {u"OBJ_MAESTRO"_s, u"CODIGO"_s, u"DES_CAS"_s, u"DES_EUS"_s}, {u"OBJ_MAESTRO"_s, u"CODIGO"_s}, {}},
      {C::DeduccionesConceptos, u"DED_CONCEPTOS"_s,
       {u"OBJ_MAESTRO"_s, u"NORMATIVA"_s, u"TIPO"_s, u"COD_CONCEPTO"_s, u"DES_CAS"_s, u"DES_EUS"_s,
        u"EJERCICIO_DESDE"_s, u"EJERCICIO_HASTA"_s, u"PLAZO"_s, u"FUENTE"_s},
       {u"OBJ_MAESTRO"_s, u"COD_CONCEPTO"_s, u"EJERCICIO_DESDE"_s, u"EJERCICIO_HASTA"_s, u"PLAZO"_s, u"FUENTE"_s},
       {u"EJERCICIO_DESDE"_s, u"EJERCICIO_HASTA"_s, u"PLAZO"_s}},
      {C::Avisos, u"REGLAS_AVISOS"_s, {u"PANTALLA"_s, u"NUMERO"_s, u"CONDICION"_s}, {}, {}},
      {C::Compatibilidad, u"COMPATIBILIDAD_CARACTERES"_s, {u"CARACTER"_s, u"INCOMPATIBLES"_s, u"MOTIVO"_s},
       {u"CARACTER"_s}, {}},
  };
  return lista;
}

// The reference stays valid because the list is static. A class without an entry would get the
// first one, the formulas, so a new class needs its own entry in clases().
const DescripcionClase& descripcion(LectorReglas::Clase clase) {
  for (const auto& d : clases()) {
    if (d.clase == clase) return d;
  }
  return clases().first();
}

}  // namespace

QList<LectorReglas::Clase> LectorReglas::colClases() {
  QList<Clase> lista;
  for (const auto& d : clases()) lista.append(d.clase);
  return lista;
}

// Here `clases` is the parameter, which hides the function of that name. An open database with an
// empty list gives true.
bool LectorReglas::booTablasPresentes(const ConexionBD& baseDatos, const QList<Clase>& clases) {
  if (!baseDatos.booAbierta()) return false;
  for (Clase clase : clases)
    if (!baseDatos.booExisteTabla(strTabla(clase))) return false;
  return true;
}

// Always returns false, so a check can record its error and leave in one statement. An entry reads
// like "REGLAS_ESTADOS:3: " followed by the text.
bool LectorReglas::fallo(const QString& origen, const QString& texto) {
  errores_.append(origen + u": "_s + texto);
  return false;
}

QString LectorReglas::strTabla(Clase clase) { return descripcion(clase).tabla; }

QStringList LectorReglas::colColumnas(Clase clase) { return descripcion(clase).columnas; }

// Carries on after a missing table, a failed read or a bad row, so one run collects the errors of
// all the classes asked for. When it returns false, tabla_ still holds the rows that were
// accepted.
bool LectorReglas::booLeerBaseDatos(ConexionBD& baseDatos, const QList<Clase>& clasesLeidas) {
  bool bien = true;
  for (Clase clase : clasesLeidas) {
    const QString tabla = strTabla(clase);
    if (!baseDatos.booExisteTabla(tabla)) {
      bien = fallo(tabla, strTextoPrograma(u"REGLAS"_s, 14));
      continue;
    }
    const QStringList columnas = colColumnas(clase);
    FilasBD filas;
    // The generator writes the rows in the order of their files.
    if (!baseDatos.booLeerTabla({.tabla = tabla, .columnas = columnas}, filas)) {
      bien = fallo(tabla, baseDatos.strUltimoError());
      continue;
    }
    // Rows are counted from 1 within each table, and the origin "REGLAS_FORMULAS:12" means the
    // twelfth row read.
    int n = 0;
    for (const QVariantList& valores : std::as_const(filas.filas)) {
      QStringList fila;
      for (int c = 0; c < columnas.size(); ++c) {
        // value(c) gives an invalid QVariant when the row is short; its text is empty, like that
        // of a NULL.
        const QVariant& v = valores.value(c);
        // A real column's 100000 reads back as "1e+05" in Qt's own text form.
        fila.append(v.typeId() == QMetaType::Double
                        ? QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest)
                        : v.toString());
      }
      if (!booAgregarFila(clase, fila, tabla + u':' + QString::number(++n))) bien = false;
    }
  }
  return bien;
}

bool LectorReglas::booAgregarFila(Clase clase, const QStringList& columnas, const QString& origen) {
  // Shared by the parsers called in one case. Each case returns as soon as one of them fails, so
  // it is still empty when leerCondicion needs it to be.
  QString error;
  switch (clase) {
    case Clase::DeduccionesConfiguracion:
    case Clase::DeduccionesNormativas:
    case Clase::DeduccionesConceptos:
    case Clase::Compatibilidad: {
      // These four classes are stored as rows of named values, with no parsing beyond the required
      // and whole-number checks.
      const DescripcionClase& d = descripcion(clase);
      TablaReglas::Fila fila;
      for (int c = 0; c < d.columnas.size(); ++c) {
        const QString& nombre = d.columnas.at(c);
        const QString v = columna(columnas, c);
        if (v.isEmpty() && d.obligatorias.contains(nombre)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 15).arg(nombre));
        bool entero = true;
        // Only the success flag matters, as the value is stored as text. An empty optional number
        // such as ORDEN passes, while "12.5" or a value beyond the range of int is refused.
        if (!v.isEmpty() && d.numericas.contains(nombre)) v.toInt(&entero);
        if (!entero) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 16).arg(nombre, v));
        fila.insert(nombre, v);
      }
      tabla_.AgregarFila(d.tabla, fila);
      return true;
    }
    case Clase::Parametros: {
      TablaReglas::Parametro p;
      // Upper-cased and written without "@", the same form in which leerOperando keeps the name of
      // "@tasa".
      p.nombre = columna(columnas, 0).toUpper();
      p.fuente = columna(columnas, 2);
      const auto valor = numero(columna(columnas, 1));
      if (!esNombre(p.nombre)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 2).arg(p.nombre));
      if (!valor) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 17).arg(p.nombre));
      if (p.fuente.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 18).arg(p.nombre));
      p.valor = *valor;
      // The table itself may refuse the parameter, and the row then counts as an error.
      if (!tabla_.AgregarParametro(p)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 19).arg(p.nombre));
      return true;
    }
    case Clase::Avisos: {
      TablaReglas::Aviso a;
      a.origen = origen;
      a.pantalla = columna(columnas, 0).toUpper();
      if (!esNombre(a.pantalla)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 20).arg(a.pantalla));
      bool ok = false;
      a.numero = columna(columnas, 1).toInt(&ok);
      // toInt also fails on an empty text, so a missing number is refused here too.
      if (!ok || a.numero < 1) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 21).arg(columna(columnas, 1)));
      const QString texto = columna(columnas, 2);
      // leerCondicion would accept a blank text as a condition without alternatives, so it has to
      // be stopped here.
      if (texto.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 22));
      const auto condicion = leerCondicion(texto, error);
      if (!condicion) return fallo(origen, error);
      a.condicion = *condicion;
      tabla_.AgregarAviso(a);
      return true;
    }
    case Clase::Estados: {
      TablaReglas::Estado e;
      e.origen = origen;
      bool ok = false;
      e.numero = columna(columnas, 0).toInt(&ok);
      // Any number from 1 up can be defined here, while ESTADO(n) in a condition accepts just the
      // four in its own list.
      if (!ok || e.numero < 1) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 23).arg(columna(columnas, 0)));
      const QString texto = columna(columnas, 1);
      if (texto.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 22));
      const auto condicion = leerCondicion(texto, error);
      if (!condicion) return fallo(origen, error);
      // A state is told from the declaration's own boxes, never from states.
      for (const auto& conjuncion : condicion->alternativas)
        for (const auto& c : conjuncion)
          if (c.funcion == u"ESTADO"_s) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 24));
      e.condicion = *condicion;
      tabla_.AgregarEstado(e);
      return true;
    }
    case Clase::Lineas: {
      TablaReglas::Linea l;
      l.origen = origen;
      l.pantalla = columna(columnas, 0);
      if (l.pantalla.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 25));
      // Matches a control with an index: "txtImporte(3)" gives the name txtImporte and index 3. Of
      // the other two forms, "REC.CAMPO" fills record and field, and a plain name fills just the
      // name; both get index -1. Control names keep their case, record and field names are
      // upper-cased.
      static const QRegularExpression control(u"^([A-Za-z_][A-Za-z0-9_]*)\\((\\d+)\\)$"_s);
      // Empty parts are skipped, so "A,,B" gives two controls, but a part made of blanks is
      // trimmed to nothing and refused.
      for (const QString& c : columna(columnas, 1).split(u',', Qt::SkipEmptyParts)) {
        const QString texto = c.trimmed();
        const auto m = control.match(texto);
        const QStringList partes = texto.split(u'.');
        if (m.hasMatch())
          l.controles.append({m.captured(1), m.captured(2).toInt(), {}, {}});
        else if (partes.size() == 2 && esNombre(partes[0]) && esNombre(partes[1]))
          l.controles.append({{}, -1, partes[0].toUpper(), partes[1].toUpper()});
        else if (esNombre(texto))
          l.controles.append({texto, -1, {}, {}});
        else
          return fallo(origen, strTextoPrograma(u"REGLAS"_s, 26).arg(texto));
      }
      // A list of commas alone passes the loop without adding anything, so the result is tested
      // and not the text.
      if (l.controles.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 27));
      static const QStringList kModelos = {u"200"_s, u"200A"_s, u"200B"_s, u"201"_s, u"*"_s};
      for (const QString& m : columna(columnas, 2).split(u',', Qt::SkipEmptyParts)) {
        const QString modelo = m.trimmed().toUpper();
        if (!kModelos.contains(modelo)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 28).arg(m.trimmed()));
        l.modelos.append(modelo);
      }
      if (l.modelos.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 29));
      // Marks are optional: an empty column leaves the list empty, unlike controls and models.
      for (const QString& m : columna(columnas, 3).split(u',', Qt::SkipEmptyParts)) {
        const QString marca = m.trimmed().toUpper();
        if (!esNombre(marca)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 9).arg(m.trimmed()));
        l.marcas.append(marca);
      }
      const QString estado = columna(columnas, 4);
      // An empty state leaves l.estado at its initial value; a given one must be among the four
      // that ESTADO(n) accepts too.
      if (!estado.isEmpty()) {
        static const QList<int> kEstados = {14, 15, 17, 18};
        bool ok = false;
        l.estado = estado.toInt(&ok);
        if (!ok || !kEstados.contains(l.estado)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 8).arg(estado));
      }
      tabla_.AgregarLinea(l);
      return true;
    }
    case Clase::Formulas: {
      TablaReglas::Formula f;
      f.origen = origen;
      const auto destino = leerOperando(columna(columnas, 0), false, error);
      if (!destino) return fallo(origen, error);
      if (destino->tipo != Operando::Tipo::Campo) {
        return fallo(origen, strTextoPrograma(u"REGLAS"_s, 30).arg(columna(columnas, 0)));
      }
      f.destino = *destino;
      const auto operacion = leerOperacion(columna(columnas, 1));
      if (!operacion) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 31).arg(columna(columnas, 1)));
      f.operacion = *operacion;
      const auto terminos = leerTerminos(columna(columnas, 2), error);
      if (!terminos) return fallo(origen, error);
      f.terminos = *terminos;
      if (f.terminos.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 32));
      const QString factor = columna(columnas, 3);
      // Tasa is the one operation with a factor: a number, a parameter or a field. The others
      // refuse a factor instead of ignoring it.
      if (f.operacion == TablaReglas::Operacion::Tasa) {
        const auto o = leerOperando(factor, false, error);
        // For an empty factor leerOperando would complain of an unreadable operand, so a text
        // about the missing factor replaces it.
        if (!o) return fallo(origen, factor.isEmpty() ? strTextoPrograma(u"REGLAS"_s, 33) : error);
        if (o->tipo == Operando::Tipo::TotalLista) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 34).arg(factor));
        f.factor = *o;
      } else if (!factor.isEmpty()) {
        return fallo(origen, strTextoPrograma(u"REGLAS"_s, 35));
      }
      // A copy has one source: a single field with a positive sign.
      if (f.operacion == TablaReglas::Operacion::Copia &&
          (f.terminos.size() != 1 || f.terminos.first().signo != 1 ||
           f.terminos.first().operando.tipo != Operando::Tipo::Campo)) {
        return fallo(origen, strTextoPrograma(u"REGLAS"_s, 36));
      }
      if (f.operacion == TablaReglas::Operacion::Porcentaje && f.terminos.size() != 2)
        return fallo(origen, strTextoPrograma(u"REGLAS"_s, 37));
      // Takes exactly two fields, both with a positive sign; numbers, parameters and list totals
      // are refused.
      if (f.operacion == TablaReglas::Operacion::Dias &&
          (f.terminos.size() != 2 || f.terminos.at(0).signo != 1 || f.terminos.at(1).signo != 1 ||
           f.terminos.at(0).operando.tipo != Operando::Tipo::Campo ||
           f.terminos.at(1).operando.tipo != Operando::Tipo::Campo))
        return fallo(origen, strTextoPrograma(u"REGLAS"_s, 55));
      // Needed even after the checks above, because a divided term has signo 1: "/A.B" passes the
      // test for Copia and is stopped here.
      if (f.operacion != TablaReglas::Operacion::Producto)
        for (const auto& t : std::as_const(f.terminos))
          if (t.divide) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 38));
      // Each term must be a list total such as REC.LISTA[].CAMPO, without a minus sign.
      if (f.operacion == TablaReglas::Operacion::Cuenta)
        for (const auto& t : std::as_const(f.terminos))
          if (t.signo != 1 || t.operando.tipo != Operando::Tipo::TotalLista)
            return fallo(origen, strTextoPrograma(u"REGLAS"_s, 39));
      // The condition of a formula may be blank, so there is no test for an empty text as in the
      // other classes.
      const auto condicion = leerCondicion(columna(columnas, 4), error);
      if (!condicion) return fallo(origen, error);
      f.condicion = *condicion;
      tabla_.AgregarFormula(f);
      return true;
    }
    case Clase::Validaciones: {
      TablaReglas::Validacion v;
      v.origen = origen;
      v.registro = columna(columnas, 0).toUpper();
      v.campo = columna(columnas, 1).toUpper();
      v.numero = columna(columnas, 2);
      if (!esNombre(v.registro)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 40).arg(v.registro));
      // The field is optional, but when given it must be a valid name.
      if (!v.campo.isEmpty() && !esNombre(v.campo)) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 41).arg(v.campo));
      // The number is kept as text and just has to be present; it is not checked for digits.
      if (v.numero.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 42));
      const QString texto = columna(columnas, 3);
      if (texto.isEmpty()) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 22));
      const auto condicion = leerCondicion(texto, error);
      if (!condicion) return fallo(origen, error);
      v.condicion = *condicion;
      const QString tipo = columna(columnas, 4);
      if (!tipo.isEmpty()) {
        bool ok = false;
        v.tipo = tipo.toInt(&ok);
        if (!ok || v.tipo < 0) return fallo(origen, strTextoPrograma(u"REGLAS"_s, 43).arg(tipo));
      }
      v.grupo = columna(columnas, 5).toUpper();
      // Without a group of its own, the validation falls into the group named after its record.
      if (v.grupo.isEmpty()) v.grupo = v.registro;
      v.texto = columna(columnas, 6);
      tabla_.AgregarValidacion(v);
      return true;
    }
  }
  return false;
}

}  // namespace quelt
