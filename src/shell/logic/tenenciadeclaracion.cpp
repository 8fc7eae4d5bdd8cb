/*
 * Combines two locks to tell whether a declaration is free: the record lock in the network
 * database, then the state of the file itself. valor_ is non-empty only while the record lock is
 * held, and Soltar and Renovar rely on it.
 */
#include "shell/logic/tenenciadeclaracion.h"

#include "shell/logic/clsgestorred.h"

#include <QFileInfo>

namespace quelt {
namespace {

// Accepts a null manager, so callers need no check of their own.
bool conBloqueos(const clsGestorRed* red) {
  return red && red->booGestionHabilitada() && red->booActivo() && red->booConectado();
}

}  // namespace

bool TenenciaDeclaracion::booTomar(clsGestorRed* red, const QString& rutaNativa) {
  // A lock from an earlier declaration goes back first, before valor_ can be overwritten and its
  // key lost.
  Soltar(red);
  uso_ = UsoDeclaracion();
  const QString valor = strValorBloqueoDeclaracion(QFileInfo(rutaNativa).fileName());
  if (conBloqueos(red)) {
    // Emptied beforehand, so a name found after a refusal belongs to this attempt and not to an
    // earlier one.
    red->setStrUsuarioenLinea(QString());
    if (red->booBloquear(kObjetoBloqueoDeclaracion, valor)) {
      valor_ = valor;
    } else if (!red->strUsuarioenLinea().trimmed().isEmpty()) {
      // A live holder on another workstation.
      uso_.booEnUso = true;
      uso_.strTitular = strTitularDeclaracion(rutaNativa);
      if (uso_.strTitular.isEmpty()) uso_.strTitular = red->strDescribirUsuario(red->strUsuarioenLinea());
      return false;
    }
    // Refused for another reason (the lock database fails): the file's own
    // lock still keeps the others out.
  }
  const UsoDeclaracion enFichero = usoDeclaracion(rutaNativa);
  if (enFichero.booEnUso) {
    // The record lock just taken is returned, or other workstations would see this run as holder
    // of a declaration it did not open.
    Soltar(red);
    uso_ = enFichero;
    return false;
  }
  return true;
}

void TenenciaDeclaracion::Soltar(clsGestorRed* red) {
  if (red && !valor_.isEmpty()) red->Desbloquear(kObjetoBloqueoDeclaracion, valor_);
  // Cleared even without a manager, so booTomada turns false in every case.
  valor_.clear();
}

void TenenciaDeclaracion::Renovar(clsGestorRed* red) {
  if (conBloqueos(red) && !valor_.isEmpty()) red->booBloquear(kObjetoBloqueoDeclaracion, valor_);
}

BuscadorTitular buscadorTitular(std::function<clsGestorRed*()> red,
                                std::function<QString(const QString& grupo, int numero)> mensaje) {
  return [red = std::move(red), mensaje = std::move(mensaje)](const QString& fichero) {
    // Asked for inside the lambda, since a pointer captured earlier could outlive the manager.
    clsGestorRed* gestor = red ? red() : nullptr;
    if (!conBloqueos(gestor)) return QString();
    const QString titular =
        gestor->strTitularVivo(kObjetoBloqueoDeclaracion, strValorBloqueoDeclaracion(fichero));
    if (titular.isEmpty()) return QString();
    const QString quien = gestor->strDescribirUsuario(titular);
    const QString texto = mensaje ? mensaje(QStringLiteral("RED"), 4) : QString();
    return texto.isEmpty() ? quien : texto.arg(quien);
  };
}

}  // namespace quelt
