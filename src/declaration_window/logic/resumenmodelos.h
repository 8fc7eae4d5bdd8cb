#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

class RegistroDatos;

// A control of the declaration window that shows one summary value: an
// entry box edText(i) or a panel pnlDato(i), by name and array index.
struct ControlResumen {
  QString strNombre;
  int intIndice = 0;

  bool operator==(const ControlResumen&) const = default;
};

// One summary binding: the control, and the record (CURSOR, "DECLARACION"
// for the root record) and field (CAMPO) whose value it shows.
struct EnlaceResumen {
  QString strClave;
  ControlResumen CONTROL;
  QString CURSOR;
  QString CAMPO;
};

// The summary bindings of the declaration window by model (its colModelos):
// one collection for each of "201", "200", "200A" and "200B", each mapping a
// summary key (any letter case) to one binding, in the order they were
// added. ConfigurarCampos fills the twenty keys of every model.
class ResumenModelos {
 public:
  static const QString kCuotaIntegra;

  // Four empty model collections.
  ResumenModelos();

  // The model codes, in the order their collections were added.
  static QStringList colCodigosModelo();

  // Adds the twenty bindings of every model; the cuota íntegra of model 200
  // from LIQ_CUO_EFE_PATR when booEstado14 holds, else LIQ_CUO_EFE_G.
  void ConfigurarCampos(bool booEstado14);
  // Adds one binding. A model without a collection, or a key the model has
  // already, is reported and changes nothing.
  void Cargar(const QString& p_strClave, const ControlResumen& p_Control, const QString& p_strRegistro,
              const QString& p_strCampo, const QString& p_strModelo);
  // Removes one binding; a missing model or key is reported.
  void desCargar(const QString& p_strClave, const QString& p_strModelo);

  // The record of the model-200 cuota íntegra.
  static QString strRegistroCuotaIntegra200(bool booEstado14);

  // The bindings of a model (its code as stored, compared exactly), in their
  // order; nullptr when the model has no collection.
  const QList<EnlaceResumen>* colEnlaces(const QString& p_strModelo) const;

  // What a summary control shows of a field: empty when the field is; an
  // amount in screen form (two decimals) for numbers, DD/MM/YYYY for dates,
  // the value itself otherwise.
  static QString strTextoCampo(const RegistroDatos& registro, const QString& campo);

 private:
  struct Modelo {
    QString strCodigo;
    QList<EnlaceResumen> enlaces;
  };
  Modelo* modelo(const QString& codigo, const QString& titulo);

  QList<Modelo> modelos_;
};

}  // namespace quelt
