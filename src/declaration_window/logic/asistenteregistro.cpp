/*
 * Keeps the state of a four-step wizard and decides which step follows, which message refuses a
 * step and when the results are ready. The window writes the public option fields and calls
 * Siguiente, which checks the current step and either moves on or returns a message number. The
 * data file ends after step 2 and the printed forms after step 3; both ends go through Terminar,
 * which fills the results. Last year's declaration is held as a catalogue entry, and its file name
 * is written to the root record as soon as it is chosen.
 */
#include "declaration_window/logic/asistenteregistro.h"

#include "common/rutas.h"
#include "sibling/registrodatos.h"
#include "store/cabeceradeclaracion.h"
#include "store/clsgestordeclaraciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

AsistenteRegistro::CatalogoAnterior AsistenteRegistro::objCatalogo(clsGestorDeclaraciones* anterior) {
  if (!anterior) return {};
  return {[anterior](const QString& fichero) { return anterior->objDeclaracion(fichero); },
          anterior->strRutaDeclaraciones()};
}

AsistenteRegistro::AsistenteRegistro(RegistroPtr raiz, CatalogoAnterior anterior, QStringList impresoras,
                                     const QString& impresoraPorDefecto)
    : raiz_(std::move(raiz)), anterior_(std::move(anterior)), impresoras_(std::move(impresoras)) {
  // The default printer is preselected: the last entry of its name.
  intImpresora = int(impresoras_.lastIndexOf(impresoraPorDefecto));
  // An empty default name could still match an empty entry of the list, so it is forced to mean no
  // printer.
  if (impresoraPorDefecto.isEmpty()) intImpresora = -1;
  // A last year's declaration the declaration names, when last year's
  // catalogue has it, is proposed.
  const QString fichero = raiz_ ? raiz_->strValor(u"FICHERO_ANTERIOR"_s) : QString();
  // The search function is empty when there is no catalogue, and calling an empty std::function
  // would throw.
  if (anterior_.buscar && !fichero.trimmed().isEmpty()) objDeclaracionAnterior_ = anterior_.buscar(fichero);
  if (objDeclaracionAnterior_) booAnterior_ = true;
  MostrarAnterior();
}

// Reads at most five digits, which always fit in an int, and then caps the value: '12 x' gives 12,
// 'x12' gives 0, '99999' gives 32767 and '123456' gives 12345.
qint16 AsistenteRegistro::intNumeroInicial(const QString& texto) {
  const QString t = texto.trimmed();
  qsizetype fin = 0;
  while (fin < t.size() && t.at(fin).isDigit() && fin < 5) ++fin;
  const int n = t.left(fin).toInt();
  return static_cast<qint16>(n > 32767 ? 32767 : n);
}

int AsistenteRegistro::intTextoSiguiente() const {
  return paso_ == 3 || (paso_ == 2 && intTipo == 1) ? kFinalizar : kSiguiente;
}

void AsistenteRegistro::MostrarAnterior() {
  datos_ = {QString(), QString(), QString(), QString()};
  if (!objDeclaracionAnterior_) return;
  const CabeceraDeclaracion& e = *objDeclaracionAnterior_;
  const QString tipo = e.strTipoModelo.trimmed().toUpper();
  datos_ = {e.strModelo + (tipo.isEmpty() || tipo == u"N" ? QString() : u'-' + tipo), e.strNif, e.strNombre,
            e.strFichero};
}

void AsistenteRegistro::MarcarAnterior(bool marcado) {
  booAnterior_ = marcado;
  if (marcado) return;
  // Unticking forgets the choice: the declaration names no last year's one.
  if (raiz_) raiz_->strValor(u"FICHERO_ANTERIOR"_s, QString());
  objDeclaracionAnterior_.reset();
  MostrarAnterior();
}

void AsistenteRegistro::Escogida(const std::shared_ptr<CabeceraDeclaracion>& entrada) {
  if (!entrada) return;
  objDeclaracionAnterior_ = entrada;
  if (raiz_) raiz_->strValor(u"FICHERO_ANTERIOR"_s, entrada->strFichero);
  MostrarAnterior();
}

int AsistenteRegistro::intComprobarAnterior() const {
  if (!objDeclaracionAnterior_) return kSinAnterior;
  const CabeceraDeclaracion& e = *objDeclaracionAnterior_;
  const RegistroPtr empresa = RegistroDatos::objRegistroDeclaracion(raiz_, u"DAT_IDEN_EMP_G"_s);
  const QString cif = empresa ? empresa->strValor(u"CIF"_s) : QString();
  const QString nombre = empresa ? empresa->strValor(u"APEL_NOM"_s) : QString();
  const QString modelo = raiz_ ? raiz_->strValor(u"MODELO"_s) : QString();
  // The type is joined without a hyphen here, unlike in the text shown: model '200' of type 'A'
  // must equal a MODELO of '200A'.
  const QString modeloAnterior =
      e.strModelo + (e.strTipoModelo == u"A" || e.strTipoModelo == u"B" ? e.strTipoModelo : QString());
  if (e.strNif != cif || e.strNombre != nombre || modeloAnterior != modelo) return kAnteriorDistinta;
  return kNinguno;
}

void AsistenteRegistro::Terminar(const QString& tipo) {
  booProceder = true;
  strTipo = tipo;
  strModelo = intModelo == 0 ? u"N"_s : u"A"_s;
  // The tick alone is not enough: without a chosen entry the path stays empty.
  strFicAnterior = booAnterior_ && objDeclaracionAnterior_
                       ? strComponerRuta(anterior_.strRutaDeclaraciones, objDeclaracionAnterior_->strFichero)
                       : QString();
  terminado_ = true;
}

int AsistenteRegistro::Siguiente() {
  // A refused or intermediate step therefore leaves booProceder false; only Terminar sets it.
  booProceder = false;
  switch (paso_) {
    case 0:
      if (intTipo < 0 || (intTipo == 0 && !booImpresosPosibles())) return kSinOpcion;
      paso_ = 1;
      return kNinguno;
    case 1:
      if (intModelo < 0) return kSinOpcion;
      paso_ = 2;
      return kNinguno;
    case 2:
      if (booAnterior_)
        if (const int m = intComprobarAnterior()) return m;
      if (intTipo == 0) {
        paso_ = 3;
      } else {
        Terminar(u"F"_s);
      }
      return kNinguno;
    case 3:
      if (intImpresora < 0 || intImpresora >= impresoras_.size()) return kSinImpresora;
      // The copies and the printer are written only here, so finishing with the data file does not
      // touch them.
      intCopInt = intNumeroInicial(txt[0]);
      intCopAdm = intNumeroInicial(txt[1]);
      strImpresora = impresoras_.at(intImpresora);
      Terminar(u"P"_s);
      return kNinguno;
    default: return kNinguno;
  }
}

void AsistenteRegistro::Anterior() {
  booProceder = false;
  if (paso_ > 0) --paso_;
}

}  // namespace quelt
