#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using TRel = TRelationMatiereMEF;
#define MEMBRE(champ) uint16_t(offsetof(TRel, champ))
constexpr uint16_t RelTete = MEMBRE(RelationMatiereMEF), RelMatiere = MEMBRE(Matiere), RelMEF = MEMBRE(MEF),
                   RelPonderation = MEMBRE(Ponderation), RelDiscipline = MEMBRE(Discipline),
                   RelModalite = MEMBRE(ModaliteDElection);
static_assert(sizeof(TRel) == 89 && RelModalite == 84);

// After the courses, their resource relations and their precision entries.
constexpr int32_t RangSuppressionPonderationRelationsMatiereMEF = 4;
constexpr int32_t IndexParMatiereMEF = 4;
constexpr int32_t IndexParTriplet = 5;
constexpr int32_t IndexParValeurs = 6;

constexpr PartieCle Cle3[] = {{RelMEF, 4, ComparerCardinaux}, {RelMatiere, 4, ComparerCardinaux},
                              {RelModalite, 1, ComparerOctet}, {RelTete, 4, ComparerCardinaux}};
constexpr PartieCle Cle4[] = {{RelMatiere, 4, ComparerCardinaux}, {RelMEF, 4, ComparerCardinaux},
                              {RelModalite, 1, ComparerOctet}, {RelTete, 4, ComparerCardinaux}};
constexpr PartieCle Cle5[] = {{RelMEF, 4, ComparerCardinaux}, {RelMatiere, 4, ComparerCardinaux},
                              {RelModalite, 1, ComparerOctet}};
constexpr PartieCle Cle6[] = {{RelMEF, 4, ComparerCardinaux},
                              {RelMatiere, 4, ComparerCardinaux},
                              {RelModalite, 1, ComparerOctet},
                              {RelPonderation, 4, ComparerCardinaux},
                              {MEMBRE(DureeClasseEtablissement), 8, ComparerReels},
                              {MEMBRE(DureeDedoubleeEtablissement), 8, ComparerReels},
                              {MEMBRE(DureeReduiteEtablissement), 8, ComparerReels}};
constexpr Index IndexesRelation[] = {{false, Cle3}, {false, Cle4}, {false, Cle5}, {false, Cle6}};

// The seven file fields every layout opens with; the four references drop a record they cannot resolve.
#define CHAMPS_TETE_RELATION                                                                                 \
    {0, 4, MembreIdent, 4}, {4, 4, RelMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},                     \
        {8, 4, RelMEF, 4, Conversion::Reference, &TableMEF, RegleReference::Abandonner},                                                 \
        {12, 4, RelPonderation, 4, Conversion::Reference, &TablePonderation, RegleReference::Abandonner},                                \
        {16, 4, RelDiscipline, 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner}, {20, 4, MEMBRE(Effectif), 4},    \
        {24, 4, MEMBRE(EffectifParGroupe), 4}
#define CHAMPS_OCTETS_RELATION(p)                                                                            \
    {p, 1, RelModalite, 1}, {p + 1, 1, MEMBRE(PropreTete), 1}, {p + 2, 1, MEMBRE(DepuisGEP), 1},             \
        {p + 3, 1, MEMBRE(Desactivee), 1}, {p + 4, 1, MEMBRE(CreationManuelle), 1}
#define MINUTES(p, champ) {p, 4, MEMBRE(champ), 8, Conversion::MinutesEnJours}
#define REEL(p, champ) {p, 8, MEMBRE(champ), 8, Conversion::Reel}
// The school's three durations of the forecast's group, each at its position.
#define DUREES_ETABLISSEMENT(classe, dedoublee, reduite, largeur, conversion)                                         \
    VOK_CHAMP_DUREE_PREVISION(TRel, DureeClasseEtablissement, classe, largeur, Conversion::conversion),              \
        VOK_CHAMP_DUREE_PREVISION(TRel, DureeDedoubleeEtablissement, dedoublee, largeur, Conversion::conversion),    \
        VOK_CHAMP_DUREE_PREVISION(TRel, DureeReduiteEtablissement, reduite, largeur, Conversion::conversion)
constexpr Champ ChampsRelation56[] = {CHAMPS_TETE_RELATION,
                                      MINUTES(28, DureeMinimum),
                                      MINUTES(32, DureeMaximum),
                                      MINUTES(36, DureeDedoublee),
                                      MINUTES(40, DureeClasseEtablissement),
                                      MINUTES(44, DureeDedoubleeEtablissement),
                                      CHAMPS_OCTETS_RELATION(48)};
constexpr Champ ChampsRelation60[] = {CHAMPS_TETE_RELATION,
                                      MINUTES(28, DureeMinimum),
                                      MINUTES(32, DureeMaximum),
                                      MINUTES(36, DureeDedoublee),
                                      DUREES_ETABLISSEMENT(40, 44, 48, 4, MinutesEnJours),
                                      CHAMPS_OCTETS_RELATION(52)};
constexpr Champ ChampsRelation88[] = {CHAMPS_TETE_RELATION,
                                      REEL(32, DureeMinimum),
                                      REEL(40, DureeMaximum),
                                      REEL(48, DureeDedoublee),
                                      DUREES_ETABLISSEMENT(56, 64, 72, 8, Reel),
                                      CHAMPS_OCTETS_RELATION(80)};
// Old single streams: no Ident, references are ranks in the stream, five durations in minutes.
#define CINQ_DUREES(p)                                                                                       \
    MINUTES(p, DureeMinimum), MINUTES(p + 4, DureeMaximum), MINUTES(p + 8, DureeDedoublee),                \
        MINUTES(p + 12, DureeClasseEtablissement), MINUTES(p + 16, DureeDedoubleeEtablissement)
#define QUATRE_OCTETS(p)                                                                                     \
    {p, 1, RelModalite, 1}, {p + 1, 1, MEMBRE(DepuisGEP), 1}, {p + 2, 1, MEMBRE(Desactivee), 1},             \
        {p + 3, 1, MEMBRE(CreationManuelle), 1}
constexpr Champ ChampsFlux32[] = {{0, 4, RelMatiere, 4}, {4, 4, RelMEF, 4}, CINQ_DUREES(8), QUATRE_OCTETS(28)};
constexpr Champ ChampsFlux36[] = {{0, 4, RelMatiere, 4}, {4, 4, RelMEF, 4}, {8, 4, RelPonderation, 4},
                                  CINQ_DUREES(12), QUATRE_OCTETS(32)};
constexpr Champ ChampsFlux40[] = {{0, 4, RelTete, 4},         {4, 4, RelMatiere, 4}, {8, 4, RelMEF, 4},
                                  {12, 4, RelPonderation, 4}, CINQ_DUREES(16),       QUATRE_OCTETS(36)};
#undef CINQ_DUREES
#undef QUATRE_OCTETS
constexpr Disposition DispositionFlux32{32, ChampsFlux32};
constexpr Disposition DispositionFlux36{36, ChampsFlux36};
constexpr Disposition DispositionFlux40{40, ChampsFlux40};
#undef CHAMPS_TETE_RELATION
#undef CHAMPS_OCTETS_RELATION
#undef MINUTES
#undef REEL
#undef DUREES_ETABLISSEMENT
constexpr Disposition DispositionsRelation[] = {
    {56, ChampsRelation56, {12, 0, 0, 0}, 1}, {60, ChampsRelation60, {13, 0, 0, 0}, 1}, {88, ChampsRelation88}};

TRel& RelDe(void* a) { return *static_cast<TRel*>(a); }
const TRel& RelDe(const void* a) { return *static_cast<const TRel*>(a); }
TRel* RelCourante() { return Article<TRel>(TableRelationMatiereMEF); }
void* HandleRelations() { return Handle(TableRelationMatiereMEF); }

bool MatiereValable(uint32_t matiere) { return MatiereExiste(matiere) && matiere != MatiereSansNom(); }

uint32_t DisciplineDeMatiere(uint32_t matiere)
{
    return SurArticle(TableMatiere, matiere, DisciplineSansNom(), [](void* a) { return static_cast<TMatiere*>(a)->Discipline; });
}

uint32_t EffectifParGroupeDeMatiere(uint32_t matiere)
{
    return SurArticle(TableMatiere, matiere, 0u,
                      [](void* a) {
                          const int32_t effectif = static_cast<TMatiere*>(a)->EffectifParGroupe;
                          return uint32_t(std::max(effectif, 0));
                      });
}

int32_t EffectifParGroupeParDefautBase() { return InfosBase().EffectifReduitParDefaut; }

bool ApresLectureFlux(TRel& r, const Disposition& lue)
{
    // The ranks of the tables read before; the MEF and the head wait for the end of the file.
    r.Matiere = ReferenceTraduite(r.Matiere, TableMatiere.nom);
    if (r.Matiere == 0 || r.Matiere == MatiereSansNom())
        return false;
    r.Ponderation = &lue == &DispositionFlux32 ? 0 : ReferenceTraduite(r.Ponderation, TablePonderation.nom);
    if (r.Ponderation == 0)
        r.Ponderation = PonderationParDefaut();
    r.Discipline = DisciplineSansNom();
    r.EffectifParGroupe = uint32_t(std::max(EffectifParGroupeParDefautBase(), 0));
    r.Effectif = 0;
    r.DureeReduiteEtablissement = 0;
    // The two older forms hold heads only; the third keeps its head's rank until the end.
    r.PropreTete = &lue != &DispositionFlux40;
    if (r.PropreTete)
        r.RelationMatiereMEF = 0;
    for (uint8_t* b : {&r.DepuisGEP, &r.Desactivee, &r.CreationManuelle})
        *b = *b != 0;
    return true;
}

bool ApresLectureRelation(void* article, const Disposition& lue)
{
    TRel& r = RelDe(article);
    if (&lue == &DispositionFlux32 || &lue == &DispositionFlux36 || &lue == &DispositionFlux40)
        return ApresLectureFlux(r, lue);
    // The head of a daughter comes back from the link table; a head is known by its flag.
    r.PropreTete = r.PropreTete == 1;
    r.RelationMatiereMEF = 0;
    for (uint8_t* b : {&r.DepuisGEP, &r.Desactivee, &r.CreationManuelle})
        *b = *b != 0;
    return r.Matiere != MatiereSansNom();
}

// What merges translate; the check is VerifierRelationMatiereMEFCourante.
constexpr ControleReference ReferencesRelation[] = {
    {RelMatiere, &TableMatiere, false, "NumeroMatiere incorrect pour la relationMatiereMEF "},
    {RelMEF, &TableMEF, false, "NumeroMEF incorrect pour la relationMatiereMEF "},
    {RelPonderation, &TablePonderation, false, "NumeroPonderation incorrect pour la relationMatiereMEF "},
    {RelDiscipline, &TableDiscipline, false, "NumeroDiscipline incorrect pour la relationMatiereMEF "},
};

// A source relation the target already holds (same values of index 6, same head status) is not
// added again: the target's is switched on unless the source's was off.
bool PreparerFusionRelation(void* article, const TypeTransfertBases& transfert)
{
    TRel& r = RelDe(article);
    // Whole steps of the target's grid, rounded down.
    const TypeDuree pas = TOutilDuree::PasDeLaBase();
    if (pas.Valeur > 0)
        for (uint16_t membre : {MEMBRE(DureeMinimum), MEMBRE(DureeMaximum), MEMBRE(DureeDedoublee),
                                MEMBRE(DureeClasseEtablissement), MEMBRE(DureeDedoubleeEtablissement),
                                MEMBRE(DureeReduiteEtablissement)}) {
            uint8_t* champ = reinterpret_cast<uint8_t*>(&r) + membre;
            double d;
            std::memcpy(&d, champ, sizeof d);
            if (!std::isfinite(d))
                continue;
            d = DureeEnReel(TOutilDuree::ArrondirAuPas(AffecterDuree(d), pas, TOutilDuree::ArrondiInferieur));
            std::memcpy(champ, &d, sizeof d);
        }
    const TRel source = r;
    uint32_t trouvee = 0;
    bool eteinte = false;
    ParcourirDepuisCle(
        TableRelationMatiereMEF, IndexParValeurs, [&source](void* a) { std::memcpy(a, &source, sizeof(TRel)); },
        [&source](const void* a) {
            const TRel& x = RelDe(a);
            return x.MEF == source.MEF && x.Matiere == source.Matiere && x.ModaliteDElection == source.ModaliteDElection &&
                   x.Ponderation == source.Ponderation && x.DureeClasseEtablissement == source.DureeClasseEtablissement &&
                   x.DureeDedoubleeEtablissement == source.DureeDedoubleeEtablissement &&
                   x.DureeReduiteEtablissement == source.DureeReduiteEtablissement;
        },
        [&] {
            if ((RelCourante()->PropreTete != 0) != (source.PropreTete != 0))
                return false;
            trouvee = RelationMatiereMEFCourante();
            eteinte = RelCourante()->Desactivee != 0;
            return true;
        });
    if (trouvee != 0 && eteinte && !source.Desactivee)
        AvecArticle(TableRelationMatiereMEF, trouvee, [] { return ModifierDesactiveeRelationCourante(false); });
    std::memcpy(&r, &source, sizeof(TRel));
    // The source relation is the one found: what names it (service and structure links) is translated to it.
    if (trouvee != 0) {
        uint32_t numeroSource = 0;
        {
            BaseCouranteGuard base(transfert.Source);
            numeroSource = RelationMatiereMEFCourante();
        }
        if (numeroSource != 0)
            AjouterTranslation(ContexteTable(TableRelationMatiereMEF.nom), numeroSource, trouvee);
    }
    return trouvee == 0;
}

void ApresFusionRelation(const void*, void* destination, const TypeTransfertBases&)
{
    TRel& r = RelDe(destination);
    const uint32_t n = XiNumeroCourant(HandleRelations());
    const uint32_t tete = r.PropreTete ? n : 0;
    if (r.RelationMatiereMEF != tete) {
        r.RelationMatiereMEF = tete;
        XiModifier(HandleRelations());
    }
}

std::string TexteBooleen(const void* a, uint8_t TRel::*champ) { return TexteVraiFaux(RelDe(a).*champ != 0); }
std::string TexteDuree(double jours) { return TOutilDuree::DureeEnHeuresEtMinutes(AffecterDuree(jours)); }

constexpr ChampTrace TraceRelation[] = {
    {"RelationMatiereMEF = %d;", RelTete, 4, GenreTrace::Entier},
    {"Matiere = %d;", RelMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, 16},
    {"MEF = %d;", RelMEF, 4, GenreTrace::Reference, nullptr, &TableMEF, 16},
    {"Ponderation = %d;", RelPonderation, 4, GenreTrace::Reference, nullptr, &TablePonderation, 0},
    {"Discipline = %d;", RelDiscipline, 4, GenreTrace::Reference, nullptr, &TableDiscipline, 264},
    {"Effectif = %d;", MEMBRE(Effectif), 4, GenreTrace::Entier},
    {"EffectifParGroupe = %d;", MEMBRE(EffectifParGroupe), 4, GenreTrace::Entier},
    {"DureeMinimum = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteDuree(RelDe(a).DureeMinimum); }},
    {"DureeMaximum = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteDuree(RelDe(a).DureeMaximum); }},
    {"DureeDedoublee = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteDuree(RelDe(a).DureeDedoublee); }},
    VOK_TRACE_DUREE_PREVISION(TRel, DureeClasseEtablissement, TexteDuree),
    VOK_TRACE_DUREE_PREVISION(TRel, DureeDedoubleeEtablissement, TexteDuree),
    VOK_TRACE_DUREE_PREVISION(TRel, DureeReduiteEtablissement, TexteDuree),
    {"ModaliteDElection = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteModaliteDElectionCourt(RelDe(a).ModaliteDElection & 0x7F, true); }},
    {"DepuisGEP = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteBooleen(a, &TRel::DepuisGEP); }},
    {"Desactivee = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteBooleen(a, &TRel::Desactivee); }},
    {"CreationManuelle = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteBooleen(a, &TRel::CreationManuelle); }},
};

template <class F>
void AppelerCrochet(const F& crochet, auto... arguments)
{
    if (crochet) {
        XiPositionGuard garde(HandleRelations());
        crochet(arguments...);
    }
}

bool PourChaqueRelationDeTete(uint32_t tete, const std::function<bool()>& routine)
{
    return ParcourirRetenus(
        TableRelationMatiereMEF, 0,
        [tete](const void* a) { return RelDe(a).RelationMatiereMEF == tete && !RelDe(a).PropreTete; }, routine);
}

void InscrireCascadesRelations()
{
    // A MEF or a subject deleted takes its relations; a discipline leaves them the nameless one, a weighting the
    // default one.
    const auto supprimer = [] { return SupprimerRelationMatiereMEFCourante(true), false; };
    InscrireRelationsDe(TableMEF, RangSuppressionMEF::RelationsMatieres, BitUtilisationMEF::RelationsMatieres,
                        PourChaqueRelationMatiereMEFDuMEF, supprimer);
    InscrireRelationsDe(TableMatiere, RangSuppressionMatiere::RelationMatiereMEF,
                        BitUtilisationMatiere::RelationMatiereMEF, PourChaqueRelationMatiereMEFDeLaMatiere, supprimer);
    InscrireRelationsDe(TableDiscipline, RangSuppressionDiscipline::RelationsMatiereMEF,
                        BitUtilisationDiscipline::RelationsMatiereMEF, PourChaqueRelationMatiereMEFDeLaDiscipline,
                        [] { return ModifierDisciplineRelationCourante(DisciplineSansNom()), false; });
    InscrireRelationsDe(TablePonderation, RangSuppressionPonderationRelationsMatiereMEF,
                        BitPonderationRelationMatiereMEF, PourChaqueRelationMatiereMEFDeLaPonderation,
                        [] { return ModifierPonderationRelationMatiereMEFCourante(PonderationParDefaut()), false; });
}

void InscrireCrochetsRelations()
{
    // The MEF's head count carried to the relations that held its old one.
    InscrireEtapeChangement(TableMEF, RangChangementMEF::RelationsMatieres, [](uint32_t mef, const TChangement& c) {
        if (c.champ != offsetof(TMEF, EffectifMEF))
            return;
        const uint32_t ancien = uint32_t(c.ancien), nouveau = uint32_t(c.nouveau);
        PourChaqueRelationMatiereMEFDuMEF(mef, [ancien, nouveau] {
            if (RelCourante()->Effectif == ancien)
                ModifierEffectifRelationCourante(nouveau);
            return false;
        });
    });
    CrochetsMatieres& matieres = CrochetsDesMatieres();
    matieres.EffectifParGroupeParDefaut = EffectifParGroupeParDefautBase;
    matieres.EffectifParGroupeChange = [](uint32_t matiere, int32_t ancien, int32_t nouveau) {
        PourChaqueRelationMatiereMEFDeLaMatiere(matiere, [ancien, nouveau] {
            if (int32_t(RelCourante()->EffectifParGroupe) == ancien)
                ModifierEffectifParGroupeRelationCourante(uint32_t(std::max(nouveau, 0)));
            return false;
        });
    };
}

// The tables built on the relations follow a change of one field of the current relation.
void Suivre(uint16_t champ, double ancien, double nouveau, int32_t genre = -1)
{
    ChangerDansDependants(TableRelationMatiereMEF, RelationMatiereMEFCourante(), {champ, genre, ancien, nouveau});
}

// A change of one field of the current relation under its code.
bool ModifierRelation(uint8_t variante, const std::function<void(TRel&)>& changer)
{
    return ModifierCourant(TableRelationMatiereMEF, variante, [&](void* a) { changer(RelDe(a)); });
}

// Durations by offset: the record is packed, so they are copied, never bound.
double DureeDe(const TRel& r, uint16_t membre)
{
    double d;
    std::memcpy(&d, reinterpret_cast<const uint8_t*>(&r) + membre, sizeof d);
    return d;
}

// One member of the current relation, of type V at `membre`, changed under its code and followed by the tables
// built on it; a relation not there holds 0 and refuses the change.
template <class V>
bool ModifierSuivi(uint8_t variante, uint16_t membre, V valeur)
{
    V ancien{};
    if (const TRel* r = RelCourante())
        std::memcpy(&ancien, reinterpret_cast<const uint8_t*>(r) + membre, sizeof ancien);
    if (!ModifierRelation(variante, [&](TRel& x) { std::memcpy(reinterpret_cast<uint8_t*>(&x) + membre, &valeur, sizeof valeur); }))
        return false;
    Suivre(membre, ancien, valeur);
    return true;
}
#define MODIFIER_SUIVI(variante, champ, valeur) ModifierSuivi<decltype(TRel::champ)>(variante, MEMBRE(champ), valeur)

bool ModifierDuree(uint8_t variante, uint16_t membre, double duree)
{
    return ModifierRelation(variante, [&](TRel& r) { std::memcpy(reinterpret_cast<uint8_t*>(&r) + membre, &duree, sizeof duree); });
}

bool ModifierDureeEtablissement(uint8_t variante, uint16_t membre, int32_t genre, double duree)
{
    TRel* r = RelCourante();
    if (!r || RelationMatiereMEFCourante() == 0)
        return false;
    const double ancienne = DureeDe(*r, membre);
    if (!ModifierDuree(variante, membre, duree))
        return false;
    Suivre(membre, ancienne, duree, genre);
    return true;
}

} // namespace

bool DureeEtablissementDeplacee(const TChangement& changement)
{
    return changement.genre >= 0 && !DureesEgales(AffecterDuree(changement.ancien), AffecterDuree(changement.nouveau));
}

constinit const Table TableRelationMatiereMEF =
    TablePrevision<TRel, "RelationMatiereMEF", "la relationMatiereMEF">::Decrire(
        0x47, IndexesRelation, DispositionsRelation, TraceRelation, ReferencesRelation,
        {
            .indexCle = IndexParValeurs,
            .preparerFusion = PreparerFusionRelation,
            .apresLecture = ApresLectureRelation,
            .apresFusion = ApresFusionRelation,
            .verifierCourant = VerifierRelationMatiereMEFCourante,
        });

CrochetsRelationsMatiereMEF& CrochetsDesRelationsMatiereMEF()
{
    static CrochetsRelationsMatiereMEF crochets;
    return crochets;
}

void InscrireTableRelationMatiereMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationMatiereMEF);
    InscrireCascadesRelations();
    InscrireCrochetsRelations();
}

// ---- Lookups ------------------------------------------------------------------------------------

bool RelationMatiereMEFExiste(uint32_t relation) { return Existe(TableRelationMatiereMEF, relation); }
bool ChercherRelationMatiereMEFParIdent(uint32_t ident) { return ChercherIdent(TableRelationMatiereMEF, ident); }
uint32_t IdentRelationMatiereMEF(uint32_t relation) { return IdentDe(TableRelationMatiereMEF, relation); }
uint32_t RelationMatiereMEFDIdent(uint32_t ident) { return NumeroDIdent(TableRelationMatiereMEF, ident); }

uint32_t RelationMatiereMEFCourante() { return NumeroDuCourant(TableRelationMatiereMEF); }

bool ChercherRelationMatiereMEF(uint32_t mef, uint32_t matiere, uint8_t modalite)
{
    return ChercherCle<TRel>(TableRelationMatiereMEF, IndexParTriplet, [&](TRel& r) {
        r.MEF = mef;
        r.Matiere = matiere;
        r.ModaliteDElection = modalite;
    });
}

namespace {
bool AUneFille(uint32_t tete) { return tete != 0 && PourChaqueRelationDeTete(tete, [] { return true; }); }
} // namespace

bool RelationMatiereMEFAUneFille(uint32_t tete) { return AUneFille(tete); }

bool RelationCouranteTeteSansFille()
{
    const TRel* r = RelCourante();
    const uint32_t n = RelationMatiereMEFCourante();
    return r && n != 0 && r->PropreTete && !AUneFille(n);
}

bool RelationCouranteMere()
{
    const TRel* r = RelCourante();
    const uint32_t n = RelationMatiereMEFCourante();
    return r && n != 0 && r->PropreTete && AUneFille(n);
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaqueRelationMatiereMEFDuMEF(uint32_t mef, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationMatiereMEF, IndexParTriplet, RelMEF, mef, RelMatiere, TableMatiere,
                                routine);
}

bool PourChaqueRelationMatiereMEFDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return ParcourirAutresBouts(TableRelationMatiereMEF, IndexParMatiereMEF, RelMatiere, matiere, RelMEF, TableMEF,
                                routine);
}

// ---- Changes ------------------------------------------------------------------------------------

void InitialiserRelationMatiereMEF()
{
    TRel* r = RelCourante();
    if (!r)
        return;
    std::memset(r, 0, sizeof(TRel));
    r->Ponderation = PonderationParDefaut();
    r->Discipline = DisciplineSansNom();
    r->EffectifParGroupe = uint32_t(std::max(EffectifParGroupeParDefautBase(), 0));
}

bool AjouterRelationMatiereMEFCourante() { return AjouterCourant(TableRelationMatiereMEF); }

namespace {
// The discipline of the subject's GEP subject under the context; the subject's own while the GEP units
// that answer are not there.
uint32_t DisciplineDepuisGEP(uint32_t matiere, uint32_t contexte)
{
    const CrochetsRelationsMatiereMEF& c = CrochetsDesRelationsMatiereMEF();
    if (!c.MatiereGEPAssociee || !c.DisciplineGEPDeMatiereGEP)
        return DisciplineDeMatiere(matiere);
    const uint32_t matiereGEP = c.MatiereGEPAssociee(matiere, contexte);
    const uint32_t disciplineGEP = matiereGEP != 0 ? c.DisciplineGEPDeMatiereGEP(matiereGEP) : 0;
    if (disciplineGEP == 0 || (c.DisciplineGEPSansNom && disciplineGEP == c.DisciplineGEPSansNom()))
        return DisciplineSansNom();
    return DisciplineDeDisciplineGEP(disciplineGEP);
}
} // namespace

bool CreerRelationMatiereMEF(uint32_t tete, uint32_t matiere, uint32_t mef, bool depuisGEP, uint32_t contexteGEP)
{
    if ((tete != 0 && !RelationMatiereMEFExiste(tete)) || !MatiereValable(matiere) || !MEFExiste(mef))
        return false;
    // What the new relation takes from its head or from its subject and MEF, read before the work
    // record is cleared.
    uint32_t discipline = depuisGEP && contexteGEP != 0 ? DisciplineDepuisGEP(matiere, contexteGEP)
                                                        : DisciplineDeMatiere(matiere),
             effectif = ValeurEffectifMEF(mef),
             parGroupe = EffectifParGroupeDeMatiere(matiere);
    if (tete != 0)
        SurArticle(TableRelationMatiereMEF, tete, 0, [&](void* a) {
            discipline = RelDe(a).Discipline;
            effectif = RelDe(a).Effectif;
            parGroupe = RelDe(a).EffectifParGroupe;
            return 0;
        });
    TreatmentScope traitement(Code(TableRelationMatiereMEF, 1));
    InitialiserRelationMatiereMEF();
    TRel* r = RelCourante();
    if (!r)
        return false;
    r->RelationMatiereMEF = tete;
    r->Matiere = matiere;
    r->MEF = mef;
    r->DepuisGEP = depuisGEP;
    r->PropreTete = tete == 0;
    r->Discipline = discipline;
    r->Effectif = effectif;
    r->EffectifParGroupe = parGroupe;
    if (!AjouterRelationMatiereMEFCourante())
        return false;
    if (tete == 0) {
        r->RelationMatiereMEF = RelationMatiereMEFCourante();
        XiModifier(HandleRelations());
    } else {
        CreerDansDependants(TableRelationMatiereMEF, RelationMatiereMEFCourante());
    }
    return true;
}

bool CreerFilleRelationCourante()
{
    TRel* r = RelCourante();
    const uint32_t tete = RelationMatiereMEFCourante();
    if (!r || tete == 0 || !r->PropreTete)
        return false;
    // Asked before the work record changes: the walks read the record again.
    const TSuivis suivis = SuivisDe(TableRelationMatiereMEF, OccasionSuiviRelationMatiereMEF::FilleCreee, tete);
    TreatmentScope traitement(Code(TableRelationMatiereMEF, 1));
    r->RelationMatiereMEF = tete;
    r->PropreTete = 0;
    r->CreationManuelle = 1;
    r->DepuisGEP = 0;
    if (!AjouterRelationMatiereMEFCourante()) {
        Chercher(TableRelationMatiereMEF, tete);
        return false;
    }
    const uint32_t fille = RelationMatiereMEFCourante();
    CreerDansDependants(TableRelationMatiereMEF, fille);
    suivis.Lancer(fille);
    return true;
}

bool SupprimerRelationMatiereMEFCourante(bool forcer)
{
    void* h = HandleRelations();
    const uint32_t n = RelationMatiereMEFCourante();
    if (!h || n == 0 || !XiLireArticle(h, n))
        return false;
    TreatmentScope traitement(Code(TableRelationMatiereMEF, 3));
    if (RelDe(h).PropreTete) {
        // Each daughter becomes its own head.
        PourChaqueRelationDeTete(n, [h] {
            const uint32_t fille = XiNumeroCourant(h);
            RelDe(h).RelationMatiereMEF = fille;
            RelDe(h).PropreTete = 1;
            XiModifier(h);
            return false;
        });
        XiLireArticle(h, n);
    }
    const TSuivis suivis = SuivisDe(TableRelationMatiereMEF, OccasionSuiviRelationMatiereMEF::Suppression, n);
    if (!SupprimerCourant(TableRelationMatiereMEF, forcer))
        return false;
    suivis.Lancer();
    return true;
}

bool ModifierMatiereRelationMatiereMEFCourante(uint32_t matiere)
{
    return MatiereValable(matiere) && MODIFIER_SUIVI(0x00, Matiere, matiere);
}

bool ModifierPonderationRelationMatiereMEFCourante(uint32_t ponderation)
{
    return PonderationExiste(ponderation) && MODIFIER_SUIVI(0x02, Ponderation, ponderation);
}

bool ModifierDisciplineRelationCourante(uint32_t discipline)
{
    return DisciplineExiste(discipline) && MODIFIER_SUIVI(0x04, Discipline, discipline);
}

// The structures recount their head counts; a forecast service's head count is its class's.
bool ModifierEffectifRelationCourante(uint32_t effectif) { return MODIFIER_SUIVI(0x06, Effectif, effectif); }

bool ModifierEffectifParGroupeRelationCourante(uint32_t effectif)
{
    return MODIFIER_SUIVI(0x08, EffectifParGroupe, effectif);
}

bool ModifierDureeMinimumRelationCourante(double d) { return ModifierDuree(0x0C, MEMBRE(DureeMinimum), d); }
bool ModifierDureeMaximumRelationCourante(double d) { return ModifierDuree(0x0E, MEMBRE(DureeMaximum), d); }
bool ModifierDureeDedoubleeRelationCourante(double d) { return ModifierDuree(0x10, MEMBRE(DureeDedoublee), d); }

bool ModifierDureeClasseEtablissementRelationCourante(double d)
{
    return ModifierDureeEtablissement(0x12, MEMBRE(DureeClasseEtablissement), 0, d);
}

bool ModifierDureeDedoubleeEtablissementRelationCourante(double d)
{
    return ModifierDureeEtablissement(0x14, MEMBRE(DureeDedoubleeEtablissement), 1, d);
}

bool ModifierDureeReduiteEtablissementRelationCourante(double d)
{
    return ModifierDureeEtablissement(0x1C, MEMBRE(DureeReduiteEtablissement), 2, d);
}

bool ModifierModaliteDElectionRelationCourante(uint8_t modalite)
{
    return MODIFIER_SUIVI(0x16, ModaliteDElection, modalite);
}

bool ModifierDesactiveeRelationCourante(bool desactivee) { return MODIFIER_SUIVI(0x1A, Desactivee, desactivee); }

bool ModifierCreationManuelleRelationMatiereMEFCourante(bool manuelle)
{
    return ModifierRelation(0x1E, [manuelle](TRel& r) { r.CreationManuelle = manuelle; });
}

namespace {
bool DureesRelationEgales(double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); }
bool DureeRelationSuperieure(double a, double b) { return DureeSuperieure(AffecterDuree(a), AffecterDuree(b)); }
} // namespace

bool ModifierDureeClasseMEF(double h)
{
    const TRel* r = RelCourante();
    if (!r || RelationMatiereMEFCourante() == 0)
        return false;
    const TRel avant = *r;
    const double e = DureesRelationEgales(avant.DureeMinimum, avant.DureeMaximum) && DureeRelationSuperieure(avant.DureeMinimum, avant.DureeDedoublee)
                         ? avant.DureeMinimum - avant.DureeDedoublee
                         : 0;
    bool ok = ModifierDureeMinimumRelationCourante(h + avant.DureeDedoublee) &&
              ModifierDureeMaximumRelationCourante(h + avant.DureeDedoublee);
    if (ok && DureesRelationEgales(e, avant.DureeClasseEtablissement))
        ok = ModifierDureeClasseEtablissementRelationCourante(h);
    return ok;
}

bool ModifierDureesMinimumMaximum(double minimum, double maximum)
{
    const TRel* r = RelCourante();
    if (!r || RelationMatiereMEFCourante() == 0)
        return false;
    const TRel avant = *r;
    bool ok = ModifierDureeMinimumRelationCourante(minimum) && ModifierDureeMaximumRelationCourante(maximum);
    if (ok && !DureesRelationEgales(maximum, minimum))
        ok = ModifierDureeDedoubleeRelationCourante(0);
    else if (ok && DureeRelationSuperieure(avant.DureeDedoublee, minimum))
        ok = ModifierDureeDedoubleeRelationCourante(minimum);
    if (ok && DureesRelationEgales(avant.DureeMinimum, avant.DureeClasseEtablissement) && DureesRelationEgales(avant.DureeDedoubleeEtablissement, 0))
        ok = ModifierDureeClasseEtablissementRelationCourante(minimum);
    return ok;
}

bool ModifierDureeDedoubleeMEF(double d)
{
    const TRel* r = RelCourante();
    if (!r || RelationMatiereMEFCourante() == 0)
        return false;
    const TRel avant = *r;
    const bool egales = DureesRelationEgales(avant.DureeMinimum, avant.DureeMaximum);
    const double o = egales && DureeRelationSuperieure(avant.DureeDedoublee, 0) ? avant.DureeDedoublee : 0;
    if (!ModifierDureeDedoubleeRelationCourante(d))
        return false;
    const double minimum = egales ? avant.DureeMinimum + d - o : d;
    bool ok = ModifierDureeMinimumRelationCourante(minimum) && ModifierDureeMaximumRelationCourante(minimum);
    if (ok && DureesRelationEgales(o, avant.DureeDedoubleeEtablissement))
        ok = ModifierDureeDedoubleeEtablissementRelationCourante(d);
    return ok;
}

// ---- Check and dump -----------------------------------------------------------------------------

bool DureeRelationSuspecte(double duree)
{
    // A damaged file may hold a NaN, which every comparison would let through.
    return !std::isfinite(duree) || duree < 0 || !(duree < 3.0);
}

namespace {

using TTestRelation = bool (*)(const TRel&);

bool VerifierPointRelation(bool reparer, bool signaler, const char* message, TTestRelation saine,
                           const std::function<void()>& reparation)
{
    if (saine(*RelCourante()))
        return true;
    VerifierAvecReparation(
        reparer, signaler, message, TableRelationMatiereMEF.correctionImpossible,
        [saine] { return saine(*RelCourante()); }, reparation,
        [] { return TracerRelationMatiereMEFCourante(TableRelationMatiereMEF.champsIdentifiants); },
        [] { SupprimerRelationMatiereMEFCourante(true); });
    return false;
}

bool DureesSaines(const TRel& r)
{
    for (double d : {r.DureeMinimum, r.DureeMaximum, r.DureeDedoublee, r.DureeClasseEtablissement,
                     r.DureeDedoubleeEtablissement, r.DureeReduiteEtablissement})
        if (DureeRelationSuspecte(d))
            return false;
    return true;
}

void RemettreDureesAZero()
{
    using TModifier = bool (*)(double);
    const std::pair<uint16_t, TModifier> durees[] = {
        {MEMBRE(DureeMinimum), ModifierDureeMinimumRelationCourante},
        {MEMBRE(DureeMaximum), ModifierDureeMaximumRelationCourante},
        {MEMBRE(DureeDedoublee), ModifierDureeDedoubleeRelationCourante},
        {MEMBRE(DureeClasseEtablissement), ModifierDureeClasseEtablissementRelationCourante},
        {MEMBRE(DureeDedoubleeEtablissement), ModifierDureeDedoubleeEtablissementRelationCourante},
        {MEMBRE(DureeReduiteEtablissement), ModifierDureeReduiteEtablissementRelationCourante}};
    for (const auto& [champ, modifier] : durees)
        if (DureeRelationSuspecte(DureeDe(*RelCourante(), champ)))
            modifier(0);
}

} // namespace

bool VerifierRelationMatiereMEFCourante(bool reparer, bool signaler)
{
    if (RelationMatiereMEFCourante() == 0)
        return true;
    const auto rien = [] {};
    return VerifierPointRelation(
               reparer, signaler, "NumeroRelationMere incorrect pour la relationMatiereMEF ",
               [](const TRel& r) { return r.RelationMatiereMEF == 0 || RelationMatiereMEFExiste(r.RelationMatiereMEF); },
               rien) &&
           VerifierPointRelation(reparer, signaler, "NumeroMatiere incorrect pour la relationMatiereMEF ",
                                 [](const TRel& r) { return MatiereValable(r.Matiere); }, rien) &&
           VerifierPointRelation(reparer, signaler, "NumeroMEF incorrect pour la relationMatiereMEF ",
                                 [](const TRel& r) { return MEFExiste(r.MEF); }, rien) &&
           VerifierPointRelation(
               reparer, signaler, "NumeroPonderation incorrect pour la relationMatiereMEF ",
               [](const TRel& r) { return PonderationExiste(r.Ponderation); },
               [] { ModifierPonderationRelationMatiereMEFCourante(PonderationParDefaut()); }) &&
           VerifierPointRelation(
               reparer, signaler, "NumeroDiscipline incorrect pour la relationMatiereMEF ",
               [](const TRel& r) { return DisciplineExiste(r.Discipline); },
               [] { ModifierDisciplineRelationCourante(DisciplineSansNom()); }) &&
           VerifierPointRelation(
               reparer, signaler, "RelationMatiereMEF avec filles et non mère",
               [](const TRel& r) { return r.PropreTete || !AUneFille(RelationMatiereMEFCourante()); },
               [] {
                   const uint32_t n = RelationMatiereMEFCourante();
                   ModifierRelation(0x00, [n](TRel& r) {
                       r.RelationMatiereMEF = n;
                       r.PropreTete = 1;
                   });
               }) &&
           VerifierPointRelation(reparer, signaler, "Au moins une duree suspecte incorrect pour la relationMatiereMEF ",
                                 DureesSaines, RemettreDureesAZero);
}

bool VerifierRelationsMatiereMEF(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationMatiereMEF, VerifierRelationMatiereMEFCourante, reparer, signaler);
}


uint32_t TeteRelationMatiereMEF(uint32_t relation)
{
    return SurArticle(TableRelationMatiereMEF, relation, 0u, [relation](void* a) {
        return RelDe(a).PropreTete ? relation : RelDe(a).RelationMatiereMEF;
    });
}

bool ExisteRelationMatiereMEFDIdent(uint32_t ident) { return ExisteIdent(TableRelationMatiereMEF, ident); }

bool ChercherRelationMatiereMEFIdentique(uint32_t mef, uint32_t matiere, uint8_t modalite, uint32_t ponderation,
                                         double classe, double dedoublee, double reduite)
{
    return ChercherCle<TRel>(TableRelationMatiereMEF, IndexParValeurs, [&](TRel& r) {
        r.MEF = mef;
        r.Matiere = matiere;
        r.ModaliteDElection = modalite;
        r.Ponderation = ponderation;
        r.DureeClasseEtablissement = classe;
        r.DureeDedoubleeEtablissement = dedoublee;
        r.DureeReduiteEtablissement = reduite;
    });
}

void MatieresRelationCourante(uint32_t& matiereTete, uint32_t& matiere)
{
    const TRel* r = RelCourante();
    matiere = r && RelationMatiereMEFCourante() != 0 ? r->Matiere : 0;
    matiereTete = matiere;
    if (r && !r->PropreTete && r->RelationMatiereMEF != 0)
        matiereTete = SurArticle(TableRelationMatiereMEF, r->RelationMatiereMEF, matiere,
                                 [](void* a) { return RelDe(a).Matiere; });
}

bool EffectifRelationCouranteEgalEffectifMEF()
{
    const TRel* r = RelCourante();
    return r && RelationMatiereMEFCourante() != 0 && r->Effectif == ValeurEffectifMEF(r->MEF);
}

bool RelationCouranteDuMEF(uint32_t mef) { return RelCourante() && RelCourante()->MEF == mef; }
bool RelationCouranteDeLaPonderation(uint32_t p) { return RelCourante() && RelCourante()->Ponderation == p; }
bool RelationCouranteDeLaDiscipline(uint32_t d) { return RelCourante() && RelCourante()->Discipline == d; }

namespace {
std::string TexteDureeCourante(uint16_t membre)
{
    const TRel* r = RelCourante();
    return r && RelationMatiereMEFCourante() != 0 ? TexteDuree(DureeDe(*r, membre)) : std::string();
}
std::string TexteBooleenCourant(uint8_t TRel::*champ)
{
    const TRel* r = RelCourante();
    return r && RelationMatiereMEFCourante() != 0 ? TexteBooleen(r, champ) : std::string();
}
} // namespace

std::string TexteDureeMinimumRelationCourante() { return TexteDureeCourante(MEMBRE(DureeMinimum)); }
std::string TexteDureeMaximumRelationCourante() { return TexteDureeCourante(MEMBRE(DureeMaximum)); }
std::string TexteDureeDedoubleeRelationCourante() { return TexteDureeCourante(MEMBRE(DureeDedoublee)); }
std::string TexteDureeClasseEtablissementRelationCourante()
{
    return TexteDureeCourante(MEMBRE(DureeClasseEtablissement));
}
std::string TexteDureeDedoubleeEtablissementRelationCourante()
{
    return TexteDureeCourante(MEMBRE(DureeDedoubleeEtablissement));
}
std::string TexteDureeReduiteEtablissementRelationCourante()
{
    return TexteDureeCourante(MEMBRE(DureeReduiteEtablissement));
}
std::string TexteModaliteDElectionRelationCourante()
{
    const TRel* r = RelCourante();
    return r && RelationMatiereMEFCourante() != 0 ? TexteModaliteDElectionCourt(r->ModaliteDElection & 0x7F, true)
                                                  : std::string();
}
std::string TexteDepuisGEPRelationCourante() { return TexteBooleenCourant(&TRel::DepuisGEP); }
std::string TexteDesactiveeRelationCourante() { return TexteBooleenCourant(&TRel::Desactivee); }
std::string TexteCreationManuelleRelationCourante() { return TexteBooleenCourant(&TRel::CreationManuelle); }

// ---- Other walks and their callbacks ------------------------------------------------------------

bool PourChaqueRelationMatiereMEF(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRelationMatiereMEF, index, routine);
}

bool PourChaqueRelationMatiereMEFDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine)
{
    return ParcourirValeurSansIndex(TableRelationMatiereMEF, RelPonderation, ponderation, routine);
}

bool PourChaqueRelationMatiereMEFDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    return ParcourirValeurSansIndex(TableRelationMatiereMEF, RelDiscipline, discipline, routine);
}

bool PourChaqueFilleEtRelationCourante(bool filles, const std::function<bool()>& routine)
{
    const TRel* r = RelCourante();
    const uint32_t n = RelationMatiereMEFCourante();
    if (!r || n == 0)
        return false;
    if (filles && r->PropreTete && PourChaqueRelationDeTete(n, routine))
        return true;
    return Chercher(TableRelationMatiereMEF, n) && routine();
}

bool AjouterRelationMatiereMEFCouranteALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = RelationMatiereMEFCourante())
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

bool RetirerRelationCouranteDeLaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = RelationMatiereMEFCourante())
        RetirerDeListeTriee(n, liste);
    return false;
}

bool AjouterRelationActiveSansFilleALaListe(TListeCardinaux& liste)
{
    const TRel* r = RelCourante();
    const uint32_t n = RelationMatiereMEFCourante();
    if (r && n != 0 && !r->Desactivee && !(r->PropreTete && AUneFille(n)))
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

bool RelationCouranteDesactivee()
{
    const TRel* r = RelCourante();
    return r && RelationMatiereMEFCourante() != 0 && r->Desactivee != 0;
}

bool MinimumEffectifParGroupe(uint32_t& minimum)
{
    if (const TRel* r = RelCourante(); r && RelationMatiereMEFCourante() != 0)
        minimum = std::min(minimum, uint32_t(r->EffectifParGroupe));
    return false;
}

bool ReporterEffectifMEFSurRelation(uint32_t ancien, uint32_t nouveau)
{
    if (const TRel* r = RelCourante(); r && r->Effectif == ancien)
        ModifierEffectifRelationCourante(nouveau);
    return false;
}

bool ReporterEffectifParGroupeSurRelation(uint32_t ancien, uint32_t nouveau)
{
    if (const TRel* r = RelCourante(); r && r->EffectifParGroupe == ancien)
        ModifierEffectifParGroupeRelationCourante(nouveau);
    return false;
}

bool ReporterDisciplineSurRelation(uint32_t ancienne, uint32_t nouvelle)
{
    if (const TRel* r = RelCourante(); r && r->Discipline == ancienne)
        ModifierDisciplineRelationCourante(nouvelle);
    return false;
}

bool AppliquerAuxRelationsDeLaListe(TListeCardinaux& liste, uint8_t variante, const std::function<bool()>& changer)
{
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableRelationMatiereMEF, 2, variante));
    return PourChaqueDuTableau(TableRelationMatiereMEF, liste, changer);
}

// ---- Changes of several relations ---------------------------------------------------------------

bool ModifierPonderationParDefautRelationCourante()
{
    return ModifierPonderationRelationMatiereMEFCourante(PonderationParDefaut());
}

bool ModifierDisciplineSansNomRelationCourante() { return ModifierDisciplineRelationCourante(DisciplineSansNom()); }

void SupprimerRelationsDesactiveesDuMEFCourant()
{
    PourChaqueRelationMatiereMEFDuMEF(MEFCourant(), [] {
        if (RelCourante()->Desactivee)
            SupprimerRelationMatiereMEFCourante(true);
        return false;
    });
}

void DesactiverRelationsSansHeures()
{
    Parcourir(TableRelationMatiereMEF, 0, [] {
        const TRel& r = *RelCourante();
        const uint32_t n = RelationMatiereMEFCourante();
        if (!r.Desactivee && r.DureeClasseEtablissement == 0 && r.DureeDedoubleeEtablissement == 0 &&
            r.DureeReduiteEtablissement == 0 &&
            !UtilisationDe(TableRelationMatiereMEF, n, BitUtilisationRelationMatiereMEF::ServicesPrevisionnels))
            ModifierDesactiveeRelationCourante(true);
        return false;
    });
}

// ---- Old sequential bases -----------------------------------------------------------------------

void LireRelationsMatiereMEFSequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    const Disposition* l = &DispositionCourante(TableRelationMatiereMEF);
    if (VersionAnterieureA(v, 8, 5, 0, 0, 2))
        l = &DispositionFlux32;
    else if (VersionAnterieureA(v, 9, 0, 0, 0, 1))
        l = &DispositionFlux36;
    else if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        l = &DispositionFlux40;
    // In the forms before 10 an add the engine refuses fails the load; a file record refused stays a drop.
    const bool ancienne = l != &DispositionCourante(TableRelationMatiereMEF);
    LireBlocAncienFormat(TableRelationMatiereMEF, flux, nombre, ajouter, *l, ancienne);
}

void RetablirRelationsMatiereMEF()
{
    // From version 10 on the stream held Idents, already made records as they were read.
    void* h = HandleRelations();
    if (!h || !VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        return;
    XiPositionGuard garde(h);
    const std::vector<uint32_t> relations = NumerosDansIndex(TableRelationMatiereMEF, 0);
    std::vector<uint32_t> sansMEF;
    for (uint32_t n : relations) {
        if (!XiLireArticle(h, n))
            continue;
        TRel& r = RelDe(h);
        r.MEF = ReferenceTraduite(r.MEF, TableMEF.nom);
        if (r.MEF == 0)
            sansMEF.push_back(n);
        const uint32_t tete = r.PropreTete ? n : ReferenceTraduite(r.RelationMatiereMEF, TableRelationMatiereMEF.nom);
        r.PropreTete = tete == 0 || tete == n;
        r.RelationMatiereMEF = r.PropreTete ? n : tete;
        XiModifier(h);
    }
    for (uint32_t n : sansMEF)
        if (XiLireArticle(h, n))
            SupprimerRelationMatiereMEFCourante(true);
    for (uint32_t n : relations)
        if (XiLireArticle(h, n) && !RelDe(h).PropreTete)
            CreerDansDependants(TableRelationMatiereMEF, n);
    RecalculerRelationsAncienFormat();
}

void RecalculerRelationsAncienFormat()
{
    // The copies a split adds are made whole already: only the relations read are visited.
    for (uint32_t n : NumerosDansIndex(TableRelationMatiereMEF, 0))
        AvecArticle(TableRelationMatiereMEF, n, [] {
            RecalculerRelationAncienFormat();
            return false;
        });
}

namespace {
struct TEcartServices {
    uint32_t d = 0, H = 0, S = 0;
};

TEcartServices EcartServices(uint32_t relation, bool dedoubles)
{
    const auto& services = CrochetsDesRelationsMatiereMEF().ServicesDeRelation;
    TEcartServices e;
    if (!services)
        return e;
    TServicesDeRelation s;
    {
        XiPositionGuard garde(HandleRelations());
        s = services(relation, dedoubles);
    }
    e.S = s.SommeEffectifsMEF;
    e.H = s.DernierEffectif;
    if (e.S != 0 && e.H != 0 && s.Nombre != 0)
        e.d = (e.S > e.H ? e.S - e.H : e.H - e.S) / s.Nombre;
    return e;
}

uint32_t EffectifEstime(uint32_t m, const TEcartServices& e)
{
    if (e.H >= e.S)
        return m + e.d;
    return e.d < m ? m - e.d : 0;
}
} // namespace

void RecalculerRelationAncienFormat()
{
    void* h = HandleRelations();
    const uint32_t n = RelationMatiereMEFCourante();
    if (!h || n == 0)
        return;
    // What the services give is asked first: the hook's guard reads the record again.
    const TEcartServices entiere = EcartServices(n, false), dedoublee = EcartServices(n, true);
    TRel& r = RelDe(h);
    r.Discipline = MatiereExiste(r.Matiere) ? DisciplineDeMatiere(r.Matiere) : DisciplineSansNom();
    r.EffectifParGroupe = EffectifParGroupeDeMatiere(r.Matiere);
    if (r.Effectif != 0) {
        XiModifier(h);
        return;
    }
    const uint32_t m = ValeurEffectifMEF(r.MEF);
    const bool classe = r.DureeClasseEtablissement != 0, dedouble = r.DureeDedoubleeEtablissement != 0;
    if ((classe && !dedouble) || (classe && dedouble && entiere.d == dedoublee.d))
        r.Effectif = EffectifEstime(m, entiere);
    else if (dedouble && !classe)
        r.Effectif = EffectifEstime(m, dedoublee);
    else if (!classe && !dedouble)
        r.Effectif = m;
    else {
        // Whole-class and split hours counted apart: the split ones go to a copy.
        const TSuivis suivis = SuivisDe(TableRelationMatiereMEF, OccasionSuiviRelationMatiereMEF::Dedoublement, n);
        const TRel avant = r;
        r.DureeDedoubleeEtablissement = 0;
        r.Effectif = EffectifEstime(m, entiere);
        XiModifier(h);
        std::memcpy(&r, &avant, sizeof(TRel));
        r.DureeClasseEtablissement = 0;
        r.Effectif = EffectifEstime(m, dedoublee);
        if (!AjouterRelationMatiereMEFCourante())
            return;
        const uint32_t copie = RelationMatiereMEFCourante();
        if (avant.PropreTete) {
            r.RelationMatiereMEF = copie;
            XiModifier(h);
        } else {
            CreerDansDependants(TableRelationMatiereMEF, copie);
        }
        suivis.Lancer(copie);
        XiLireArticle(h, n);
        return;
    }
    XiModifier(h);
}


#undef MEMBRE
