/*
 * Keeps the records that tie a subject to a forecast alignment; services in turn belong to such a
 * tie, so an alignment reaches its services through them. Registration sets the clean-up rules:
 * deleting a subject or an alignment removes its ties, deleting a tie detaches its services, and a
 * tie left by its last service goes away, possibly with its alignment. Records can also come from
 * an older layout whose references are translated after reading. The end of the code uses the path
 * from alignment to services to find a level and to choose a little-used colour.
 */
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"

#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace alignements_matiere_previsionnels {
namespace {

using TAMP = TAlignementMatierePrevisionnel;
constexpr uint16_t AMMatiere = offsetof(TAMP, Matiere), AMAlignement = offsetof(TAMP, AlignementPrevisionnel);
// The pair is described to the table by the position of Matiere alone, so the alignment number
// must come right after it. A member inserted between them stops the build here.
static_assert(AMAlignement == AMMatiere + 4);

// After the alignments of an old single stream, before the forecast services.
constexpr int32_t RangAncienAlignementsMatiere = 777;

constexpr auto CleMatiereAlignementAM = CleLien(AMMatiere, AMAlignement);
constexpr auto CleAlignementMatiereAM = CleLien(AMAlignement, AMMatiere);
// The same pair is indexed both ways: by subject for the walks of a subject, by alignment for
// those of an alignment.
constexpr Index IndexAM[] = {{true, CleMatiereAlignementAM}, {false, CleAlignementMatiereAM}};
constexpr auto ChampsAM = ChampsIdentLien(AMMatiere, TableMatiere, AMAlignement, TableAlignementPrevisionnel);
constexpr Disposition DispositionsAM[] = {{TailleAlignementMatierePrevisionnel, ChampsAM}};
// The old record has no ident: the subject is at 0 and the alignment at 4. Unlike the current
// layout it is read as bare numbers, which ApresLectureAM must translate.
constexpr Champ ChampsAMAvant10[] = {{0, 4, AMMatiere, 4}, {4, 4, AMAlignement, 4}};
constexpr Disposition DispositionAMAvant10{TailleAlignementMatierePrevisionnelAvant10, ChampsAMAvant10};

bool ApresLectureAM(void* article, const Disposition& lue)
{
    // The layout is recognised by the address of its description, not by its content. Records in
    // another layout pass straight through; an old one is accepted only if both references can be
    // translated.
    return &lue != &DispositionAMAvant10 ||
           (ChampTraduit(article, AMMatiere, TableMatiere) && ChampTraduit(article, AMAlignement, TableAlignementPrevisionnel));
}

// The subject answers to bits 3, 4, 7 and 11 (mask 2200), the alignment to bits 3 and 4 only (mask
// 24).
constexpr ChampTrace TraceAM[] = {
    {"Matiere = %d;", AMMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere,
     uint64_t(1) << 3 | uint64_t(1) << 4 | uint64_t(1) << 7 | uint64_t(1) << 11},
    {"AlignementPrevisionnel = %d;", AMAlignement, 4, GenreTrace::Reference, nullptr, &TableAlignementPrevisionnel,
     uint64_t(1) << 3 | uint64_t(1) << 4},
};

// Only the translation of merges: the check is VerifierAlignementsMatierePrevisionnels.
constexpr ControleReference ReferencesAM[] = {
    {AMMatiere, &TableMatiere, false, "NumeroMatiere incorrect pour le alignementMatierePrevisionnel "},
    {AMAlignement, &TableAlignementPrevisionnel, false,
     "NumeroAlignementPrevisionnel incorrect pour le alignementMatierePrevisionnel "},
};

// Returns numbers gathered in advance, so callers may delete or move among these records while
// using them.
std::vector<uint32_t> DeLAlignementAM(uint32_t alignement)
{
    return NumerosAvecValeur(TableAlignementMatierePrevisionnel, IndexAlignementMatierePrevisionnel::AlignementMatiere,
                             AMAlignement, alignement);
}

} // namespace
} // namespace alignements_matiere_previsionnels

using namespace alignements_matiere_previsionnels;

// A pair the destination holds already is matched, not added.
constinit const Table TableAlignementMatierePrevisionnel =
    TablePrevision<TAMP, "AlignementMatierePrevisionnel", "le alignementMatierePrevisionnel">::DecrirePaires(
        0x65, IndexAM, DispositionsAM, TraceAM, ReferencesAM, AMMatiere,
        IndexAlignementMatierePrevisionnel::MatiereAlignement,
        {
            .apresLecture = ApresLectureAM,
            .verifier = VerifierAlignementsMatierePrevisionnels,
        });

// Besides declaring the table, this connects it to subjects, alignments and services: what each
// deletion carries along, what counts as use, and what happens when a service leaves.
void InscrireTableAlignementsMatierePrevisionnels()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableAlignementMatierePrevisionnel);
    InscrireLecteurAncien(RangAncienAlignementsMatiere, TableAlignementMatierePrevisionnel,
                          LireAlignementsMatierePrevisionnelsSequentiels);
    // An alignment deleted takes its subject alignments; a subject alignment deleted leaves its services.
    InscrireRetraitLiens(TableAlignementMatierePrevisionnel, IndexAlignementMatierePrevisionnel::AlignementMatiere,
                         AMAlignement, TableAlignementPrevisionnel,
                         RangSuppressionAlignementPrevisionnel::AlignementsMatiere);
    InscrireEtapeSuppression(TableAlignementMatierePrevisionnel, RangSuppressionAlignementMatierePrevisionnel::Services,
                             [](uint32_t alignement) {
                                 PourChaqueServiceDeLAlignementMatiere(alignement, [] {
                                     // Sets the alignment of the current service to 0, then yields
                                     // false so that the remaining services are detached too.
                                     return ModifierAlignementServicePrevisionnel(0), false;
                                 });
                             });
    // A deleted subject takes its subject alignments; one of a subject uses it.
    InscrireRetraitLiens(TableAlignementMatierePrevisionnel, IndexAlignementMatierePrevisionnel::MatiereAlignement,
                         AMMatiere, TableMatiere, RangSuppressionMatiere::AlignementMatierePrevisionnel);
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::AlignementMatierePrevisionnel, [](uint32_t matiere) {
        // Stops at the first record found: one is enough to show that the subject is in use.
        return PourChaqueAlignementMatierePrevisionnelDeMatiere(matiere, [] { return true; });
    });
    InscrireSuivi(TableServicePrevisionnel, OccasionSuiviServicePrevisionnel::AlignementMatiereQuitte,
                  RangSuiviServicePrevisionnel::Alignements, [](uint32_t alignementMatiere) -> TSuiviApres {
        // Nothing is done if the subject alignment is already gone or if at least one service
        // still belongs to it.
        if (!AlignementMatierePrevisionnelExiste(alignementMatiere) ||
            PourChaqueServiceDeLAlignementMatiere(alignementMatiere, [] { return true; }))
            return {};
        // Read before the deletion, since the link to the alignment disappears with the record.
        const uint32_t alignement = LireAlignementMatierePrevisionnel(alignementMatiere).AlignementPrevisionnel;
        Supprimer(TableAlignementMatierePrevisionnel, alignementMatiere, true);
        // If alignment 3 had subject alignments 10 and 11, losing 10 keeps it because 11 remains;
        // losing 11 afterwards empties the list and alignment 3 is deleted as well.
        if (DeLAlignementAM(alignement).empty())
            Supprimer(TableAlignementPrevisionnel, alignement, true);
        return {};
    });
    // These hooks give the course code the way from a subject alignment up to its alignment, and
    // from an alignment down to its services.
    CrochetsDesCoursPrevisionnels().AlignementDeLAlignementMatiere = [](uint32_t alignementMatiere) {
        return LireAlignementMatierePrevisionnel(alignementMatiere).AlignementPrevisionnel;
    };
    CrochetsDesCoursPrevisionnels().ParcourirServicesDeLAlignement = PourChaqueServiceDeLAlignementPrevisionnel;
}

TAlignementMatierePrevisionnel* AlignementMatierePrevisionnelCourant()
{
    return Article<TAMP>(TableAlignementMatierePrevisionnel);
}

// Gives 0 when the table has no handle, so callers need not test for one first.
uint32_t NumeroAlignementMatierePrevisionnelCourant()
{
    void* h = Handle(TableAlignementMatierePrevisionnel);
    return h ? XiNumeroCourant(h) : 0;
}

uint32_t NombreDAlignementsMatierePrevisionnels() { return Nombre(TableAlignementMatierePrevisionnel); }
uint32_t IdentAlignementMatierePrevisionnel(uint32_t a) { return IdentDe(TableAlignementMatierePrevisionnel, a); }
uint32_t AlignementMatierePrevisionnelDIdent(uint32_t ident) { return NumeroDIdent(TableAlignementMatierePrevisionnel, ident); }
bool AlignementMatierePrevisionnelExiste(uint32_t a) { return Existe(TableAlignementMatierePrevisionnel, a); }
bool ExisteAlignementMatierePrevisionnelDIdent(uint32_t ident) { return ExisteIdent(TableAlignementMatierePrevisionnel, ident); }

// Returns a copy, which stays valid when the current record moves. A number that cannot be read
// gives an empty TAMP{}, so a caller that must tell the difference has to test existence first.
TAlignementMatierePrevisionnel LireAlignementMatierePrevisionnel(uint32_t alignement)
{
    return SurArticle(TableAlignementMatierePrevisionnel, alignement, TAMP{}, [](void* a) { return *static_cast<TAMP*>(a); });
}

// The unnamed subject is refused along with missing ones. VerifierAlignementsMatierePrevisionnels
// applies the same conditions to stored records.
bool CreerAlignementMatierePrevisionnel(uint32_t matiere, uint32_t alignement)
{
    if (!MatiereExiste(matiere) || matiere == MatiereSansNom() || !AlignementPrevisionnelExiste(alignement))
        return false;
    return Creer(TableAlignementMatierePrevisionnel, [&](void* a) {
        Poser32(a, AMMatiere, matiere);
        Poser32(a, AMAlignement, alignement);
    });
}

// The members are passed in the order of the chosen index, subject first.
bool ChercherAlignementMatierePrevisionnel(uint32_t matiere, uint32_t alignement)
{
    return ChercherPaire(TableAlignementMatierePrevisionnel, IndexAlignementMatierePrevisionnel::MatiereAlignement,
                         AMMatiere, matiere, AMAlignement, alignement);
}

// Needs a current record. The argument is not used; it keeps the form in which the check takes its
// deletion function.
bool SupprimerAlignementMatierePrevisionnelCourant(bool) { return SupprimerCourant(TableAlignementMatierePrevisionnel, true); }

bool SupprimerAlignementsMatierePrevisionnelsDeLaListe(TListeCardinaux& liste)
{
    return SupprimerDeLaListe(TableAlignementMatierePrevisionnel, liste,
                              [] { return SupprimerAlignementMatierePrevisionnelCourant(true); });
}

// Subject 0 is answered with false without a walk. Otherwise the routine ends the walk by
// returning true, and that true is the result.
bool PourChaqueAlignementMatierePrevisionnelDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return matiere != 0 && ParcourirValeur(TableAlignementMatierePrevisionnel,
                                           IndexAlignementMatierePrevisionnel::MatiereAlignement, AMMatiere, matiere,
                                           routine);
}

bool PourChaqueAlignementMatierePrevisionnelDeLAlignement(uint32_t alignement, const std::function<bool()>& routine)
{
    return alignement != 0 && ParcourirValeur(TableAlignementMatierePrevisionnel,
                                              IndexAlignementMatierePrevisionnel::AlignementMatiere, AMAlignement,
                                              alignement, routine);
}

bool PourChaqueAlignementMatierePrevisionnelDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableAlignementMatierePrevisionnel, liste, routine);
}

// Two nested walks: the subject alignments first, then the services of each. A routine returning
// true leaves both at once.
bool PourChaqueServiceDeLAlignementPrevisionnel(uint32_t alignement, const std::function<bool()>& routine)
{
    for (uint32_t a : DeLAlignementAM(alignement))
        if (PourChaqueServiceDeLAlignementMatiere(a, routine))
            return true;
    return false;
}

bool VerifierAlignementsMatierePrevisionnels(bool reparer, bool signaler)
{
    return VerifierChaqueArticleAlignement<TAMP, TableAlignementMatierePrevisionnel,
                                           SupprimerAlignementMatierePrevisionnelCourant>(
        reparer, signaler, [](TAMP& a) {
            const char* impossible = TableAlignementMatierePrevisionnel.correctionImpossible;
            // The tests are handed back and run after this lambda has ended, so they copy the
            // pointer. Capturing the local p by reference would leave them with a dangling
            // reference.
            TAMP* p = &a;
            // Subject first, then alignment, matching the positions of the messages in
            // ReferencesAM.
            return std::to_array<TestArticle>({
                {ReferencesAM[0].incorrect, impossible,
                 [p] { return MatiereExiste(p->Matiere) && p->Matiere != MatiereSansNom(); }},
                {ReferencesAM[1].incorrect, impossible,
                 [p] { return AlignementPrevisionnelExiste(p->AlignementPrevisionnel); }},
            });
        });
}

void LireAlignementsMatierePrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The object passed must be DispositionAMAvant10 itself: ApresLectureAM compares addresses, so
    // an equal copy would leave the old numbers untranslated.
    LireBlocParVersion(TableAlignementMatierePrevisionnel, flux, nombre, ajouter, DispositionAMAvant10);
}

std::string TracerAlignementMatierePrevisionnelCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                       bool recursif, bool idents)
{
    return TracerCourant(TableAlignementMatierePrevisionnel, champs, suffixe, recursif, idents, indentation);
}

// Indentation comes before the flags here but after them in Tracer, so the names must be matched
// rather than the positions.
std::string TracerAlignementMatierePrevisionnel(uint32_t alignement, uint64_t champs, const std::string& suffixe,
                                                int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableAlignementMatierePrevisionnel, alignement, champs, suffixe, recursif, idents, indentation);
}

// Takes the level from the class of the first service found and stops there. An alignment without
// services keeps level 1.
uint32_t NiveauAlignementPrevisionnelCourant()
{
    uint32_t niveau = 1;
    PourChaqueServiceDeLAlignementPrevisionnel(NumeroAlignementPrevisionnelCourant(), [&] {
        niveau = NiveauClasse(ServicePrevisionnelCourant()->Classe);
        return true;
    });
    return niveau;
}

uint32_t CouleurAlignementLaMoinsUtilisee(uint32_t niveau)
{
    // One counter per palette colour, started at zero so that a colour nobody uses can win.
    std::array<uint32_t, PaletteAlignements.size()> usages{};
    Parcourir(TableAlignementPrevisionnel, IndexAlignementPrevisionnel::Matiere, [&] {
        const int32_t rang = RangCouleurAlignementPrevisionnelCourant();
        // A negative rank has no counter and is skipped before the costlier search for the level.
        // Other ranks index the array directly, so they must stay below the palette size.
        if (rang >= 0 && NiveauAlignementPrevisionnelCourant() == niveau)
            ++usages[size_t(rang)];
        return false;
    });
    // The first of equal minimums is taken: counts 2, 1, 1, 3 choose rank 1. With no alignment at
    // this level the counts stay at zero and the first colour is returned.
    return PaletteAlignements[size_t(std::min_element(usages.begin(), usages.end()) - usages.begin())];
}
