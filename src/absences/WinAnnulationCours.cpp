/*
 * Keeps, for a course and a cause, the set of weeks in which the course is cancelled, and binds
 * that table to loading, saving, merging, checking and deletion. Most routines work on one shared
 * record buffer, the one H() gives for the current base: a search fills it, and the change, delete
 * and describe routines then act on whatever record is current there. Walks collect the record
 * numbers first and then make them current one by one, which lets their routines modify or delete.
 * Absence causes are record numbers in memory and are exchanged with Idents in the read and write
 * hooks. Other units get in through registered hooks: deletion steps, the after-load step and the
 * course operations.
 */
#include "absences/WinAnnulationCours.h"
#include "model/courses/LectureCours.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace cadre;

namespace annulations_cours {
namespace {

// Byte offsets into the packed record: Cours at 8, CauseAnnulation at 12, DomaineAnnulation at 16,
// the last one taking 7 bytes to reach the record size of 23.
constexpr uint16_t NCours = offsetof(TAnnulationCours, Cours), NCause = offsetof(TAnnulationCours, CauseAnnulation),
                   NDomaine = offsetof(TAnnulationCours, DomaineAnnulation);

// The course compares unsigned, the cause signed. Within one course the order is therefore -2, -1,
// 0, then the absences; an unsigned comparison would put the negative causes last and break the
// start key used by AnnulationsDuCours.
constexpr PartieCle CleCoursCause[] = {{NCours, 4, ComparerCardinaux}, {NCause, 4, ComparerEntiers}};
constexpr Index IndexAnnulation[] = {{true, CleCoursCause}};

// The cause is an absence's Ident on file for an absence, the value itself otherwise: read raw, turned into
// the record after reading, and back into the Ident on writing.
constexpr Champ ChampsAnnulation[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, NCours, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {8, 4, NCause, 4},
    {12, 7, NDomaine, 7, Conversion::Octets},
};
// The last field starts at 12 and takes 7 bytes, so the fields fill 19 of the 20 bytes of a file
// record.
constexpr Disposition DispositionsAnnulation[] = {{TailleEnregistrementAnnulationCours, ChampsAnnulation}};

// Null when the current base has no such table open, which is why the routines below test it
// before touching the record.
TAnnulationCours* H() { return Article<TAnnulationCours>(TableAnnulationCours); }
const TAnnulationCours& N(const void* a) { return *static_cast<const TAnnulationCours*>(a); }

// Runs once the raw fields are in memory, when a positive cause is still an Ident. Causes 0, -1
// and -2 mean the same on file and in memory and pass unchanged.
bool ApresLectureAnnulation(void* article, const Disposition&)
{
    auto* n = static_cast<TAnnulationCours*>(article);
    if (!EstCauseAbsence(n->CauseAnnulation))
        return true;
    n->CauseAnnulation = int32_t(AbsenceDIdent(uint32_t(n->CauseAnnulation)));
    // An Ident that leads to no absence is answered false rather than kept, since the 0 left in
    // the cause would otherwise read as a cancellation by hand.
    return n->CauseAnnulation > 0;
}

// The field table has already put the raw cause at offset 8 of the file record; for an absence it
// is overwritten there with the Ident. The record in memory keeps its record number.
void ApresEcritureAnnulation(const void* article, uint8_t* fichier)
{
    const int32_t cause = N(article).CauseAnnulation;
    if (EstCauseAbsence(cause))
        octets::PutU32(fichier + 8, IdentAbsence(uint32_t(cause)));
}

// Causes that are not absences refer to nothing, so they count as existing.
bool CauseAbsenceExiste(const void* article)
{
    const int32_t cause = N(article).CauseAnnulation;
    return !EstCauseAbsence(cause) || ExisteAbsence(uint32_t(cause));
}

// The link only applies to positive causes. Without sansObjet, the values 0, -1 and -2 would be
// treated as references into the absence table.
constexpr Lien LiensAnnulation[] = {{.nom = "CauseAnnulation",
                                     .membre = NCause,
                                     .cible = &TableAbsence,
                                     .sansObjet = [](const void* a) { return !EstCauseAbsence(N(a).CauseAnnulation); }}};

std::string TexteCause(const void* a)
{
    return "'" + std::to_string(N(a).CauseAnnulation) + "'";
}
std::string TexteDomaine(const void* a) { return "'" + TMethodesDomaine::DomaineEnChaine(N(a).DomaineAnnulation, 52) + "'"; }

constexpr ChampTrace TraceAnnulation[] = {
    {"Cours = %d;", NCours, 4, GenreTrace::Reference, nullptr, &TableCours},
    {"CauseAnnulation = %s;", 0, 0, GenreTrace::Texte, TexteCause},
    {"DomaineAnnulation = %s;", 0, 0, GenreTrace::Texte, TexteDomaine},
};

// The cancellations of a course, in cause order.
std::vector<uint32_t> AnnulationsDuCours(uint32_t cours)
{
    // The key set below is the lowest possible one for the course, and the last lambda ends the
    // collection at the first record of another course.
    return NumerosDeCle<TAnnulationCours>(
        TableAnnulationCours, IndexAnnulationCoursCause,
        [&](TAnnulationCours& n) {
            n.Cours = cours;
            // Sorts before -2, the lowest cause in use, so no cancellation of the course is
            // skipped.
            n.CauseAnnulation = INT32_MIN;
        },
        [&](const TAnnulationCours& n) { return n.Cours == cours; });
}

// Each record of the list current in turn, the current record kept; stops at a true answer.
bool VisiterAnnulations(const std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    // A nonzero answer is what ends the visit, so the routine's true becomes 1 and its false
    // becomes 0, to go on with the next record.
    return VisiterNumeros(TableAnnulationCours, numeros, [&](uint32_t) { return int32_t(routine()); }) != 0;
}

// A course that cannot be read gives an empty set, which makes none of its cancelled weeks valid.
TypeDomaineHebdomadaire SemainesPlaceesDuCours(uint32_t cours)
{
    return SurArticle(TableCours, cours, TypeDomaineHebdomadaire{},
                      [](void* a) { return static_cast<const TCours*>(a)->DomaineCours; });
}

// Cuts the cancelled weeks down to those the course occupies, then, for an absence, to those the
// absence spans. Cancelled 3 to 10, course in 1 to 8 and absence in 5 to 6: first 3 to 8, then 5
// to 6.
TypeDomaineHebdomadaire SemainesValides(const TAnnulationCours& n)
{
    TypeDomaineHebdomadaire v = n.DomaineAnnulation & SemainesPlaceesDuCours(n.Cours);
    if (EstCauseAbsence(n.CauseAnnulation)) {
        const uint32_t absence = uint32_t(n.CauseAnnulation);
        const TypeDomaineHebdomadaire semainesAbsence =
            DomaineDePlaces(PlaceDebutAbsence(absence), PlaceFinAbsence(absence));
        // Removing the complement of the absence's weeks is an intersection with them: from 3 to
        // 8, taking out 1 to 4 and 7 to 52 leaves 5 and 6.
        v = v - (TypeDomaineHebdomadaire::Toutes() - semainesAbsence);
    }
    return v;
}

bool CoursConforme(const TAnnulationCours& n)
{
    // The false given here is the answer when the course does not exist.
    return SurArticle(TableCours, n.Cours, false, [&](void* a) {
        const TCours& c = *static_cast<const TCours*>(a);
        // The state must lie between Impose and Pose, both included. The last condition asks that
        // no cancelled week fall outside the course's weeks; an empty set passes it, and
        // VerifierAnnulationCours tests for that separately.
        return c.StatutCours == StatutCours::Enseignement && c.Etat >= EtatCours::Impose &&
               c.Etat <= EtatCours::Pose && c.Parente != ParenteCours::Pere &&
               (n.DomaineAnnulation - c.DomaineCours).EstVide();
    });
}

// The cancellations of a merged source, into the destination (current).
bool FusionnerAnnulations(TNetXi& source, TypeTransfertBases& transfert)
{
    // A source base without this table, or with it closed, has nothing to bring over, which counts
    // as success.
    EtatTable* es = TableAnnulationCours.etat(source.Base);
    if (!es || !es->h)
        return true;
    // Searches and additions act on the current base, so the destination has to be current before
    // H() is called and for the whole loop.
    BaseCouranteGuard base(transfert.Destination);
    TAnnulationCours* h = H();
    if (!h)
        return true;
    // The course operations may supply their own translation context for courses; failing that,
    // the one named after the course table is used.
    const auto& fusion = CrochetsDeLaFusion();
    const uint32_t contexteCours =
        fusion.ContexteTranslationCours ? fusion.ContexteTranslationCours() : ContexteTable(TableCours.nom);
    const uint32_t contexte = ContexteTable(TableAnnulationCours.nom);
    auto* hs = static_cast<TAnnulationCours*>(es->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(h);
    for (uint32_t n : NumerosDansIndex(hs, 0)) {
        if (!XiLireArticle(hs, n))
            continue;
        // Works on a copy, because the course, cause and weeks are about to be rewritten for the
        // destination while the source record must stay as read.
        TAnnulationCours x = *hs;
        uint32_t cours = x.Cours, absence = EstCauseAbsence(x.CauseAnnulation) ? uint32_t(x.CauseAnnulation) : 0;
        // Each test also converts its value in place, and a record is dropped at the first one
        // that fails: a temporary cancellation, a course or an absence without counterpart in the
        // destination, or weeks that do not convert.
        if (x.CauseAnnulation == CauseAnnulation::Temporaire || !AppliquerTranslation(cours, contexteCours) ||
            (absence != 0 && !TraduireReference(absence, TableAbsence)) ||
            !ConvertirSemainesFusion(x.DomaineAnnulation, transfert))
            continue;
        x.Cours = cours;
        if (absence != 0)
            x.CauseAnnulation = int32_t(absence);
        // When the destination already cancels this course for this cause, its record and its
        // weeks are kept as they are. Found or added, the record is then current in h, so the
        // source number is mapped to it for later references.
        if (ChercherAnnulation(x.Cours, x.CauseAnnulation) ||
            AjouterAnnulation(x.Cours, x.CauseAnnulation, x.DomaineAnnulation))
            AjouterTranslation(contexte, n, XiNumeroCourant(h));
    }
    return true;
}

// Takes numbers gathered beforehand, since each deletion changes the index they came from.
void SupprimerAnnulationsDe(const std::vector<uint32_t>& annulations)
{
    for (uint32_t n : annulations)
        SupprimerAnnulation(n);
}

// The only index starts with the course, so finding a cause alone means reading the whole table.
// The caller's position is restored on return.
std::vector<uint32_t> AnnulationsDeCause(int32_t cause)
{
    std::vector<uint32_t> liste;
    TAnnulationCours* h = H();
    if (!h)
        return liste;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableAnnulationCours, 0))
        if (XiLireArticle(h, n) && h->CauseAnnulation == cause)
            liste.push_back(n);
    return liste;
}

} // namespace
} // namespace annulations_cours

using namespace annulations_cours;

const Table TableAnnulationCours{
    .nom = "ANNULATIONCOURS",
    .module = 0x93,
    .tailleArticle = sizeof(TAnnulationCours),
    .index = IndexAnnulation,
    .dispositions = DispositionsAnnulation,
    .libelle = "AnnulationCours",
    .trace = TraceAnnulation,
    .correctionImpossible = "Correction impossible pour le AnnulationCours ",
    .liens = LiensAnnulation,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureAnnulation,
    .apresEcriture = ApresEcritureAnnulation,
    .etat = EtatDe<TAnnulationCours>,
    .verifierCourant = VerifierAnnulationCours,
};

void DeclarerTableAnnulationCours(TNetBase& base)
{
    Declarer(TableAnnulationCours, base);
    // The hooks go on the descriptor belonging to this base, fetched once Declarer has declared
    // the table there; each base declared gets its own.
    TNetXi* t = Unites<Unite<TAnnulationCours>>()[&base]->descripteur;
    t->SurTransfert = [](TNetXi& source, TNetXi&, TypeTransfertBases& transfert) {
        return FusionnerAnnulations(source, transfert);
    };
    // A temporary cancellation, or one of a course never written, stays out of the file.
    t->SurOmettreArticle = [](void* h) {
        const TAnnulationCours& n = N(h);
        return n.CauseAnnulation == CauseAnnulation::Temporaire || CoursNonEnregistre(n.Cours);
    };
}

void InscrireTableAnnulationCours()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableAnnulationCours.nom, DeclarerTableAnnulationCours);
    // A course or an absence deleted takes its cancellations with it.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Annulations,
                             [](uint32_t cours) { SupprimerAnnulationsDe(AnnulationsDuCours(cours)); });
    InscrireEtapeSuppression(TableAbsence, RangSuppressionAbsence::Annulations,
                             [](uint32_t absence) { SupprimerAnnulationsDe(AnnulationsDeCause(int32_t(absence))); });
    // Answers false whatever the update changed.
    InscrireEtapeApresChargement(EtapeApresChargement::AnnulationsCours, [] {
        ActualiserAnnulationsCours();
        return false;
    });
    CrochetsOperationsCours& operations = CrochetsDesOperationsCours();
    // The course operations call these two through the hooks, so they need no direct dependency on
    // this unit.
    operations.SupprimerToutesLesAnnulations = SupprimerToutesLesAnnulations;
    operations.DecalerLiensEtAnnulations = DecalerLiensEtAnnulations;
}

// ---- Lookups -------------------------------------------------------------------------------------

TAnnulationCours* AnnulationCoursCourante() { return H(); }
uint32_t NombreAnnulationsCours() { return Nombre(TableAnnulationCours); }

// Searches by the unique key and leaves the record found current. It moves the position, so
// callers that must keep theirs hold an XiPositionGuard around the call.
bool ChercherAnnulation(uint32_t cours, int32_t cause)
{
    TAnnulationCours* h = H();
    if (!h)
        return false;
    // Wipes the shared buffer before setting the key: whatever record was there is lost, and any
    // reference into it now reads the searched key. Copy the values still needed before calling.
    std::memset(h, 0, sizeof *h);
    h->Cours = cours;
    h->CauseAnnulation = cause;
    XiChercher(h, IndexAnnulationCoursCause);
    return XiResultat == 1;
}

// ---- Changes -------------------------------------------------------------------------------------

bool AjouterAnnulation(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines)
{
    // Tested before Creer so that a refusal leaves the table untouched. The weeks are stored as
    // given, without being cut to those of the course; NettoyerAnnulationCourante and the check do
    // that.
    if (!Existe(TableCours, cours))
        return false;
    return Creer(TableAnnulationCours, [&](void* a) {
        auto* n = static_cast<TAnnulationCours*>(a);
        n->Cours = cours;
        n->CauseAnnulation = cause;
        n->DomaineAnnulation = semaines;
    });
}

// Replaces the whole set rather than adding to it. The routines here choose deletion first when no
// week remains, so that no empty cancellation is left behind.
bool ModifierDomaineAnnulationCourante(const TypeDomaineHebdomadaire& semaines)
{
    return ModifierCourant(TableAnnulationCours, 0,
                           [&](void* a) { static_cast<TAnnulationCours*>(a)->DomaineAnnulation = semaines; });
}

bool SupprimerAnnulationCourante() { return SupprimerCourant(TableAnnulationCours, true); }

bool SupprimerAnnulation(uint32_t annulation)
{
    // The deletion acts on the current record, so it must not run after a failed search: it would
    // remove whichever record happened to be current.
    return Chercher(TableAnnulationCours, annulation) && SupprimerAnnulationCourante();
}

void SupprimerToutesLesAnnulations()
{
    if (!H())
        return;
    {
        // One treatment covers all the deletions. The inner block closes it before the second
        // treatment below opens.
        TreatmentScope traitement(Code(TableAnnulationCours, 3, 2));
        for (uint32_t n : NumerosDansIndex(TableAnnulationCours, 0))
            SupprimerAnnulation(n);
    }
    TreatmentScope initialisation(Code(TableAnnulationCours, 0));
}

bool AnnulerCoursDansSemaines(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines,
                              TypeDomaineHebdomadaire& ajoutees)
{
    // Cleared before anything can fail, so a false answer comes with an empty set. This also means
    // that semaines and ajoutees must be two distinct variables.
    ajoutees = {};
    TAnnulationCours* h = H();
    if (!h)
        return false;
    // Puts the caller's record back on return, so the cancellation changed or added here is not
    // left current.
    XiPositionGuard garde(h);
    if (ChercherAnnulation(cours, cause)) {
        // Only the missing weeks count. With 3 to 5 stored and 4 to 8 asked, nouvelles is 6 to 8,
        // the record becomes 3 to 8 and ajoutees reports 6 to 8. Asking 4 to 5 writes nothing and
        // still answers true.
        const TypeDomaineHebdomadaire nouvelles = semaines - h->DomaineAnnulation;
        if (nouvelles.EstVide())
            return true;
        if (!ModifierDomaineAnnulationCourante(h->DomaineAnnulation | nouvelles))
            return false;
        ajoutees = nouvelles;
        return true;
    }
    if (!AjouterAnnulation(cours, cause, semaines))
        return false;
    ajoutees = semaines;
    return true;
}

bool RetablirCoursDansSemaines(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines,
                               TypeDomaineHebdomadaire& retirees)
{
    // Cleared first, so it stays empty on each false answer; it must not be the same variable as
    // semaines.
    retirees = {};
    TAnnulationCours* h = H();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    if (!ChercherAnnulation(cours, cause))
        return false;
    // With 3 to 8 stored and 5 to 10 asked, communes is 5 to 8 and 3 to 4 stay cancelled. Unlike
    // AnnulerCoursDansSemaines, having nothing to do answers false.
    const TypeDomaineHebdomadaire communes = h->DomaineAnnulation & semaines;
    if (communes.EstVide())
        return false;
    const TypeDomaineHebdomadaire reste = h->DomaineAnnulation - communes;
    // Asking for all the stored weeks leaves nothing, and the record is deleted instead of being
    // kept empty.
    if (!(reste.EstVide() ? SupprimerAnnulationCourante() : ModifierDomaineAnnulationCourante(reste)))
        return false;
    retirees = communes;
    return true;
}

// Union over all the causes: a week cancelled both by hand and by an absence appears once. The
// routine answers false throughout so that the walk reaches the last cause.
TypeDomaineHebdomadaire DomaineAnnulationCours(uint32_t cours)
{
    TypeDomaineHebdomadaire semaines;
    ParcourirAnnulationsDuCours(cours, [&] {
        semaines = semaines | H()->DomaineAnnulation;
        return false;
    });
    return semaines;
}

TypeDomaineHebdomadaire DomaineAnnulationCoursParAbsences(uint32_t cours)
{
    TypeDomaineHebdomadaire semaines;
    ParcourirAnnulationsDuCours(cours, [&] {
        // Looks at the sign of the cause only; whether the absence still exists is not tested
        // here.
        if (AnnulationCouranteParAbsence())
            semaines = semaines | H()->DomaineAnnulation;
        return false;
    });
    return semaines;
}

TypeDomaineHebdomadaire DomaineAnnulation(uint32_t cours, int32_t cause)
{
    TAnnulationCours* h = H();
    if (!h)
        return {};
    XiPositionGuard garde(h);
    // The returned set is built before the guard goes out of scope, so it holds the weeks of the
    // record found and not those of the record put back.
    return ChercherAnnulation(cours, cause) ? h->DomaineAnnulation : TypeDomaineHebdomadaire{};
}

bool CoursAnnuleParAbsenceDansSemaine(uint32_t cours, int32_t semaine)
{
    return DomaineAnnulationCoursParAbsences(cours).Contient(semaine);
}

bool CoursAnnuleParAbsenceDeRessource(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                      uint32_t ressource)
{
    return ParcourirAnnulationsDuCours(cours, [&] {
        const TAnnulationCours* n = H();
        // False moves the walk on to the next cancellation. The first one that meets the weeks and
        // whose absence exists with this genre and resource ends it with true.
        if (!AnnulationCouranteParAbsence() || (n->DomaineAnnulation & semaines).EstVide())
            return false;
        const uint32_t absence = uint32_t(n->CauseAnnulation);
        return GenreAbsence(absence) == genre && RessourceAbsence(absence) == ressource && ExisteAbsence(absence);
    });
}

// With cause 12 on weeks 4 to 6 and a cancellation by hand on week 6, asking about 4 to 5 sets
// only celle, and the substitutes decide. Asking about 5 to 6 also sets autre and the answer is
// false.
bool AnnulationSeuleSansSubstitut(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines)
{
    bool celle = false, autre = false;
    // The walk never stops early, because a cancellation of another cause may come after the one
    // looked for.
    ParcourirAnnulationsDuCours(cours, [&] {
        const TAnnulationCours* n = H();
        if ((n->DomaineAnnulation & semaines).EstVide())
            return false;
        (n->CauseAnnulation == cause ? celle : autre) = true;
        return false;
    });
    return celle && !autre && (DomaineDesSubstitutsDuCours(cours) & semaines).EstVide();
}

bool AnnulationCouranteParAbsence()
{
    const TAnnulationCours* n = H();
    // The number is tested as well as the cause: with no record current, the buffer may still hold
    // a cause left by a search.
    return n && XiNumeroCourant(H()) != 0 && EstCauseAbsence(n->CauseAnnulation);
}

bool AnnulationCouranteDeLAbsence(uint32_t absence)
{
    const TAnnulationCours* n = H();
    // An absence of 0 has to be refused, because 0 is also the cause of a cancellation by hand and
    // would match it.
    return n && absence != 0 && n->CauseAnnulation == int32_t(absence);
}

// ---- Walks ---------------------------------------------------------------------------------------

bool ParcourirAnnulations(int32_t index, const std::function<bool()>& routine)
{
    return H() && VisiterAnnulations(NumerosDansIndex(TableAnnulationCours, index), routine);
}

// SurCours makes the course current for the length of the walk; the answer is false when that
// cannot be done.
bool ParcourirAnnulationsDuCours(uint32_t cours, const std::function<bool()>& routine)
{
    if (!H())
        return false;
    return SurCours(cours, false, [&] { return VisiterAnnulations(AnnulationsDuCours(cours), routine); });
}

bool ParcourirAnnulationsDuCoursCourant(const std::function<bool()>& routine)
{
    return ParcourirAnnulationsDuCours(CoursCourant(), routine);
}

bool ParcourirCoursAnnulesParAbsence(uint32_t absence, const std::function<bool()>& routine)
{
    TCours* c = TableCoursCourante();
    if (!H() || !c || absence == 0)
        return false;
    XiPositionGuard gardeCours(c);
    // A cancellation whose course cannot be read gives false here, so it is passed over and the
    // walk continues.
    return VisiterAnnulations(AnnulationsDeCause(int32_t(absence)), [&] { return XiLireArticle(c, H()->Cours) && routine(); });
}

bool ParcourirAbsencesAnnulantCours(uint32_t cours, const std::function<bool()>& routine)
{
    TAbsence* a = AbsenceCourante();
    if (!H() || !a)
        return false;
    XiPositionGuard gardeAbsence(a);
    return VisiterAnnulations(AnnulationsDuCours(cours), [&] {
        // The tests run in this order because only a positive cause is an absence number that can
        // be read.
        return AnnulationCouranteParAbsence() && XiLireArticle(a, uint32_t(H()->CauseAnnulation)) && routine();
    });
}

bool ParcourirAnnulationsParAbsences(const std::function<bool()>& routine)
{
    TCours* c = TableCoursCourante();
    if (!H() || !c)
        return false;
    XiPositionGuard gardeCours(c);
    return ParcourirAnnulations(0, [&] {
        return AnnulationCouranteParAbsence() && ExisteAbsence(uint32_t(H()->CauseAnnulation)) &&
               XiLireArticle(c, H()->Cours) && routine();
    });
}

bool AjouterAnnulationCouranteALaListe(TListeCardinaux& liste)
{
    if (TAnnulationCours* n = H())
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(n), liste);
    return false;
}

std::string TexteDomaineAnnulationCourante()
{
    const TAnnulationCours* n = H();
    return n ? TMethodesDomaine::DomaineEnChaine(n->DomaineAnnulation, 52) : std::string();
}

void DetacherAnnulationsDesAbsences()
{
    ParcourirAnnulations(0, [] {
        // A copy is needed: the two calls below search the same table and overwrite the buffer H()
        // points to.
        const TAnnulationCours n = *H();
        if (!EstCauseAbsence(n.CauseAnnulation))
            return false;
        TypeDomaineHebdomadaire retirees, ajoutees;
        // Giving back all its weeks deletes the absence's cancellation; the next call adds them to
        // the one by hand, created if need be. An absence on 3 to 4 and a cancellation by hand on
        // 4 to 6 end as one by hand on 3 to 6.
        RetablirCoursDansSemaines(n.Cours, n.CauseAnnulation, n.DomaineAnnulation, retirees);
        AnnulerCoursDansSemaines(n.Cours, CauseAnnulation::Manuelle, n.DomaineAnnulation, ajoutees);
        return false;
    });
}

void NettoyerAnnulationCourante()
{
    TAnnulationCours* n = H();
    if (!n || XiNumeroCourant(n) == 0)
        return;
    // A record whose weeks are already all valid is not written, so it undergoes no change
    // treatment.
    const TypeDomaineHebdomadaire valides = SemainesValides(*n);
    if (valides.EstVide())
        SupprimerAnnulationCourante();
    else if (valides != n->DomaineAnnulation)
        ModifierDomaineAnnulationCourante(valides);
}

void ActualiserAnnulationsCours()
{
    ParcourirAnnulations(0, [] {
        const TAnnulationCours* n = H();
        // A missing course would give no placed week and so lead to deletion; such records are
        // left alone here and reported by VerifierAnnulationCours.
        if (!Existe(TableCours, n->Cours))
            return false;
        // Only the course's weeks count here, whereas NettoyerAnnulationCourante also applies
        // those of the absence.
        const TypeDomaineHebdomadaire valides = n->DomaineAnnulation & SemainesPlaceesDuCours(n->Cours);
        if (valides.EstVide())
            SupprimerAnnulationCourante();
        else if (valides != n->DomaineAnnulation)
            ModifierDomaineAnnulationCourante(valides);
        return false;
    });
}

void DecalerLiensEtAnnulations(int32_t decalage, int32_t derniere, int32_t ancienneDerniere)
{
    ParcourirAnnulations(0, [&] {
        TypeDomaineHebdomadaire semaines = H()->DomaineAnnulation;
        // DecalerSemaines rewrites the local copy: with a decalage of 2, week 10 becomes week 8.
        // If it answers false or no week is left, the record goes.
        if (!DecalerSemaines(semaines, decalage, derniere, false, ancienneDerniere) || semaines.EstVide())
            SupprimerAnnulationCourante();
        else
            ModifierDomaineAnnulationCourante(semaines);
        return false;
    });
    TRelationCoursSubstitut* r = RelationCoursSubstitutCourante();
    if (!r)
        return;
    XiPositionGuard garde(r);
    // The numbers are taken before the loop because it deletes as it goes; the delete and modify
    // routines act on the relation just read into r.
    for (uint32_t n : NumerosDansIndex(TableRelationCoursSubstitut, 0)) {
        if (!XiLireArticle(r, n))
            continue;
        TypeDomaineHebdomadaire semaines = r->Domaine;
        if (!DecalerSemaines(semaines, decalage, derniere, false, ancienneDerniere) || semaines.EstVide())
            SupprimerRelationCoursSubstitut();
        else
            ModifierDomaineRelationCoursSubstitut(semaines);
    }
}

// ---- Check and dump --------------------------------------------------------------------------------

bool VerifierAnnulationCours(bool corriger, bool signaler)
{
    TAnnulationCours* n = H();
    if (!n || XiNumeroCourant(n) == 0)
        return true;
    // Kept because the position may move during the check; the repair finds the record again by
    // this number.
    const uint32_t numero = XiNumeroCourant(n);
    auto trace = [] { return DecrireAnnulationCours(0b111111); };
    // Shared end of the first checks: report, then repair by deletion. It answers false even after
    // a repair, since the record was wrong when checked. The trace describes the current record,
    // so it has to be taken before the deletion.
    auto echouer = [&](const char* message, const char* impossible, bool supprimer) {
        if (signaler)
            Signaler(message + trace());
        if (corriger) {
            if (signaler)
                Signaler(impossible + trace());
            if (supprimer && Chercher(TableAnnulationCours, numero))
                SupprimerAnnulationCourante();
        }
        return false;
    };
    // 1. The course: a placed normal course, not a father, whose weeks hold the cancelled ones.
    if (!CoursConforme(*n))
        return echouer("NumeroCours incorrect pour le AnnulationCours ", TableAnnulationCours.correctionImpossible,
                       true);
    // 2. The cause: never a temporary one in a base, an absence that exists.
    if (n->CauseAnnulation == CauseAnnulation::Temporaire)
        return echouer("Annulation temporaire restée dans la base", "Correction impossible pour l'AnnulationCours ",
                       true);
    if (!CauseAbsenceExiste(n))
        return echouer("Absence incorrecte pour l'AnnulationCours ", "Correction impossible pour l'AnnulationCours ",
                       true);
    // 3. The weeks: not empty and all valid; the repair keeps the valid ones.
    const TypeDomaineHebdomadaire valides = SemainesValides(*n);
    // The empty set is tested on its own because its valid weeks are empty too, so the comparison
    // alone would accept it.
    if (!n->DomaineAnnulation.EstVide() && valides == n->DomaineAnnulation)
        return true;
    if (signaler)
        Signaler("Domaine incorrecte pour l'AnnulationCours " + trace());
    if (!corriger)
        return false;
    NettoyerAnnulationCourante();
    // NettoyerAnnulationCourante deletes the record when no week is valid, so it is searched for
    // again: the repair worked only if the record is still there with a non-empty, fully valid
    // set.
    if (Chercher(TableAnnulationCours, numero) && !n->DomaineAnnulation.EstVide() &&
        SemainesValides(*n) == n->DomaineAnnulation)
        return false;
    // The trace is added only if the record survived, as there is nothing left to describe after a
    // deletion.
    if (signaler)
        Signaler(std::string("Correction impossible pour l'AnnulationCours ") +
                 (Chercher(TableAnnulationCours, numero) ? trace() : std::string()));
    return false;
}

bool VerifierTableAnnulationCours(bool corriger, bool signaler)
{
    return VerifierChaqueArticle(TableAnnulationCours, VerifierAnnulationCours, corriger, signaler);
}

std::string DecrireAnnulationCours(uint64_t champs, const std::string& suffixe, int32_t retrait, bool identifiants)
{
    return TracerCourant(TableAnnulationCours, champs, suffixe, false, identifiants, retrait);
}
