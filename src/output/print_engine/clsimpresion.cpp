/*
 * Loads the print masters from the definitions database, answers look-ups on them, and turns a
 * declaration into a print-data file. Loading fills lists of rows together with hashes that hold
 * row positions starting at 1, so a list and its hash must always come from the same load.
 * booGenerarFicheroImpresion makes sure the masters are there, then walks colOrdenRegistros and
 * hands each step to a clsImpresion02, which shares the open file, the messages and the
 * booOverFlow_ flag with this class. Separately, booLanzarModuloImpresion runs a printing program
 * and judges the result by the error log it leaves.
 */
#include "output/print_engine/clsimpresion.h"

#include "common/abridorprogramas.h"
#include "common/ayudasformulario.h"
#include "common/clavetexto.h"
#include "common/importes.h"
#include "common/procesoexterno.h"
#include "common/rutas.h"
#include "output/print_engine/camposimpresion.h"
#include "output/print_engine/clsimpresion02.h"
#include "output/print_engine/mensajesimpresion.h"
#include "output/print_engine/registroerrores.h"
#include "sibling/consultabd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestorficheros.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// booCargarMaestros loads these keys in this order, and booComprobar queries the first. The known
// models in objClaveModelo must map to keys listed here, or their boxes are not found.
const QStringList kMaestros{u"200N"_s, u"200B"_s, u"200A"_s, u"201"_s};
// Form and declaration type joined by "_", the same key that booGenerable builds.
const QStringList kConjuntos{u"200_N"_s, u"200_B"_s, u"200_A"_s, u"201_N"_s};
// The largest qint16. The hashes store row positions in that type, so a longer list would wrap to
// wrong or negative rows. The same limit is applied to box numbers in booGenerarRegistrosA03.
constexpr qint32 kMaximoFilas = 32767;

// A whole number read from the leading numeric part of a text with "." as
// the decimal point, rounded to the nearest, halves to the even one.
qint64 lngRedondeoPar(const QString& texto) {
  // Takes an optional sign, then digits and points, and stops at the first other character: "12.5
  // x" is read as 12.5 and gives 12, "13.5" gives 14, and "7,9" gives 7.
  const QString t = texto.trimmed();
  qsizetype fin = 0;
  if (fin < t.size() && (t.at(fin) == u'-' || t.at(fin) == u'+')) ++fin;
  while (fin < t.size() && (t.at(fin).isDigit() || t.at(fin) == u'.')) ++fin;
  bool bien = false;
  const double numero = t.left(fin).toDouble(&bien);
  // Text with no number in front, or with two points such as "1.234.5", does not convert and
  // counts as 0. The tie to even comes from nearbyint under the default rounding mode.
  return bien ? static_cast<qint64>(std::nearbyint(numero)) : 0;
}

}  // namespace

// The order here is the order of the records in the print-data file. Each step gives the record
// type, the name of its source in the declaration before translation, and whether the source is a
// list. A type may come back with another source, as A101 does for its five lists, and a source
// may serve two types, as DETALLE_DI does for A102 and A103.
const QList<PasoImpresion>& colOrdenRegistros() {
  static const QList<PasoImpresion> orden{
      {u"A01"_s, {}, false},
      {u"A02"_s, u"REP_LEGALES"_s, false},
      {u"A03"_s, {}, false},
      {u"A042A1"_s, u"REL_ADM_LST"_s},
      {u"A042B1"_s, u"REL_PAR_DEC_LST"_s},
      {u"A042B2"_s, u"REL_PAR_OTR_LST"_s},
      {u"A044E1"_s, u"SOCIOS_LST"_s},
      {u"A05"_s, u"REL_EST_LST"_s},
      {u"A063C1"_s, u"OP_PARA_FISC_LST"_s},
      {u"A063C2"_s, u"TEN_VAL_PARA_FISC_LST"_s},
      {u"A07170"_s, u"DESAFECTACION_INV_LST"_s},
      {u"A07172"_s, u"REG_ESP_SOC_ABS_ESC_LST"_s},
      {u"A07173"_s, u"DED_BAS_IMP_NEG_ANT_LST"_s},
      {u"A07174"_s, u"REG_ESP_TRAN_FIS_LST"_s},
      {u"A08S"_s, u"REL_EMP"_s},
      {u"A09INCPB"_s, u"INC_PER_DESC_G"_s, false},
      {u"A09OTCOR"_s, u"OTRAS_CORR_G"_s, false},
      {u"A09OBSER"_s, {}, false},
      {u"A101"_s, u"DETALLE_CB"_s},
      {u"A101"_s, u"DETALLE_CB_GR1"_s},
      {u"A101"_s, u"DETALLE_CB_GR2"_s},
      {u"A101"_s, u"DETALLE_CB_GR3"_s},
      {u"A101"_s, u"DETALLE_CB_GR4"_s},
      {u"A102"_s, u"DETALLE_DI"_s},
      {u"A103"_s, u"DETALLE_DI"_s},
      {u"A104"_s, u"DETALLE_DCL"_s},
      {u"A105"_s, u"DETALLE_DSL"_s},
      {u"A106"_s, u"DETALLE_FCL"_s},
      {u"A107"_s, u"DETALLE_FSL"_s},
      {u"A111"_s, u"VOLUMEN_OPER_LSTG_G"_s},
      {u"A112"_s, u"VOLUMEN_OPER_LSTNR_G"_s},
  };
  return orden;
}

clsImpresion::clsImpresion(ServidorAplicaciones& servidor, GestorFicheros& formato)
    : servidor_(servidor), formato_(formato), mensajes_(servidor) {}

clsImpresion::~clsImpresion() = default;

// Splits a model code after trimming and upper-casing it, so " 200b " gives form "200", type "B"
// and master "200B". Plain "200" has the master "200N", whereas "201" keeps its own code as master
// key.
clsImpresion::ClaveModelo clsImpresion::objClaveModelo(const QString& modelo) {
  const QString m = modelo.trimmed().toUpper();
  if (m == u"200") return {u"200"_s, u"N"_s, u"200N"_s};
  if (m == u"200A") return {u"200"_s, u"A"_s, u"200A"_s};
  if (m == u"200B") return {u"200"_s, u"B"_s, u"200B"_s};
  if (m == u"201") return {u"201"_s, u"N"_s, u"201"_s};
  // Any other code is its own master key, which no master has.
  return {m, u"N"_s, m};
}

// Only the row with counter 1580 is moved: to section 230 for model 200B and 290 for 200A. For 200
// and 201 it falls through to the section stored in the row.
QString clsImpresion::strApartadoImpreso(const ClaveModelo& modelo, const RegistroDatos& fila) {
  // This box stands in another section of the forms of credit and
  // insurance institutions.
  if (fila.lngValor(u"CONTADOR"_s) == 1580 && modelo.forma == u"200") {
    if (modelo.tipo == u"B") return u"230"_s;
    if (modelo.tipo == u"A") return u"290"_s;
  }
  return fila.strValor(u"APARTADO"_s);
}

// A name without a translation comes back trimmed but otherwise unchanged, so the table needs rows
// only for names that differ.
QString clsImpresion::strTraduccion(const QString& nombre) const {
  return colTraducciones_.value(nombre.trimmed().toUpper(), nombre.trimmed());
}

// A missing query or record definition gives false before the database is touched; only a failed
// read adds the reader's own message.
bool clsImpresion::booListaLegible(const QString& registro, const std::optional<ConsultaBD>& consulta) {
  if (!consulta || !servidor_.objDefRegistro(registro, 0, u"DefRegistros"_s)) return false;
  if (servidor_.objBDLectura().booListaLegible(*consulta)) return true;
  mensajes_.AgregarResultado(servidor_.objBDLectura().objUltimoFallo());
  return false;
}

// The new list is put in lista before it is read, so after a false result the caller may hold a
// list that is incomplete or too long. The result must be checked before the rows are indexed.
bool clsImpresion::booCargarLista(ListaPtr& lista, const QString& registro, const ConsultaBD& consulta,
                                  const QString& titulo) {
  const DefRegistroPtr definicion = servidor_.objDefRegistro(registro, 0, u"DefRegistros"_s);
  if (!definicion) return false;
  lista = definicion->objNuevaLista();
  if (!servidor_.objBDLectura().CargarLista(*lista, consulta)) {
    mensajes_.AgregarResultado(servidor_.objBDLectura().objUltimoFallo());
    return false;
  }
  // Row positions are 16-bit numbers.
  if (lista->lngNumElementos() > kMaximoFilas) {
    mensajes_.Agregar(titulo, 22, {consulta.strTabla()});
    return false;
  }
  return true;
}

std::optional<ConsultaBD> clsImpresion::objConsultaApartados() {
  const DefAccesoPtr acceso = servidor_.objDefAccesoBD(u"APARTADOSPDF"_s, u"DefAccesoBD"_s);
  if (!acceso) return std::nullopt;
  ConsultaBD consulta = acceso->objConsulta();
  consulta.Inicializar(1);
  // Rows whose MODELO is "-" are left out: the filter is added first and its operator is then
  // changed to "different from".
  consulta.AgregarFiltro(u"MODELO"_s, u"-"_s);
  consulta.EstablecerOperador(u"MODELO"_s, ConsultaBD::Distinto);
  return consulta;
}

std::optional<ConsultaBD> clsImpresion::objConsultaTraducciones() {
  const DefAccesoPtr acceso = servidor_.objDefAccesoBD(u"TRADUCCION_REGISTROS"_s, u"DefAccesoBD"_s);
  if (!acceso) return std::nullopt;
  return acceso->objConsulta();
}

// Spreads each row over the sets it applies to. A row with MODELO "200" and TIPO "*" at position 7
// puts 7 in 200_N, 200_B and 200_A; MODELO "*" puts it in 200_N and 201_N whatever its TIPO says.
// Faulty rows do not stop the loop, so one load reports them all and returns false at the end.
bool clsImpresion::booCargarApartados() {
  const QString titulo = u"booCargarApartados"_s;
  lstApartados_.reset();
  colApartadosModelo_.clear();
  // The four sets exist even when no row fills them. booGenerable can then tell a known form
  // without that section, a plain no, from an unknown form, which earns a message.
  for (const QString& c : kConjuntos) colApartadosModelo_.insert(c, {});
  const std::optional<ConsultaBD> consulta = objConsultaApartados();
  if (!consulta || !booCargarLista(lstApartados_, u"APARTADO_PDF"_s, *consulta, titulo)) return false;
  bool bien = true;
  for (qint32 i = 1; i <= lstApartados_->lngNumElementos(); ++i) {
    const QString m = lstApartados_->strValor(i, u"MODELO"_s).trimmed().toUpper();
    QString t = lstApartados_->strValor(i, u"TIPO"_s).trimmed().toUpper();
    const QString a = lstApartados_->strValor(i, u"APARTADO"_s);
    QStringList formas;
    // A row with any other MODELO leaves formas empty and is passed over without a message.
    if (m == u"200" || m == u"201") formas << m;
    else if (m == u"*") {
      formas << u"200"_s << u"201"_s;
      t = u"N"_s;
    }
    for (const QString& f : std::as_const(formas)) {
      // Form 201 has type N only, so the row's own TIPO is not looked at.
      if (f == u"201") t = u"N"_s;
      QStringList tipos;
      if (t == u"N" || t == u"A" || t == u"B") tipos << t;
      else if (t == u"*") tipos << u"N"_s << u"B"_s << u"A"_s;
      else {
        mensajes_.Agregar(QString(), 6, {f, t});
        bien = false;
        continue;
      }
      const QString claveApartado = claveTexto(a);
      for (const QString& tipo : std::as_const(tipos)) {
        QHash<QString, qint16>& conjunto = colApartadosModelo_[f + u'_' + tipo];
        // The first row keeps the place. A wildcard can cause the clash too: a "*" row and a "201"
        // row for the same section meet in 201_N.
        if (conjunto.contains(claveApartado)) {
          mensajes_.Agregar(titulo, 21, {a, f, tipo});
          bien = false;
          continue;
        }
        conjunto.insert(claveApartado, static_cast<qint16>(i));
      }
    }
  }
  return bien;
}

std::optional<ConsultaBD> clsImpresion::objConsultaPartidas() {
  const DefAccesoPtr acceso = servidor_.objDefAccesoBD(u"PARTIDAS_MAESTRO"_s, u"DefAccesoBD"_s);
  if (!acceso) return std::nullopt;
  return acceso->objConsulta();
}

// The rows of one master key, ordered by section and then by box number. Both the counter index of
// booAgregarMaestro and the order of the A03 records rest on this ordering.
std::optional<ConsultaBD> clsImpresion::objConsultaMaestro(const QString& clave) {
  const DefAccesoPtr acceso = servidor_.objDefAccesoBD(u"LST_MAESTRO"_s, u"DefAccesoBD"_s);
  if (!acceso) return std::nullopt;
  ConsultaBD consulta = acceso->objConsulta();
  consulta.Inicializar(1);
  consulta.AgregarFiltro(u"MODELO"_s, clave);
  consulta.AgregarOrden(u"APARTADO"_s, true);
  consulta.AgregarOrden(u"PARTIDA"_s, true);
  return consulta;
}

// Indexes the rows twice, by counter and by declaration type with box number. Repeats are reported
// and the loop goes on, so every repeat is told before the load fails.
bool clsImpresion::booCargarPartidas() {
  const QString titulo = u"booCargarPartidas"_s;
  lstPartidas_.reset();
  colPartidasContador_.clear();
  colPartidasNumero_.clear();
  const std::optional<ConsultaBD> consulta = objConsultaPartidas();
  if (!consulta || !booCargarLista(lstPartidas_, u"PARTIDA_MAESTRO"_s, *consulta, titulo)) return false;
  bool bien = true;
  for (qint32 i = 1; i <= lstPartidas_->lngNumElementos(); ++i) {
    const QString contador = QString::number(lstPartidas_->lngValor(i, u"CONTADOR"_s));
    if (colPartidasContador_.contains(contador)) {
      mensajes_.Agregar(titulo, 18, {contador});
      bien = false;
    } else {
      colPartidasContador_.insert(contador, static_cast<qint16>(i));
    }
    const qint64 partida = lstPartidas_->lngValor(i, u"PARTIDA"_s);
    // A row without a positive box number is kept under its counter only, so several such rows of
    // one type do not clash.
    if (partida < 1) continue;
    const QString tipo = lstPartidas_->strValor(i, u"TIPODECLARACION"_s).trimmed().toUpper();
    // Type "N" and box 501 give "N_501", the key objDatoMaestro_PorPartida looks up. The number
    // need be unique only within its type. Models 200 and 201 both have type N and so share these
    // entries.
    const QString clave = tipo + u'_' + QString::number(partida);
    if (colPartidasNumero_.contains(clave)) {
      mensajes_.Agregar(titulo, 19, {QString::number(partida), tipo});
      bien = false;
    } else {
      colPartidasNumero_.insert(clave, static_cast<qint16>(i));
    }
  }
  return bien;
}

bool clsImpresion::booAgregarMaestro(const QString& clave) {
  const std::optional<ConsultaBD> consulta = objConsultaMaestro(clave);
  ListaPtr lista;
  // On failure nothing is stored for the key, so later look-ups find it absent instead of half
  // filled.
  if (!consulta || !booCargarLista(lista, u"LST_MAESTRO"_s, *consulta, u"booAgregarMaestro"_s)) return false;
  // The first row of a counter, in section and box order, answers the
  // counter's look-ups; every row stays in the list.
  QHash<QString, qint16> indice;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i) {
    const QString c = QString::number(lista->lngValor(i, u"CONTADOR"_s));
    if (!indice.contains(c)) indice.insert(c, static_cast<qint16>(i));
  }
  // Index and rows go in together under the same upper-cased key. objMaestroContador tests only
  // the index and then uses the list, so one without the other would break it.
  colIndicesMaestros_.insert(clave.toUpper(), indice);
  maestros_.insert(clave.toUpper(), lista);
  return true;
}

// Stops at the first repeated name, unlike the section and box loads; the translations read before
// it stay in place. Only the key is upper-cased, the translated name keeps its letter case.
bool clsImpresion::booCargarTraducciones() {
  colTraducciones_.clear();
  const std::optional<ConsultaBD> consulta = objConsultaTraducciones();
  ListaPtr lista;
  if (!consulta || !booCargarLista(lista, u"TRADUCCION_REGISTROS"_s, *consulta, u"booCargarTraducciones"_s))
    return false;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i) {
    const QString definicion = lista->strValor(i, u"DEFINICION"_s).trimmed();
    if (colTraducciones_.contains(definicion.toUpper())) {
      mensajes_.Agregar(u"booCargarTraducciones"_s, 20, {definicion});
      return false;
    }
    colTraducciones_.insert(definicion.toUpper(), lista->strValor(i, u"CAMPO"_s).trimmed());
  }
  return true;
}

// Each load runs only if the ones before it succeeded, so a failure leaves the later tables
// unread. The master rows and their indexes are emptied first, so those of an earlier load cannot
// be mixed with new ones.
bool clsImpresion::booCargarMaestros() {
  maestros_.clear();
  colIndicesMaestros_.clear();
  if (!booCargarApartados() || !booCargarPartidas()) return false;
  for (const QString& clave : kMaestros)
    if (!booAgregarMaestro(clave)) return false;
  return booCargarTraducciones();
}

bool clsImpresion::booInicializar() {
  const MensajesImpresion::Operacion operacion(mensajes_);
  // Set before the load and whatever its result, so booMaestros never loads again after this call,
  // not even when it returned false.
  carga_ = Carga::Hecha;
  return booCargarMaestros();
}

bool clsImpresion::booComprobar() {
  const MensajesImpresion::Operacion operacion(mensajes_);
  // Only that each table can be read as its load will read it, in the
  // load's order; what only its rows can show is told at the first use.
  return booListaLegible(u"APARTADO_PDF"_s, objConsultaApartados()) &&
         booListaLegible(u"PARTIDA_MAESTRO"_s, objConsultaPartidas()) &&
         booListaLegible(u"LST_MAESTRO"_s, objConsultaMaestro(kMaestros.first())) &&
         booListaLegible(u"TRADUCCION_REGISTROS"_s, objConsultaTraducciones());
}

// Loads at most once: a failed load is remembered, and later calls repeat its messages without
// trying the database again.
bool clsImpresion::booMaestros() {
  switch (carga_) {
    case Carga::Hecha: return true;
    case Carga::Fallida: mensajes_.AgregarMensajes(fallosCarga_); return false;
    case Carga::Pendiente: break;
  }
  // Marks where the load's messages begin. With two messages already there and three from the
  // load, mid(2) keeps just those three for later operations.
  const qsizetype antes = mensajes_.colMensajes().size();
  const bool bien = booCargarMaestros();
  // Must come before fallosCarga_ is filled, so that whatever it adds is repeated with the rest.
  mensajes_.TomarAvisosServidor();
  carga_ = bien ? Carga::Hecha : Carga::Fallida;
  if (!bien) fallosCarga_ = mensajes_.colMensajes().mid(antes);
  return bien;
}

// Goes in two steps: type and box number give a row of PARTIDAS_MAESTRO, and that row's counter
// gives the box in the model's master. For model "200A" and box 12 the key is "A_12" and the
// counter is then sought in master "200A".
RegistroPtr clsImpresion::objDatoMaestro_PorPartida(const QString& p_strModelo, qint32 p_lngPartida) {
  mensajes_.Vaciar();
  if (!booMaestros()) return nullptr;
  const ClaveModelo m = objClaveModelo(p_strModelo);
  const qint16 fila = colPartidasNumero_.value(m.tipo + u'_' + QString::number(p_lngPartida), -1);
  // Rows start at 1, so the default -1 means not found. The list can be null when booInicializar
  // failed before reaching it.
  if (fila <= 0 || !lstPartidas_) {
    mensajes_.Agregar(QString(), 7, {QString::number(p_lngPartida), p_strModelo});
    return nullptr;
  }
  return objMaestroContador(m.maestro, static_cast<qint32>(lstPartidas_->lngValor(fila, u"CONTADOR"_s)));
}

// Expects a master key, so the plain model code "200" ends in message 23; its key is "200N".
RegistroPtr clsImpresion::objDatoMaestro_PorContador(const QString& p_strModelo, qint32 p_lngContador) {
  mensajes_.Vaciar();
  if (!booMaestros()) return nullptr;
  return objMaestroContador(p_strModelo, p_lngContador);
}

// Neither empties the messages nor loads the masters, which the public callers have already done.
// Emptying them here would lose what the load had to tell in the same operation.
RegistroPtr clsImpresion::objMaestroContador(const QString& p_strModelo, qint32 p_lngContador) {
  const QString clave = p_strModelo.trimmed().toUpper();
  if (!colIndicesMaestros_.contains(clave)) {
    mensajes_.Agregar(u"objDatoMaestro_PorContador"_s, 23, {p_strModelo});
    return nullptr;
  }
  const qint16 fila = colIndicesMaestros_[clave].value(QString::number(p_lngContador), -1);
  if (fila <= 0) {
    mensajes_.Agregar(QString(), 8, {QString::number(p_lngContador)});
    return nullptr;
  }
  return maestros_[clave]->objElemento(fila);
}

bool clsImpresion::booApartadoGenerable(const QString& forma, const QString& tipo, const QString& apartado) {
  mensajes_.Vaciar();
  if (!booMaestros()) return false;
  return booGenerable(forma, tipo, apartado);
}

// False has two meanings: an unknown form and type, told by message 9, or a section missing from
// the set, which adds nothing and is left for the caller to explain. It leaves earlier messages in
// place, so it can be used while a file is being written.
bool clsImpresion::booGenerable(const QString& forma, const QString& tipo, const QString& apartado) {
  const QString conjunto = forma.trimmed().toUpper() + u'_' + tipo.trimmed().toUpper();
  const auto it = colApartadosModelo_.constFind(conjunto);
  if (it == colApartadosModelo_.constEnd()) {
    mensajes_.Agregar(QString(), 9, {forma, tipo});
    return false;
  }
  // The key must be made with claveTexto, as in booCargarApartados, or no section would match.
  return it->contains(claveTexto(apartado));
}

// Builds the A03 line for one box, choosing layout and fields by the box's type. An empty result
// means there is no record to write, which is not by itself a failure; the caller has to look at
// booOverFlow_ to tell the two apart.
QString clsImpresion::strGenerarA03(const RegistroPtr& p_Dec, const RegistroDatos& maestro,
                                    clsImpresion02& constructor) {
  const QString nombre = strTraduccion(maestro.strValor(u"NOMBRE"_s));
  const QString campo = maestro.strValor(u"CAMPO"_s).trimmed();
  const qint64 partida = maestro.lngValor(u"PARTIDA"_s);
  const QString tipo = maestro.strValor(u"TIPO"_s).trimmed().toUpper();
  static const QStringList tipos{u"EP"_s, u"MR"_s, u"IM"_s, u"N0"_s, u"N3"_s, u"FE"_s, u"PR"_s, u"TX"_s};
  QString registro;
  // NE has no layout of its own and borrows that of N0. Every other type is appended to "A03", so
  // IM is written as A03IM.
  if (tipo == u"NE") registro = u"A03N0"_s;
  else if (tipos.contains(tipo)) registro = u"A03"_s + tipo;
  else {
    // An unknown type costs only this box: the message is kept, and the empty line lets the caller
    // go on.
    mensajes_.Agregar(QString(), 4, {QString::number(partida), tipo}, Icono::Ninguno);
    return {};
  }
  // A box without a printed number gets no record.
  if (partida < 1) return {};
  // A box may belong to the declaration itself or to a record inside it, which is found by its
  // translated name.
  const RegistroPtr origen = nombre.compare(u"DECLARACION"_s, Qt::CaseInsensitive) == 0
                                 ? p_Dec
                                 : RegistroDatos::objRegistroDeclaracion(p_Dec, nombre);
  // The masters derive from the record definitions, so the record is
  // always there; a declaration of other definitions costs its boxes.
  if (!origen || !origen->booTieneCampo(campo) || origen->booEsNulo(campo)) return {};

  QString linea = formato_.strNuevaLinea(registro);
  const clsImpresion02::Origen de{origen.get(), campo};
  bool bien = constructor.booEscribir(linea, registro, u"PARTIDA"_s, QString::number(partida), de);
  auto escribir = [&](const QString& campoFormato, const QString& valor, const clsImpresion02::Origen& o) {
    // The write stands before "&& bien" so that the remaining fields are still tried after one
    // fails, and each overflow gets its message.
    bien = constructor.booEscribir(linea, registro, campoFormato, valor, o) && bien;
  };
  if (tipo == u"EP" || tipo == u"TX") {
    escribir(tipo == u"EP" ? u"EPIGRAFE"_s : u"DESC_PARTIDA"_s, origen->strValor(campo).trimmed(), de);
  } else if (tipo == u"MR") {
    // An unmarked box still gets its record, with an empty mark.
    escribir(u"MARCA"_s, origen->booValor(campo) ? u"X"_s : QString(), de);
  } else if (tipo == u"IM") {
    const Moneda importe = origen->curValor(campo);
    // Sign and size go to separate fields: -1234.56 writes "-" and then the amount 1234.56 without
    // sign. Zero takes "+".
    escribir(u"SIGNO"_s, importe.esNegativa() ? u"-"_s : u"+"_s, de);
    // Above 14 digits the amount is an overflow, told by the writer.
    escribir(u"VALOR"_s, strCurrencyVAL_FIC(importe.absoluta(), kUnidadEuros), {origen.get(), campo, true, importe});
  } else if (tipo == u"N0" || tipo == u"NE") {
    // The sign is taken after rounding: -7.5 becomes -8 and is written as "-" and "8", while -0.4
    // becomes 0 and gets "+".
    const qint64 numero = lngRedondeoPar(origen->strValorFormateado(campo));
    escribir(u"SIGNO"_s, numero < 0 ? u"-"_s : u"+"_s, de);
    escribir(u"VALOR"_s, QString::number(numero < 0 ? -numero : numero), de);
  } else if (tipo == u"N3" || tipo == u"PR") {
    QString signo, entero, decimales;
    DescomponerNumero(origen->strValorFormateado(campo), signo, entero, decimales, 0, 3);
    // PR shares the splitting into whole and decimal parts with N3 but writes no sign field.
    if (tipo == u"N3") escribir(u"SIGNO"_s, signo, de);
    escribir(u"PENTERA"_s, entero, de);
    escribir(u"SEPARADOR"_s, u"."_s, de);
    escribir(u"PDECIMAL"_s, decimales, de);
  } else if (tipo == u"FE") {
    escribir(u"FECHA"_s, origen->datValor(campo).toString(u"dd/MM/yyyy"_s), de);
  }
  // One refused field drops the whole line, so no half-filled record reaches the file.
  return bien ? linea : QString();
}

// Writes one record for each master row that yields a line, in the master's section and box order.
// A section the form may not print, or a box number above 32767, stops the whole file, since both
// are faults of the masters and not of the declaration.
bool clsImpresion::booGenerarRegistrosA03(const RegistroPtr& p_Dec, clsImpresion02& constructor) {
  const ClaveModelo m = objClaveModelo(p_Dec->strValor(u"MODELO"_s));
  const ListaPtr maestro = objMaestro(m.maestro);
  if (!maestro) {
    mensajes_.Agregar(u"booGenerarRegistrosA03"_s, 23, {p_Dec->strValor(u"MODELO"_s)});
    return false;
  }
  for (qint32 i = 1; i <= maestro->lngNumElementos(); ++i) {
    const RegistroPtr fila = maestro->objElemento(i);
    const QString apartado = strApartadoImpreso(m, *fila);
    if (!booGenerable(m.forma, m.tipo, apartado)) {
      mensajes_.Agregar(QString(), 3, {apartado, p_Dec->strValor(u"MODELO"_s)});
      return false;
    }
    if (fila->lngValor(u"PARTIDA"_s) > kMaximoFilas) {
      mensajes_.Agregar(u"booGenerarRegistrosA03"_s, 24, {fila->strValor(u"PARTIDA"_s)});
      return false;
    }
    const QString linea = strGenerarA03(p_Dec, *fila, constructor);
    // Tested before the line, because an overflow also returns an empty line and would otherwise
    // pass for a box with nothing to print.
    if (booOverFlow_) return false;
    if (!linea.isEmpty() && !constructor.booGuardarRegistros(linea)) return false;
  }
  return true;
}

// Runs the steps in order and stops at the first that fails, which makes the caller discard the
// file.
bool clsImpresion::booGenerarRegistros(const RegistroPtr& p_Dec, bool p_booDomicialicion,
                                       clsImpresion02& constructor) {
  const bool modelo201 = p_Dec->strValor(u"MODELO"_s).trimmed() == u"201";
  for (const PasoImpresion& paso : colOrdenRegistros()) {
    const QString nombre = strTraduccion(paso.strOrigen);
    bool bien = true;
    // The types named here must be tested before booLista: they carry false there as well, and
    // would otherwise be generated as A09 records.
    if (paso.strTipo == u"A01") bien = constructor.BooGenerarA01(p_Dec, p_booDomicialicion);
    else if (paso.strTipo == u"A02") bien = constructor.BooGenerarA02(RegistroDatos::objRegistroDeclaracion(p_Dec, nombre));
    else if (paso.strTipo == u"A03") bien = booGenerarRegistrosA03(p_Dec, constructor);
    else if (paso.strTipo == u"A09OBSER") bien = constructor.booGenerarA09_Observaciones(p_Dec);
    else if (!paso.booLista)
      bien = constructor.BooGenerarA09(RegistroDatos::objRegistroDeclaracion(p_Dec, nombre), paso.strTipo);
    else if (paso.strTipo == u"A044E1" && modelo201)
      continue;  // model 201 has no partners' records
    else
      bien = constructor.booGenerarListaRegistros(paso.strTipo, RegistroDatos::objListaDeclaracion(p_Dec, nombre),
                                                  paso.strTipo == u"A08S" ? p_Dec : nullptr);
    if (!bien) return false;
  }
  return true;
}

bool clsImpresion::booGenerarFicheroImpresion(bool, const QString& p_strFichero, const RegistroPtr& p_Dec,
                                              bool p_booDomicialicion) {
  const MensajesImpresion::Operacion operacion(mensajes_);
  // Cleared before anything can return, so booOverFlow() never reports the overflow of an earlier
  // file. The constructor below receives this same flag by reference.
  booOverFlow_ = false;
  if (!p_Dec || !booMaestros()) return false;
  // The file is replaced only by a whole one: a failed run leaves what was
  // there before.
  QSaveFile fichero(rutaNativa(p_strFichero));
  if (!fichero.open(QIODevice::WriteOnly)) {
    mensajes_.AgregarTexto(u"booGenerarFicheroImpresion"_s,
                           mensajes_.strTexto(17, {p_strFichero}) + u"\n"_s + fichero.errorString());
    return false;
  }
  clsImpresion02 constructor(servidor_, formato_, fichero, booOverFlow_, mensajes_);
  if (!booGenerarRegistros(p_Dec, p_booDomicialicion, constructor)) {
    // Makes QSaveFile drop what was written, so an existing file of that name stays as it was.
    fichero.cancelWriting();
    return false;
  }
  // The data takes its final name only here. commit also fails if an earlier write failed, so its
  // result decides whether the file exists.
  if (!fichero.commit()) {
    mensajes_.AgregarTexto(u"booGenerarFicheroImpresion"_s,
                           mensajes_.strTexto(16, {p_strFichero}) + u"\n"_s + fichero.errorString());
    return false;
  }
  return true;
}

bool clsImpresion::booLanzarProceso(const QString& p_strPrograma, const QStringList& p_argumentos,
                                    bool p_booEsperar) {
  if (p_strPrograma.trimmed().isEmpty()) return true;
  const ResultadoProceso r =
      EjecutarProceso(strProgramaNativo(p_strPrograma), p_argumentos, p_booEsperar, limiteEspera_);
  switch (r.estado) {
    case ResultadoProceso::Estado::Terminado: return true;
    case ResultadoProceso::Estado::NoIniciado:
      mensajes_.AgregarTexto(u"booLanzarProceso"_s, r.strError);
      return false;
    case ResultadoProceso::Estado::Agotado:
      // The limit is shown in minutes, rounded up: 1800000 ms gives 30, and 90000 ms gives 2
      // instead of 1.
      mensajes_.Agregar(u"booLanzarProceso"_s, 31,
                        {p_strPrograma, QString::number((limiteEspera_ + 59999) / 60000)}, Icono::Exclamacion);
      return false;
  }
  return false;
}

// The return value says whether the program could be run, and p_booImpresionCorrecta whether its
// log shows no grave error. A run that ended with a grave error therefore returns true with the
// flag false.
bool clsImpresion::booLanzarModuloImpresion(const QString& p_strEXE, const QString& p_strPARAMS,
                                            const QString& p_strFicError, bool& p_booImpresionCorrecta) {
  mensajes_.Vaciar();
  p_booImpresionCorrecta = false;
  if (!QFileInfo(strProgramaNativo(p_strEXE)).isFile()) {
    mensajes_.Agregar(QString(), 30, {p_strEXE});
    return false;
  }
  // The parameter file is the one argument, passed as it is.
  if (!booLanzarProceso(p_strEXE, {rutaNativa(p_strPARAMS)}, true)) return false;
  // Without a log to read, nothing proves the printing went well, so the flag stays false.
  if (p_strFicError.trimmed().isEmpty()) return true;
  QString detalle;
  const QString formato = strComponerRuta(strCarpetaPrograma(), u"MODIMP\\_TAB\\F_LOG_200.TXT"_s);
  // Only SinErrorGrave sets the flag. The other states leave it false and either open the log for
  // the user or add a message.
  switch (estadoRegistroErrores(p_strFicError, formato, detalle)) {
    case EstadoRegistroErrores::SinErrorGrave: p_booImpresionCorrecta = true; break;
    case EstadoRegistroErrores::ErrorGrave: {
      // The log opens in the program that shows its kind of file.
      PeticionAbrir peticion;
      peticion.verbo = u"open"_s;
      peticion.fichero = rutaNativa(p_strFicError);
      peticion.parametros = u"3"_s;
      if (!abridorProgramas().abrir(peticion)) mensajes_.Agregar(u"booLanzarModuloImpresion"_s, 34, {p_strFicError});
      break;
    }
    // A run that left no readable log may have printed nothing.
    case EstadoRegistroErrores::SinRegistro:
      mensajes_.Agregar(u"booLanzarModuloImpresion"_s, 32, {p_strFicError}, Icono::Exclamacion);
      break;
    case EstadoRegistroErrores::Ilegible:
      mensajes_.Agregar(u"booHayErrorGrave"_s, 33, {p_strFicError, detalle}, Icono::Exclamacion);
      break;
  }
  return true;
}

}  // namespace quelt
