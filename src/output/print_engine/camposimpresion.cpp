#include "output/print_engine/camposimpresion.h"

#include "sibling/gestorficheros.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Whether a comma-separated list holds that record type.
bool booEnLista(const QString& lista, const QString& tipo) {
  for (const QStringView t : QStringView(lista).tokenize(u','))
    if (t == tipo) return true;
  return false;
}

}  // namespace

bool booRecorrerCamposFormato(const std::function<bool(const QString& tipo, const QString& campo)>& visitar) {
  for (const char* c : {"F1E_ORIGEN", "F1E_IDIOMA", "F1E_MONEDA", "F1E_REFERENCIA"})
    if (!visitar(u"A01"_s, QString::fromLatin1(c))) return false;
  for (const CampoImpresion& c : colCamposA01())
    if (!visitar(u"A01"_s, c.strCampoFormato)) return false;
  for (const CampoImpresion& c : colCamposA02())
    if (!visitar(u"A02"_s, c.strCampoFormato)) return false;
  static const QList<QPair<QString, QStringList>> cajas{
      {u"A03EP"_s, {u"EPIGRAFE"_s}},
      {u"A03MR"_s, {u"MARCA"_s}},
      {u"A03IM"_s, {u"SIGNO"_s, u"VALOR"_s}},
      {u"A03N0"_s, {u"SIGNO"_s, u"VALOR"_s}},
      {u"A03N3"_s, {u"SIGNO"_s, u"PENTERA"_s, u"SEPARADOR"_s, u"PDECIMAL"_s}},
      {u"A03PR"_s, {u"PENTERA"_s, u"SEPARADOR"_s, u"PDECIMAL"_s}},
      {u"A03FE"_s, {u"FECHA"_s}},
      {u"A03TX"_s, {u"DESC_PARTIDA"_s}},
  };
  for (const auto& [tipo, lista] : cajas) {
    if (!visitar(tipo, u"PARTIDA"_s)) return false;
    for (const QString& c : lista)
      if (!visitar(tipo, c)) return false;
  }
  for (const FamiliaImpresion& f : colFamiliasLista())
    for (const QString& tipo : f.colTipos)
      for (const CampoImpresion& c : f.campos) {
        if (!c.strSoloTipos.isEmpty() && !booEnLista(c.strSoloTipos, tipo)) continue;
        if (!c.strCampoSigno.isEmpty() && !visitar(tipo, c.strCampoSigno)) return false;
        if (!visitar(tipo, c.strCampoFormato)) return false;
      }
  for (const char* tipo : {"A09INCPB", "A09OTCOR", "A09OBSER"})
    if (!visitar(QString::fromLatin1(tipo), u"F9E_COMENTARIO"_s)) return false;
  return true;
}

QPair<QString, QString> objCampoQueFalta(const GestorFicheros& formato) {
  // The pairs of a record type come together: its layout is looked up
  // when the type changes.
  QPair<QString, QString> falta;
  QString tipoBuscado;
  const RegistroFormato* registro = nullptr;
  booRecorrerCamposFormato([&](const QString& tipo, const QString& campo) {
    if (!registro || tipo != tipoBuscado) {
      tipoBuscado = tipo;
      registro = formato.objRegistro(tipo);
    }
    if (registro && registro->objCampo(campo)) return true;
    falta = {tipo, campo};
    return false;
  });
  return falta;
}

}  // namespace quelt
