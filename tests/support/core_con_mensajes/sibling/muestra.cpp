// Core code that shows its failure itself: the check must refuse it.
void leer() { informar(u"leer"_s, u"No se puede leer."_s); }
