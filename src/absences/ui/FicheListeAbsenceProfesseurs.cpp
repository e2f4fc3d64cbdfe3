#include "absences/ui/FicheListeAbsenceProfesseurs.h"

#include "controls/FormAffichageVOK.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/QxSkinListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/WinAffProfesseur.h"
#include "model/records/WinAffRessource.h"

#include <memory>
#include <string_view>

namespace fiche_liste_absence_professeurs {

// The columns of absences, in their order: the identity, the half-days of absence, whether the teacher
// stands in, the hours of the first period, the gaps.
constexpr struct {
    std::string_view Nom;
    int32_t Largeur;
    const char* Conseil;
    bool Saisie;
} Colonnes[] = {
    {"ColProfCiv", 42, "FicListeAbsenceProfesseurHintCivilite", true},
    {"ColProfNom", 92, "FicListeAbsenceProfesseurHintNom", true},
    {"ColProfPrenom", 92, "FicListeAbsenceProfesseurHintPrenom", true},
    {"ColProfAbs", 42, "FicListeAbsenceProfesseurHintDemiJourLibre", false},
    {"ColProfRempPotentiel", 42, "FicListeAbsenceProfesseurHintRemplacant", true},
    {"ColProfHeuresP1", 42, "FicListeAbsenceProfesseurHintHeuresP1", true},
    {"ColProfTrouGlobal", 42, "FicListeProfesseurHintTrousGlobal", false},
};

} // namespace fiche_liste_absence_professeurs
namespace flap = fiche_liste_absence_professeurs;

TFicheListeAbsenceProfesseurs::TFicheListeAbsenceProfesseurs(QWidget* parent) : TFicheListeProfesseurs(parent)
{
    TQxSkinListe* liste = Liste();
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
    TQxSkinListe* liste = Liste();
    liste->SupprimerColonnes();
    for (const auto& c : flap::Colonnes) {
        const uint8_t indice = IndiceColonneProfesseurs(c.Nom);
        liste->AjouterColonne(std::string(c.Nom), c.Largeur, RoutineTitreProfesseurs(), nullptr,
                              RoutineCelluleProfesseur(indice), c.Saisie ? RoutineSaisieProfesseur(indice) : nullptr,
                              TraduireCle(c.Conseil));
    }
}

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
