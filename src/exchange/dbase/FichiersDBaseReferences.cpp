/*
 * Describes the reference tables of the DBase export as column layouts paired with writers, and
 * publishes them as one list. Most tables are pure data: a compile-time description gives the
 * source table, the walk index, an optional row predicate and one rule per column, and
 * FichierDeTable turns it into an entry. Weeks and teachers have writers of their own, and two
 * layouts go out without records. References between files are ranks in an index, so a rank asked
 * for here must use the index that the target file is walked by. When an establishment filter is
 * active, PreparerFichiersDBaseReferences has to run before the teachers are written, because it
 * fills the shared list that their predicate searches.
 */
#include "exchange/dbase/FichiersDBaseReferences.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace exportdbase {
namespace {

using namespace lettres;

// The name and address blocks are shared column groups, filled in EcrireProfesseurs and
// EcrireInfosProfesseur by the matching TextesNomPrenomAbreviation and TextesAdresse. The postal
// code column's name is passed on both sides, so a change here must be repeated in
// EcrireInfosProfesseur, in its blank branch as well.
constexpr auto DbfProfesseur = JoindreChampsDBase(
    ChampsDBase({{"IDENT", N, 6}, {"CIVILITE", N, 6}}), ChampsDBaseNomPrenomAbreviation,
    ChampsDBase({{"QUOTITE", N, 6},    {"AHE", N, 6},        {"NUMIND", C, 10},   {"DISCIPLINE", N, 6},
                 {"MH", N, 10},        {"MHM", N, 10},       {"MHS", N, 10},      {"JLG", N, 2},
                 {"DJLG", N, 2},       {"STATUT", C, 12},    {"INFOSPROF", C, 40}, {"HSMAX", N, 10},
                 {"NBOCCUR", N, 5},    {"DJABS", N, 2},      {"REMPLACANT", N, 1}, {"DECHARGE", N, 6},
                 {"EMAIL", C, 60},     {"DATENAIS", D, 8},   {"LIEUNAIS", C, 30}, {"ACCEPTESMS", N, 1},
                 {"JEUNEFILLE", C, 30}}),
    ChampsDBaseAdresse("CODEPOSTAL"),
    ChampsDBase({{"NUMEROTEL1", C, 20}, {"NUMEROTEL2", C, 20}, {"NUMINSEE", C, 13}}));
// Serves only to declare the columns, as its entry in the list below is paired with
// EcrireSansArticle.
constexpr TDescriptionChampDBase DbfRelationRessource[] = {{"IDENT", N, 6},      {"RESSOURCE1", N, 6},
                                                           {"GENRE1", C, 15},    {"RESSOURCE2", N, 6},
                                                           {"GENRE2", C, 15},    {"PARTITION", N, 6}};
constexpr TDescriptionChampDBase DbfPresident[] = {{"IDENT", N, 6}, {"CIVILITE", N, 6}, {"NOM", C, 30}};

// The head count of the current record of a resource table, a room's capacity.
uint32_t EffectifCourant(uint8_t genre, const cadre::Table& table)
{
    // The genre must suit the table passed, since the record number alone does not tell which
    // table it belongs to. The callers below use 1 for groups, 2 for classes, 3 for parts of a
    // class and 4 for rooms.
    return EffectifRessource(genre, XiNumeroCourant(cadre::Handle(table)));
}

// ---- Files of one table: a row a field, the rank in the walk index first ----

constexpr TTableDBase<TMatiere, 5> DbfMatiere{&TableMatiere, 3, nullptr, {{
    {{"IDENT", N, 6}}, {{"CODE", C, 6}, TexteMembre<&TMatiere::Code>},
    {{"LIBELLE", C, 30}, TexteMembre<&TMatiere::Libelle>},
    {{"MH", N, 10}, [](const TMatiere& m) -> V { return PasEnMinutes(m.MaxHeures); }},
    {{"COULEUR", N, 10}, [](const TMatiere& m) -> V { return int32_t(m.CouleurMatiere); }},
}}};
// The CIVILITE column of the teacher file holds a rank in index 3 of this table, to be matched
// with IDENT here.
constexpr auto DbfCivilite = RangEtTextes<&TCivilite::Libelle>(TableCivilite, "IDENT", {{{"NOM", C, 5}}});
// The towns and countries are named by their Ident, not their rank.
constexpr TTableDBase<TVille, 2> DbfVille{&TableVille, 3, nullptr, {{
    {{"IDENT", N, 6}, NombreMembre<&TVille::Ident>}, {{"LIBELLE", C, 30}, TexteMembre<&TVille::Libelle>},
}}};
// Members and columns pair up by position, not by name: Nom fills CODE and Libelle fills LIBELLE.
// Reordering one list without the other would swap the texts.
constexpr auto DbfDiscipline = RangEtTextes<&TDiscipline::Nom, &TDiscipline::Libelle>(
    TableDiscipline, "IDENT", {{{"CODE", C, 8}, {"LIBELLE", C, 15}}});
// Here the site's Nom goes out under the column LIBELLE; the room file refers to a site by its
// rank.
constexpr auto DbfSite = RangEtTextes<&TSite::Nom>(TableSite, "IDENT", {{{"LIBELLE", C, 30}}});
// Walked by index 4, unlike most tables here, so IDENT follows that order. The three values are
// rounded to whole numbers, halves away from zero: 1.25 is written as 1 and 1.5 as 2.
constexpr TTableDBase<TPonderation, 4> DbfPonderation{&TablePonderation, 4, nullptr, {{
    {{"IDENT", N, 6}}, {{"NUMERATEUR", N, 17}, [](const TPonderation& p) -> V { return std::round(p.Numerateur); }},
    {{"DENOMINAT", N, 17}, [](const TPonderation& p) -> V { return std::round(p.Denominateur); }},
    {{"VALEUR", N, 17}, [](const TPonderation& p) -> V { return std::round(p.Coefficient); }},
}}};
constexpr TTableDBase<TAlternance, 3> DbfAlternance{&TableAlternance, 3, nullptr, {{
    {{"IDENT", N, 6}}, {{"CODE", C, 3}, TexteMembre<&TAlternance::Code>},
    {{"NUMERATEUR", N, 2}, NombreMembre<&TAlternance::Numerateur>},
}}};
// There is no table behind these rows, so the layout stands alone and EcrirePeriodes produces the
// records by counting.
constexpr TDescriptionChampDBase DbfPeriode[] = {{"IDENT", N, 6}, {"PERIODE", C, 1}};
constexpr auto DbfModalite = RangEtTextes<&TModalite::Code, &TModalite::Libelle>(
    TableModalite, "IDENT", {{{"CODE", C, 2}, {"LIBELLE", C, 15}}});
constexpr auto DbfNiveau = RangEtTextes<&TNiveau::Libelle>(TableNiveau, "IDENT", {{{"LIBELLE", C, 10}}});
constexpr auto DbfLibelleCours =
    RangEtTextes<&TLibelleCours::Libelle>(TableLibelleCours, "IDENT", {{{"LIBELLE", C, 32}}});
// The predicate works on the current group and decides by its classes, not by an establishment
// read from the group itself.
constexpr TTableDBase<groupes::TGroupe, 4> DbfGroupe{
    &groupes::TableGroupe, 3, [] { return groupes::GroupeCourantAClasseDEtablissement(EtablissementExporte()); }, {{
    {{"IDENT", N, 6}}, {{"NOM", C, 16}, TexteMembre<&groupes::TGroupe::Nom>},
    {{"EFFECTIF", N, 4}, [](const groupes::TGroupe&) -> V { return EffectifCourant(1, groupes::TableGroupe); }},
    {{"NIVEAU", N, 6}, [](const groupes::TGroupe& g) -> V { return RangExport(TableNiveau, 3, g.Niveau); }},
}}};
// A class carries its own establishment, so the predicate compares it directly. Level and head
// teachers are written as ranks, while NCAL takes the stored calendar value as it is. The three
// hour limits are held in grid steps and converted to minutes.
constexpr TTableDBase<TClasse, 12> DbfClasse{
    &TableClasse, 3, [] { return cadre::Article<TClasse>(TableClasse)->Etablissement == EtablissementExporte(); }, {{
    {{"IDENT", N, 6}}, {{"NOM", C, 16}, TexteMembre<&TClasse::Nom>},
    {{"EFFECTIF", N, 3}, [](const TClasse&) -> V { return EffectifCourant(2, TableClasse); }},
    {{"NIVEAUCP", N, 2}, [](const TClasse& c) -> V { return RangExport(TableNiveau, 3, c.Niveau); }},
    {{"PPRINCIP1", N, 6}, [](const TClasse& c) -> V { return RangExportRessource(0, c.ProfPrincipal); }},
    {{"PPRINCIP2", N, 6}, [](const TClasse& c) -> V { return RangExportRessource(0, c.ProfPrincipal2); }},
    {{"MH", N, 10}, [](const TClasse& c) -> V { return PasEnMinutes(int32_t(c.MaxHeuresParJour)); }},
    {{"MHM", N, 10}, [](const TClasse& c) -> V { return PasEnMinutes(int32_t(c.MaxHeuresMatin)); }},
    {{"MHS", N, 10}, [](const TClasse& c) -> V { return PasEnMinutes(int32_t(c.MaxHeuresApresMidi)); }},
    {{"INFOS", C, 40}, TexteMembre<&TClasse::Infos>}, {{"NCAL", N, 6}, NombreMembre<&TClasse::Calendrier>},
    {{"NRNE", C, 8}, [](const TClasse& c) -> V {
         // A class with no establishment, or with one whose record no longer exists, gets an empty
         // NRNE; the test comes first so that the read below only deals with an existing record.
         if (c.Etablissement == 0 || !cadre::Existe(TableEtablissement, c.Etablissement))
             return std::string();
         // The text is read straight from the stored record by offset and size, which leaves the
         // current establishment record out of it. Both figures come from the member itself, so
         // they follow a change in the structure.
         return cadre::Texte(TableEtablissement, c.Etablissement, offsetof(TEtablissement, NumeroRNE),
                             sizeof(TEtablissement::NumeroRNE));
     }},
}}};
// A partition has no establishment of its own and is kept or dropped with its class.
constexpr TTableDBase<TPartition, 3> DbfPartition{
    &TablePartition, 3, [] { return ClasseExportee(cadre::Article<TPartition>(TablePartition)->Classe); }, {{
    {{"IDENT", N, 6}}, {{"NOM", C, 12}, TexteMembre<&TPartition::Nom>},
    {{"CLASSE", N, 6}, [](const TPartition& p) -> V { return RangExport(TableClasse, 3, p.Classe); }},
}}};
// A part knows only its partition, so the class is reached in two steps: part to partition, then
// partition to class. The answer is for the current part.
bool PartieExportee()
{
    const uint32_t partition = cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Partition;
    // A part with no partition, or whose partition record is gone, is left out, as no class can be
    // found for it.
    if (partition == 0 || !cadre::Existe(TablePartition, partition))
        return false;
    // Reads the class from the partition record by number; 0 is the fallback value handed to
    // SurArticle.
    const uint32_t classe = cadre::SurArticle(TablePartition, partition, uint32_t(0), [](const void* a) {
        return static_cast<const TPartition*>(a)->Classe;
    });
    return ClasseExportee(classe);
}
// PARTITION is the rank in index 3, the index DbfPartition is walked by, so it matches IDENT in
// that file.
constexpr TTableDBase<TPartieDeClasse, 5> DbfPartie{&TablePartieDeClasse, 3, PartieExportee, {{
    {{"IDENT", N, 6}}, {{"NOM", C, 16}, TexteMembre<&TPartieDeClasse::Nom>},
    {{"EFFECTIF", N, 3}, [](const TPartieDeClasse&) -> V { return EffectifCourant(3, TablePartieDeClasse); }},
    {{"HENS", N, 1}, NombreMembre<&TPartieDeClasse::HorsEnseignement>},
    {{"PARTITION", N, 6}, [](const TPartieDeClasse& p) -> V { return RangExport(TablePartition, 3, p.Partition); }},
}}};
// Rooms have no row predicate. CAPACITE uses the same helper as the head counts, with genre 4.
constexpr TTableDBase<TSalle, 6> DbfSalle{&TableSalle, 3, nullptr, {{
    {{"IDENT", N, 6}}, {{"NOM", C, 15}, TexteMembre<&TSalle::Nom>},
    {{"CAPACITE", N, 3}, [](const TSalle&) -> V { return EffectifCourant(4, TableSalle); }},
    {{"SITE", N, 6}, [](const TSalle& s) -> V { return RangExport(TableSite, 3, s.Site); }},
    {{"NBOCCUR", N, 5}, NombreMembre<&TSalle::NombreDOccurences>}, {{"INFOS", C, 40}, TexteMembre<&TSalle::Infos>},
}}};
// Each row ties a class to two subjects and a kind of incompatibility, which goes out as text and
// not as its stored code.
constexpr TTableDBase<TContrainteMatiereClasse, 5> DbfCntMatiereClasse{
    &TableContrainteMatiereClasse, 3,
    [] {
        const uint32_t classe = cadre::Article<TContrainteMatiereClasse>(TableContrainteMatiereClasse)->Classe;
        // A constraint without a class is refused here, before ClasseExportee is asked.
        return classe != 0 && ClasseExportee(classe);
    },
    {{
        {{"IDENT", N, 6}},
        {{"CLASSE", N, 6}, [](const TContrainteMatiereClasse& c) -> V { return RangExportRessource(2, c.Classe); }},
        {{"MATIERE1", N, 6}, [](const TContrainteMatiereClasse& c) -> V { return RangExport(TableMatiere, 3, c.Matiere1); }},
        {{"MATIERE2", N, 6}, [](const TContrainteMatiereClasse& c) -> V { return RangExport(TableMatiere, 3, c.Matiere2); }},
        {{"INCOMP", C, 15}, [](const TContrainteMatiereClasse& c) -> V { return TexteIncompatibiliteExport(c.Incompatibilite); }},
    }}};
// Teachers are referred to through RangExportRessource with genre 0, subjects through their table
// and index. PRINCIP is written as a number.
constexpr TTableDBase<TRelationProfMatiere, 4> DbfRelationProfMatiere{&TableRelationProfMatiere, 3, nullptr, {{
    {{"IDENT", N, 6}},
    {{"PROFESSEUR", N, 6}, [](const TRelationProfMatiere& r) -> V { return RangExportRessource(0, r.Professeur); }},
    {{"MATIERE", N, 6}, [](const TRelationProfMatiere& r) -> V { return RangExport(TableMatiere, 3, r.Matiere); }},
    {{"PRINCIP", N, 1}, [](const TRelationProfMatiere& r) -> V { return int8_t(r.MatierePrincipale); }},
}}};
// The walk uses index 5, so IDENT counts in that order; the level's rank still comes from index 3
// of its own table.
constexpr TTableDBase<TRelationProfNiveau, 3> DbfRelationProfNiveau{&TableRelationProfNiveau, 5, nullptr, {{
    {{"IDENT", N, 6}},
    {{"PROFESSEUR", N, 6}, [](const TRelationProfNiveau& r) -> V { return RangExportRessource(0, r.Professeur); }},
    {{"NIVEAU", N, 6}, [](const TRelationProfNiveau& r) -> V { return RangExport(TableNiveau, 3, r.Niveau); }},
}}};
// Both columns refer to teachers, hence genre 0 twice.
constexpr TTableDBase<TRelationProfsIncompatibles, 3> DbfProfIncompatible{
    &TableRelationProfsIncompatibles, 3, nullptr, {{
    {{"IDENT", N, 6}},
    {{"PROF1", N, 6}, [](const TRelationProfsIncompatibles& r) -> V { return RangExportRessource(0, r.Professeur1); }},
    {{"PROF2", N, 6}, [](const TRelationProfsIncompatibles& r) -> V { return RangExportRessource(0, r.Professeur2); }},
}}};

// The teachers of a course of the exported establishment, sorted; built once per export with the filter on.
std::vector<uint32_t>& ProfesseursDeLEtablissement()
{
    // One list for the whole program, filled by PreparerFichiersDBaseReferences and searched by
    // EcrireProfesseurs. It outlives an export, which is why the preparation starts by clearing
    // it.
    static std::vector<uint32_t> professeurs;
    return professeurs;
}

// The 52 weeks, each A when it is one of the base's A weeks.
void EcrirePeriodes(TFichierDBase& fichier)
{
    const TypeDomaineHebdomadaire a = InfosBase().SemainesQ1;
    // Starts at 0 because the row callback increments before use, so the first record is week 1.
    int32_t semaine = 0;
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            // Returning true ends the file and false asks for another row. Calls 1 to 52 each
            // write a week; the 53rd makes the counter 53 and stops before writing anything.
            if (++semaine > 52)
                return true;
            Nombre(f, "IDENT", semaine);
            Chaine(f, "PERIODE", a.Contient(semaine) ? "A" : "B");
            return false;
        },
        nullptr);
}

// Fills the teacher columns that come from the separate information table. Both paths write the
// same kind of columns, so a teacher without such a record still gets blanks and zeros in them.
void EcrireInfosProfesseur(TFichierDBase& f, uint32_t professeur)
{
    void* infos = cadre::Handle(TableInfosProfesseur);
    std::unique_ptr<XiPositionGuard> garde;
    // The search below moves the table's current record, so the guard is taken before it. Holding
    // it in a unique_ptr lets it be skipped for a null handle and still last until either return.
    if (infos)
        garde = std::make_unique<XiPositionGuard>(infos);
    // The null test must stay first, as it keeps the search from running without a table.
    if (!infos || !ChercherInfosProfesseurDeProfesseur(professeur)) {
        for (const char* champ : {"JEUNEFILLE", "ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOSTAL",
                                  "NUMEROTEL1", "NUMEROTEL2"})
            Chaine(f, champ, " ");
        Nombre(f, "IVILLE", 0);
        Nombre(f, "IPAYS", 0);
        return;
    }
    // The handle doubles as the buffer of the current record, so after a successful search it
    // points to this teacher's information.
    const auto* i = static_cast<const TInfosProfesseur*>(infos);
    Chaine(f, "JEUNEFILLE", Texte(i->NomJeuneFille));
    Textes(f, i, TextesAdresse<TInfosProfesseur>("CODEPOSTAL"));
    VilleEtPays(f, i->Ville, i->Pays);
    Chaine(f, "NUMEROTEL1", Texte(i->NumeroTel1));
    Chaine(f, "NUMEROTEL2", Texte(i->NumeroTel2));
}

// Written by hand because a row draws on several sources: the teacher record, helpers that compute
// from the current record, and the information table.
void EcrireProfesseurs(TFichierDBase& fichier)
{
    const auto filtre = [] {
        const std::vector<uint32_t>& l = ProfesseursDeLEtablissement();
        // Needs the list sorted, which the preparation guarantees. With the filter off the list is
        // empty and this test would refuse every teacher, so it has a meaning only while the
        // filter is active.
        return std::binary_search(l.begin(), l.end(), XiNumeroCourant(cadre::Handle(TableProfesseur)));
    };
    EcrireTableDeLEtablissement(fichier, TableProfesseur, 3, filtre, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        // Taken from the current record and kept, as the information record is looked up by this
        // number.
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        RangCourant(f, TableProfesseur, 3);
        Nombre(f, "CIVILITE", RangExport(TableCivilite, 3, p->Civilite));
        Textes(f, p, TextesNomPrenomAbreviation<TProfesseur>());
        // Service durations (QUOTITE, AHE, HSMAX, DECHARGE) go through MinutesDeDuree, whereas the
        // daily limits MH, MHM and MHS are counts of grid steps and go through PasEnMinutes. The
        // two conversions are not interchangeable.
        Nombre(f, "QUOTITE", MinutesDeDuree(p->QuotiteService));
        Nombre(f, "AHE", MinutesDeDuree(p->AHE));
        Chaine(f, "NUMIND", Texte(p->NumeroIndividu));
        Nombre(f, "DISCIPLINE", RangExport(TableDiscipline, 3, p->Discipline));
        Nombre(f, "MH", PasEnMinutes(int32_t(p->MaxHeuresParJour)));
        Nombre(f, "MHM", PasEnMinutes(int32_t(p->MaxHeuresMatin)));
        Nombre(f, "MHS", PasEnMinutes(int32_t(p->MaxHeuresApresMidi)));
        Nombre(f, "JLG", p->JoursLibresGarantis);
        Nombre(f, "DJLG", p->DemiJoursLibresGarantis);
        // Takes no argument and relies on the teacher table still standing on this row, so nothing
        // before it in the callback may move that table.
        Chaine(f, "STATUT", LibelleStatutProfesseurCourant());
        Chaine(f, "INFOSPROF", Texte(p->Infos));
        Nombre(f, "HSMAX", MinutesDeDuree(p->MaxHeuresServices));
        Nombre(f, "NBOCCUR", p->NombreDOccurences);
        // Computed from the absences, brought up to date first.
        Nombre(f, "DJABS", DemiJourneesAbsenceProfesseurCourant());
        Nombre(f, "REMPLACANT", p->RemplacantPotentiel ? 1 : 0);
        Nombre(f, "DECHARGE", MinutesDeDuree(p->Decharge));
        Chaine(f, "EMAIL", Texte(p->EMail));
        Date(f, "DATENAIS", p->DateNaissance);
        Chaine(f, "LIEUNAIS", Texte(p->LieuNaissance));
        Nombre(f, "ACCEPTESMS", p->AccepteSMS);
        EcrireInfosProfesseur(f, professeur);
        Chaine(f, "NUMINSEE", Texte(p->NumeroInsee));
    });
}

// The base keeps no resource relations of their own any longer (older ones were read into the group
// components and linked parts): the file has its fields and no record.
void EcrireSansArticle(TFichierDBase& fichier)
{
    // The row callback returns true on its first call, which ends the walk before any record is
    // written.
    DBaseEcrireFichier(fichier, nullptr, [](TFichierDBase&) { return true; }, nullptr);
}

// Each entry joins a file name, a layout and a writer. FichierDeTable takes its description as a
// template argument, so those descriptions must remain constant expressions; the others name their
// layout and writer separately.
constexpr TFichierExportDBase DbfFichiersReferences[] = {
    FichierDeTable<DbfMatiere>("VOK_MATIERE.DBF"),
    FichierDeTable<DbfCivilite>("VOK_CIVILITE.DBF"),
    FichierDeTable<DbfVille>("VOK_VILLE.DBF"),
    FichierDeTable<DbfDiscipline>("VOK_DISCIPLINE.DBF"),
    FichierDeTable<DbfSite>("VOK_SITE.DBF"),
    FichierDeTable<DbfPonderation>("VOK_PONDERATION.DBF"),
    FichierDeTable<DbfAlternance>("VOK_ALTERNANCE.DBF"),
    {"VOK_PERIODE.DBF", DbfPeriode, EcrirePeriodes},
    FichierDeTable<DbfModalite>("VOK_MODALITE.DBF"),
    FichierDeTable<DbfNiveau>("VOK_NIVEAU.DBF"),
    FichierDeTable<DbfLibelleCours>("VOK_LIBELLECOURS.DBF"),
    {"VOK_PROFESSEUR.DBF", DbfProfesseur, EcrireProfesseurs},
    FichierDeTable<DbfGroupe>("VOK_GROUPE.DBF"),
    FichierDeTable<DbfClasse>("VOK_CLASSE.DBF"),
    FichierDeTable<DbfPartition>("VOK_PARTITION.DBF"),
    FichierDeTable<DbfPartie>("VOK_PARTIE.DBF"),
    FichierDeTable<DbfSalle>("VOK_SALLE.DBF"),
    FichierDeTable<DbfCntMatiereClasse>("VOK_CNTMATIERECLASSE.DBF"),
    {"VOK_RELATIONRESSOURCE.DBF", DbfRelationRessource, EcrireSansArticle},
    FichierDeTable<DbfRelationProfMatiere>("VOK_RELATIONPROFMATIERE.DBF"),
    FichierDeTable<DbfRelationProfNiveau>("VOK_RELATIONPROFNIVEAU.DBF"),
    FichierDeTable<DbfProfIncompatible>("VOK_PROFINCOMPATIBLE.DBF"),
    // The council tables are not kept by this base yet.
    {"VOK_PRESIDENT.DBF", DbfPresident, EcrireSansArticle},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const TFichierExportDBase> FichiersDBaseReferences() { return DbfFichiersReferences; }

// Gives other source files access to the writer above, which is local to this one.
void EcrireFichierSansArticle(TFichierDBase& fichier) { EcrireSansArticle(fichier); }

// Collects the teachers who have at least one course in the exported establishment. Call it before
// the teacher file is written, and again for each export, since the list depends on the filter and
// on the courses of the moment.
void PreparerFichiersDBaseReferences()
{
    std::vector<uint32_t>& professeurs = ProfesseursDeLEtablissement();
    // Cleared before the early returns, so that teachers from an earlier export cannot remain when
    // the filter is off or a table is unavailable.
    professeurs.clear();
    if (!FiltreActif())
        return;
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    TCours* c = TableCoursCourante();
    if (!r || !c)
        return;
    // The walk moves the relation table and the lookups move the course table, so both positions
    // are guarded until the function returns.
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(c);
    for (bool encore = XiPremier(r, 0); encore; encore = XiSuivant(r, 0)) {
        // Genre 0 marks a teacher. It is tested first so that courses are read only for teacher
        // relations, and the read must succeed because the test below works on the current course.
        // A relation whose course cannot be read is skipped.
        if (r->GenreRessource != 0 || !XiLireArticle(c, r->Cours))
            continue;
        if (CoursCourantDEtablissement(EtablissementExporte()))
            professeurs.push_back(r->Ressource);
    }
    // A teacher is added once per matching relation, so duplicates are normal. Sorting comes first
    // because unique removes only neighbouring equals: 7, 3, 7 becomes 3, 7, 7 and then 3, 7. The
    // binary search in EcrireProfesseurs depends on the same order.
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
}

} // namespace exportdbase
