/*
 * Builds the small definitions project that tests generate databases from, plus a few helpers for
 * records, servers and files. The constructor writes one tab-separated file per kind of definition
 * into a temporary folder, and generar() turns that folder into databases in a sibling one. A test
 * changes the sources with escribir or agregar between those two steps. The files refer to each
 * other by name, so renaming a record or field in one means following it through the others.
 */
#include "fuentesprueba.h"

#include "generadordefiniciones.h"
#include "rutas.h"
#include "sibling/definicionregistro.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Single quotes, double quotes and brackets together, so that quoting with just one of them in
// mind breaks on this name.
QString FuentesPrueba::tablaRara() { return u"[OBS] 'x' \"y\""_s; }

FuentesPrueba::FuentesPrueba() {
  // QFile::copy creates no folders, so this one has to exist before the schema is copied into it.
  QDir(dir_.path()).mkpath(u"definitions"_s);
  QFile::copy(QDir(carpetaFuentes()).filePath(u"definitions/esquema.tsv"_s), QDir(carpeta()).filePath(u"esquema.tsv"_s));
  escribir(u"DefRegistros/r.tsv"_s,
           u"REGISTRO\tPADRE\tDES_CAS\tDES_EUS\n"
           "DECLARACION\t\tDeclaración\tAitorpena\n"
           "DATOS\tDECLARACION\tDatos\tDatuak\n"
           "FILA\t\tFila\tErrenkada\n"
           "SUBFILA\t\tSubfila\tAzpierrenkada\n"
           "RARA\t\tRara\tArraroa\n"_s);
  // Empty columns keep their tabs: MODELO has four between 1213 and its caption because PARTIDA,
  // MODELOS and APARTADO are blank. TEXTO is the one box listed under two models.
  escribir(u"casillas/c.tsv"_s,
           u"REGISTRO\tCAMPO\tTIPO\tCONTADOR\tPARTIDA\tMODELOS\tAPARTADO\tDES_CAS\tDES_EUS\n"
           "DECLARACION\tMODELO\tTX\t1213\t\t\t\tModelo\tEredua\n"
           "DATOS\tTEXTO\tTX\t10\t1\t200N,201\tA1\tTexto\tTestua\n"
           "DATOS\tEPIGRAFE\tEP\t11\t2\t200N\tA1\tEpígrafe\tEpigrafea\n"
           "DATOS\tMARCA\tMR\t12\t3\t200N\tA1\tMarca\tMarka\n"
           "DATOS\tIMPORTE\tIM\t13\t4\t200N\tA1\tImporte\tZenbatekoa\n"
           "DATOS\tENTERO\tN0\t14\t5\t200N\tA1\tEntero\tOsoa\n"
           "DATOS\tENTERO_E\tNE\t15\t6\t200N\tA1\tEntero\tOsoa\n"
           "DATOS\tTRES\tN3\t16\t7\t200N\tA1\tTres decimales\tHiru hamartar\n"
           "DATOS\tPORCENTAJE\tPR\t17\t8\t200N\tA1\tPorcentaje\tEhunekoa\n"
           "DATOS\tFECHA\tFE\t18\t9\t200N\tA1\tFecha\tData\n"_s);
  // DEFINICION names the record of the rows and TABLA the table that keeps them. SUBFILA, nested
  // one level deeper than FILA, carries a second key, CLAVE_INSERCION2. The literal is split to
  // insert tablaRara(), so the name has a single source.
  escribir(u"campos/f.tsv"_s,
           u"REGISTRO\tCAMPO\tTIPO\tDEFINICION\tTABLA\tDES_CAS\tDES_EUS\n"
           "DECLARACION\tFILAS\tLS\tFILA\tFILAS\tFilas\tErrenkadak\n"
           "DECLARACION\tRARAS\tLS\tRARA\t"_s + tablaRara() + u"\tRaras\tArraroak\n"
           "FILA\tCLAVE_INSERCION\tTX\t\t\t\t\n"
           "FILA\tNOMBRE\tTX\t\t\t\t\n"
           "FILA\tCANTIDAD\tIM\t\t\t\t\n"
           "FILA\tVECES\tN0\t\t\t\t\n"
           "FILA\tSUBFILAS\tLS\tSUBFILA\tSUBFILAS\t\t\n"
           "SUBFILA\tCLAVE_INSERCION\tTX\t\t\t\t\n"
           "SUBFILA\tCLAVE_INSERCION2\tTX\t\t\t\t\n"
           "SUBFILA\tTEXTO\tTX\t\t\t\t\n"
           "RARA\tCLAVE_INSERCION\tTX\t\t\t\t\n"
           "RARA\tTEXTO\tTX\t\t\t\t\n"_s);
  escribir(u"DefPantallas/p.tsv"_s, u"PANTALLA\tTIPO\tREGISTROS\tTITULO_CAS\tTITULO_EUS\n"
                                    "DATOS\t\tDATOS\tDatos\tDatuak\n"
                                    "FILA\tDETALLE\tFILAS\tFila\tErrenkada\n"_s);
  // The two rows without TIPO_CONTROL cover the blank case, while the first two state theirs.
  // INDICE_ETIQUETA is given just for ENTERO, whose 7 must match the lbl row of
  // DefPantallas_Controles.
  escribir(u"DefPantallas_DefRegistros/p.tsv"_s,
           u"PANTALLA\tCONTROL\tINDICE\tTIPO_CONTROL\tREGISTRO\tCAMPO\tINDICE_ETIQUETA\n"
           "DATOS\tedText\t0\tED\tDATOS\tTEXTO\n"
           "DATOS\tchk\t0\tCHK\tDATOS\tMARCA\n"
           "DATOS\tedText\t5\t\tDATOS\tIMPORTE\n"
           "DATOS\tedText\t6\t\tDATOS\tENTERO\t7\n"_s);
  // lbl(7) is a heading with a caption of its own.
  escribir(u"DefPantallas_Controles/p.tsv"_s,
           u"PANTALLA\tCONTROL\tINDICE\tTIPO_CONTROL\tCAPTION_CAS\tCAPTION_EUS\nDATOS\tlbl\t7\tLBL\tCifras\tZifrak\n"
           "DATOS\tcmdPantalla\t0\tCMD\t...\t...\n"_s);
  escribir(u"REGLAS_FORMULAS/r.tsv"_s, u"DESTINO\tOPERACION\tTERMINOS\nDATOS.IMPORTE\tSUMA\t+DATOS.ENTERO\n"_s);
  escribir(u"Mensajes/m.tsv"_s,
           u"GRUPO\tNUMERO\tTEXTO_CAS\tTEXTO_EUS\nGENERAL\t1\tHola\tKaixo\nGENERAL\t7\tIVA\t=\n"_s);
  escribir(u"VERSION/v.tsv"_s, u"NUMERO\tFECHA\n8\t2004/03/01\n"_s);
}

// Sources and output lie side by side in dir_, which deletes them on destruction: paths taken from
// here are good while this object lives.
QString FuentesPrueba::carpeta() const { return QDir(dir_.path()).filePath(u"definitions"_s); }

// Inside the class this name hides the free carpetaPrograma(), the build's own folder, which
// abrirServidor falls back on.
QString FuentesPrueba::carpetaPrograma() const { return QDir(dir_.path()).filePath(u"program"_s); }

namespace {
// Creates missing parent folders first, so a test may name a subfolder that is not there yet. The
// file closes when f goes out of scope, so its content is on disk for whatever reads it next.
void escribirFichero(const QString& ruta, const QString& contenido, QIODevice::OpenMode modo) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  f.open(QIODevice::WriteOnly | modo);
  f.write(contenido.toUtf8());
}
}  // namespace

void FuentesPrueba::escribir(const QString& relativo, const QString& contenido) {
  escribirFichero(QDir(carpeta()).filePath(relativo), contenido, QIODevice::Truncate);
}

// The text goes in as it is: each line needs its own newline, and no header is added if the file
// is new.
void FuentesPrueba::agregar(const QString& relativo, const QString& lineas) {
  escribirFichero(QDir(carpeta()).filePath(relativo), lineas, QIODevice::Append);
}

QStringList FuentesPrueba::generar() { return GeneradorDefiniciones::Generar(carpeta(), carpetaPrograma()); }

// FILA also has CANTIDAD and FECHA, so list rows hold an amount and a date besides texts. The
// child definitions are built first, and each parent field gets both the name and the definition
// of its child before it is added.
DefRegistroPtr definicionConTodosLosTipos() {
  auto fila = std::make_shared<DefinicionRegistro>(u"FILA"_s, u"Fila"_s, u"Errenkada"_s);
  fila->AgregarCampo(DefinicionCampo(u"CLAVE_INSERCION"_s, TipoDato(u"TX"_s)));
  fila->AgregarCampo(DefinicionCampo(u"NOMBRE"_s, TipoDato(u"TX"_s)));
  fila->AgregarCampo(DefinicionCampo(u"CANTIDAD"_s, TipoDato(u"IM"_s)));
  fila->AgregarCampo(DefinicionCampo(u"FECHA"_s, TipoDato(u"FE"_s)));
  auto hijo = std::make_shared<DefinicionRegistro>(u"HIJO"_s, u"Hijo"_s, u"Umea"_s);
  hijo->AgregarCampo(DefinicionCampo(u"TX"_s, TipoDato(u"TX"_s)));
  auto def = std::make_shared<DefinicionRegistro>(u"R"_s, u"Registro"_s, u"Erregistroa"_s);
  for (const QString& tipo : {u"TX"_s, u"EP"_s, u"MR"_s, u"IM"_s, u"N0"_s, u"NE"_s, u"N3"_s, u"PR"_s, u"FE"_s})
    def->AgregarCampo(DefinicionCampo(tipo, TipoDato(tipo)));
  DefinicionCampo campoHijo(u"HIJO"_s, TipoDato(u"RG"_s));
  campoHijo.EstablecerHija(u"HIJO"_s, {});
  campoHijo.EstablecerDefinicionHija(hijo);
  def->AgregarCampo(campoHijo);
  DefinicionCampo filas(u"FILAS"_s, TipoDato(u"LS"_s));
  filas.EstablecerHija(u"FILA"_s, {});
  filas.EstablecerDefinicionHija(fila);
  def->AgregarCampo(filas);
  return def;
}

// Name, path and read-only mode are set before opening. If the database does not open, the
// definitions are not loaded and the result is false.
bool abrirServidor(ServidorAplicaciones& servidor, const QString& carpeta) {
  servidor.Inicializar(500);
  ConexionBD& bd = servidor.objBDLectura();
  bd.strNombre(u"QVr"_s);
  bd.strRuta(QDir(carpeta.isEmpty() ? carpetaPrograma() : carpeta).filePath(u"QUELTR03.MDB"_s));
  bd.booSoloLectura(true);
  return bd.booAbrir(false) && servidor.CargarDefiniciones(u"DECLARACION"_s);
}

bool copiar(const QString& origen, const QString& destino) {
  // QFile::copy refuses to overwrite, hence the removal; origen and destino must therefore differ.
  // The permissions are set afterwards so that a copy of a read-only file can still be changed.
  QFile::remove(destino);
  return QFile::copy(origen, destino) && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace quelt::pruebas
