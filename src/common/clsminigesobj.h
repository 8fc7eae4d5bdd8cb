#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "common/interaccionusuario.h"
#include "common/moneda.h"

namespace quelt {

// The values of one object, property name to value, each held in its
// property's own type (QString, Moneda, qint32, bool). It carries no mark of
// the object it was made for. Replacing a value moves it to the end.
class ValoresObjeto {
 public:
  bool contiene(const QString& nombre) const;
  QVariant valor(const QString& nombre) const;
  bool quitar(const QString& nombre);
  void agregar(const QString& nombre, const QVariant& valor);
  QStringList nombres() const;
  qsizetype size() const { return entradas_.size(); }
  bool isEmpty() const { return entradas_.isEmpty(); }
  void clear() { entradas_.clear(); }

 private:
  QList<std::pair<QString, QVariant>> entradas_;
};

// One entry of a validation: the property ("CAMPO"), its description
// ("DESCRIPCION") and the message ("ERROR").
struct ErrorObjeto {
  QString campo;
  QString descripcion;
  QString error;
};
using ColErrores = QList<ErrorObjeto>;

// An allowed value of a property ("CODIGO", "DESCRIPCION").
struct ValorPosible {
  QString codigo;
  QString descripcion;
};
using ColValoresPosibles = QList<ValorPosible>;

// A small in-memory store of object definitions: named objects with typed
// properties (description, type code, default, obligatory flag, database
// field and delimiter, allowed values). It makes value sets filled with the
// defaults and reads and writes single values through accessors that check
// the property's type. Failures are answered with false, the empty text or
// 0, and their boxes wait, in their order, for the caller to show them
// (colTomarAvisos).
class clsMiniGesObj {
 public:
  // The delimiter argument when the caller gives none: the type's own.
  static QString SIN_DEFINIR() { return QStringLiteral("SIN_DEFINIR"); }

  bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                        const QString& p_strTabla);
  // p_strCampoBD receives the property's name when it comes in empty.
  bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                           const QString& p_strDescripcion, const QString& p_strTipo,
                           bool p_booObligatorio, const QString& p_strValorDefecto,
                           QString& p_strCampoBD, const QString& p_strSeparadorBD = SIN_DEFINIR());

  static QString strTipoString() { return QStringLiteral("STR"); }
  static QString strTipoCurrency() { return QStringLiteral("CUR"); }
  static QString strTipoLong() { return QStringLiteral("LNG"); }
  static QString strTipoBoolean() { return QStringLiteral("BOO"); }

  bool booCrearObjeto(const QString& p_strObjeto, ValoresObjeto& p_colValores);

  // Writing one value.
  void booValor(ValoresObjeto& p_colValores, const QString& p_strObjeto,
                const QString& p_strPropiedad, bool p_booValor);
  void strValor(ValoresObjeto& p_colValores, const QString& p_strObjeto,
                const QString& p_strPropiedad, const QString& p_strValor);
  void curValor(ValoresObjeto& p_colValores, const QString& p_strObjeto,
                const QString& p_strPropiedad, Moneda p_curValor);
  void lngValor(ValoresObjeto& p_colValores, const QString& p_strObjeto,
                const QString& p_strPropiedad, qint32 p_lngValor);

  // Reading one value.
  bool booValor(const ValoresObjeto& p_colValores, const QString& p_strObjeto,
                const QString& p_strPropiedad);
  QString strValor(const ValoresObjeto& p_colValores, const QString& p_strObjeto,
                   const QString& p_strPropiedad);
  QString strValorSQL(const ValoresObjeto& p_colValores, const QString& p_strObjeto,
                      const QString& p_strPropiedad);
  Moneda curValor(const ValoresObjeto& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad);
  qint32 lngValor(const ValoresObjeto& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad);

  QString strObjetoTabla(const QString& p_strObjeto);
  QStringList colPropiedades(const QString& p_strObjeto);
  QString strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad);
  QString strPropiedadValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad);
  QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad);
  QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad);
  bool booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad);
  QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad);

  // The property's own list of allowed values (nullptr when it is missing).
  ColValoresPosibles* colValoresPosibles(const QString& p_strObjeto, const QString& p_strPropiedad);
  bool booAgregarValorPosible(const QString& p_strObjeto, const QString& p_strPropiedad,
                              const QString& p_strCodigo, const QString& p_strDescripcion);

  bool booValidarDatosObligatorios(const QString& p_strObjeto, const ValoresObjeto& p_colValores,
                                   ColErrores& p_colErrores);
  void AgregarError(const QString& p_strCampo, const QString& p_strDescripcionCampo,
                    const QString& p_strError, ColErrores& p_colErrores);
  // The box of one validation error, left with the others for the caller.
  void MostrarError(const QString& p_strTitulo, const ErrorObjeto& p_colError);

  // The boxes left since the last call, in their order; the list empties.
  QList<PeticionMensaje> colTomarAvisos() { return std::exchange(avisos_, {}); }

 private:
  struct Propiedad {
    QString nombre;
    QString descripcion;
    QString tipo;
    QVariant valorDefecto;
    bool obligatorio = false;
    QString campoBD;
    QString separadorBD;
    ColValoresPosibles valoresPosibles;
  };
  struct Objeto {
    QString nombre;
    QString descripcion;
    QString tabla;
    QList<Propiedad> propiedades;
  };

  void avisar(const QString& titulo, const QString& texto, Icono icono);
  void cajaFallo(const QString& titulo, const QString& descripcion);
  // A box with an OK button, no icon and the application's title.
  void cajaSimple(const QString& texto);
  void cajaInformacion(const QString& texto);

  Objeto* objeto(const QString& nombre);
  Propiedad* propiedad(const QString& objeto, const QString& nombre);
  // The attribute getters: the names only lose their case, not their blanks.
  const Propiedad* propiedadAtributo(const QString& objeto, const QString& nombre,
                                     const QString& titulo);
  bool booTipoCorrecto(const QString& objeto, const QString& propiedad, const QString& tipo);
  void escribir(ValoresObjeto& valores, const QString& objeto, const QString& propiedad,
                const QString& tipo, const QString& miembro, const QVariant& valor);
  QVariant leer(const ValoresObjeto& valores, const QString& objeto, const QString& propiedad,
                const QString& tipo, const QString& miembro);

  QList<Objeto> colObjetos_;
  QList<PeticionMensaje> avisos_;
};

}  // namespace quelt
