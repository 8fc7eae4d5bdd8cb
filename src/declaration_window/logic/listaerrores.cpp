/*
 * Builds the rows of the error list from a validation report and lays them out as printed pages.
 * The texts come through the functions of TextosListaErrores, which desdeServidor ties to the
 * application server, so colFilasListaErrores itself needs no server. Its rows then go to
 * colPaginasListado, which wraps each one with colPartirTexto and decides the page breaks.
 */
#include "declaration_window/logic/listaerrores.h"

#include "controls/logic/avisosservidor.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/informevalidacion.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kTablaDefiniciones = u"DefRegistros"_s;

DefRegistroPtr definicionSinAviso(ServidorAplicaciones& servidor, const QString& registro) {
  // A report may name a record the definitions lack; the list then shows its
  // code instead, without a message box per entry. What was kept before is
  // shown first.
  mostrarAvisos(servidor);
  DefRegistroPtr definicion = servidor.objDefRegistro(registro, 0, kTablaDefiniciones);
  // The result is dropped on purpose: it takes away the notices this lookup left, so a later
  // mostrarAvisos does not show them.
  servidor.colTomarAvisos();
  return definicion;
}

QString sinSaltos(QString texto) {
  texto.replace(u'\r', u' ');
  texto.replace(u'\n', u' ');
  return texto;
}

// Cuts `texto` after the last blank of its first `ancho` characters, or at
// `ancho` when there is none; the cut part goes to `linea`.
QString cortar(const QString& texto, int ancho, QString& linea) {
  // A blank at index b puts the cut at b + 1, so at least one character goes each time and the
  // loop in colPartirTexto ends.
  const qsizetype blanco = texto.left(ancho).lastIndexOf(u' ');
  const qsizetype corte = blanco >= 0 ? blanco + 1 : ancho;
  linea = texto.left(corte);
  return texto.mid(corte).trimmed();
}

PaginaListado cabecera(const QString& titulo) {
  const QString regla(110, u'-');
  return {{regla}, {QString(7, u' ') + titulo, true}, {regla}, {u" "_s}};
}

}  // namespace

TextosListaErrores TextosListaErrores::desdeServidor(ServidorAplicaciones& servidor) {
  TextosListaErrores t;
  // The functions below keep this pointer, so the returned texts must not be used after the server
  // is gone.
  ServidorAplicaciones* s = &servidor;
  t.descripcionRegistro = [s](const QString& registro) {
    const DefRegistroPtr d = definicionSinAviso(*s, registro);
    return d ? d->strDescripcion() : QString();
  };
  t.descripcionCampo = [s](const QString& registro, const QString& campo) {
    const DefRegistroPtr d = definicionSinAviso(*s, registro);
    const DefinicionCampo* c = d ? d->objCampo(campo) : nullptr;
    return c ? c->strDescripcion() : QString();
  };
  t.textoMensaje = [s](const QString& grupo, const QString& numero) {
    return s->strMensaje(grupo, numero, s->strIdioma(), u"MENSAJES_VALIDACION"_s);
  };
  t.strPalabraTipo = servidor.strMensaje(u"ERRORES"_s, 1, QString(), u"Mensajes"_s);
  return t;
}

QList<FilaListaErrores> colFilasListaErrores(const InformeValidacion& informe, const TextosListaErrores& textos) {
  QList<FilaListaErrores> filas;
  QString ultimoRegistro;
  // Report entries are numbered from 1.
  for (qint32 i = 1; i <= informe.lngNumMensajes(); ++i) {
    const MensajeValidacion* m = informe.objMensaje(i);
    if (!m) continue;
    const QString grupo = m->strGrupo();
    QString cabecera;
    if (!grupo.isEmpty()) {
      cabecera = textos.descripcionRegistro ? textos.descripcionRegistro(grupo) : QString();
      // A record without a description is still named, by its code.
      if (cabecera.isEmpty()) cabecera = u"COD:"_s + grupo;
    }
    // With the word "Error", kind 1 gives "Error(1): "; a kind below 1 gives no prefix.
    const QString prefijo =
        m->intTipo() >= 1 ? textos.strPalabraTipo + u'(' + QString::number(m->intTipo()) + u"): "_s : QString();
    QString texto;
    if (!grupo.isEmpty() && !m->strNumero().isEmpty() && textos.textoMensaje)
      texto = sinSaltos(textos.textoMensaje(grupo, m->strNumero()));
    QString campo;
    if (!m->strCampo().isEmpty() && !m->strRegistro().isEmpty() && textos.descripcionCampo)
      campo = textos.descripcionCampo(m->strRegistro(), m->strCampo());
    QString linea = prefijo + texto;
    if (!campo.isEmpty()) linea += u": "_s + campo;

    if (!grupo.isEmpty()) {
      // Entries of groups A, A, B give seven rows: blank, header, entry, entry, blank, header,
      // entry.
      if (grupo != ultimoRegistro) {
        filas.append(FilaListaErrores{});
        filas.append({cabecera, true, true});
        ultimoRegistro = grupo;
      }
      filas.append({linea, false, false});
    } else {
      // The message text needs a group, so texto is empty here and the row is the field
      // description and ": ".
      filas.append({campo + u": "_s + texto, true, false});
    }
    if (i >= kUltimaEntradaListada) break;
  }
  return filas;
}

QStringList colPartirTexto(const QString& texto) {
  QStringList lineas;
  QString resto = texto;
  int ancho = kAnchoPrimeraLinea;
  QString sangria;
  // A text of 250 characters without blanks gives lines of 100, 97 and 53 characters, the last two
  // after the 3 blanks.
  while (resto.size() > ancho) {
    QString linea;
    resto = cortar(resto, ancho, linea);
    lineas.append(sangria + linea);
    ancho = kAnchoContinuacion;
    sangria = u"   "_s;
  }
  lineas.append(sangria + resto);
  return lineas;
}

QList<PaginaListado> colPaginasListado(const QString& titulo, const QList<FilaListaErrores>& filas) {
  QList<PaginaListado> paginas{cabecera(titulo)};
  int cuenta = 0;
  for (const FilaListaErrores& fila : filas) {
    // Tested between rows only, so a row is never split over two pages and a page can pass the
    // limit: with 74 lines on it, a plain row that wraps to three lines brings it to 78. Header
    // lines are not counted.
    if (cuenta >= kLineasPorPagina) {
      paginas.append(cabecera(titulo));
      cuenta = 0;
    }
    const bool resaltada = fila.booImagen;
    const QString sangria = resaltada ? QString() : QString(5, u' ');
    QStringList lineas;
    if (!resaltada && cuenta > 0) lineas.append(QString());
    lineas.append(colPartirTexto(fila.strTexto));
    for (const QString& l : lineas) paginas.last().append({sangria + l, resaltada, resaltada});
    cuenta += static_cast<int>(lineas.size());
  }
  return paginas;
}

}  // namespace quelt
