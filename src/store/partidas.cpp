/*
 * Reads and writes single boxes over a connection that the caller has opened. No transaction is
 * begun here, so a caller that needs the delete and the insert undone together must begin one
 * first.
 */
#include "store/partidas.h"

#include "sibling/conexionbd.h"
#include "sibling/identificadorsql.h"

namespace quelt {

bool booGrabarPartida(ConexionBD& bd, qint32 contador, const QString& valor, QList<Resultado>& avisos) {
  const QString texto = valor.trimmed();
  if (contador <= 0) return true;
  // The old row goes first, so a box never gains a second one here; a blank value stops after the
  // delete.
  if (!bd.booEjecutar(QStringLiteral("DELETE FROM PARTIDAS WHERE CONTADORPARTIDA = ?"), {contador}) ||
      (!texto.isEmpty() &&
       !bd.booEjecutar(QStringLiteral("INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (?, ?)"),
                       {contador, texto}))) {
    avisos.append(Resultado::Fallo(QStringLiteral("GestorDeclaraciones:booGrabarPartida"), bd.strUltimoError()));
    return false;
  }
  return true;
}

QString strRecuperarPartida(ConexionBD& bd, qint32 contador, QList<Resultado>& avisos, const QString& esquema) {
  FilasBD filas;
  if (!bd.booConsultar(QStringLiteral("SELECT VALOR FROM ") + strIdentificadorSql(esquema) +
                           QStringLiteral(".PARTIDAS WHERE CONTADORPARTIDA = ?"),
                       {contador}, filas)) {
    avisos.append(Resultado::Fallo(QStringLiteral("GestorDeclaraciones:strRecuperarPartida"), bd.strUltimoError()));
    return {};
  }
  // A missing row and a null both give "" without a notice; only avisos tells an error apart.
  if (filas.filas.isEmpty() || filas.filas.first().value(0).isNull()) return {};
  return filas.filas.first().value(0).toString().trimmed();
}

bool booMarcada(const QString& valor) {
  const QString v = valor.trimmed().toUpper();
  return v == QStringLiteral("X") || v == QStringLiteral("S") || v == QStringLiteral("1");
}

}  // namespace quelt
