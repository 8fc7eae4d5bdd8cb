/*
 * Holds the prompt's language, texts and addresses, reads its settings from an INI file and hands
 * the login address to the desktop. booPreparar comes first, because it settles the file and the
 * language that Responder, strDireccion and strTexto then work with. Responder writes the same
 * Mostrar key that the next booPreparar reads, so the answer lasts between runs.
 */
#include "output/valdomira.h"

#include "common/abridorprogramas.h"
#include "common/ini.h"
#include "common/rutas.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSeccion = u"Valdomira"_s;

}  // namespace

// Each object copies these two into wwwCas_ and wwwEus_ as it is created, so they must be
// initialised before the first object exists.
const QString ConexionValdomira::kWWWCas = u"https://valdomira.tarvena.eus/es/acceso"_s;
const QString ConexionValdomira::kWWWEus = u"https://valdomira.tarvena.eus/eu/sarbidea"_s;

ConexionValdomira::ConexionValdomira(ServidorAplicaciones* servidor, const QString& carpetaPrograma)
    : servidor_(servidor), fichero_(strComponerRuta(carpetaPrograma, u"VALDOMIRA.INI"_s)) {}

QString ConexionValdomira::strTexto(Texto texto) const {
  return servidor_ ? servidor_->strMensaje(u"VALDOMIRA"_s, int(texto), idioma_ == u"E" ? u"EUS"_s : u"CAS"_s)
                   : QString();
}

bool ConexionValdomira::booPreparar(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                    const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                    const QString& p_strFicheroConfiguracion) {
  if (!p_strFicheroConfiguracion.isEmpty()) fichero_ = p_strFicheroConfiguracion;
  idioma_ = p_strIdioma.trimmed().toUpper() == u"E" ? u"E"_s : u"C"_s;
  if (!p_strMensajePregunta.isEmpty()) pregunta_ = p_strMensajePregunta;
  if (!p_strMensajeCheck.isEmpty()) check_ = p_strMensajeCheck;
  if (!p_strMensajeAviso.isEmpty()) aviso_ = p_strMensajeAviso;
  // An unreadable or missing file gives the defaults, silently.
  mostrarCheck_ = leerIni(fichero_, kSeccion, u"MostrarCheck"_s, u"S"_s).strValor.trimmed().toUpper() == u"S";
  const bool mostrar = leerIni(fichero_, kSeccion, u"Mostrar"_s, u"S"_s).strValor.trimmed().toUpper() == u"S";
  // The current address is passed as the default, so a missing key keeps it.
  wwwCas_ = leerIni(fichero_, kSeccion, u"WWWCas"_s, wwwCas_).strValor;
  wwwEus_ = leerIni(fichero_, kSeccion, u"WWWEus"_s, wwwEus_).strValor;
  return mostrar;
}

void ConexionValdomira::Responder(bool marcado) const {
  // A ticked box means the prompt should not come back, hence the inversion: true writes "N", and
  // the next booPreparar answers false.
  escribirIni(fichero_, kSeccion, u"Mostrar"_s, marcado ? u"N"_s : u"S"_s);
}

bool ConexionValdomira::booAbrir(WId ventana) {
  // Cleared first, so that an empty address returns false without leaving the message of an
  // earlier refusal.
  fallo_ = Resultado();
  const QString direccion = strDireccion().trimmed();
  if (direccion.isEmpty()) return false;
  // The address comes from a settings file anyone may edit: only a secure
  // web address goes to the desktop, never a program or a document.
  if (!direccion.startsWith(u"https://"_s, Qt::CaseInsensitive) || direccion.size() <= 8) {
    fallo_ = Resultado::Fallo(strTexto(kTitulo), strTexto(kNoSegura).arg(direccion));
    return false;
  }
  PeticionAbrir peticion;
  peticion.verbo = u"open"_s;
  peticion.fichero = direccion;
  peticion.ventana = ventana;
  // Whether a browser opened is not examined: the address was handed over.
  abridorProgramas().abrirDocumento(peticion);
  return true;
}

}  // namespace quelt
