// The application object's display operations over the workgroups: a display chosen by its ids or its path
// (falling back on the subject list when it is not accessible), the current display and its path.

#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "datafile/OuvertureBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/AffichagesApplication.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

namespace {

// While the fallback display is being shown: a fallback that fails does not fall back again.
bool GRepliEnCours = false;

// Returns false on both paths, so the caller learns that the display it asked for is not shown,
// even when the subject list now stands in its place.
bool ChoisirRepli(TApplicationVok& application)
{
    // Set only when the AfficherAffichage call below has itself come back here: the subject list
    // was refused too.
    if (GRepliEnCours) {
        // Nothing accessible to fall back on: no display rather than a loop.
        if (TGroupesDeTravailVOK* groupes = application.GroupesDeTravail())
            if (TEcranPrincipal* ecran = EcranPrincipal())
                groupes->ChangerAffichage(nullptr, ecran->SkinPanelArrondi);
        return false;
    }
    // Raised before the nested call and lowered by the destructor of `fin` on return or exception,
    // so that a later request can fall back again.
    GRepliEnCours = true;
    struct Fin {
        ~Fin() { GRepliEnCours = false; }
    } fin;
    application.AfficherAffichage("VOK", "MAT", false, "LISTE");
    return false;
}

} // namespace

// Selects the display, then refreshes what the returned bits ask for: 8 updates the tree, 1
// refreshes the workgroups control, 2 or 4 the tabs and displays control. The result is false when
// there are no workgroups or when the fallback was taken.
bool TApplicationVok::AfficherAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                                        const std::string& affichage)
{
    TGroupesDeTravailVOK* groupes = GroupesDeTravail();
    if (groupes == nullptr)
        return false;
    const uint8_t bits = groupes->SelectionnerAffichage(groupe, onglet, forcer, affichage);
    bool arbreChange = false;
    if ((bits & 8) != 0) {
        groupes->MettreAJourArborescence(arbreChange, BaseChargee(0));
        // Asked again once the tree is updated, since the update may have withdrawn the display
        // just selected.
        if (!groupes->EstAffichageDisponible(groupe, onglet, affichage))
            return ChoisirRepli(*this);
    }
    TEcranPrincipal* ecran = EcranPrincipal();
    // Bit 1 goes before bits 2 and 4: with bits 3 the workgroups control alone is refreshed, while
    // bits 8 alone refresh neither control.
    if ((bits & 1) != 0) {
        if (ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
            ecran->QxControleGroupesDeTravail->Actualiser(!arbreChange);
    } else if ((bits & 6) != 0) {
        if (ecran != nullptr && ecran->QxControleOngletsEtAffichages != nullptr)
            ecran->QxControleOngletsEtAffichages->Actualiser(!arbreChange);
    } else if (!groupes->EstAffichageDisponible(groupe, onglet, affichage)) {
        return ChoisirRepli(*this);
    }
    return true;
}

void TApplicationVok::DecouperChemin(const std::string& chemin, std::string& groupe, std::string& onglet,
                                     std::string& affichage)
{
    // Missing parts come out empty and those past the third are ignored: two parts give a group, a
    // tab and an empty display.
    const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(chemin);
    groupe = parties.size() > 0 ? parties[0] : std::string();
    onglet = parties.size() > 1 ? parties[1] : std::string();
    affichage = parties.size() > 2 ? parties[2] : std::string();
}

bool TApplicationVok::AfficherAffichageParChemin(const std::string& chemin, bool forcer)
{
    std::string g, o, a;
    // An empty path stands for the default display's path.
    DecouperChemin(chemin.empty() ? CheminAffichageParDefaut() : chemin, g, o, a);
    return AfficherAffichage(g, o, forcer, a);
}

bool TApplicationVok::AffichageAccessible(const std::string& chemin) const
{
    std::string g, o, a;
    DecouperChemin(chemin, g, o, a);
    const TGroupesDeTravailVOK* groupes = GroupesDeTravail();
    // A query only: unlike AfficherAffichage, it selects nothing and never falls back.
    return groupes != nullptr && groupes->EstAffichageDisponible(g, o, a);
}

TAffichageVOK* TApplicationVok::AffichageCourant() const
{
    // Null until CreerGroupesDeTravail has run, and again after Terminer.
    return FGroupes ? FGroupes->AffichageCourant() : nullptr;
}

TFormAffichageVOK* TApplicationVok::FicheAffichageCourante() const
{
    return FGroupes ? FGroupes->FicheAffichageCourante() : nullptr;
}

std::string TApplicationVok::CheminAffichageCourant() const
{
    const TAffichageVOK* courant = AffichageCourant();
    // With no current display, the path kept in the user's preferences answers.
    return courant != nullptr ? courant->Chemin() : PreferencesUtilisateur().AffichageCourant;
}

std::string TApplicationVok::LibelleOngletDuGenre(const std::string& groupe, uint8_t genre) const
{
    // The first tab, in the group's order, that holds a display of the genre wins. An unknown
    // group, a group without tabs or a genre not found gives an empty text; elements that are no
    // TAffichageVOK are passed over.
    const TGroupeDeTravail* g = FGroupes ? FGroupes->GroupeParNom(groupe) : nullptr;
    const TOnglets* onglets = g != nullptr ? g->Onglets() : nullptr;
    for (int32_t i = 0; onglets != nullptr && i < onglets->Nombre(); ++i) {
        const TCollectionAffichage* affichages = onglets->Element(i)->SousObjets();
        for (int32_t j = 0; affichages != nullptr && j < affichages->Nombre(); ++j)
            if (const auto* a = dynamic_cast<const TAffichageVOK*>(affichages->Element(j)); a != nullptr && a->Genre == genre)
                return onglets->Element(i)->Libelle;
    }
    return {};
}
