#pragma once

#include <QString>

namespace quelt {

class ServidorAplicaciones;

// One entry of a validation report: which message (group and number of table
// MENSAJES_VALIDACION) applies, to which record and field, with an additional
// text and a kind number.
//
// The group is the name of the record definition whose messages hold the
// text; the section catalogue files the entry under that same name, so rules
// use the record's name as group.
class MensajeValidacion {
 public:
  // Kind numbers; the error list shows them in its prefix.
  static constexpr int kTipoError = 1;
  static constexpr int kTipoAviso = 2;

  MensajeValidacion() = default;
  MensajeValidacion(const QString& grupo, const QString& numero, const QString& registro,
                    const QString& campo, const QString& textoAdicional = {},
                    int tipo = kTipoError);

  QString strGrupo() const { return grupo_; }
  void strGrupo(const QString& valor) { grupo_ = valor; }
  QString strNumero() const { return numero_; }
  void strNumero(const QString& valor) { numero_ = valor; }
  // The record and field the entry points at (the field's box gets the focus).
  QString strRegistro() const { return registro_; }
  void strRegistro(const QString& valor) { registro_ = valor; }
  QString strCampo() const { return campo_; }
  void strCampo(const QString& valor) { campo_ = valor; }
  QString strTextoAdicional() const { return textoAdicional_; }
  void strTextoAdicional(const QString& valor) { textoAdicional_ = valor; }
  int intTipo() const { return tipo_; }
  void intTipo(int valor) { tipo_ = valor; }

  // The text shown: the message of the group and number in the current
  // language, a blank, and the additional text trimmed.
  QString strTexto(ServidorAplicaciones& servidor) const;
  static QString strComponerTexto(const QString& textoMensaje, const QString& textoAdicional);

 private:
  QString grupo_;
  QString numero_;
  QString registro_;
  QString campo_;
  QString textoAdicional_;
  int tipo_ = kTipoError;
};

}  // namespace quelt
