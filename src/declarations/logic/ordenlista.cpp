/*
 * Remembers in an INI section which column a list is sorted by, and sorts catalogue entries by a
 * named field. The two parts are independent: the caller turns the stored column number into a
 * field name.
 */
#include "declarations/logic/ordenlista.h"

#include "controls/logic/iniusuario.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace quelt {

// Reading stops at the first character that is not a digit: " -12x" gives -12, and "x12" gives 0.
qint32 lngValorNumerico(const QString& texto) {
  const QString t = texto.trimmed();
  int i = 0;
  bool negativo = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negativo = t[i++] == u'-';
  qint64 valor = 0;
  for (; i < t.size() && t[i].isDigit() && valor < 1000000000; ++i) valor = valor * 10 + t[i].digitValue();
  return static_cast<qint32>(negativo ? -valor : valor);
}

void OrdenarCabeceras(ListaCabeceras& lista, const QString& campo) {
  const QString c = campo.trimmed().toUpper();
  if (!CabeceraDeclaracion::campos().contains(c)) return;
  // Sizes are compared as numbers because as texts "10000" would come before "900".
  if (c == u"TAMAÑO"_s) {
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a->lngTamano < b->lngTamano; });
    return;
  }
  std::stable_sort(lista.begin(), lista.end(), [&c](const auto& a, const auto& b) {
    return a->strValor(c).trimmed().compare(b->strValor(c).trimmed(), Qt::CaseInsensitive) < 0;
  });
}

OrdenLista::OrdenLista(QString ficheroIni, QString seccion)
    : ini_(std::move(ficheroIni)), seccion_(std::move(seccion)) {}

void OrdenLista::Leer() {
  campo_ = lngValorNumerico(strLeerIni(ini_, seccion_, u"OrdenCampo"_s, u"2"_s));
  tipo_ = strLeerIni(ini_, seccion_, u"OrdenTipo"_s, u"A"_s);
}

// The type is written back as held, so call Leer first: without it the initial "A" replaces the
// stored type.
void OrdenLista::Guardar(qint32 n) {
  campo_ = n;
  EscribirIni(ini_, seccion_, u"OrdenCampo"_s, QString::number(n));
  EscribirIni(ini_, seccion_, u"OrdenTipo"_s, tipo_);
}

}  // namespace quelt
