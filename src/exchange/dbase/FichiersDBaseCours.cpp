#include "exchange/dbase/FichiersDBaseCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/FichiersDBaseReferences.h"
#include "forecast/WinModalite.h"
#include "forecast/WinPonderation.h"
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

constexpr TTypeChampDBase Cc = tcdCaractere, Nc = tcdNumerique, Dc = tcdDate;

// The fields of a layout followed by the 52 week fields D_1 .. D_52 (N 3), kept for the program's life.
std::vector<TDescriptionChampDBase> AvecSemaines(std::initializer_list<TDescriptionChampDBase> champs)
{
    static std::vector<std::string> noms = [] {
        std::vector<std::string> v;
        for (int32_t s = 1; s <= 52; ++s)
            v.push_back("D_" + std::to_string(s));
        return v;
    }();
    std::vector<TDescriptionChampDBase> v(champs);
    for (const std::string& nom : noms)
        v.push_back({nom.c_str(), Nc, 3});
    return v;
}

const std::vector<TDescriptionChampDBase>& DbfCours()
{
    static const std::vector<TDescriptionChampDBase> champs = AvecSemaines({
        {"IDENT", Nc, 6},       {"STATUT", Cc, 20},    {"ETAT", Cc, 10},      {"PLACEMN", Nc, 10},
        {"DUREEMN", Nc, 10},    {"PLACE", Nc, 10},     {"DUREE", Nc, 10},     {"PERIODE", Cc, 15},
        {"MATIERE", Nc, 6},     {"DISCIPLINE", Nc, 6}, {"MODELECT", Cc, 2},   {"PRESIDENT", Nc, 6},
        {"MODEREPART", Cc, 15}, {"PARENTE", Cc, 15},   {"COENS", Nc, 1},      {"COURSPERE", Nc, 6},
        {"ALTERNANCE", Nc, 6},  {"MODALITE", Nc, 6},   {"SITE", Nc, 6},       {"PONDERAT", Nc, 6},
        {"LIBELLE", Nc, 6},     {"INTERCLAS", Nc, 1},  {"FILSVOLAT", Nc, 1},  {"TRAITAF", Nc, 1},
        {"ID_COURS", Nc, 10},
    });
    return champs;
}
const std::vector<TDescriptionChampDBase>& DbfAnnulationCours()
{
    static const std::vector<TDescriptionChampDBase> champs =
        AvecSemaines({{"IDENT", Nc, 6}, {"COURS", Nc, 6}, {"CAUSE", Nc, 6}});
    return champs;
}
const std::vector<TDescriptionChampDBase>& DbfRelationCoursSubstitut()
{
    static const std::vector<TDescriptionChampDBase> champs =
        AvecSemaines({{"IDENT", Nc, 6}, {"CRSNORM", Nc, 6}, {"CRSSUBST", Nc, 6}});
    return champs;
}

constexpr TDescriptionChampDBase DbfRelationCours[] = {
    {"IDENT", Nc, 6},     {"RESSOURCE", Nc, 6},  {"GENRE", Cc, 15},   {"COURS", Nc, 6},   {"NOMGROUPE", Cc, 16},
    {"MATIERE", Nc, 6},   {"ALTERNANCE", Nc, 6}, {"PONDERAT", Nc, 6}, {"OBLIGAT", Nc, 1}};
constexpr TDescriptionChampDBase DbfPeriodeSessionConseil[] = {{"IDENT", Nc, 6}, {"LIBELLE", Cc, 20}};
constexpr TDescriptionChampDBase DbfSessionConseil[] = {
    {"IDENT", Nc, 6},     {"LIBELLE", Cc, 20},   {"DATEDEBUT", Dc, 8},  {"DATEFIN", Dc, 8},  {"PLACEVOK", Nc, 10},
    {"PLACEPARH", Nc, 6}, {"DUREEPARJ", Nc, 10}, {"JDSSESSION", Nc, 2}, {"PLDSSESS", Nc, 6}, {"PERSESSCON", Nc, 5}};
constexpr TDescriptionChampDBase DbfConseilDeClasse[] = {
    {"IDENT", Nc, 6}, {"SESSION", Nc, 6}, {"COURS", Nc, 6}, {"CLOTURE", Dc, 8}};
constexpr TDescriptionChampDBase DbfHoraireSession[] = {
    {"IDENT", Nc, 6}, {"SESSION", Nc, 6}, {"LIBELLE", Cc, 6}, {"PLACEDSJ", Nc, 10}, {"POSPLAGE", Cc, 10}};
constexpr TDescriptionChampDBase DbfIndisponibiliteConseil[] = {
    {"IDENT", Nc, 6}, {"CONSEIL", Nc, 6}, {"DEBUT", Nc, 10}, {"FIN", Nc, 10}};
constexpr TDescriptionChampDBase DbfIndisponibiliteParticipant[] = {
    {"IDENT", Nc, 6}, {"SESSION", Nc, 6}, {"PARTICIP", Nc, 6}, {"GENRE", Cc, 15}, {"DEBUT", Nc, 10}, {"FIN", Nc, 10}};
constexpr TDescriptionChampDBase DbfEleveConseil[] = {
    {"IDENT", Nc, 6}, {"NOM", Cc, 30}, {"ELEVE", Nc, 6}, {"CLASSE", Nc, 6}};
constexpr TDescriptionChampDBase DbfParentDEleveConseil[] = {{"IDENT", Nc, 6}, {"CIVILITE", Nc, 6}, {"NOM", Cc, 30}};
constexpr TDescriptionChampDBase DbfAutreParticipantConseil[] = {
    {"IDENT", Nc, 6}, {"CIVILITE", Nc, 6}, {"NOM", Cc, 30}, {"FONCTION", Cc, 16}};
constexpr TDescriptionChampDBase DbfConvocation[] = {
    {"IDENT", Nc, 6}, {"CONSEIL", Nc, 6}, {"GENRE", Cc, 15}, {"CONVOQUE", Nc, 6}};
constexpr TDescriptionChampDBase DbfCoursGenantSession[] = {
    {"IDENT", Nc, 6}, {"SESSION", Nc, 6}, {"COURS", Nc, 6}, {"ESTGENANT", Nc, 1}};
constexpr TDescriptionChampDBase DbfPrecision[] = {{"IDENT", Nc, 6},      {"RELATCOURS", Nc, 6}, {"COURS", Nc, 6},
                                                   {"PROFESSEUR", Nc, 6}, {"RESSOURCE", Nc, 6},  {"GENRE", Cc, 15},
                                                   {"NBRESS", Nc, 5}};
constexpr TDescriptionChampDBase DbfJourFerie[] = {{"IDENT", Nc, 6}, {"DEBUT", Dc, 8}, {"FIN", Dc, 8}};
constexpr TDescriptionChampDBase DbfMotifDAbsence[] = {
    {"IDENT", Nc, 6}, {"MOTIF", Cc, 15}, {"LIBELLE", Cc, 25}, {"COULEUR", Nc, 10}};
constexpr TDescriptionChampDBase DbfAbsence[] = {{"IDENT", Nc, 6}, {"RESSOURCE", Nc, 6}, {"GENRE", Cc, 15},
                                                 {"MOTIF", Nc, 6}, {"DEBUT", Nc, 10},    {"FIN", Nc, 10}};

constexpr int32_t IndexExportCours = IndexCours::Parente;

// A course of the exported establishment, the filter on (the current course).
bool CoursCourantExporte()
{
    if (!FiltreActif())
        return true;
    const CrochetsEtatsCours& etats = CrochetsDesEtatsCours();
    return !etats.CoursDEtablissement || etats.CoursDEtablissement(EtablissementExporte());
}

// Whether the course is written in the course file (it is current while tested).
bool CoursCourantDansFichier()
{
    const TCours* c = TableCoursCourante();
    return (c->StatutCours != StatutCours::Enseignement || c->DansDomaine || EstCoursPrepare()) && CoursCourantExporte();
}

// Whether the relations and precisions of course n are written: the course is there, written, and not prepared.
bool RelationsDuCoursExportees(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    return (c->StatutCours != StatutCours::Enseignement || c->DansDomaine) && !EstCoursPrepare() &&
           CoursCourantExporte();
}

void EcrireCoursCourant(TFichierDBase& f)
{
    const TCours* c = TableCoursCourante();
    Nombre(f, "IDENT", XiPositionCourante(TableCoursCourante(), IndexExportCours));
    Chaine(f, "STATUT", TexteStatutCoursExport(c->StatutCours));
    Chaine(f, "ETAT", TexteEnumeration(Enumeration::EtatCours, c->Etat));
    if (c->StatutCours == StatutCours::ConseilDeClasse) {
        // The council tables are not kept by this base yet: no council is found, PLACE and DUREE stay blank.
        Nombre(f, "PRESIDENT", 0);
    } else {
        const bool fils = c->Parente == ParenteCours::Fils;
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
        bool coEnseignement = c->CoEnseignement != 0;
        const CrochetsEtatsCours& etats = CrochetsDesEtatsCours();
        if (!coEnseignement && c->StatutCours == StatutCours::Remplacement && etats.ComptesParPeriode)
            coEnseignement = etats.ComptesParPeriode().maxProfesseurs > 1;
        Nombre(f, "COENS", coEnseignement ? 1 : 0);
        Nombre(f, "COURSPERE", RangExport(TableCours, IndexExportCours, c->CoursPere));
        Nombre(f, "ALTERNANCE", RangExport(TableAlternance, 3, c->Alternance));
        Nombre(f, "MODALITE", RangExport(TableModalite, 3, c->Modalite));
        Nombre(f, "SITE", RangExport(TableSite, 3, c->Site));
        Nombre(f, "PONDERAT", RangExport(TablePonderation, 4, c->Ponderation));
        Nombre(f, "LIBELLE", RangExport(TableLibelleCours, 3, c->LibelleCours));
        Nombre(f, "INTERCLAS", c->AvecInterClasse);
        if (c->Parente == ParenteCours::Pere)
            Nombre(f, "FILSVOLAT", c->CoursFilsVolatiles);
        Nombre(f, "TRAITAF", c->StatutExportationSolvane);
        Nombre(f, "ID_COURS", c->Ident);
    }
    Semaines52(f, "D_", c->DomaineCours);
}

void EcrireCours(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableCours, IndexExportCours, CoursCourantDansFichier, EcrireCoursCourant);
}

void EcrireRelationsCours(TFichierDBase& fichier)
{
    const auto filtre = [] {
        return RelationsDuCoursExportees(cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource)->Cours);
    };
    EcrireTable(fichier, TableRelationCoursRessource, 4, filtre, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
        RangCourant(f, TableRelationCoursRessource, 4);
        Nombre(f, "RESSOURCE", RangExportRessource(r->GenreRessource, r->Ressource));
        Chaine(f, "GENRE", TexteGenreRessource(r->GenreRessource));
        Nombre(f, "COURS", RangExport(TableCours, IndexExportCours, r->Cours));
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        if (!XiLireArticle(c, r->Cours))
            return;
        if (c->StatutCours == StatutCours::ConseilDeClasse) {
            Nombre(f, "OBLIGAT", r->RessourceObligatoire);
            return;
        }
        Chaine(f, "NOMGROUPE", Texte(r->NomGroupe));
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
        TCours* c = TableCoursCourante();
        if (!c || cours == 0)
            return false;
        XiPositionGuard garde(c);
        return XiLireArticle(c, cours) && !EstCoursPrepare() && CoursCourantExporte();
    };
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
    EcrireTable(fichier, TableJourFerie, 3, nullptr, [](TFichierDBase& f) {
        const auto* j = cadre::Article<TJourFerie>(TableJourFerie);
        RangCourant(f, TableJourFerie, 3);
        Date(f, "DEBUT", j->DateDebut);
        Date(f, "FIN", j->DateFin);
    });
}


} // namespace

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
