#include "output/print_engine/camposimpresion.h"

#include "sibling/gestorficheros.h"

using namespace Qt::StringLiterals;

namespace quelt {

QList<QPair<QString, QString>> colCamposFormato() {
  QList<QPair<QString, QString>> campos;
  auto agregar = [&](const QString& tipo, const QString& campo) {
    if (!campos.contains(QPair<QString, QString>{tipo, campo})) campos.append({tipo, campo});
  };
  for (const char* c : {"F1E_ORIGEN", "F1E_IDIOMA", "F1E_MONEDA", "F1E_REFERENCIA"}) agregar(u"A01"_s, QString::fromLatin1(c));
  for (const CampoImpresion& c : colCamposA01()) agregar(u"A01"_s, c.strCampoFormato);
  for (const CampoImpresion& c : colCamposA02()) agregar(u"A02"_s, c.strCampoFormato);
  const QList<QPair<QString, QStringList>> cajas{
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
    agregar(tipo, u"PARTIDA"_s);
    for (const QString& c : lista) agregar(tipo, c);
  }
  for (const FamiliaImpresion& f : colFamiliasLista())
    for (const QString& tipo : f.colTipos)
      for (const CampoImpresion& c : f.campos) {
        if (!c.strSoloTipos.isEmpty() && !c.strSoloTipos.split(u',').contains(tipo)) continue;
        if (!c.strCampoSigno.isEmpty()) agregar(tipo, c.strCampoSigno);
        agregar(tipo, c.strCampoFormato);
      }
  for (const char* tipo : {"A09INCPB", "A09OTCOR", "A09OBSER"}) agregar(QString::fromLatin1(tipo), u"F9E_COMENTARIO"_s);
  return campos;
}

QPair<QString, QString> objCampoQueFalta(const GestorFicheros& formato) {
  for (const auto& [tipo, campo] : colCamposFormato()) {
    const RegistroFormato* r = formato.objRegistro(tipo);
    if (!r || !r->objCampo(campo)) return {tipo, campo};
  }
  return {};
}

}  // namespace quelt
