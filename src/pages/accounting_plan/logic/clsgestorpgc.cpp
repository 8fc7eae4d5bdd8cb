/*
 * Reads account files by their line types, has an external converter turn a company's accounts
 * into declaration boxes, and writes those boxes into the declaration. booInicializar must load
 * the line layout before files are read. booCargarDatos fills a company's PARTIDAS_PGC,
 * booConvertirPGC_SOC sends those lines to the converter through temporary files and stores
 * PARTIDAS_SOC and PARTIDAS_NO, and booImportar takes the former. Notices gather in avisos_, which
 * conversion and import each clear at their start, so they must be shown in between.
 */
#include "pages/accounting_plan/logic/clsgestorpgc.h"

#include "common/importes.h"
#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/textoansi.h"
#include "output/print_engine/iimpresion.h"
#include "pages/accounting_plan/logic/entornopgc.h"
#include "sibling/definicionregistro.h"
#include "sibling/ficherostemporales.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kEmpresa = u"PGC_EMPRESA"_s;
const QString kPartida = u"PGC_PARTIDA"_s;
const QString kGrupo = u"PGC"_s;
const QString kParametros = u"PARAMETROS"_s;

// Messages of group PGC.
enum : int {
  kFormato = 20,
  kEntrada = 21,
  kComando = 22,
  kConversion = 23,
  kSinRegistro = 24,
  kSinCampo = 25,
  kCuentaSinCasilla = 27,
  kCasillaSinLugar = 28,
  kIlegible = 29,
};

}  // namespace

clsGestorPGC::clsGestorPGC(EntornoPGC& entorno) : entorno_(entorno) {}

QString clsGestorPGC::strMensaje(int numero) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  return servidor ? servidor->strMensaje(kGrupo, numero) : QString();
}

QString clsGestorPGC::strModelo() const {
  const RegistroPtr raiz = entorno_.objRegistroRaiz();
  return raiz ? raiz->strValor(u"MODELO"_s).trimmed().toUpper() : QString();
}

RegistroPtr clsGestorPGC::objNuevo(const QString& definicion) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  const DefRegistroPtr def = servidor ? servidor->objDefRegistro(definicion, 0, u"DefRegistros"_s) : nullptr;
  return def ? def->objNuevoRegistro() : nullptr;
}

ListaPtr clsGestorPGC::objNuevaLista(const QString& definicion) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  const DefRegistroPtr def = servidor ? servidor->objDefRegistro(definicion, 0, u"DefRegistros"_s) : nullptr;
  return def ? def->objNuevaLista() : nullptr;
}

// A company gets three separate empty lists: its accounts, the converted boxes and the accounts
// without a box. Loading skips the accounts when PARTIDAS_PGC is null, so the lists are attached
// at once.
RegistroPtr clsGestorPGC::objNuevaEmpresa() const {
  const RegistroPtr empresa = objNuevo(kEmpresa);
  if (!empresa) return nullptr;
  for (const QString& lista : {u"PARTIDAS_PGC"_s, u"PARTIDAS_SOC"_s, u"PARTIDAS_NO"_s})
    empresa->objLista(lista, objNuevaLista(kPartida));
  return empresa;
}

bool clsGestorPGC::booInicializar() {
  const QString ruta = strComponerRuta(entorno_.strCarpetaPrograma(), u"\\_TAB\\F_ENT_PGC.TXT"_s);
  if (formato_.booCargarFormato(ruta)) return true;
  informar(QString(), strMensaje(kFormato) + u"\r\n"_s + ruta);
  return false;
}

// One reader for three uses: collecting companies, loading one company's accounts, and loading
// converted boxes. Null arguments switch the parts off. It returns false when the file cannot be
// opened or no company list can be made, not for lines it does not recognise.
bool clsGestorPGC::booCargarDatos(const QString& p_strFichero, const ListaPtr& p_colEmpresas,
                                  const RegistroPtr& p_objEmpresa, const ListaPtr& p_colPartidasSOC) {
  // A scratch list stands in when the caller wants no companies, because the P01 lines are still
  // needed to tell whose accounts follow.
  const ListaPtr empresas = p_colEmpresas ? p_colEmpresas : objNuevaLista(kEmpresa);
  QFile fichero(rutaNativa(p_strFichero));
  if (!empresas || !fichero.open(QIODevice::ReadOnly)) {
    informar(u"booCargarDatos PGC"_s, strMensaje(kIlegible).arg(p_strFichero));
    return false;
  }
  QStringDecoder ansi("windows-1252");
  const QStringList lineas = QString(ansi.decode(fichero.readAll())).split(u'\n');
  const ListaPtr propias = p_objEmpresa ? p_objEmpresa->objLista(u"PARTIDAS_PGC"_s) : nullptr;
  bool suya = false;
  for (QString linea : lineas) {
    // Splitting at the line feed leaves a carriage return on files with CRLF endings; it would
    // otherwise end up in REGISTRO and be doubled when the converter's input is written.
    if (linea.endsWith(u'\r')) linea.chop(1);
    linea = linea.toUpper();
    // A company without a NIF owns the accounts whatever header precedes them; this is tested on
    // each line, so it also overrides the value set by a P01 line.
    if (p_objEmpresa && p_objEmpresa->strValor(u"NIF"_s).isEmpty()) suya = true;
    if (linea.trimmed().isEmpty()) continue;
    const QString tipo = formato_.strTipoLinea(linea);
    if (tipo == u"P01") {
      CargarEmpresa(linea, empresas);
      // The header just inserted is read back from the last position. With companies A and B in
      // the file and B chosen, A's line sets suya to false and its A03 lines are passed over, then
      // B's line sets it to true and its A03 lines are kept.
      suya = p_objEmpresa && empresas->lngNumElementos() > 0 &&
             p_objEmpresa->strValor(u"NIF"_s) == empresas->strValor(empresas->lngNumElementos(), u"NIF"_s);
    } else if (tipo == u"A03") {
      if (p_colPartidasSOC) CargarPartida(linea, p_colPartidasSOC, true);
      if (suya && propias) CargarPartida(linea, propias, false);
    }
  }
  return true;
}

void clsGestorPGC::CargarEmpresa(const QString& linea, const ListaPtr& empresas) {
  if (linea.isEmpty()) return;
  const RegistroPtr empresa = objNuevaEmpresa();
  if (!empresa) return;
  for (const QString& campo : {u"NIF"_s, u"RAZON_SOCIAL"_s})
    empresa->strValor(campo, formato_.strLeerCampo(linea, campo, u"P01"_s).trimmed().toUpper());
  empresas->Insertar(0, empresa);
}

// Turns one line into an entry and adds it to the list even when its number, amount or box cannot
// be resolved; the line itself is kept in REGISTRO for the converter.
void clsGestorPGC::CargarPartida(const QString& linea, const ListaPtr& lista, bool conCasilla) {
  const RegistroPtr partida = objNuevo(kPartida);
  if (!partida) return;
  const QString tipo = formato_.strTipoLinea(linea);
  bool numero = false;
  const qint64 cuenta = formato_.strLeerCampo(linea, u"PARTIDA"_s, tipo).trimmed().toLongLong(&numero);
  if (numero) partida->lngValor(u"NUMERO"_s, cuenta);
  const QString signo = formato_.strLeerCampo(linea, u"SIGNO"_s, tipo);
  const QString valor = formato_.strLeerCampo(linea, u"VALOR"_s, tipo);
  partida->strValor(u"SIGNO"_s, signo);
  partida->strValor(u"VALOR"_s, valor);
  partida->strValor(u"REGISTRO"_s, linea);
  bool esNumero = false;
  const qint64 centimos = valor.trimmed().toLongLong(&esNumero);
  const Moneda importe = Moneda::desdeCentimos(esNumero ? centimos : 0);
  // The amount is in cents with its sign apart: VALOR "00012345" with SIGNO "-" gives -123.45. A
  // value that is not a number counts as 0.
  partida->curValor(u"IMPORTE"_s, signo == u"-" ? -importe : importe);
  if (conCasilla) {
    iImpresion* impresion = entorno_.objGesImpresion();
    // OBJETO and PROPIEDAD come from the master record and tell booImportar which record and field
    // to fill. Without a readable number no lookup is made, and the entry ends up as a notice.
    const RegistroPtr maestro =
        impresion && numero ? impresion->objDatoMaestro_PorPartida(strModelo(), static_cast<qint32>(cuenta)) : nullptr;
    ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
    const bool castellano = !servidor || servidor->strIdioma() == u"CAS";
    if (maestro) {
      partida->strValor(u"DESCRIPCION"_s, maestro->strValor(castellano ? u"DES_CAS"_s : u"DES_EUS"_s));
      partida->lngValor(u"CONTADOR"_s, maestro->lngValor(u"CONTADOR"_s));
      partida->strValor(u"OBJETO"_s, maestro->strValor(u"NOMBRE"_s));
      partida->strValor(u"PROPIEDAD"_s, maestro->strValor(u"CAMPO"_s));
    } else {
      avisos_.append(strMensaje(kCasillaSinLugar)
                         .arg(formato_.strLeerCampo(linea, u"PARTIDA"_s, tipo).trimmed(), strModelo(),
                              strCurrencyVAL_PAN(partida->curValor(u"IMPORTE"_s))));
    }
  }
  lista->Insertar(0, partida);
}

bool clsGestorPGC::booLeerLineas(const QString& fichero, const QString& tipo, const ListaPtr& lista) {
  QFile f(rutaNativa(fichero));
  if (!lista || !f.open(QIODevice::ReadOnly)) return false;
  QStringDecoder ansi("windows-1252");
  for (QString linea : QString(ansi.decode(f.readAll())).split(u'\n')) {
    if (linea.endsWith(u'\r')) linea.chop(1);
    linea = linea.toUpper();
    if (formato_.strTipoLinea(linea) == tipo) CargarPartida(linea, lista, false);
  }
  return true;
}

// A null company means the converter is opened to configure its table; otherwise it converts that
// company's accounts. The steps run in order while fallo is false, and deletion of the temporary
// files comes at the end either way. Accounts without a box give notices, not a failure.
bool clsGestorPGC::booConvertirPGC_SOC(const RegistroPtr& p_objEmpresa) {
  avisos_.clear();
  const bool configuracion = !p_objEmpresa;
  const QString carpeta = entorno_.strCarpetaPrograma();
  QStringList temporales;
  {
    FicherosTemporales servicio;
    for (int i = 0; i < 3; ++i) temporales.append(servicio.strNombreTemporal(QString(), u"KZR"_s));
  }
  const QString parametros = temporales[0];
  const QString entrada = temporales[1];
  const QString salida = temporales[2];
  bool fallo = temporales.contains(QString());
  if (!fallo) {
    // The converter's settings are written into a temporary copy, so the installed KX03.INI keeps
    // its contents.
    const Resultado copia = booCopiarFichero(strComponerRuta(carpeta, u"_PGC\\KX03.INI"_s), parametros);
    fallo = !mostrar(copia);
  }
  if (!fallo && !configuracion) {
    QByteArray bytes;
    const ListaPtr cuentas = p_objEmpresa->objLista(u"PARTIDAS_PGC"_s);
    for (qint32 i = 1; cuentas && i <= cuentas->lngNumElementos(); ++i)
      bytes += bytesAnsi(cuentas->strValor(i, u"REGISTRO"_s)) + "\r\n";
    QSaveFile fichero(rutaNativa(entrada));
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() || !fichero.commit()) {
      informar(kGrupo, strMensaje(kEntrada));
      fallo = true;
    }
  }
  if (!fallo) {
    ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
    const bool castellano = !servidor || servidor->strIdioma() == u"CAS";
    // The converter gets the declaration's own model: the boxes of models
    // 200A and 200B are not those of model 200.
    const QList<std::pair<QString, QString>> claves{
        {u"Idioma"_s, castellano ? u"C"_s : u"E"_s},
        {u"Modelo"_s, strModelo()},
        {u"Accion"_s, configuracion ? u"CONFIGURAR"_s : u"CONVERTIR"_s},
        {u"FicheroEntrada"_s, entrada},
        {u"FicheroSalida"_s, salida},
        {u"FicheroObtenido"_s, QString()},
    };
    // The first key that cannot be written stops the rest. FicheroObtenido is written empty, so a
    // value found there later comes from the converter and not from the copied settings.
    for (const auto& [clave, valor] : claves)
      if (!fallo) fallo = !EscribirIni(parametros, kParametros, clave, valor);
  }
  if (!fallo) {
    const QString programa = strComponerRuta(carpeta, u"\\_PGC\\KX03.EXE"_s);
    // The converter answers through the same INI file, which is read straight after this call, so
    // the program must have finished when the call returns.
    if (!entorno_.booLanzarProceso(programa, {parametros})) {
      informar(QString(), strMensaje(kComando) + programa + u' ' + parametros);
      fallo = true;
    } else if (configuracion) {
      const QString tabla = strLeerIni(parametros, kParametros, u"FicheroConfiguracion"_s, QString());
      if (!tabla.isEmpty() && booExisteFichero(tabla)) entorno_.AbrirDocumento(tabla);
    } else {
      const QString obtenido = strLeerIni(parametros, kParametros, u"FicheroObtenido"_s, QString());
      const ListaPtr partidas = objNuevaLista(kPartida);
      const ListaPtr sinCasilla = objNuevaLista(kPartida);
      if (obtenido.isEmpty() || !booExisteFichero(obtenido) || !partidas || !sinCasilla) {
        informar(kGrupo, strMensaje(kConversion));
        fallo = true;
      } else {
        booCargarDatos(obtenido, nullptr, nullptr, partidas);
        booLeerLineas(obtenido, u"N03"_s, sinCasilla);
        for (qint32 i = 1; i <= sinCasilla->lngNumElementos(); ++i)
          avisos_.append(strMensaje(kCuentaSinCasilla)
                             .arg(QString::number(sinCasilla->lngValor(i, u"NUMERO"_s)),
                                  strCurrencyVAL_PAN(sinCasilla->curValor(i, u"IMPORTE"_s))));
        // Stored once the result has been read, so a failed conversion leaves the company's
        // earlier lists as they were.
        p_objEmpresa->objLista(u"PARTIDAS_SOC"_s, partidas);
        p_objEmpresa->objLista(u"PARTIDAS_NO"_s, sinCasilla);
      }
    }
  }
  BorrarFicherosTemporales(temporales);
  return !fallo;
}

// A missing record gives a notice and does not count as a failure; a refused field shows a message
// and does. Both let the loop go on. With three boxes, one lacking its record and one refused, one
// amount goes in and the result is false.
bool clsGestorPGC::booImportar(const ListaPtr& p_Partidas) {
  avisos_.clear();
  const RegistroPtr raiz = entorno_.objRegistroRaiz();
  bool fallo = false;
  for (qint32 i = 1; p_Partidas && i <= p_Partidas->lngNumElementos(); ++i) {
    const QString objeto = p_Partidas->strValor(i, u"OBJETO"_s);
    const QString propiedad = p_Partidas->strValor(i, u"PROPIEDAD"_s);
    const RegistroPtr registro = raiz && !objeto.isEmpty() ? RegistroDatos::objRegistroDeclaracion(raiz, objeto) : nullptr;
    if (!registro) {
      // Said in the report, not in a box of its own: the others still go in.
      avisos_.append(objeto.isEmpty()
                         ? strMensaje(kCasillaSinLugar)
                               .arg(QString::number(p_Partidas->lngValor(i, u"NUMERO"_s)), strModelo(),
                                    strCurrencyVAL_PAN(p_Partidas->curValor(i, u"IMPORTE"_s)))
                         : strMensaje(kSinRegistro).arg(objeto));
      continue;
    }
    if (!registro->curValor(propiedad, p_Partidas->curValor(i, u"IMPORTE"_s))) {
      informar(QString(), strMensaje(kSinCampo).arg(propiedad, objeto));
      fallo = true;
    }
  }
  return !fallo;
}

void clsGestorPGC::Configurar() { booConvertirPGC_SOC(nullptr); }

void clsGestorPGC::BorrarFicherosTemporales(QStringList& rutas) {
  while (!rutas.isEmpty()) {
    const QString ruta = rutas.takeFirst();
    if (!ruta.isEmpty()) booBorrarFichero(ruta);
  }
}

}  // namespace quelt
