/*
 * Gathers the record types and fields that the print data needs and checks a loaded layout against
 * them. The list joins the mapping tables with fixed entries, and objCampoQueFalta walks it in
 * order up to the first pair that the layout lacks.
 */
#include "output/print_engine/camposimpresion.h"

#include "sibling/gestorficheros.h"

using namespace Qt::StringLiterals;

namespace quelt {
bool CampoImpresion::booAplica(const QString& tipo) const {
  // Whole items are compared: with "A,B" the type "b" applies, but "A,B" itself does not.
  if (strSoloTipos.isEmpty()) return true;
  for (const QStringView t : QStringView(strSoloTipos).tokenize(u','))
    if (t.compare(tipo, Qt::CaseInsensitive) == 0) return true;
  return false;
}

const QList<QPair<QString, QString>>& colCamposFormato() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const QList<QPair<QString, QString>> pares = [] {
    QList<QPair<QString, QString>> p;
    for (const char* c : {"F1E_ORIGEN", "F1E_IDIOMA", "F1E_MONEDA", "F1E_REFERENCIA"})
      p.append({u"A01"_s, QString::fromLatin1(c)});
    for (const CampoImpresion& c : colCamposA01()) p.append({u"A01"_s, c.strCampoFormato});
    for (const CampoImpresion& c : colCamposA02()) p.append({u"A02"_s, c.strCampoFormato});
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
      // Each box type starts with PARTIDA, so A03IM gives PARTIDA, SIGNO and VALOR.
      p.append({tipo, u"PARTIDA"_s});
      for (const QString& c : lista) p.append({tipo, c});
    }
    for (const FamiliaImpresion& f : colFamiliasLista())
      for (const QString& tipo : f.colTipos)
        for (const CampoImpresion& c : f.campos) {
          if (!c.booAplica(tipo)) continue;
          // An amount with a sign field adds two pairs, the sign first.
          if (!c.strCampoSigno.isEmpty()) p.append({tipo, c.strCampoSigno});
          p.append({tipo, c.strCampoFormato});
        }
    for (const char* tipo : {"A09INCPB", "A09OTCOR", "A09OBSER"})
      p.append({QString::fromLatin1(tipo), u"F9E_COMENTARIO"_s});
    return p;
  }();
  return pares;
}

QPair<QString, QString> objCampoQueFalta(const GestorFicheros& formato) {
  // The pairs of a record type come together: its layout is looked up
  // when the type changes.
  QString tipoBuscado;
  // Null only until the first lookup, since a type that is not found ends the loop at once with
  // its first field as the answer.
  const RegistroFormato* registro = nullptr;
  for (const auto& [tipo, campo] : colCamposFormato()) {
    if (!registro || tipo != tipoBuscado) {
      tipoBuscado = tipo;
      registro = formato.objRegistro(tipo);
    }
    if (!registro || !registro->objCampo(campo)) return {tipo, campo};
  }
  return {};
}

}  // namespace quelt
