#pragma once

#include "common/reloj.h"
#include "store/serviciosalmacen.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <ostream>

namespace quelt::pruebas {

// A clock stopped at one moment, installed while the object lives.
class RelojParado {
 public:
  explicit RelojParado(const QDateTime& momento);
  ~RelojParado();

 private:
  std::unique_ptr<Reloj> anterior_;
};

// A random source that gives the numbers of a list over and over,
// installed while the object lives.
class AleatorioFijo {
 public:
  explicit AleatorioFijo(const QList<int>& numeros);
  ~AleatorioFijo();

 private:
  std::unique_ptr<Aleatorio> anterior_;
};

// The numbers that make a name "2003" + letras + ".S03".
QList<int> letrasDe(const QString& letras);

// Services that know exactly what a test tells them.
class ServiciosPrueba final : public ServiciosAlmacen {
 public:
  QHash<QString, QString> mensajes;     // "GRUPO/numero" -> text
  QHash<QString, QString> provincias;   // name -> code
  QHash<QString, ConfiguracionDeduccion> configuraciones;  // deduction kind
  QHash<QString, NormativaDeduccion> normativas;           // "kind/concept"
  QHash<QString, ConceptoDeduccion> conceptos;             // "kind/concept/year"

  QString strMensaje(const QString& grupo, qint32 numero) override;
  std::optional<QString> strBuscarValorLista(const QString& texto, const QString& idioma,
                                             const QString& lista) override;
  std::optional<ConfiguracionDeduccion> objConfiguracion(const QString& deduccion, bool diferimiento,
                                                         bool completo) override;
  std::optional<NormativaDeduccion> objNormativa(const QString& deduccion, bool diferimiento,
                                                 const QString& concepto, bool completo) override;
  std::optional<ConceptoDeduccion> objConcepto(const QString& deduccion, bool diferimiento,
                                               const QString& concepto, qint32 ejercicio,
                                               qint32 primerEjercicio, bool completo) override;
  QString strConvertirCodigo(const QString& objLista) override { return QStringLiteral("C_") + objLista; }

  // Every look-up of the value lists, as "text/language/list".
  QStringList consultasListas;
};

}  // namespace quelt::pruebas

// Readable texts in the failures of the tests.
inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }
