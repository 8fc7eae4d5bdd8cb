/*
 * Holds the values of a print dialog as texts under seven keys and moves them between an INI file,
 * the controls and the checks. Cargar fills the store and returns the first controls;
 * objSalirDeCaja and objComprobar collect the controls into the store, and the checks read them
 * from there; Aceptar writes four of the keys back. Aceptar checks nothing itself, so objComprobar
 * has to come first, and its question has to be answered in between.
 */
#include "output/opcionesimpresora.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "common/textosprograma.h"
#include "sibling/servidoraplicaciones.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kGrupo = u"F_IMPRESORA"_s;
const QString kSeccion = u"OPCIONES IMPRESION"_s;

// Texts of group "F_IMPRESORA".
enum Texto { kFechaIncorrecta = 1, kSobreescribir = 2, kCopiasCero = 3, kObligatorio = 4, kTituloImpresos = 5,
             kTituloInternet = 6 };

// Store key, KZR.INI key, default.
struct Recordado {
  QStringView parametro;
  QStringView clave;
  QStringView porDefecto;
};
// Cargar reads and Aceptar writes through this one table, so a row added here is both loaded and
// saved. FEC, FIN and IDI are not in it and last only as long as the object.
constexpr Recordado kRecordados[] = {
    {u"LOC", u"Localidad", u""}, {u"INT", u"Interesado", u"1"}, {u"ADM", u"Administracion", u"1"},
    {u"IMP", u"Impresora", u""}};

QString strFicheroKzr() { return strComponerRuta(strDirectorioWindows(), u"KZR.INI"_s); }

}  // namespace

OpcionesImpresora::OpcionesImpresora(ServidorAplicaciones* servidor) : servidor_(servidor) {
  parametros_ = {{u"LOC"_s, QString()}, {u"FEC"_s, QString()}, {u"INT"_s, u"1"_s}, {u"ADM"_s, u"1"_s},
                 {u"IMP"_s, QString()}, {u"FIN"_s, QString()}, {u"IDI"_s, QString()}};
}

QString OpcionesImpresora::strValorParametro(const QString& p_strParametro) {
  if (!parametros_.contains(p_strParametro)) {
    avisos_.append(
        Resultado::Fallo(strTextoPrograma(u"IMPRESION"_s, 5), strTextoPrograma(u"IMPRESION"_s, 6).arg(p_strParametro)));
    return {};
  }
  return parametros_.value(p_strParametro);
}

void OpcionesImpresora::strValorParametro(const QString& p_strParametro, const QString& valor) {
  if (!parametros_.contains(p_strParametro)) {
    avisos_.append(
        Resultado::Fallo(strTextoPrograma(u"IMPRESION"_s, 7), strTextoPrograma(u"IMPRESION"_s, 8).arg(p_strParametro)));
    return;
  }
  // operator[] would insert a missing key, so the test above is what keeps the set of keys as the
  // constructor made it.
  parametros_[p_strParametro] = valor;
}

// The exchange leaves an empty list behind, so each notice is handed over once.
QList<Resultado> OpcionesImpresora::colTomarAvisos() { return std::exchange(avisos_, {}); }

QString OpcionesImpresora::strIdiomaServidor() const { return strIdioma == u"E" ? u"EUS"_s : u"CAS"_s; }

QString OpcionesImpresora::strTexto(int numero) const {
  return servidor_ ? servidor_->strMensaje(kGrupo, numero, strIdiomaServidor()) : QString();
}

QString OpcionesImpresora::strTitulo() const { return strTexto(booImpresion ? kTituloImpresos : kTituloInternet); }

QString OpcionesImpresora::strDecripcionMes(qint32 p_lngMes) const {
  if (p_lngMes < 1 || p_lngMes > 12 || !servidor_) return {};
  return servidor_->strMensaje(u"MESES"_s, p_lngMes, strIdiomaServidor());
}

QDate OpcionesImpresora::datFecha(const QString& texto) {
  static const QRegularExpression forma(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"_s);
  const QRegularExpressionMatch m = forma.match(texto.trimmed());
  if (!m.hasMatch()) return {};
  // QDate takes year, month and day in that order. "31/2/2003" passes the pattern but makes an
  // invalid date, which objComprobar finds with isValid().
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

int OpcionesImpresora::intNumero(const QString& texto) {
  const QString t = texto.trimmed();
  // Only leading digits count: "12a" gives 12, "123456" gives 1234 and "abc" gives 0, as toInt()
  // of an empty string is 0. A minus sign is not a digit, so "-3" gives 0 and the result is never
  // negative.
  qsizetype fin = 0;
  while (fin < t.size() && t.at(fin).isDigit()) ++fin;
  // The box holds two characters; more digits than a count needs are not read.
  return t.left(std::min<qsizetype>(fin, 4)).toInt();
}

OpcionesImpresora::Controles OpcionesImpresora::Cargar(const ImpresorasOfrecidas& impresoras, const QDate& hoy) {
  // objComprobar takes these texts by position, 0 to 2, so their order matters. Before loading,
  // the list is empty and value() gives empty texts there.
  colMensajes = {strTexto(kFechaIncorrecta), strTexto(kSobreescribir), strTexto(kCopiasCero)};
  impresoras_ = impresoras.colNombres;
  parametros_[u"FEC"_s] = hoy.toString(u"dd/MM/yyyy"_s);
  // Loading replaces whatever the caller stored under these four keys, as the line above does for
  // FEC; FIN and IDI keep the caller's values.
  for (const Recordado& r : kRecordados)
    parametros_[r.parametro.toString()] =
        leerIni(strFicheroKzr(), kSeccion, r.clave.toString(), r.porDefecto.toString()).strValor;
  Controles actuales;
  // This index stands only when objMostrar does not find the remembered printer in impresoras_,
  // which must be filled by then.
  actuales.intImpresora = impresoras.intActual;
  return objMostrar(actuales);
}

OpcionesImpresora::Controles OpcionesImpresora::objMostrar(const Controles& actuales) const {
  Controles c = actuales;
  c.txtLocalidad = parametros_.value(u"LOC"_s);
  c.txtInteresado = parametros_.value(u"INT"_s);
  c.txtAdministracion = parametros_.value(u"ADM"_s);
  c.txtFecha = parametros_.value(u"FEC"_s);
  c.txtFichero = parametros_.value(u"FIN"_s);
  const int impresora = int(impresoras_.lastIndexOf(parametros_.value(u"IMP"_s)));
  if (impresora >= 0) c.intImpresora = impresora;
  c.booEuskera = parametros_.value(u"IDI"_s) == u"E";
  return c;
}

// The store receives normalised values: " bilbao " becomes "BILBAO", "2x" becomes "2" and an empty
// copy box becomes "0". The date and the path are only trimmed.
void OpcionesImpresora::Recoger(const Controles& c) {
  parametros_[u"LOC"_s] = c.txtLocalidad.trimmed().toUpper();
  parametros_[u"INT"_s] = QString::number(intNumero(c.txtInteresado));
  parametros_[u"ADM"_s] = QString::number(intNumero(c.txtAdministracion));
  parametros_[u"FEC"_s] = c.txtFecha.trimmed();
  parametros_[u"FIN"_s] = c.txtFichero.trimmed();
  parametros_[u"IMP"_s] = c.intImpresora >= 0 ? impresoras_.value(c.intImpresora) : QString();
  parametros_[u"IDI"_s] = c.booEuskera ? u"E"_s : u"C"_s;
}

OpcionesImpresora::Controles OpcionesImpresora::objSalirDeCaja(const Controles& controles) {
  Recoger(controles);
  // Showing the store again puts the normalised texts in the boxes.
  return objMostrar(controles);
}

OpcionesImpresora::Comprobacion OpcionesImpresora::objComprobar(const Controles& controles) {
  // Cleared first, so that a failed check after an earlier acceptance does not leave the flag set.
  booAceptarPulsado = false;
  Recoger(controles);
  auto falla = [](Caja caja, const QString& mensaje) { return Comprobacion{caja, mensaje, QString()}; };
  if (booImpresion) {
    if (parametros_.value(u"LOC"_s).isEmpty()) return falla(Caja::Localidad, strTexto(kObligatorio));
    if (parametros_.value(u"FEC"_s).isEmpty()) return falla(Caja::Fecha, strTexto(kObligatorio));
    if (!datFecha(parametros_.value(u"FEC"_s)).isValid()) return falla(Caja::Fecha, colMensajes.value(0));
    // Neither count can be negative, so the sum is 0 only when both are: 0 and 1 pass, 0 and 0 do
    // not.
    if (intNumero(parametros_.value(u"INT"_s)) + intNumero(parametros_.value(u"ADM"_s)) == 0)
      return falla(Caja::Interesado, colMensajes.value(2));
    return {};
  }
  if (parametros_.value(u"FIN"_s).isEmpty()) return falla(Caja::Fichero, strTexto(kObligatorio));
  // This is not a failure: the box stays Ninguna, so the caller must look at strPregunta as well
  // before it goes on to Aceptar.
  if (booExisteFichero(parametros_.value(u"FIN"_s))) return Comprobacion{Caja::Ninguna, QString(), colMensajes.value(1)};
  return {};
}

void OpcionesImpresora::Aceptar() {
  // The result of writing is not examined, nor a file that cannot be read:
  // acceptance goes on.
  for (const Recordado& r : kRecordados)
    escribirIni(strFicheroKzr(), kSeccion, r.clave.toString(), parametros_.value(r.parametro.toString()));
  booAceptarPulsado = true;
}

}  // namespace quelt
