#include "absences/ui/FicheListeAbsenceProfesseurs.h"

#include "controls/FormAffichageVOK.h"
#include "controls/QxSkinListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/WinAffRessource.h"

#include <memory>

void TFicheListeAbsenceProfesseurs::Integrer(QWidget* hote, uint16_t drapeaux)
{
    if (!FTriSauve) {
        FTriAvant = EtatTriListes().TriProfesseurs;
        FTriSauve = true;
    }
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs("ColProfNom");
    TFicheListeProfesseurs::Integrer(hote, drapeaux);
    if (ModeConsultation()) {
        TVokStringList& l = *Liste()->Liste();
        l.SetVokOptions(l.VokOptions() & ~(AvecModification | AvecCreation));
    }
}

void TFicheListeAbsenceProfesseurs::Vider()
{
    if (GenreCourant() != GenreAffichage::Professeurs)
        return;
    TFicheListeProfesseurs::Vider();
    if (FTriSauve) {
        EtatTriListes().TriProfesseurs = FTriAvant;
        FTriSauve = false;
    }
}

void InscrireFicheListeAbsenceProfesseurs()
{
    InscrireClasseAffichage("TFicheListeAbsenceProfesseurs",
                            [] { return std::make_unique<TFicheListeAbsenceProfesseurs>(); });
}
