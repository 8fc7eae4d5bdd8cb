/*
 * Swaps the installed printer list for a fixed one and keeps what was there before until the
 * destructor puts it back. Objects that overlap must therefore end in the reverse order of their
 * creation.
 */
#include "impresorasprueba.h"

namespace quelt::pruebas {
namespace {

class ImpresorasFijas final : public ListaImpresoras {
 public:
  explicit ImpresorasFijas(ImpresorasInstaladas i) : instaladas_(std::move(i)) {}
  ImpresorasInstaladas objInstaladas() const override { return instaladas_; }

 private:
  ImpresorasInstaladas instaladas_;
};

}  // namespace

ConImpresoras::ConImpresoras(const QStringList& nombres, const QString& actual)
    : anterior_(instalarListaImpresoras(std::make_unique<ImpresorasFijas>(ImpresorasInstaladas{nombres, actual}))) {}

ConImpresoras::~ConImpresoras() { instalarListaImpresoras(std::move(anterior_)); }

}  // namespace quelt::pruebas
