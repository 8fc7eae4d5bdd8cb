// The print masters agree with the box dictionary and with the record
// definitions, and the print-data layout is wide enough for what the boxes
// hold.

#include "entornoimpresion.h"
#include "rutas.h"

#include "fuentesdefiniciones.h"
#include "maestrosimpresion.h"
#include "modelodefiniciones.h"
#include "output/print_engine/camposimpresion.h"
#include "output/print_engine/clsimpresion.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Consistencia = PruebaImpresion;

// Form and declaration type of a master key.
clsImpresion::ClaveModelo claveDe(const QString& maestro) {
  for (const char* m : {"200", "200A", "200B", "201"}) {
    const auto c = clsImpresion::objClaveModelo(QString::fromLatin1(m));
    if (c.maestro.compare(maestro, Qt::CaseInsensitive) == 0) return c;
  }
  return {};
}

// Every box of the dictionary that a model prints has one master row of
// that model, in a printable section, with a printed number.
TEST_F(Consistencia, CadaCasillaImpresaDelDiccionarioTieneSuFilaDelMaestro) {
  ModeloDefiniciones fuentes;
  QStringList errores;
  FuentesDefiniciones::Leer(QDir(carpetaFuentes()).filePath(u"definitions"_s), fuentes, errores);
  ASSERT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
  const TablaDefiniciones* casillas = fuentes.objTabla(u"casillas"_s);
  ASSERT_TRUE(casillas);
  int impresas = 0;
  for (int f = 0; f < casillas->colFilas.size(); ++f) {
    const QString registro = casillas->strValor(f, u"REGISTRO"_s).trimmed();
    const QString campo = casillas->strValor(f, u"CAMPO"_s).trimmed();
    const qint32 contador = casillas->strValor(f, u"CONTADOR"_s).toInt();
    for (const QString& m : casillas->strValor(f, u"MODELOS"_s).split(u',', Qt::SkipEmptyParts)) {
      ++impresas;
      const QString donde = casillas->colOrigenes[f] + u": "_s + registro + u'.' + campo + u" in "_s + m;
      const ListaPtr maestro = entorno().impresion().objMaestro(m);
      ASSERT_TRUE(maestro) << donde.toStdString();
      int filas = 0;
      for (const RegistroPtr& r : maestro->colElementos())
        if (r->lngValor(u"CONTADOR"_s) == contador) ++filas;
      EXPECT_EQ(filas, 1) << donde.toStdString();
      const RegistroPtr fila = entorno().porContador(m, contador);
      ASSERT_TRUE(fila) << donde.toStdString();
      EXPECT_EQ(fila->strValor(u"NOMBRE"_s), registro) << donde.toStdString();
      EXPECT_EQ(fila->strValor(u"CAMPO"_s), campo) << donde.toStdString();
      EXPECT_EQ(fila->strValor(u"TIPO"_s), casillas->strValor(f, u"TIPO"_s).trimmed().toUpper()) << donde.toStdString();
      EXPECT_GE(fila->lngValor(u"PARTIDA"_s), 1) << donde.toStdString();
      const auto clave = claveDe(m);
      EXPECT_TRUE(entorno().generable(clave.forma, clave.tipo, fila->strValor(u"APARTADO"_s)))
          << donde.toStdString();
      // Its printed number leads back to it, for the models of its
      // declaration type.
      QString tipo = casillas->strValor(f, u"TIPODECLARACION"_s).trimmed().toUpper();
      if (tipo.isEmpty()) tipo = MaestrosImpresion::strTipoDeclaracion(casillas->strValor(f, u"MODELOS"_s));
      if (tipo == clave.tipo) {
        const QString modelo = clave.forma == u"200" && clave.tipo == u"N" ? u"200"_s : m.trimmed().toUpper();
        const RegistroPtr porNumero =
            entorno().porPartida(modelo, static_cast<qint32>(fila->lngValor(u"PARTIDA"_s)));
        EXPECT_EQ(porNumero.get(), fila.get()) << donde.toStdString();
      }
    }
  }
  EXPECT_GT(impresas, 0);
  EXPECT_TRUE(entorno().interaccion().mensajes().isEmpty()) << entorno().interaccion().textos().join(u'\n').toStdString();
}

// Every master row names a record of the declaration and a field of its
// type; the records and lists that the print data takes are found under the
// names the masters translate.
TEST_F(Consistencia, CadaFilaDelMaestroNombraUnRegistroYUnCampoQueExisten) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  for (const char* m : {"200N", "200B", "200A", "201"}) {
    const ListaPtr maestro = entorno().impresion().objMaestro(QString::fromLatin1(m));
    ASSERT_TRUE(maestro) << m;
    for (const RegistroPtr& fila : maestro->colElementos()) {
      const QString nombre = entorno().impresion().strTraduccion(fila->strValor(u"NOMBRE"_s));
      const QString campo = fila->strValor(u"CAMPO"_s);
      const QString donde = QString::fromLatin1(m) + u": "_s + nombre + u'.' + campo;
      const RegistroPtr registro = RegistroDatos::objRegistroDeclaracion(dec, nombre);
      ASSERT_TRUE(registro) << donde.toStdString();
      const DefinicionCampo* definicion = registro->objDefinicion()->objCampo(campo);
      ASSERT_TRUE(definicion) << donde.toStdString();
      EXPECT_EQ(definicion->objTipo().strCodigo(), fila->strValor(u"TIPO"_s)) << donde.toStdString();
    }
  }
}

// The layout is as wide as the boxes that feed it (their LONGITUD), so a
// value typed into a box always fits the print data.
TEST_F(Consistencia, CadaCampoDelFormatoEsTanAnchoComoLasCasillasQueLoLlenan) {
  const RegistroPtr dec = entorno().nuevaDeclaracion(u"200"_s);
  const GestorFicheros& formato = entorno().formato();
  auto ancho = [&](const QString& tipo, const QString& campo) {
    const RegistroFormato* r = formato.objRegistro(tipo);
    const CampoFormato* c = r ? r->objCampo(campo) : nullptr;
    return c ? c->intLongitud : 0;
  };
  auto comprobar = [&](const DefinicionRegistro& registro, const QString& campo, const QString& tipo,
                       const QString& campoFormato) {
    const DefinicionCampo* c = registro.objCampo(campo);
    if (!c || c->intLongitud() <= 0) return;
    EXPECT_LE(c->intLongitud(), ancho(tipo, campoFormato))
        << (registro.strNombre() + u'.' + campo + u" -> "_s + tipo + u'.' + campoFormato).toStdString();
  };
  // The identification records.
  QList<RegistroPtr> visitados{dec};
  for (const QString& n : colRegistrosA01())
    if (RegistroPtr r = RegistroDatos::objRegistroDeclaracion(dec, n)) visitados << r;
  for (const RegistroPtr& r : visitados)
    for (const CampoImpresion& c : colCamposA01())
      if (c.conversion == ConversionImpresion::Texto) comprobar(*r->objDefinicion(), c.strCampo, u"A01"_s, c.strCampoFormato);
  const RegistroPtr representantes = RegistroDatos::objRegistroDeclaracion(dec, u"REP_LEGALES"_s);
  ASSERT_TRUE(representantes);
  for (int n = 1; n <= 3; ++n)
    for (const CampoImpresion& c : colCamposA02())
      comprobar(*representantes->objDefinicion(), c.strCampo + QString::number(n), u"A02"_s, c.strCampoFormato);
  // The list records, for the lists the declaration has.
  for (const PasoImpresion& paso : colOrdenRegistros()) {
    if (!paso.booLista) continue;
    const ListaPtr lista = RegistroDatos::objListaDeclaracion(dec, entorno().impresion().strTraduccion(paso.strOrigen));
    if (!lista) continue;
    for (const FamiliaImpresion& f : colFamiliasLista())
      if (f.colTipos.contains(paso.strTipo))
        for (const CampoImpresion& c : f.campos)
          if (c.conversion == ConversionImpresion::Texto) comprobar(*lista->objDefinicion(), c.strCampo, paso.strTipo, c.strCampoFormato);
  }
  // Printed text boxes must say how long they are.
  for (const char* m : {"200N", "200B", "200A", "201"})
    for (const RegistroPtr& fila : entorno().impresion().objMaestro(QString::fromLatin1(m))->colElementos()) {
      const QString tipo = fila->strValor(u"TIPO"_s);
      if (tipo != u"TX" && tipo != u"EP") continue;
      const RegistroPtr registro = RegistroDatos::objRegistroDeclaracion(dec, fila->strValor(u"NOMBRE"_s));
      ASSERT_TRUE(registro);
      const DefinicionCampo* c = registro->objDefinicion()->objCampo(fila->strValor(u"CAMPO"_s));
      ASSERT_TRUE(c);
      EXPECT_GT(c->intLongitud(), 0) << fila->strValor(u"CAMPO"_s).toStdString();
      comprobar(*registro->objDefinicion(), c->strNombre(), u"A03"_s + tipo, tipo == u"TX" ? u"DESC_PARTIDA"_s : u"EPIGRAFE"_s);
    }
}

}  // namespace
}  // namespace quelt::pruebas
