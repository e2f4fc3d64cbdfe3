/*
 * Keeps the table of services to distribute: its keys, stored layouts, reading and merging rules,
 * changes, walks and checks. Most functions share one current record: a search or a walk loads a
 * service into it and the next call acts on that. Services form groups of a head, marked EstPere,
 * and its sons; the links belong to another unit, reached through hooks that count as "no
 * relation" while empty. A son's new duration is carried to its head. NumeroServicePere is not
 * among the stored fields, so it is set after reading, and the checks compare it with the
 * relations.
 */
#include "repartition/WinServiceRepartition.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "lists/LignesListe.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

using namespace cadre;

namespace services_repartition {
namespace {

// In the old single stream the services come after the courses and their precisions.
constexpr int32_t RangAncienServices = 760;

// Gives a member's offset in the 16-bit form used by the key, layout and trace tables. Moving a
// member in the struct is therefore followed here, while the stored positions in the layouts are
// literal and stay put.
#define MEMBRE(champ) uint16_t(offsetof(TServiceRepartition, champ))

// EstPere leads and compares in reverse, so heads sort before sons and the heads of one teacher
// form an unbroken run. The walks of heads depend on this when they set EstPere to 1 in their
// starting key.
constexpr PartieCle CleProfInitial[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse},
                                        {MEMBRE(ProfInitial), 4, ComparerCardinaux},
                                        {MEMBRE(IndiceProfInitial), 4, ComparerCardinaux}};
// The duration also compares in reverse: a teacher's heads of 0.25, 0.125 and 0.5 day are met as
// 0.5, 0.25, 0.125.
constexpr PartieCle CleProfesseur[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse},
                                       {MEMBRE(Professeur), 4, ComparerCardinaux},
                                       {MEMBRE(DureeService), 8, ComparerReelsToleranceInverse},
                                       {MEMBRE(Matiere), 4, ComparerCardinaux}};
constexpr PartieCle CleMatiere[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse}, {MEMBRE(Matiere), 4, ComparerCardinaux}};
constexpr PartieCle CleEtat[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse},
                                 {MEMBRE(EtatService), 1, ComparerOctet},
                                 {MEMBRE(EstRattache), 1, ComparerOctet}};
// The father's number leads in this key. As a head carries its own number there, a group lies
// together, the head first and the sons after it by subject.
constexpr PartieCle CleGroupe[] = {{MEMBRE(NumeroServicePere), 4, ComparerCardinaux},
                                   {MEMBRE(EstPere), 1, ComparerOctetInverse},
                                   {MEMBRE(Matiere), 4, ComparerCardinaux}};
constexpr PartieCle CleDiscipline[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse},
                                       {MEMBRE(Discipline), 4, ComparerCardinaux},
                                       {MEMBRE(Professeur), 4, ComparerCardinaux},
                                       {MEMBRE(Matiere), 4, ComparerCardinaux},
                                       {MEMBRE(DureeService), 8, ComparerReelsToleranceInverse}};
constexpr Index IndexServices[] = {{false, CleProfInitial}, {false, CleProfesseur}, {false, CleMatiere},
                                   {false, CleEtat},        {false, CleGroupe},     {false, CleDiscipline}};

// The first 32 stored bytes are common to both layouts. Each row gives the stored position and
// size, then the member and its size. The discipline has the strict rule because a service must
// have one, while the teachers and the subject may be 0. The father's number has no row: it is
// rebuilt after reading.
#define CHAMPS_SERVICE_DEBUT                                                                                        \
    {0, 4, MembreIdent, 4}, {4, 1, MEMBRE(EstPere), 1}, {5, 1, MEMBRE(ProfDeLaDiscipline), 1},                     \
        {8, 4, MEMBRE(NombreDeFils), 4},                                                                            \
        {12, 4, MEMBRE(Discipline), 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner},        \
        {16, 4, MEMBRE(Professeur), 4, Conversion::Reference, &TableProfesseur,                                     \
         RegleReference::AbandonnerSiInconnue},                                                                     \
        {20, 4, MEMBRE(ProfInitial), 4, Conversion::Reference, &TableProfesseur,                                    \
         RegleReference::AbandonnerSiInconnue},                                                                     \
        {24, 4, MEMBRE(IndiceProfInitial), 4},                                                                      \
        {28, 4, MEMBRE(Matiere), 4, Conversion::Reference, &TableMatiere, RegleReference::AbandonnerSiInconnue}

// Before version 13 the duration in hundredths of an hour, the state bytes right after it.
constexpr Champ ChampsAvant13[] = {
    CHAMPS_SERVICE_DEBUT,
    {32, 4, MEMBRE(DureeService), 8, Conversion::CentiemesEnJours},
    {36, 1, MEMBRE(EtatService), 1},
    {37, 1, MEMBRE(CauseEchec), 1},
    {38, 1, MEMBRE(EstRattache), 1},
};
// The duration takes 8 bytes instead of 4 at position 32, which moves the three bytes behind it by
// four: EtatService from 36 to 40, CauseEchec from 37 to 41, EstRattache from 38 to 42.
constexpr Champ ChampsServices[] = {
    CHAMPS_SERVICE_DEBUT,
    {32, 8, MEMBRE(DureeService), 8, Conversion::Reel},
    {40, 1, MEMBRE(EtatService), 1},
    {41, 1, MEMBRE(CauseEchec), 1},
    {42, 1, MEMBRE(EstRattache), 1},
};
// The row with a version serves bases older than that version; the row without one is the present
// layout.
constexpr Disposition DispositionsServices[] = {
    {TailleEnregistrementServiceRepartitionAvant13, ChampsAvant13, {13, 0, 0, 0}, 1},
    {TailleEnregistrementServiceRepartition, ChampsServices},
};

const TServiceRepartition& S(const void* a) { return *static_cast<const TServiceRepartition*>(a); }

// Completes a record once its stored fields are in place. The size of the layout tells the two
// forms apart, since the duration needs its extra conversion only when it came as hundredths. The
// answer says whether the service can be kept.
bool ApresLectureService(void* article, const Disposition& lue)
{
    auto& s = *static_cast<TServiceRepartition*>(article);
    // Hundredths come back as they were typed through the 3-minute mapping.
    if (lue.taille == TailleEnregistrementServiceRepartitionAvant13)
        s.DureeService = ConvertirDepuisDureeCentiemes(TypeDuree{s.DureeService}).Valeur;
    // No father is known yet: a head gets its own number from the hook set in
    // DeclarerTableServicesRepartition, a son gets its father's from the relations.
    s.NumeroServicePere = 0;
    // A duration that is no number would break the order of the indexes and every sum of hours.
    return std::isfinite(s.DureeService);
}

// A father copied by a merge is its own father; a son keeps the source's number until its relation comes.
void ApresFusionService(const void*, void* destination, const TypeTransfertBases&)
{
    // Record numbers differ between the two bases: a head numbered 7 in the source may become 31
    // here, and the copied 7 would name some other service. The rewrite is needed because the
    // father's number is part of the group key.
    auto* s = static_cast<TServiceRepartition*>(destination);
    if (s->EstPere) {
        s->NumeroServicePere = XiNumeroCourant(s);
        XiModifier(s);
    }
}

std::string TexteDuree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }

uint32_t IdentProfesseurDe(uint32_t n) { return IdentDe(TableProfesseur, n); }
uint32_t IdentMatiereDe(uint32_t n) { return IdentDe(TableMatiere, n); }
std::string TracerProfesseurImbrique(uint32_t n, int32_t indentation)
{
    return Tracer(TableProfesseur, n, 1, "", false, false, indentation);
}
std::string TracerMatiereImbriquee(uint32_t n, int32_t indentation)
{
    return Tracer(TableMatiere, n, 1, "", false, false, indentation);
}

// Bits 0 to 2 of a dump's mask are the number, the position and the Ident, so the first row here
// answers to bit 3, NombreDeFils to bit 5 and NumeroServicePere to bit 6. The masks in
// ControlesServices rely on these ranks; a row inserted in the middle would shift them.
constexpr ChampTrace TraceServices[] = {
    {"EstPere = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(S(a).EstPere != 0); }},
    {"ProfDeLaDiscipline = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(S(a).ProfDeLaDiscipline != 0); }},
    {"NombreDeFils = %d;", MEMBRE(NombreDeFils), 4, GenreTrace::Entier},
    {"NumeroServicePere = %d;", MEMBRE(NumeroServicePere), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentServiceRepartition},
    {"Discipline = %d;", MEMBRE(Discipline), 4, GenreTrace::Reference, nullptr, &TableDiscipline, 1},
    {"Professeur = %d;", MEMBRE(Professeur), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentProfesseurDe,
     TracerProfesseurImbrique},
    {"ProfInitial = %d;", MEMBRE(ProfInitial), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentProfesseurDe,
     TracerProfesseurImbrique},
    {"IndiceProfInitial = %d;", MEMBRE(IndiceProfInitial), 4, GenreTrace::Entier},
    {"Matiere = %d;", MEMBRE(Matiere), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentMatiereDe,
     TracerMatiereImbriquee},
    {"DureeService = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteDuree(S(a).DureeService); }},
    {"EtatService = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteEtatServiceRepartition(S(a).EtatService); }},
    {"CauseEchec = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteCauseEchecRepartition(S(a).CauseEchec); }},
    {"EstRattache = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(S(a).EstRattache != 0); }},
};

// Merges translate the discipline, the teachers and the subject; a service whose translation is missing
// stays out.
constexpr ControleReference ReferencesServices[] = {
    {MEMBRE(Discipline), &TableDiscipline, false, "NumeroDiscipline incorrect pour le serviceRepartition "},
    {MEMBRE(Professeur), &TableProfesseur, true, "NumeroProfesseur incorrect pour le serviceRepartition "},
    {MEMBRE(ProfInitial), &TableProfesseur, true, "NumeroProfInitial incorrect pour le serviceRepartition "},
    {MEMBRE(Matiere), &TableMatiere, true, "NumeroMatiere incorrect pour le serviceRepartition "},
};
// The father is a record of this table, rebuilt at load and by the relations.
constexpr Lien LiensServices[] = {{"NumeroServicePere", MEMBRE(NumeroServicePere), 4, true, &TableServiceRepartition}};

constexpr const char* CorrectionImpossible = "Correction impossible pour le serviceRepartition ";

// Both text lists are indexed by the stored byte itself, so their order is tied to the values of
// the states and causes. A new value goes at the end.
constexpr const char* TextesEtats[] = {"NonAttribue", "Attribue", "VerrouilleRepart", "EnEchecRepart"};
constexpr const char* TextesCauses[] = {"Inconnu",
                                        "PasDeProfPourMatiere",
                                        "PasDeProfPourNiveau",
                                        "PasDeProfPourDiscipline",
                                        "ProfAutoIncompatible",
                                        "ProfsIncompatibles",
                                        "MemeProfPourCoursComplexe",
                                        "IncompatibiliteIndispProfs",
                                        "HSMaxProfAtteint",
                                        "MaxClasseAtteintPourNiveau"};

// The saved copies of the highest Idents, per open base.
std::array<uint32_t, NombreBasesOuvertes>& IdentsMaxSauves()
{
    // One slot per open base, at the same position as in BasesOuvertes(). The slots start at zero
    // and are cleared again when the table is registered.
    static std::array<uint32_t, NombreBasesOuvertes> sauves{};
    return sauves;
}

// The relation tables, through the hooks their units fill; without them a service has no relation.
const CrochetsServicesRepartition& Relations() { return CrochetsDesServicesRepartition(); }
// A service without father answers itself, and so does every service while the hook is empty.
// Callers then need one test, `pere == n`, for both cases.
uint32_t PereParRelations(uint32_t service) { return Relations().PereDe ? Relations().PereDe(service) : service; }
bool FilsParRelations(uint32_t pere, const std::function<bool()>& action)
{
    return Relations().ParcourirFils && Relations().ParcourirFils(pere, action);
}
uint32_t NombreDeFilsParRelations(uint32_t pere) { return Relations().NombreDeFils ? Relations().NombreDeFils(pere) : 0; }
bool LierParRelations(uint32_t pere, uint32_t fils, bool seule)
{
    return Relations().LierFils && Relations().LierFils(pere, fils, seule);
}

// A plain rewrite of the group fields, outside any treatment code.
void Reecrire(TServiceRepartition* s)
{
    // The base is marked as modified only when the record was really rewritten.
    if (XiModifier(s))
        MarkCurrentBaseModified();
}

// A walk of the sons of the current father under the walkers' flags.
bool FilsDuCourant(const std::function<bool()>& action)
{
    // The head's number is taken before the walk begins, because the walk loads each son into this
    // same record.
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && FilsParRelations(XiNumeroCourant(s), action);
}

// Every service (index 0) whose 32-bit field holds `valeur`, by record number.
bool ParcourirAvecChamp(uint16_t champ, uint32_t valeur, const std::function<bool()>& action)
{
    // Zero is turned away at once: it means an empty reference and would otherwise match every
    // service that has no teacher. Heads and sons are both tested, unlike in the keyed walks by
    // teacher, which meet heads only.
    return valeur != 0 && ParcourirRetenus(TableServiceRepartition, 0,
                                           [&](const void* a) { return Lire32(a, champ) == valeur; }, action);
}

// Adds up the sons through the current record, which the walk fills with each in turn. A service
// without sons gives 0.
double DureeDesFils(uint32_t pere)
{
    double somme = 0;
    FilsParRelations(pere, [&] {
        somme += ServiceRepartitionCourant()->DureeService;
        return false;
    });
    return somme;
}

} // namespace
} // namespace services_repartition

using namespace services_repartition;

constinit const Table TableServiceRepartition =
    TablePrevision<TServiceRepartition, "ServiceRepartition", "", 0>::Decrire(
        0x6F, IndexServices, DispositionsServices, TraceServices, ReferencesServices,
        {
            .correctionImpossible = CorrectionImpossible,
            .liens = LiensServices,
            .apresLecture = ApresLectureService,
            .apresFusion = ApresFusionService,
            .verifier = VerifierTableServicesRepartition,
        });

void DeclarerTableServicesRepartition(TNetBase& base)
{
    Declarer(TableServiceRepartition, base);
    // The state of the table can be fetched only once Declarer has created it for this base.
    EtatTable* e = Unites<Unite<TServiceRepartition>>()[&base].get();
    // A father read is its own father; sons get theirs from the father-son relations, read later.
    e->descripteur->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
        auto* s = static_cast<TServiceRepartition*>(h);
        // The work waits for this point because it needs the record's number, which is 0 as long
        // as the record is not in the table. Sons pass through untouched.
        if (mode != ModeLectureArticle || XiNumeroCourant(s) == 0 || !s->EstPere)
            return;
        s->NumeroServicePere = XiNumeroCourant(s);
        XiModifier(s);
    };
}

void InscrireTableServiceRepartition()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinServiceRepartition.");
    IdentsMaxSauves().fill(0);
    InscrireDeclarationTable(TableServiceRepartition.nom, DeclarerTableServicesRepartition);
    InscrireLecteurAncien(RangAncienServices, TableServiceRepartition, LireServicesRepartition);
    // The sons of an old stream name their father by rank, and a rank can be translated only when
    // every service has been read; hence a step of its own after the stream.
    InscrireEtapeApresAncienFormat(CorrigerPeresServicesRepartition);

    // A deleted teacher leaves the services he was given or had at first; a teacher named there is in use.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::ServicesRepartition,
                             [](uint32_t professeur) {
                                 // These two walks cover sons as well as heads, so no reference to
                                 // the deleted teacher stays behind in a group. A service that
                                 // names the teacher in both fields is met once by each walk.
                                 ParcourirServicesRepartitionAvecProfesseur(professeur, [] {
                                     ModifierProfesseurServiceRepartitionCourant(0);
                                     return false;
                                 });
                                 ParcourirServicesRepartitionAvecProfInitial(professeur, [] {
                                     ModifierProfInitialServiceRepartitionCourant(0);
                                     return false;
                                 });
                             });
    // A deleted subject takes its services with it.
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::ServiceRepart, [](uint32_t matiere) {
        // The numbers are gathered first and the services deleted afterwards, since a deletion
        // inside the walk would change the very index being walked.
        TListeCardinaux liste{};
        InitialiserListeCardinaux(liste);
        ParcourirServicesRepartitionDeMatiere(matiere, [&] {
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(ServiceRepartitionCourant()), liste);
            return false;
        });
        SupprimerServicesRepartitionDeListe(liste);
        LibererListeCardinaux(liste);
    });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::ServiceRepart, [](uint32_t matiere) {
        // The action answers true on the first service met, which ends the walk: one user is
        // enough to call the subject used.
        return ParcourirServicesRepartitionDeMatiere(matiere, [] { return true; });
    });
    // A deleted discipline leaves its services the nameless one.
    InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::ServicesRepartition, [](uint32_t discipline) {
        // The field cannot simply be cleared, as the setter refuses a discipline that does not
        // exist; the nameless one takes its place.
        ParcourirAvecChamp(MEMBRE(Discipline), discipline, [] {
            ModifierDisciplineServiceRepartitionCourant(DisciplineSansNom());
            return false;
        });
    });
    InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::ServicesRepartition, [](uint32_t discipline) {
        return ParcourirAvecChamp(MEMBRE(Discipline), discipline, [] { return true; });
    });
    // Through this hook a change of a teacher's discipline reaches the services without the
    // teachers' unit depending on them.
    CrochetsDesProfesseurs().DisciplineProfesseurModifiee = AppliquerDisciplineProfesseur;
}

CrochetsServicesRepartition& CrochetsDesServicesRepartition()
{
    // The static object is built at the first call, so the order in which units register and fill
    // their hooks does not matter.
    static CrochetsServicesRepartition crochets;
    return crochets;
}

TServiceRepartition* ServiceRepartitionCourant() { return Article<TServiceRepartition>(TableServiceRepartition); }

uint32_t NombreDeServicesRepartition() { return Nombre(TableServiceRepartition); }

bool ChercherServiceRepartitionDIdent(uint32_t ident) { return ChercherIdent(TableServiceRepartition, ident); }

uint32_t IdentServiceRepartition(uint32_t service) { return IdentDe(TableServiceRepartition, service); }

uint32_t ServiceRepartitionDIdent(uint32_t ident) { return NumeroDIdent(TableServiceRepartition, ident); }

bool ServiceRepartitionExiste(uint32_t service) { return Existe(TableServiceRepartition, service); }

bool ExisteServiceRepartitionDIdent(uint32_t ident) { return ExisteIdent(TableServiceRepartition, ident); }

// ---- Changes ------------------------------------------------------------------------------------------

void InitialiserServiceRepartition()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!s)
        return;
    // Zeroing leaves no teacher, no subject, no duration and no failure cause. EstPere and
    // Discipline are set after it because a blank service stands alone as its own head and must
    // name an existing discipline.
    std::memset(s, 0, sizeof *s);
    s->EstPere = 1;
    s->EtatService = EtatServiceRepartition::NonAttribue;
    s->Discipline = DisciplineSansNom();
}

bool AjouterServiceRepartitionCourant() { return AjouterCourant(TableServiceRepartition); }

// Adds a head, or a son of an existing father, with the given subject; a subject of 0 is accepted.
// The refusals come before the data change opens, so they leave the current record as it was.
bool CreerServiceRepartition(bool estPere, uint32_t pere, uint32_t matiere)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!s || (matiere != 0 && !Existe(TableMatiere, matiere)) || (!estPere && !ServiceRepartitionExiste(pere)))
        return false;
    return RunDataChange(Code(TableServiceRepartition, 1), [&] {
        InitialiserServiceRepartition();
        s->EstPere = estPere ? 1 : 0;
        s->NumeroServicePere = pere;
        s->Matiere = matiere;
        if (!AjouterServiceRepartitionCourant())
            return false;
        // The number exists only once the record is added, so a head needs a second write: added
        // as 42, it still holds the `pere` argument and only then receives 42 as its own father.
        const uint32_t n = XiNumeroCourant(s);
        if (estPere || pere == 0) {
            s->EstPere = 1;
            s->NumeroServicePere = n;
            Reecrire(s);
        } else {
            LierParRelations(pere, n, false);
        }
        // Linking can load other records into the current one. Reading the new number again leaves
        // the caller on the created service, with whatever the link wrote to it.
        XiLireArticle(s, n);
        return true;
    });
}

bool SupprimerServiceRepartitionCourant() { return SupprimerCourant(TableServiceRepartition, true); }

// The search makes the service current, which the deletion then acts on; an unknown number answers
// false and deletes nothing.
bool SupprimerServiceRepartition(uint32_t service)
{
    return Chercher(TableServiceRepartition, service) && SupprimerServiceRepartitionCourant();
}

bool SupprimerServicesRepartitionDeListe(TListeCardinaux& liste)
{
    // An empty list counts as done and opens no data change.
    if (liste.Nombre == 0)
        return true;
    return RunDataChange(Code(TableServiceRepartition, 3, 1), [&] {
        return PourChaqueDuTableau(TableServiceRepartition, liste, [] { return SupprimerServiceRepartitionCourant(); });
    });
}

// Takes a service out while keeping groups meaningful. A head goes with its whole group, a son
// without a valid father goes alone, an only son takes its head with it, and a son among several
// goes alone unless a single one remains. With head 10 and sons 11, 12 and 13, removing 11 keeps
// the group; removing 12 next deletes 12 and 10 and leaves 13 standing alone.
void RetirerServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    const uint32_t n = NumeroCourantDe(s);
    // The stored record is read again, so the choice below rests on the saved EstPere and not on
    // values left in the shared record.
    if (n == 0 || !XiLireArticle(s, n))
        return;
    if (s->EstPere) {
        // A head goes with every son: deleting the sons one by one ends with the head alone.
        std::vector<uint32_t> fils;
        // The sons are listed before any deletion, because each deletion changes the relations
        // this walk goes through.
        FilsParRelations(n, [&] { return fils.push_back(XiNumeroCourant(s)), false; });
        for (uint32_t f : fils)
            SupprimerServiceRepartition(f);
        SupprimerServiceRepartition(n);
        return;
    }
    const uint32_t pere = PereParRelations(n);
    if (pere == n || !ServiceRepartitionExiste(pere)) {
        SupprimerServiceRepartitionCourant();
        return;
    }
    // The son to remove is the only one: its head is made current and the call repeats on it,
    // which takes the branch for heads and deletes the son, then the head.
    if (NombreDeFilsParRelations(pere) < 2) {
        if (XiLireArticle(s, pere))
            RetirerServiceRepartitionCourant();
        return;
    }
    SupprimerServiceRepartitionCourant();
    // The sons are counted afresh after the deletion. Two or more still make a group, and nothing
    // else changes.
    if (NombreDeFilsParRelations(pere) != 1)
        return;
    // One son left: the group is dissolved, the son standing alone with the head's teacher.
    uint32_t dernier = 0;
    // The comma expression stores the number and answers true, which stops the walk on the one son
    // left.
    FilsParRelations(pere, [&] { return dernier = XiNumeroCourant(s), true; });
    if (!XiLireArticle(s, pere))
        return;
    // The head's teacher has to be copied now: the deletion removes the head, and the same record
    // is then used to load the remaining son.
    const uint32_t professeur = s->Professeur;
    SupprimerServiceRepartitionCourant();
    if (XiLireArticle(s, dernier)) {
        // The son becomes its own father in the fields as well, so that they agree with the
        // relations once the head is gone.
        s->EstPere = 1;
        s->NumeroServicePere = dernier;
        s->Professeur = professeur;
        Reecrire(s);
    }
}

namespace {
// Writes one reference field of the current service without testing that the target exists. The
// public setters test it first; the repairs of the checks use it directly to write 0.
bool ModifierReference(uint8_t variante, uint16_t champ, uint32_t valeur)
{
    return ModifierChamp32(TableServiceRepartition, variante, champ, valeur);
}
} // namespace

bool ModifierDisciplineServiceRepartitionCourant(uint32_t discipline)
{
    // Zero gets no exemption here, unlike in the setters of the teachers: a service always refers
    // to a discipline.
    if (!Existe(TableDiscipline, discipline))
        return false;
    return ModifierReference(0x02, MEMBRE(Discipline), discipline);
}

bool ModifierProfesseurServiceRepartitionCourant(uint32_t professeur)
{
    // Zero is a valid value that takes the teacher away; any other number must exist.
    if (professeur != 0 && !Existe(TableProfesseur, professeur))
        return false;
    return ModifierReference(0x04, MEMBRE(Professeur), professeur);
}

bool ModifierProfInitialServiceRepartitionCourant(uint32_t professeur)
{
    if (professeur != 0 && !Existe(TableProfesseur, professeur))
        return false;
    return ModifierReference(0x06, MEMBRE(ProfInitial), professeur);
}

// Gives one teacher to several services. With `propose` the proposed teacher is set on each head
// and its sons; without it the wished teacher is set on the heads alone. The answer is true when
// at least one record was changed, and false in consultation mode or for an unknown teacher.
bool AffecterProfesseurServicesRepartition(const std::vector<uint32_t>& services, uint32_t professeur, bool propose)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (s == nullptr || ::ModeConsultation() || (professeur != 0 && !Existe(TableProfesseur, professeur)))
        return false;
    // The placeholder teacher (no name) and the teacher not designated give no teacher; as wished teacher the
    // placeholder alone keeps the proposed teacher.
    const bool sansNom = professeur == 0 || NomProfesseur(professeur).empty();
    const bool aucun = sansNom || professeur == ProfesseurNonDesigne();
    // A real teacher replaces the wish and locks the service. The empty choice only clears the
    // proposed teacher and the state; a wished teacher stays. The failure cause is dropped either
    // way, as it belonged to the former attempt.
    const auto proposer = [professeur, aucun](void* a) {
        auto* t = static_cast<TServiceRepartition*>(a);
        if (aucun) {
            t->Professeur = 0;
            t->EtatService = EtatServiceRepartition::NonAttribue;
        } else {
            t->ProfInitial = 0;
            t->IndiceProfInitial = 0;
            t->Professeur = professeur;
            t->EtatService = EtatServiceRepartition::VerrouilleRepart;
        }
        t->CauseEchec = 0;
    };
    // There are three outcomes. A real teacher becomes the wish and clears the proposal. The
    // teacher not designated clears both. The placeholder without name clears the wish only,
    // leaving the proposed teacher, the state and the cause alone.
    const auto souhaiter = [professeur, sansNom, aucun](void* a) {
        auto* t = static_cast<TServiceRepartition*>(a);
        t->ProfInitial = aucun ? 0 : professeur;
        t->IndiceProfInitial = 0;
        if (!sansNom) {
            t->Professeur = 0;
            t->EtatService = EtatServiceRepartition::NonAttribue;
            t->CauseEchec = 0;
        }
    };
    // The loop loads many services into the shared record; the guard gives the caller back the one
    // that was current.
    XiPositionGuard garde(s);
    bool fait = false;
    // Only fathers are given a teacher: a son listed alone is left as it is.
    for (uint32_t service : std::set<uint32_t>(services.begin(), services.end())) {
        if (service == 0 || !XiLireArticle(s, service) || !s->EstPere)
            continue;
        // The group is listed in full before the first write, because the changes below load each
        // member into the same record the walk of the sons uses.
        std::vector<uint32_t> groupe{service};
        if (propose)
            FilsParRelations(service, [&groupe, s] {
                groupe.push_back(XiNumeroCourant(s));
                return false;
            });
        // The compound `|=` still runs the change for every member after one has succeeded, which
        // a short-circuit `||` would not do.
        for (uint32_t n : groupe)
            if (XiLireArticle(s, n))
                fait |= propose ? ModifierCourant(TableServiceRepartition, 0x04, proposer)
                                : ModifierCourant(TableServiceRepartition, 0x06, souhaiter);
    }
    // The base is marked once for the whole batch, and only if something changed.
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

// Sets the duration and, for a son, moves its head by the same amount. A son going from 0.25 to
// 0.375 day gives a difference of 0.125, so a head of 1.0 becomes 1.125.
bool ModifierDureeServiceRepartitionCourant(double duree)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    const uint32_t n = NumeroCourantDe(s);
    if (n == 0 || !std::isfinite(duree))
        return false;
    // Both values are taken before the change, since the change overwrites the old duration they
    // depend on.
    const bool fils = !s->EstPere;
    const double difference = duree - s->DureeService;
    if (!ModifierCourant(TableServiceRepartition, 0x0C, [&](void* a) {
            static_cast<TServiceRepartition*>(a)->DureeService = duree;
        }))
        return false;
    if (fils) {
        // The head has to be loaded to be changed, so the guard brings the son back afterwards.
        // The inner call goes no further up: a head has EstPere set and its change is not passed
        // on.
        XiPositionGuard garde(s);
        // The head follows its sons.
        const uint32_t pere = PereParRelations(n);
        if (pere != n && XiLireArticle(s, pere))
            ModifierDureeServiceRepartitionCourant(s->DureeService + difference);
    }
    return true;
}

// Keeps the last Ident given in one open base for RestaurerIdentMaxServicesRepartition. An index
// outside the open bases, or a base without this table, is ignored.
void SauverIdentMaxServicesRepartition(int32_t base)
{
    if (base < 0 || base >= NombreBasesOuvertes)
        return;
    if (EtatTable* e = TableServiceRepartition.etat(BasesOuvertes()[size_t(base)].get()))
        IdentsMaxSauves()[size_t(base)] = e->dernierIdent;
}

// Puts the counter back to the saved value, so Idents given out since then will be given again;
// services added in between must no longer be in the base. Without an earlier save the slot holds
// 0.
void RestaurerIdentMaxServicesRepartition(int32_t base)
{
    if (base < 0 || base >= NombreBasesOuvertes)
        return;
    if (EtatTable* e = TableServiceRepartition.etat(BasesOuvertes()[size_t(base)].get()))
        e->dernierIdent = IdentsMaxSauves()[size_t(base)];
}

// ---- A teacher's new discipline ----------------------------------------------------------------------

void LibererServiceDeDisciplineDuProf()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    // Only services flagged ProfDeLaDiscipline that still have a proposed or wished teacher are
    // concerned; the others are left without opening a change.
    if (!s || XiNumeroCourant(s) == 0 || !s->ProfDeLaDiscipline || (s->Professeur == 0 && s->ProfInitial == 0))
        return;
    // State and both teachers change in a single modification, so no step shows an assigned
    // service without teacher.
    ModifierCourant(TableServiceRepartition, 0x04, [](void* a) {
        auto* t = static_cast<TServiceRepartition*>(a);
        t->EtatService = EtatServiceRepartition::NonAttribue;
        t->Professeur = 0;
        t->ProfInitial = 0;
    });
}

void ReprendreDisciplineDuProfInitial(uint32_t discipline)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    // A service with a proposed teacher keeps its discipline; only one that merely wishes for a
    // teacher can take the new one.
    if (!s || XiNumeroCourant(s) == 0 || s->Professeur != 0)
        return;
    const uint32_t sansNom = DisciplineSansNom();
    // Looks for one course with a discipline of its own, neither empty nor nameless. Such a course
    // decides for the service, and the new discipline is then not applied. When the hook is empty
    // no course is found and the discipline is applied.
    const bool coursAvecDiscipline = Relations().ParcourirCours && Relations().ParcourirCours(XiNumeroCourant(s), [sansNom] {
        const TCours* c = TableCoursCourante();
        return c && c->Discipline != 0 && c->Discipline != sansNom;
    });
    if (!coursAvecDiscipline)
        ModifierDisciplineServiceRepartitionCourant(discipline);
}

// The order of the walks matters. The first frees the flagged services of the teacher's wished
// groups, which clears ProfInitial, so the second no longer meets them and gives the new
// discipline only to services that still wish for this teacher.
void AppliquerDisciplineProfesseur(uint32_t professeur, uint32_t discipline)
{
    ParcourirServicesRepartitionDeProfInitial(professeur, [] { return LibererServiceDeDisciplineDuProf(), false; },
                                              true);
    ParcourirServicesRepartitionAvecProfInitial(professeur,
                                                [discipline] { return ReprendreDisciplineDuProfInitial(discipline), false; });
}

// ---- Walks ---------------------------------------------------------------------------------------------

bool ParcourirServicesRepartitionDepuisCle(int32_t index, const std::function<void(TServiceRepartition&)>& poser,
                                          const std::function<bool(const TServiceRepartition&)>& dedans,
                                          const std::function<bool()>& action)
{
    // `poser` fills the key the walk starts from and `dedans` tells where the run of matching
    // records ends. Both must agree with the key of `index`, or the walk would start in the wrong
    // place or end early.
    return ParcourirDepuisCle(
        TableServiceRepartition, index, [&](void* a) { poser(*static_cast<TServiceRepartition*>(a)); },
        [&](const void* a) { return dedans(S(a)); }, action);
}

namespace {
// Placed in a key whose duration compares in reverse, infinity sorts ahead of every stored
// duration, these being finite.
constexpr double PlusInfini = std::numeric_limits<double>::infinity();

// The fathers' walk, each father's sons walked as `fils` says: 1 the sons' answer in place of the father's,
// 2 the sons of a father that answered false.
bool PeresEtFils(int32_t index, const std::function<void(TServiceRepartition&)>& poser,
                 const std::function<bool(const TServiceRepartition&)>& dedans, const std::function<bool()>& action,
                 int fils)
{
    // With 0 only the heads count. With 1 the head's own answer is dropped and only a son can stop
    // the walk, so a head without sons never does. With 2 a true head stops at once and its sons
    // are walked only after a false. The sons are found from the current record, so the action has
    // to leave the head current.
    return ParcourirServicesRepartitionDepuisCle(index, poser, dedans, [&] {
        bool r = action();
        if (fils == 1)
            r = FilsDuCourant(action);
        else if (fils == 2 && !r)
            r = FilsDuCourant(action);
        return r;
    });
}

} // namespace

bool ParcourirServicesRepartitionPeres(const std::function<bool()>& action)
{
    // Heads come first in this index, so the walk begins at its start and ends at the first son.
    return ParcourirServicesRepartitionDepuisCle(
        IndexServiceRepartition::ProfInitial, [](TServiceRepartition& s) { s.EstPere = 1; },
        [](const TServiceRepartition& s) { return s.EstPere == 1; }, action);
}

bool ParcourirServicesRepartitionDeDiscipline(uint32_t discipline, const std::function<bool()>& action, bool fils)
{
    // `fils` selects the mode in which the sons' answers replace the head's. The walk by teacher
    // below uses the other mode, so the two flags do not stop walks in the same way.
    return PeresEtFils(
        IndexServiceRepartition::Discipline,
        [discipline](TServiceRepartition& s) {
            s.EstPere = 1;
            s.Discipline = discipline;
            s.DureeService = PlusInfini;
        },
        [discipline](const TServiceRepartition& s) { return s.EstPere == 1 && s.Discipline == discipline; }, action,
        fils ? 1 : 0);
}

bool ParcourirServicesRepartitionDeDisciplineCourante(const std::function<bool()>& action, bool fils)
{
    // The number is read before walking; without a current discipline the answer is false and no
    // action runs.
    const uint32_t d = NumeroDuCourant(TableDiscipline);
    return d != 0 && ParcourirServicesRepartitionDeDiscipline(d, action, fils);
}

bool ParcourirServicesRepartitionDeProfesseur(uint32_t professeur, const std::function<bool()>& action, bool fils)
{
    return PeresEtFils(
        IndexServiceRepartition::Professeur,
        [professeur](TServiceRepartition& s) {
            s.EstPere = 1;
            s.Professeur = professeur;
            // Before every real duration: the walk starts at the teacher's longest service.
            s.DureeService = PlusInfini;
        },
        [professeur](const TServiceRepartition& s) { return s.EstPere == 1 && s.Professeur == professeur; }, action,
        fils ? 2 : 0);
}

bool ParcourirServicesRepartitionDeProfesseurCourant(const std::function<bool()>& action, bool fils)
{
    const uint32_t p = NumeroDuCourant(TableProfesseur);
    return p != 0 && ParcourirServicesRepartitionDeProfesseur(p, action, fils);
}

bool ParcourirServicesRepartitionDeProfInitial(uint32_t professeur, const std::function<bool()>& action, bool fils)
{
    // No duration is set in the starting key because this index does not contain one. With `fils`,
    // sons are met through their head, whatever wished teacher they hold themselves.
    return PeresEtFils(
        IndexServiceRepartition::ProfInitial,
        [professeur](TServiceRepartition& s) {
            s.EstPere = 1;
            s.ProfInitial = professeur;
        },
        [professeur](const TServiceRepartition& s) { return s.EstPere == 1 && s.ProfInitial == professeur; }, action,
        fils ? 1 : 0);
}

bool ParcourirServicesRepartitionDeProfInitialCourant(const std::function<bool()>& action, bool fils)
{
    const uint32_t p = NumeroDuCourant(TableProfesseur);
    return p != 0 && ParcourirServicesRepartitionDeProfInitial(p, action, fils);
}

bool ParcourirServicesRepartitionAvecProfInitial(uint32_t professeur, const std::function<bool()>& action)
{
    // Finds sons by their own field too, where the walk by key finds heads;
    // AppliquerDisciplineProfesseur uses one after the other.
    return ParcourirAvecChamp(MEMBRE(ProfInitial), professeur, action);
}

bool ParcourirServicesRepartitionAvecProfInitialCourant(const std::function<bool()>& action)
{
    // The number is 0 without a current teacher, which ParcourirAvecChamp already turns into a
    // plain false.
    return ParcourirServicesRepartitionAvecProfInitial(NumeroDuCourant(TableProfesseur), action);
}

bool ParcourirServicesRepartitionAvecProfesseur(uint32_t professeur, const std::function<bool()>& action)
{
    return ParcourirAvecChamp(MEMBRE(Professeur), professeur, action);
}

bool ParcourirServicesRepartitionDeMatiere(uint32_t matiere, const std::function<bool()>& action)
{
    // EstPere stands before the subject in the key, so one subject occupies two separate runs and
    // each needs its own walk. Sons come first, then heads, and a true answer among the sons skips
    // the heads.
    for (uint8_t pere : {uint8_t(0), uint8_t(1)})
        if (ParcourirServicesRepartitionDepuisCle(
                IndexServiceRepartition::Matiere,
                [=](TServiceRepartition& s) {
                    s.EstPere = pere;
                    s.Matiere = matiere;
                },
                [=](const TServiceRepartition& s) { return s.EstPere == pere && s.Matiere == matiere; }, action))
            return true;
    return false;
}

bool ParcourirServicesRepartitionDeMatiereCourante(const std::function<bool()>& action)
{
    const uint32_t m = NumeroDuCourant(TableMatiere);
    return m != 0 && ParcourirServicesRepartitionDeMatiere(m, action);
}

bool ParcourirServicesRepartitionDeListe(const TListeCardinaux& liste, const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    // An empty list answers true, although no action has run; a caller cannot read true as "the
    // action stopped the walk" without looking at the list.
    if (liste.Nombre == 0)
        return true;
    if (!s)
        return false;
    XiPositionGuard garde(s);
    // Goes from the last element to the first. A number that can no longer be read is passed over,
    // so the action may meet fewer services than the list holds.
    for (uint32_t i = liste.Nombre; i-- > 0;)
        if (XiLireArticle(s, liste.Elements[i]) && action())
            return true;
    return false;
}

// ---- Texts ---------------------------------------------------------------------------------------------

std::string TexteEtatServiceRepartition(uint8_t etat) { return etat < std::size(TextesEtats) ? TextesEtats[etat] : ""; }

std::string TexteCauseEchecRepartition(uint8_t cause)
{
    // Bytes from 0 to 9 have a text; a stored 10 or more gives an empty one instead of reading
    // past the list.
    return cause < std::size(TextesCauses) ? TextesCauses[cause] : "";
}

namespace {
// Applies `f` to the current service, or answers an empty text when there is none. An empty text
// therefore stays distinct from the "false" of a flag.
template <class F>
std::string TexteDuCourant(F f)
{
    const TServiceRepartition* s = ServiceRepartitionCourant();
    return s && XiNumeroCourant(ServiceRepartitionCourant()) != 0 ? f(*s) : std::string();
}
} // namespace

std::string TexteEstPereServiceRepartitionCourant()
{
    return TexteDuCourant([](const TServiceRepartition& s) { return TexteVraiFaux(s.EstPere != 0); });
}
std::string TexteProfDeLaDisciplineServiceRepartitionCourant()
{
    return TexteDuCourant([](const TServiceRepartition& s) { return TexteVraiFaux(s.ProfDeLaDiscipline != 0); });
}
std::string TexteEstRattacheServiceRepartitionCourant()
{
    return TexteDuCourant([](const TServiceRepartition& s) { return TexteVraiFaux(s.EstRattache != 0); });
}
std::string TexteDureeServiceRepartitionCourant()
{
    return TexteDuCourant([](const TServiceRepartition& s) { return TexteDuree(s.DureeService); });
}
std::string TexteEtatServiceRepartitionCourant()
{
    return TexteDuCourant([](const TServiceRepartition& s) { return TexteEtatServiceRepartition(s.EtatService); });
}
std::string TexteCauseEchecServiceRepartitionCourant()
{
    return TexteDuCourant([](const TServiceRepartition& s) { return TexteCauseEchecRepartition(s.CauseEchec); });
}

// ---- Old single stream ---------------------------------------------------------------------------------

void LireServicesRepartition(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Streams from version 10 on go through the general block reader with the layout in force.
    // Older ones have a record form of their own, decoded field by field below.
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableServiceRepartition, flux, nombre, ajouter, DispositionCourante(TableServiceRepartition));
        return;
    }
    // The room for all the records is demanded before the first is read, so a count too large for
    // the stream is caught while nothing has been added.
    flux.ExigerReste(nombre, TailleEnregistrementServiceRepartitionAncien);
    TServiceRepartition* s = ServiceRepartitionCourant();
    // Even when nothing is to be added the bytes must be consumed, or the next reader would start
    // in the middle of the services.
    if (!ajouter || !s) {
        flux.Sauter(size_t(nombre) * TailleEnregistrementServiceRepartitionAncien);
        return;
    }
    const uint32_t contexte = ContexteTable(TableServiceRepartition.nom);
    const uint32_t contexteDisciplines = ContexteTable(TableDiscipline.nom);
    const uint32_t contexteMatieres = ContexteTable(TableMatiere.nom);
    // The teachers of an old stream are ranks of its combined resources.
    auto professeur = [](uint32_t rang) {
        // The translation replaces the rank by a record number in place. The existence test
        // follows because a combined resource need not be a teacher; a rank of 0 or one without
        // match gives 0.
        return rang != 0 && AppliquerTranslation(rang, ContexteRessourcesAnciennes) && Existe(TableProfesseur, rang)
                   ? rang
                   : 0;
    };
    // Ranks count from 1, leaving 0 free to mean "none".
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        uint8_t o[TailleEnregistrementServiceRepartitionAncien];
        flux.LireOctets(o, sizeof o);
        // Builds the value from its lowest byte up, independently of alignment and byte order: the
        // bytes 2C 01 00 00 give 0x012C, that is 300.
        auto lire32 = [&o](size_t p) { return uint32_t(o[p]) | uint32_t(o[p + 1]) << 8 | uint32_t(o[p + 2]) << 16 |
                                              uint32_t(o[p + 3]) << 24; };
        InitialiserServiceRepartition();
        s->EstPere = o[0];
        s->ProfDeLaDiscipline = o[1];
        s->NombreDeFils = int32_t(lire32(4));
        s->NumeroServicePere = lire32(8); // a rank of this stream until every service is read
        uint32_t discipline = lire32(12);
        // A discipline that is unknown or not translated becomes the nameless one, so the service
        // is still read.
        s->Discipline = AppliquerTranslation(discipline, contexteDisciplines) && Existe(TableDiscipline, discipline)
                            ? discipline
                            : DisciplineSansNom();
        // A son's teacher is not taken over: in these records the head holds the teacher of the
        // group.
        s->Professeur = s->EstPere ? professeur(lire32(16)) : 0;
        s->ProfInitial = professeur(lire32(20));
        s->IndiceProfInitial = int32_t(lire32(24));
        uint32_t matiere = lire32(28);
        s->Matiere = matiere != 0 && AppliquerTranslation(matiere, contexteMatieres) && Existe(TableMatiere, matiere)
                         ? matiere
                         : 0;
        // Hundredths of an hour become days: 300 is 3 hours, or 0.125 day.
        s->DureeService = DureeDepuisCentiemesDHeure(int32_t(lire32(32))).Valeur;
        s->EtatService = o[36];
        s->CauseEchec = o[37];
        s->EstRattache = o[38];
        // The pair of rank and new number lets CorrigerPeresServicesRepartition find the fathers
        // later. A failed addition leaves an error code for the loading control that follows each
        // record.
        if (AjouterServiceRepartitionCourant())
            AjouterTranslation(contexte, rang, XiNumeroCourant(s));
        else
            XiResultat = -2;
        ControlerChargement();
    }
}

// Turns the fathers' ranks into record numbers and creates the relations. If the service of rank 3
// was stored as 12, a son holding 3 ends with 12 and a relation to it.
void CorrigerPeresServicesRepartition()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!s)
        return;
    const uint32_t contexte = ContexteTable(TableServiceRepartition.nom);
    XiPositionGuard garde(s);
    // The numbers come as a list, so rewriting the services does not affect what is still to be
    // visited.
    for (uint32_t n : NumerosDansIndex(TableServiceRepartition, 0)) {
        if (!XiLireArticle(s, n))
            continue;
        uint32_t pere = s->NumeroServicePere;
        // A rank without translation gives 0, and the son is then rewritten without a relation.
        if (pere != 0 && !AppliquerTranslation(pere, contexte))
            pere = 0;
        // A father is its own father whatever rank the stream gave it.
        s->NumeroServicePere = s->EstPere ? n : pere;
        XiModifier(s);
        // Heads, missing fathers and a service naming itself get no link. `seule` is true because
        // EstPere and the counts were already read from the stream.
        if (!s->EstPere && pere != 0 && pere != n && ServiceRepartitionExiste(pere))
            LierParRelations(pere, n, true);
    }
}

// ---- Checks --------------------------------------------------------------------------------------------

namespace {
// One check of a service. `tester` answers true when the service is in order, and `reparer` works
// on the current service, which the caller has to load first.
struct ControleService {
    const char* message;
    bool (*tester)(const TServiceRepartition& s, uint32_t n);
    void (*reparer)();
    uint64_t champs; // of the dump after the message
};

// The stored group fields must agree with the relations: same father, same number of sons, and no
// sons under a service that is not a head. Widening to 64 bits keeps a stored count of -1 from
// comparing equal to 4294967295.
bool GroupeSynchronise(const TServiceRepartition& s, uint32_t n)
{
    const uint32_t pere = PereParRelations(n);
    const uint32_t fils = NombreDeFilsParRelations(n);
    return pere == s.NumeroServicePere && int64_t(fils) == s.NombreDeFils && (fils == 0 || s.EstPere);
}

// The rows are tried in order and the first that fails ends the check. A row with an empty repair
// has no correction short of the deletion given by VerifierServiceRepartitionCourant.
const ControleService ControlesServices[] = {
    {ReferencesServices[0].incorrect,
     [](const TServiceRepartition& s, uint32_t) { return Existe(TableDiscipline, s.Discipline); },
     [] {
         // The nameless discipline is recreated first, since the setter would refuse it if it were
         // missing.
         RecreerSansLibelle(TableDiscipline);
         ModifierDisciplineServiceRepartitionCourant(DisciplineSansNom());
     },
     1},
    {ReferencesServices[1].incorrect,
     [](const TServiceRepartition& s, uint32_t) { return s.Professeur == 0 || Existe(TableProfesseur, s.Professeur); },
     [] { ModifierReference(0x04, MEMBRE(Professeur), 0); }, 1},
    {ReferencesServices[2].incorrect,
     [](const TServiceRepartition& s, uint32_t) { return s.ProfInitial == 0 || Existe(TableProfesseur, s.ProfInitial); },
     [] { ModifierReference(0x06, MEMBRE(ProfInitial), 0); }, 1},
    {ReferencesServices[3].incorrect,
     [](const TServiceRepartition& s, uint32_t) { return s.Matiere == 0 || Existe(TableMatiere, s.Matiere); }, [] {}, 1},
    {"Désynchronisation entre relations services répartitions et champs de PointeurServiceRepartition "
     "[G_IBase]^; ",
     GroupeSynchronise, [] {}, 1u | 1u << 3 | 1u << 5 | 1u << 6},
    {"Durée suspecte",
     [](const TServiceRepartition& s, uint32_t) { return s.DureeService >= 0 && s.DureeService < 100; },
     [] {
         // Durations from 0 up to, but not including, 100 pass; a value that is no number fails
         // both comparisons. The field is written directly, so the head is not moved along as it
         // is by ModifierDureeServiceRepartitionCourant.
         ModifierCourant(TableServiceRepartition, 0x0C,
                         [](void* a) { static_cast<TServiceRepartition*>(a)->DureeService = 0; });
     },
     1},
};

std::string TracePourControle(uint64_t champs) { return TracerServiceRepartitionCourant(champs); }
} // namespace

bool VerifierServiceRepartitionCourant(bool reparer, bool signaler)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    const uint32_t n = NumeroCourantDe(s);
    if (n == 0)
        return true;
    // Only the first fault of a service is handled per call, so a second one shows at the next
    // verification.
    for (const ControleService& c : ControlesServices) {
        if (c.tester(*s, n))
            continue;
        // A repaired fault still answers false; the dump is taken before the service may go.
        VerifierAvecReparation(
            reparer, signaler, c.message, CorrectionImpossible,
            [&] { return XiLireArticle(s, n) && c.tester(*s, n); },
            [&] {
                // The service is loaded again before each step, because the step before may have
                // left another record current.
                if (XiLireArticle(s, n))
                    c.reparer();
            },
            [&] { return TracePourControle(c.champs); },
            [&] {
                if (XiLireArticle(s, n))
                    SupprimerServiceRepartitionCourant();
            });
        return false;
    }
    return true;
}

namespace {
// The services, not heads with sons, whose duration is negative, by record number.
std::vector<uint32_t> DureesNegatives()
{
    // A head with sons is left out: its duration follows from theirs and is recomputed from them.
    return NumerosRetenus(ServiceRepartitionCourant(), [](const TServiceRepartition& s) {
        return !(s.EstPere && s.NombreDeFils > 0) && s.DureeService < 0;
    });
}

// A single service is described by its dump; for several, the ready-made text with their count is
// used.
std::string TexteDureesFautives(const std::vector<uint32_t>& fautifs, const char* un, const std::string& plusieurs)
{
    if (fautifs.size() == 1)
        return un + TracerServiceRepartition(fautifs[0], 1);
    return plusieurs;
}
} // namespace

// Looks for negative durations, recomputes them from the shares and deletes the services that stay
// negative. It answers true only when none was found at the start, so a successful repair still
// answers false.
bool VerifierDureesServicesRepartition(bool reparer, bool signaler)
{
    std::vector<uint32_t> fautifs = DureesNegatives();
    if (fautifs.empty())
        return true;
    if (signaler)
        Signaler(TexteDureesFautives(fautifs, "Durée incorrecte du ServiceRepartition ",
                                     std::to_string(fautifs.size()) + " services répartition ont une durée incorrecte !"));
    if (!reparer)
        return false;
    TServiceRepartition* s = ServiceRepartitionCourant();
    {
        XiPositionGuard garde(s);
        // Each faulty service from its own shares, its head from its sons: the rest of the services, their locks,
        // wished teachers and groups, stay as they are.
        for (uint32_t n : fautifs) {
            if (!XiLireArticle(s, n))
                continue;
            // Setting the son also moves the head by the difference, which keeps any earlier error
            // of the head. The head is therefore set again to the sum: with sons brought to 0.25
            // and 0.75 it ends at 1.0, whatever it held before.
            ModifierDureeServiceRepartitionCourant(Relations().DureeDesParts ? Relations().DureeDesParts(n) : 0);
            const uint32_t pere = PereParRelations(n);
            if (pere != n && XiLireArticle(s, pere))
                ModifierDureeServiceRepartitionCourant(DureeDesFils(pere));
        }
    }
    // Searched again because shares can themselves add up to a negative total; only those services
    // go on to be deleted.
    fautifs = DureesNegatives();
    if (fautifs.empty())
        return false;
    if (signaler)
        Signaler(TexteDureesFautives(fautifs, CorrectionImpossible,
                                     "Correction impossible pour " + std::to_string(fautifs.size()) +
                                         " services répartition !"));
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    for (uint32_t n : fautifs)
        AjouterDansListeTrieeSansDoublon(n, liste);
    SupprimerServicesRepartitionDeListe(liste);
    LibererListeCardinaux(liste);
    return false;
}

bool VerifierTableServicesRepartition(bool reparer, bool signaler)
{
    // Each result is stored before being combined, so the check of the durations runs even when a
    // single service has failed.
    const bool chacun =
        VerifierChaqueArticle(TableServiceRepartition, VerifierServiceRepartitionCourant, reparer, signaler);
    const bool durees = VerifierDureesServicesRepartition(reparer, signaler);
    return chacun && durees;
}

std::string TracerServiceRepartitionCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                            bool idents, bool recursif)
{
    // The framework takes `recursif` ahead of `idents`, the reverse of the parameters here; both
    // are bool, so a mix-up would go unnoticed.
    return TracerCourant(TableServiceRepartition, champs, suffixe, recursif, idents, indentation);
}

std::string TracerServiceRepartition(uint32_t service, uint64_t champs, const std::string& suffixe,
                                     int32_t indentation, bool idents, bool recursif)
{
    return Tracer(TableServiceRepartition, service, champs, suffixe, recursif, idents, indentation);
}

#undef CHAMPS_SERVICE_DEBUT
#undef MEMBRE
