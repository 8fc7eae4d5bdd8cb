#include "shell/logic/clsgestorred.h"

#include "common/clavetexto.h"
#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "sibling/textosprograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

constexpr int kUltimoPuesto = 9999;

const QString kSeccionRed = QStringLiteral("Configuracion Red");

QString normalizado(const QString& texto) { return claveTexto(texto); }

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

// The login of this run's user; its number when the system has no name for it.
QString usuarioDelSistema() {
  const uid_t uid = ::geteuid();
  if (const passwd* pw = ::getpwuid(uid); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
  return QString::number(uid);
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
  falloAlta_ = Fallo::Ninguno;
  errorAlta_.clear();
  const bool carpetaLista = booAsegurarDirectorio(carpetaUsuarios_);
  if (habilitado_ && !carpetaLista) falloAlta_ = Fallo::Carpeta;
  if (!booReclamarPuesto() || !booActivo()) return false;
  falloAlta_ = Fallo::Ninguno;
  errorAlta_.clear();
  return true;
}

bool clsGestorRed::booReclamarPuesto() {
  if (!habilitado_) {
    interaccion().mostrarMensaje(
        {QString(),
         strTextoPrograma(QStringLiteral("RED_PUESTOS"), 4).arg(ficheroInterruptor_),
         Icono::Exclamacion});
    return true;
  }
  // The lowest number whose file nobody holds is ours.
  QString error;
  for (int numero = 1; numero <= kUltimoPuesto; ++numero) {
    const QString nombre = nombrePuesto(numero);
    const auto resultado = puesto_.tomar(rutaPuesto(nombre), BloqueoFichero::Modo::Exclusivo, true);
    if (resultado == BloqueoFichero::Resultado::Tomado) {
      usuario_ = nombre;
      // Who runs it, for the others to tell whom a lock belongs to.
      puesto_.escribir((usuarioDelSistema() + u'\t' + QSysInfo::machineHostName()).toUtf8());
      return true;
    }
    if (resultado != BloqueoFichero::Resultado::Ocupado && error.isEmpty()) error = puesto_.strUltimoError();
    // A folder that cannot be made or written fails the same way for every number.
    if (resultado == BloqueoFichero::Resultado::Ausente) break;
  }
  if (falloAlta_ == Fallo::Ninguno) {
    falloAlta_ = error.isEmpty() ? Fallo::Ocupados : Fallo::Puesto;
    errorAlta_ = error;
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
    informar(QString(), strTextoPrograma(u"RED_PUESTOS"_s, 1));
    return false;
  }
  Desconectar();
  if (strBD_RED_.trimmed().isEmpty()) {
    informar(QString(),
             strTextoPrograma(u"RED_PUESTOS"_s, 2),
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
    informar(strTextoPrograma(QStringLiteral("RED_PUESTOS"), 5), strTextoPrograma(QStringLiteral("RED_PUESTOS"), 6),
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

bool clsGestorRed::booTitularVivo(const QString& titular) const {
  if (!esNombrePuesto(titular)) return false;
  BloqueoFichero prueba;
  const auto resultado = prueba.tomar(rutaPuesto(titular), BloqueoFichero::Modo::Exclusivo, false);
  return resultado == BloqueoFichero::Resultado::Ocupado || resultado == BloqueoFichero::Resultado::Error;
}

QString clsGestorRed::strTitularVivo(const QString& p_strObjeto, const QString& p_strValor) {
  if (!habilitado_ || !base_.booAbierta()) return {};
  const QString objeto = normalizado(p_strObjeto);
  QString valor = normalizado(p_strValor);
  if (valor.isEmpty()) valor = QStringLiteral("-");
  const QString titular = base_.strTitular(objeto, valor).trimmed();
  if (titular.isEmpty() || normalizado(titular) == normalizado(usuario_)) return {};
  return booTitularVivo(titular) ? titular : QString();
}

QString clsGestorRed::strDescribirUsuario(const QString& p_strUsuario) const {
  const QString puesto = p_strUsuario.trimmed();
  QString texto = puesto;
  if (texto.endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive)) texto.chop(4);
  if (!esNombrePuesto(puesto)) return texto;
  QFile fichero(rutaPuesto(puesto));
  if (!fichero.open(QIODevice::ReadOnly)) return texto;
  // Only a short line of printable text is taken from a shared file.
  const QStringList quien = QString::fromUtf8(fichero.read(256)).split(u'\t');
  QStringList partes;
  for (const QString& parte : quien) {
    QString limpia;
    for (const QChar c : parte)
      if (c.isPrint()) limpia += c;
    if (!limpia.trimmed().isEmpty()) partes << limpia.trimmed().left(64);
  }
  return partes.isEmpty() ? texto : texto + QStringLiteral(" (") + partes.join(QStringLiteral(", ")) + u')';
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
