#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Octets.h"
#include "forecast/WinModalite.h"
#include "forecast/WinServicePrev.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using namespace cadre;

namespace services_gep_prevision {
void InstallerServicesImportesPrevision();
}

namespace {

constexpr uint16_t MTypeServiceGEP = offsetof(TServiceGEP, TypeGroupe), MMatriculeService = offsetof(TServiceGEP, Matricule),
                   MAgent = offsetof(TServiceGEP, NumeroAgent), MModaliteService = offsetof(TServiceGEP, ModaliteGEP),
                   MMatiereService = offsetof(TServiceGEP, MatiereGEP), MProfesseurService = offsetof(TServiceGEP, ProfesseurGEP),
                   MGroupeServiceGEP = offsetof(TServiceGEP, GroupeOuDivision), MDisciplineServiceGEP = offsetof(TServiceGEP, DisciplineGEP),
                   MDuree1 = offsetof(TServiceGEP, DureeEnseignee), MDuree2 = offsetof(TServiceGEP, DureeEnseignementGroupe),
                   MDuree3 = offsetof(TServiceGEP, DureeCoursPlaces), MDuree4 = offsetof(TServiceGEP, DureePonderee),
                   MElection = offsetof(TServiceGEP, ModaliteDElection), MTraiteService = offsetof(TServiceGEP, Traite),
                   MEtablissementServiceGEP = offsetof(TServiceGEP, Etablissement);
constexpr uint16_t LMatriculeServiceGEP = sizeof(TServiceGEP::Matricule), LAgent = sizeof(TServiceGEP::NumeroAgent);

constexpr PartieCle CleMatiereService[] = {
    {MMatiereService, 4, ComparerCardinaux}, {MTypeServiceGEP, 1, ComparerOctet}, {MGroupeServiceGEP, 4, ComparerCardinaux}};
constexpr PartieCle CleUnique[] = {{MEtablissementServiceGEP, 4, ComparerCardinaux}, {MProfesseurService, 4, ComparerCardinaux},
                                   {MTypeServiceGEP, 1, ComparerOctet},             {MGroupeServiceGEP, 4, ComparerCardinaux},
                                   {MMatiereService, 4, ComparerCardinaux},       {MModaliteService, 4, ComparerCardinaux},
                                   {MElection, 1, ComparerOctet}};
constexpr PartieCle CleMatriculeService[] = {
    {MEtablissementServiceGEP, 4, ComparerCardinaux}, {MMatriculeService, LMatriculeServiceGEP, ComparerChainesCourtes}};
constexpr PartieCle CleModalite[] = {{MMatiereService, 4, ComparerCardinaux}, {MModaliteService, 4, ComparerCardinaux},
                                     {MTypeServiceGEP, 1, ComparerOctet},       {MGroupeServiceGEP, 4, ComparerCardinaux},
                                     {MElection, 1, ComparerOctet}};
constexpr Index IndexServiceGEP[] = {{false, CleMatiereService}, {true, CleUnique}, {true, CleMatriculeService}, {false, CleModalite}};

// The group or division is an Ident of one table or the other by the group flag: resolved after reading.
#define CHAMPS_64                                                                                                     \
    {0, 4, MembreIdent, 4}, {4, 1, MTypeServiceGEP, 1}, {5, 6, MMatriculeService, LMatriculeServiceGEP, Conversion::Texte},                      \
        {11, 11, MAgent, LAgent, Conversion::Texte},                                                                  \
        {24, 4, MModaliteService, 4, Conversion::Reference, &TableModaliteGEP, RegleReference::Abandonner},                  \
        {28, 4, MMatiereService, 4, Conversion::Reference, &TableMatiereGEP, RegleReference::Abandonner},                    \
        {32, 4, MProfesseurService, 4, Conversion::Reference, &TableProfesseurGEP, RegleReference::AbandonnerSiInconnue},    \
        {36, 4, MGroupeServiceGEP, 4},                                                                                          \
        {40, 4, MDisciplineServiceGEP, 4, Conversion::Reference, &TableDisciplineGEP, RegleReference::AbandonnerSiInconnue},    \
        {44, 4, MDuree1, 4}, {48, 4, MDuree2, 4}, {52, 4, MDuree3, 4}, {56, 4, MDuree4, 4}, {60, 1, MElection, 1},    \
        {61, 1, MTraiteService, 1}
constexpr Champ Champs64ServiceGEP[] = {CHAMPS_64};
constexpr Champ Champs68ServiceGEP[] = {
    CHAMPS_64, {64, 4, MEtablissementServiceGEP, 4, Conversion::Reference, &TableEtablissement, RegleReference::Abandonner}};
#undef CHAMPS_64
constexpr Disposition DispositionsServiceGEP[] = {{64, Champs64ServiceGEP, {11, 0, 0, 0}, 1}, {68, Champs68ServiceGEP}};

// Old single streams: no Ident, references as ranks in the stream.
constexpr Champ Champs60[] = {{0, 1, MTypeServiceGEP, 1},        {1, 6, MMatriculeService, LMatriculeServiceGEP, Conversion::Texte},
                              {7, 11, MAgent, LAgent, Conversion::Texte},
                              {20, 4, MModaliteService, 4},   {24, 4, MMatiereService, 4},
                              {28, 4, MProfesseurService, 4}, {32, 4, MGroupeServiceGEP, 4},
                              {36, 4, MDisciplineServiceGEP, 4}, {40, 4, MDuree1, 4},
                              {44, 4, MDuree2, 4},     {48, 4, MDuree3, 4},
                              {52, 4, MDuree4, 4},     {56, 1, MElection, 1},
                              {57, 1, MTraiteService, 1}};
constexpr Disposition DispositionFlux60{60, Champs60};

const TServiceGEP& Sv(const void* a) { return *static_cast<const TServiceGEP*>(a); }

const Table& TableDuGroupeService(uint8_t typeGroupe) { return typeGroupe == 1 ? TableGroupeGEP : TableDivisionGEP; }

bool GroupeValideService(const TServiceGEP& s)
{
    return s.TypeGroupe == 1 ? GroupeGEPExiste(s.GroupeOuDivision) : DivisionGEPExiste(s.GroupeOuDivision);
}

bool ApresLectureService(void* article, const Disposition& lue)
{
    TServiceGEP& s = *static_cast<TServiceGEP*>(article);
    if (&lue == &DispositionFlux60) {
        // Skipped silently for a reference the stream did not keep; a lost discipline is none.
        uint32_t modalite = s.ModaliteGEP, matiere = s.MatiereGEP, professeur = s.ProfesseurGEP,
                 groupe = s.GroupeOuDivision, discipline = s.DisciplineGEP;
        if (!TraduireReference(modalite, TableModaliteGEP) || !TraduireReference(matiere, TableMatiereGEP) ||
            (professeur != 0 && !TraduireReference(professeur, TableProfesseurGEP)) ||
            !TraduireReference(groupe, TableDuGroupeService(s.TypeGroupe)))
            return false;
        if (discipline != 0 && !TraduireReference(discipline, TableDisciplineGEP))
            discipline = DisciplineGEPSansNom();
        s.ModaliteGEP = modalite;
        s.MatiereGEP = matiere;
        s.ProfesseurGEP = professeur;
        s.GroupeOuDivision = groupe;
        s.DisciplineGEP = discipline;
        s.Etablissement = EtablissementParDefaut();
        return true;
    }
    s.GroupeOuDivision = s.TypeGroupe == 1 ? GroupeGEPDIdent(s.GroupeOuDivision) : DivisionGEPDIdent(s.GroupeOuDivision);
    if (s.GroupeOuDivision == 0)
        return false;
    if (lue.taille == 64)
        s.Etablissement = EtablissementParDefaut();
    return true;
}

void ApresEcritureService(const void* article, uint8_t* fichier)
{
    const TServiceGEP& s = Sv(article);
    octets::PutU32(fichier + 36, s.TypeGroupe == 1 ? IdentGroupeGEP(s.GroupeOuDivision)
                                                   : IdentDivisionGEP(s.GroupeOuDivision));
}

bool PreparerFusionService(void* article, const TypeTransfertBases&)
{
    TServiceGEP& s = *static_cast<TServiceGEP*>(article);
    uint32_t groupe = s.GroupeOuDivision;
    if (!TraduireReference(groupe, TableDuGroupeService(s.TypeGroupe)))
        return false;
    s.GroupeOuDivision = groupe;
    return true;
}

// The merge's translations; the check is the unit's own.
constexpr ControleReference ReferencesServiceGEP[] = {
    {MModaliteService, &TableModaliteGEP, false, ""},     {MMatiereService, &TableMatiereGEP, false, ""},
    {MProfesseurService, &TableProfesseurGEP, true, ""},  {MDisciplineServiceGEP, &TableDisciplineGEP, true, ""},
    {MEtablissementServiceGEP, &TableEtablissement, false, ""}};

// The group or division: its label by the group flag of the service being dumped.
uint32_t IdentGroupeOuDivision(uint32_t n)
{
    const TServiceGEP* s = AccesServiceGEP::Courant();
    return s && s->TypeGroupe == 1 ? IdentGroupeGEP(n) : IdentDivisionGEP(n);
}

std::string TracerGroupeOuDivision(uint32_t n, int32_t indentation)
{
    const TServiceGEP* s = AccesServiceGEP::Courant();
    if (s && s->TypeGroupe == 1)
        return TracerGroupeGEP(n, 24, "", indentation);
    return TracerDivisionGEP(n, 56, "", indentation);
}

constexpr ChampTrace TraceServiceGEP[] = {
    {"TypeGroupe = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Sv(a).TypeGroupe != 0); }},
    {"Matricule = '%s';", MMatriculeService, LMatriculeServiceGEP},
    {"NumeroAgent = '%s';", MAgent, LAgent},
    {"ModaliteGEP = %d;", MModaliteService, 4, GenreTrace::Reference, nullptr, &TableModaliteGEP, 8},
    {"MatiereGEP = %d;", MMatiereService, 4, GenreTrace::Reference, nullptr, &TableMatiereGEP, 113},
    {"ProfesseurGEP = %d;", MProfesseurService, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentProfesseurGEP(n); },
     [](uint32_t n, int32_t indentation) { return TracerProfesseurGEP(n, 120, "", indentation); }},
    {"GroupeGEP = %d;", MGroupeServiceGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentGroupeOuDivision,
     TracerGroupeOuDivision},
    {"DisciplineGEP = %d;", MDisciplineServiceGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentDisciplineGEP(n); },
     [](uint32_t n, int32_t indentation) { return TracerDisciplineGEP(n, 24, "", indentation); }},
    {"DureeEnseignee = %d;", MDuree1, 4, GenreTrace::Entier},
    {"DureeEnseignementGroupe = %d;", MDuree2, 4, GenreTrace::Entier},
    {"DureeCoursPlaces = %d;", MDuree3, 4, GenreTrace::Entier},
    {"DureePonderee = %d;", MDuree4, 4, GenreTrace::Entier},
    {"ModaliteDElection = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomModaliteDElection(Sv(a).ModaliteDElection); }},
    TraceTraite<TServiceGEP>,
    {"Etablissement = %s", 0, 0, GenreTrace::Texte, [](const void* a) { return NomEtablissement(Sv(a).Etablissement); }},
};

// Bases older than 11 had one establishment: it must exist before their services take it.
bool AvantChargementService(TNetXi&, int32_t)
{
    CreerEtablissementsParDefaut();
    return true;
}

void SupprimerServices(const std::function<bool(const TActionServiceGEP&)>& parcours)
{
    parcours([] {
        SupprimerServiceGEPCourant();
        return false;
    });
}

void InscrireCascadesService()
{
    VOK_UNITE_INSCRITE();
    InscrireEtapeSuppression(TableMatiereGEP, RangSuppressionMatiereGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeMatiere(n, a); });
    });
    InscrireEtapeSuppression(TableProfesseurGEP, RangSuppressionProfesseurGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeProfesseur(n, a); });
    });
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeDivision(n, a); });
    });
    InscrireEtapeSuppression(TableGroupeGEP, RangSuppressionGroupeGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeGroupe(n, a); });
    });
}

void InstallerTransfert()
{
    VOK_UNITE_INSCRITE();
    TTableRattachee& t = CrochetsDuTransfert().ServicesGEP;
    t.Enregistrements = [] { return NumerosDansIndex(TableServiceGEP, 1); };
    t.Etablissement = [](uint32_t n) {
        return SurArticle(TableServiceGEP, n, 0u, [](void* a) { return Sv(a).Etablissement; });
    };
    t.Rattacher = [](uint32_t n, uint32_t etablissement) {
        return AccesServiceGEP::AvecNumero(n, [&] { return ModifierEtablissementDuServiceGEP(etablissement); });
    };
    t.Supprimer = [](uint32_t n) { return SupprimerServiceGEP(n); };
}

// A GEP group or a GEP division, by the service's kind.
constexpr Lien LiensServiceGEP[] = {{.nom = "GroupeOuDivision",
                                     .membre = MGroupeServiceGEP,
                                     .optionnelle = false,
                                     .cibleDe = [](const void* a) {
                                         return Sv(a).TypeGroupe == 1 ? &TableGroupeGEP : &TableDivisionGEP;
                                     }}};

} // namespace

constinit const Table TableServiceGEP = MiroirGEP<TServiceGEP, "ServiceGEP">::Decrire({
    .module = 0x4E,
    // Merges take the destination's service of the same key, else of the same number.
    .index = IndexServiceGEP,
    .dispositions = DispositionsServiceGEP,
    .indexCle = 4,
    .indexCleSecours = 5,
    .trace = TraceServiceGEP,
    .references = ReferencesServiceGEP,
    .liens = LiensServiceGEP,
    .preparerFusion = PreparerFusionService,
    .apresLecture = ApresLectureService,
    .apresEcriture = ApresEcritureService,
    .verifierCourant = VerifierServiceGEP,
});

void InscrireTableServiceGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableServiceGEP.nom, [](TNetBase& base) {
        Declarer(TableServiceGEP, base);
        TNetXi* t = base.ChercherTable(TableServiceGEP.nom);
        if (VersionAnterieureA(EnteteBaseCourante(), 11, 0, 0, 0, 1))
            t->SurAvantLecture = AvantChargementService;
    });
    InscrireCascadesService();
    // A GEP subject moved to an establishment that has its homonym leaves it what named it.
    CrochetsDuTransfert().MatieresGEP.RedirigerReferences = [](uint32_t ancienne, uint32_t nouvelle) {
        RedirigerRelationsMatiereEleveGEP(ancienne, nouvelle);
        RedirigerRelationsMatiereMatiereGEP(ancienne, nouvelle);
        PourChaqueServiceGEPDeMatiere(ancienne, [nouvelle] {
            ModifierMatiereGEPDuService(nouvelle);
            return false;
        });
    };
    InstallerTransfert();
    services_gep_prevision::InstallerServicesImportesPrevision();
}

void InitialiserServiceGEP()
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    if (!s)
        return;
    InitialiserCourant(TableServiceGEP);
    s->Etablissement = EtablissementParDefaut();
}

bool ChercherServiceGEP(uint32_t etablissement, uint32_t professeur, uint8_t typeGroupe, uint32_t groupeOuDivision,
                        uint32_t matiere, uint32_t modalite, uint8_t modaliteDElection)
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    if (!s)
        return false;
    s->Etablissement = etablissement;
    s->ProfesseurGEP = professeur;
    s->TypeGroupe = typeGroupe;
    s->GroupeOuDivision = groupeOuDivision;
    s->MatiereGEP = matiere;
    s->ModaliteGEP = modalite;
    s->ModaliteDElection = modaliteDElection;
    XiChercher(s, 4);
    return XiResultat == 1;
}

bool ChercherServiceGEPParMatricule(uint32_t etablissement, std::string_view matricule)
{
    return AccesServiceGEP::ChercherDansEtablissement(etablissement, 5, VOK_CHAMP_TEXTE(TServiceGEP, Matricule),
                                                      matricule);
}

bool SupprimerServiceGEPCourant(bool)
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    if (!s || XiNumeroCourant(s) == 0)
        return false;
    return SupprimerCourant(TableServiceGEP, true);
}

bool SupprimerServiceGEP(uint32_t service)
{
    return AccesServiceGEP::AvecNumero(service, [] { return SupprimerServiceGEPCourant(); });
}

bool ModifierMatiereGEPDuService(uint32_t matiere)
{
    return AccesServiceGEP::ModifierReferenceRequise(0x08, offsetof(TServiceGEP, MatiereGEP), matiere, MatiereGEPExiste);
}

bool ModifierProfesseurGEPDuService(uint32_t professeur)
{
    return AccesServiceGEP::ModifierReferenceOptionnelle(0x0A, offsetof(TServiceGEP, ProfesseurGEP), professeur, AccesProfesseurGEP::Existe);
}

bool ModifierDisciplineGEPDuService(uint32_t discipline)
{
    return AccesServiceGEP::ModifierReferenceOptionnelle(0x10, offsetof(TServiceGEP, DisciplineGEP), discipline, AccesDisciplineGEP::Existe);
}

bool ModifierServiceGEPTraite(bool traite)
{
    return ModifierMarqueTraite<AccesServiceGEP>(0x1C, traite);
}

bool ModifierEtablissementDuServiceGEP(uint32_t etablissement)
{
    return AccesServiceGEP::ModifierReferenceRequise(0x1E, offsetof(TServiceGEP, Etablissement), etablissement, EtablissementExiste);
}

std::string NumeroAgentServiceGEP() { return TexteCourant(TableServiceGEP, MAgent, LAgent); }
std::string MatriculeServiceGEP() { return TexteCourant(TableServiceGEP, MMatriculeService, LMatriculeServiceGEP); }

bool PourChaqueServiceGEPDeMatiere(uint32_t matiere, const TActionServiceGEP& action)
{
    return ParcourirValeur(TableServiceGEP, 3, MMatiereService, matiere, action);
}

bool PourChaqueServiceGEPDeProfesseur(uint32_t professeur, const TActionServiceGEP& action)
{
    return Parcourir(TableServiceGEP, 4, [&] { return AccesServiceGEP::Courant()->ProfesseurGEP == professeur && action(); });
}

bool PourChaqueServiceGEPDeGroupe(uint32_t groupe, const TActionServiceGEP& action)
{
    return Parcourir(TableServiceGEP, 0, [&] {
        const TServiceGEP& s = *AccesServiceGEP::Courant();
        return s.TypeGroupe == 1 && s.GroupeOuDivision == groupe && action();
    });
}

bool PourChaqueServiceGEPDeDivision(uint32_t division, const TActionServiceGEP& action)
{
    return Parcourir(TableServiceGEP, 0, [&] {
        const TServiceGEP& s = *AccesServiceGEP::Courant();
        return s.TypeGroupe == 0 && s.GroupeOuDivision == division && action();
    });
}

bool PourChaqueServiceGEPDeMatiereEtDivision(uint32_t matiere, uint8_t modaliteDElection, uint32_t division,
                                             const TActionServiceGEP& action)
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    auto* r = Article<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP);
    if (!s || !r)
        return false;
    XiPositionGuard gardeServices(s);
    XiPositionGuard gardeRelations(r);
    // The services of (subject, flag, group or division) of that kind, in the order of index 3.
    const auto services = [&](uint8_t type, uint32_t groupe) {
        std::memset(s, 0, sizeof *s);
        s->MatiereGEP = matiere;
        s->TypeGroupe = type;
        s->GroupeOuDivision = groupe;
        XiChercher(s, 3);
        std::vector<uint32_t> numeros;
        for (bool ok = XiResultat > 0;
             ok && s->MatiereGEP == matiere && s->TypeGroupe == type && s->GroupeOuDivision == groupe;
             ok = XiSuivant(s, 3))
            if (s->ModaliteDElection == modaliteDElection)
                numeros.push_back(XiNumeroCourant(s));
        for (uint32_t n : numeros)
            if (XiLireArticle(s, n) && action())
                return true;
        return false;
    };
    if (services(0, division))
        return true;
    // The relations at (flag, key part), in the order of the index.
    const auto relations = [r](int32_t index, uint8_t estGroupe, uint32_t valeur) {
        std::memset(r, 0, sizeof *r);
        r->EstGroupe = estGroupe;
        if (index == 3)
            r->GroupeGEP = valeur;
        else
            r->DivisionGEP = valeur;
        XiChercher(r, index);
        std::vector<std::pair<uint32_t, uint32_t>> liens;
        for (bool ok = XiResultat > 0;
             ok && r->EstGroupe == estGroupe &&
             (index == 3 ? uint32_t(r->GroupeGEP) : uint32_t(r->DivisionGEP)) == valeur;
             ok = XiSuivant(r, index))
            liens.emplace_back(uint32_t(r->GroupeGEP), uint32_t(r->DivisionGEP));
        return liens;
    };
    for (const auto& [entiere, partie] : relations(3, 0, division))
        for (const auto& lien : relations(4, 1, partie))
            if (services(1, lien.first))
                return true;
    return false;
}

bool PourChaqueServiceGEPDEtablissement(uint32_t etablissement, const TActionServiceGEP& action)
{
    return ParcourirValeur(TableServiceGEP, 4, MEtablissementServiceGEP, etablissement, action);
}

bool AjouterServiceGEPCourantALaListe(TListeCardinaux& liste)
{
    void* h = Handle(TableServiceGEP);
    if (h)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(h), liste);
    return false;
}

bool VerifierServiceGEP(bool reparer, bool signaler)
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    if (!s || XiNumeroCourant(s) == 0)
        return true;
    const auto tracer = [] { return TracerCourant(TableServiceGEP, 1); };
    const auto supprimer = [] { SupprimerServiceGEPCourant(); };
    const std::string impossible = "Correction impossible pour le serviceGEP ";
    const auto sansReparation = [] {};
    struct Test {
        const char* message;
        std::function<bool()> valide;
        std::function<void()> reparation;
    };
    const Test tests[] = {
        {"NumeroModalite incorrect pour le serviceGEP ", [s] { return AccesModaliteGEP::Existe(s->ModaliteGEP); },
         sansReparation},
        {"NumeroMatiere incorrect pour le serviceGEP ", [s] { return MatiereGEPExiste(s->MatiereGEP); }, sansReparation},
        {"NumeroProfesseur incorrect pour le serviceGEP ",
         [s] { return s->ProfesseurGEP == 0 || AccesProfesseurGEP::Existe(s->ProfesseurGEP); },
         [] { ModifierProfesseurGEPDuService(ProfesseurGEPParDefaut()); }},
        {"NumeroGroupe incorrect pour le serviceGEP ", [s] { return s->TypeGroupe != 1 || GroupeValideService(*s); },
         sansReparation},
        {"NumeroDivision incorrect pour le serviceGEP ", [s] { return s->TypeGroupe != 0 || GroupeValideService(*s); },
         sansReparation},
        {"NumeroDiscipline incorrect pour le serviceGEP ",
         [s] { return s->DisciplineGEP == 0 || AccesDisciplineGEP::Existe(s->DisciplineGEP); },
         [] { ModifierDisciplineGEPDuService(DisciplineGEPSansNom()); }},
    };
    for (const Test& t : tests) {
        if (t.valide())
            continue;
        VerifierAvecReparation(reparer, signaler, t.message, impossible, t.valide, t.reparation, tracer, supprimer);
        return false;
    }
    const auto etablissementValide = [s] { return EtablissementExiste(s->Etablissement); };
    if (etablissementValide())
        return true;
    VerifierAvecReparation(
        reparer, signaler, "NumeroEtablissement incorrect pour le service GEP ",
        "Correction impossible pour le service GEP ", etablissementValide,
        [] {
            const uint32_t defaut = EtablissementParDefaut();
            if (defaut != 0)
                ModifierEtablissementDuServiceGEP(defaut);
        },
        tracer, supprimer);
    return false;
}

std::string TracerServiceGEP(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                             bool idents)
{
    std::string texte = TracerCourant(TableServiceGEP, champs, suffixe, recursif, idents, indentation);
    const TServiceGEP* s = AccesServiceGEP::Courant();
    // One field, named by the group flag.
    if (s && s->TypeGroupe == 0 && (champs >> 9 & 1)) {
        const size_t i = texte.find(" GroupeGEP = ");
        if (i != std::string::npos)
            texte.replace(i + 1, 9, "DivisionGEP");
    }
    return texte;
}

std::string TracerServiceGEPNumero(uint32_t service, uint64_t champs, const std::string& suffixe, bool recursif,
                                   bool idents, int32_t indentation)
{
    return AccesServiceGEP::TracerNumeroPar(service, suffixe, indentation,
                                            [&] { return TracerServiceGEP(champs, suffixe, indentation, recursif, idents); });
}

void LireServicesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableServiceGEP, flux, nombre, ajouter, DispositionFlux60);
}

std::string NomModaliteDElection(uint8_t modalite)
{
    static constexpr const char* noms[] = {"SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra"};
    return modalite < 6 ? noms[modalite] : "??";
}

namespace services_gep_prevision {

// The imported services of a class, as the forecast services built from the subject-MEF relations read them:
// each translated to the base's subject, modality, discipline and classes.
std::vector<TServiceImportePrevision> ServicesImportesDeLaClasse(uint32_t classe, uint32_t matiere, uint8_t modalite)
{
    std::vector<TServiceImportePrevision> services;
    const auto [division, etablissement] = SurArticle(TableClasse, classe, std::pair<uint32_t, uint32_t>{0, 0}, [](void* a) {
        const auto* c = static_cast<TClasse*>(a);
        return std::pair<uint32_t, uint32_t>{+c->DivisionGEP, +c->Etablissement};
    });
    const uint32_t matiereGEP = division == 0 ? 0 : MatiereGEPAssociee(matiere, etablissement);
    if (matiereGEP == 0)
        return services;
    XiPositionGuard gardeClasse(Handle(TableClasse));
    PourChaqueServiceGEPDeMatiereEtDivision(matiereGEP, modalite, division, [&] {
        const TServiceGEP& g = *AccesServiceGEP::Courant();
        TServiceImportePrevision s;
        s.Service = XiNumeroCourant(Handle(TableServiceGEP));
        s.TypeGroupe = g.TypeGroupe != 0;
        s.Matiere = MatiereDeMatiereGEP(g.MatiereGEP);
        SansChangerCourant(TableModalite, [&] {
            if (g.ModaliteGEP != 0 && ChercherModaliteDeModaliteGEP(g.ModaliteGEP))
                s.Modalite = XiNumeroCourant(Handle(TableModalite));
            return true;
        });
        uint32_t disciplineGEP = g.DisciplineGEP;
        if (disciplineGEP == 0 && g.ProfesseurGEP != 0)
            disciplineGEP = SurArticle(TableProfesseurGEP, g.ProfesseurGEP, 0u,
                                       [](void* a) { return static_cast<TProfesseurGEP*>(a)->DisciplineGEP; });
        s.Discipline = disciplineGEP == 0 ? 0 : DisciplineDeDisciplineGEP(disciplineGEP);
        s.DureeEnseignee = g.DureeEnseignee;
        s.DureeEnseignementGroupe = g.DureeEnseignementGroupe;
        if (s.TypeGroupe) {
            s.EffectifGroupe = SurArticle(TableGroupeGEP, g.GroupeOuDivision, int32_t(0),
                                          [](void* a) { return static_cast<TGroupeGEP*>(a)->Effectif; });
            // A group holds parts of divisions: each stands for the class of its division.
            const CrochetsDivisionsGEP& k = CrochetsDesDivisionsGEP();
            for (uint32_t d : k.DivisionsDuGroupeGEP ? k.DivisionsDuGroupeGEP(g.GroupeOuDivision) : std::vector<uint32_t>{}) {
                const uint32_t parente = k.DivisionParente ? k.DivisionParente(d) : 0;
                if (!ChercherClasseDeDivisionGEP(parente != 0 ? parente : d))
                    continue;
                const uint32_t c = XiNumeroCourant(Handle(TableClasse));
                if (std::find(s.Classes.begin(), s.Classes.end(), c) == s.Classes.end())
                    s.Classes.push_back(c);
            }
        } else {
            s.Classes.push_back(classe);
        }
        services.push_back(std::move(s));
        return false;
    });
    return services;
}

void InstallerServicesImportesPrevision()
{
    CrochetsDesServicesImportesPrevision().ServicesDeLaClasse = ServicesImportesDeLaClasse;
}

} // namespace services_gep_prevision
