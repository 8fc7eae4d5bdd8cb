#include "store/partidas.h"

#include "common/interaccionusuario.h"
#include "store/conexionsqlite.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quelt {
namespace {

bool ejecutar(QSqlQuery& q, const QString& sql, const QVariantList& valores) {
  if (!q.prepare(sql)) return false;
  for (const QVariant& v : valores) q.addBindValue(v);
  return q.exec();
}

}  // namespace

bool booGrabarPartida(QSqlDatabase bd, qint32 contador, const QString& valor) {
  const QString texto = valor.trimmed();
  if (contador <= 0) return true;
  QSqlQuery q(bd);
  if (!ejecutar(q, QStringLiteral("DELETE FROM PARTIDAS WHERE CONTADORPARTIDA = ?"), {contador}) ||
      (!texto.isEmpty() &&
       !ejecutar(q, QStringLiteral("INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (?, ?)"),
                 {contador, texto}))) {
    informar(QStringLiteral("GestorDeclaraciones:booGrabarPartida"), strErrorSql(q.lastError()));
    return false;
  }
  return true;
}

QString strRecuperarPartida(QSqlDatabase bd, qint32 contador, const QString& esquema) {
  QSqlQuery q(bd);
  q.setForwardOnly(true);
  if (!ejecutar(q,
                QStringLiteral("SELECT VALOR FROM ") + strIdentificadorSql(esquema) +
                    QStringLiteral(".PARTIDAS WHERE CONTADORPARTIDA = ?"),
                {contador})) {
    informar(QStringLiteral("GestorDeclaraciones:strRecuperarPartida"), strErrorSql(q.lastError()));
    return {};
  }
  if (!q.next() || q.value(0).isNull()) return {};
  return q.value(0).toString().trimmed();
}

bool booMarcada(const QString& valor) {
  const QString v = valor.trimmed().toUpper();
  return v == QStringLiteral("X") || v == QStringLiteral("S") || v == QStringLiteral("1");
}

}  // namespace quelt
