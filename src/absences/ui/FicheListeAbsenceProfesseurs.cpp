/*
 * Adapts the teacher list window to the absences displays, with its own columns, counters and a
 * sort on the name held while it is shown. Integrer takes the current sort into FTri and Vider
 * gives it back, so the two calls go in pairs.
 */
#include "absences/ui/FicheListeAbsenceProfesseurs.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/WinAffProfesseur.h"
#include "model/records/WinAffRessource.h"

#include <memory>

TFicheListeAbsenceProfesseurs::TFicheListeAbsenceProfesseurs(QWidget* parent) : TFicheListeProfesseurs(parent)
{
    TQxSkinListe* liste = Liste();
    // Leaves the title and counters alone until a database is loaded. The counter shows displayed
    // rows over the total, such as "12 / 80"; the number selected is fetched but not shown.
    liste->SurAfficherInfos = [this, liste](QObject*) {
        if (!BaseChargee(0))
            return;
        PanelTitre()->SetCaption(QString::fromStdString(TraduireCle("FicListeProfesseurTitre")));
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        liste->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    };
}

void TFicheListeAbsenceProfesseurs::DeclarerColonnes()
{
    DeclarerColonnesProfesseurs(*Liste(), VueProfesseurs::Absences);
}

void TFicheListeAbsenceProfesseurs::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FTri.Tenir(EtatTriListes().TriProfesseurs, IndiceColonneProfesseurs("ColProfNom"));
    TFicheListeProfesseurs::Integrer(hote, drapeaux);
    // Comes after the base call so as to work on the options it leaves. Only the edit and creation
    // bits are cleared.
    if (ModeConsultation()) {
        TVokStringList& l = *Liste()->Liste();
        l.SetVokOptions(l.VokOptions() & ~(AvecModification | AvecCreation));
    }
}

void TFicheListeAbsenceProfesseurs::Vider()
{
    // When another kind of list is current, neither the list nor the held sort is touched.
    if (GenreCourant() != GenreAffichage::Professeurs)
        return;
    TFicheListeProfesseurs::Vider();
    FTri.Rendre(EtatTriListes().TriProfesseurs);
}

void InscrireFicheListeAbsenceProfesseurs()
{
    InscrireClasseAffichage("TFicheListeAbsenceProfesseurs",
                            [] { return std::make_unique<TFicheListeAbsenceProfesseurs>(); });
}
