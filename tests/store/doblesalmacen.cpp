#include "doblesalmacen.h"

#include <algorithm>

namespace quelt::pruebas {
namespace {

class RelojEn final : public Reloj {
 public:
  explicit RelojEn(const QDateTime& m) : momento_(m) {}
  QDateTime ahora() const override { return momento_; }

 private:
  QDateTime momento_;
};

// Hands out a given list of numbers, starting again when it runs out.
class Secuencia final : public Aleatorio {
 public:
  explicit Secuencia(const QList<int>& n) : numeros_(n) {}
  int entero(int minimo, int maximo) override {
    // Also avoids a remainder by zero below.
    if (numeros_.isEmpty()) return minimo;
    const int n = numeros_.at(siguiente_++ % numeros_.size());
    // Keeps the result in the range asked for: the list 3, 40 with a range of 0 to 25 gives 3, 25,
    // 3 and so on.
    return std::clamp(n, minimo, maximo);
  }

 private:
  QList<int> numeros_;
  qsizetype siguiente_ = 0;
};

}  // namespace

// Installing returns the clock in use until now, which is kept for the destructor. Nested objects
// must therefore end in reverse order, as local variables do.
RelojParado::RelojParado(const QDateTime& momento)
    : anterior_(instalarReloj(std::make_unique<RelojEn>(momento))) {}
RelojParado::~RelojParado() { instalarReloj(std::move(anterior_)); }

AleatorioFijo::AleatorioFijo(const QList<int>& numeros)
    : anterior_(instalarAleatorio(std::make_unique<Secuencia>(numeros))) {}
AleatorioFijo::~AleatorioFijo() { instalarAleatorio(std::move(anterior_)); }

// Turns capitals into the numbers that draw them, for use with AleatorioFijo: ABZ gives 0, 1, 25.
// Other characters fall outside 0 to 25.
QList<int> letrasDe(const QString& letras) {
  QList<int> r;
  for (const QChar c : letras) r << (c.unicode() - u'A');
  return r;
}

QString ServiciosPrueba::strMensaje(const QString& grupo, qint32 numero) {
  return mensajes.value(grupo + u'/' + QString::number(numero));
}

std::optional<QString> ServiciosPrueba::strBuscarValorLista(const QString& texto, const QString& idioma,
                                                            const QString& lista) {
  // Noted before the search, so that lookups without a result are recorded too.
  consultasListas << texto + u'/' + idioma + u'/' + lista;
  if (lista != QStringLiteral("LISTAPROVINCIAS") || !provincias.contains(texto)) return std::nullopt;
  return provincias.value(texto);
}

std::optional<ConfiguracionDeduccion> ServiciosPrueba::objConfiguracion(const QString& deduccion, bool,
                                                                        bool) {
  // An unknown key gives no value rather than an empty configuration. The two flags play no part
  // in the answer.
  if (!configuraciones.contains(deduccion)) return std::nullopt;
  return configuraciones.value(deduccion);
}

std::optional<NormativaDeduccion> ServiciosPrueba::objNormativa(const QString& deduccion, bool,
                                                                const QString& concepto, bool) {
  const QString clave = deduccion + u'/' + concepto;
  if (!normativas.contains(clave)) return std::nullopt;
  return normativas.value(clave);
}

std::optional<ConceptoDeduccion> ServiciosPrueba::objConcepto(const QString& deduccion, bool,
                                                              const QString& concepto, qint32 ejercicio,
                                                              qint32, bool) {
  // The year is part of the key here, unlike in objNormativa: the same concept needs one entry per
  // year.
  const QString clave = deduccion + u'/' + concepto + u'/' + QString::number(ejercicio);
  if (!conceptos.contains(clave)) return std::nullopt;
  return conceptos.value(clave);
}

}  // namespace quelt::pruebas
