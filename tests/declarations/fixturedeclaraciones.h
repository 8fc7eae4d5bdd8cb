#pragma once

#include "declarations/logic/aperturadeclaracion.h"
#include "declarations/logic/catalogodeclaraciones.h"
#include "declarations/logic/entornodeclaraciones.h"
#include "sibling/servidoraplicaciones.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quelt::pruebas {

// A declaration file (native path): VERSION with the given version (none
// when version < 0, no table at all when sinVersion), PARTIDAS with NIF and
// name, and a list table ADMINISTRADORES of old-style columns.
void crearDeclaracion(const QString& nativa, int version, const QString& nif, const QString& nombre,
                      bool sinVersion = false);
// The template of version 8: the same tables, ADMINISTRADORES with one
// column more, and a table OBSERVACIONES the old files lack.
void crearPlantilla(const QString& nativa);
// Statements run on a file (native path).
void ejecutarSql(const QString& nativa, const QStringList& sentencias);
// One text column of a query's rows, "|"-joined per row.
QStringList filasSql(const QString& nativa, const QString& consulta);
void escribirFichero(const QString& nativa, const QByteArray& contenido);

// A catalogue over a folder, as the real one behaves for these windows.
class CatalogoPrueba final : public CatalogoDeclaraciones {
 public:
  explicit CatalogoPrueba(QString carpeta);
  ListaCabeceras& lstDeclaraciones() override { return lista_; }
  void Refresh() override;
  QString strRutaDeclaraciones() const override { return carpeta_; }
  bool booNuevaDeclaracion(qint32 modo, qint32 modelo, const QString& anterior, QString& fichero,
                           QString& codigo, const CabeceraDeclaracion* base) override;
  bool booRecuperarValores(CabeceraDeclaracion& entrada, const QString& ruta) override;
  // The FICHERO of every entry, in list order.
  QStringList ficheros() const;

  int refrescos = 0;
  bool resultadoNueva = true;
  struct LlamadaNueva {
    qint32 modo, modelo;
    QString anterior;
    const CabeceraDeclaracion* base;
  };
  QList<LlamadaNueva> nuevas;

 private:
  QString carpeta_;
  ListaCabeceras lista_;
};

class AperturaPrueba final : public AperturaDeclaracion {
 public:
  bool booAbrirDeclaracion(const QString& f, const QString& m) override {
    abiertas.append({f, m});
    if (resultado) abierta = f;
    return resultado;
  }
  QString strFicheroAbierto() const override { return abierta; }
  bool resultado = true;
  QString abierta;
  QList<QPair<QString, QString>> abiertas;
};

// A work folder with its DATOS folder, a program folder with the template,
// the program's own definitions database, and an environment over them.
class EscenarioDeclaraciones {
 public:
  EscenarioDeclaraciones();
  ~EscenarioDeclaraciones();

  QString nativa(const QString& relativa) const { return dir_.path() + u'/' + relativa; }
  QString programa(const QString& relativa) const;
  // A declaration in DATOS (native name given).
  void declaracion(const QString& fichero, const QString& nif, const QString& nombre, int version = 8);
  QString mensaje(const QString& grupo, int numero) { return servidor.strMensaje(grupo, numero); }

  QTemporaryDir dir_;
  std::unique_ptr<CatalogoPrueba> actual;
  std::unique_ptr<CatalogoPrueba> anterior;
  AperturaPrueba apertura;
  ServidorAplicaciones servidor;
  EntornoDeclaraciones entorno;
  QList<QPair<QString, QString>> comandos;
  QList<QPair<QString, QStringList>> informes;
  QList<QStringList> impresiones;
};


}  // namespace quelt::pruebas
