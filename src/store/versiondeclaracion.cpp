#include "store/versiondeclaracion.h"

#include "sibling/conexionbd.h"
#include "sibling/identificadorsql.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

bool booTablaSistema(const QString& n) {
  return n.startsWith(u"MSYS"_s) || n.startsWith(u"SQLITE_"_s);
}

// A file opened read-only with the names of its tables; not open when it
// cannot be read as a database.
class LecturaTablas {
 public:
  explicit LecturaTablas(const QString& rutaNativa) {
    FilasBD filas;
    // Opening is lazy: the first read tells whether the file is a database.
    abierta_ = conexion_.booConectar(rutaNativa, ConexionBD::Acceso::Lectura) &&
               conexion_.booConsultar(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s, filas);
    for (const QVariantList& fila : std::as_const(filas.filas)) tablas_.append(fila.value(0).toString());
  }
  bool abierta() const { return abierta_; }
  const QStringList& tablas() const { return tablas_; }
  ConexionBD& conexion() { return conexion_; }

 private:
  ConexionBD conexion_;
  bool abierta_ = false;
  QStringList tablas_;
};

QStringList columnas(ConexionBD& bd, const QString& esquema, const QString& tabla) {
  return bd.colColumnas(tabla, esquema);
}

// Appends the rows of one table of the old file to the table of the same
// name of the new one, columns by name. Fails when the new table is missing
// or lacks a column of the old one.
bool booCopiarTabla(ConexionBD& bd, const QString& tabla) {
  const QStringList origen = columnas(bd, u"anterior"_s, tabla);
  const QStringList destino = columnas(bd, u"main"_s, tabla);
  if (origen.isEmpty() || destino.isEmpty()) return false;
  QStringList lista;
  for (const QString& c : origen) {
    if (!destino.contains(c, Qt::CaseInsensitive)) return false;
    lista.append(strIdentificadorSql(c));
  }
  const QString cols = lista.join(u", "_s);
  return bd.booEjecutar(u"INSERT INTO main.%1 (%2) SELECT %2 FROM anterior.%1"_s.arg(strIdentificadorSql(tabla), cols));
}

}  // namespace

RevisionFichero revisarFichero(const QString& rutaNativa, int versionActual) {
  RevisionFichero r;
  LecturaTablas lectura(rutaNativa);
  if (!lectura.abierta()) return r;
  auto tiene = [&](const QString& t) { return lectura.tablas().contains(t, Qt::CaseInsensitive); };
  if (!tiene(u"PARTIDAS"_s) || !tiene(u"VERSION"_s)) {
    r.estado = EstadoFichero::NoDeclaracion;
    return r;
  }
  FilasBD versiones;
  if (!lectura.conexion().booConsultar(u"SELECT NUMERO FROM VERSION ORDER BY NUMERO DESC"_s, versiones)) {
    r.estado = EstadoFichero::NoDeclaracion;
    return r;
  }
  if (!versiones.filas.isEmpty()) r.version = versiones.filas.first().value(0).toInt();
  r.estado = r.version > versionActual ? EstadoFichero::VersionPosterior : EstadoFichero::Declaracion;
  return r;
}

std::optional<QStringList> colTablas(const QString& rutaNativa) {
  LecturaTablas lectura(rutaNativa);
  if (!lectura.abierta()) return std::nullopt;
  QStringList tablas;
  for (const QString& t : lectura.tablas()) {
    const QString n = t.trimmed().toUpper();
    if (booTablaSistema(n) || n == u"VERSION"_s || tablas.contains(n)) continue;
    tablas.append(n);
  }
  return tablas;
}

bool booTablaTraspasable(const QString& tabla, const std::optional<QStringList>& tablasPlantilla) {
  if (booTablaSistema(tabla)) return false;
  return !tablasPlantilla || tablasPlantilla->contains(tabla);
}

bool booTraspasarDatos(const QString& rutaAntigua, const QString& rutaNueva,
                       const QString& rutaPlantilla, QString& tablaFallida) {
  tablaFallida.clear();
  const std::optional<QStringList> tablasPlantilla = colTablas(rutaPlantilla);
  ConexionBD bd;
  if (!bd.booConectar(rutaNueva, ConexionBD::Acceso::Escritura) ||
      !bd.booEjecutar(u"ATTACH DATABASE ? AS anterior"_s, {rutaAntigua}))
    return false;
  FilasBD filas;
  // In the order the old file defined them.
  bd.booConsultar(u"SELECT name FROM anterior.sqlite_master WHERE type = 'table' ORDER BY rowid"_s, filas);
  bool ok = bd.booComenzarEscritura();
  for (const QVariantList& fila : std::as_const(filas.filas)) {
    if (!ok) break;
    const QString tabla = fila.value(0).toString();
    if (!booTablaTraspasable(tabla.trimmed().toUpper(), tablasPlantilla)) continue;
    if (!booCopiarTabla(bd, tabla)) {
      tablaFallida = tabla.trimmed().toUpper();
      ok = false;
    }
  }
  if (ok) ok = bd.booConfirmar();
  else bd.Deshacer();
  bd.booEjecutar(u"DETACH DATABASE anterior"_s);
  return ok;
}

}  // namespace quelt
