#pragma once

#include <QString>

#include <optional>

namespace quelt {

class ConexionBD;

// What the declaration store asks of the calculation library and of the
// application server: message texts, value-list look-ups and this year's
// deduction rules. The program installs the implementation over those
// libraries; this base answers as a library that knows nothing (no text, no
// list value, no deduction rule), so nothing is ever made up.

struct ConfiguracionDeduccion {
  QString strObjLista;  // OBJ_LISTA
};

struct NormativaDeduccion {
  QString strNormativa;    // NORMATIVA
  QString strTipo;         // TIPO
  QString strCodConcepto;  // COD_CONCEPTO
};

struct ConceptoDeduccion {
  qint32 lngEjercicio = 0;  // EJERCICIO
};

class ServiciosAlmacen {
 public:
  virtual ~ServiciosAlmacen() = default;

  // Message numero of group grupo of table Mensajes in the user's language.
  virtual QString strMensaje(const QString& grupo, qint32 numero);

  // The code of a text in a value list, in a language ("CAS", "EUS").
  virtual std::optional<QString> strBuscarValorLista(const QString& texto, const QString& idioma,
                                                     const QString& lista);

  // This year's deduction rules: the configuration of a deduction kind, the
  // rule of one of its concepts and the concept record of a year.
  virtual std::optional<ConfiguracionDeduccion> objConfiguracion(const QString& deduccion,
                                                                 bool diferimiento, bool completo);
  virtual std::optional<NormativaDeduccion> objNormativa(const QString& deduccion, bool diferimiento,
                                                         const QString& concepto, bool completo);
  virtual std::optional<ConceptoDeduccion> objConcepto(const QString& deduccion, bool diferimiento,
                                                       const QString& concepto, qint32 ejercicio,
                                                       qint32 primerEjercicio, bool completo);
  // The list key of a deduction kind's list name.
  virtual QString strConvertirCodigo(const QString& objLista);

  // The program's open read connection to the definitions database, for
  // readings that would otherwise open the file a second time; none here.
  virtual ConexionBD* objBDDefiniciones();
};

}  // namespace quelt
