// The list and description records of the print-data file: one line per
// row of the declaration's lists (A042A1 ... A112) and per description or
// remark text (A09).

#include "output/print_engine/camposimpresion.h"
#include "output/print_engine/clsimpresion02.h"
#include "output/print_engine/mensajesimpresion.h"

#include "common/ayudasformulario.h"
#include "common/textonumerico.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestorficheros.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using C = ConversionImpresion;

// One value per family of list types; booGenerarListaRegistros switches on it to choose the
// builder.
enum class Constructor { A04, A05, A06, A07, A08, A10, A11 };

// The builder of a list record type; false for a type of no family.
bool booConstructor(const QString& tipo, Constructor& c) {
  // These types must agree with those of colFamiliasLista. A type known here but not there gets a
  // builder, yet strGenerarFila finds no family for it and returns an empty line.
  static const QList<QPair<Constructor, QStringList>> tipos{
      {Constructor::A04, {u"A042A1"_s, u"A042B1"_s, u"A042B2"_s, u"A044E1"_s}},
      {Constructor::A05, {u"A05"_s}},
      {Constructor::A06, {u"A063C1"_s, u"A063C2"_s}},
      {Constructor::A07, {u"A07170"_s, u"A07172"_s, u"A07173"_s, u"A07174"_s}},
      {Constructor::A08, {u"A08S"_s, u"A08A"_s}},
      {Constructor::A10, {u"A101"_s, u"A102"_s, u"A103"_s, u"A104"_s, u"A105"_s, u"A106"_s, u"A107"_s}},
      {Constructor::A11, {u"A111"_s, u"A112"_s}},
  };
  for (const auto& [constructor, lista] : tipos)
    if (lista.contains(tipo.trimmed(), Qt::CaseInsensitive)) {
      c = constructor;
      return true;
    }
  return false;
}

// Integer digits of a number text without its leading zeros ("0" for none).
QString strEntero(const QString& texto) {
  // Leading zeros must go before the caller counts digits: a whole part of "007" counts as one
  // digit, not three.
  QString signo, entero, decimales;
  DescomponerNumero(texto, signo, entero, decimales, 0, 0);
  return strEliminarCerosIzquierda(entero.isEmpty() ? u"0"_s : entero);
}

}  // namespace

// Holds, for each family, its record types and the mapping of row fields to layout fields. Lists
// name the same thing differently, so several entries may lead to one layout field, as NIF and CIF
// both do to F4E_NIF. After the conversion come the limiting record, which the list builder does
// not consult, the types the entry is limited to, and the layout field for an amount's sign.
const QList<FamiliaImpresion>& colFamiliasLista() {
  static const QList<FamiliaImpresion> familias{
      {{u"A042A1"_s, u"A042B1"_s, u"A042B2"_s, u"A044E1"_s},
       {{u"NIF"_s, u"F4E_NIF"_s},
        {u"CIF"_s, u"F4E_NIF"_s},
        {u"FJ"_s, u"F4E_FJ"_s},
        {u"F_J"_s, u"F4E_FJ"_s},
        {u"MARCA"_s, u"F4E_RX"_s, C::Texto, {}, u"A044E1"_s},
        {u"MARCA_NO_RESI"_s, u"F4E_RX"_s, C::Texto, {}, u"A044E1"_s},
        {u"NOMBRE"_s, u"F4E_NOMBRE_RS"_s},
        {u"SOC_PAR"_s, u"F4E_NOMBRE_RS"_s},
        {u"PROVINCIA"_s, u"F4E_NOM_PROV"_s, C::Texto, {}, u"A042A1"_s},
        {u"COD_PRO"_s, u"F4E_COD_PROV"_s},
        {u"COD_PROVINCIA"_s, u"F4E_COD_PROV"_s},
        {u"NOMINAL"_s, u"F4E_IMPORTE"_s, C::Importe12_2, {}, {}, u"F4E_SIGNO"_s},
        {u"BASE_IMPONIBLE"_s, u"F4E_IMPORTE"_s, C::Importe12_2, {}, {}, u"F4E_SIGNO"_s},
        {u"PARTICIPACION"_s, u"F4E_PARTICIPACION"_s, C::Porcentaje3_3},
        {u"PORC_PARTICIP"_s, u"F4E_PARTICIPACION"_s, C::Porcentaje3_3}}},
      {{u"A05"_s},
       {{u"SIGLAS"_s, u"F5E_SIGLAS"_s},
        {u"VIA"_s, u"F5E_VIA_PUBLICA"_s},
        {u"NUMERO"_s, u"F5E_NUMERO"_s, C::Entero},
        {u"ESC_PISO_MANO"_s, u"F5E_ELEMENTOS"_s},
        {u"MUNICIPIO"_s, u"F5E_MUNICIPIO"_s},
        {u"CLAVE"_s, u"F5E_LOCAL"_s},
        {u"NIF"_s, u"F5E_NIF_ARR"_s},
        {u"PROVINCIA"_s, u"F5E_DES_PROV_ARR"_s},
        {u"COD_PRO_EST"_s, u"F5E_COD_PROV_ARR"_s},
        {u"IMPORTE_ALQ"_s, u"F5E_IMPORTE_ARR"_s, C::Importe12_2, {}, {}, u"F5E_SIGNO_ARR"_s}}},
      {{u"A063C1"_s, u"A063C2"_s},
       {{u"TIPO"_s, u"F6E_TIPO_ENTIDAD"_s},
        {u"DESC_OPER"_s, u"F6E_DESCRIPCION"_s},
        {u"F_J"_s, u"F6E_FJ"_s},
        {u"NOMBRE"_s, u"F6E_NOMBRE"_s},
        {u"ENTIDAD"_s, u"F6E_NOMBRE"_s},
        {u"PAIS"_s, u"F6E_DES_PAIS"_s},
        {u"COD_PAIS"_s, u"F6E_COD_PAIS"_s},
        {u"IMPORTE_OPERACION"_s, u"F6E_IMPORTE"_s, C::ImporteSinSigno},
        {u"VALOR_ADQUIS"_s, u"F6E_IMPORTE"_s, C::ImporteSinSigno},
        {u"PORC_PARTICIPACION"_s, u"F6E_PARTICIPACION"_s, C::Porcentaje3_3}}},
      {{u"A07170"_s, u"A07172"_s, u"A07173"_s, u"A07174"_s},
       {{u"NIF"_s, u"F7E_CIF"_s},
        {u"CONCEPTO"_s, u"F7E_CONCEPTO"_s},
        {u"RAZON_SOCIAL"_s, u"F7E_RAZON"_s},
        {u"IMPORTE_DED"_s, u"F7E_IMPORTE"_s, C::Importe12_2, {}, {}, u"F7E_SIGNO"_s},
        {u"EJERCICIO"_s, u"F7E_EJERCICIO_DETALLE"_s, C::Entero}}},
      {{u"A08S"_s, u"A08A"_s},
       {{u"NOMBRE"_s, u"F8E_RAZON_SOCIAL"_s},
        {u"ADMINISTRADORES"_s, u"F8E_RAZON_SOCIAL"_s},
        {u"VIA"_s, u"F8E_DOMICILIO_SOCIAL"_s},
        {u"COD_PAIS"_s, u"F8E_COD_PAIS"_s},
        {u"IMPORTE_RENT"_s, u"F8E_IMPORTE"_s, C::Importe12_2, {}, {}, u"F8E_SIGNO"_s}}},
      {{u"A101"_s, u"A102"_s, u"A103"_s, u"A104"_s, u"A105"_s, u"A106"_s, u"A107"_s},
       {{u"EJERCICIO"_s, u"F10E_EJ_ORIGEN"_s, C::Entero},
        {u"NORMATIVA"_s, u"F10E_NORMATIVA"_s},
        {u"CONCEPTO"_s, u"F10E_CONCEPTO"_s},
        {u"LIMITE"_s, u"F10E_PORCENTAJE"_s, C::Limite2_3, {}, u"A104,A106"_s},
        {u"PRIMER_EJERCICIO"_s, u"F10E_PRIMER_ANYO"_s, C::Entero},
        {u"ULTIMO_EJERCICIO"_s, u"F10E_ULTIMO_ANYO"_s, C::Entero, {}, u"A102,A103,A104,A105,A106,A107"_s},
        {u"GENERADO"_s, u"F10E_IM_INICIAL"_s, C::Centimos},
        {u"APLICADO"_s, u"F10E_IM_APLICADO"_s, C::Centimos},
        {u"PENDIENTE"_s, u"F10E_IM_PENDIENTE"_s, C::Centimos}}},
      {{u"A111"_s, u"A112"_s}, {{u"NIF"_s, u"F11E_NIF"_s}}},
  };
  return familias;
}

namespace {

// The pointer leads into the static table, so it stays valid and is not the caller's to free.
const FamiliaImpresion* objFamilia(const QString& tipo) {
  for (const FamiliaImpresion& f : colFamiliasLista())
    if (f.colTipos.contains(tipo, Qt::CaseInsensitive)) return &f;
  return nullptr;
}

}  // namespace

// One row of a list as a line: every field of the row's definition that the
// family maps, in definition order. `alPrimerFallo` stops at the first
// field that fails (the deduction details); the others try every field.
static QString strGenerarFila(clsImpresion02& b, const RegistroDatos& fila, const QString& tipo, bool alPrimerFallo) {
  // The work is driven by the row's definition, not by the table: a mapped field that the row
  // lacks is simply never met, which lets one family serve lists with different fields.
  const FamiliaImpresion* familia = objFamilia(tipo);
  if (!familia) return {};
  QString linea = b.objFormato().strNuevaLinea(tipo);
  const DefRegistroPtr& definicion = fila.objDefinicion();
  bool bien = true;
  // The condition ends the walk after a failure only with alPrimerFallo; otherwise the remaining
  // fields are tried so that the user hears of each that does not fit.
  for (int i = 1; i <= definicion->intNumCampos() && (bien || !alPrimerFallo); ++i) {
    const QString nombre = definicion->objCampo(i)->strNombre();
    for (const CampoImpresion& c : familia->campos) {
      // The type also has to match the entry's limit: LIMITE is listed for A104 and A106, so in an
      // A101 row it is passed over.
      if (c.strCampo.compare(nombre, Qt::CaseInsensitive) != 0 || !c.booAplica(tipo)) continue;
      // Kept outside the conversions so that an overflow message can name the row and field, and
      // for amounts also the value.
      clsImpresion02::Origen origen{&fila, nombre};
      QString valor;
      switch (c.conversion) {
        case C::Entero: valor = QString::number(fila.lngValor(nombre)); break;
        case C::Importe12_2:
        case C::ImporteSinSigno: {
          origen.booImporte = true;
          origen.importe = fila.curValor(nombre);
          // The amount's text carries no sign, so the sign goes into a field of its own: -150
          // gives "-" there and 150 in the amount, while zero gives "+". Entries without a sign
          // field write the amount alone.
          if (!c.strCampoSigno.isEmpty())
            bien = b.booEscribir(linea, tipo, c.strCampoSigno, origen.importe.esNegativa() ? u"-"_s : u"+"_s, origen) &&
                   bien;
          valor = b.strImporte12_2(fila, nombre);
          // This return does not depend on alPrimerFallo: the rest of the row is not tried.
          if (valor.isEmpty()) return {};  // the overflow has been told: the file stops
          break;
        }
        case C::Porcentaje3_3:
        case C::Limite2_3: {
          const bool porcentaje = c.conversion == C::Porcentaje3_3;
          // A percentage is taken from the formatted text and a limit from the plain value; the
          // digit check and the split below must both use this same text.
          const QString texto = porcentaje ? fila.strValorFormateado(nombre) : fila.strValor(nombre);
          const int ancho = porcentaje ? 3 : 2;
          // A number is never cut: more integer digits than the field has
          // is an overflow.
          if (strEntero(texto).size() > ancho) {
            // A percentage of 1000 has four integer digits for three places and is refused, while
            // 100 fits. For a limit, with two places, 100 is already too large.
            b.desbordamiento(origen, texto, false);
            return {};
          }
          QString signo, entero, decimales;
          DescomponerNumero(texto, signo, entero, decimales, ancho, 3);
          // Only the percentage keeps a point: the parts 100 and 125 give "100.125", whereas a
          // limit with the parts 25 and 125 gives "25125".
          valor = porcentaje ? entero + u"."_s + decimales : entero + decimales;
          break;
        }
        // The whole amount is written as a count of cents, so 12.34 becomes "1234". A negative
        // amount keeps its minus sign within the number, which is why these entries have no sign
        // field.
        case C::Centimos:
          origen.booImporte = true;
          origen.importe = fila.curValor(nombre);
          valor = QString::number(origen.importe.centimos());
          break;
        default: {
          valor = fila.strValor(nombre);
          // A non-resident's province code is 99.
          if (c.strCampoFormato == u"F4E_COD_PROV") {
            // A044E1 rows mark a non-resident with the text "X" in MARCA_NO_RESI; the other types
            // use the yes/no field MARCA, which is asked for only when the row has it. The mark
            // outranks whatever code the row holds.
            const bool noResidente = tipo.compare(u"A044E1"_s, Qt::CaseInsensitive) == 0
                                         ? fila.strValor(u"MARCA_NO_RESI"_s).trimmed() == u"X"
                                         : fila.booTieneCampo(u"MARCA"_s) && fila.booValor(u"MARCA"_s);
            if (noResidente) valor = u"99"_s;
          }
          break;
        }
      }
      bien = b.booEscribir(linea, tipo, c.strCampoFormato, valor, origen) && bien;
      // Leaves the loop over the mapping; the outer condition then ends the walk over the fields.
      if (!bien && alPrimerFallo) break;
    }
  }
  // A refused field empties the result, so a half-filled line cannot be mistaken for a good one.
  return bien ? linea : QString();
}

// Like the other builders that pass false, it tries the remaining fields after a refused one. An
// empty result leaves it to booGenerarListaRegistros to stop or to go on without the row.
QString clsImpresion02::strGenerarA04(const RegistroDatos& fila, const QString& tipo) {
  return strGenerarFila(*this, fila, tipo, false);
}
// The family has a single type, so it is fixed here instead of being passed in.
QString clsImpresion02::strGenerarA05(const RegistroDatos& fila) { return strGenerarFila(*this, fila, u"A05"_s, false); }
QString clsImpresion02::strGenerarA06(const RegistroDatos& fila, const QString& tipo) {
  return strGenerarFila(*this, fila, tipo, false);
}
QString clsImpresion02::strGenerarA07(const RegistroDatos& fila, const QString& tipo) {
  return strGenerarFila(*this, fila, tipo, false);
}
QString clsImpresion02::strGenerarA08(const RegistroDatos& fila, const QString& tipo) {
  return strGenerarFila(*this, fila, tipo, false);
}
QString clsImpresion02::strGenerarA11(const RegistroDatos& fila, const QString& tipo) {
  return strGenerarFila(*this, fila, tipo, false);
}

QString clsImpresion02::strGenerarA10(const RegistroDatos& fila, const QString& tipo) {
  // The flag belongs to the whole run. Comparing it before and after tells whether this row raised
  // it; if it did, desbordamiento has given its message and a second one would repeat it.
  const bool desbordadoAntes = booOverFlow_;
  const QString linea = strGenerarFila(*this, fila, tipo, true);
  // A refusal that is not an overflow (already told) stops the file too:
  // the user is told which row it was.
  if (linea.isEmpty() && booOverFlow_ == desbordadoAntes)
    mensajes_.Agregar(u"Detalle Registro Lista A10"_s, 10,
                      {fila.strValorFormateado(u"DES_CONCEPTO"_s), fila.strValorFormateado(u"DES_NORMATIVA"_s),
                       fila.strValorFormateado(u"EJERCICIO"_s), formato_.strDetalleFallo()});
  return linea;
}

// Collects the administrators of one company from the declaration's common list: a row belongs to
// the company when its CLAVE_INSERCION2 equals the company's CLAVE_INSERCION. The result is false
// only when the definition is missing, which stops the file.
bool clsImpresion02::booAdministradoresEmpresa(const RegistroDatos& empresa, ListaPtr& lista,
                                               const RegistroPtr& p_Dec) {
  const DefRegistroPtr definicion = servidor_.objDefRegistro(u"LIST_ADM_EMP"_s, 0, u"DefRegistros"_s);
  if (!definicion) return false;
  lista = definicion->objNuevaLista();
  const ListaPtr todos = RegistroDatos::objListaDeclaracion(p_Dec, u"LIST_ADM_EMP"_s);
  // The list is already made but empty, so the caller writes no administrator lines and goes on.
  if (!todos) return true;
  const QString clave = empresa.strValor(u"CLAVE_INSERCION"_s);
  for (const RegistroPtr& fila : todos->colElementos()) {
    // The new list receives a copy, so the declaration's own row is not placed in a second list.
    RegistroPtr copia = fila->objCopia();
    if (copia->strValor(u"CLAVE_INSERCION2"_s) == clave) lista->Insertar(0, copia);
  }
  return true;
}

// Takes each row through its builder and into the file, in list order. False ends the whole file,
// whereas a null or empty list counts as done.
bool clsImpresion02::booGenerarListaRegistros(const QString& p_strTipo, const ListaPtr& p_lstRegistro,
                                              const RegistroPtr& p_Dec) {
  if (!p_lstRegistro) return true;  // a list the definitions lack has no rows
  // The comparisons below are exact, so "a08s " has to become "A08S" first; the message for an
  // unknown type still shows the text as it was passed.
  const QString tipo = p_strTipo.trimmed().toUpper();
  // Positions in the list begin at 1, so the last one equals the number of elements.
  for (qint32 i = 1; i <= p_lstRegistro->lngNumElementos(); ++i) {
    const RegistroPtr fila = p_lstRegistro->objElemento(i);
    Constructor constructor;
    // Tested inside the loop, so an unknown type is reported only when the list has a row.
    if (!booConstructor(tipo, constructor)) {
      mensajes_.Agregar(QString(), 5, {p_strTipo});
      return false;
    }
    QString linea;
    bool omitida = false;
    switch (constructor) {
      case Constructor::A04: linea = strGenerarA04(*fila, tipo); break;
      case Constructor::A05: linea = strGenerarA05(*fila); break;
      case Constructor::A06: linea = strGenerarA06(*fila, tipo); break;
      case Constructor::A07: linea = strGenerarA07(*fila, tipo); break;
      case Constructor::A08: linea = strGenerarA08(*fila, tipo); break;
      case Constructor::A11: linea = strGenerarA11(*fila, tipo); break;
      case Constructor::A10:
        // The double-taxation rows are offered twice: A102 takes those of
        // type "I", A103 those of type "N".
        if ((tipo == u"A102" && fila->strValor(u"TIPO"_s) != u"I") ||
            (tipo == u"A103" && fila->strValor(u"TIPO"_s) != u"N")) {
          // Tells a row left out on purpose from one that failed, since both have an empty line.
          omitida = true;
          break;
        }
        linea = strGenerarA10(*fila, tipo);
        // Stricter than the other families: a row refused for any reason ends the file here, after
        // strGenerarA10 or the overflow has told the user.
        if (linea.isEmpty()) return false;
        break;
    }
    // An overflow stops the file; any other row that could not be built is
    // left out.
    if (booOverFlow_) return false;
    if (omitida) continue;
    // An empty line is not saved, as it stands for a row that could not be built.
    if (!linea.isEmpty() && !booGuardarRegistros(linea)) return false;
    if (tipo == u"A08S") {
      ListaPtr administradores;
      // Runs after the company's own line has been handled, so its administrators follow it
      // directly in the file, before the next company.
      if (!booAdministradoresEmpresa(*fila, administradores, p_Dec)) return false;
      // The nested call goes one level deep: only A08S looks for administrators, so A08A does not
      // need the root record and gets nullptr.
      if (!booGenerarListaRegistros(u"A08A"_s, administradores, nullptr)) return false;
    }
  }
  return true;
}

// One line is prepared and used again: each description takes the place of the one before in
// F9E_COMENTARIO, and the line is saved after each.
bool clsImpresion02::BooGenerarA09(const RegistroPtr& p_Registro, const QString& p_strTipo) {
  if (!p_Registro) return true;  // a record the definitions lack has no descriptions
  QString linea = formato_.strNuevaLinea(p_strTipo);
  const DefRegistroPtr& definicion = p_Registro->objDefinicion();
  for (int i = 1; i <= definicion->intNumCampos(); ++i) {
    const QString nombre = definicion->objCampo(i)->strNombre();
    // The number must equal the field's place in the definition: DESC_2 is taken only as the
    // second field, and a field placed before DESC_1 would make all of them miss. A description
    // without a value is passed over, and the later ones are still written.
    if (nombre.compare(u"DESC_"_s + QString::number(i), Qt::CaseInsensitive) != 0 || p_Registro->booEsNulo(nombre))
      continue;
    if (!booEscribir(linea, p_strTipo, u"F9E_COMENTARIO"_s, p_Registro->strValor(nombre), {p_Registro.get(), nombre}) ||
        !booGuardarRegistros(linea))
      return false;
  }
  return true;
}

// A missing declaration or list means no remarks and counts as success; the first remark that
// cannot be set or saved ends the work.
bool clsImpresion02::booGenerarA09_Observaciones(const RegistroPtr& p_Dec) {
  const ListaPtr observaciones = p_Dec ? p_Dec->objLista(u"OBSERVACIONES"_s) : nullptr;
  if (!observaciones) return true;
  for (const RegistroPtr& fila : observaciones->colElementos()) {
    QString linea = formato_.strNuevaLinea(u"A09OBSER"_s);
    // The print module trims its lines: an empty remark, or one that begins
    // with a blank, is marked by "<" in its first place.
    QString texto = fila->strValor(u"TEXTO"_s);
    // The empty case has to come first, because at(0) needs a character. A leading blank is
    // replaced, not preceded: " abc" becomes "<abc", so the length does not change.
    if (texto.isEmpty()) texto = u"<"_s;
    else if (texto.at(0) == u' ') texto[0] = u'<';
    // The order matters: a remark that does not fit is refused before the line reaches the file.
    if (!booEscribir(linea, u"A09OBSER"_s, u"F9E_COMENTARIO"_s, texto, {fila.get(), u"TEXTO"_s}) ||
        !booGuardarRegistros(linea))
      return false;
  }
  return true;
}

}  // namespace quelt
