// Overflows a signed integer, which UndefinedBehaviorSanitizer reports.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
  int valor = INT_MAX - 1;
  valor += argc;  // INT_MAX
  valor += argc;  // past it
  std::printf("%d\n", valor);
  return 0;
}
