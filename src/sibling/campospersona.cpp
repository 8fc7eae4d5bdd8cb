#include "sibling/campospersona.h"

#include "sibling/conexionbd.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

// The name as letter case aside compares it: ASCII names (every record's)
// are lowered directly, the general case folding costing far more.
QString sinCaso(QStringView nombre) {
  QString r(nombre.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    const char16_t c = nombre[i].unicode();
    if (c >= 0x80) return nombre.toString().toCaseFolded();
    r[i] = QChar(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c);
  }
  return r;
}

}  // namespace

const QString CamposPersona::kTabla = u"DefPersonas"_s;
const QString CamposPersona::kNumero = u"NIF"_s;

bool CamposPersona::booCargar(ConexionBD& definiciones, QString& error) {
  campos_.clear();
  porRegistro_.clear();
  if (!definiciones.booAbierta() || !definiciones.booExisteTabla(kTabla)) return true;
  FilasBD filas;
  if (!definiciones.booLeerTabla({.tabla = kTabla}, filas)) {
    error = definiciones.strUltimoError();
    return false;
  }
  for (qsizetype i = 0; i < filas.filas.size(); ++i) {
    const auto f = filas.porNombre(i);
    const int persona = f.value(u"PERSONA"_s).toString().trimmed().toInt();
    Agregar({f.value(u"REGISTRO"_s).toString().trimmed(), persona > 0 ? persona : 1,
             f.value(u"DATO"_s).toString().trimmed(), f.value(u"CAMPO"_s).toString().trimmed(),
             f.value(u"VALOR_SI"_s).toString().trimmed(), f.value(u"VALOR_NO"_s).toString().trimmed()});
  }
  return true;
}

void CamposPersona::Agregar(const Campo& campo) {
  porRegistro_[sinCaso(campo.registro)].append(campos_.size());
  campos_.append(campo);
}

QList<QList<CamposPersona::Campo>> CamposPersona::colPersonas(const QString& registro) const {
  QMap<int, QList<Campo>> porPersona;
  const auto it = porRegistro_.constFind(sinCaso(QStringView(registro).trimmed()));
  if (it == porRegistro_.constEnd()) return {};
  for (const qsizetype i : *it) {
    const Campo& c = campos_.at(i);
    porPersona[c.persona].append(c);
  }
  return porPersona.values();
}

}  // namespace quelt
