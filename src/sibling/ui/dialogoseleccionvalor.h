#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quelt {

class ListaValores;

// The value picker of an entry box: the entries of a value list ("code -
// text"), the current one selected; the user picks one or cancels. Tests
// install a selector in place of the window.
class DialogoSeleccionValor {
 public:
  // The element chosen (from 1), nothing when cancelled.
  using Selector = std::function<std::optional<int>(const ListaValores& lista, int actual)>;

  static std::optional<int> elegir(QWidget* padre, const QString& titulo, const ListaValores& lista, int actual);
  // Replaces the window by a selector (an empty one restores the window);
  // returns the one it replaces.
  static Selector establecerSelector(Selector selector);
};

}  // namespace quelt
