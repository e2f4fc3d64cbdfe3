/*
 * Describes the GEP services' table, each service joining a teacher, a subject, a modality and a
 * group or division within an establishment. TypeGroupe decides which table GroupeOuDivision
 * refers to, so reading, checking, dumping and walking all consult it before using that number.
 * Registration declares the table, then attaches the deletions that follow a subject, teacher,
 * division or group, the transfer hooks and the forecast hook. The walks make each matching
 * service current and call an action, which stops them by answering true. The last part translates
 * the services of a class into the base's own numbers for the forecast.
 */
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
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
#include "forecast/tables/WinModalite.h"
#include "forecast/alignments/WinServicePrev.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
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
// Declared ahead because InscrireTableServiceGEP calls it, while its definition closes the file.
void InstallerServicesImportesPrevision();
}

namespace {

// Index 3. The subject leads, so a search by subject alone works on the start of the key, and the
// flag comes before the number because a group and a division may have the same one.
constexpr PartieCle CleMatiereService[] = {
    {VOK_MEMBRE(TServiceGEP, MatiereGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(TServiceGEP, TypeGroupe), 1, ComparerOctet}, {VOK_MEMBRE(TServiceGEP, GroupeOuDivision), 4, ComparerCardinaux}};
// Index 4, the identity of a service. The establishment leads, which allows a walk by
// establishment; the teacher comes second and cannot be sought without it.
constexpr PartieCle CleUnique[] = {{VOK_MEMBRE(TServiceGEP, Etablissement), 4, ComparerCardinaux}, {VOK_MEMBRE(TServiceGEP, ProfesseurGEP), 4, ComparerCardinaux},
                                   {VOK_MEMBRE(TServiceGEP, TypeGroupe), 1, ComparerOctet},             {VOK_MEMBRE(TServiceGEP, GroupeOuDivision), 4, ComparerCardinaux},
                                   {VOK_MEMBRE(TServiceGEP, MatiereGEP), 4, ComparerCardinaux},       {VOK_MEMBRE(TServiceGEP, ModaliteGEP), 4, ComparerCardinaux},
                                   {VOK_MEMBRE(TServiceGEP, ModaliteDElection), 1, ComparerOctet}};
// Index 5. A matricule is unique within its establishment, not across the table.
constexpr PartieCle CleMatriculeService[] = {
    {VOK_MEMBRE(TServiceGEP, Etablissement), 4, ComparerCardinaux}, {VOK_MEMBRE(TServiceGEP, Matricule), VOK_LARGEUR(TServiceGEP, Matricule), ComparerChainesCourtes}};
constexpr PartieCle CleModalite[] = {{VOK_MEMBRE(TServiceGEP, MatiereGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(TServiceGEP, ModaliteGEP), 4, ComparerCardinaux},
                                     {VOK_MEMBRE(TServiceGEP, TypeGroupe), 1, ComparerOctet},       {VOK_MEMBRE(TServiceGEP, GroupeOuDivision), 4, ComparerCardinaux},
                                     {VOK_MEMBRE(TServiceGEP, ModaliteDElection), 1, ComparerOctet}};
// The order sets the index numbers, 3 to 6, that the searches below write as plain figures. Moving
// an entry would make them walk another key.
constexpr Index IndexServiceGEP[] = {{false, CleMatiereService}, {true, CleUnique}, {true, CleMatriculeService}, {false, CleModalite}};

// The group or division is an Ident of one table or the other by the group flag (LiensServiceGEP).
#define CHAMPS_64                                                                                                     \
    {0, 4, MembreIdent, 4}, {4, 1, VOK_MEMBRE(TServiceGEP, TypeGroupe), 1}, {5, 6, VOK_TEXTE(TServiceGEP, Matricule)},                      \
        {11, 11, VOK_TEXTE(TServiceGEP, NumeroAgent)},                                                                  \
        {24, 4, VOK_REFERENCE(TServiceGEP, ModaliteGEP, TableModaliteGEP, Abandonner)},                  \
        {28, 4, VOK_REFERENCE(TServiceGEP, MatiereGEP, TableMatiereGEP, Abandonner)},                    \
        {32, 4, VOK_REFERENCE(TServiceGEP, ProfesseurGEP, TableProfesseurGEP, AbandonnerSiInconnue)},    \
        {36, 4, VOK_MEMBRE(TServiceGEP, GroupeOuDivision), 4, Conversion::IdentDiffere},                                                                                          \
        {40, 4, VOK_REFERENCE(TServiceGEP, DisciplineGEP, TableDisciplineGEP, AbandonnerSiInconnue)},    \
        {44, 4, VOK_MEMBRE(TServiceGEP, DureeEnseignee), 4}, {48, 4, VOK_MEMBRE(TServiceGEP, DureeEnseignementGroupe), 4}, {52, 4, VOK_MEMBRE(TServiceGEP, DureeCoursPlaces), 4}, {56, 4, VOK_MEMBRE(TServiceGEP, DureePonderee), 4}, {60, 1, VOK_MEMBRE(TServiceGEP, ModaliteDElection), 1},    \
        {61, 1, VOK_MEMBRE(TServiceGEP, Traite), 1}
// The first 64 bytes are common to both layouts, so the macro is expanded twice. The agent number
// ends at 11 + 11 = 22 and the references start at 24; Champs68ServiceGEP merely adds the
// establishment at 64.
constexpr Champ Champs64ServiceGEP[] = {CHAMPS_64};
constexpr Champ Champs68ServiceGEP[] = {
    CHAMPS_64, {64, 4, VOK_REFERENCE(TServiceGEP, Etablissement, TableEtablissement, Abandonner)}};
#undef CHAMPS_64
// The 64-byte records hold no establishment; ApresLectureService supplies it by recognising that
// size.
constexpr Disposition DispositionsServiceGEP[] = {{64, Champs64ServiceGEP, {11, 0, 0, 0}, 1}, {68, Champs68ServiceGEP}};

// Old single streams: no Ident, references as ranks in the stream.
constexpr Champ Champs60[] = {{0, 1, VOK_MEMBRE(TServiceGEP, TypeGroupe), 1},        {1, 6, VOK_TEXTE(TServiceGEP, Matricule)},
                              {7, 11, VOK_TEXTE(TServiceGEP, NumeroAgent)},
                              {20, 4, VOK_MEMBRE(TServiceGEP, ModaliteGEP), 4},   {24, 4, VOK_MEMBRE(TServiceGEP, MatiereGEP), 4},
                              {28, 4, VOK_MEMBRE(TServiceGEP, ProfesseurGEP), 4}, {32, 4, VOK_MEMBRE(TServiceGEP, GroupeOuDivision), 4},
                              {36, 4, VOK_MEMBRE(TServiceGEP, DisciplineGEP), 4}, {40, 4, VOK_MEMBRE(TServiceGEP, DureeEnseignee), 4},
                              {44, 4, VOK_MEMBRE(TServiceGEP, DureeEnseignementGroupe), 4},     {48, 4, VOK_MEMBRE(TServiceGEP, DureeCoursPlaces), 4},
                              {52, 4, VOK_MEMBRE(TServiceGEP, DureePonderee), 4},     {56, 1, VOK_MEMBRE(TServiceGEP, ModaliteDElection), 1},
                              {57, 1, VOK_MEMBRE(TServiceGEP, Traite), 1}};
// The fields end at 57 + 1 = 58, rounded up to 60. This layout is kept out of the table's list and
// is given to LireBlocParVersion alone; its address also tells ApresLectureService where a record
// came from.
constexpr Disposition DispositionFlux60{60, Champs60};

// Spares the callbacks, which receive an untyped record, from repeating the cast.
const TServiceGEP& Sv(const void* a) { return *static_cast<const TServiceGEP*>(a); }


// The same number may exist in both tables: with 12 and flag 1 it must be a group, with any other
// flag a division.
bool GroupeValideService(const TServiceGEP& s)
{
    return s.TypeGroupe == 1 ? GroupeGEPExiste(s.GroupeOuDivision) : DivisionGEPExiste(s.GroupeOuDivision);
}

// A named function because LienGroupeOuDivision takes it as a template argument; the reading of
// old streams uses the same test.
bool ServiceDeGroupe(const TServiceGEP& s) { return s.TypeGroupe == 1; }
constexpr Lien LiensServiceGEP[] = {
    LienGroupeOuDivision<TServiceGEP, ServiceDeGroupe>("GroupeOuDivision", VOK_MEMBRE(TServiceGEP, GroupeOuDivision))};

bool ApresLectureService(void* article, const Disposition& lue)
{
    // Answering false discards the record just read, true keeps it.
    TServiceGEP& s = *static_cast<TServiceGEP*>(article);
    // Layouts are compared by address, so this branch holds for the single streams and not for a
    // table layout that might have the same size.
    if (&lue == &DispositionFlux60) {
        // Skipped silently for a reference the stream did not keep; a lost discipline is none.
        uint32_t modalite = s.ModaliteGEP, matiere = s.MatiereGEP, professeur = s.ProfesseurGEP,
                 groupe = s.GroupeOuDivision, discipline = s.DisciplineGEP;
        // The translations work on local copies, and the record is written once all the required
        // ones have succeeded. A teacher of 0 means none and is not translated. The flag, already
        // read, picks the table for the group or division.
        if (!TraduireReference(modalite, TableModaliteGEP) || !TraduireReference(matiere, TableMatiereGEP) ||
            (professeur != 0 && !TraduireReference(professeur, TableProfesseurGEP)) ||
            !TraduireReference(groupe, ServiceDeGroupe(s) ? TableGroupeGEP : TableDivisionGEP))
            return false;
        // Unlike the references above, a discipline is optional: losing it does not cost the
        // service.
        if (discipline != 0 && !TraduireReference(discipline, TableDisciplineGEP))
            discipline = DisciplineGEPSansNom();
        s.ModaliteGEP = modalite;
        s.MatiereGEP = matiere;
        s.ProfesseurGEP = professeur;
        s.GroupeOuDivision = groupe;
        s.DisciplineGEP = discipline;
        // The stream has no establishment field, so the default one is taken.
        s.Etablissement = EtablissementParDefaut();
        return true;
    }
    // Here the references were already converted by the layout, and just the establishment is
    // missing.
    if (lue.taille == 64)
        s.Etablissement = EtablissementParDefaut();
    return true;
}

// The merge's translations; the check is the unit's own.
constexpr ControleReference ReferencesServiceGEP[] = {
    {VOK_MEMBRE(TServiceGEP, ModaliteGEP), &TableModaliteGEP, false, ""},     {VOK_MEMBRE(TServiceGEP, MatiereGEP), &TableMatiereGEP, false, ""},
    {VOK_MEMBRE(TServiceGEP, ProfesseurGEP), &TableProfesseurGEP, true, ""},  {VOK_MEMBRE(TServiceGEP, DisciplineGEP), &TableDisciplineGEP, true, ""},
    {VOK_MEMBRE(TServiceGEP, Etablissement), &TableEtablissement, false, ""}};

// The group or division: its label by the group flag of the service being dumped.
uint32_t IdentGroupeOuDivision(uint32_t n)
{
    // The callback receives a number without its kind, so the flag is read from the current
    // service, which must be the one being dumped. Without a current record the number is taken as
    // a division.
    const TServiceGEP* s = AccesServiceGEP::Courant();
    return s && s->TypeGroupe == 1 ? IdentGroupeGEP(n) : IdentDivisionGEP(n);
}

std::string TracerGroupeOuDivision(uint32_t n, int32_t indentation)
{
    const TServiceGEP* s = AccesServiceGEP::Courant();
    // The masks select fields of the other tables: 24 is bits 3 and 4, 56 is bits 3, 4 and 5.
    if (s && s->TypeGroupe == 1)
        return TracerGroupeGEP(n, 24, "", indentation);
    return TracerDivisionGEP(n, 56, "", indentation);
}

// Number, position and Ident come first in a dump, so TypeGroupe is field 3 and the group or
// division field 9. TracerServiceGEP depends on that 9 and on the exact label "GroupeGEP". For
// expanded references, the mask 113 is 64 + 32 + 16 + 1, fields 0, 4, 5 and 6 of the subject.
constexpr ChampTrace TraceServiceGEP[] = {
    {"TypeGroupe = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Sv(a).TypeGroupe != 0); }},
    {"Matricule = '%s';", VOK_MEMBRE(TServiceGEP, Matricule), VOK_LARGEUR(TServiceGEP, Matricule)},
    {"NumeroAgent = '%s';", VOK_MEMBRE(TServiceGEP, NumeroAgent), VOK_LARGEUR(TServiceGEP, NumeroAgent)},
    {"ModaliteGEP = %d;", VOK_MEMBRE(TServiceGEP, ModaliteGEP), 4, GenreTrace::Reference, nullptr, &TableModaliteGEP, 8},
    {"MatiereGEP = %d;", VOK_MEMBRE(TServiceGEP, MatiereGEP), 4, GenreTrace::Reference, nullptr, &TableMatiereGEP, 113},
    {"ProfesseurGEP = %d;", VOK_MEMBRE(TServiceGEP, ProfesseurGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentProfesseurGEP(n); },
     [](uint32_t n, int32_t indentation) { return TracerProfesseurGEP(n, 120, "", indentation); }},
    {"GroupeGEP = %d;", VOK_MEMBRE(TServiceGEP, GroupeOuDivision), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentGroupeOuDivision,
     TracerGroupeOuDivision},
    {"DisciplineGEP = %d;", VOK_MEMBRE(TServiceGEP, DisciplineGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentDisciplineGEP(n); },
     [](uint32_t n, int32_t indentation) { return TracerDisciplineGEP(n, 24, "", indentation); }},
    {"DureeEnseignee = %d;", VOK_MEMBRE(TServiceGEP, DureeEnseignee), 4, GenreTrace::Entier},
    {"DureeEnseignementGroupe = %d;", VOK_MEMBRE(TServiceGEP, DureeEnseignementGroupe), 4, GenreTrace::Entier},
    {"DureeCoursPlaces = %d;", VOK_MEMBRE(TServiceGEP, DureeCoursPlaces), 4, GenreTrace::Entier},
    {"DureePonderee = %d;", VOK_MEMBRE(TServiceGEP, DureePonderee), 4, GenreTrace::Entier},
    {"ModaliteDElection = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomModaliteDElection(Sv(a).ModaliteDElection); }},
    TraceTraite<TServiceGEP>,
    {"Etablissement = %s", 0, 0, GenreTrace::Texte, [](const void* a) { return NomEtablissement(Sv(a).Etablissement); }},
};

void SupprimerServices(const std::function<bool(const TActionServiceGEP&)>& parcours)
{
    // The walk is passed in by the caller, and false after each deletion makes it go on to the
    // next service. The result of a deletion is not looked at.
    parcours([] {
        SupprimerServiceGEPCourant();
        return false;
    });
}

void InscrireCascadesService()
{
    VOK_UNITE_INSCRITE();
    // These steps belong to the deletion of the other tables' records. Each captures the number
    // being deleted and hands SupprimerServices the walk that finds its services, because a
    // service cannot stay without its subject, group or division.
    InscrireEtapeSuppression(TableMatiereGEP, RangSuppressionMatiereGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeMatiere(n, a); });
    });
    InscrireEtapeSuppression(TableProfesseurGEP, RangSuppressionProfesseurGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeProfesseur(n, a); });
    });
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeDivision(n, a); });
    });
    // The group walk tests the flag, so a division with the same number keeps its services.
    InscrireEtapeSuppression(TableGroupeGEP, RangSuppressionGroupeGEP::ServicesGEP, [](uint32_t n) {
        SupprimerServices([n](const TActionServiceGEP& a) { return PourChaqueServiceGEPDeGroupe(n, a); });
    });
}

void InstallerTransfert()
{
    VOK_UNITE_INSCRITE();
    // The transfer between establishments handles services through these four hooks: list, read
    // the establishment, move, delete.
    TTableRattachee& t = CrochetsDuTransfert().ServicesGEP;
    t.Enregistrements = [] { return NumerosDansIndex(TableServiceGEP, 1); };
    // 0 is the fallback answer for the establishment.
    t.Etablissement = [](uint32_t n) {
        return SurArticle(TableServiceGEP, n, 0u, [](void* a) { return Sv(a).Etablissement; });
    };
    // The modifier acts on the current service, so the one asked for is brought up first.
    t.Rattacher = [](uint32_t n, uint32_t etablissement) {
        return AccesServiceGEP::AvecNumero(n, [&] { return ModifierEtablissementDuServiceGEP(etablissement); });
    };
    t.Supprimer = [](uint32_t n) { return SupprimerServiceGEP(n); };
}

// A GEP group or a GEP division, by the service's kind.
} // namespace

// Merges take the destination's service of the same key, else of the same number.
constinit const Table TableServiceGEP = MiroirGEP<TServiceGEP, "ServiceGEP">::Decrire(
    0x4E, IndexServiceGEP, DispositionsServiceGEP, TraceServiceGEP,
    {
        .indexCle = 4,
        .indexCleSecours = 5,
        .references = ReferencesServiceGEP,
        .liens = LiensServiceGEP,
        .apresLecture = ApresLectureService,
        .verifierCourant = VerifierServiceGEP,
        // Bases older than 11 had one establishment: it must exist before their services take it.
        .avantLecture = {CreerEtablissementsParDefaut, {11, 0, 0, 0}, 1},
    });

void InscrireTableServiceGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableServiceGEP);
    InscrireCascadesService();
    // A GEP subject moved to an establishment that has its homonym leaves it what named it.
    CrochetsDuTransfert().MatieresGEP.RedirigerReferences = [](uint32_t ancienne, uint32_t nouvelle) {
        RedirigerRelationsMatiereEleveGEP(ancienne, nouvelle);
        RedirigerRelationsMatiereMatiereGEP(ancienne, nouvelle);
        // Changing the subject moves the service within index 3, the very index being walked, so
        // ChangerChacun is given the walk and the change separately.
        ChangerChacun(PourChaqueServiceGEPDeMatiere, ancienne, [nouvelle] { ModifierMatiereGEPDuService(nouvelle); });
    };
    InstallerTransfert();
    // Comes after the declaration, as the hook it fills reads this table.
    services_gep_prevision::InstallerServicesImportesPrevision();
}

void InitialiserServiceGEP()
{
    // The default establishment is set on the cleared record, since a service requires one.
    if (TServiceGEP* s = AccesServiceGEP::Vide())
        s->Etablissement = EtablissementParDefaut();
}

// Overwrites the seven key members of the current work record, whatever the outcome.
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
    // Index 4 covers exactly the seven members set above. An answer of 1 is the exact key; the
    // range walks below accept any positive answer because they start from the first record at or
    // after theirs.
    XiChercher(s, 4);
    return XiResultat == 1;
}

bool ChercherServiceGEPParMatricule(uint32_t etablissement, std::string_view matricule)
{
    // Index 5 starts with the establishment, so the same matricule elsewhere is not found.
    return AccesServiceGEP::ChercherDansEtablissement(etablissement, 5, VOK_CHAMP_TEXTE(TServiceGEP, Matricule),
                                                      matricule);
}

bool SupprimerServiceGEPCourant(bool)
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    // A record number of 0 means that no service is current, so there is nothing to delete. The
    // argument is unused.
    if (!s || XiNumeroCourant(s) == 0)
        return false;
    return SupprimerCourant(TableServiceGEP, true);
}

bool SupprimerServiceGEP(uint32_t service)
{
    return AccesServiceGEP::AvecNumero(service, [] { return SupprimerServiceGEPCourant(); });
}

bool PourChaqueServiceGEPDeMatiere(uint32_t matiere, const TActionServiceGEP& action)
{
    // The subject opens index 3, so the walk covers one continuous range.
    return ParcourirValeur(TableServiceGEP, 3, VOK_MEMBRE(TServiceGEP, MatiereGEP), matiere, action);
}

bool PourChaqueServiceGEPDeProfesseur(uint32_t professeur, const TActionServiceGEP& action)
{
    // No index starts with the teacher, so every service is visited. A mismatch gives false, which
    // skips to the next; an action answering true ends the walk.
    return Parcourir(TableServiceGEP, 4, [&] { return AccesServiceGEP::Courant()->ProfesseurGEP == professeur && action(); });
}

bool PourChaqueServiceGEPDeGroupe(uint32_t groupe, const TActionServiceGEP& action)
{
    // A complete walk, in the order of index 0. Testing the number without the flag would mix
    // group 12 with division 12.
    return Parcourir(TableServiceGEP, 0, [&] {
        const TServiceGEP& s = *AccesServiceGEP::Courant();
        return s.TypeGroupe == 1 && s.GroupeOuDivision == groupe && action();
    });
}

bool PourChaqueServiceGEPDeDivision(uint32_t division, const TActionServiceGEP& action)
{
    // The counterpart for divisions, with flag 0.
    return Parcourir(TableServiceGEP, 0, [&] {
        const TServiceGEP& s = *AccesServiceGEP::Courant();
        return s.TypeGroupe == 0 && s.GroupeOuDivision == division && action();
    });
}

// Reaches a division's services in two ways: those given to the division itself, then those of
// groups holding one of its parts. With division 5 split so that 8 is a part, and group 12
// containing 8, it visits (0, 5), then (1, 12).
bool PourChaqueServiceGEPDeMatiereEtDivision(uint32_t matiere, uint8_t modaliteDElection, uint32_t division,
                                             const TActionServiceGEP& action)
{
    TServiceGEP* s = AccesServiceGEP::Courant();
    auto* r = Article<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP);
    if (!s || !r)
        return false;
    // Both guards restore the tables' positions on every way out, as the searches below move them.
    XiPositionGuard gardeServices(s);
    XiPositionGuard gardeRelations(r);
    // The services of (subject, flag, group or division) of that kind, in the order of index 3.
    const auto services = [&](uint8_t type, uint32_t groupe) {
        // Clears the work record before the search key is set; modaliteDElection is not part of
        // index 3 and is filtered during the walk.
        std::memset(s, 0, sizeof *s);
        s->MatiereGEP = matiere;
        s->TypeGroupe = type;
        s->GroupeOuDivision = groupe;
        XiChercher(s, 3);
        // The numbers are gathered before any action runs, so an action that changes or deletes a
        // service cannot disturb the walk along the index.
        std::vector<uint32_t> numeros;
        // The search may stop on a record past the wanted key, so the three members are compared
        // before the first one is accepted, then after each step.
        for (bool ok = XiResultat > 0;
             ok && s->MatiereGEP == matiere && s->TypeGroupe == type && s->GroupeOuDivision == groupe;
             ok = XiSuivant(s, 3))
            if (s->ModaliteDElection == modaliteDElection)
                numeros.push_back(XiNumeroCourant(s));
        // Each service is read again to make it current for the action; one that can no longer be
        // read is passed over.
        for (uint32_t n : numeros)
            if (XiLireArticle(s, n) && action())
                return true;
        return false;
    };
    if (services(0, division))
        return true;
    // The relations at (flag, key part), in the order of the index.
    const auto relations = [r](int32_t index, uint8_t estGroupe, uint32_t valeur) {
        // The index decides which member carries the value: GroupeGEP for index 3, DivisionGEP for
        // index 4. The flag is set for both.
        std::memset(r, 0, sizeof *r);
        r->EstGroupe = estGroupe;
        if (index == 3)
            r->GroupeGEP = valeur;
        else
            r->DivisionGEP = valeur;
        XiChercher(r, index);
        // The pairs are copied out because the nested loop below calls this again on the same work
        // record.
        std::vector<std::pair<uint32_t, uint32_t>> liens;
        for (bool ok = XiResultat > 0;
             ok && r->EstGroupe == estGroupe &&
             (index == 3 ? uint32_t(r->GroupeGEP) : uint32_t(r->DivisionGEP)) == valeur;
             ok = XiSuivant(r, index))
            liens.emplace_back(uint32_t(r->GroupeGEP), uint32_t(r->DivisionGEP));
        return liens;
    };
    // With the flag at 0, GroupeGEP holds the whole division and DivisionGEP its part. With the
    // flag at 1, GroupeGEP is a real group containing that part, and it is the number passed to
    // the services search.
    for (const auto& [entiere, partie] : relations(3, 0, division))
        for (const auto& lien : relations(4, 1, partie))
            if (services(1, lien.first))
                return true;
    return false;
}

bool PourChaqueServiceGEPDEtablissement(uint32_t etablissement, const TActionServiceGEP& action)
{
    // The establishment opens index 4, so this too is a range walk.
    return ParcourirValeur(TableServiceGEP, 4, VOK_MEMBRE(TServiceGEP, Etablissement), etablissement, action);
}

bool AjouterServiceGEPCourantALaListe(TListeCardinaux& liste)
{
    // Answers false in every case, so that it can serve as the action of a walk without stopping
    // it. A service met twice is listed once.
    void* h = Handle(TableServiceGEP);
    if (h)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(h), liste);
    return false;
}

bool VerifierServiceGEP(bool reparer, bool signaler)
{
    // Shared by every test but the establishment's, whose messages are worded differently.
    const char* impossible = "Correction impossible pour le serviceGEP ";
    const auto tests = [&](TServiceGEP& service) {
        TServiceGEP* s = &service;
        // The group and the division have a test each so that the message names the right kind:
        // with flag 1 the division test passes at once, with flag 0 the group test does. Teacher
        // and discipline accept 0. Modality, subject, group and division have no repair function,
        // as no default could stand for them.
        return std::to_array<TestArticle>({
            {"NumeroModalite incorrect pour le serviceGEP ", impossible,
             [s] { return AccesModaliteGEP::Existe(s->ModaliteGEP); }},
            {"NumeroMatiere incorrect pour le serviceGEP ", impossible, [s] { return MatiereGEPExiste(s->MatiereGEP); }},
            {"NumeroProfesseur incorrect pour le serviceGEP ", impossible,
             [s] { return s->ProfesseurGEP == 0 || AccesProfesseurGEP::Existe(s->ProfesseurGEP); },
             [] { ModifierProfesseurGEPDuService(ProfesseurGEPParDefaut()); }},
            {"NumeroGroupe incorrect pour le serviceGEP ", impossible,
             [s] { return s->TypeGroupe != 1 || GroupeValideService(*s); }},
            {"NumeroDivision incorrect pour le serviceGEP ", impossible,
             [s] { return s->TypeGroupe != 0 || GroupeValideService(*s); }},
            {"NumeroDiscipline incorrect pour le serviceGEP ", impossible,
             [s] { return s->DisciplineGEP == 0 || AccesDisciplineGEP::Existe(s->DisciplineGEP); },
             [] { ModifierDisciplineGEPDuService(DisciplineGEPSansNom()); }},
            {"NumeroEtablissement incorrect pour le service GEP ", "Correction impossible pour le service GEP ",
             [s] { return EtablissementExiste(s->Etablissement); },
             [] {
                 // Without a default establishment the repair leaves the service unchanged.
                 const uint32_t defaut = EtablissementParDefaut();
                 if (defaut != 0)
                     ModifierEtablissementDuServiceGEP(defaut);
             }},
        });
    };
    // The last callback deletes the current service, whatever number it receives.
    return AccesServiceGEP::VerifierLeCourant(reparer, signaler, tests, [](uint32_t) { SupprimerServiceGEPCourant(); });
}

std::string TracerServiceGEP(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                             bool idents)
{
    // The general dump labels field 9 "GroupeGEP" whatever the flag; the label is corrected
    // afterwards in the text.
    std::string texte = TracerCourant(TableServiceGEP, champs, suffixe, recursif, idents, indentation);
    const TServiceGEP* s = AccesServiceGEP::Courant();
    // One field, named by the group flag.
    if (s && s->TypeGroupe == 0 && (champs >> 9 & 1)) {
        // The leading space and the " = " keep the search on the field's own label. Replacement
        // starts at i + 1 to keep the space, and 9 is the length of "GroupeGEP".
        const size_t i = texte.find(" GroupeGEP = ");
        if (i != std::string::npos)
            texte.replace(i + 1, 9, "DivisionGEP");
    }
    return texte;
}

std::string TracerServiceGEPNumero(uint32_t service, uint64_t champs, const std::string& suffixe, bool recursif,
                                   bool idents, int32_t indentation)
{
    // TracerServiceGEP dumps the current service, so the frame first makes the numbered one
    // current.
    return AccesServiceGEP::TracerNumeroPar(service, suffixe, indentation,
                                            [&] { return TracerServiceGEP(champs, suffixe, indentation, recursif, idents); });
}

void LireServicesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // DispositionFlux60 is passed for the old streams, and ApresLectureService then turns its
    // ranks into record numbers.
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
    // A class that cannot be read gives (0, 0), which leads to an empty result. The unary plus
    // turns each member into a plain value, so the pair is not built from references into the
    // record.
    const auto [division, etablissement] = SurArticle(TableClasse, classe, std::pair<uint32_t, uint32_t>{0, 0}, [](void* a) {
        const auto* c = static_cast<TClasse*>(a);
        return std::pair<uint32_t, uint32_t>{+c->DivisionGEP, +c->Etablissement};
    });
    // The subject is translated within the class's establishment. Without a GEP division or an
    // associated subject there is nothing to look for.
    const uint32_t matiereGEP = division == 0 ? 0 : MatiereGEPAssociee(matiere, etablissement);
    if (matiereGEP == 0)
        return services;
    // The search for the classes of a group, below, moves the class table; the guard puts the
    // caller's class back.
    XiPositionGuard gardeClasse(Handle(TableClasse));
    PourChaqueServiceGEPDeMatiereEtDivision(matiereGEP, modalite, division, [&] {
        const TServiceGEP& g = *AccesServiceGEP::Courant();
        TServiceImportePrevision s;
        s.Service = XiNumeroCourant(Handle(TableServiceGEP));
        s.TypeGroupe = g.TypeGroupe != 0;
        s.Matiere = MatiereDeMatiereGEP(g.MatiereGEP);
        // The lookup moves the modality table, so it runs where the current modality is preserved.
        // When no modality matches, the field keeps its initial value.
        SansChangerCourant(TableModalite, [&] {
            if (g.ModaliteGEP != 0 && ChercherModaliteDeModaliteGEP(g.ModaliteGEP))
                s.Modalite = XiNumeroCourant(Handle(TableModalite));
            return true;
        });
        // The service's own discipline wins; when it is 0, the teacher's is used, and it remains 0
        // if there is no teacher.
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
            // Either hook may be unset: without the first the group yields no class, without the
            // second each division stands for itself.
            for (uint32_t d : k.DivisionsDuGroupeGEP ? k.DivisionsDuGroupeGEP(g.GroupeOuDivision) : std::vector<uint32_t>{}) {
                // A part is replaced by its parent, a whole division having 0 as parent. Divisions
                // without a class are skipped.
                const uint32_t parente = k.DivisionParente ? k.DivisionParente(d) : 0;
                if (!ChercherClasseDeDivisionGEP(parente != 0 ? parente : d))
                    continue;
                // Read from the class table's current record, just set by the search above. If a
                // group holds parts 8 and 9 of division 5, both lead to the same class, which is
                // listed once.
                const uint32_t c = XiNumeroCourant(Handle(TableClasse));
                if (std::find(s.Classes.begin(), s.Classes.end(), c) == s.Classes.end())
                    s.Classes.push_back(c);
            }
        } else {
            // A division service was found through the requested class's own division, so no
            // search is needed.
            s.Classes.push_back(classe);
        }
        services.push_back(std::move(s));
        // False keeps the walk going, as every service is wanted.
        return false;
    });
    return services;
}

void InstallerServicesImportesPrevision()
{
    // The forecast calls the function through this hook, so it needs no direct dependency on this
    // unit.
    CrochetsDesServicesImportesPrevision().ServicesDeLaClasse = ServicesImportesDeLaClasse;
}

} // namespace services_gep_prevision
