/*
 * Builds one large filled declaration and keeps it in two forms: the program's own objects, and
 * plain text rows read back from the file it was saved to. The constructor goes through fixed
 * steps: definitions, a copy of the template, filling, saving, closing, and reading the tables
 * with SQLite. Any step that fails leaves its reason in motivo_ and ends the work, so callers must
 * check valida() before using the data. The plain rows then serve escribirPlano and leerPlano,
 * which move the same data without the program's classes.
 */
#include "declaraciongrande.h"

#include "sibling/controlcalculos.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/gestordefregistros.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace quelt::medidas {
namespace {

const QString kClave = u"CLAVE_INSERCION"_s;

// A value of the field's type in database form, different from row to row.
QString valorDePrueba(const DefinicionCampo& campo, int n) {
  // The first test that matches decides, so the order counts: an amount for n = 5 is "1035.25",
  // and whole numbers run from 1 to 28 and start again.
  const TipoDato& tipo = campo.objTipo();
  if (tipo.booImporte()) return QString::number(1000 + n * 7) + u".25"_s;
  if (tipo.booEntero()) return QString::number(n % 28 + 1);  // days, months, counts: small numbers
  if (tipo.booNumerico()) return u"12.5"_s;
  if (tipo.booFecha()) return u"20030615"_s;
  if (tipo.booMarca()) return u"1"_s;
  // Identification numbers are valid ones (a national identity number and
  // its letter), as an adviser's declaration holds.
  if (campo.strNombre().contains(u"NIF"_s, Qt::CaseInsensitive)) {
    // The letter is the number modulo 23 looked up in the string: for n = 0, 10000000 % 23 is 14,
    // which gives 10000000Z.
    const int numero = 10000000 + n;
    return QString::number(numero) + QChar(u"TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
  }
  QString texto = u"Texto %1"_s.arg(n);
  // A length of 0 or less sets no limit; with length 5, "Texto 12" is cut to "Texto", so short
  // fields may repeat from row to row.
  if (campo.intLongitud() > 0) texto.truncate(campo.intLongitud());
  return texto;
}

// Running totals shared by the whole recursion of rellenar, with the upper-case names of the list
// tables already filled.
struct Relleno {
  int casillas = 0;
  int listas = 0;
  QStringList tablas;
};

void rellenarFila(RegistroDatos& fila, int n) {
  const DefinicionRegistro& def = *fila.objDefinicion();
  for (int i = 1; i <= def.intNumCampos(); ++i) {
    const DefinicionCampo* c = def.objCampo(i);
    // Key fields stay empty, so the rows count as never saved. Definitions number fields from 1
    // but values are set by position from 0, hence i - 1.
    if (c->objTipo().booEscalar() && !c->strNombre().startsWith(kClave, Qt::CaseInsensitive))
      fila.EstablecerValorBaseDatos(i - 1, valorDePrueba(*c, n));
  }
}

// Walks the record depth first, going into nested records but not into the rows of lists. Both
// totals stop at their limits, so the constructor's check can only find too few boxes or lists,
// never too many.
void rellenar(RegistroDatos& registro, Relleno& r) {
  const DefinicionRegistro& def = *registro.objDefinicion();
  for (int i = 1; i <= def.intNumCampos(); ++i) {
    const DefinicionCampo* c = def.objCampo(i);
    if (c->objTipo().booEscalar()) {
      if (c->lngContador() > 0 && r.casillas < DeclaracionGrande::kCasillas) {
        registro.EstablecerValorBaseDatos(i - 1, valorDePrueba(*c, r.casillas));
        ++r.casillas;
      }
    } else if (c->objTipo().booRegistro()) {
      if (const RegistroPtr hijo = registro.objRegistroIndice(i - 1)) rellenar(*hijo, r);
    } else if (const ListaPtr lista = registro.objListaIndice(i - 1);
               lista && r.listas < DeclaracionGrande::kListas && !r.tablas.contains(c->strTabla().toUpper())) {
      // A table is filled once even if several fields lead to it; names are compared in upper
      // case.
      r.tablas.append(c->strTabla().toUpper());
      ++r.listas;
      // 5500 rows over 10 lists make 550 rows each.
      for (int n = 0; n < DeclaracionGrande::kFilas / DeclaracionGrande::kListas; ++n) rellenarFila(*lista->objAgregarNuevo(), n);
    }
  }
}

// Unlike rellenar, this also goes down into each row, so keys in lists nested inside rows are
// cleared too. Only list rows lose their key; a nested record's own field is left alone.
void quitarClaves(RegistroDatos& registro) {
  const DefinicionRegistro& def = *registro.objDefinicion();
  for (int i = 1; i <= def.intNumCampos(); ++i) {
    const DefinicionCampo* c = def.objCampo(i);
    if (c->objTipo().booRegistro()) {
      if (const RegistroPtr hijo = registro.objRegistroIndice(i - 1)) quitarClaves(*hijo);
    } else if (const ListaPtr lista = registro.objListaIndice(i - 1)) {
      for (const RegistroPtr& fila : lista->colElementos()) {
        if (fila->booTieneCampo(kClave)) fila->EstablecerNulo(kClave);
        quitarClaves(*fila);
      }
    }
  }
}

// Owns one SQLite connection. Closing it rolls back a transaction still open, which escribirPlano
// relies on when it returns early; statements must be finalized before that.
class Base {
 public:
  explicit Base(const QString& fichero, int modo) {
    if (sqlite3_open_v2(QFile::encodeName(fichero).constData(), &db_, modo, nullptr) != SQLITE_OK) {
      // SQLite can hand back a handle even when opening fails, and it must be closed. The null
      // left behind makes ejecutar() return false, and closing null does nothing.
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~Base() { sqlite3_close(db_); }
  bool ejecutar(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  sqlite3* db() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

std::string identificador(const std::string& nombre) { return '"' + nombre + '"'; }

std::string lista(const std::vector<std::string>& columnas) {
  std::string texto;
  for (const std::string& c : columnas) texto += (texto.empty() ? "" : ", ") + identificador(c);
  return texto;
}

// With no columns given it reads them all, and `nombresDeColumnas` then records their names. On
// failure `destino` may hold part of the rows.
bool leerTabla(sqlite3* db, const std::string& tabla, const std::vector<std::string>& columnas, TablaPlana& destino,
               bool nombresDeColumnas) {
  const std::string sql = "SELECT " + (columnas.empty() ? std::string("*") : lista(columnas)) + " FROM " +
                          identificador(tabla) + " ORDER BY rowid";
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
  destino = TablaPlana{tabla, {}, {}};
  const int n = sqlite3_column_count(s);
  if (nombresDeColumnas)
    for (int c = 0; c < n; ++c) destino.columnas.emplace_back(sqlite3_column_name(s, c));
  int paso = SQLITE_ROW;
  while ((paso = sqlite3_step(s)) == SQLITE_ROW) {
    auto& fila = destino.filas.emplace_back();
    fila.reserve(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
      const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
      // NULL becomes nullopt, apart from an empty text. The byte count is asked for after the
      // text, since the conversion to text can change it.
      if (texto) fila.emplace_back(std::string(texto, static_cast<size_t>(sqlite3_column_bytes(s, c))));
      else fila.emplace_back(std::nullopt);
    }
  }
  sqlite3_finalize(s);
  // Any end other than SQLITE_DONE is an error met halfway, not the end of the table.
  return paso == SQLITE_DONE;
}

}  // namespace

DeclaracionGrande& DeclaracionGrande::una() {
  static DeclaracionGrande declaracion;
  return declaracion;
}

QString DeclaracionGrande::plantilla() const {
  return QDir(QStringLiteral(QUELT_PROGRAMA_GENERADO)).filePath(u"_NEW/NEW.MDB"_s);
}

QString DeclaracionGrande::copiaPlantilla(const QString& nombre) const {
  const QString ruta = QDir(dir_.path()).filePath(nombre);
  // QFile::copy does not overwrite, so an earlier copy goes first. It also carries over the
  // template's permissions, which may be read-only, hence the owner's write permission set below.
  QFile::remove(ruta);
  if (!QFile::copy(plantilla(), ruta)) return {};
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  return ruta;
}

AgenteControl* DeclaracionGrande::agente() {
  if (agente_) return agente_.get();
  // Built in a local and kept only once all the rules are loaded, so a failed call leaves nothing
  // half ready and the next one tries again.
  auto agente = std::make_unique<AgenteControl>();
  agente->objServidor(&servidor_);
  if (!agente->objGestorDeducciones().booCargar() || !agente->objControlCalculos().booCargar() ||
      !agente->objControlCalculos().objGestorDefRegistros().booCargar(servidor_.objBDLectura()))
    return nullptr;
  agente->objDeclaracion(datos_);
  agente_ = std::move(agente);
  return agente_.get();
}

void DeclaracionGrande::QuitarClaves() { quitarClaves(*datos_->objRegistroRaiz()); }

namespace {

QString plantillaCarpeta() {
  const QString memoria = u"/dev/shm"_s;
  const bool enMemoria = QFileInfo(memoria).isDir() && QFileInfo(memoria).isWritable();
  // QTemporaryDir replaces the XXXXXX with a unique ending.
  return (enMemoria ? memoria : QDir::tempPath()) + u"/quelt-medidas-XXXXXX"_s;
}

}  // namespace

DeclaracionGrande::DeclaracionGrande() : dir_(plantillaCarpeta()) {
  servidor_.Inicializar(500);
  ConexionBD& bd = servidor_.objBDLectura();
  bd.strRuta(QDir(QStringLiteral(QUELT_PROGRAMA_GENERADO)).filePath(u"QUELTR03.MDB"_s));
  bd.booSoloLectura(true);
  if (!bd.booAbrir(false) || !servidor_.CargarDefiniciones(u"DECLARACION"_s)) {
    motivo_ = "no se pueden leer las definiciones: " + bd.strUltimoError().toStdString();
    return;
  }
  guardada_ = copiaPlantilla(u"2003GRAN.S03"_s);
  conexion_ = std::make_unique<ConexionBD>();
  conexion_->strRuta(guardada_);
  datos_ = std::make_shared<DatosDeclaracion>(servidor_);
  if (!conexion_->booAbrir(true) || !datos_->booCargar(*conexion_, true)) {
    motivo_ = "no se puede cargar la plantilla: " + conexion_->strUltimoError().toStdString() + " " +
              datos_->objUltimoFallo().strMensaje().toStdString();
    return;
  }
  Relleno relleno;
  rellenar(*datos_->objRegistroRaiz(), relleno);
  // Fewer boxes or lists than expected would make the timings incomparable, so the fixture counts
  // as invalid.
  if (relleno.casillas != kCasillas || relleno.listas != kListas) {
    motivo_ = "la declaración tiene " + std::to_string(relleno.casillas) + " casillas y " +
              std::to_string(relleno.listas) + " listas";
    return;
  }
  if (!datos_->booGuardar(*conexion_)) {
    motivo_ = "no se puede guardar: " + datos_->objUltimoFallo().strMensaje().toStdString();
    return;
  }
  // Closed before SQLite opens the same file on its own below.
  conexion_->Cerrar();

  Base base(guardada_, SQLITE_OPEN_READONLY);
  QStringList tablas{u"PARTIDAS"_s};
  tablas += relleno.tablas;
  for (const QString& t : std::as_const(tablas)) {
    TablaPlana tabla;
    if (!base.db() || !leerTabla(base.db(), t.toStdString(), {}, tabla, true)) {
      motivo_ = "no se puede leer la tabla " + t.toStdString();
      return;
    }
    tablas_.push_back(std::move(tabla));
  }
  // motivo_ starts out non-empty, so valida() turns true only here, after every step has
  // succeeded.
  motivo_.clear();
}

// All or nothing: each early return leaves before COMMIT, and closing `base` undoes the deletes
// and inserts. A file that cannot be opened fails at BEGIN.
bool escribirPlano(const QString& fichero, const std::vector<TablaPlana>& tablas) {
  Base base(fichero, SQLITE_OPEN_READWRITE);
  if (!base.ejecutar("BEGIN IMMEDIATE")) return false;
  for (const TablaPlana& t : tablas) {
    if (!base.ejecutar(("DELETE FROM " + identificador(t.nombre)).c_str())) return false;
    std::string marcas;
    for (size_t c = 0; c < t.columnas.size(); ++c) marcas += c ? ", ?" : "?";
    const std::string sql =
        "INSERT INTO " + identificador(t.nombre) + " (" + lista(t.columnas) + ") VALUES (" + marcas + ")";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(base.db(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
    bool bien = true;
    for (const auto& fila : t.filas) {
      for (size_t c = 0; c < fila.size(); ++c) {
        const int k = static_cast<int>(c) + 1;
        // Parameters count from 1. SQLITE_STATIC makes no copy, so `tablas` must stay unchanged
        // until the step has run. Bindings survive a reset, so a NULL has to be bound too or the
        // previous row's value would be inserted again.
        if (fila[c]) sqlite3_bind_text(s, k, fila[c]->data(), static_cast<int>(fila[c]->size()), SQLITE_STATIC);
        else sqlite3_bind_null(s, k);
      }
      bien = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
      if (!bien) break;
    }
    sqlite3_finalize(s);
    if (!bien) return false;
  }
  return base.ejecutar("COMMIT");
}

// `tablas` and `leidas` must be different vectors, as `leidas` is emptied before `tablas` is read.
bool leerPlano(const QString& fichero, const std::vector<TablaPlana>& tablas, std::vector<TablaPlana>& leidas) {
  Base base(fichero, SQLITE_OPEN_READONLY);
  if (!base.db()) return false;
  leidas.clear();
  for (const TablaPlana& t : tablas) {
    if (!leerTabla(base.db(), t.nombre, t.columnas, leidas.emplace_back(), false)) return false;
    leidas.back().columnas = t.columnas;
  }
  return true;
}

}  // namespace quelt::medidas
