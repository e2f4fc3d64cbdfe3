/*
 * Keeps the forecast courses: each record belongs to one owner, either a forecast service or an
 * alignment, and holds up to twelve lines of duration, count, period and kind. A service's hours
 * pass through DecomposerDureeEnCours, which cuts them into lines, then through
 * FusionnerDecompositions, which gathers the three kinds of hours in one record. A lookup leaves
 * the course it found current in the table's work record, and the field changes, the deletion and
 * the total act on that current record, so a search or a creation comes before them. The
 * alignments are reached by their table's name and through hooks. The merge, the old stream reader
 * and the check at the end hold stored records to the same rules.
 */
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChangement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace cadre;

namespace cours_previsionnels {
namespace {

using TCP = TCoursPrevisionnel;
constexpr int32_t NLignes = NombreLignesCoursPrevisionnel;
#define MEMBRE_CP(champ) uint16_t(offsetof(TCP, champ))
// The record is packed and its tables are copied as raw bytes, so the offsets matter: twelve
// 8-byte durations from 20 end at 116, and three tables of twelve 4-byte words from there end at
// 260.
static_assert(sizeof(TCP) == 260 && MEMBRE_CP(TableDureeCours) == 20 && MEMBRE_CP(TableNombreCours) == 116);

// After the forecast services and their links in an old single stream.
constexpr int32_t RangAncienCoursPrevisionnels = 783;

// An own course has alignment 0 and an alignment's course has service 0, so this pair names the
// owner by itself.
constexpr PartieCle CleServiceAlignement[] = {{MEMBRE_CP(ServicePrevisionnel), 4, ComparerCardinaux},
                                              {MEMBRE_CP(AlignementPrevisionnel), 4, ComparerCardinaux}};
// The same pair with the alignment first, so that the courses of one alignment stand together and
// can be walked from its key.
constexpr PartieCle CleAlignementService[] = {{MEMBRE_CP(AlignementPrevisionnel), 4, ComparerCardinaux},
                                              {MEMBRE_CP(ServicePrevisionnel), 4, ComparerCardinaux}};
constexpr PartieCle CleNiveauCP[] = {{MEMBRE_CP(Niveau), 4, ComparerCardinaux}};
// The unique first index holds an owner to one course: a second record with the same service and
// alignment cannot be added. The order here gives the index numbers that the searches use.
constexpr Index IndexCP[] = {{true, CleServiceAlignement}, {false, CleAlignementService}, {false, CleNiveauCP}};

// The four references, then the twelve durations (8-byte days, or whole minutes before version 13) and the three
// tables of 32-bit words. The alignment is an Ident resolved after the read (its table is a later unit's).
template <size_t N>
constexpr std::array<Champ, N> ChampsCP(bool reels, bool genres)
{
    // N must equal the number of fields written below: 4 references plus 12 for each table, so 40
    // without the kinds and 52 with them.
    std::array<Champ, N> c{};
    size_t k = 0;
    c[k++] = {0, 4, MembreIdent, 4};
    c[k++] = {4, 4, MEMBRE_CP(Niveau), 4, Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue};
    c[k++] = {8, 4, MEMBRE_CP(ServicePrevisionnel), 4, Conversion::Reference, &TableServicePrevisionnel,
              RegleReference::AbandonnerSiInconnue};
    c[k++] = {12, 4, MEMBRE_CP(AlignementPrevisionnel), 4};
    // A duration takes 8 bytes in the file as days or 4 as minutes, while in memory it is an
    // 8-byte real in both cases; the offsets of the tables behind it depend on this width.
    const uint16_t largeur = reels ? 8 : 4;
    for (int32_t i = 0; i < NLignes; ++i)
        c[k++] = {uint16_t(16 + largeur * i), largeur, uint16_t(MEMBRE_CP(TableDureeCours) + 8 * i), 8,
                  reels ? Conversion::Reel : Conversion::MinutesEnJours};
    // The counts start after the durations: at 16 + 4 * 12 = 64 with minutes, at 16 + 8 * 12 = 112
    // with days. The periods follow 48 bytes later and the kinds 96 bytes later.
    const uint16_t nombres = uint16_t(16 + largeur * NLignes);
    for (int32_t i = 0; i < NLignes; ++i)
        c[k++] = {uint16_t(nombres + 4 * i), 4, uint16_t(MEMBRE_CP(TableNombreCours) + 4 * i), 4};
    for (int32_t i = 0; i < NLignes; ++i)
        c[k++] = {uint16_t(nombres + 48 + 4 * i), 4, uint16_t(MEMBRE_CP(TablePeriodeCours) + 4 * i), 4};
    // The oldest of the three layouts has no table of kinds, so it ends after the periods.
    if (genres)
        for (int32_t i = 0; i < NLignes; ++i)
            c[k++] = {uint16_t(nombres + 96 + 4 * i), 4, uint16_t(MEMBRE_CP(TableGenreDureeCours) + 4 * i), 4};
    return c;
}
// The names give the stored sizes: 64 + 2 * 48 = 160, then 208 with the kinds, then 112 + 3 * 48 =
// 256 with durations in days.
constexpr auto Champs160 = ChampsCP<4 + 3 * NLignes>(false, false);
constexpr auto Champs208 = ChampsCP<4 + 4 * NLignes>(false, true);
constexpr auto Champs256 = ChampsCP<4 + 4 * NLignes>(true, true);
constexpr Disposition DispositionsCP[] = {
    {TailleCoursPrevisionnelAvant12, Champs160, {12, 0, 0, 0}, 1},
    {TailleCoursPrevisionnelAvant13, Champs208, {13, 0, 0, 0}, 1},
    {TailleCoursPrevisionnel, Champs256},
};

TCP& ArticleCP(void* a) { return *static_cast<TCP*>(a); }
const TCP& ArticleCP(const void* a) { return *static_cast<const TCP*>(a); }

// The courses of one owner on its index from its key, the other owner none: a service's own, or an alignment's.
bool CoursDuProprietaireCP(int32_t index, uint16_t membre, uint32_t valeur, uint16_t autre,
                           const std::function<bool()>& routine)
{
    // An owner number of 0 means no owner and is refused, otherwise the walk would run over the
    // courses of the other sort of owner. The test on the other member keeps the walk to records
    // that have this single owner.
    return valeur != 0 && ParcourirDepuisCle(
                              TableCoursPrevisionnel, index, [=](void* a) { Poser32(a, membre, valeur); },
                              [=](const void* a) { return Lire32(a, membre) == valeur && Lire32(a, autre) == 0; },
                              routine);
}
void* HandleCP() { return Handle(TableCoursPrevisionnel); }
const CrochetsCoursPrevisionnels& KCP() { return CrochetsDesCoursPrevisionnels(); }

// Durations are reals in days, so they are compared as durations and not bit by bit: a third of a
// day computed in two ways must still count as equal.
bool EgalesCP(double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); }
// A tiny positive remainder left by a subtraction counts as 0 here, so it makes no course of its
// own.
bool PositiveCP(double d) { return d > 0 && !EgalesCP(d, 0); }

// The alignments are kept by a later folder (alignments/): reached through the table frame by their table's name.
const Table* TableAlignementsCP() { return TableDecrite("ALIGNEMENTPREVISIONNEL"); }
uint32_t AlignementDIdentCP(uint32_t ident)
{
    // Without an alignments table the answer is 0, which is read everywhere here as no alignment.
    const Table* t = TableAlignementsCP();
    return t != nullptr ? NumeroDIdent(*t, ident) : 0;
}

uint32_t IdentAlignementCP(uint32_t n)
{
    const Table* t = TableAlignementsCP();
    return n != 0 && t != nullptr ? IdentDe(*t, n) : 0;
}

bool AlignementLuCP(uint32_t& valeur) { return IdentLu(AlignementDIdentCP, valeur); }

bool ApresLectureCP(void* article, const Disposition&)
{
    // Runs after the fields are loaded: the alignment member still holds the Ident from the file,
    // and the last step turns it into a record number.
    const TCP& c = ArticleCP(article);
    // A duration that is no number breaks every sum of hours.
    for (int32_t i = 0; i < NLignes; ++i)
        if (!std::isfinite(c.TableDureeCours[i]))
            return false;
    return ChampLu(article, MEMBRE_CP(AlignementPrevisionnel), AlignementLuCP);
}

void ApresEcritureCP(const void* article, uint8_t* fichier)
{
    // Offset 12 is the alignment's place in the file. The record holds a number there, which is
    // replaced by the Ident, since reading resolves an Ident.
    octets::PutU32(fichier + 12, IdentAlignementCP(ArticleCP(article).AlignementPrevisionnel));
}

bool AlignementExisteCP(uint32_t alignement)
{
    const Table* t = TableAlignementsCP();
    return alignement != 0 && t != nullptr && Existe(*t, alignement);
}

// Its dump line with its label alone.
std::string TracerAlignementCP(uint32_t n, int32_t indentation)
{
    const Table* t = TableAlignementsCP();
    return n != 0 && t != nullptr ? Tracer(*t, n, uint64_t(1) << 3, "", false, false, indentation) : std::string();
}

std::string TexteHeuresLigne1(const void* a)
{
    char texte[64];
    // Days become hours and are printed without decimals: 2 hours are stored as 0.0833 and printed
    // as 2.
    std::snprintf(texte, sizeof texte, "%3.f", ArticleCP(a).TableDureeCours[0] * 24.0);
    return texte;
}

// The nested lines of the level and the service only when there is one.
uint32_t IdentNiveauCP(uint32_t n) { return IdentDe(TableNiveau, n); }
std::string TracerNiveauCP(uint32_t n, int32_t indentation)
{
    return Tracer(TableNiveau, n, uint64_t(1) << 3, "", false, false, indentation);
}
uint32_t IdentServiceCP(uint32_t n) { return IdentDe(TableServicePrevisionnel, n); }
std::string TracerServiceCP(uint32_t n, int32_t indentation)
{
    return Tracer(TableServicePrevisionnel, n, 0, "", false, false, indentation);
}

constexpr ChampTrace TraceCP[] = {
    {"Niveau = %d;", MEMBRE_CP(Niveau), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveauCP, TracerNiveauCP},
    {"ServicePrevisionnel = %d;", MEMBRE_CP(ServicePrevisionnel), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentServiceCP, TracerServiceCP},
    {"AlignementPrevisionnel = %d;", MEMBRE_CP(AlignementPrevisionnel), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentAlignementCP, TracerAlignementCP},
    {"TableDureeCours [1] = %s;", 0, 0, GenreTrace::Texte, TexteHeuresLigne1},
    {"TableNombreCours [1] = %d;", MEMBRE_CP(TableNombreCours), 4, GenreTrace::Entier},
    {"TablePeriodeCours [1] = %d;", MEMBRE_CP(TablePeriodeCours), 4, GenreTrace::Entier},
    {"TableGenreDureeCours [1] = %d;", MEMBRE_CP(TableGenreDureeCours), 4, GenreTrace::Entier},
};

constexpr const char* CorrectionImpossibleCP = "Correction impossible pour le CoursPrevisionnel ";

const TCP* CoursCourantCP()
{
    // The work record exists even when no course is current, so the pointer alone proves nothing;
    // a current number of 0 gives null here, and the changes below refuse on it.
    const TCP* c = CoursPrevisionnelCourant();
    return c && XiNumeroCourant(CoursPrevisionnelCourant()) != 0 ? c : nullptr;
}

// The alignment a service's course is found under: its subject alignment's, 0 when it is not aligned.
uint32_t AlignementDuServiceCP(uint32_t service)
{
    // Two steps: the service holds its subject alignment, and the hook gives the alignment to
    // which that one belongs.
    const uint32_t alignementMatiere = LireServicePrevisionnel(service).AlignementMatierePrevisionnel;
    return ParCrochet(KCP().AlignementDeLAlignementMatiere, alignementMatiere);
}

std::vector<uint32_t> ServicesDeLAlignementCP(uint32_t alignement)
{
    // The numbers are gathered before anything is done with them, so callers may move the current
    // service or delete courses while going through the list. Empty for alignment 0 or while the
    // hook is not set.
    std::vector<uint32_t> s;
    if (alignement != 0 && KCP().ParcourirServicesDeLAlignement)
        KCP().ParcourirServicesDeLAlignement(alignement, [&] {
            return s.push_back(NumeroServicePrevisionnelCourant()), false;
        });
    return s;
}

uint32_t NiveauAttenduCP(const TCP& c)
{
    // An own course takes the level of its service's class, an alignment's course the level that
    // the hook gives for the alignment. The last control of the check compares the stored level
    // with this one.
    if (c.ServicePrevisionnel != 0)
        return NiveauClasse(LireServicePrevisionnel(c.ServicePrevisionnel).Classe);
    return ParCrochet(KCP().NiveauDeLAlignement, c.AlignementPrevisionnel);
}

// The used lines: up to the first count 0.
int32_t LignesUtilisees(const TCP& c)
{
    // A count of 0 ends the lines: counts 2, 1, 0, 3 give 2, and the fourth line would go unseen.
    // CompacterLignes prevents such gaps.
    int32_t n = 0;
    while (n < NLignes && c.TableNombreCours[n] != 0)
        ++n;
    return n;
}

void ViderLignes(TCP& c)
{
    std::memset(c.TableDureeCours, 0, sizeof c.TableDureeCours);
    std::memset(c.TableNombreCours, 0, sizeof c.TableNombreCours);
    std::memset(c.TablePeriodeCours, 0, sizeof c.TablePeriodeCours);
    std::memset(c.TableGenreDureeCours, 0, sizeof c.TableGenreDureeCours);
}

// The used lines kept, in order, after some were emptied: none hidden behind an empty one.
void CompacterLignes(TCP& c)
{
    int32_t j = 0;
    // The lines are read from a copy because the record is cleared before they are written back.
    // Counts 2, 0, 1 become 2, 1, 0, with the duration, period and kind moved along with each
    // count.
    TCP copie = c;
    ViderLignes(c);
    for (int32_t i = 0; i < NLignes; ++i) {
        if (copie.TableNombreCours[i] == 0)
            continue;
        c.TableDureeCours[j] = copie.TableDureeCours[i];
        c.TableNombreCours[j] = copie.TableNombreCours[i];
        c.TablePeriodeCours[j] = copie.TablePeriodeCours[i];
        c.TableGenreDureeCours[j] = copie.TableGenreDureeCours[i];
        ++j;
    }
}

// A merged course's durations cut to whole steps of the destination; a line shorter than a step is emptied, and
// the lines that remain close up.
void AjusterAuPasCP(TCP& c)
{
    const TypeDuree pas = TOutilDuree::PasDeLaBase();
    for (int32_t i = 0; i < NLignes; ++i) {
        if (c.TableNombreCours[i] == 0)
            continue;
        // Rounded to the whole minute first: an hour that arrives as 59.9999 minutes would
        // otherwise be cut down by a full step on the next line.
        double d = std::round(c.TableDureeCours[i] * 1440.0) / 1440.0;
        // The cut goes downwards. With a step of 15 minutes, 100 minutes become 90, and 10 minutes
        // become 0, which empties the line below. A base without a step keeps the minutes as they
        // are.
        if (pas.Valeur > 0)
            d = DureeEnReel(TOutilDuree::ArrondirAuPas(AffecterDuree(d), pas, TOutilDuree::ArrondiInferieur));
        c.TableDureeCours[i] = d;
        if (!PositiveCP(d)) {
            c.TableDureeCours[i] = 0;
            c.TableNombreCours[i] = 0;
        }
    }
    CompacterLignes(c);
}

bool CopierCoursPrevisionnels(TNetXi&, TNetXi& destination, TypeTransfertBases& transfert)
{
    // The whole source is copied to memory while its base is current, because the tables answer
    // for one current base at a time and the rest of the work needs the destination.
    std::vector<std::pair<uint32_t, TCP>> sources;
    {
        BaseCouranteGuard source(transfert.Source);
        if (!HandleCP())
            return true;
        for (uint32_t n : NumerosDansIndex(TableCoursPrevisionnel, 0))
            sources.emplace_back(n, LireCoursPrevisionnel(n));
    }
    BaseCouranteGuard base(transfert.Destination);
    EtatTable* ed = Etat(TableCoursPrevisionnel);
    // The handle must be the one of the base being written; otherwise the courses would go into
    // another table state.
    if (!ed || !ed->h || ed->descripteur != &destination)
        return false;
    auto* hd = static_cast<TCP*>(ed->h);
    XiPositionGuard garde(hd);
    const uint32_t contexte = ContexteTable(TableCoursPrevisionnel.nom);
    for (auto& [n, copie] : sources) {
        copie.Position = 0;
        // The references are turned into the destination's numbers in the copy. A course with a
        // reference that cannot be translated is left out.
        if (!TraduireOptionnelle(copie.Niveau, TableNiveau.nom) ||
            !TraduireOptionnelle(copie.ServicePrevisionnel, TableServicePrevisionnel.nom) ||
            !TraduireOptionnelle(copie.AlignementPrevisionnel, "ALIGNEMENTPREVISIONNEL"))
            continue;
        // True when both owners are set or both are missing: a course needs exactly one.
        if ((copie.ServicePrevisionnel != 0) == (copie.AlignementPrevisionnel != 0))
            continue;
        if (copie.AlignementPrevisionnel != 0 && !AlignementExisteCP(copie.AlignementPrevisionnel))
            continue;
        // A service with sub-services has no course of its own, since the courses belong to the
        // sub-services; the destination's service may have gained some.
        if (copie.ServicePrevisionnel != 0 && LireServicePrevisionnel(copie.ServicePrevisionnel).NombreDeFils != 0)
            continue;
        AjusterAuPasCP(copie);
        uint32_t homologue = 0;
        // The first course found wins: once homologue is set, later calls do nothing.
        const auto trouver = [&](uint32_t s, uint32_t a) {
            if (homologue == 0 && ChercherCoursPrevisionnel(s, a))
                homologue = XiNumeroCourant(hd);
        };
        if (copie.AlignementPrevisionnel != 0) {
            trouver(0, copie.AlignementPrevisionnel);
        } else {
            trouver(copie.ServicePrevisionnel, 0);
            // A service that is aligned in the destination is served by its alignment's course, so
            // that course is matched and no own course is added beside it.
            if (const uint32_t a = AlignementDuServiceCP(copie.ServicePrevisionnel); a != 0)
                trouver(0, a);
        }
        if (homologue == 0) {
            // The searches above have overwritten the work record, so the copy is put in just
            // before the add.
            std::memcpy(hd, &copie, sizeof copie);
            if (!AjouterCourant(TableCoursPrevisionnel))
                continue;
            homologue = XiNumeroCourant(hd);
        }
        // Recorded for a matched course as well as for an added one, so later references to the
        // source number find their course. The lines of a matched course are left as the
        // destination has them.
        AjouterTranslation(contexte, n, homologue);
    }
    return true;
}

void DeclarerTableCoursPrevisionnels(TNetBase& base)
{
    // The declaration comes first, since it creates the state whose descriptor receives the merge
    // routine on the next line.
    Declarer(TableCoursPrevisionnel, base);
    Unites<Unite<TCP>>()[&base]->descripteur->SurTransfert = CopierCoursPrevisionnels;
}

} // namespace
} // namespace cours_previsionnels

using namespace cours_previsionnels;

// Built at compile time, so other units may refer to the table during their own start-up, whatever
// the order in which they are initialised.
constinit const Table TableCoursPrevisionnel = TablePrevision<TCP, "CoursPrevisionnel">::Decrire(
    0x73, IndexCP, DispositionsCP, TraceCP, {},
    {
        .correctionImpossible = CorrectionImpossibleCP,
        .apresLecture = ApresLectureCP,
        .apresEcriture = ApresEcritureCP,
        .verifier = VerifierCoursPrevisionnels,
    });

CrochetsCoursPrevisionnels& CrochetsDesCoursPrevisionnels()
{
    // Created at the first call, so a unit may set its hooks at start-up before anything else here
    // has run. The reference is to the one shared set.
    static CrochetsCoursPrevisionnels crochets;
    return crochets;
}

namespace {
// The service's forecast courses deleted, the current course kept.
void SupprimerCoursDuService(uint32_t service)
{
    SansChangerCourant(TableCoursPrevisionnel, [service] {
        // The routine answers false so that the walk goes on to the next course. The walk meets
        // own courses alone: the course of an alignment stays when one of its services goes.
        PourChaqueCoursPrevisionnelDuService(service, [] { return SupprimerCoursPrevisionnelCourant(), false; });
        return true;
    });
}
} // namespace

void InscrireTableCoursPrevisionnels()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableCoursPrevisionnel.nom, DeclarerTableCoursPrevisionnels);
    InscrireLecteurAncien(RangAncienCoursPrevisionnels, TableCoursPrevisionnel, LireCoursPrevisionnelsSequentiels);
    // A level deleted leaves its courses without level; a course of a level uses it.
    InscrireRelationsDe(TableNiveau, RangSuppressionNiveau::CoursPrevisionnels,
                        BitUtilisationNiveau::CoursPrevisionnels, PourChaqueCoursPrevisionnelDuNiveau,
                        [] { return ModifierNiveauCoursPrevisionnel(0), false; });
    // A service with its course is used; what the forecast services ask of their own course.
    InscrireSondeUtilisation(TableServicePrevisionnel, BitUtilisationServicePrevisionnel::CoursPrevisionnel,
                             [](uint32_t service) {
                                 // The probe searches without moving the current course, so a
                                 // caller can ask about use in the middle of work on a course.
                                 return SansChangerCourant(TableCoursPrevisionnel, [service] {
                                     return ChercherCoursPrevisionnelDuService(service);
                                 });
                             });
    // A service's course goes with it.
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::CoursPrevisionnel,
                             [](uint32_t service) {
                                 XiPositionGuard garde(Handle(TableServicePrevisionnel));
                                 SupprimerCoursDuService(service);
                             });
    // A parent that gains a child loses its own course; one left without children, or a parent without children
    // switched on again with hours and no course, gets one made.
    InscrireEtapeChangement(
        TableServicePrevisionnel, RangChangementServicePrevisionnel::CoursPrevisionnel,
        [](uint32_t service, const TChangement& c) {
            const auto creer = [service] {
                SansChangerCourant(TableCoursPrevisionnel,
                                   [service] { return CreerCoursPrevisionnelDeService(service, 0); });
            };
            // The changed field is recognised by its offset in the service record.
            if (c.champ == offsetof(TServicePrevisionnel, NombreDeFils)) {
                // From 0 to 1 sub-service the parent's own course goes. From 2 to 1 nothing
                // happens, because one is still there. From 1 to 0 the parent's hours are its own
                // again and a course is made.
                if (c.nouveau > c.ancien)
                    SupprimerCoursDuService(service);
                else if (NombreFilsServicePrevisionnel(service) == 0)
                    creer();
            } else if (c.champ == offsetof(TServicePrevisionnel, Desactive) && c.nouveau == 0) {
                const TServicePrevisionnel* s = ServicePrevisionnelCourant();
                const uint32_t cours = BitUtilisationServicePrevisionnel::CoursPrevisionnel;
                // An existing course, its own or its alignment's, is left alone, so switching a
                // service off and on again does not replace lines edited by hand.
                if (s && s->EstPere && !UtilisationDe(TableServicePrevisionnel, service, cours) &&
                    NombreFilsServicePrevisionnel(service) == 0 && DureeTotaleServicePrevisionnel() > 0)
                    creer();
            }
        });
    // Bases before 13.0.5.7 kept own courses beside their alignments' ones.
    InscrireEtapeConversion(EtapeConversion::CoursEtAlignementsPrevisionnels,
                            [](const TContexteConversion&) { SupprimerCoursPropresDesServicesAlignes(); });
}

// ---- The decomposition ------------------------------------------------------------------------------------

double DureeSequenceDeLaBase() { return InfosBase().DureeHeure; }

bool DecomposerDureeEnCours(double duree, int32_t genre, TDecompositionCours& lignes, double s)
{
    // Emptied before the checks, so a refusal leaves no lines of an earlier call.
    lignes = {};
    // A sequence of no length would cut the hours into courses of none.
    if (!std::isfinite(s) || !PositiveCP(s) || !std::isfinite(duree))
        return false;
    // No hours is a valid answer with no lines, unlike a sequence without length or a value that
    // is no number, which return false.
    if (!PositiveCP(duree))
        return true;
    const auto ligne = [&](size_t i, double d, uint32_t n) {
        lignes[i] = {d, n, PeriodeCoursPrevisionnel::ChaqueSemaine, genre};
    };
    const auto reste = [&](double r, size_t i) {
        if (EgalesCP(r, s))
            ++lignes[0].Nombre;
        else if (PositiveCP(r))
            ligne(i, r, 1);
    };
    // Strictly below k sequences, within the tolerance.
    const auto sous = [&](int k) { return duree < k * s && !EgalesCP(duree, k * s); };
    // Up to eight sequences, each case leaves a remainder of at least one sequence and less than
    // two, so hours above one sequence produce no course shorter than it. A duration below two
    // sequences stays whole: 1.5 hours is one course.
    if (sous(2)) {
        ligne(0, duree, 1);
    } else if (sous(3)) {
        ligne(0, s, 1);
        reste(duree - s, 1);
    } else if (sous(4)) {
        ligne(0, s, 2);
        reste(duree - 2 * s, 1);
    } else if (sous(5)) {
        ligne(0, s, 3);
        reste(duree - 3 * s, 1);
    } else if (sous(6)) {
        // From five sequences a double one appears. With one-hour sequences, 5 hours give two
        // single hours, one of 2 hours and a remainder of 1 that joins the singles: three times 1
        // hour and once 2 hours.
        ligne(0, s, 2);
        ligne(1, 2 * s, 1);
        reste(duree - 4 * s, 2);
    } else if (sous(7)) {
        ligne(0, s, 3);
        ligne(1, 2 * s, 1);
        reste(duree - 5 * s, 2);
    } else if (sous(8)) {
        ligne(0, s, 2);
        ligne(1, 2 * s, 2);
        reste(duree - 6 * s, 2);
    } else {
        // From eight sequences on, blocks of three are cut and the remainder makes one last
        // course: 8 hours give two courses of 3 hours and one of 2. Here the remainder may be
        // shorter than a sequence.
        const double bloc = 3 * s;
        double n = std::floor(duree / bloc);
        // The division may fall just short of a whole block: for 9 hours that arrive as 8.9999999,
        // floor gives 2, though three blocks match within the tolerance. The block is then added,
        // and the slightly negative remainder below makes no line.
        if (EgalesCP((n + 1) * bloc, duree))
            n += 1;
        // Capped before the conversion, because a real beyond the range of a 32-bit word has no
        // defined result when converted.
        const uint32_t nombre = uint32_t(std::min(n, 4.0e9));
        ligne(0, bloc, nombre);
        const double r = duree - nombre * bloc;
        if (PositiveCP(r))
            ligne(1, r, 1);
    }
    return true;
}

bool DecomposerDureeEnCours(double duree, int32_t genre, TDecompositionCours& lignes)
{
    return DecomposerDureeEnCours(duree, genre, lignes, DureeSequenceDeLaBase());
}

void FusionnerDecompositions(const TDecompositionCours& a, const TDecompositionCours& b, const TDecompositionCours& c,
                             TCoursPrevisionnel& cible)
{
    // The target is cleared whole, so what it held before is lost. Each decomposition fills three
    // lines at most, so three of them fit in the twelve lines.
    ViderLignes(cible);
    int32_t n = 0;
    // The lines of the first decomposition are copied without being compared; those of the other
    // two are matched against what is already there.
    for (const TLigneCoursPrevisionnel& l : a) {
        if (l.Nombre == 0)
            continue;
        cible.TableDureeCours[n] = l.Duree;
        cible.TableNombreCours[n] = l.Nombre;
        cible.TablePeriodeCours[n] = l.Periode;
        cible.TableGenreDureeCours[n] = l.Genre;
        ++n;
    }
    for (const TDecompositionCours* bloc : {&b, &c})
        for (const TLigneCoursPrevisionnel& l : *bloc) {
            if (l.Nombre == 0)
                continue;
            for (int32_t j = 0; j < NLignes; ++j) {
                // The first empty line ends the search: the used lines are contiguous, so nothing
                // behind it could match.
                if (cible.TableNombreCours[j] == 0) {
                    cible.TableDureeCours[j] = l.Duree;
                    cible.TableNombreCours[j] = l.Nombre;
                    cible.TablePeriodeCours[j] = l.Periode;
                    cible.TableGenreDureeCours[j] = l.Genre;
                    break;
                }
                // Lines join when duration, period and kind agree. Two reduced courses of 1 hour
                // and three whole-class ones of 1 hour, both of kind 0, become one line of five;
                // split ones, of kind 1, stay apart.
                if (EgalesCP(cible.TableDureeCours[j], l.Duree) && cible.TablePeriodeCours[j] == l.Periode &&
                    cible.TableGenreDureeCours[j] == l.Genre) {
                    cible.TableNombreCours[j] += l.Nombre;
                    break;
                }
            }
        }
}

// ---- Lookups ----------------------------------------------------------------------------------------------

TCoursPrevisionnel* CoursPrevisionnelCourant() { return Article<TCP>(TableCoursPrevisionnel); }

uint32_t NumeroCoursPrevisionnelCourant() { return NumeroDuCourant(TableCoursPrevisionnel); }

uint32_t NombreDeCoursPrevisionnels() { return Nombre(TableCoursPrevisionnel); }
uint32_t IdentCoursPrevisionnel(uint32_t cours) { return IdentDe(TableCoursPrevisionnel, cours); }
uint32_t CoursPrevisionnelDIdent(uint32_t ident) { return NumeroDIdent(TableCoursPrevisionnel, ident); }
bool CoursPrevisionnelExiste(uint32_t cours) { return Existe(TableCoursPrevisionnel, cours); }

TCoursPrevisionnel LireCoursPrevisionnel(uint32_t cours)
{
    // Gives a copy, so later searches do not change it. An unknown number gives an empty record,
    // whose service and alignment are both 0.
    return SurArticle(TableCoursPrevisionnel, cours, TCP{}, [](void* a) { return ArticleCP(a); });
}

bool ChercherCoursPrevisionnel(uint32_t service, uint32_t alignement)
{
    // Searched on the unique index. Callers pass 0 for the owner that does not apply, and the
    // course found is left current.
    return ChercherPaire(TableCoursPrevisionnel, IndexCoursPrevisionnel::ServiceAlignement,
                              MEMBRE_CP(ServicePrevisionnel), service, MEMBRE_CP(AlignementPrevisionnel), alignement);
}

bool ChercherCoursPrevisionnelDuService(uint32_t service)
{
    if (!ServicePrevisionnelExiste(service))
        return false;
    // The subject alignment decides where to look: an aligned service is answered by the course of
    // its alignment, and an own course is not used in its place.
    if (LireServicePrevisionnel(service).AlignementMatierePrevisionnel == 0)
        return ChercherCoursPrevisionnel(service, 0);
    const uint32_t alignement = AlignementDuServiceCP(service);
    // Without this test a service whose alignment is unknown would search for the pair 0 and 0,
    // which names no owner.
    return alignement != 0 && ChercherCoursPrevisionnel(0, alignement);
}

bool ChercherCoursPrevisionnelDuServiceCourant()
{
    return ChercherCoursPrevisionnelDuService(NumeroServicePrevisionnelCourant());
}

bool ChercherCoursPrevisionnelDeLAlignementCourant(uint32_t alignement)
{
    return alignement != 0 && ChercherCoursPrevisionnel(0, alignement);
}

// ---- Changes ----------------------------------------------------------------------------------------------

bool CreerCoursPrevisionnel(uint32_t niveau, uint32_t service, uint32_t alignement)
{
    // The references must exist when given, and the last comparison demands exactly one owner. The
    // level is optional.
    if (!HandleCP() || (niveau != 0 && !NiveauExiste(niveau)) || (service != 0 && !ServicePrevisionnelExiste(service)) ||
        (alignement != 0 && !AlignementExisteCP(alignement)) || (service != 0) == (alignement != 0))
        return false;
    return Creer(TableCoursPrevisionnel, [&](void* a) {
        ArticleCP(a).Niveau = niveau;
        ArticleCP(a).ServicePrevisionnel = service;
        ArticleCP(a).AlignementPrevisionnel = alignement;
    });
}

// Makes the course from the hours of the service. With an alignment given, the course belongs to
// it and takes its level, but the hours still come from this service. The new course is left
// current.
bool CreerCoursPrevisionnelDeService(uint32_t service, uint32_t alignement)
{
    if (!ServicePrevisionnelExiste(service))
        return false;
    const TServicePrevisionnel s = LireServicePrevisionnel(service);
    // No course for a deactivated service, for a parent that has sub-services, or for a service
    // whose three durations add up to nothing.
    if (s.Desactive || (s.EstPere && s.NombreDeFils != 0) || !PositiveCP(s.DureeClasse + s.DureeDedoublee + s.DureeReduite))
        return false;
    // The hours are cut before the course is created, so a refusal here leaves no empty course
    // behind.
    TDecompositionCours dedoublee, reduite, classe;
    // The kind is 1 for split hours and 0 for reduced and whole-class ones;
    // DureeTotaleCoursPrevisionnelCourant relies on it.
    if (!DecomposerDureeEnCours(s.DureeDedoublee, 1, dedoublee) || !DecomposerDureeEnCours(s.DureeReduite, 0, reduite) ||
        !DecomposerDureeEnCours(s.DureeClasse, 0, classe))
        return false;
    const bool cree = alignement != 0
                          ? CreerCoursPrevisionnel(ParCrochet(KCP().NiveauDeLAlignement, alignement), 0, alignement)
                          : CreerCoursPrevisionnel(NiveauClasse(s.Classe), service, 0);
    if (!cree)
        return false;
    TCP lignes{};
    FusionnerDecompositions(reduite, dedoublee, classe, lignes);
    // The lines are built in a local record and copied to plain arrays, the form that the four
    // change routines take. The work record now holds the new course and is changed only through
    // them.
    std::array<double, NLignes> durees;
    std::array<uint32_t, NLignes> nombres;
    std::array<int32_t, NLignes> periodes, genres;
    std::memcpy(durees.data(), lignes.TableDureeCours, sizeof lignes.TableDureeCours);
    std::memcpy(nombres.data(), lignes.TableNombreCours, sizeof lignes.TableNombreCours);
    std::memcpy(periodes.data(), lignes.TablePeriodeCours, sizeof lignes.TablePeriodeCours);
    std::memcpy(genres.data(), lignes.TableGenreDureeCours, sizeof lignes.TableGenreDureeCours);
    // Each table is written to the course just created. The first refusal stops the rest, and the
    // tables already written stay.
    return ModifierTableDureeCours(durees) && ModifierTableNombreCours(nombres) && ModifierTablePeriodeCours(periodes) &&
           ModifierTableGenreDureeCours(genres);
}

void CreerCoursPrevisionnelsManquants()
{
    XiPositionGuard garde(HandleCP());
    PourChaqueServicePrevisionnel(IndexServicePrevisionnel::PereClasseMatiere, [] {
        const uint32_t n = NumeroServicePrevisionnelCourant();
        // A service with sub-services is passed over. Those that are deactivated or without hours
        // reach the creation, which refuses them.
        if (ServicePrevisionnelCourant()->NombreDeFils == 0 && !ChercherCoursPrevisionnelDuService(n))
            CreerCoursPrevisionnelDeService(n, 0);
        // False keeps the walk going through the remaining services.
        return false;
    });
}

bool ModifierNiveauCoursPrevisionnel(uint32_t niveau)
{
    // Level 0 is accepted and clears the reference; this is how the deletion of a level releases
    // its courses.
    if (!CoursCourantCP() || (niveau != 0 && !NiveauExiste(niveau)))
        return false;
    return ModifierChamp32(TableCoursPrevisionnel, 0x00, MEMBRE_CP(Niveau), niveau);
}

namespace {
// Replaces one of the four tables of the current course in a single change. T must have the width
// of the table's elements, since twelve of them are copied as bytes to the member's offset.
template <class T>
bool ModifierTableCP(uint8_t variante, uint16_t membre, const std::array<T, NLignes>& valeurs)
{
    if (!CoursCourantCP())
        return false;
    return ModifierCourant(TableCoursPrevisionnel, variante, [&](void* a) {
        std::memcpy(static_cast<uint8_t*>(a) + membre, valeurs.data(), sizeof(T) * NLignes);
    });
}
} // namespace

bool ModifierTableDureeCours(const std::array<double, NLignes>& valeurs)
{
    // Infinite values and values that are no number are refused here for the same reason as on
    // reading: one of them would spoil the sum of hours.
    for (double d : valeurs)
        if (!std::isfinite(d))
            return false;
    return ModifierTableCP(0x02, MEMBRE_CP(TableDureeCours), valeurs);
}

bool ModifierTableNombreCours(const std::array<uint32_t, NLignes>& valeurs)
{
    return ModifierTableCP(0x04, MEMBRE_CP(TableNombreCours), valeurs);
}

bool ModifierTablePeriodeCours(const std::array<int32_t, NLignes>& valeurs)
{
    return ModifierTableCP(0x06, MEMBRE_CP(TablePeriodeCours), valeurs);
}

bool ModifierTableGenreDureeCours(const std::array<int32_t, NLignes>& valeurs)
{
    return ModifierTableCP(0x08, MEMBRE_CP(TableGenreDureeCours), valeurs);
}

void ViderLignesCoursPrevisionnelCourant()
{
    TCP* c = CoursPrevisionnelCourant();
    if (!CoursCourantCP())
        return;
    // The lines are cleared in the work record, then written back. The base is marked as modified
    // only once the write has succeeded.
    ViderLignes(*c);
    if (XiModifier(c))
        MarkCurrentBaseModified();
}

// Replaces the lines of the current course by those of new hours, its owner and level unchanged.
// Lines changed by hand are lost.
bool ModifierDureesCoursPrevisionnelCourant(double classe, double reduite, double dedoublee)
{
    TCP* c = CoursPrevisionnelCourant();
    if (!CoursCourantCP())
        return false;
    TDecompositionCours d, r, k;
    // All three durations are cut first: if one is refused, the course keeps its old lines.
    if (!DecomposerDureeEnCours(dedoublee, 1, d) || !DecomposerDureeEnCours(reduite, 0, r) ||
        !DecomposerDureeEnCours(classe, 0, k))
        return false;
    ViderLignesCoursPrevisionnelCourant();
    // Same order as in the creation: reduced, split, whole class. Equal hours therefore give the
    // same lines in the same places, which the line by line comparison of two services needs.
    FusionnerDecompositions(r, d, k, *c);
    if (!XiModifier(c))
        return false;
    MarkCurrentBaseModified();
    return true;
}

// The argument is not read: the deletion behaves the same whatever the caller passes.
bool SupprimerCoursPrevisionnelCourant(bool) { return SupprimerCourant(TableCoursPrevisionnel, true); }

bool SupprimerCoursPrevisionnelDuServiceCourant()
{
    // For an aligned service the course found is the one of its alignment, so the other services
    // of the alignment lose it too. False when there is no course.
    return ChercherCoursPrevisionnelDuServiceCourant() && SupprimerCoursPrevisionnelCourant(true);
}

bool SupprimerCoursPrevisionnelDeLAlignement(uint32_t alignement)
{
    return ChercherCoursPrevisionnelDeLAlignementCourant(alignement) && SupprimerCoursPrevisionnelCourant(true);
}

bool SupprimerCoursPrevisionnelsDeLaListe(TListeCardinaux& liste)
{
    return SupprimerDeLaListe(TableCoursPrevisionnel, liste, [] { return SupprimerCoursPrevisionnelCourant(true); });
}

void SupprimerCoursPropresDesServicesAlignes()
{
    // The numbers are listed beforehand because courses are deleted during the loop.
    for (uint32_t n : NumerosDansIndex(TableCoursPrevisionnel, 0)) {
        // Own courses show alignment 0 and are skipped; the loop starts from each alignment's
        // course and removes the own courses of its services. A service whose alignment has no
        // course therefore keeps its own.
        const uint32_t alignement = LireCoursPrevisionnel(n).AlignementPrevisionnel;
        if (alignement == 0)
            continue;
        for (uint32_t s : ServicesDeLAlignementCP(alignement))
            if (ChercherCoursPrevisionnel(s, 0))
                SupprimerCoursPrevisionnelCourant(true);
    }
}

// ---- Queries and walks ------------------------------------------------------------------------------------

double DureeTotaleCoursPrevisionnelCourant()
{
    const TCP* c = CoursCourantCP();
    if (!c)
        return 0;
    double total = 0;
    for (int32_t i = 0; i < NLignes; ++i) {
        if (c->TableNombreCours[i] == 0)
            continue;
        double d = c->TableDureeCours[i] * c->TableNombreCours[i];
        // An hour of kind 1 counts twice, and an hour every other week counts half. Two courses of
        // 1 hour, one of 1 hour of kind 1 and one fortnightly hour give 2 + 2 + 0.5 = 4.5 hours,
        // returned in days.
        if (c->TableGenreDureeCours[i] == 1)
            d *= 2;
        if (c->TablePeriodeCours[i] == PeriodeCoursPrevisionnel::Quinzaine)
            d /= 2;
        total += d;
    }
    return total;
}

bool CoursPrevisionnelConcerneNiveau(uint32_t niveau)
{
    const TCP* c = CoursCourantCP();
    if (!c)
        return false;
    // The answer comes from the classes of the services and not from the stored level, since an
    // alignment may join classes of several levels while its course holds a single one. One class
    // of the level is enough.
    if (c->ServicePrevisionnel != 0)
        return NiveauClasse(LireServicePrevisionnel(c->ServicePrevisionnel).Classe) == niveau;
    for (uint32_t s : ServicesDeLAlignementCP(c->AlignementPrevisionnel))
        if (NiveauClasse(LireServicePrevisionnel(s).Classe) == niveau)
            return true;
    return false;
}

bool MemesLignesDeCoursDesServices(uint32_t a, uint32_t b)
{
    const auto lignes = [](uint32_t s) {
        // A service without a course compares as twelve empty lines, so two services without
        // courses count as alike.
        TCP c{};
        SansChangerCourant(TableCoursPrevisionnel, [&] {
            if (ChercherCoursPrevisionnelDuService(s))
                c = *CoursPrevisionnelCourant();
            return true;
        });
        return c;
    };
    const TCP x = lignes(a), y = lignes(b);
    // Compared place by place: the same lines in another order count as different. Two services
    // that share an alignment's course are alike.
    for (int32_t i = 0; i < NLignes; ++i)
        if (!EgalesCP(x.TableDureeCours[i], y.TableDureeCours[i]) || x.TableNombreCours[i] != y.TableNombreCours[i] ||
            x.TablePeriodeCours[i] != y.TablePeriodeCours[i] || x.TableGenreDureeCours[i] != y.TableGenreDureeCours[i])
            return false;
    return true;
}

uint32_t NombreCoursPrevisionnelsDeLAlignement(uint32_t alignement)
{
    uint32_t n = 0;
    PourChaqueCoursPrevisionnelDeLAlignement(alignement, [&] { return ++n, false; });
    return n;
}

bool PourChaqueCoursPrevisionnel(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableCoursPrevisionnel, index, routine);
}

bool PourChaqueCoursPrevisionnelDuNiveau(uint32_t niveau, const std::function<bool()>& routine)
{
    return niveau != 0 &&
           ParcourirValeur(TableCoursPrevisionnel, IndexCoursPrevisionnel::Niveau, MEMBRE_CP(Niveau), niveau, routine);
}

bool PourChaqueCoursPrevisionnelDuService(uint32_t service, const std::function<bool()>& routine)
{
    // Own courses alone: for an aligned service this walk does not reach the alignment's course,
    // unlike ChercherCoursPrevisionnelDuService.
    return CoursDuProprietaireCP(IndexCoursPrevisionnel::ServiceAlignement, MEMBRE_CP(ServicePrevisionnel), service,
                                 MEMBRE_CP(AlignementPrevisionnel), routine);
}

bool PourChaqueCoursPrevisionnelDeLAlignement(uint32_t alignement, const std::function<bool()>& routine)
{
    return CoursDuProprietaireCP(IndexCoursPrevisionnel::AlignementService, MEMBRE_CP(AlignementPrevisionnel),
                                 alignement, MEMBRE_CP(ServicePrevisionnel), routine);
}

// Answers false in every case, so it can serve as the routine of a walk and collect each course
// met. The list stays sorted and without duplicates.
bool AjouterCoursPrevisionnelCourantALaListe(TListeCardinaux& liste)
{
    if (CoursCourantCP())
        AjouterDansListeTrieeSansDoublon(NumeroCoursPrevisionnelCourant(), liste);
    return false;
}

bool PourChaqueCoursPrevisionnelDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableCoursPrevisionnel, liste, routine);
}

// ---- Check ------------------------------------------------------------------------------------------------

namespace {

std::string TraceControleCP() { return TracerCoursPrevisionnelCourant(1); }

bool DureesAuPasCP(const TCP& c)
{
    const TypeDuree pas = TOutilDuree::PasDeLaBase();
    // Without a step in the base every duration is accepted; ReparerDureesCP changes nothing in
    // the same case.
    if (!PositiveCP(pas.Valeur))
        return true;
    for (int32_t i = 0; i < LignesUtilisees(c); ++i) {
        const TypeDuree d = AffecterDuree(c.TableDureeCours[i]);
        // A duration is on the step when rounding it down leaves it equal: with a step of 30
        // minutes, 90 passes and 100, which becomes 90, does not.
        if (!DureesEgales(d, TOutilDuree::ArrondirAuPas(d, pas, TOutilDuree::ArrondiInferieur)))
            return false;
    }
    return true;
}

void ReparerDureesCP()
{
    TCP* c = CoursPrevisionnelCourant();
    const TypeDuree pas = TOutilDuree::PasDeLaBase();
    if (!PositiveCP(pas.Valeur))
        return;
    for (int32_t i = 0; i < NLignes; ++i) {
        const double d = c->TableDureeCours[i];
        const TypeDuree arrondie = TOutilDuree::ArrondirAuPas(AffecterDuree(d), pas, TOutilDuree::ArrondiInferieur);
        // Rounded down, but a positive duration shorter than the step is raised to one step: with
        // 30 minutes, 50 become 30 and 10 become 30 too. The merge empties such a line instead;
        // the check keeps the course.
        c->TableDureeCours[i] = PositiveCP(d) && !PositiveCP(DureeEnReel(arrondie)) ? pas.Valeur : DureeEnReel(arrondie);
    }
    if (XiModifier(c))
        MarkCurrentBaseModified();
}

// The own courses of the services of the course's alignment.
std::vector<uint32_t> DoublonsCP(const TCP& c)
{
    std::vector<uint32_t> d;
    // Nothing for an own course: the duplicate is reported from the side of the alignment's
    // course, which is the one kept.
    if (c.AlignementPrevisionnel == 0)
        return d;
    // Each search moves the current course, so it is put back each time; the course being checked
    // must stay in the work record.
    for (uint32_t s : ServicesDeLAlignementCP(c.AlignementPrevisionnel))
        SansChangerCourant(TableCoursPrevisionnel, [&] {
            if (ChercherCoursPrevisionnel(s, 0))
                d.push_back(NumeroCoursPrevisionnelCourant());
            return true;
        });
    return d;
}

bool VerifierCoursPrevisionnelCourant(bool reparer, bool signaler)
{
    TCP* c = CoursPrevisionnelCourant();
    if (!c || XiNumeroCourant(c) == 0)
        return true;
    const uint32_t n = XiNumeroCourant(c);
    // The controls and repairs run searches that may move the work record, so the course is read
    // again by its number before it is tested, changed or deleted.
    const auto relu = [c, n] { return XiLireArticle(c, n); };
    const auto supprimer = [&] {
        if (relu())
            SupprimerCoursPrevisionnelCourant(true);
    };
    // One control: tester is true when the course is right, reparer corrects it, and final is
    // handed over as the last resort, which for each entry here deletes the course. Reparer is
    // empty where nothing can be corrected.
    struct Controle {
        const char* message;
        std::function<bool()> tester;
        std::function<void()> reparer;
        std::function<void()> final;
        std::function<std::string()> tracer;
    };
    // The order matters: the references are tested before the controls that read through them, and
    // the expected level comes last, when the owner is known to exist and to be the only one.
    const Controle controles[] = {
        {"NumeroNiveau incorrect pour le CoursPrevisionnel ", [&] { return c->Niveau == 0 || NiveauExiste(c->Niveau); },
         [&] { ModifierNiveauCoursPrevisionnel(0); }, supprimer, TraceControleCP},
        {"NumeroServicePrev incorrect pour le CoursPrevisionnel ",
         [&] { return c->ServicePrevisionnel == 0 || ServicePrevisionnelExiste(c->ServicePrevisionnel); }, [] {},
         supprimer, TraceControleCP},
        {"NumeroAlignementPrev incorrect pour le CoursPrevisionnel ",
         [&] {
             return c->AlignementPrevisionnel == 0 || AlignementExisteCP(c->AlignementPrevisionnel);
         },
         [] {}, supprimer, TraceControleCP},
        {"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel ",
         [&] { return c->ServicePrevisionnel == 0 || c->AlignementPrevisionnel == 0; },
         [&] {
             const uint32_t a = AlignementDuServiceCP(c->ServicePrevisionnel);
             const size_t nombre = a == 0 ? 0 : ServicesDeLAlignementCP(a).size();
             TCP cle = *c;
             // With both owners set, the course goes to the alignment when that joins at least two
             // services, and otherwise to the service.
             if (nombre <= 1)
                 cle.AlignementPrevisionnel = 0;
             else
                 cle.ServicePrevisionnel = 0;
             const bool pris = SansChangerCourant(TableCoursPrevisionnel, [&] {
                 return ChercherCoursPrevisionnel(cle.ServicePrevisionnel, cle.AlignementPrevisionnel);
             });
             // When the owner chosen already has a course, the unique index leaves no room for
             // this one: nothing is changed, the test still fails, and the course is left to the
             // last resort.
             if (!pris && relu())
                 ModifierCourant(TableCoursPrevisionnel, 0x00, [&](void* a) {
                     ArticleCP(a).ServicePrevisionnel = cle.ServicePrevisionnel;
                     ArticleCP(a).AlignementPrevisionnel = cle.AlignementPrevisionnel;
                 });
         },
         supprimer, TraceControleCP},
        {"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel ",
         [&] { return c->ServicePrevisionnel != 0 || c->AlignementPrevisionnel != 0; }, [] {}, supprimer,
         TraceControleCP},
        {"NumeroAlignementPrev incorrect pour le CoursPrevisionnel ",
         [&] {
             // While the hook is not set the services cannot be listed, so the course passes and
             // is not taken for one whose alignment is empty.
             return c->AlignementPrevisionnel == 0 || !KCP().ParcourirServicesDeLAlignement ||
                    !ServicesDeLAlignementCP(c->AlignementPrevisionnel).empty();
         },
         [] {},
         [&] {
             // The alignment without service goes, and this course with it.
             const uint32_t a = relu() ? c->AlignementPrevisionnel : 0;
             if (a != 0)
                 SuivisDe(TableCoursPrevisionnel, OccasionSuiviCoursPrevisionnel::AlignementSansService, a).Lancer();
             // The follow-up may already have removed the course with its alignment; supprimer
             // reads it again first and does nothing when it is gone.
             supprimer();
         },
         TraceControleCP},
        {"CoursPrevisionnel sur service prévisionnel père avec fils ",
         [&] {
             if (c->ServicePrevisionnel == 0)
                 return true;
             const TServicePrevisionnel s = LireServicePrevisionnel(c->ServicePrevisionnel);
             return !(s.EstPere && s.NombreDeFils != 0);
         },
         [] {}, supprimer, TraceControleCP},
        {"Doublon service prévisionnel pour le CoursPrevisionnel ", [&] { return DoublonsCP(*c).empty(); },
         [&] {
             // The own courses of the services go and the course being checked, the alignment's,
             // stays.
             for (uint32_t d : DoublonsCP(*c))
                 Supprimer(TableCoursPrevisionnel, d, true);
         },
         supprimer, TraceControleCP},
        {"DureeCours incorrect pour le CoursPrevisionnel ", [&] { return DureesAuPasCP(*c); }, ReparerDureesCP, supprimer,
         TraceControleCP},
        {"NumeroNiveau incohérent pour le CoursPrevisionnel ", [&] { return c->Niveau == NiveauAttenduCP(*c); },
         [&] { ModifierNiveauCoursPrevisionnel(NiveauAttenduCP(*c)); }, supprimer,
         [] { return TracerCoursPrevisionnelCourant(0b111001, "", 0, true); }},
    };
    for (const Controle& k : controles) {
        // A control that passes leaves the way to the next one; the first that fails is treated
        // and ends the check of this course.
        if (k.tester())
            continue;
        VerifierAvecReparation(
            reparer, signaler, k.message, CorrectionImpossibleCP, [&] { return relu() && k.tester(); },
            [&] {
                if (relu())
                    k.reparer();
            },
            k.tracer, k.final);
        // False even after a successful repair, so the caller learns that a fault was met. The
        // remaining controls are not run on this course in this call.
        return false;
    }
    return true;
}

} // namespace

bool VerifierCoursPrevisionnels(bool reparer, bool signaler)
{
    // The controls read levels and services; both tables get their current record back at the end.
    XiPositionGuard niveaux(Handle(TableNiveau));
    XiPositionGuard services(Handle(TableServicePrevisionnel));
    return VerifierChaqueArticle(TableCoursPrevisionnel, VerifierCoursPrevisionnelCourant, reparer, signaler);
}

// ---- Old sequential bases ---------------------------------------------------------------------------------

void LireCoursPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // From version 10 on, the stream holds whole records and is read as a block with the matching
    // layout. What follows reads the older, shorter records field by field.
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableCoursPrevisionnel, flux, nombre, ajouter, DispositionCourante(TableCoursPrevisionnel));
        return;
    }
    // Checks that the stream still holds the announced number of records before any of it is read
    // or skipped.
    flux.ExigerReste(nombre, TailleCoursPrevisionnelAvant10);
    TCP* c = CoursPrevisionnelCourant();
    if (!ajouter || !c) {
        // Records that are not wanted are still passed over byte for byte, so that whatever
        // follows in the stream is read from its right place.
        flux.Sauter(size_t(nombre) * TailleCoursPrevisionnelAvant10);
        return;
    }
    const uint32_t contexte = ContexteTable(TableCoursPrevisionnel.nom);
    std::vector<uint8_t> o(TailleCoursPrevisionnelAvant10);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(o.data(), o.size());
        // Cleared for each record: the old form has no kinds, so they stay 0, and nothing of the
        // preceding course remains.
        std::memset(c, 0, sizeof *c);
        uint32_t niveau = octets::GetU32(&o[0]), service = octets::GetU32(&o[4]), alignement = octets::GetU32(&o[8]);
        // A lost level is set to 0 and the course is kept, while a lost service or alignment drops
        // the course, which would have no owner.
        if (niveau != 0 && (!AppliquerTranslation(niveau, ContexteTable(TableNiveau.nom)) || !NiveauExiste(niveau)))
            niveau = 0;
        if (service != 0 && (!AppliquerTranslation(service, ContexteTable(TableServicePrevisionnel.nom)) ||
                             !ServicePrevisionnelExiste(service)))
            continue;
        if (alignement != 0 && (!AppliquerTranslation(alignement, ContexteTable("ALIGNEMENTPREVISIONNEL")) ||
                                !AlignementExisteCP(alignement)))
            continue;
        if ((service != 0) == (alignement != 0))
            continue;
        c->Niveau = niveau;
        c->ServicePrevisionnel = service;
        c->AlignementPrevisionnel = alignement;
        for (int32_t i = 0; i < NLignes; ++i) {
            // Old durations are whole signed minutes: 90 / 1440 = 0.0625 day. The tables stand at
            // 12, 60 and 108, each of twelve 4-byte words.
            c->TableDureeCours[i] = int32_t(octets::GetU32(&o[12 + 4 * i])) / 1440.0;
            c->TableNombreCours[i] = octets::GetU32(&o[60 + 4 * i]);
            c->TablePeriodeCours[i] = int32_t(octets::GetU32(&o[108 + 4 * i]));
        }
        // Old references name a course by its rank in the stream, so the rank is tied to the new
        // record number. Ranks of dropped courses are counted too, which keeps the later ones
        // right.
        if (AjouterCourant(TableCoursPrevisionnel))
            AjouterTranslation(contexte, rang, XiNumeroCourant(c));
        else
            XiResultat = -2;
        // Looked at after each add, so a failed one, marked by the negative result just above, is
        // dealt with before the next record is read.
        ControlerChargement();
    }
}

// ---- Dump -------------------------------------------------------------------------------------------------



#undef MEMBRE_CP
