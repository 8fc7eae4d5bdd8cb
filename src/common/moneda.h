#pragma once

#include <QtGlobal>

#include <compare>

namespace quelt {

// An amount of money as a whole number of cents. Amounts are never held in
// floating point: sums and differences are exact, and a rate is applied with
// multiplicada(), which rounds to the cent half away from zero. Amounts in
// pesetas (unit "P") are whole units, that is multiples of 100 cents.
//
// The text forms (database, screen, file) are in importes.h.
class Moneda {
 public:
  constexpr Moneda() = default;

  static constexpr Moneda desdeCentimos(qint64 centimos) {
    Moneda m;
    m.centimos_ = centimos;
    return m;
  }
  static constexpr Moneda desdeUnidades(qint64 unidades) { return desdeCentimos(unidades * 100); }

  constexpr qint64 centimos() const { return centimos_; }
  constexpr bool esCero() const { return centimos_ == 0; }
  constexpr bool esNegativa() const { return centimos_ < 0; }
  constexpr Moneda absoluta() const { return desdeCentimos(centimos_ < 0 ? -centimos_ : centimos_); }

  // The amount times numerador / denominador, rounded to the cent half away
  // from zero (35 % is multiplicada(35, 100)). A zero denominator gives zero.
  Moneda multiplicada(qint64 numerador, qint64 denominador) const;

  constexpr Moneda operator-() const { return desdeCentimos(-centimos_); }
  constexpr Moneda operator+(Moneda otra) const { return desdeCentimos(centimos_ + otra.centimos_); }
  constexpr Moneda operator-(Moneda otra) const { return desdeCentimos(centimos_ - otra.centimos_); }
  constexpr Moneda operator*(qint64 veces) const { return desdeCentimos(centimos_ * veces); }
  constexpr Moneda& operator+=(Moneda otra) {
    centimos_ += otra.centimos_;
    return *this;
  }
  constexpr Moneda& operator-=(Moneda otra) {
    centimos_ -= otra.centimos_;
    return *this;
  }
  friend constexpr auto operator<=>(Moneda, Moneda) = default;
  friend constexpr bool operator==(Moneda, Moneda) = default;

 private:
  qint64 centimos_ = 0;
};

}  // namespace quelt
