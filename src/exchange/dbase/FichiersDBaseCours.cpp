/*
 * Holds the layouts of the timetable files of the DBase export and fills the ones for courses,
 * course resources, precisions and public holidays. FichiersDBaseCours pairs each file name with a
 * layout and a writer. The writers filled here go through EcrireTable, which takes an index, a
 * filter on the current record and a function that turns that same record into one output record.
 * Files refer to each other by a record's rank in an index, so two places that name the same
 * record must use the same index. Council files go to EcrireFichierSansArticle; absences,
 * cancellations and substitutions go to the hooks of CrochetsExportDBase.
 */
#include "exchange/dbase/FichiersDBaseCours.h"
#include "model/courses/LectureCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/FichiersDBaseReferences.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/TablesSites.h"

#include <string>
#include <vector>

namespace exportdbase {
namespace {

using namespace lettres;

// The fields of a layout followed by the 52 week fields D_1 .. D_52 (N 3), kept for the program's life.
std::vector<TDescriptionChampDBase> AvecSemaines(std::initializer_list<TDescriptionChampDBase> champs)
{
    // A field description holds a bare pointer to its name, so the 52 texts live in a static
    // vector that is filled once and not changed afterwards. Growing it later could move the
    // strings and leave dangling names in layouts already built.
    static std::vector<std::string> noms = [] {
        std::vector<std::string> v;
        for (int32_t s = 1; s <= 52; ++s)
            v.push_back("D_" + std::to_string(s));
        return v;
    }();
    // The fixed fields keep their order and the weeks come last: the 25 fields of the course
    // layout become 77, the 3 of a cancellation 55.
    std::vector<TDescriptionChampDBase> v(champs);
    for (const std::string& nom : noms)
        v.push_back({nom.c_str(), N, 3});
    return v;
}

const std::vector<TDescriptionChampDBase>& DbfCours()
{
    // Built on the first call and then shared. The week names exist only at run time, so this
    // layout cannot be constexpr like the fixed ones below; the reference returned stays valid
    // until the program ends.
    static const std::vector<TDescriptionChampDBase> champs = AvecSemaines({
        {"IDENT", N, 6},       {"STATUT", C, 20},    {"ETAT", C, 10},      {"PLACEMN", N, 10},
        {"DUREEMN", N, 10},    {"PLACE", N, 10},     {"DUREE", N, 10},     {"PERIODE", C, 15},
        {"MATIERE", N, 6},     {"DISCIPLINE", N, 6}, {"MODELECT", C, 2},   {"PRESIDENT", N, 6},
        {"MODEREPART", C, 15}, {"PARENTE", C, 15},   {"COENS", N, 1},      {"COURSPERE", N, 6},
        {"ALTERNANCE", N, 6},  {"MODALITE", N, 6},   {"SITE", N, 6},       {"PONDERAT", N, 6},
        {"LIBELLE", N, 6},     {"INTERCLAS", N, 1},  {"FILSVOLAT", N, 1},  {"TRAITAF", N, 1},
        {"ID_COURS", N, 10},
    });
    return champs;
}
const std::vector<TDescriptionChampDBase>& DbfAnnulationCours()
{
    static const std::vector<TDescriptionChampDBase> champs =
        AvecSemaines({{"IDENT", N, 6}, {"COURS", N, 6}, {"CAUSE", N, 6}});
    return champs;
}
const std::vector<TDescriptionChampDBase>& DbfRelationCoursSubstitut()
{
    static const std::vector<TDescriptionChampDBase> champs =
        AvecSemaines({{"IDENT", N, 6}, {"CRSNORM", N, 6}, {"CRSSUBST", N, 6}});
    return champs;
}

// Every field name in these layouts has at most ten characters, the limit of the DBase format. The
// writers find a field by this text, so a name changed here must be changed in the matching
// Nombre, Chaine or Date call too.
constexpr TDescriptionChampDBase DbfRelationCours[] = {
    {"IDENT", N, 6},     {"RESSOURCE", N, 6},  {"GENRE", C, 15},   {"COURS", N, 6},   {"NOMGROUPE", C, 16},
    {"MATIERE", N, 6},   {"ALTERNANCE", N, 6}, {"PONDERAT", N, 6}, {"OBLIGAT", N, 1}};
// From here to DbfCoursGenantSession the layouts belong to the class councils. They are paired
// below with EcrireFichierSansArticle, so no function here fills their fields.
constexpr TDescriptionChampDBase DbfPeriodeSessionConseil[] = {{"IDENT", N, 6}, {"LIBELLE", C, 20}};
constexpr TDescriptionChampDBase DbfSessionConseil[] = {
    {"IDENT", N, 6},     {"LIBELLE", C, 20},   {"DATEDEBUT", D, 8},  {"DATEFIN", D, 8},  {"PLACEVOK", N, 10},
    {"PLACEPARH", N, 6}, {"DUREEPARJ", N, 10}, {"JDSSESSION", N, 2}, {"PLDSSESS", N, 6}, {"PERSESSCON", N, 5}};
constexpr TDescriptionChampDBase DbfConseilDeClasse[] = {
    {"IDENT", N, 6}, {"SESSION", N, 6}, {"COURS", N, 6}, {"CLOTURE", D, 8}};
constexpr TDescriptionChampDBase DbfHoraireSession[] = {
    {"IDENT", N, 6}, {"SESSION", N, 6}, {"LIBELLE", C, 6}, {"PLACEDSJ", N, 10}, {"POSPLAGE", C, 10}};
constexpr TDescriptionChampDBase DbfIndisponibiliteConseil[] = {
    {"IDENT", N, 6}, {"CONSEIL", N, 6}, {"DEBUT", N, 10}, {"FIN", N, 10}};
constexpr TDescriptionChampDBase DbfIndisponibiliteParticipant[] = {
    {"IDENT", N, 6}, {"SESSION", N, 6}, {"PARTICIP", N, 6}, {"GENRE", C, 15}, {"DEBUT", N, 10}, {"FIN", N, 10}};
constexpr TDescriptionChampDBase DbfEleveConseil[] = {
    {"IDENT", N, 6}, {"NOM", C, 30}, {"ELEVE", N, 6}, {"CLASSE", N, 6}};
constexpr TDescriptionChampDBase DbfParentDEleveConseil[] = {{"IDENT", N, 6}, {"CIVILITE", N, 6}, {"NOM", C, 30}};
constexpr TDescriptionChampDBase DbfAutreParticipantConseil[] = {
    {"IDENT", N, 6}, {"CIVILITE", N, 6}, {"NOM", C, 30}, {"FONCTION", C, 16}};
constexpr TDescriptionChampDBase DbfConvocation[] = {
    {"IDENT", N, 6}, {"CONSEIL", N, 6}, {"GENRE", C, 15}, {"CONVOQUE", N, 6}};
constexpr TDescriptionChampDBase DbfCoursGenantSession[] = {
    {"IDENT", N, 6}, {"SESSION", N, 6}, {"COURS", N, 6}, {"ESTGENANT", N, 1}};
constexpr TDescriptionChampDBase DbfPrecision[] = {{"IDENT", N, 6},      {"RELATCOURS", N, 6}, {"COURS", N, 6},
                                                   {"PROFESSEUR", N, 6}, {"RESSOURCE", N, 6},  {"GENRE", C, 15},
                                                   {"NBRESS", N, 5}};
constexpr TDescriptionChampDBase DbfJourFerie[] = {{"IDENT", N, 6}, {"DEBUT", D, 8}, {"FIN", D, 8}};
constexpr TDescriptionChampDBase DbfMotifDAbsence[] = {
    {"IDENT", N, 6}, {"MOTIF", C, 15}, {"LIBELLE", C, 25}, {"COULEUR", N, 10}};
constexpr TDescriptionChampDBase DbfAbsence[] = {{"IDENT", N, 6}, {"RESSOURCE", N, 6}, {"GENRE", C, 15},
                                                 {"MOTIF", N, 6}, {"DEBUT", N, 10},    {"FIN", N, 10}};

// The index whose order numbers the courses. IDENT in the course file is a position in it, and
// COURSPERE and COURS elsewhere are ranks in the same index; changing it in one place alone would
// make the links point at other courses.
constexpr int32_t IndexExportCours = IndexCours::Parente;

// A course of the exported establishment, the filter on (the current course).
bool CoursCourantExporte()
{
    // With the filter off the establishment is not looked at, so every course passes this test.
    if (!FiltreActif())
        return true;
    return CoursCourantDEtablissement(EtablissementExporte());
}

// Whether the course is written in the course file (it is current while tested).
bool CoursCourantDansFichier()
{
    const TCours* c = TableCoursCourante();
    // A teaching course must be in the domain or prepared; a course of another status passes that
    // part at once. The establishment test then applies to all. A prepared teaching course outside
    // the domain is thus written here, while RelationsDuCoursExportees refuses its relations.
    return (c->StatutCours != StatutCours::Enseignement || c->DansDomaine || EstCoursPrepare()) && CoursCourantExporte();
}

// Whether the relations and precisions of course n are written: the course is there, written, and not prepared.
bool RelationsDuCoursExportees(uint32_t cours)
{
    // The course is made current for the length of the test, since the helpers called inside look
    // at the current course and not at a number. The false argument is the answer when the course
    // cannot be reached.
    return SurCours(cours, false, [] {
        const TCours* c = TableCoursCourante();
        return (c->StatutCours != StatutCours::Enseignement || c->DansDomaine) && !EstCoursPrepare() &&
               CoursCourantExporte();
    });
}

// Fills one record from the current course, which EcrireTable has set and CoursCourantDansFichier
// has accepted. Fields not written for a given status or parentage are left as the record was
// prepared.
void EcrireCoursCourant(TFichierDBase& f)
{
    const TCours* c = TableCoursCourante();
    // The rank of the course in the export index, not its stored number, which goes to ID_COURS
    // further down.
    Nombre(f, "IDENT", XiPositionCourante(TableCoursCourante(), IndexExportCours));
    Chaine(f, "STATUT", TexteStatutCoursExport(c->StatutCours));
    Chaine(f, "ETAT", TexteEnumeration(Enumeration::EtatCours, c->Etat));
    if (c->StatutCours == StatutCours::ConseilDeClasse) {
        // The council tables are not kept by this base yet: no council is found, PLACE and DUREE stay blank.
        Nombre(f, "PRESIDENT", 0);
    } else {
        const bool fils = c->Parente == ParenteCours::Fils;
        // The place of a child course is converted as a number of steps, the way DUREEMN converts
        // a duration; any other course has its place converted as a position in the timetable.
        // PLACE keeps the raw value in both cases.
        Nombre(f, "PLACEMN", fils ? double(PasEnMinutes(int32_t(c->Place))) : double(PlaceEnMinutes(c->Place)));
        Nombre(f, "DUREEMN", PasEnMinutes(int32_t(c->Duree)));
        Nombre(f, "PLACE", c->Place);
        Nombre(f, "DUREE", c->Duree);
        Chaine(f, "PERIODE", TexteEnumeration(Enumeration::SemaineCours, c->Periode));
        Nombre(f, "MATIERE", RangExport(TableMatiere, 3, c->Matiere));
        Nombre(f, "DISCIPLINE", RangExport(TableDiscipline, 3, c->Discipline));
        Chaine(f, "MODELECT", TexteEnumeration(Enumeration::ModaliteElection, c->ModaliteDElection));
        Chaine(f, "MODEREPART", TexteEnumeration(Enumeration::ModeRepartition, c->ModeRepartition));
        Chaine(f, "PARENTE", TexteEnumeration(Enumeration::Parente, c->Parente));
        // The stored flag wins. Without it, a replacement is still marked as co-teaching when one
        // of its periods counts more than one teacher: a maximum of 2 gives 1, a maximum of 1
        // gives 0. The count is worked out only in that case.
        bool coEnseignement = c->CoEnseignement != 0;
        if (!coEnseignement && c->StatutCours == StatutCours::Remplacement)
            coEnseignement = ComptesParPeriodeCoursCourant().maxProfesseurs > 1;
        Nombre(f, "COENS", coEnseignement ? 1 : 0);
        Nombre(f, "COURSPERE", RangExport(TableCours, IndexExportCours, c->CoursPere));
        Nombre(f, "ALTERNANCE", RangExport(TableAlternance, 3, c->Alternance));
        Nombre(f, "MODALITE", RangExport(TableModalite, 3, c->Modalite));
        Nombre(f, "SITE", RangExport(TableSite, 3, c->Site));
        Nombre(f, "PONDERAT", RangExport(TablePonderation, 4, c->Ponderation));
        Nombre(f, "LIBELLE", RangExport(TableLibelleCours, 3, c->LibelleCours));
        Nombre(f, "INTERCLAS", c->AvecInterClasse);
        // Written for a parent course alone; for the others the field is not touched, which
        // differs from writing 0.
        if (c->Parente == ParenteCours::Pere)
            Nombre(f, "FILSVOLAT", c->CoursFilsVolatiles);
        Nombre(f, "TRAITAF", c->StatutExportationSolvane);
        Nombre(f, "ID_COURS", c->Ident);
    }
    // Outside the status test, so councils get their weeks as well. The prefix must match the
    // names made by AvecSemaines.
    Semaines52(f, "D_", c->DomaineCours);
}

void EcrireCours(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableCours, IndexExportCours, CoursCourantDansFichier, EcrireCoursCourant);
}

void EcrireRelationsCours(TFichierDBase& fichier)
{
    // The relation itself carries no establishment or status, so its course decides. This keeps
    // out relations whose COURS would name a course absent from the course file.
    const auto filtre = [] {
        return RelationsDuCoursExportees(cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource)->Cours);
    };
    EcrireTable(fichier, TableRelationCoursRessource, 4, filtre, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
        RangCourant(f, TableRelationCoursRessource, 4);
        Nombre(f, "RESSOURCE", RangExportRessource(r->GenreRessource, r->Ressource));
        Chaine(f, "GENRE", TexteGenreRessource(r->GenreRessource));
        Nombre(f, "COURS", RangExport(TableCours, IndexExportCours, r->Cours));
        // The course is read into a local copy, so the relation stays the current record of its
        // own table. If the read fails, the record keeps the rank, resource, genre and course
        // already written.
        TCours k{};
        if (!LireCours(r->Cours, k))
            return;
        const TCours* c = &k;
        // A council relation carries just the obligation flag and stops here; the group, subject,
        // alternation and weighting fields, filled for other courses, are not written for it.
        // OBLIGAT in turn is written nowhere else.
        if (c->StatutCours == StatutCours::ConseilDeClasse) {
            Nombre(f, "OBLIGAT", r->RessourceObligatoire);
            return;
        }
        Chaine(f, "NOMGROUPE", Texte(r->NomGroupe));
        // In a child course the subject comes from the course; otherwise it comes from the
        // relation, so two relations of the same course can show different subjects.
        Nombre(f, "MATIERE",
               RangExport(TableMatiere, 3, c->Parente == ParenteCours::Fils ? c->Matiere : r->Matiere));
        Nombre(f, "ALTERNANCE", RangExport(TableAlternance, 3, r->Alternance));
        Nombre(f, "PONDERAT", RangExport(TablePonderation, 4, r->Ponderation));
    });
}

void EcrirePrecisions(TFichierDBase& fichier)
{
    const auto filtre = [] {
        // Written whatever the course's week flag: only a prepared course leaves its precisions out.
        const uint32_t cours = cadre::Article<TPrecision>(TablePrecision)->Cours;
        return SurCours(cours, false, [] { return !EstCoursPrepare() && CoursCourantExporte(); });
    };
    // RELATCOURS ranks the relation in index 4 of its table, the one EcrireRelationsCours walks,
    // so it matches IDENT in the relation file. The teacher is ranked with the fixed genre 0,
    // while RESSOURCE depends on the genre stored beside it.
    EcrireTable(fichier, TablePrecision, 4, filtre, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TPrecision>(TablePrecision);
        RangCourant(f, TablePrecision, 4);
        Nombre(f, "RELATCOURS", RangExport(TableRelationCoursRessource, 4, p->RelationCoursRessource));
        Nombre(f, "COURS", RangExport(TableCours, IndexExportCours, p->Cours));
        Nombre(f, "PROFESSEUR", RangExportRessource(0, p->Professeur));
        Nombre(f, "RESSOURCE", RangExportRessource(p->GenreRessource, p->Ressource));
        Chaine(f, "GENRE", TexteGenreRessource(p->GenreRessource));
        Nombre(f, "NBRESS", p->NbRessources);
    });
}

void EcrireJoursFeries(TFichierDBase& fichier)
{
    // No filter: the holidays are written whatever establishment is exported.
    EcrireTable(fichier, TableJourFerie, 3, nullptr, [](TFichierDBase& f) {
        const auto* j = cadre::Article<TJourFerie>(TableJourFerie);
        RangCourant(f, TableJourFerie, 3);
        Date(f, "DEBUT", j->DateDebut);
        Date(f, "FIN", j->DateFin);
    });
}


} // namespace

// The table is built on the first call, because some layouts come from functions. The span
// returned points into that static vector and remains valid; each layout is static too, so the
// entries never refer to a temporary.
std::span<const TFichierExportDBase> FichiersDBaseCours()
{
    // The council files: the council tables are not kept by this base yet.
    static const std::vector<TFichierExportDBase> fichiers = {
        {"VOK_COURS.DBF", DbfCours(), EcrireCours},
        {"VOK_RELATIONCOURS.DBF", DbfRelationCours, EcrireRelationsCours},
        {"VOK_PERIODESESSIONCONSEIL.DBF", DbfPeriodeSessionConseil, EcrireFichierSansArticle},
        {"VOK_SESSIONCONSEIL.DBF", DbfSessionConseil, EcrireFichierSansArticle},
        {"VOK_CONSEILDECLASSE.DBF", DbfConseilDeClasse, EcrireFichierSansArticle},
        {"VOK_HORAIRESESSION.DBF", DbfHoraireSession, EcrireFichierSansArticle},
        {"VOK_INDISPONIBILITECONSEIL.DBF", DbfIndisponibiliteConseil, EcrireFichierSansArticle},
        {"VOK_INDISPONIBILITEPARTICIPANT.DBF", DbfIndisponibiliteParticipant, EcrireFichierSansArticle},
        {"VOK_ELEVECONSEIL.DBF", DbfEleveConseil, EcrireFichierSansArticle},
        {"VOK_PARENTDELEVECONSEIL.DBF", DbfParentDEleveConseil, EcrireFichierSansArticle},
        {"VOK_AUTREPARTICIPANTCONSEIL.DBF", DbfAutreParticipantConseil, EcrireFichierSansArticle},
        {"VOK_CONVOCATION.DBF", DbfConvocation, EcrireFichierSansArticle},
        {"VOK_COURSGENANTSESSION.DBF", DbfCoursGenantSession, EcrireFichierSansArticle},
        {"VOK_PRECISION.DBF", DbfPrecision, EcrirePrecisions},
        {"VOK_JOURFERIE.DBF", DbfJourFerie, EcrireJoursFeries},
        // The absences' own files, written by the unit that keeps their tables.
        {"VOK_MOTIFDABSENCE.DBF", DbfMotifDAbsence, EcrireParCrochetDBase<&CrochetsExportDBase::EcrireMotifsAbsence>},
        {"VOK_ABSENCE.DBF", DbfAbsence, EcrireParCrochetDBase<&CrochetsExportDBase::EcrireAbsences>},
        {"VOK_ANNULATIONCOURS.DBF", DbfAnnulationCours(),
         EcrireParCrochetDBase<&CrochetsExportDBase::EcrireAnnulationsCours>},
        {"VOK_RELATIONCOURSSUBSTITUT.DBF", DbfRelationCoursSubstitut(),
         EcrireParCrochetDBase<&CrochetsExportDBase::EcrireRelationsCoursSubstitut>},
    };
    return fichiers;
}

} // namespace exportdbase
