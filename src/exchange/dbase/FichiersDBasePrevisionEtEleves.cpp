/*
 * Builds the DBase files for the forecast, the students and their guardians, and the settings of
 * the base: constants, establishment, hours, calendars and regimes. Simple tables are described as
 * data, one column with one value function, and become entries through FichierDeTable; the others
 * have a writer function. Two layouts are known only at run time and come from a function in the
 * entry. The student file depends on an order of calls: its layout function computes the groups
 * and keeps them in a shared object, which the writer reads and then empties.
 */
#include "exchange/dbase/FichiersDBasePrevisionEtEleves.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/FichiersDBaseReferences.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/services/WinRelationCoursServicePrevisionnel.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "framework/base/Version.h"
#include "framework/files/Codage.h"
#include "framework/time/Temps.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/Niveaux.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace exportdbase {
namespace {

using namespace lettres;

// Filled by EcrireServicesPrevisionnels. DUREESERV and DUREEDED are in minutes, and the fields
// that name another record hold its rank in an index.
constexpr TDescriptionChampDBase DbfServicePrev[] = {
    {"IDENT", N, 6},     {"PERE", N, 1},      {"DESACTIVE", N, 1}, {"NBFILS", N, 5},    {"IDENTPERE", N, 5},
    {"NBGROUPES", N, 5}, {"DISCIPLINE", N, 6}, {"CLASSE", N, 6},   {"MEF", N, 6},       {"MATIERE", N, 6},
    {"MODALITE", N, 5},  {"EFFECTIF", N, 5},  {"DUREESERV", N, 10}, {"DUREEDED", N, 10}, {"PONDERAT", N, 5},
    {"MODELECT", C, 2}};
// Assembled from shared blocks, so names, address and telephones are declared in one place.
// EcrireResponsablesExport fills the same blocks with the matching Textes calls, and both sides
// must be given the same postcode field name, CODEPOST.
constexpr auto DbfResponsable = JoindreChampsDBase(
    ChampsDBase({{"IDENT", N, 6}, {"ICIVILIT", N, 6}}), ChampsDBaseNomPrenoms, ChampsDBaseAdresse("CODEPOST"),
    ChampsDBase({{"EMAIL", C, 50}, {"SEULRESP", N, 1}, {"DESTBULL", N, 1}, {"MOTPASSE", C, 16}}),
    ChampsDBaseTelephones, ChampsDBase({{"SMS", N, 1}, {"ISITUAT", N, 6}, {"ICATSOC", N, 6}}));
// The student file before and after its group columns IG1 .. IGn.
constexpr auto DbfEleveAvantGroupes = JoindreChampsDBase(
    ChampsDBase({{"IDENT", N, 6}}), ChampsDBaseNomEtPrenoms,
    ChampsDBase({{"NNA", C, 16}, {"DATEN", D, 8}, {"LIEUN", C, 30}, {"NAT", C, 30}, {"SEXE", N, 1}}),
    ChampsDBaseAdresse("CODEPOST"),
    ChampsDBase({{"IMEF", N, 6}, {"RED", N, 1}, {"DIV", C, 6}, {"NGEP", N, 6}, {"NETAB", N, 6}, {"MAIL", C, 60},
                 {"ICLASSE", N, 6}}));
// These fields follow the last group column. DispositionEleves joins the two halves around IG1 to
// IGn, so the place of these fields in the record shifts with the number of group columns.
constexpr TDescriptionChampDBase DbfEleveApresGroupes[] = {
    {"IREGIME", N, 6}, {"IREGSORT", N, 6}, {"TELEPHON", C, 20}, {"SMS", N, 1}, {"DATESORT", D, 8}};
constexpr TDescriptionChampDBase DbfServiceRepart[] = {
    {"IDENT", N, 6},      {"PERE", N, 1},       {"PROFDISC", N, 1},  {"NBFILS", N, 5},   {"IDENTPERE", N, 6},
    {"DISCIPLINE", N, 6}, {"PROFESSEUR", N, 6}, {"PROFINIT", N, 6},  {"INDPROFINI", N, 5}, {"MATIERE", N, 6},
    {"DUREESERV", N, 5},  {"ETATSERV", C, 14},  {"RATTACHE", N, 1}};
constexpr TDescriptionChampDBase DbfRelationServiceRepartCours[] = {{"IDENT", N, 6},   {"SERVICE", N, 6},
                                                                    {"COURS", N, 6},   {"DUREE", N, 10},
                                                                    {"PROFESSEUR", N, 6}, {"INDICEPROF", N, 5}};
constexpr TDescriptionChampDBase DbfRelationServiceRepartClasse[] = {
    {"IDENT", N, 6}, {"SERVICE", N, 6}, {"CLASSE", N, 6}};
constexpr TDescriptionChampDBase DbfConstante[] = {
    {"PREMDATE", D, 8},   {"DERDATE", D, 8},    {"LUNDI", N, 1},      {"MARDI", N, 1},     {"MERCREDI", N, 1},
    {"JEUDI", N, 1},      {"VENDREDI", N, 1},   {"SAMEDI", N, 1},     {"DIMANCHE", N, 1},  {"DEBPENSION", N, 2},
    {"FINPENSION", N, 2}, {"PLACEPARJ", N, 6},  {"PLACEPARH", N, 6},  {"DUREESEQ", N, 6},  {"DEBMNPENSI", N, 5},
    {"FINMNPENSI", N, 5}, {"VERPROD", C, 255},  {"VERVERS", N, 4},    {"VERSOUS", N, 4},   {"VERREAL", N, 4},
    {"VERSSREA", N, 4},   {"IMPDATE", D, 8}};
constexpr TDescriptionChampDBase DbfLibelleHeure[] = {
    {"STRHEURDEB", C, 6}, {"HEUREDEB", D, 8}, {"ECRANDEB", N, 1}, {"IMPRDEB", N, 1},
    {"STRHEURFIN", C, 6}, {"HEUREFIN", D, 8}, {"ECRANFIN", N, 1}, {"IMPRFIN", N, 1},
    {"NOMSEQ", C, 6},     {"ECRANSEQ", N, 1}, {"IMPRSEQ", N, 1},  {"AFFICHSEQ", N, 1}};

// Field names kept for the program's life (a deque keeps each text where it is as it grows).
const char* NomDeChampExport(const std::string& nom)
{
    // A short string keeps its characters inside itself, so a container that moved its elements
    // would break the pointers already given out. Looking the name up first means that the layout
    // and the writer share one text and that a second export adds nothing.
    static std::deque<std::string> noms;
    for (const std::string& n : noms)
        if (n == nom)
            return n.c_str();
    return noms.emplace_back(nom).c_str();
}

// Whether the student exists and, the filter on, has a class of the exported establishment.
bool EleveExporte(uint32_t eleve)
{
    // With the filter off the number is not checked at all, so even 0 or a missing student is
    // accepted. With it on, a student without a class is left out, as no class ties him to the
    // establishment.
    if (!FiltreActif())
        return true;
    if (eleve == 0 || !cadre::Existe(TableEleve, eleve))
        return false;
    const uint32_t classe = ClasseDeEleve(eleve);
    return classe != 0 && ClasseExportee(classe);
}

// ---- Forecast ----

constexpr TTableDBase<TMEF, 7> DbfMEF{&TableMEF, 3, nullptr, {{
    {{"IDENT", N, 6}}, {{"NUMERO", C, 11}, TexteMembre<&TMEF::Matricule>}, {{"CODE", C, 6}, TexteMembre<&TMEF::Code>},
    {{"CODE2", C, 5}, TexteMembre<&TMEF::Code2>}, {{"LIBELLEC", C, 6}, TexteMembre<&TMEF::Libelle>},
    {{"LIBELLEL", C, 40}, TexteMembre<&TMEF::LibelleLong>},
    {{"NIVEAU", N, 6}, [](const TMEF& m) -> V { return RangExport(TableNiveau, 3, m.Niveau); }},
}}};
// The class must exist even when the filter is off, unlike the student test of EleveExporte.
// CLASSE is ranked as a resource of genre 2, the genre that the forecast services use for their
// class as well.
constexpr TTableDBase<TRelationClasseMEF, 3> DbfRelationClasseMEF{
    &TableRelationClasseMEF, 3,
    [] {
        const uint32_t classe = cadre::Article<TRelationClasseMEF>(TableRelationClasseMEF)->Classe;
        return classe != 0 && cadre::Existe(TableClasse, classe) && ClasseExportee(classe);
    },
    {{
        {{"IDENT", N, 6}},
        {{"CLASSE", N, 6}, [](const TRelationClasseMEF& r) -> V { return RangExportRessource(2, r.Classe); }},
        {{"MEF", N, 6}, [](const TRelationClasseMEF& r) -> V { return RangExport(TableMEF, 3, r.MEF); }},
    }}};
// The five durations go through MinutesDeDuree, so the file is in minutes whatever unit the record
// keeps. No filter applies: all relations of the table are written.
constexpr TTableDBase<TRelationMatiereMEF, 10> DbfRelationMatiereMEF{&TableRelationMatiereMEF, 3, nullptr, {{
    {{"IDENT", N, 6}},
    {{"MATIERE", N, 6}, [](const TRelationMatiereMEF& r) -> V { return RangExport(TableMatiere, 3, r.Matiere); }},
    {{"MEF", N, 6}, [](const TRelationMatiereMEF& r) -> V { return RangExport(TableMEF, 3, r.MEF); }},
    {{"DUREEMIN", N, 10}, [](const TRelationMatiereMEF& r) -> V { return MinutesDeDuree(r.DureeMinimum); }},
    {{"DUREEMAX", N, 10}, [](const TRelationMatiereMEF& r) -> V { return MinutesDeDuree(r.DureeMaximum); }},
    {{"DURDEDOUB", N, 10}, [](const TRelationMatiereMEF& r) -> V { return MinutesDeDuree(r.DureeDedoublee); }},
    {{"DURCLASET", N, 6},
     [](const TRelationMatiereMEF& r) -> V { return MinutesDeDuree(r.DureeClasseEtablissement); }},
    {{"DURDEDET", N, 6},
     [](const TRelationMatiereMEF& r) -> V { return MinutesDeDuree(r.DureeDedoubleeEtablissement); }},
    {{"MODELECT", C, 2},
     [](const TRelationMatiereMEF& r) -> V {
         return TexteEnumeration(Enumeration::ModaliteElection, r.ModaliteDElection);
     }},
    {{"DESACTIVE", N, 1}, NombreMembre<&TRelationMatiereMEF::Desactivee>},
}}};

// Filled at each of the service's subject-MEF relations, so the last one's MEF stays; a service without
// any is an all-blank record.
void EcrireServicesPrevisionnels(TFichierDBase& fichier)
{
    // EcrireTable walks the services and, for each, the inner walk goes through its subject-MEF
    // relations. The record is filled again at each relation; the service's own fields get the
    // same values each time, and only MEF changes.
    EcrireTable(fichier, TableServicePrevisionnel, IndexServicePrevisionnel::Groupe, nullptr, [](TFichierDBase& f) {
        // The handle is taken once per service, and its current record is read inside the loop,
        // where the walk has placed it. A null handle gives MEF number 0.
        void* mefs = cadre::Handle(TableMEF);
        PourChaqueMatiereMEFDuServiceCourant([&] {
            const auto* s = cadre::Article<TServicePrevisionnel>(TableServicePrevisionnel);
            constexpr int32_t index = IndexServicePrevisionnel::Groupe;
            RangCourant(f, TableServicePrevisionnel, index);
            Nombre(f, "PERE", s->EstPere);
            Nombre(f, "DESACTIVE", s->Desactive);
            Nombre(f, "NBFILS", s->NombreDeFils);
            // The parent is ranked in the index that also gives IDENT, so a reader can join a
            // child service to its parent within this file.
            Nombre(f, "IDENTPERE", RangExport(TableServicePrevisionnel, index, s->NumeroServicePere));
            Nombre(f, "NBGROUPES", s->NombreDeGroupes);
            Nombre(f, "DISCIPLINE", RangExport(TableDiscipline, 3, s->Discipline));
            Nombre(f, "CLASSE", RangExportRessource(2, s->Classe));
            Nombre(f, "MEF", RangExport(TableMEF, 3, mefs ? XiNumeroCourant(mefs) : 0));
            Nombre(f, "MATIERE", RangExport(TableMatiere, 3, s->Matiere));
            Nombre(f, "MODALITE", RangExport(TableModalite, 3, s->Modalite));
            Nombre(f, "EFFECTIF", s->Effectif);
            // The total covers the class, split and reduced parts. Each is converted before the
            // addition and the sum is converted back, so that MinutesDeDuree rounds one total and
            // not three parts. DUREEDED then repeats the split part alone.
            Nombre(f, "DUREESERV", MinutesDeDuree(DureeEnReel(AffecterDuree(s->DureeClasse) +
                                                              AffecterDuree(s->DureeDedoublee) +
                                                              AffecterDuree(s->DureeReduite))));
            Nombre(f, "DUREEDED", MinutesDeDuree(s->DureeDedoublee));
            Nombre(f, "PONDERAT", RangExport(TablePonderation, 4, s->Ponderation));
            Chaine(f, "MODELECT", TexteEnumeration(Enumeration::ModaliteElection, s->ModaliteDElection));
            return false;
        });
    });
}

// ---- Places, countries, guardians, students ----

// The places, countries and guardians' links are named by their Ident, not their rank.
constexpr TTableDBase<TLieu, 3> DbfLieu{&TableLieu, 3, nullptr, {{
    {{"NDEP", N, 6}, [](const TLieu&) -> V { return 0; }},
    {{"PAYS", C, 30}, [](const TLieu& l) -> V { return NomPays(l.Pays); }},
    {{"LIBELLE", C, 30}, TexteMembre<&TLieu::Libelle>},
}}};
constexpr TTableDBase<TPays, 4> DbfPays{&TablePays, 3, nullptr, {{
    {{"IDENT", N, 6}, NombreMembre<&TPays::Ident>}, {{"CODE", C, 3}, TexteMembre<&TPays::Code>},
    {{"NOM", C, 30}, TexteMembre<&TPays::Nom>}, {{"NAT", C, 30}, TexteMembre<&TPays::Nationalite>},
}}};
using LienResponsables = TResponsablesEleve;
// A link is written when its student is exported; the guardians are not tested. IELEVE is the
// student's rank in index 3, the index EcrireEleves walks, whereas the two guardians are named
// through IdentResponsable.
constexpr TTableDBase<LienResponsables, 11> DbfResponsablesEleve{
    &TableResponsablesEleve, 3,
    [] { return EleveExporte(cadre::Article<TResponsablesEleve>(TableResponsablesEleve)->Eleve); },
    {{
        {{"IDENT", N, 6}, NombreMembre<&LienResponsables::Ident>},
        {{"NEREGEP", N, 10}, NombreMembre<&LienResponsables::NumeroEREGEP>},
        {{"NBENFCH", N, 10}, NombreMembre<&LienResponsables::NbEnfantsACharge>},
        {{"NBENF2D", N, 10}, NombreMembre<&LienResponsables::NbEnfantsSecondDegre>},
        {{"NBENFET", N, 10}, NombreMembre<&LienResponsables::NbEnfantsEtablissement>},
        {{"R1CONVOC", N, 1}, NombreMembre<&LienResponsables::Responsable1Convoque>},
        {{"IRESP1", N, 6}, [](const LienResponsables& r) -> V { return IdentResponsable(r.Responsable1); }},
        {{"R2CONVOC", N, 1}, NombreMembre<&LienResponsables::Responsable2Convoque>},
        {{"IRESP2", N, 6}, [](const LienResponsables& r) -> V { return IdentResponsable(r.Responsable2); }},
        {{"IELEVE", N, 6}, [](const LienResponsables& r) -> V { return RangExport(TableEleve, 3, r.Eleve); }},
        {{"RENCSEP", N, 1}, NombreMembre<&LienResponsables::RencontresSeparees>},
    }}};

void EcrireResponsablesExport(TFichierDBase& fichier)
{
    // No filter here, so guardians of students left out by the establishment filter are written
    // too. IDENT is the stored number and not a rank, as the links need it; the civility, by
    // contrast, is a rank.
    EcrireTable(fichier, TableResponsable, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TResponsable>(TableResponsable);
        Nombre(f, "IDENT", r->Ident);
        Nombre(f, "ICIVILIT", RangExport(TableCivilite, 3, r->Civilite));
        Textes(f, r, TextesNomPrenoms<TResponsable>());
        Textes(f, r, TextesAdresse<TResponsable>("CODEPOST"));
        VilleEtPays(f, r->Ville, r->Pays);
        Chaine(f, "EMAIL", Texte(r->EMail));
        Nombre(f, "SEULRESP", r->SeulResponsable);
        Nombre(f, "DESTBULL", r->DestinataireBulletin);
        // The coded form as stored: the school-life product reads it so, and it is never decoded here.
        const std::string code = TCustomCodage::CodeBrutEnTexte(r->MotDePasse, sizeof r->MotDePasse);
        // Written as raw bytes, since the coded form is not text and must reach the file without
        // conversion.
        OctetsBruts(f, "MOTPASSE", code);
        Textes(f, r, TextesTelephones<TResponsable>());
        Nombre(f, "SMS", r->AvecSMS);
        Nombre(f, "ISITUAT", uint32_t(r->NumeroSituation));
        Nombre(f, "ICATSOC", uint32_t(r->NumeroCategorieSociale));
    });
}

// The groups of the student file, worked out when its layout is.
TGroupesDesEleves& GroupesExportes()
{
    // One object shared by DispositionEleves, which fills it, and EcrireEleves, which reads it.
    // Both must see the same number of columns: a writer run without its layout would look for IG
    // fields that do not match the file.
    static TGroupesDesEleves groupes;
    return groupes;
}

// Works out the groups before anything else, because the number of IG columns depends on them.
// CalculerGroupesDesEleves gives at least 20, so the layout holds IG1 to IG20 even in a base
// without groups, and more when a student has more.
std::vector<TDescriptionChampDBase> DispositionEleves()
{
    GroupesExportes() = CalculerGroupesDesEleves();
    std::vector<TDescriptionChampDBase> champs(std::begin(DbfEleveAvantGroupes), std::end(DbfEleveAvantGroupes));
    for (uint32_t k = 1; k <= GroupesExportes().NombreColonnes; ++k)
        champs.push_back({NomDeChampExport("IG" + std::to_string(k)), N, 6});
    champs.insert(champs.end(), std::begin(DbfEleveApresGroupes), std::end(DbfEleveApresGroupes));
    return champs;
}

// Must run after DispositionEleves in the same export. The layout function has computed the
// groups; this one spreads them over the columns and releases them at the end.
void EcrireEleves(TFichierDBase& fichier)
{
    const auto filtre = [] { return EleveExporte(XiNumeroCourant(cadre::Handle(TableEleve))); };
    // The column names are looked up once, before the walk, since NomDeChampExport searches its
    // list from the start each time. The vector is captured by reference and outlives the call
    // that uses it.
    std::vector<const char*> colonnes;
    for (uint32_t k = 1; k <= GroupesExportes().NombreColonnes; ++k)
        colonnes.push_back(NomDeChampExport("IG" + std::to_string(k)));
    EcrireTableDeLEtablissement(fichier, TableEleve, 3, filtre, [&colonnes](TFichierDBase& f) {
        const auto* e = cadre::Article<TEleve>(TableEleve);
        // The number of the current student, needed for the class and the groups, which are kept
        // outside the student record.
        const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
        RangCourant(f, TableEleve, 3);
        Textes(f, e, TextesNomEtPrenoms<TEleve>());
        Chaine(f, "NNA", Texte(e->NumeroNational));
        Date(f, "DATEN", e->Date);
        Chaine(f, "LIEUN", LibelleLieu(e->Lieu));
        // The country's name, not its nationality's.
        Chaine(f, "NAT", NomPays(e->PaysNat));
        Nombre(f, "SEXE", e->Sexe);
        Textes(f, e, TextesAdresse<TEleve>("CODEPOST"));
        VilleEtPays(f, e->Ville, e->Pays);
        Nombre(f, "IMEF", RangExport(TableMEF, 3, e->MEF));
        Nombre(f, "RED", e->Redoublant);
        Chaine(f, "DIV", Texte(e->NomDivisionGEP));
        Nombre(f, "NGEP", 0);
        // The field is numeric while the base stores text, hence the conversion, which gives 0 for
        // a text that is not a number.
        Nombre(f, "NETAB", NumeroEtablissementEleve(Texte(e->NumeroDansEtablissement)));
        Chaine(f, "MAIL", Texte(e->Email));
        // The class comes from ClasseDeEleve and not from a field of the student. Without an
        // existing class ICLASSE is not written.
        const uint32_t classe = ClasseDeEleve(eleve);
        if (classe != 0 && cadre::Existe(TableClasse, classe))
            Nombre(f, "ICLASSE", RangExport(TableClasse, 3, classe));
        const std::vector<uint32_t>& groupes = GroupesExportes().DeLEleve(eleve);
        // Takes the smaller count, so neither list is read past its end. A student with 3 groups
        // among 20 columns fills at most IG1 to IG3, and the other columns are not written.
        const size_t n = std::min(groupes.size(), colonnes.size());
        // Group k keeps column k even when a group before it has no rank: with ranks 4, 0 and 9,
        // IG1 gets 4, IG2 is not written and IG3 gets 9.
        for (size_t k = 0; k < n; ++k)
            if (const uint32_t rang = RangExport(groupes::TableGroupe, 3, groupes[k]))
                Nombre(f, colonnes[k], rang);
        Nombre(f, "IREGIME", RangExport(TableRegime, 3, e->Regime));
        Nombre(f, "IREGSORT", RangExport(TableRegimeSortie, 3, e->RegimeSortie));
        Chaine(f, "TELEPHON", Texte(e->Telephone));
        Nombre(f, "SMS", e->AvecSMS);
        Date(f, "DATESORT", e->DateSortieEtablissement);
    });
    // Frees the lists once the file is written. The references returned by DeLEleve end here, and
    // the next export has to compute the groups again.
    GroupesExportes() = {};
}

// Both links are ranks, the subject in index 3 of its table and the student in the index of the
// student file, and the filter drops choices of students that are not exported.
constexpr TTableDBase<TRelationMatiereEleve, 3> DbfMatiereEleve{
    &TableRelationMatiereEleve, 3,
    [] { return EleveExporte(cadre::Article<TRelationMatiereEleve>(TableRelationMatiereEleve)->Eleve); },
    {{
        {{"IMAT", N, 6}, [](const TRelationMatiereEleve& r) -> V { return RangExport(TableMatiere, 3, r.Matiere); }},
        {{"IELE", N, 6}, [](const TRelationMatiereEleve& r) -> V { return RangExport(TableEleve, 3, r.Eleve); }},
        {{"ORDRE", N, 6}, NombreMembre<&TRelationMatiereEleve::Ordre>},
    }}};
// COURS uses the parentage index because the course file numbers its courses by it; SERVPREV
// likewise uses the index walked by EcrireServicesPrevisionnels. Another index would still give
// numbers, but they would name other records.
constexpr TTableDBase<TRelationCoursServicePrevisionnel, 4> DbfRelationCoursServicePrev{
    &TableRelationCoursServicePrevisionnel, 1, nullptr, {{
    {{"IDENT", N, 6}},
    {{"COURS", N, 6},
     [](const TRelationCoursServicePrevisionnel& r) -> V {
         return RangExport(TableCours, IndexCours::Parente, r.Cours);
     }},
    {{"SERVPREV", N, 6},
     [](const TRelationCoursServicePrevisionnel& r) -> V {
         return RangExport(TableServicePrevisionnel, IndexServicePrevisionnel::Groupe, r.ServicePrevisionnel);
     }},
    {{"LIENIMPOSS", N, 1}, NombreMembre<&TRelationCoursServicePrevisionnel::LienImpossible>},
}}};

// ---- Constants, establishment, hours, calendars, regimes ----

// The byte of the base's day table for a calendar weekday (1 Sunday .. 7 Saturday), the table counting from
// the base's first day of the week.
uint8_t OctetDuJour(const TypeTableJours& table, int32_t premier, int32_t jour)
{
    // The offset from the first day, wrapped round the week. With Monday first (2), Monday gives 2
    // - 2 = 0 and Sunday gives 7 - (2 - 1) = 6. With Sunday first (1), Sunday gives 0 and Saturday
    // 6.
    const int32_t i = premier == 1 ? jour - 1 : premier <= jour ? jour - premier : 7 - (premier - jour);
    // Covers a first day outside 1 to 7: with 0, Saturday would give offset 7, one past the table,
    // and is answered with 0.
    return i >= 0 && i < 7 ? table[size_t(i)] : 0;
}

// Writes a single record that gathers the settings of the base. The callback is asked for records
// until it returns true, so a counter is what ends the file.
void EcrireConstantes(TFichierDBase& fichier)
{
    int32_t appels = 0;
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            // The first call brings the counter to 1 and fills the record; the second brings it to
            // 2 and ends the file without writing.
            if (++appels > 1)
                return true;
            const TypeInfosBase& infos = InfosBase();
            Date(f, "PREMDATE", infos.DateDebutAnnee);
            Date(f, "DERDATE", infos.DateFinAnnee);
            const TypeTableJours jours = JoursOuvresDeBase(-1);
            constexpr std::pair<const char*, int32_t> Jours[] = {{"LUNDI", 2},    {"MARDI", 3},  {"MERCREDI", 4},
                                                                 {"JEUDI", 5},    {"VENDREDI", 6}, {"SAMEDI", 7},
                                                                 {"DIMANCHE", 1}};
            // The fields run from Monday to Sunday while the weekday numbers start at Sunday, so
            // each name is paired with its number. The byte of the day table is written as it
            // stands.
            for (const auto& [champ, jour] : Jours)
                Nombre(f, champ, OctetDuJour(jours, infos.PremierJour, jour));
            // The two bounds of the midday break are places of the day. They are written twice,
            // first as places and then in minutes.
            const uint32_t debut = infos.MiJournee.DebutMiJournee, fin = infos.MiJournee.DebutApresMidi;
            Nombre(f, "DEBPENSION", debut);
            Nombre(f, "FINPENSION", fin);
            Nombre(f, "PLACEPARJ", infos.NombrePlacesParJour);
            Nombre(f, "PLACEPARH", infos.NombrePlacesParHeure);
            Nombre(f, "DUREESEQ", MinutesDeDuree(infos.DureeHeure));
            Nombre(f, "DEBMNPENSI", PlaceEnMinutes(debut));
            Nombre(f, "FINMNPENSI", PlaceEnMinutes(fin));
            TypeVersion version;
            InitialiserVersionDuProgramme(version);
            Chaine(f, "VERPROD", NomVersion(version));
            Nombre(f, "VERVERS", version.Majeure);
            Nombre(f, "VERSOUS", version.Mineure);
            Nombre(f, "VERREAL", version.Revision);
            Nombre(f, "VERSSREA", version.Construction);
            Date(f, "IMPDATE", DateExport());
            return false;
        },
        nullptr);
}

using Etab = TEtablissement;
// Keeps the one record of the exported establishment. This test does not depend on FiltreActif, so
// the other establishments are left out even with the filter off.
constexpr TTableDBase<Etab, 11> DbfEtab{
    &TableEtablissement, 3,
    [] { return XiNumeroCourant(cadre::Handle(TableEtablissement)) == EtablissementExporte(); },
    {{
        {{"NOM", C, 255}, TexteMembre<&Etab::Nom>}, {{"ADR", C, 255}, TexteMembre<&Etab::Adresse>},
        {{"GENRE", N, 6}, NombreMembre<&Etab::GenreEtablissement>}, {{"NUM", C, 8}, TexteMembre<&Etab::NumeroRNE>},
        {{"CP", C, 5}, TexteMembre<&Etab::CP>}, {{"VILLE", C, 30}, TexteMembre<&Etab::Ville>},
        {{"ACA", C, 30}, TexteMembre<&Etab::Academie>}, {{"DEP", C, 40}, TexteMembre<&Etab::Departement>},
        {{"SEC", C, 20}, TexteMembre<&Etab::TelSecretariat>}, {{"SCO", C, 20}, TexteMembre<&Etab::TelScolarite>},
        {{"FAX", C, 20}, TexteMembre<&Etab::Fax>},
    }}};

// One record a slot of the day, slot 0 first; slot k carries sequence k while the grid has that many.
void EcrireLibellesHeures(TFichierDBase& fichier)
{
    const TypeInfosBase& infos = InfosBase();
    // A negative count is treated as zero and gives a file without records.
    const int32_t places = std::max(infos.NombrePlacesParJour, 0);
    // The smaller of the sequence list and the hours per day, and 0 when there is no list. The
    // hours are raised to at least 0 before the cast, because a negative number would turn into a
    // huge unsigned one.
    const size_t sequences =
        infos.Sequences ? std::min(infos.Sequences->size(), size_t(std::max(infos.NombreHeuresParJour, 0))) : 0;
    int32_t compteur = 0;
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            if (compteur >= places)
                return true;
            // The counter moves on here, before the fields are written, so k is the slot of this
            // record and the next call takes the following one.
            const int32_t k = compteur++;
            // The same four fields are written for the start and for the end of the slot; each
            // tuple gives the kind of time and the names of its fields.
            for (const auto& [genre, texte, heure, ecran, impr] :
                 {std::tuple{GenreHoraireDebut, "STRHEURDEB", "HEUREDEB", "ECRANDEB", "IMPRDEB"},
                  std::tuple{GenreHoraireFin, "STRHEURFIN", "HEUREFIN", "ECRANFIN", "IMPRFIN"}}) {
                Chaine(f, texte, TexteHoraire(genre, k));
                // A time of day through the date writer: the scale's day 0 after midnight, blank at midnight.
                Date(f, heure, ValeurHoraire(genre, k));
                Nombre(f, ecran, IndicateurHoraire(genre, k, IndicateurVisibleGrille) ? 1 : 0);
                Nombre(f, impr, IndicateurHoraire(genre, k, IndicateurVisibleImpression) ? 1 : 0);
            }
            // With 20 slots and 10 sequences, records 0 to 9 carry a label and its two visibility
            // flags, while records 10 to 19 get a single space and zeros.
            if (size_t(k) < sequences) {
                const TypeSequence& s = (*infos.Sequences)[size_t(k)];
                Chaine(f, "NOMSEQ", s.Libelle);
                Nombre(f, "ECRANSEQ", s.VisibleGrille ? 1 : 0);
                Nombre(f, "IMPRSEQ", s.VisibleImpression ? 1 : 0);
            } else {
                Chaine(f, "NOMSEQ", " ");
                Nombre(f, "ECRANSEQ", 0);
                Nombre(f, "IMPRSEQ", 0);
            }
            Nombre(f, "AFFICHSEQ", infos.AvecSequences ? 1 : 0);
            return false;
        },
        nullptr);
}

// The relations without alternation, which index 3 (alternation first) puts before the others: the walk
// ends at the first relation that names one. The periods' own relations name the default alternation (the
// placeholder of empty code), which counts as none.
void EcrireCalendriers(TFichierDBase& fichier)
{
    void* h = cadre::Handle(TableRelationAlternancePeriode);
    void* periodes = cadre::Handle(TablePeriode);
    void* calendriers = cadre::Handle(TableCalendrier);
    // The walk and the helpers it calls move the current record of these three tables, so each one
    // is guarded for the length of the function. The guards are optional because a table may have
    // no handle.
    std::optional<XiPositionGuard> garde, gardePeriodes, gardeCalendriers;
    if (h)
        garde.emplace(h);
    if (periodes)
        gardePeriodes.emplace(periodes);
    if (calendriers)
        gardeCalendriers.emplace(calendriers);
    constexpr int32_t index = IndexRelationAlternance;
    const uint32_t sansAlternance = IdentAlternanceParDefaut();
    // Tells whether a relation is waiting to be written. It is false from the start when the table
    // has no handle or no record, and the file is then empty.
    bool encore = h != nullptr && XiPremier(h, index);
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            if (!encore)
                return true;
            // A copy and not a pointer: the rank and count helpers below walk this same table and
            // would change the record under the handle while its fields are still needed.
            const auto r = *static_cast<const TRelationAlternancePeriodeCalendrier*>(h);
            if (r.Alternance != 0 && r.Alternance != sansAlternance)
                return true;
            const uint32_t numero = XiNumeroCourant(h);
            Nombre(f, "NCAL", r.Calendrier);
            // A missing calendar gives 0xFF, which is past the end of the list of letters and so
            // leaves NOM empty. Models 0, 1 and 2 give T, S and P.
            const uint8_t modele = cadre::SurArticle(TableCalendrier, r.Calendrier, uint8_t(0xFF), [](const void* a) {
                return static_cast<const TCalendrier*>(a)->ModeleCalendrier;
            });
            static constexpr const char* Modeles[] = {"T", "S", "P"};
            Chaine(f, "NOM", modele < std::size(Modeles) ? Modeles[modele] : "");
            Nombre(f, "ORDRE", RangPeriodeDansCalendrier(r.Calendrier, r.Periode));
            Nombre(f, "NP", NombrePeriodesCalendrier(r.Calendrier));
            // A period that no longer exists counts as an empty set of weeks, so the record is
            // still written.
            const TypeDomaineHebdomadaire semaines =
                cadre::SurArticle(TablePeriode, r.Periode, TypeDomaineHebdomadaire::Vide(),
                                  [](const void* a) { return static_cast<const TPeriode*>(a)->DomainePeriode; });
            Semaines52(f, "DOM", semaines);
            // The period's rank and count walk the relations: go on from the one written.
            if (XiNumeroCourant(h) != numero && !XiLireArticle(h, numero))
                return false;
            // Moves on after the record is complete, so the next call finds either a relation to
            // write or the end of the table.
            encore = XiSuivant(h, index);
            return false;
        },
        nullptr);
}

// Four fixed fields, then DOM1 to DOM52, 56 in all. The prefix is the one EcrireCalendriers passes
// to Semaines52, and the names are kept by NomDeChampExport because the layout holds pointers to
// them.
std::vector<TDescriptionChampDBase> DispositionCalendriers()
{
    std::vector<TDescriptionChampDBase> champs = {{"NCAL", N, 6}, {"NOM", C, 1}, {"ORDRE", N, 6}, {"NP", N, 6}};
    for (int32_t s = 1; s <= 52; ++s)
        champs.push_back({NomDeChampExport("DOM" + std::to_string(s)), N, 3});
    return champs;
}

// The members in the template list pair with the text fields in order: the long label goes to
// LIBL, the short one to LIBC and the code to CODEGEP. Swapping two on one side alone would swap
// their contents in the file.
constexpr auto DbfRegime = RangEtTextes<&TRegime::LibelleLong, &TRegime::LibelleCourt, &TRegime::CodeGEP>(
    TableRegime, "NREG", {{{"LIBL", C, 40}, {"LIBC", C, 10}, {"CODEGEP", C, 2}}});
constexpr auto DbfRegimeSortie = RangEtTextes<&TRegimeSortie::Code, &TRegimeSortie::Description>(
    TableRegimeSortie, "NREG", {{{"CODE", C, 3}, {"DESC", C, 255}}});

// The table is constexpr, so an entry whose layout is built at run time has an empty layout and a
// function as its fourth member. The student and calendar files are in that case.
constexpr TFichierExportDBase DbfFichiersPrevisionEtEleves[] = {
    FichierDeTable<DbfMEF>("VOK_MEF.DBF"),
    FichierDeTable<DbfRelationClasseMEF>("VOK_RELATIONCLASSEMEF.DBF"),
    FichierDeTable<DbfRelationMatiereMEF>("VOK_RELATIONMATIEREMEF.DBF"),
    {"VOK_SERVICEPREV.DBF", DbfServicePrev, EcrireServicesPrevisionnels},
    FichierDeTable<DbfLieu>("VOK_LIEU.DBF"),
    FichierDeTable<DbfPays>("VOK_PAYS.DBF"),
    FichierDeTable<DbfResponsablesEleve>("VOK_RESPONSABLESELEVE.DBF"),
    {"VOK_RESPONSABLE.DBF", DbfResponsable, EcrireResponsablesExport},
    {"VOK_ELEVE.DBF", {}, EcrireEleves, DispositionEleves},
    FichierDeTable<DbfMatiereEleve>("VOK_MATIEREELEVE.DBF"),
    // The service repartition's own files, written by the unit that keeps its tables.
    {"VOK_SERVICEREPART.DBF", DbfServiceRepart, EcrireParCrochetDBase<&CrochetsExportDBase::EcrireServicesRepartition>},
    {"VOK_RELATIONSERVICEREPARTCOURS.DBF", DbfRelationServiceRepartCours,
     EcrireParCrochetDBase<&CrochetsExportDBase::EcrireRelationsServiceRepartCours>},
    {"VOK_RELATIONSERVICEREPARTCLASSE.DBF", DbfRelationServiceRepartClasse,
     EcrireParCrochetDBase<&CrochetsExportDBase::EcrireRelationsServiceRepartClasse>},
    FichierDeTable<DbfRelationCoursServicePrev>("VOK_RELATIONCOURSSERVICEPREV.DBF"),
    {"VOK_CONSTANTE.DBF", DbfConstante, EcrireConstantes},
    FichierDeTable<DbfEtab>("VOK_ETAB.DBF"),
    {"VOK_LIBELLEHEURE.DBF", DbfLibelleHeure, EcrireLibellesHeures},
    {"VOK_CALENDRIER.DBF", {}, EcrireCalendriers, DispositionCalendriers},
    FichierDeTable<DbfRegime>("VOK_REGIME.DBF"),
    FichierDeTable<DbfRegimeSortie>("VOK_REGIMESORTIE.DBF"),
};

} // namespace

// A binary search, which needs the list sorted by student with one entry for each;
// CalculerGroupesDesEleves builds it so. A student without groups gets a shared empty list. The
// reference lasts as long as the object and its list are left unchanged.
const std::vector<uint32_t>& TGroupesDesEleves::DeLEleve(uint32_t eleve) const
{
    static const std::vector<uint32_t> aucun;
    const auto i = std::lower_bound(Groupes.begin(), Groupes.end(), eleve,
                                    [](const auto& g, uint32_t e) { return g.first < e; });
    return i != Groupes.end() && i->first == eleve ? i->second : aucun;
}

// Joins two tables in memory: first which groups contain a component, then which students belong
// to that component. Each table is walked once, which avoids a search through the group components
// for every student.
TGroupesDesEleves CalculerGroupesDesEleves()
{
    TGroupesDesEleves resultat;
    // The groups of each component (genre, record), from one walk of the group components.
    std::unordered_map<uint64_t, std::vector<uint32_t>> groupesDe;
    // The genre takes the upper 32 bits and the record number the lower 32, so records with the
    // same number but different genres stay apart: genre 2 and record 5 give 2 x 4294967296 + 5 =
    // 8589934597.
    const auto cle = [](uint8_t genre, uint32_t ressource) { return (uint64_t(genre) << 32) | ressource; };
    cadre::Parcourir(TableRelationGroupeComposante, 0, [&] {
        const auto* r = cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
        // Relations with no group, or with a group that has been removed, are dropped here, so
        // they take no column in the student file.
        const uint32_t groupe = r->Groupe;
        if (groupe != 0 && cadre::Existe(groupes::TableGroupe, groupe))
            groupesDe[cle(r->GenreComposante, r->Composante)].push_back(groupe);
        return false;
    });
    // Then one walk of the students' class and part memberships.
    std::unordered_map<uint32_t, std::vector<uint32_t>> parEleve;
    // Without any usable group component no membership can lead to a group, so the second walk is
    // skipped. The result then has no student but still the minimum number of columns.
    if (!groupesDe.empty())
        cadre::Parcourir(TableRelationRessourceEleve, 0, [&] {
            const auto* r = cadre::Article<TRelationRessourceEleve>(TableRelationRessourceEleve);
            const auto g = groupesDe.find(cle(r->GenreRessource, r->Ressource));
            const uint32_t eleve = r->Eleve;
            if (g != groupesDe.end() && eleve != 0) {
                std::vector<uint32_t>& l = parEleve[eleve];
                // The groups are appended without a check for repeats: a student who reaches the
                // same group through two components has it twice until the clean-up below.
                l.insert(l.end(), g->second.begin(), g->second.end());
            }
            return false;
        });
    uint64_t plus = 0;
    resultat.Groupes.reserve(parEleve.size());
    for (auto& [eleve, groupes] : parEleve) {
        // Sorting puts equal numbers side by side, as std::unique needs: 7, 3, 7 becomes 3, 7, 7
        // and then 3, 7. The groups of a student therefore fill the IG columns in the order of
        // their numbers.
        std::sort(groupes.begin(), groupes.end());
        groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
        // The largest count is taken after the repeats are gone and before the list is moved away,
        // since a moved list can no longer be measured.
        plus = std::max<uint64_t>(plus, groupes.size());
        resultat.Groupes.emplace_back(eleve, std::move(groupes));
    }
    // An unordered map gives its entries in no fixed order, and DeLEleve can only search a sorted
    // list.
    std::sort(resultat.Groupes.begin(), resultat.Groupes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The student with the most groups sets the number of columns, never fewer than 20: a maximum
    // of 3 gives 20, a maximum of 24 gives 24. The upper bound keeps the value within 32 bits.
    resultat.NombreColonnes = uint32_t(std::clamp<uint64_t>(plus, 20, 99999999));
    return resultat;
}

// Reads at most the first five characters as a whole number, sign included: 1234567 gives 12345
// and -12345 gives -1234. An empty text, a sign alone or any other character among those five
// gives 0.
int32_t NumeroEtablissementEleve(std::string_view numero)
{
    // A text shorter than five characters is taken whole. The limit also means that the value
    // stays within 99999, so the multiplication below cannot overflow.
    std::string_view chiffres = numero.substr(0, 5);
    const bool negatif = !chiffres.empty() && chiffres[0] == '-';
    if (!chiffres.empty() && (chiffres[0] == '-' || chiffres[0] == '+'))
        chiffres.remove_prefix(1);
    if (chiffres.empty())
        return 0;
    int32_t valeur = 0;
    for (const char c : chiffres) {
        // One wrong character cancels the whole number and not just the rest of it: 12A4 gives 0,
        // not 12. A leading space has the same effect.
        if (c < '0' || c > '9')
            return 0;
        valeur = valeur * 10 + (c - '0');
    }
    return negatif ? -valeur : valeur;
}

// A view of the constant table above, valid for the life of the program.
std::span<const TFichierExportDBase> FichiersDBasePrevisionEtEleves() { return DbfFichiersPrevisionEtEleves; }

} // namespace exportdbase
