/*
 * Keeps the pairs tying a class to a MEF and carries each pair's effects to the class's forecast
 * services. Adding checks both ends before the record is made; deleting first takes from the
 * class's services their links to the MEF's subject relations, then removes the pair. Walks from
 * either end leave records current, and the hooks given to other units are built on these walks.
 * Old streams are read in two stages: the class is translated while reading, but the MEF stays a
 * rank, marked by one shared flag, until TraduireMEFDesRelationsClasseMEF runs.
 */
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "lists/ChoixRessourcesCours.h"
#include "model/courses/LiensGEP.h"
#include "model/records/Classes.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace classes_mef {
namespace {

// After the MEF relations of an old single stream.
constexpr int32_t RangAncienClassesMEF = 790;
// The genre byte of a class among the old stream's combined resources.
constexpr int32_t GenreAncienClasse = 2;

using TRcm = TRelationClasseMEF;
// These offsets serve as raw field positions in ChercherPaire.
constexpr uint16_t RcmClasse = offsetof(TRcm, Classe), RcmMEF = offsetof(TRcm, MEF);
// Eight bytes of header, then two four-byte numbers: a change to the record's layout stops the
// build here.
static_assert(sizeof(TRcm) == 16 && RcmClasse == 8 && RcmMEF == 12);

// A class or MEF Ident that names no record drops the pair; what merges translate (an untranslatable class or MEF
// leaves the pair out); the check is VerifierRelationClasseMEFCourante.
constexpr BoutDeLien BoutsRcm[] = {
    VOK_BOUT_DE_LIEN(TRcm, Classe, TableClasse, 3, "NumeroClasse incorrect pour la relationClasseMEF ", 0),
    VOK_BOUT_DE_LIEN(TRcm, MEF, TableMEF, 4, "NumeroMEF incorrect pour la relationClasseMEF ", 0)};
using LiensRcm = AccesLiens<TRcm, TableRelationClasseMEF, BoutsRcm>;

TRcm* RcmCourante() { return Article<TRcm>(TableRelationClasseMEF); }
uint32_t NumeroRcmCourant() { return NumeroDuCourant(TableRelationClasseMEF); }

// Zero is ruled out before the lookup. Adding and checking share this test, so both apply the same
// rule to the class.
bool ClasseNommee(uint32_t classe) { return classe != 0 && ClasseExiste(classe) && classe != ClasseSansNom(); }

// Pairs read from an old stream hold their MEF's rank until every block is read.
bool& MEFEnRangs()
{
    // One flag for the whole process: raised by the old-stream reader, lowered by the translation
    // step.
    static bool enRangs = false;
    return enRangs;
}

// The class's parents linked to subjects of the MEF lose those links; a parent left without any goes.
void RetirerDesServicesLeMEF(uint32_t classe, uint32_t mef)
{
    // The numbers are gathered before anything is deleted, because the loop below may delete
    // services and would otherwise change the set being walked. The comma expression answers
    // false, which keeps the walk going.
    std::vector<uint32_t> services;
    PourChaqueServiceDeLaClasse(classe, [&] { return services.push_back(NumeroServicePrevisionnelCourant()), false; });
    for (uint32_t service : services) {
        // Gathered first for the same reason: the links this walk follows are the ones about to be
        // deleted.
        std::vector<uint32_t> relations;
        PourChaqueRelationMatiereMEFDuService(service, [&] {
            if (RelationMatiereMEFCourante() != 0 && Article<TRelationMatiereMEF>(TableRelationMatiereMEF)->MEF == mef)
                relations.push_back(RelationMatiereMEFCourante());
            return false;
        });
        // A service with no link to this MEF must be left alone. Without this skip, a service that
        // had no subject link to begin with would fall into the last test and be deleted.
        if (relations.empty())
            continue;
        // The deletion takes no number and acts on the link that the search has just found, so the
        // two calls must stay paired.
        for (uint32_t relation : relations)
            if (ChercherLienServiceMatiereMEF(service, relation))
                SupprimerLienServiceMatiereMEF(true);
        // The routine stops at the first relation, so the walk answers false only when nothing is
        // left. A service linked to relations 5 and 9 of this MEF and 12 of another keeps 12 and
        // stays; without 12 it is deleted.
        if (!PourChaqueRelationMatiereMEFDuService(service, [] { return true; }))
            SupprimerServicePrevisionnelDeNumero(service);
    }
}

// The first subject relation of the MEF for the subject, whatever its modality, current.
bool PremiereRelationDuMEFPourMatiere(uint32_t mef, uint32_t matiere, const std::function<bool(const TRelationMatiereMEF&)>& retenue)
{
    // The subject is compared first, so the caller's filter sees only relations of that subject. A
    // relation the filter refuses does not end the search.
    return PourChaqueRelationMatiereMEFDuMEF(mef, [&] {
        const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
        return r->Matiere == matiere && retenue(*r);
    });
}

void InscrireCascadesRcm()
{
    // Answers false after each deletion so that the walk goes on to the remaining pairs. Going
    // through the full deletion also cleans the class's services, which a bare record removal
    // would not do.
    const auto supprimer = [] { return SupprimerRelationClasseMEFCourante(), false; };
    InscrireRelationsDe(TableMEF, RangSuppressionMEF::RelationsClasses, BitUtilisationMEF::Classes,
                        PourChaqueClasseDeMEF, supprimer);
    InscrireRelationsDe(TableClasse, RangSuppressionClasse::RelationsClasseMEF, BitUtilisationClasse::RelationsClasseMEF,
                        PourChaqueMEFDeClasse, supprimer);
}

void InscrireCrochetsRcm()
{
    CrochetsDesMEF().MEFsDeClasse = MEFsSuivisParLaClasse;
    // Answers 1 when a MEF of the current class has an enabled relation for the current subject
    // with exactly this modality, otherwise 2. A class without MEF, or no current class, also
    // gives 2.
    CrochetsDesLiensGEP().MatiereAuProgrammeMEFDeLaClasse = [](uint8_t modalite) -> uint8_t {
        const uint32_t matiere = NumeroDuCourant(TableMatiere);
        const bool auProgramme = PourChaqueMEFDeClasseCourante([&] {
            // Modality and state are tested inside the filter, so a disabled relation does not
            // hide a later one of the same MEF that fits.
            return PremiereRelationDuMEFPourMatiere(NumeroDuCourant(TableMEF), matiere, [modalite](const TRelationMatiereMEF& r) {
                return r.ModaliteDElection == modalite && !r.Desactivee;
            });
        });
        return auProgramme ? 1 : 2;
    };
    CrochetsChoixRessourcesCours& choix = CrochetsDuChoixRessourcesCours();
    choix.MEFDisponibles = [] { return NombreRelationsClasseMEF() != 0; };
    // The routine stops at the first pair, which makes the walk a plain existence test.
    choix.ClasseAvecMEF = [](uint32_t classe) { return PourChaqueMEFDeClasse(classe, [] { return true; }); };
    // The MEF subjects of a subject are its subject-MEF relations.
    choix.MatieresMEF = [](uint32_t matiere, std::vector<uint32_t>& relations) {
        // Relations are appended to the caller's list and those already present are skipped, so
        // successive calls for several subjects build one list without duplicates.
        PourChaqueRelationMatiereMEFDeLaMatiere(matiere, [&] {
            const uint32_t r = RelationMatiereMEFCourante();
            if (std::find(relations.begin(), relations.end(), r) == relations.end())
                relations.push_back(r);
            return false;
        });
    };
    choix.ConformiteMEF = [](uint32_t classe, const std::vector<uint32_t>& relations) -> uint8_t {
        // The binary search below needs these numbers in ascending order; another order in
        // MEFsSuivisParLaClasse would make it miss MEFs without any error.
        const std::vector<uint32_t> mefs = MEFsSuivisParLaClasse(classe);
        // One relation whose MEF the class follows is enough for 1. An empty list, or a class
        // without MEF, gives 2.
        for (uint32_t relation : relations) {
            const uint32_t mef = SurArticle(TableRelationMatiereMEF, relation, 0u,
                                            [](void* a) { return static_cast<TRelationMatiereMEF*>(a)->MEF; });
            if (mef != 0 && std::binary_search(mefs.begin(), mefs.end(), mef))
                return 1;
        }
        return 2;
    };
}

std::string TraceNumeroRcm() { return TracerRelationClasseMEFCourante(1); }

} // namespace
} // namespace classes_mef

using namespace classes_mef;

// A merged pair already here is the destination's.
constinit const Table TableRelationClasseMEF =
    TablePrevision<TRcm, "RelationClasseMEF", "la relationClasseMEF">::DecrireLiens<LiensRcm>(
        0x3A, {.verifierCourant = VerifierRelationClasseMEFCourante});

void InscrireTableRelationClasseMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationClasseMEF);
    InscrireLecteurAncien(RangAncienClassesMEF, TableRelationClasseMEF, LireRelationsClasseMEFSequentielles);
    // The reader leaves ranks in the MEF field, so this step has to follow it; otherwise the ranks
    // would be taken for record numbers.
    InscrireEtapeApresAncienFormat(TraduireMEFDesRelationsClasseMEF);
    InscrireCascadesRcm();
    InscrireCrochetsRcm();
}

TRelationClasseMEF* RelationClasseMEFCourante() { return RcmCourante(); }
uint32_t NombreRelationsClasseMEF() { return Nombre(TableRelationClasseMEF); }
void InitialiserRelationClasseMEF() { InitialiserCourant(TableRelationClasseMEF); }

bool AjouterRelationClasseMEF(uint32_t classe, uint32_t mef)
{
    // Only the two ends are tested here. A pair already there is refused by the creation itself.
    if (!ClasseNommee(classe) || mef == 0 || !MEFExiste(mef))
        return false;
    return Creer(TableRelationClasseMEF, [&](void* a) {
        auto* r = static_cast<TRcm*>(a);
        r->Classe = classe;
        r->MEF = mef;
    });
}

bool SupprimerRelationClasseMEFCourante()
{
    TRcm* r = RcmCourante();
    // A record number of 0 means that no stored pair is current, even if the buffer exists.
    if (!r || NumeroRcmCourant() == 0)
        return false;
    // Both ends and the number are copied now, since the cleaning of services moves through other
    // records and the pair may no longer be the current one afterwards.
    const uint32_t classe = r->Classe, mef = r->MEF, pair = NumeroRcmCourant();
    {
        // The guards put the three tables back where they were at the end of the block, before the
        // pair is deleted.
        XiPositionGuard gardeClasse(Handle(TableClasse));
        XiPositionGuard gardeMEF(Handle(TableMEF));
        XiPositionGuard gardePaire(Handle(TableRelationClasseMEF));
        // Services are cleaned only when both ends exist. A pair naming a missing class or MEF, as
        // the check may find, is simply removed.
        if (Chercher(TableClasse, classe) && Chercher(TableMEF, mef))
            RetirerDesServicesLeMEF(classe, mef);
    }
    // Deleted by the saved number, not as whatever record is current.
    return Supprimer(TableRelationClasseMEF, pair, true);
}

bool ChercherRelationClasseMEF(uint32_t classe, uint32_t mef)
{
    return ChercherPaire(TableRelationClasseMEF, IndexRelationClasseMEF::ClasseMEF, RcmClasse, classe, RcmMEF,
                               mef);
}

bool PourChaqueClasseDeMEF(uint32_t mef, const std::function<bool()>& routine)
{
    return LiensRcm::MarcherPremiersDuSecond(mef, routine);
}

bool PourChaqueClasseDeMEFCourant(const std::function<bool()>& routine)
{
    // With no current MEF the answer is false and the routine is not called.
    const uint32_t mef = NumeroDuCourant(TableMEF);
    return mef != 0 && PourChaqueClasseDeMEF(mef, routine);
}

bool PourChaqueMEFDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    return LiensRcm::MarcherSecondsDuPremier(classe, routine);
}

bool PourChaqueMEFDeClasseCourante(const std::function<bool()>& routine)
{
    const uint32_t classe = NumeroDuCourant(TableClasse);
    return classe != 0 && PourChaqueMEFDeClasse(classe, routine);
}

std::vector<uint32_t> MEFsSuivisParLaClasse(uint32_t classe)
{
    return LiensRcm::SecondsDe(LiensRcm::LiensDuPremier(classe));
}

uint8_t ModaliteMatiereDansClasse(uint32_t matiere)
{
    // The search below changes the current subject; the guard restores it on return.
    XiPositionGuard gardeMatiere(Handle(TableMatiere));
    Chercher(TableMatiere, matiere);
    // This value survives only if the walk never calls its routine, that is for a class without
    // MEF.
    uint8_t modalite = 1;
    // The first MEF carrying the subject ends the walk. With MEFs 4 and 7 and the subject only in
    // 7 with modality 2, MEF 4 sets 0, then MEF 7 sets 2 and stops; with the subject in neither, 0
    // remains.
    PourChaqueMEFDeClasseCourante([&] {
        uint8_t trouvee = 0;
        if (PremiereRelationDuMEFPourMatiere(NumeroDuCourant(TableMEF), matiere, [&](const TRelationMatiereMEF& r) {
                trouvee = r.ModaliteDElection;
                // Every relation of the subject is accepted here, disabled ones included.
                return true;
            })) {
            modalite = trouvee;
            return true;
        }
        modalite = 0;
        return false;
    });
    return modalite;
}

void TraduireMEFDesRelationsClasseMEF()
{
    // Without this test, true MEF numbers would be translated as if they were ranks.
    if (!MEFEnRangs())
        return;
    // Lowered before the walk, so a second call does nothing until another old stream is read.
    MEFEnRangs() = false;
    const uint32_t contexte = ContexteTable(TableMEF.nom);
    Parcourir(TableRelationClasseMEF, 0, [contexte] {
        TRcm* r = RcmCourante();
        // Kept so that the record can be put back as it was. Rank 3 translated to MEF 11 turns the
        // pair (5, 3) into (5, 11); if the change is refused, the 3 returns before the deletion.
        const uint32_t rang = r->MEF;
        uint32_t mef = rang;
        // The translation overwrites its argument, hence the separate variable; the record keeps
        // its rank until the new number is known to exist.
        if (mef != 0 && AppliquerTranslation(mef, contexte) && MEFExiste(mef)) {
            r->MEF = mef;
            // A pair the class holds already goes, as it stood.
            if (!XiModifier(r)) {
                r->MEF = rang;
                SupprimerCourant(TableRelationClasseMEF, true);
            }
        } else {
            // Its MEF still a rank: no service holds anything of it.
            SupprimerCourant(TableRelationClasseMEF, true);
        }
        return false;
    });
}

void LireRelationsClasseMEFSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireFluxAvant10<TRcm>(
        TableRelationClasseMEF, flux, nombre, ajouter, TailleRelationClasseMEFAvant10,
        [](TFluxAncienFormat& f, TRcm& r) {
            // Both numbers are read before any refusal, so that a dropped pair still consumes its
            // eight bytes and the next one starts at the right place.
            uint32_t classe = f.Lire32();
            r.MEF = f.Lire32();
            // The genre is taken from the raw value, before the translation replaces it by a
            // record number.
            if (GenreRessourceAncienne(classe) != GenreAncienClasse ||
                !AppliquerTranslation(classe, ContexteRessourcesAnciennes))
                return false;
            r.Classe = classe;
            return true;
        },
        [] { MEFEnRangs() = true; });
}

bool VerifierRelationClasseMEFCourante(bool reparer, bool signaler)
{
    // These are the conditions AjouterRelationClasseMEF sets on the two ends. Repair goes through
    // the full deletion, so a pair dropped for the nameless class still has that class's services
    // cleaned if its MEF exists.
    return VerifierReferences<TRcm>(
        TableRelationClasseMEF, reparer, signaler, TraceNumeroRcm, [] { SupprimerRelationClasseMEFCourante(); },
        {[](const TRcm& r) { return ClasseNommee(r.Classe); },
         [](const TRcm& r) { return r.MEF != 0 && MEFExiste(r.MEF); }});
}

bool VerifierRelationsClasseMEF(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationClasseMEF, VerifierRelationClasseMEFCourante, reparer, signaler);
}

