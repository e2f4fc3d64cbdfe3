/*
 * Maintains the links between meetings and the guardians who attend them, mostly by passing calls
 * to a generic accessor for pairs. Registration does the wiring: links go with their meeting, a
 * deleted guardian is first withdrawn from his meetings, and two sets of hooks let the meeting and
 * guardian units reach these links. Deletion acts on the current link, so the routines that delete
 * a given pair search for it first and stop when it is not found. One reader bypasses the accessor
 * and walks the index itself to fill a list supplied by the caller.
 */
#include "meetings/WinRelationRencontreResponsable.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "meetings/WinRencontre.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>
#include <cstring>

using namespace cadre;

namespace liens_rencontre {
namespace {

using LRR = TRelationRencontreResponsable;

// The order matters: the accessor's "first" is the meeting and its "second" the guardian, and
// AjouterResponsablesLies takes the index of entry 0 as the one sorted by meeting.
constexpr BoutDeLien BoutsRencontreResponsable[] = {
    VOK_BOUT_DE_LIEN(LRR, Rencontre, TableRencontre, 3,
                     "NumeroRencontre incorrect pour la relationRencontreResponsable ", 1u << 3),
    VOK_BOUT_DE_LIEN(LRR, Responsable, TableResponsable, 4,
                     "NumeroResponsable incorrect pour la relationRencontreResponsable ", 1u << 3),
};
using LiensRencontre = AccesLiens<LRR, TableRelationRencontreResponsable, BoutsRencontreResponsable>;

// A guardian that goes leaves his meetings; one he was the only guardian of goes with him. Before his links to the
// students go (80).
constexpr int32_t RangSuppressionRencontresDuResponsable = 20;

} // namespace
} // namespace liens_rencontre

using namespace liens_rencontre;

// The 8-byte key covers the meeting and the guardian together, so two guardians of one meeting
// remain two links.
const Table TableRelationRencontreResponsable = LiensRencontre::DecrirePaire({
    .nom = "RELATIONRENCONTRERESPONSABLE",
    .module = 0x64,
    .tailleArticle = sizeof(TRelationRencontreResponsable),
    // The link the destination holds is taken, not added.
    .membreCle = VOK_MEMBRE(LRR, Rencontre),
    .largeurCle = 8,
    .libelle = "RelationRencontreResponsable",
    .trace = LiensRencontre::TraceBouts,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la relationRencontreResponsable ",
    .etat = EtatDe<TRelationRencontreResponsable>,
});

void InscrireTableRelationRencontreResponsable()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationRencontreResponsable);
    // The index given here, 3, is the one declared for the meeting end above and has to change
    // with it.
    InscrireRetraitLiens(TableRelationRencontreResponsable, 3, VOK_MEMBRE(LRR, Rencontre), TableRencontre,
                         RangSuppressionRencontre::Liens);
    InscrireEtapeSuppression(TableResponsable, RangSuppressionRencontresDuResponsable, [](uint32_t responsable) {
        // The meeting numbers are collected into a list before the loop starts, so withdrawing the
        // guardian can delete links without upsetting the iteration. Each meeting is made current
        // for the call.
        for (uint32_t rencontre : RencontresLieesAResponsable(responsable))
            AccesRencontre::AvecNumero(rencontre, [&] { return RetirerResponsableDeRencontre(responsable); });
    });
    InscrireSondeUtilisation(TableResponsable, BitUtilisationResponsable::RelationsRencontre,
                             [](uint32_t responsable) { return !RencontresLieesAResponsable(responsable).empty(); });

    CrochetsRencontres& rencontres = CrochetsDesRencontres();
    rencontres.ResponsablesDeRencontre = ResponsablesLiesARencontre;
    rencontres.RencontresDuResponsable = RencontresLieesAResponsable;
    rencontres.LierResponsable = CreerLienResponsable;
    // The deletion runs only after a successful search; otherwise it would remove whichever link
    // happened to be current.
    rencontres.DelierResponsable = [](uint32_t rencontre, uint32_t responsable) {
        return ChercherLienResponsable(rencontre, responsable) && SupprimerLienResponsable();
    };
    CrochetsRencontresResponsables& responsables = CrochetsDesRencontresResponsables();
    responsables.RencontresDuResponsable = [](uint32_t responsable, uint32_t eleve, uint32_t session) {
        std::vector<uint32_t> liste = RencontresLieesAResponsable(responsable);
        // Keeps the meetings of one student in one session, then sorts them by number. From linked
        // meetings 12, 5 and 9, with 9 in another session, the result is 5, 12.
        std::erase_if(liste,
                      [&](uint32_t n) { return EleveRencontre(n) != eleve || SessionDeRencontre(n) != session; });
        std::sort(liste.begin(), liste.end());
        return liste;
    };
    responsables.NombreResponsablesRencontre = [](uint32_t rencontre) {
        return uint32_t(ResponsablesLiesARencontre(rencontre).size());
    };
    responsables.ResponsableDansRencontre = [](uint32_t rencontre, uint32_t responsable) {
        // The arguments change places here: the hook receives the meeting first, the called
        // routine takes the guardian first.
        return ResponsableDeRencontre(responsable, rencontre);
    };
    // This hook returns nothing, so a refused link, such as a pair already present, goes
    // unreported to its caller.
    responsables.LierResponsable = [](uint32_t rencontre, uint32_t responsable) {
        CreerLienResponsable(rencontre, responsable);
    };
    responsables.DelierResponsable = [](uint32_t rencontre, uint32_t responsable) {
        if (ChercherLienResponsable(rencontre, responsable))
            SupprimerLienResponsable();
    };
}

bool CreerLienResponsable(uint32_t rencontre, uint32_t responsable)
{
    return LiensRencontre::CreerLien(rencontre, responsable);
}

bool SupprimerLienResponsable() { return AccesRelationRencontreResponsable::SupprimerLeCourant(true); }

bool SupprimerLienCourant()
{
    void* rencontre = Handle(TableRencontre);
    void* responsable = Handle(TableResponsable);
    // Both handles are tested before their numbers are read, and the chain stops at the first
    // failure, so nothing is deleted unless the pair was found.
    return rencontre && responsable &&
        ChercherLienResponsable(XiNumeroCourant(rencontre), XiNumeroCourant(responsable)) && SupprimerLienResponsable();
}

bool ChangerResponsableLien(uint32_t responsable)
{
    // The existence test is handed over as a function, applied to the guardian number being set.
    return AccesRelationRencontreResponsable::ModifierReferenceOptionnelle(
        0, VOK_MEMBRE(LRR, Responsable), responsable, [](uint32_t r) { return Existe(TableResponsable, r); });
}

bool ChercherLienResponsable(uint32_t rencontre, uint32_t responsable)
{
    return rencontre != 0 && responsable != 0 && LiensRencontre::ChercherLien(rencontre, responsable);
}

std::vector<uint32_t> ResponsablesLiesARencontre(uint32_t rencontre)
{
    return LiensRencontre::SecondsDe(LiensRencontre::LiensDuPremier(rencontre));
}

void AjouterResponsablesLies(uint32_t rencontre, std::vector<uint32_t>& sortie)
{
    void* h = Handle(TableRelationRencontreResponsable);
    if (h == nullptr || rencontre == 0)
        return;
    // Taken before the record is overwritten below, since the search key is built in the table's
    // own record and the caller's position would be lost.
    XiPositionGuard garde(h);
    std::memset(h, 0, sizeof(LRR));
    // With the rest of the record zeroed, the key holds the meeting alone and the search aims at
    // the start of its links.
    Poser32(h, VOK_MEMBRE(LRR, Rencontre), rencontre);
    XiChercher(h, BoutsRencontreResponsable[0].index);
    // The meeting is compared at each step because the index runs on into the next one. With links
    // (7,3), (7,8) and (9,2), asking for meeting 7 appends 3 and 8 and stops at 9.
    for (bool ok = XiResultat > 0; ok && Lire32(h, VOK_MEMBRE(LRR, Rencontre)) == rencontre;
         ok = XiSuivant(h, BoutsRencontreResponsable[0].index))
        sortie.push_back(Lire32(h, VOK_MEMBRE(LRR, Responsable)));
}

std::vector<uint32_t> RencontresLieesAResponsable(uint32_t responsable)
{
    return LiensRencontre::PremiersDe(LiensRencontre::LiensDuSecond(responsable));
}

bool PourChaqueResponsableDeLaRencontre(uint32_t rencontre, const std::function<bool()>& routine)
{
    return LiensRencontre::ParcourirSecondsDuPremier(rencontre, routine);
}

