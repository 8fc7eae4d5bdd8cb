#pragma once

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

namespace quelt {
class ServidorAplicaciones;
}

namespace quelt::pruebas {

// A small definitions database in a folder of its own, filled row by row:
// each row names its columns, and a table gets the columns its rows bring.
class DefinicionesPrueba {
 public:
  DefinicionesPrueba();
  ~DefinicionesPrueba();

  QString strRuta() const { return ruta_; }

  void Fila(const QString& tabla, const QVariantMap& valores);
  void Ejecutar(const QString& sql);
  // A table with these columns and no rows (when it does not exist yet).
  void Tabla(const QString& tabla, const QStringList& columnas);

  // A record definition with its fields ("NOMBRE:TIPO"; TIPO RG:DEF or
  // LS:DEF for a child record or list of definition DEF).
  void Registro(const QString& nombre, const QStringList& campos);
  // An access definition on a table of the same name as the record.
  void Acceso(const QString& nombre, const QString& registro = {});
  // A screen: its records, its window and its title.
  void Pantalla(const QString& clave, const QString& registros, const QString& formulario = {},
                const QString& titulo = {}, const QString& tipo = {});
  // A control bound to a field, with further columns.
  void Enlace(const QString& clave, const QString& control, int indice, const QString& registro,
              const QString& campo, const QVariantMap& otros = {});
  // A control bound to no field.
  void Control(const QString& clave, const QString& control, const QVariant& indice, const QString& tipo,
               const QVariantMap& otros = {});
  // The frame, the buttons and the title every test page carries.
  void Marco(const QString& clave, const QString& titulo);
  void Mensaje(const QString& grupo, int numero, const QString& cas, const QString& eus = {});

  // An application server with the database open.
  std::unique_ptr<ServidorAplicaciones> objServidor() const;

 private:
  QTemporaryDir carpeta_;
  QString ruta_;
  QString conexion_;
};

}  // namespace quelt::pruebas
