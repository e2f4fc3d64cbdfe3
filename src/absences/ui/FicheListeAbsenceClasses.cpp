#include "absences/ui/FicheListeAbsenceClasses.h"

#include "controls/FormAffichageVOK.h"
#include "controls/QxSkinListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/WinAffRessource.h"

#include <memory>

void TFicheListeAbsenceClasses::Integrer(QWidget* hote, uint16_t drapeaux)
{
    if (!FTriSauve) {
        FTriAvant = EtatTriListes().TriClasses;
        FTriSauve = true;
    }
    EtatTriListes().TriClasses = IndiceColonneClasses("ColClasseNom");
    TFicheListeClasses::Integrer(hote, drapeaux);
    TVokStringList& l = *Liste()->Liste();
    l.SetVokOptions((l.VokOptions() & ~(AvecModification | AvecCreation)) | AvecSuppression);
}

void TFicheListeAbsenceClasses::Vider()
{
    if (GenreCourant() != GenreAffichage::Classes)
        return;
    TFicheListeClasses::Vider();
    if (FTriSauve) {
        EtatTriListes().TriClasses = FTriAvant;
        FTriSauve = false;
    }
}

void InscrireFicheListeAbsenceClasses()
{
    InscrireClasseAffichage("TFicheListeAbsenceClasses", [] { return std::make_unique<TFicheListeAbsenceClasses>(); });
}
