#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class QEvent;
class QWidget;

namespace quelt {

// The controls of a window by name and index, answering as buscarControl
// does (the first in the window's order; names without regard to case) but
// without walking the window at every look-up: the index is made at the
// first look-up and made again after the window's tree has changed (an
// object added or removed anywhere below it, renamed, or given another
// index), which the index learns from the objects themselves.
class IndiceControles final : public QObject {
 public:
  explicit IndiceControles(QWidget* ventana);

  QObject* objControl(const QString& nombre, std::optional<int> indice = std::nullopt);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using Clave = std::pair<QString, qint64>;
  static Clave clave(const QString& nombre, std::optional<int> indice);
  void construir();
  void caducar() { vigente_ = false; }

  QPointer<QWidget> ventana_;
  QHash<Clave, QPointer<QObject>> controles_;
  bool vigente_ = false;
};

}  // namespace quelt
