/*
 * Translates between the number codes callers use for message boxes and the enums of the
 * user-interaction service. intMostrar turns the codes into a request, shows it and turns the
 * answer back into a code; intMostrarMensaje first fetches its text from the server and then takes
 * the same path.
 */
#include "sibling/mensajeusuario.h"

#include "common/interaccionusuario.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {

namespace {

// Code 0 and any unknown code give a box with just the OK button.
Botones botonesDe(int codigo) {
  switch (codigo) {
    case 1: return Botones::AceptarCancelar;
    case 2: return Botones::SiNoCancelar;
    case 3: return Botones::SiNo;
    case 4: return Botones::ReintentarCancelar;
    default: return Botones::Aceptar;
  }
}

Icono iconoDe(int codigo) {
  switch (codigo) {
    case 1: return Icono::Informacion;
    case 2: return Icono::Pregunta;
    case 3: return Icono::Exclamacion;
    case 4: return Icono::Critico;
    default: return Icono::Ninguno;
  }
}

// Also used by porDefectoDe to match a default code, so the codes are defined in one place for
// both directions.
int codigoDe(Respuesta r) {
  switch (r) {
    case Respuesta::Aceptar: return MensajeUsuario::kAceptar;
    case Respuesta::Cancelar: return MensajeUsuario::kCancelar;
    case Respuesta::Reintentar: return MensajeUsuario::kReintentar;
    case Respuesta::Si: return MensajeUsuario::kSi;
    case Respuesta::No: return MensajeUsuario::kNo;
    // The message boxes of this object offer no abort or ignore button.
    case Respuesta::Anular:
    case Respuesta::Omitir: break;
  }
  // An answer without a code of its own is reported as Cancel, so callers receive one of the five
  // known codes.
  return MensajeUsuario::kCancelar;
}

// The default answer, when the buttons have it; else the first button.
Respuesta porDefectoDe(Botones botones, int codigo) {
  auto primera = [&] {
    switch (botones) {
      case Botones::SiNo:
      case Botones::SiNoCancelar: return Respuesta::Si;
      case Botones::ReintentarCancelar: return Respuesta::Reintentar;
      default: return Respuesta::Aceptar;
    }
  };
  auto tiene = [&](Respuesta r) {
    switch (botones) {
      case Botones::Aceptar: return r == Respuesta::Aceptar;
      case Botones::AceptarCancelar: return r == Respuesta::Aceptar || r == Respuesta::Cancelar;
      case Botones::SiNo: return r == Respuesta::Si || r == Respuesta::No;
      case Botones::SiNoCancelar: return r == Respuesta::Si || r == Respuesta::No || r == Respuesta::Cancelar;
      case Botones::ReintentarCancelar: return r == Respuesta::Reintentar || r == Respuesta::Cancelar;
      // botonesDe does not produce this set, so no answer is matched for it.
      case Botones::AnularReintentarOmitir: break;
    }
    return false;
  };
  // Buttons 3 with default 4 give Si. Buttons 3 with default 1 match nothing, because a yes/no box
  // has no OK, and fall back to the first button, again Si.
  for (Respuesta r : {Respuesta::Aceptar, Respuesta::Cancelar, Respuesta::Reintentar, Respuesta::Si, Respuesta::No}) {
    if (codigoDe(r) == codigo && tiene(r)) return r;
  }
  return primera();
}

}  // namespace

int MensajeUsuario::intMostrar(const QString& texto, const QString& titulo, int botones, int icono,
                               int porDefecto, const QString&) const {
  PeticionMensaje p;
  p.titulo = titulo;
  p.texto = texto;
  p.botones = botonesDe(botones);
  p.icono = iconoDe(icono);
  // Uses the translated buttons, so they must be set before this line.
  p.porDefecto = porDefectoDe(p.botones, porDefecto);
  return codigoDe(interaccion().mostrarMensaje(p));
}

void MensajeUsuario::MostrarInformacion(const QString& texto, const QString& titulo) const {
  informar(titulo, texto, Icono::Informacion);
}

void MensajeUsuario::MostrarAviso(const QString& texto, const QString& titulo) const {
  informar(titulo, texto, Icono::Exclamacion);
}

QString MensajeUsuario::strMensaje(const QString& grupo, int numero, const QString& idioma) const {
  // Without a server the text is empty, and intMostrarMensaje still shows its box with that empty
  // text.
  return servidor_ ? servidor_->strMensaje(grupo, numero, idioma) : QString();
}

int MensajeUsuario::intMostrarMensaje(const QString& grupo, int numero, const QString& titulo, int botones,
                                      int icono, int porDefecto) const {
  return intMostrar(strMensaje(grupo, numero), titulo, botones, icono, porDefecto);
}

}  // namespace quelt
