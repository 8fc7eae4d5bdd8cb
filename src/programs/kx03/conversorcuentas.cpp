/*
 * Turns a file of account balances into a file of box totals, or prepares the user's account
 * table, as the parameter file asks. ejecutar picks the action; convertir loads the layout, which
 * cuts each line into fields, then the account tables, and only then the entry. Totals are
 * gathered in memory and written after the last line has been accepted, so a bad line leaves no
 * partial output. Failures go through fallar, which keeps the reason for strError and hands back
 * the code.
 */
#include "conversorcuentas.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "common/textoansi.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::kx03 {
namespace {

const QString kSeccion = u"PARAMETROS"_s;
const QString kSeccionTablas = u"TABLAS"_s;

// Stops before the last digit, so "00430" gives "430" and "000" gives "0".
QString sinCeros(const QString& digitos) {
  qsizetype i = 0;
  while (i + 1 < digitos.size() && digitos[i] == u'0') ++i;
  return digitos.mid(i);
}

const char kCabeceraUsuario[] =
    "# Your own account table for the accounting-plan import. Each row sends\n"
    "# the accounts that begin with CUENTA to the box PARTIDA of the model\n"
    "# MODELO (200, 200A, 200B or 201); SIGNO \"+\" keeps the balance as it is\n"
    "# (debit positive), \"-\" turns it round. A row here wins over the\n"
    "# program's own table (_PGC/KX03_CUENTAS.TXT) for the same account.\n"
    "# Separate the columns with a tab.\n"
    "MODELO\tCUENTA\tPARTIDA\tSIGNO\tDESCRIPCION\n";

}  // namespace

ConversorCuentas::Codigo ConversorCuentas::fallar(Codigo codigo, const QString& error) {
  error_ = error;
  return codigo;
}

// A path missing from TABLAS falls back to porDefecto; either one is then combined with the
// program folder.
QString ConversorCuentas::strRutaTabla(const QString& parametros, const QString& clave,
                                       const QString& porDefecto) const {
  return strComponerRuta(carpeta_, leerIni(parametros, kSeccionTablas, clave, porDefecto).strValor);
}

ConversorCuentas::Codigo ConversorCuentas::ejecutar(const QString& ficheroParametros) {
  error_.clear();
  if (!booExisteFichero(ficheroParametros))
    return fallar(kParametros, u"the parameter file does not exist: "_s + ficheroParametros);
  const QString accion = leerIni(ficheroParametros, kSeccion, u"Accion"_s, QString()).strValor.toUpper();
  if (accion == u"CONFIGURAR") return configurar(ficheroParametros);
  // A missing Accion reads as an empty text and ends here too.
  if (accion != u"CONVERTIR") return fallar(kParametros, u"unknown action: "_s + accion);
  return convertir(ficheroParametros, leerIni(ficheroParametros, kSeccion, u"Modelo"_s, QString()).strValor.toUpper());
}

ConversorCuentas::Codigo ConversorCuentas::configurar(const QString& parametros) {
  const QString usuario = strRutaTabla(parametros, u"Usuario"_s, u"_PGC\\KX03_USUARIO.TXT"_s);
  // An existing table is left alone, since it may hold the user's rows.
  if (!booExisteFichero(usuario)) {
    QSaveFile fichero(rutaNativa(usuario));
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(kCabeceraUsuario) < 0 || !fichero.commit())
      return fallar(kSalida, u"cannot write the user's table "_s + usuario);
  }
  if (!escribirIni(parametros, kSeccion, u"FicheroConfiguracion"_s, usuario).booEscrito)
    return fallar(kParametros, u"cannot write the parameter file"_s);
  return kHecho;
}

ConversorCuentas::Codigo ConversorCuentas::convertir(const QString& parametros, const QString& modelo) {
  const QString entrada = leerIni(parametros, kSeccion, u"FicheroEntrada"_s, QString()).strValor;
  const QString salida = leerIni(parametros, kSeccion, u"FicheroSalida"_s, QString()).strValor;
  if (entrada.isEmpty() || salida.isEmpty()) return fallar(kParametros, u"no entry or output file"_s);

  const QString formato = strComponerRuta(carpeta_, u"_TAB\\F_ENT_PGC.TXT"_s);
  if (!formato_.booCargarFormato(formato)) return fallar(kFormato, u"cannot load the layout "_s + formato);
  if (!tabla_.booCargar(rutaNativa(strRutaTabla(parametros, u"Cuentas"_s, u"_PGC\\KX03_CUENTAS.TXT"_s))))
    return fallar(kTablas, tabla_.errores().join(u'\n'));
  // The user's table is loaded second, after the program's, because its rows are meant to win for
  // the same account. It may be missing, but one that exists and does not load ends the run.
  const QString usuario = strRutaTabla(parametros, u"Usuario"_s, u"_PGC\\KX03_USUARIO.TXT"_s);
  if (booExisteFichero(usuario) && !tabla_.booCargar(rutaNativa(usuario)))
    return fallar(kTablas, tabla_.errores().join(u'\n'));
  // The model is the declaration's own: none is assumed. A model without
  // rows places no account, and every account is reported.
  if (!TablaCuentas::colModelos().contains(modelo)) return fallar(kModelo, u"unknown model '"_s + modelo + u"'"_s);

  QFile fichero(rutaNativa(entrada));
  if (!fichero.open(QIODevice::ReadOnly)) return fallar(kEntrada, u"cannot read "_s + entrada);
  QStringDecoder ansi("windows-1252");
  const QStringList lineas = QString(ansi.decode(fichero.readAll())).split(u'\n');

  QMap<qint64, qint64> cajas;  // box -> cents, in box order
  QStringList sinCaja;         // the "N03" lines
  // Blank lines are skipped but still counted, so the reported number matches the file.
  for (int n = 0; n < lineas.size(); ++n) {
    QString linea = lineas[n].toUpper();
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty()) continue;
    const QString donde = u"line %1: "_s.arg(n + 1);
    if (formato_.strTipoLinea(linea) != u"A03") return fallar(kEntrada, donde + u"not an account line"_s);
    const QString cuenta = formato_.strLeerCampo(linea, u"PARTIDA"_s, u"A03"_s).trimmed();
    const QString signo = formato_.strLeerCampo(linea, u"SIGNO"_s, u"A03"_s).trimmed();
    const QString valor = formato_.strLeerCampo(linea, u"VALOR"_s, u"A03"_s).trimmed();
    // Blank SIGNO and VALOR are accepted: they stand for plus and for zero in the sum below.
    if (!booSoloDigitos(cuenta) || (!valor.isEmpty() && !booSoloDigitos(valor)) ||
        (!signo.isEmpty() && signo != u"+" && signo != u"-"))
      return fallar(kEntrada, donde + u"damaged account line"_s);
    // SIGNO "-" with VALOR 12345 gives -12345; if the account's destination inverts it, the box
    // receives +12345.
    const qint64 centimos = (signo == u"-" ? -1 : 1) * valor.toLongLong();
    DestinoCuenta destino;
    if (!tabla_.booBuscar(modelo, sinCeros(cuenta), destino)) {
      // The line keeps the account's own fields: it is cut to the A03 length and only its first
      // three characters change.
      sinCaja.append(linea.left(formato_.objRegistro(u"A03"_s)->intLongitud).replace(0, 3, u"N03"_s));
      continue;
    }
    cajas[destino.partida] += destino.invertir ? -centimos : centimos;
  }

  QStringList escritas;
  // QMap walks its keys in ascending order, so box 9 comes before box 10. A box whose accounts
  // cancel out, such as 500 and -500, still gets a line, with VALOR 0 and no minus sign.
  for (auto it = cajas.cbegin(); it != cajas.cend(); ++it) {
    QString linea = formato_.strNuevaLinea(u"A03"_s);
    if (!formato_.booEscribirCampo(linea, QString::number(it.key()), u"PARTIDA"_s, u"A03"_s) ||
        !formato_.booEscribirCampo(linea, it.value() < 0 ? u"-"_s : QString(), u"SIGNO"_s, u"A03"_s) ||
        !formato_.booEscribirCampo(linea, QString::number(qAbs(it.value())), u"VALOR"_s, u"A03"_s))
      return fallar(kSalida, u"box %1: the amount does not fit its field"_s.arg(it.key()));
    escritas.append(linea);
  }
  escritas.append(sinCaja);
  // QSaveFile replaces the target only on commit, so a failed write leaves any earlier output
  // untouched.
  QSaveFile destino(rutaNativa(salida));
  QByteArray bytes;
  for (const QString& l : escritas) bytes += bytesAnsi(l) + "\r\n";
  if (!destino.open(QIODevice::WriteOnly) || destino.write(bytes) != bytes.size() || !destino.commit())
    return fallar(kSalida, u"cannot write "_s + salida);
  // Written last, so that FicheroObtenido is set only once the output is in place.
  if (!escribirIni(parametros, kSeccion, u"FicheroObtenido"_s, salida).booEscrito)
    return fallar(kParametros, u"cannot write the parameter file"_s);
  return kHecho;
}

}  // namespace quelt::kx03
