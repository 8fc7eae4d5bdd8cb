#include "store/basebloqueos.h"

#include "common/rutas.h"
#include "common/textosprograma.h"

#include <QFile>
#include <QFileInfo>
#include <QVariant>

namespace quelt {
namespace {

const QString kTabla = QStringLiteral(
    "CREATE TABLE BLOQUEOS ("
    " OBJETO TEXT NOT NULL CHECK (OBJETO <> ''),"
    " VALOR TEXT NOT NULL CHECK (VALOR <> ''),"
    " USUARIO TEXT NOT NULL,"
    " CONSTRAINT PK_BLOQUEOS PRIMARY KEY (OBJETO, VALOR))");
const QString kIndice = QStringLiteral("CREATE INDEX IX_BLOQUEOS_USUARIO ON BLOQUEOS (USUARIO)");

// A file without any write permission is read-only for every user, root
// included, as the read-only attribute is on the original platform.
bool soloLectura(const QFileInfo& info) {
  return !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

}  // namespace

bool crearBaseBloqueos(const QString& ruta, QString* error) {
  const QString nativa = rutaNativa(ruta);
  auto fallar = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  if (QFileInfo::exists(nativa)) return fallar(strTextoPrograma(QStringLiteral("DECLARACIONES"), 36).arg(nativa));
  bool bien = false;
  QString texto;
  {
    ConexionBD bd;
    bien = bd.booConectar(nativa, ConexionBD::Acceso::Crear) && bd.booEjecutar(kTabla) && bd.booEjecutar(kIndice);
    if (!bien) texto = bd.strUltimoError();
  }
  if (!bien) {
    QFile::remove(nativa);
    return fallar(texto);
  }
  return true;
}

BaseBloqueos::~BaseBloqueos() { Cerrar(); }

bool BaseBloqueos::booAbrir(const QString& rutaNativa) {
  Cerrar();
  const QFileInfo info(rutaNativa);
  if (!info.isFile() || soloLectura(info)) return false;
  // A write transaction proves the file can be written; the query proves
  // it is a lock database. Waits on a busy database are bounded by the
  // connection's timeout: long enough for another program's statement to
  // finish, short enough that a stuck database never freezes the program.
  const bool valida = conexion_.booConectar(rutaNativa, ConexionBD::Acceso::Escritura) &&
                      conexion_.booEjecutar(QStringLiteral("BEGIN IMMEDIATE")) &&
                      conexion_.booEjecutar(QStringLiteral("ROLLBACK")) &&
                      conexion_.booEjecutar(QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS LIMIT 0"));
  if (!valida) Cerrar();
  return valida;
}

void BaseBloqueos::Cerrar() { conexion_.Cerrar(); }

bool BaseBloqueos::booInsertar(const QString& objeto, const QString& valor, const QString& usuario) {
  if (!booAbierta()) return false;
  return conexion_.booEjecutar(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
                               {objeto, valor, usuario});
}

QString BaseBloqueos::strTitular(const QString& objeto, const QString& valor) {
  if (!booAbierta()) return {};
  FilasBD filas;
  if (!conexion_.booConsultar(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?"),
                              {objeto, valor}, filas) ||
      filas.filas.isEmpty())
    return {};
  return filas.filas.first().value(0).toString();
}

void BaseBloqueos::BorrarDeUsuario(const QString& usuario) {
  if (!booAbierta()) return;
  if (usuario.isEmpty()) {
    conexion_.booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS"));
  } else {
    conexion_.booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = ?"), {usuario});
  }
}

void BaseBloqueos::BorrarDeObjeto(const QString& objeto, const QString& valor, const QString& usuario) {
  if (!booAbierta()) return;
  if (valor.isEmpty()) {
    conexion_.booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND USUARIO = ?"),
                          {objeto, usuario});
  } else {
    conexion_.booEjecutar(QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ? AND USUARIO = ?"),
                          {objeto, valor, usuario});
  }
}

}  // namespace quelt
