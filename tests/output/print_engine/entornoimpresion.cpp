/*
 * Sets up the print engine for a test and lets it write and read back a print-data file. The
 * constructor opens the definitions database, loads the layout and then creates the engine, which
 * works on both; if one of the first two steps fails there is no engine, so booCargado has to be
 * checked before anything else is called. The wrappers around the engine pass its messages on to
 * the recording service after each call. Files go to a temporary folder that disappears with the
 * object.
 */
#include "entornoimpresion.h"

#include "rutas.h"

#include "common/rutas.h"
#include "output/print_engine/clsimpresion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

EntornoImpresion::EntornoImpresion(const QStringList& sql, Carga carga) {
  const QDir programa(carpetaPrograma());
  QString base = programa.filePath(u"QUELTR03.MDB"_s);
  if (!sql.isEmpty()) {
    // The statements change a private copy, so the database shared by the other tests stays as it
    // was built.
    const QString copia = QDir(carpeta_.path()).filePath(u"QUELTR03.MDB"_s);
    QFile::copy(base, copia);
    // QFile::copy carries the permissions over, and a read-only original would otherwise give a
    // copy that refuses the statements.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    {
      // The inner block ends the life of the connection and the query before removeDatabase, which
      // Qt requires to be called with neither still in use.
      QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"maestros_prueba"_s);
      db.setDatabaseName(copia);
      db.open();
      QSqlQuery q(db);
      for (const QString& s : sql)
        if (!q.exec(s)) ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      db.close();
    }
    QSqlDatabase::removeDatabase(u"maestros_prueba"_s);
    base = copia;
  }
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar(500);
  servidor_->objBDLectura().strRuta(base);
  servidor_->objBDLectura().booSoloLectura(true);
  // On this return, as on the next, impresion_ stays null and cargado_ false.
  if (!servidor_->objBDLectura().booAbrir() || !servidor_->CargarDefiniciones(u"DECLARACION"_s)) return;
  if (!formato_.booCargarFormato(rutaPrograma(programa.filePath(u"MODIMP/_TAB/F_ENT_200.TXT"_s)))) return;
  impresion_ = std::make_unique<clsImpresion>(*servidor_, formato_);
  cargado_ = carga == Carga::Cargados ? impresion_->booInicializar() : impresion_->booComprobar();
  mostrar();
}

void EntornoImpresion::mostrar() {
  for (const PeticionMensaje& m : impresion_->colMensajes()) interaccion_.mostrarMensaje(m);
}

RegistroPtr EntornoImpresion::porPartida(const QString& modelo, qint32 partida) {
  RegistroPtr r = impresion_->objDatoMaestro_PorPartida(modelo, partida);
  mostrar();
  return r;
}

RegistroPtr EntornoImpresion::porContador(const QString& maestro, qint32 contador) {
  RegistroPtr r = impresion_->objDatoMaestro_PorContador(maestro, contador);
  mostrar();
  return r;
}

bool EntornoImpresion::generable(const QString& forma, const QString& tipo, const QString& apartado) {
  const bool si = impresion_->booApartadoGenerable(forma, tipo, apartado);
  mostrar();
  return si;
}

EntornoImpresion::~EntornoImpresion() = default;

RegistroPtr EntornoImpresion::nuevaDeclaracion(const QString& modelo) {
  RegistroPtr raiz = servidor_->objDefRegistro(u"DECLARACION"_s)->objNuevoRegistro();
  raiz->strValor(u"MODELO"_s, modelo);
  return raiz;
}

// The ASSERT macros leave only this function: the test that called it is marked as failed but
// carries on.
void EntornoImpresion::poner(const RegistroPtr& raiz, const QString& registro, const QString& campo,
                             const QString& valor) {
  const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, registro);
  ASSERT_TRUE(r) << registro.toStdString();
  ASSERT_TRUE(r->strValor(campo, valor)) << (registro + u'.' + campo + u" = "_s + valor).toStdString();
}

RegistroPtr EntornoImpresion::nuevaFila(const RegistroPtr& raiz, const QString& lista) {
  const ListaPtr l = RegistroDatos::objListaDeclaracion(raiz, lista);
  EXPECT_TRUE(l) << lista.toStdString();
  return l ? l->objAgregarNuevo() : nullptr;
}

QString EntornoImpresion::strFichero() const { return QDir(carpeta_.path()).filePath(u"DATOS.TMP"_s); }

// The path is fixed, so lineas, bytes and campo work on the file that the latest call left there.
bool EntornoImpresion::booGenerar(const RegistroPtr& raiz) {
  const bool bien = impresion_->booGenerarFicheroImpresion(false, rutaPrograma(strFichero()), raiz, true);
  mostrar();
  return bien;
}

QByteArray EntornoImpresion::bytes() const {
  QFile f(strFichero());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The CR LF that closes the last line yields one empty piece after the split, and only that one is
// removed: "A\r\nB\r\n" gives A and B, while empty lines further up are kept. A missing file gives
// an empty list.
QStringList EntornoImpresion::lineas() const {
  QStringDecoder ansi("windows-1252");
  const QString texto = ansi.decode(bytes());
  QStringList l = texto.split(u"\r\n"_s);
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

QStringList EntornoImpresion::lineas(const QString& tipo) const {
  QStringList de;
  for (const QString& l : lineas())
    if (formato_.strTipoLinea(l) == tipo) de << l;
  return de;
}

// The line's own type selects the layout record, so the caller gives just the field name.
QString EntornoImpresion::campo(const QString& linea, const QString& nombre) const {
  return formato_.strLeerCampo(linea, nombre, formato_.strTipoLinea(linea)).trimmed();
}

}  // namespace quelt::pruebas
