#include "shell/logic/clsgestorred.h"

#include "common/ini.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace quelt {
namespace {

constexpr int kUltimoPuesto = 9999;

const QString kSeccionRed = QStringLiteral("Configuracion Red");

QString normalizado(const QString& texto) { return texto.trimmed().toUpper(); }

QString nombrePuesto(int numero) {
  return QStringLiteral("Usuario_%1.TXT").arg(numero, 4, 10, QLatin1Char('0'));
}

// A holder's name comes from a shared file; only a slot name may ever lead to
// a file operation in the users folder.
bool esNombrePuesto(const QString& nombre) {
  static const QRegularExpression patron(QStringLiteral("^USUARIO_[0-9]{4}\\.TXT$"),
                                         QRegularExpression::CaseInsensitiveOption);
  return patron.match(nombre).hasMatch();
}

}  // namespace

clsGestorRed::clsGestorRed()
    : carpetaUsuarios_(strComponerRuta(strCarpetaPrograma(), QStringLiteral("\\_Usuarios"))) {
  LeerInterruptor();
}

clsGestorRed::~clsGestorRed() {
  Desconectar();
  // Removed while still held, so no newcomer can take the old file meanwhile.
  puesto_.borrarYSoltar();
  usuario_.clear();
}

void clsGestorRed::LeerInterruptor() {
  const QString programa = strCarpetaPrograma();
  const QStringList ficheros = QDir(rutaNativa(programa))
                                   .entryList({QStringLiteral("*.INI")}, QDir::Files | QDir::Hidden,
                                              QDir::Name | QDir::IgnoreCase);
  for (const QString& nombre : ficheros) {
    const QString fichero = strComponerRuta(programa, nombre);
    const QString habilitado =
        normalizado(strLeerIni(fichero, kSeccionRed, QStringLiteral("Habilitado"), QString()));
    const QString carpeta = strLeerIni(fichero, kSeccionRed, QStringLiteral("Carpeta Usuarios"), QString());
    if (habilitado != u"SI" && habilitado != u"NO") continue;
    habilitado_ = habilitado == u"SI";
    if (!carpeta.isEmpty()) carpetaUsuarios_ = carpeta;
    ficheroInterruptor_ = fichero;
    return;
  }
}

bool clsGestorRed::booConectado() const { return !habilitado_ || base_.booAbierta(); }

bool clsGestorRed::booActivo() const { return !habilitado_ || puesto_.tomado(); }

bool clsGestorRed::booInicializar(const QString& p_strCarpetaUsuarios) {
  const QString carpeta = p_strCarpetaUsuarios.trimmed();
  if (!carpeta.isEmpty()) carpetaUsuarios_ = carpeta;
  // A second registration gives up the first slot properly.
  Desconectar();
  puesto_.borrarYSoltar();
  usuario_.clear();
  booCrearDirectorio(carpetaUsuarios_);
  return booReclamarPuesto() && booActivo();
}

bool clsGestorRed::booReclamarPuesto() {
  if (!habilitado_) {
    interaccion().mostrarMensaje(
        {QString(),
         QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\n\n"
                        "Comprobar configuración en: '") +
             ficheroInterruptor_ + QStringLiteral("'."),
         Icono::Exclamacion});
    return true;
  }
  // The lowest number whose file nobody holds is ours.
  for (int numero = 1; numero <= kUltimoPuesto; ++numero) {
    const QString nombre = nombrePuesto(numero);
    if (puesto_.tomar(rutaPuesto(nombre), BloqueoFichero::Modo::Exclusivo, true) ==
        BloqueoFichero::Resultado::Tomado) {
      usuario_ = nombre;
      return true;
    }
  }
  return false;
}

QString clsGestorRed::rutaPuesto(const QString& nombre) const {
  return rutaNativa(carpetaUsuarios_) + u'/' + nombre;
}

bool clsGestorRed::booConectarAccesoCompartido() { return booConectar(false); }

bool clsGestorRed::booConectarAccesoExclusivo() {
  if (booConectar(true)) return true;
  // Never leave the program without a connection because exclusive access
  // was refused (an unregistered run has been told once already).
  if (booActivo()) booConectar(false);
  return false;
}

bool clsGestorRed::booConectar(bool exclusivo) {
  if (!habilitado_) return true;
  if (!booActivo()) {
    informar(QString(), QStringLiteral("No se puede conectar si el usuario no está dado de alta."));
    return false;
  }
  Desconectar();
  if (strBD_RED_.trimmed().isEmpty()) {
    informar(QString(),
             QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"),
             Icono::Ninguno);
    return false;
  }
  const QString nativa = rutaNativa(strBD_RED_);
  if (!QFileInfo(nativa).isFile()) return false;
  // Connected programs hold the sidecar shared; exclusive access needs it alone.
  const auto modo = exclusivo ? BloqueoFichero::Modo::Exclusivo : BloqueoFichero::Modo::Compartido;
  if (acceso_.tomar(nativa + QStringLiteral(".lck"), modo, true) != BloqueoFichero::Resultado::Tomado ||
      !base_.booAbrir(nativa)) {
    Desconectar();
    return false;
  }
  base_.BorrarDeUsuario(exclusivo ? QString() : usuario_);
  return true;
}

void clsGestorRed::Desconectar() {
  if (base_.booAbierta() && !usuario_.isEmpty()) base_.BorrarDeUsuario(usuario_);
  base_.Cerrar();
  acceso_.soltar();
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor) {
  if (!habilitado_) return true;
  const QString objeto = normalizado(p_strObjeto);
  if (objeto.isEmpty()) {
    informar(QStringLiteral("Red"), QStringLiteral("Debe especificar el Objeto que desea bloquear."),
             Icono::Exclamacion);
    return false;
  }
  QString valor = normalizado(p_strValor);
  if (valor.isEmpty()) valor = QStringLiteral("-");

  if (base_.booInsertar(objeto, valor, usuario_)) return true;
  const QString titular = base_.strTitular(objeto, valor);
  if (titular.trimmed().isEmpty()) return false;
  if (normalizado(titular) == normalizado(usuario_)) return true;

  // Is the holder alive? It is exactly while it holds its slot file. We hold
  // that file ourselves while purging, so nobody can take the slot meanwhile.
  strUsuarioenLinea_.clear();
  BloqueoFichero prueba;
  if (esNombrePuesto(titular.trimmed())) {
    const auto resultado = prueba.tomar(rutaPuesto(titular.trimmed()), BloqueoFichero::Modo::Exclusivo, true);
    if (resultado == BloqueoFichero::Resultado::Ocupado || resultado == BloqueoFichero::Resultado::Error) {
      strUsuarioenLinea_ = titular;
      return false;
    }
  }
  base_.BorrarDeUsuario(titular);
  const bool tomado = base_.booInsertar(objeto, valor, usuario_);
  prueba.borrarYSoltar();
  return tomado;
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor) {
  if (!habilitado_ || usuario_.isEmpty()) return;
  const QString objeto = normalizado(p_strObjeto);
  const QString valor = normalizado(p_strValor);
  if (objeto.isEmpty() && valor.isEmpty()) {
    base_.BorrarDeUsuario(usuario_);
    return;
  }
  // Only this user's own rows: nobody releases a lock somebody else holds.
  base_.BorrarDeObjeto(objeto, valor, usuario_);
}

}  // namespace quelt
