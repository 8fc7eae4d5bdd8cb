/*
 * Carries one run of an output program from the definitions to the printed forms. booPreparar must
 * have returned true before data are read, sheets built or anything printed, because those steps
 * dereference the server, layout, masters and texts it creates. A caller then goes from
 * booLeerDatos through colHojas, objCabecera and colEjemplares to booImprimir. Failures come back
 * as false with their reason in the log, and while the object lives it also replaces the program's
 * user interaction, so that messages meant for a user are logged.
 */
#include "entornomodulo.h"

#include "datosimpresion.h"
#include "textosmodulo.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "output/print_engine/apartadosimpresos.h"
#include "output/print_engine/clsimpresion.h"
#include "output/print_engine/formatoimpresion.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/clsconfinstalacion.h"
#include "sibling/gestorficheros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QCoreApplication>
#include <QHash>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using Tipo = RegistroModulo::Tipo;

// Relative to the program folder; strEnPrograma puts that folder in front.
const QString kFormatoDatos = u"MODIMP\\_TAB\\F_ENT_200.TXT"_s;
const QStringList kModelos{u"200"_s, u"200A"_s, u"200B"_s, u"201"_s};

QString strEnPrograma(const QString& relativa) { return strComponerRuta(strCarpetaPrograma(), relativa); }

// Stands in for the user: a message becomes a warning in the log and gets its own default answer,
// and a request for a file or folder gets an empty path.
class InteraccionRegistro final : public InteraccionUsuario {
 public:
  explicit InteraccionRegistro(RegistroModulo& registro) : registro_(registro) {}
  Respuesta mostrarMensaje(const PeticionMensaje& p) override {
    registro_.Agregar(Tipo::Aviso, TextosModulo::kAvisoDefiniciones, p.titulo + u": "_s + p.texto);
    return p.porDefecto;
  }
  QString elegirFichero(const PeticionFichero&) override { return {}; }
  QString elegirCarpeta(const PeticionCarpeta&) override { return {}; }

 private:
  RegistroModulo& registro_;
};

// The installation's answers are on file; a module never asks.
class SinPreguntas final : public DialogosInstalacion {
 public:
  // Both answers mean "none", so a question about the network neither waits for a user nor
  // supplies a path.
  bool booRed() override { return false; }
  std::optional<QString> strRutaRed() override { return std::nullopt; }
};

}  // namespace

EntornoModulo::EntornoModulo(RegistroModulo& registro) : registro_(registro) {
  // The interaction is program-wide, so the previous one is kept for the destructor to put back.
  // The log is held by reference and must outlive this object.
  anterior_ = instalarInteraccion(std::make_unique<InteraccionRegistro>(registro_));
}

EntornoModulo::~EntornoModulo() {
  // The server is ended while the logging interaction is still installed, so whatever it shows on
  // closing reaches the log. The members go after this body in reverse order of declaration, so
  // the texts and the masters are destroyed before the server they were built on.
  if (servidor_) servidor_->Terminar();
  instalarInteraccion(std::move(anterior_));
}

void EntornoModulo::Grave(int texto, const QStringList& valores) {
  // Can be called before the texts are loaded, unlike Agregar, which uses textos_ without a test.
  const QString t = textos_ ? textos_->strTexto(texto, valores) : QString();
  // Without the definitions there are no texts: the values say what failed.
  registro_.Agregar(Tipo::Grave, texto, t.isEmpty() ? valores.join(u" - "_s) : t);
}

void EntornoModulo::Agregar(RegistroModulo::Tipo tipo, int texto, const QStringList& valores) {
  registro_.Agregar(tipo, texto, textos_->strTexto(texto, valores));
}

// Checks the shape only, not the control character: "A1234567B" passes, while a lower-case letter,
// a blank or a path separator fails.
bool EntornoModulo::booNifSencillo(const QString& nif) {
  if (nif.size() != 9) return false;
  for (const QChar c : nif)
    if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
  return true;
}

// The order matters: the language and the texts need the open database, and the layout and the
// masters need the server. A false return can leave later members null, so the accessors are for
// use after true.
bool EntornoModulo::booPreparar(const QString& idioma) {
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar();
  ConexionBD& bd = servidor_->objBDLectura();
  const QString definiciones = strEnPrograma(u"QUELTR03.MDB"_s);
  // Name, path and read-only mode are set before booAbrir, which opens with them.
  bd.strNombre(u"MODULO"_s);
  bd.strRuta(rutaNativa(definiciones));
  bd.booSoloLectura(true);
  if (!bd.booAbrir(false)) {
    // On a first call textos_ is still null here, so the log shows just the path.
    Grave(TextosModulo::kDefiniciones, {definiciones});
    return false;
  }
  // " e " also selects Basque; any other value, an empty one included, gives Spanish.
  servidor_->strIdioma(idioma.trimmed().toUpper() == u"E" ? u"EUS"_s : u"CAS"_s);
  textos_ = std::make_unique<TextosModulo>(*servidor_, idioma);

  formatoDatos_ = std::make_unique<GestorFicheros>();
  QString mensaje;
  if (!booCargarFormatoImpresion(*formatoDatos_, strEnPrograma(kFormatoDatos), *servidor_, mensaje)) {
    Grave(TextosModulo::kFormato, {strEnPrograma(kFormatoDatos)});
    return false;
  }
  impresion_ = std::make_unique<clsImpresion>(*servidor_, *formatoDatos_);
  const bool maestros = impresion_->booInicializar();
  // The messages are logged whether or not the masters loaded, so warnings of a successful start
  // are kept too.
  for (const PeticionMensaje& m : impresion_->colMensajes())
    registro_.Agregar(Tipo::Aviso, TextosModulo::kAvisoDefiniciones, m.texto);
  if (!maestros) Grave(TextosModulo::kDefiniciones, {definiciones});
  return maestros;
}

// Gathers as many faults as it can before giving up, so that one run reports them together. datos
// is filled even when the result is false.
bool EntornoModulo::booLeerDatos(const QString& fichero, DatosImpresion& datos) {
  QString error;
  if (!datos.booLeer(fichero, *formatoDatos_, error)) {
    Grave(TextosModulo::kDatos, {fichero, error});
    return false;
  }
  for (const DatosImpresion::LineaErronea& l : datos.colErroneas())
    Grave(l.booDesconocida ? TextosModulo::kRegistroDesconocido : TextosModulo::kValorErroneo,
          {QString::number(l.intLinea), l.strTipo});
  // What the forms and the files cannot do without.
  const IdentificacionImpresa& id = datos.objIdentificacion();
  // Names the missing field by its description in the layout, or by its code when the layout has
  // none.
  auto falta = [&](const QString& campo) {
    const RegistroFormato* a01 = formatoDatos_->objRegistro(u"A01"_s);
    const CampoFormato* c = a01 ? a01->objCampo(campo) : nullptr;
    Grave(TextosModulo::kObligatorio, {c ? c->strDescripcion : campo});
  };
  // One bad line is enough to refuse the file, but the identification is still checked so its
  // faults are logged as well.
  bool bien = datos.colErroneas().isEmpty();
  if (!datos.booIdentificada()) {
    Grave(TextosModulo::kObligatorio, {u"A01"_s});
    return false;
  }
  if (!kModelos.contains(id.strModelo)) {
    falta(u"F1E_MODELO"_s);
    bien = false;
  }
  if (!booNifSencillo(id.strNif)) {
    falta(u"F1E_DEC_CIF"_s);
    bien = false;
  }
  if (id.strRazonSocial.isEmpty()) {
    falta(u"F1E_RAZON_SOCIAL"_s);
    bien = false;
  }
  // Boxes are looked up by model, so they are checked only once the model is known to be good.
  if (!bien) return false;
  for (const CasillaImpresa& c : datos.colCasillas())
    if (!impresion_->objDatoMaestro_PorPartida(id.strModelo, c.lngPartida)) {
      Grave(TextosModulo::kCasillaDesconocida, {QString::number(c.lngPartida), id.strModelo});
      bien = false;
    }
  return bien;
}

// Works in two passes: it first groups the boxes by section, then walks the model's sections to
// fix the order of the sheets. With pedidas the caller's set decides which sheets appear; with
// null the filled boxes do.
QList<HojaImpreso> EntornoModulo::colHojas(const DatosImpresion& datos, const QSet<QString>* pedidas,
                                           const std::function<QString(int)>& valor) {
  const IdentificacionImpresa& id = datos.objIdentificacion();
  const QString idioma = textos_->strIdioma();
  const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(id.strModelo);

  // The boxes by section, in the order of the print data.
  QHash<QString, QList<FilaImpreso>> filas;
  // Remembers the order in which sections first appear, which the hash does not keep.
  QStringList conCasillas;
  for (int i = 0; i < datos.colCasillas().size(); ++i) {
    const CasillaImpresa& c = datos.colCasillas()[i];
    const RegistroPtr maestro = impresion_->objDatoMaestro_PorPartida(id.strModelo, c.lngPartida);
    if (!maestro) continue;
    const QString apartado = clsImpresion::strApartadoImpreso(clave, *maestro).trimmed().toUpper();
    if (!conCasillas.contains(apartado)) conCasillas << apartado;
    // valor is given the position in colCasillas, not the box number, so the caller can index the
    // same list.
    filas[apartado].append({QString::number(c.lngPartida),
                            maestro->strValor(idioma == u"E" ? u"DES_EUS"_s : u"DES_CAS"_s).trimmed(), valor(i)});
  }

  QList<HojaImpreso> hojas;
  QSet<QString> puestas;
  const QList<ApartadoImpreso> apartados = colApartadosImpresos(*servidor_, id.strModelo);
  // A definition the database lacks goes into the log, as every message.
  mostrar(servidor_->colTomarAvisos());
  for (const ApartadoImpreso& a : apartados) {
    const QString codigo = a.strApartado.toUpper();
    // The codes are compared in upper case, so pedidas must hold upper-case codes. A requested
    // section without boxes still gives a sheet, with no rows.
    const bool entra = pedidas ? pedidas->contains(codigo) : filas.contains(codigo);
    // A section defined twice gives one sheet, as its first entry already took all its boxes.
    if (!entra || puestas.contains(codigo)) continue;
    const QString titulo = a.strTitulo(idioma);
    hojas.append({a.strApartado, titulo.isEmpty() ? textos_->strTexto(TextosModulo::kApartado, {a.strApartado}) : titulo,
                  filas.value(codigo)});
    puestas.insert(codigo);
  }
  if (pedidas) {
    // A requested code the model lacks is only a warning; the other sheets are still made.
    for (const QString& codigo : *pedidas)
      if (!puestas.contains(codigo)) Agregar(Tipo::Aviso, TextosModulo::kHojaDesconocida, {codigo, id.strModelo});
  } else {
    // Sections that have boxes but no definition go last under a generic title, so their boxes are
    // not lost from the forms.
    for (const QString& codigo : std::as_const(conCasillas))
      if (!puestas.contains(codigo))
        hojas.append({codigo, textos_->strTexto(TextosModulo::kApartado, {codigo}), filas.value(codigo)});
  }
  return hojas;
}

QStringList EntornoModulo::colEjemplares(int interesado, int otros, const QString& etiquetaOtros) const {
  QStringList ejemplares;
  // 1 and 2 give the taxpayer's label once and the other label twice. If both counts are zero the
  // list is empty, no page is laid out, and booImprimir reports a failure.
  for (int i = 0; i < interesado; ++i) ejemplares << textos_->strTexto(TextosModulo::kEjemplarInteresado);
  for (int i = 0; i < otros; ++i) ejemplares << etiquetaOtros;
  return ejemplares;
}

CabeceraImpreso EntornoModulo::objCabecera(const DatosImpresion& datos, int titulo) const {
  const IdentificacionImpresa& id = datos.objIdentificacion();
  // The values are positional and must follow the field order of CabeceraImpreso. The page text
  // goes in unfilled, because its numbers are known only when each page is drawn.
  return {textos_->strTexto(titulo, {id.strModelo}),
          textos_->strTexto(TextosModulo::kNif, {id.strNif}),
          textos_->strTexto(TextosModulo::kRazonSocial, {id.strRazonSocial}),
          textos_->strTexto(TextosModulo::kColumnaCasilla),
          textos_->strTexto(TextosModulo::kColumnaDescripcion),
          textos_->strTexto(TextosModulo::kColumnaValor),
          textos_->strTexto(TextosModulo::kPagina),
          textos_->strTexto(TextosModulo::kSinCasillas)};
}

QString EntornoModulo::strCarpetaDeclaraciones() {
  // Declared before instalacion, which is built on it, so it is also destroyed after it.
  SinPreguntas sinPreguntas;
  ClsConfInstalacion instalacion(sinPreguntas);
  instalacion.setStrFicheroINI(strRutaIniPrograma());
  return strComponerRuta(instalacion.strCarpetaTrabajo(), u"DATOS"_s);
}

bool EntornoModulo::booImprimir(const CabeceraImpreso& cabecera, const QList<HojaImpreso>& hojas,
                                const QStringList& ejemplares, const QString& impresora, const QString& pdf,
                                int textoPdf, QStringList& justificantes) {
  const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                           QPageLayout::Millimeter);
  int paginas = 0;
  const QString nombre = impresora.trimmed();
  // An empty name and a name the system does not know both give a null info, and so lead to the
  // PDF.
  const QPrinterInfo info = nombre.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(nombre);
  if (!info.isNull()) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(pagina);
    printer.setDocName(cabecera.strTitulo);
    paginas = intDibujarImpreso(printer, cabecera, hojas, ejemplares);
    if (paginas == 0) {
      Grave(TextosModulo::kImpresora, {nombre});
      return false;
    }
    justificantes << textos_->strTexto(TextosModulo::kJustificanteImpresora, {nombre});
  } else {
    // No such printer: the forms go into a file.
    QSaveFile fichero(rutaNativa(pdf));
    if (fichero.open(QIODevice::WriteOnly)) {
      // The writer ends with this block, before the commit that puts the file in place.
      QPdfWriter escritor(&fichero);
      escritor.setPageLayout(pagina);
      escritor.setResolution(300);
      escritor.setTitle(cabecera.strTitulo);
      escritor.setCreator(QCoreApplication::applicationName());
      paginas = intDibujarImpreso(escritor, cabecera, hojas, ejemplares);
    }
    // With no page drawn, or the file not opened, commit is not reached and nothing is put in
    // place.
    if (paginas == 0 || !fichero.commit()) {
      Grave(TextosModulo::kEscritura, {pdf, fichero.errorString()});
      return false;
    }
    justificantes << textos_->strTexto(textoPdf, {rutaNativa(pdf)});
  }
  Agregar(Tipo::Informacion, TextosModulo::kImpresion, {QString::number(paginas)});
  return true;
}

}  // namespace quelt
