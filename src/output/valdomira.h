#pragma once

#include "common/resultado.h"

#include <QString>
#include <QtGui/qwindowdefs.h>

namespace quelt {

class ServidorAplicaciones;

// The online filing prompt without its window (F_VALDOMIRA): its texts, its
// settings in section "Valdomira" of an INI file (keys Mostrar,
// MostrarCheck, WWWCas and WWWEus, section and keys found without regard to
// case), the answer written back and the login page opened. Its texts come
// from message group "VALDOMIRA" of the definitions unless the caller gives
// its own.
class ConexionValdomira {
 public:
  enum Texto { kAviso = 1, kCheck = 2, kPregunta = 3, kNoSegura = 4, kSi = 5, kNo = 6, kTitulo = 7 };

  ConexionValdomira(ServidorAplicaciones* servidor, const QString& carpetaPrograma);

  // Steps 1 to 4 of booConectarValdomira: takes the arguments (an empty
  // one keeps the value at creation) and reads the settings. Answers whether
  // the prompt is to be shown.
  bool booPreparar(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                   const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                   const QString& p_strFicheroConfiguracion);

  // The answer, yes or no, with the box ticked or not: Mostrar becomes "N"
  // when it is ticked, "S" otherwise.
  void Responder(bool marcado) const;
  // The login page of the language, handed to the desktop opener; only an
  // https:// address is opened, any other is refused and its message kept
  // in objUltimoFallo for the window to show. True when it was handed over.
  bool booAbrir(WId ventana);
  const Resultado& objUltimoFallo() const { return fallo_; }

  QString strIdioma() const { return idioma_; }  // "C" or "E"
  // The caller's texts, or the definitions' in the prompt's language.
  QString strPregunta() const { return pregunta_.isEmpty() ? strTexto(kPregunta) : pregunta_; }
  QString strCheck() const { return check_.isEmpty() ? strTexto(kCheck) : check_; }
  QString strAviso() const { return aviso_.isEmpty() ? strTexto(kAviso) : aviso_; }
  bool booMostrarCheck() const { return mostrarCheck_; }
  QString strFichero() const { return fichero_; }
  QString strDireccion() const { return idioma_ == u'E' ? wwwEus_ : wwwCas_; }
  // A text of the window in its language.
  QString strTexto(Texto texto) const;

  // The login pages of the service when the settings name none.
  static const QString kWWWCas;
  static const QString kWWWEus;

 private:
  ServidorAplicaciones* servidor_;
  QString fichero_, pregunta_, check_, aviso_;
  QString idioma_ = QStringLiteral("C");
  QString wwwCas_ = kWWWCas, wwwEus_ = kWWWEus;
  bool mostrarCheck_ = true;
  Resultado fallo_;
};

}  // namespace quelt
