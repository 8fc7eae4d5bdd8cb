#include "fixturedeclaraciones.h"

#include "common/rutas.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/tipodato.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

int contador = 0;

template <typename F>
void conBase(const QString& nativa, F&& f) {
  const QString nombre = u"fixture-%1"_s.arg(++contador);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
    db.setDatabaseName(nativa);
    EXPECT_TRUE(db.open()) << nativa.toStdString();
    f(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

const QStringList kGrupos = {u"DECLARACIONES"_s, u"DECLARACION_NUEVA"_s, u"ESCOGER_DECLARACION"_s,
                             u"EXPORTAR"_s, u"IMPORTAR"_s};

}  // namespace

QString textoMensaje(const QString& grupo, int numero) { return u"%1 %2"_s.arg(grupo).arg(numero); }

DefRegistroPtr defCabecera() {
  static DefRegistroPtr def = [] {
    auto d = std::make_shared<DefinicionRegistro>(u"CABECERA_DECLARACION"_s, u"Cabecera"_s, u"Goiburua"_s);
    const QStringList campos = {u"FICHERO"_s, u"TIPO_FICHERO"_s, u"TAMAÑO"_s, u"FECHA"_s, u"HORA"_s,
                                u"NIF"_s, u"NOMBRE"_s, u"MODELO"_s, u"TIPO_MODELO"_s, u"PERIODO_INICIO"_s,
                                u"PERIODO_FIN"_s, u"EJERCICIO"_s, u"PRINT_FECHA"_s, u"PRINT_HORA"_s,
                                u"PRINT_TIPO"_s, u"FICHERO_ANTERIOR"_s};
    for (const QString& c : campos) {
      DefinicionCampo campo(c, TipoDato(c == u"TAMAÑO"_s ? u"N0"_s : u"TX"_s));
      campo.EstablecerDescripciones(u"Descripción de "_s + c.toLower(), c.toLower());
      d->AgregarCampo(campo);
    }
    return DefRegistroPtr(d);
  }();
  return def;
}

void ejecutarSql(const QString& nativa, const QStringList& sentencias) {
  conBase(nativa, [&](QSqlDatabase& db) {
    for (const QString& s : sentencias) {
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
  });
}

QStringList filasSql(const QString& nativa, const QString& consulta) {
  QStringList r;
  conBase(nativa, [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
    while (q.next()) {
      QStringList celdas;
      for (int c = 0; c < q.record().count(); ++c) celdas << q.value(c).toString();
      r << celdas.join(u'|');
    }
  });
  return r;
}

void escribirFichero(const QString& nativa, const QByteArray& contenido) {
  QDir().mkpath(QFileInfo(nativa).path());
  QFile f(nativa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}

void crearDeclaracion(const QString& nativa, int version, const QString& nif, const QString& nombre,
                      bool sinVersion) {
  QDir().mkpath(QFileInfo(nativa).path());
  QStringList s = {u"CREATE TABLE PARTIDAS (CONTADORPARTIDA INTEGER PRIMARY KEY, VALOR TEXT)"_s,
                   u"INSERT INTO PARTIDAS VALUES (1, '%1')"_s.arg(nif),
                   u"INSERT INTO PARTIDAS VALUES (2, '%1')"_s.arg(QString(nombre).replace(u"'"_s, u"''"_s)),
                   u"INSERT INTO PARTIDAS VALUES (1213, '200')"_s,
                   u"CREATE TABLE ADMINISTRADORES (CLAVE_INSERCION TEXT, NOMBRE TEXT, NIF TEXT)"_s,
                   u"INSERT INTO ADMINISTRADORES VALUES ('2003010112000001', 'Ane', '11111111H')"_s,
                   u"INSERT INTO ADMINISTRADORES VALUES ('2003010112000002', 'Jon', '22222222J')"_s};
  if (!sinVersion) {
    s << u"CREATE TABLE VERSION (NUMERO INTEGER, FECHA TEXT)"_s;
    for (int v = 1; v <= version; ++v) s << u"INSERT INTO VERSION VALUES (%1, '2003/01/01')"_s.arg(v);
  }
  ejecutarSql(nativa, s);
}

void crearPlantilla(const QString& nativa) {
  QDir().mkpath(QFileInfo(nativa).path());
  QStringList s = {u"CREATE TABLE VERSION (NUMERO INTEGER, FECHA TEXT)"_s,
                   u"CREATE TABLE PARTIDAS (CONTADORPARTIDA INTEGER PRIMARY KEY, VALOR TEXT)"_s,
                   u"CREATE TABLE ADMINISTRADORES (CLAVE_INSERCION TEXT, NIF TEXT, NOMBRE TEXT, CARGO TEXT DEFAULT 'A')"_s,
                   u"CREATE TABLE OBSERVACIONES (CLAVE_INSERCION TEXT, TEXTO TEXT)"_s,
                   u"INSERT INTO OBSERVACIONES VALUES ('0', 'plantilla')"_s};
  for (int v = 1; v <= 8; ++v) s << u"INSERT INTO VERSION VALUES (%1, '2003/06/01')"_s.arg(v);
  ejecutarSql(nativa, s);
}

CatalogoPrueba::CatalogoPrueba(QString carpeta)
    : carpeta_(std::move(carpeta)), lista_(defCabecera()->objNuevaLista()) {}

RegistroPtr CatalogoPrueba::objNuevaEntrada() { return defCabecera()->objNuevoRegistro(); }

bool CatalogoPrueba::booRecuperarValores(const RegistroPtr& e, const QString& ruta) {
  const QString r = ruta.isEmpty() ? strComponerRuta(carpeta_, e->strValor(u"FICHERO"_s)) : ruta;
  const QFileInfo info(rutaNativa(r));
  if (!info.isFile()) return false;
  bool ok = false;
  conBase(info.absoluteFilePath(), [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(u"SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS WHERE CONTADORPARTIDA IN (1, 2, 1213)"_s)) return;
    ok = true;
    while (q.next()) {
      const int c = q.value(0).toInt();
      e->strValor(c == 1 ? u"NIF"_s : c == 2 ? u"NOMBRE"_s : u"MODELO"_s, q.value(1).toString().trimmed());
    }
  });
  if (!ok) return false;
  e->strValor(u"TAMAÑO"_s, QString::number(info.size()));
  e->strValor(u"FECHA"_s, info.lastModified().toString(u"yyyy/MM/dd"_s));
  e->strValor(u"HORA"_s, info.lastModified().toString(u"HH:mm:ss"_s));
  e->strValor(u"TIPO_MODELO"_s, u"N"_s);
  return true;
}

void CatalogoPrueba::Refresh() {
  ++refrescos;
  QStringList enDisco = QDir(rutaNativa(carpeta_)).entryList({u"*.S03"_s}, QDir::Files, QDir::Name);
  for (qint32 i = lista_->lngNumElementos(); i >= 1; --i) {
    const QString f = lista_->strValor(i, u"FICHERO"_s);
    if (!enDisco.contains(f, Qt::CaseInsensitive)) lista_->Eliminar(i);
  }
  for (const QString& f : enDisco) {
    if (lista_->lngBuscar(u"FICHERO"_s, f) > 0) continue;
    RegistroPtr e = objNuevaEntrada();
    e->strValor(u"FICHERO"_s, f);
    if (booRecuperarValores(e, {})) lista_->Insertar(0, e);
  }
}

bool CatalogoPrueba::booNuevaDeclaracion(qint32 modo, qint32 modelo, const QString& anterior, QString& fichero,
                                         QString& codigo, const RegistroPtr& base) {
  nuevas.append({modo, modelo, anterior, base});
  fichero.clear();
  if (!resultadoNueva) return false;
  fichero = u"2003NUEVA.S03"_s;
  codigo = modo == 0 ? QStringList{u"201"_s, u"200"_s, u"200B"_s, u"200A"_s}.value(modelo) : u"200"_s;
  crearDeclaracion(rutaNativa(strComponerRuta(carpeta_, fichero)), 8, u"N"_s, u"Nueva"_s);
  return true;
}

EscenarioDeclaraciones::EscenarioDeclaraciones() {
  QDir().mkpath(nativa(u"trabajo/DATOS"_s));
  QDir().mkpath(nativa(u"anterior/DATOS"_s));
  crearPlantilla(nativa(u"programa/_NEW/NEW.MDB"_s));
  actual = std::make_unique<CatalogoPrueba>(programa(u"trabajo\\DATOS"_s));
  anterior = std::make_unique<CatalogoPrueba>(programa(u"anterior\\DATOS"_s));

  const QString definiciones = nativa(u"programa/QUELTR03.MDB"_s);
  QStringList s = {u"CREATE TABLE Mensajes (GRUPO TEXT, NUMERO INTEGER, TEXTO_CAS TEXT, TEXTO_EUS TEXT)"_s,
                   u"CREATE TABLE DefListas (LISTA TEXT, ORDEN INTEGER, ORIGEN_DATO TEXT, TITULO_CAS TEXT, "
                   "TITULO_EUS TEXT, ANCHO INTEGER, ALINEACION INTEGER, VISIBLE TEXT)"_s};
  for (const QString& g : kGrupos)
    for (int n = 1; n <= 10; ++n)
      s << u"INSERT INTO Mensajes VALUES ('%1', %2, '%3', '%3')"_s.arg(g).arg(n).arg(textoMensaje(g, n));
  const QStringList columnas = {u"NIF"_s, u"NOMBRE"_s, u"MODELO"_s, u"FICHERO"_s};
  for (int i = 0; i < columnas.size(); ++i)
    s << u"INSERT INTO DefListas VALUES ('LISTA_DECLARACIONES', %1, '%2', 'Columna %2', '%2', -1, 0, 'S')"_s
             .arg(i + 1)
             .arg(columnas[i]);
  ejecutarSql(definiciones, s);
  servidor.Inicializar();
  servidor.objBDLectura().strRuta(definiciones);
  servidor.objBDLectura().booAbrir();

  entorno.actual = actual.get();
  entorno.anterior = anterior.get();
  entorno.apertura = &apertura;
  entorno.servidor = &servidor;
  entorno.ejecutar = [this](const QString& a, const QString& p) { comandos.append({a, p}); };
  entorno.mostrarInforme = [this](const QString& t, const QStringList& l) { informes.append({t, l}); };
  entorno.imprimirLista = [this](const QString& t, const QStringList&, const QList<QStringList>& filas) {
    QStringList r{t};
    for (const QStringList& f : filas) r << f.join(u'|');
    impresiones.append(r);
  };
  entorno.strFicheroIniPrograma = programa(u"programa\\QUELT_2003.INI"_s);
  entorno.strCarpetaTrabajo = programa(u"trabajo"_s);
  entorno.strCarpetaPrograma = programa(u"programa"_s);
}

EscenarioDeclaraciones::~EscenarioDeclaraciones() { servidor.Terminar(); }

QString EscenarioDeclaraciones::programa(const QString& relativa) const {
  return rutaPrograma(dir_.path()) + u'\\' + relativa;
}

void EscenarioDeclaraciones::declaracion(const QString& fichero, const QString& nif, const QString& nombre,
                                         int version) {
  crearDeclaracion(nativa(u"trabajo/DATOS/"_s + fichero), version, nif, nombre);
}

}  // namespace quelt::pruebas
