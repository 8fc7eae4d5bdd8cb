// The identification records of the print-data file: one A01 line for the
// declaration and the declarant, one A02 line per legal representative.

#include "output/print_engine/camposimpresion.h"
#include "output/print_engine/clsimpresion02.h"

#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestorficheros.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kA01 = u"A01"_s;
const QString kA02 = u"A02"_s;
// Decides in strGenerarA01 whether a record is the declarant's own or another one.
const QString kEmpresa = u"DAT_IDEN_EMP_G"_s;
const QString kEjercicio = u"2003"_s;

// Day first, eight digits: 5 March 2003 gives "05032003".
QString strFecha(const RegistroDatos& r, const QString& campo) { return r.datValor(campo).toString(u"ddMMyyyy"_s); }

}  // namespace

// Maps a record's field name to a field of the A01 line and a conversion. The optional fourth
// value settles names that occur in several records: a record name limits the entry to that
// record, and "*" gives it to the other records. Without it the entry serves whichever visited
// record has the field, so a new entry must not share its name with an unrelated field of another
// visited record.
const QList<CampoImpresion>& colCamposA01() {
  using C = ConversionImpresion;
  static const QList<CampoImpresion> campos{
      {u"MODELO"_s, u"F1E_MODELO"_s, C::Texto},
      {u"EJERCICIO"_s, u"F1E_EJERCICIO"_s, C::Ejercicio},
      {u"FECHA_INI"_s, u"F1E_FECHA_INICIO"_s, C::FechaOCeros},
      {u"FECHA_FIN"_s, u"F1E_FECHA_FIN"_s, C::FechaOCeros},
      {u"CIF"_s, u"F1E_DEC_CIF"_s, C::Texto},
      {u"APEL_NOM"_s, u"F1E_RAZON_SOCIAL"_s, C::Texto, u"DAT_IDEN_EMP_G"_s},
      {u"APEL_NOM"_s, u"F1E_PER_NOM"_s, C::Texto, u"*"_s},
      {u"ANAGRAMA"_s, u"F1E_ANAGRAMA"_s, C::Texto},
      {u"SIGLAS"_s, u"F1E_SIGLAS"_s, C::Texto},
      {u"VIA"_s, u"F1E_VIA_PUBLICA"_s, C::Texto},
      {u"NUMERO"_s, u"F1E_NUMERO"_s, C::Entero},
      {u"LETRA"_s, u"F1E_LETRA"_s, C::Texto},
      {u"ESCALERA"_s, u"F1E_ESCALERA"_s, C::Texto},
      {u"PISO"_s, u"F1E_PISO"_s, C::Texto},
      {u"MANO"_s, u"F1E_MANO"_s, C::Texto},
      {u"TELEFONO"_s, u"F1E_TELEFONO"_s, C::Texto, u"DAT_IDEN_EMP_G"_s},
      {u"TELEFONO"_s, u"F1E_PER_TELEFONO"_s, C::Texto, u"*"_s},
      {u"FAX"_s, u"F1E_FAX"_s, C::Texto},
      {u"MUNICIPIO"_s, u"F1E_NOM_MUN"_s, C::Texto},
      {u"COD_MUN"_s, u"F1E_COD_MUN"_s, C::CodigoMunicipio},
      {u"PROVINCIA"_s, u"F1E_NOM_PROV"_s, C::Texto},
      {u"CP"_s, u"F1E_COD_POSTAL"_s, C::Texto},
      {u"NIF"_s, u"F1E_PER_NIF"_s, C::Texto},
      {u"DES_PRINC"_s, u"F1E_ACT_DES_PRI"_s, C::Texto},
      {u"DES_OTRA"_s, u"F1E_ACT_DES_OTR"_s, C::Texto},
      {u"DES_OTRA_2"_s, u"F1E_ACT_DES_3"_s, C::Texto},
      {u"DES_OTRA_3"_s, u"F1E_ACT_DES_4"_s, C::Texto},
      {u"BANCO"_s, u"F1E_CPD_ENTIDAD"_s, C::Texto},
      {u"DIG_CONT"_s, u"F1E_CPD_DC"_s, C::Texto},
      {u"SUCURSAL"_s, u"F1E_CPD_SUCURSAL"_s, C::Texto},
      {u"NUM_CTA"_s, u"F1E_CPD_CUENTA"_s, C::Texto},
      {u"LOCALIDAD"_s, u"F1E_FIR_LOCALIDAD"_s, C::Texto},
      {u"FEC_DIA"_s, u"F1E_FIR_DIA"_s, C::Texto},
      {u"FEC_MES"_s, u"F1E_FIR_MES"_s, C::Texto},
      {u"FEC_AÑO"_s, u"F1E_FIR_ANO"_s, C::Texto},
      {u"PAGO_EFEC"_s, u"F1E_ING_EFECTIVO"_s, C::Texto},
      {u"PAGO_ADEUDO"_s, u"F1E_ING_ADEUDO"_s, C::Texto},
  };
  return campos;
}

// The names end in "_" because BooGenerarA02 adds the representative's number: "NIF_" with number
// 2 is matched against the field NIF_2.
const QList<CampoImpresion>& colCamposA02() {
  using C = ConversionImpresion;
  static const QList<CampoImpresion> campos{
      {u"NIF_"_s, u"F2E_NIF"_s, C::Texto},
      {u"APEL_NOM_"_s, u"F2E_NOMBRE"_s, C::Texto},
      {u"FECHA_"_s, u"F2E_FECHA"_s, C::Fecha},
      {u"NOTARIA_"_s, u"F2E_NOTARIA"_s, C::Texto},
  };
  return campos;
}

// The records that add to the A01 line after the root, in this order. BooGenerarA01 recognises the
// bank record by its name, so a change of "DATOS_BAN" here has to be made there too.
QStringList colRegistrosA01() {
  return {u"DAT_IDEN_EMP_G"_s, u"DATOS_BAN"_s, u"DAT_IDEN_DEC_G"_s, u"PERSONA_CON"_s, u"ACTIVIDADES"_s,
          u"DATOS_IMPRESIÓN"_s};
}

// Sets the fields that are constants or come from the print settings, before the records are
// visited. Each call stands to the left of "&& bien", so a failure does not keep the later fields
// from being tried and told to the user.
bool clsImpresion02::booGenerarA01_Impresion(const RegistroPtr& p_Dec, QString& linea) {
  const RegistroPtr impresion = RegistroDatos::objRegistroDeclaracion(p_Dec, u"DATOS_IMPRESIÓN"_s);
  // Without the settings record the language is written as an empty text.
  const QString idioma = impresion ? impresion->strValor(u"IDIOMA"_s) : QString();
  bool bien = booEscribir(linea, kA01, u"F1E_ORIGEN"_s, u"1"_s, {});
  bien = booEscribir(linea, kA01, u"F1E_IDIOMA"_s, idioma, {impresion.get(), u"IDIOMA"_s}) && bien;
  bien = booEscribir(linea, kA01, u"F1E_MONEDA"_s, u"E"_s, {}) && bien;
  // The fiscal year is the program's, whether or not a record has the field.
  bien = booEscribir(linea, kA01, u"F1E_EJERCICIO"_s, kEjercicio, {}) && bien;
  return bien;
}

// Adds one record's fields to the shared A01 line. It walks the record's definition and looks each
// name up in colCamposA01, so fields without an entry are passed over. The result only tells
// success from failure: an empty text means that some field was refused, while the line itself
// grows through the reference.
QString clsImpresion02::strGenerarA01(const RegistroDatos& registro, QString& linea) {
  const DefRegistroPtr& definicion = registro.objDefinicion();
  const bool empresa = definicion->strNombre().compare(kEmpresa, Qt::CaseInsensitive) == 0;
  bool bien = true;
  for (int i = 1; i <= definicion->intNumCampos(); ++i) {
    const QString nombre = definicion->objCampo(i)->strNombre();
    for (const CampoImpresion& c : colCamposA01()) {
      if (c.strCampo.compare(nombre, Qt::CaseInsensitive) != 0) continue;
      // APEL_NOM and TELEFONO: the declarant's own, or the contact person's.
      if (!c.strSoloRegistro.isEmpty() && (c.strSoloRegistro == kEmpresa) != empresa) continue;
      QString valor;
      switch (c.conversion) {
        case ConversionImpresion::Ejercicio: valor = kEjercicio; break;
        case ConversionImpresion::Entero: valor = QString::number(registro.lngValor(nombre)); break;
        // A date without a value fills its field with eight zeros instead of an empty text.
        case ConversionImpresion::FechaOCeros:
          valor = registro.booEsNulo(nombre) ? u"00000000"_s : strFecha(registro, nombre);
          break;
        // The code stays text, so its own leading zeros survive; a blank one becomes "000".
        case ConversionImpresion::CodigoMunicipio:
          valor = registro.strValor(nombre);
          if (valor.trimmed().isEmpty()) valor = u"000"_s;
          break;
        default: valor = registro.strValor(nombre); break;
      }
      bien = booEscribir(linea, kA01, c.strCampoFormato, valor, {&registro, nombre}) && bien;
      // The reference has no record field of its own; it is written along with the declarant's
      // CIF, as "Ref-2003".
      if (c.strCampoFormato == u"F1E_DEC_CIF")
        bien = booEscribir(linea, kA01, u"F1E_REFERENCIA"_s, u"Ref-"_s + kEjercicio, {}) && bien;
    }
  }
  return bien ? linea : QString();
}

// Builds a single line from several records and saves it only when all of them have gone in, so a
// refused field leaves no partial A01 line in the file.
bool clsImpresion02::BooGenerarA01(const RegistroPtr& p_Dec, bool p_booDomiciliacion) {
  if (!p_Dec) return false;
  QString linea = formato_.strNuevaLinea(kA01);
  if (!booGenerarA01_Impresion(p_Dec, linea)) return false;
  // The root record comes first, since it may hold mapped fields itself.
  QList<RegistroPtr> visitados{p_Dec};
  for (const QString& nombre : colRegistrosA01()) {
    if (nombre == u"DATOS_BAN" && !p_booDomiciliacion) continue;
    // A record the definitions lack gives nothing.
    if (RegistroPtr r = RegistroDatos::objRegistroDeclaracion(p_Dec, nombre)) visitados.append(r);
  }
  // The first record that fails ends the work; within that record the remaining fields have still
  // been tried.
  for (const RegistroPtr& r : std::as_const(visitados))
    if (strGenerarA01(*r, linea).isEmpty()) return false;
  return booGuardarRegistros(linea);
}

// Relies on the definition holding the fields grouped by representative and numbered from 1
// without gaps, since n rises by one at a change of index. A missing record is no failure: there
// are simply no lines.
bool clsImpresion02::BooGenerarA02(const RegistroPtr& p_RepLegales) {
  if (!p_RepLegales) return true;
  const DefRegistroPtr& definicion = p_RepLegales->objDefinicion();
  QString linea = formato_.strNuevaLinea(kA02);
  int n = 1;
  bool pendiente = false;
  bool bien = true;
  for (int i = 1; i <= definicion->intNumCampos(); ++i) {
    const QString nombre = definicion->objCampo(i)->strNombre();
    // The fields of one representative end in its index: the next index
    // completes the representative before.
    if (!nombre.endsWith(QString::number(n))) {
      if (bien && pendiente) bien = booGuardarRegistros(linea);
      pendiente = false;
      linea = formato_.strNuevaLinea(kA02);
      ++n;
    }
    // The first field without a value ends the representatives.
    if (p_RepLegales->booEsNulo(nombre)) {
      // Drops the representative in progress, whose line is not yet saved. If FECHA_2 is null,
      // representative 1 is already in the file, 2 gets no line and 3 is not looked at.
      pendiente = false;
      break;
    }
    for (const CampoImpresion& c : colCamposA02()) {
      if (nombre.compare(c.strCampo + QString::number(n), Qt::CaseInsensitive) != 0) continue;
      const QString valor = c.conversion == ConversionImpresion::Fecha ? strFecha(*p_RepLegales, nombre)
                                                                       : p_RepLegales->strValor(nombre);
      bien = booEscribir(linea, kA02, c.strCampoFormato, valor, {p_RepLegales.get(), nombre}) && bien;
    }
    pendiente = true;
  }
  // The last representative has no following index to trigger its saving, so it is saved here.
  if (pendiente) bien = booGuardarRegistros(linea) && bien;
  return bien;
}

}  // namespace quelt
