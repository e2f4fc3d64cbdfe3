#include "lists/ui/ListesInterface.h"

#include "lists/ui/ServicesInterface.h"
#include "lists/ui/WinCustomFicheListe.h"

void InscrireListesInterface(std::function<void(bool, bool)>& afficherColonnesPeriodes,
                             std::function<QWidget*()>& listeAvecFocus)
{
    InscrireServicesInterface();
    InscrireWinCustomFicheListe(afficherColonnesPeriodes, listeAvecFocus);
}
