/*
 * Builds the grid of forecast services by subject and class, changes the teachers and alignments
 * behind it, and turns forecast courses into real ones. The chosen classes and the teachers are
 * held as positions in the name index and are converted to record numbers at the moment of use.
 * ConstruireGrilleAlignement fills the rows and the teacher lists; the edits change records
 * without rebuilding the grid, so it must be built again to show them. CreerCoursDesAlignements
 * deletes the old courses before it makes new ones. Many calls act on a table's current record, so
 * the searches placed before them matter.
 */
#include "forecast/preparation/WinAffPreparationAlignement.h"

#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "courses/CreationCours.h"
#include "courses/ListeCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinInfoPoids.h"
#include "settings/InfosBase.h"
#include "model/records/Familles.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>

namespace {
// Both conversions, position to record and record to position, must use this same index, otherwise
// a stored position would lead to another record.
constexpr int32_t IndexNomWAPA = 3;

uint32_t ALaPositionParNom(const cadre::Table& table, uint32_t position)
{
    void* h = cadre::Handle(table);
    return h != nullptr ? XiArticleALaPosition(h, position, IndexNomWAPA) : 0;
}
} // namespace

// Gives 0 for no record. A position depends on the order of the index at that moment, so it is no
// lasting key for a record.
uint32_t PositionParNomAlignement(const cadre::Table& table, uint32_t numero)
{
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, IndexNomWAPA) : 0;
}

uint32_t ClasseALaPositionAlignement(uint32_t position) { return ALaPositionParNom(TableClasse, position); }
uint32_t ProfesseurALaPositionAlignement(uint32_t position) { return ALaPositionParNom(TableProfesseur, position); }

// Holds a level record, 0 for none, or NiveauAlignementChoixManuel when the classes were chosen by
// hand. Course creation for one level refuses the last two.
uint32_t NiveauAlignement = 0;
uint32_t NiveauPreparation = 0;
// 0 means no sorting by family: each row then gets RangFamilleAucune and the subject rank alone
// orders the grid.
uint32_t FamilleTriAlignement = 0;

// Follows the service to its subject alignment and from there to the alignment. A missing record
// before the last step gives 0, the same answer as for a service that is not aligned.
uint32_t AlignementDuServicePrevisionnel(uint32_t service)
{
    if (!ServicePrevisionnelExiste(service))
        return 0;
    const uint32_t sujet = LireServicePrevisionnel(service).AlignementMatierePrevisionnel;
    return sujet != 0 && AlignementMatierePrevisionnelExiste(sujet)
               ? LireAlignementMatierePrevisionnel(sujet).AlignementPrevisionnel
               : 0;
}

namespace {

// Positions in the name index, not class records. Their order is the order of the grid's columns.
TListeCardinaux ClassesWAPA;
std::vector<TLigneMatiereAlignement> LignesWAPA;
// Service record -> its teachers' positions, sorted. It covers only the services shown in the grid
// and is refilled with it.
std::map<uint32_t, std::vector<uint32_t>> ProfesseursWAPA;

constexpr int32_t GenreQuestionWAPA = 1;

bool DemanderOuiWAPA(const std::string& texte)
{
    return AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreQuestionWAPA) == ResultatMessage::Oui;
}

// The services of the class, each father followed by its sons.
std::vector<uint32_t> ServicesDeLaClasseWAPA(uint32_t classe)
{
    std::vector<uint32_t> services;
    PourChaqueServiceDeLaClasse(classe, [&] { return services.push_back(NumeroServicePrevisionnelCourant()), false; },
                                true);
    return services;
}

uint32_t RangFamilleWAPA(uint32_t matiere)
{
    // The search also makes the subject current, which the sub-family lookup below depends on.
    if (FamilleTriAlignement == 0 || !cadre::Chercher(TableMatiere, matiere))
        return RangFamilleAucune;
    if (!ChercherSousFamilleDeMatiereCourante(FamilleTriAlignement))
        return RangFamilleAucune;
    const uint32_t rang = RangSousFamille(SousFamilleCourante());
    // A rank of 0 would sort ahead of rank 1, so it is replaced by the value used for a subject
    // without a sub-family.
    return rang == 0 ? RangFamilleAucune : rang;
}

// Takes a record already read, which spares callers inside a loop a second reading of the service.
uint32_t AlignementDuServiceWAPA(const TServicePrevisionnel& s)
{
    return s.AlignementMatierePrevisionnel == 0
               ? 0
               : LireAlignementMatierePrevisionnel(s.AlignementMatierePrevisionnel).AlignementPrevisionnel;
}

// A service aligned alone by AlignerServiceSeul also carries CouleurAlignementAucune, so this
// colour does not prove that a service has no alignment.
uint32_t CouleurDuServiceWAPA(const TServicePrevisionnel& s)
{
    const uint32_t alignement = AlignementDuServiceWAPA(s);
    return alignement == 0 || !AlignementPrevisionnelExiste(alignement)
               ? CouleurAlignementAucune
               : LireAlignementPrevisionnel(alignement).Couleur;
}

} // namespace

TListeCardinaux& ClassesAlignement() { return ClassesWAPA; }
const std::vector<TLigneMatiereAlignement>& LignesMatieres() { return LignesWAPA; }
const std::map<uint32_t, std::vector<uint32_t>>& ProfesseursDesServices() { return ProfesseursWAPA; }

void InscrireAlignementsPreparation()
{
    VOK_UNITE_INSCRITE();
    // The choice holds positions and the grid holds record numbers; both mean something only for
    // the tables they were read from, so they are emptied together.
    LibererListeCardinaux(ClassesWAPA);
    NiveauAlignement = 0;
    FamilleTriAlignement = 0;
    LibererLignesMatieres();
    LibererProfesseursDesServices();
}

bool ServiceMontreDansAlignement(uint32_t service)
{
    if (!ServicePrevisionnelExiste(service))
        return false;
    const TServicePrevisionnel s = LireServicePrevisionnel(service);
    const bool sansMatiere = s.Matiere == 0 || s.Matiere == MatiereSansNom();
    // A father with sons is hidden because the sons appear in its place; showing both would
    // present the same hours twice. A father without sons is shown.
    const bool pereAvecFils = s.EstPere != 0 && s.NombreDeFils != 0;
    // Any one kind of hours is enough: a service with only 1 of reduced hours is shown, one with
    // three zero durations is not.
    return s.Desactive == 0 && !sansMatiere && s.DureeClasse + s.DureeDedoublee + s.DureeReduite > 0 && !pereAvecFils;
}

std::vector<uint32_t> PositionsProfesseursDuService(uint32_t service)
{
    std::vector<uint32_t> professeurs;
    void* h = cadre::Handle(TableProfesseur);
    if (h == nullptr || !ServicePrevisionnelExiste(service))
        return professeurs;
    const TServicePrevisionnel s = LireServicePrevisionnel(service);
    // Teacher 0 and teachers whose record is gone are dropped, so each position returned comes
    // from an existing teacher.
    const auto ajouter = [&](uint32_t professeur) {
        if (professeur != 0 && ProfesseurExiste(professeur))
            professeurs.push_back(PositionParNomAlignement(TableProfesseur, professeur));
    };
    // An aligned service takes its teachers from its subject alignment and its own teacher field
    // is ignored. Services that share a subject alignment therefore show the same teachers.
    if (s.AlignementMatierePrevisionnel != 0)
        PourChaqueProfesseurDeLAlignementMatiere(s.AlignementMatierePrevisionnel, [&] {
            return ajouter(RelationAlignementMatiereCourante()->Professeur), false;
        });
    else
        ajouter(s.Professeur);
    // AffecterProfesseursAuService compares this list directly with the wanted one, which works
    // only when both are sorted and free of duplicates.
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
    return professeurs;
}

void LibererLignesMatieres() { LignesWAPA.clear(); }
void LibererProfesseursDesServices() { ProfesseursWAPA.clear(); }

void ConstruireGrilleAlignement()
{
    LibererLignesMatieres();
    LibererProfesseursDesServices();
    // The build goes through many services; the guard is there for the service table's position.
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    const uint32_t nombre = ClassesWAPA.Nombre;
    // Row key (family rank, subject rank) -> the services of each chosen class in that subject.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::vector<std::vector<uint32_t>>> lignes;
    // Column i is the class's place in the choice. A position that gives no class leaves its
    // column empty and does not shift the next ones.
    for (uint32_t i = 0; i < nombre; ++i) {
        const uint32_t classe = ClasseALaPositionAlignement(ClassesWAPA.Elements[i]);
        if (classe == 0)
            continue;
        for (uint32_t service : ServicesDeLaClasseWAPA(classe)) {
            if (!ServiceMontreDansAlignement(service))
                continue;
            const uint32_t matiere = LireServicePrevisionnel(service).Matiere;
            // The map's order becomes the order of the rows. The subject record closes the key, so
            // two subjects with equal ranks still get separate rows.
            auto& cellules = lignes[{RangFamilleWAPA(matiere), RangMatiere(matiere), matiere}];
            // Takes effect only when the row is new. It gives each row one cell per chosen class,
            // also for classes without that subject.
            cellules.resize(nombre);
            cellules[i].push_back(service);
        }
    }
    for (auto& [cle, cellules] : lignes) {
        TLigneMatiereAlignement ligne;
        std::tie(ligne.RangFamille, ligne.RangMatiere, ligne.Matiere) = cle;
        ligne.NombreClasses = nombre;
        ligne.Cellules = std::move(cellules);
        for (auto& cellule : ligne.Cellules) {
            // Sorted before the colours are read: colour k of a cell belongs to service k of the
            // same cell, so the two lists must keep one order.
            std::sort(cellule.begin(), cellule.end());
            std::vector<uint32_t> couleurs;
            for (uint32_t service : cellule) {
                couleurs.push_back(CouleurDuServiceWAPA(LireServicePrevisionnel(service)));
                ProfesseursWAPA[service] = PositionsProfesseursDuService(service);
            }
            ligne.Couleurs.push_back(std::move(couleurs));
        }
        LignesWAPA.push_back(std::move(ligne));
    }
}

// Two services in subject 12 give 12; one in 12 and one in 15 give the placeholder subject. No
// service gives 0. The loop stops at the first difference, since the answer can no longer change.
uint32_t MatiereCommuneDesServices(const std::vector<uint32_t>& services)
{
    if (services.empty())
        return 0;
    uint32_t matiere = LireServicePrevisionnel(services.front()).Matiere;
    const uint32_t sansNom = MatiereSansNom();
    for (size_t i = 1; i < services.size() && matiere != sansNom; ++i)
        if (LireServicePrevisionnel(services[i]).Matiere != matiere)
            matiere = sansNom;
    return matiere;
}

// Moves one kind of hours of the current father to a new son. For a son, or with no current
// service, it does nothing and the current record stays the one to align. Callers count on this
// and read the current service number afterwards.
void DetacherDureeDuService(uint8_t genre)
{
    const TServicePrevisionnel* s = ServicePrevisionnelCourant();
    if (s == nullptr || NumeroServicePrevisionnelCourant() == 0 || s->EstPere == 0)
        return;
    // The three values are read before the father is modified and the son is made, because they
    // come from the current record.
    const double duree = DureeServicePrevisionnelDeGenre(genre);
    const int32_t effectif = s->Effectif;
    const uint32_t modalite = s->Modalite;
    // The father leaves its alignment first: from here on its hours are aligned through its sons.
    ModifierAlignementServicePrevisionnel(0);
    CreerServiceFils(duree, effectif, modalite, genre);
}

// Makes an alignment with a single subject entry and puts the current service in it. False means
// that the service was not attached.
bool AlignerServiceSeul()
{
    const uint32_t service = NumeroServicePrevisionnelCourant();
    if (service == 0 || !ServicePrevisionnelExiste(service))
        return false;
    const uint32_t matiere = LireServicePrevisionnel(service).Matiere;
    if (!CreerAlignementPrevisionnel(matiere, CouleurAlignementAucune))
        return false;
    const uint32_t alignement = NumeroAlignementPrevisionnelCourant();
    if (!CreerAlignementMatierePrevisionnel(matiere, alignement)) {
        // Without its subject entry the new alignment could hold no service, so it is taken back.
        SupprimerAlignementPrevisionnel(alignement);
        return false;
    }
    const uint32_t sujet = NumeroAlignementMatierePrevisionnelCourant();
    // Creating the two records may have moved the service table, so the service is found again
    // before it is attached.
    return cadre::Chercher(TableServicePrevisionnel, service) && ModifierAlignementServicePrevisionnel(sujet);
}

// Makes the service's teachers exactly those of the list, which holds positions in the name index.
// An unaligned service is aligned first, because several teachers can only be held by a subject
// alignment.
void AffecterProfesseursAuService(uint32_t service, const TListeCardinaux& liste)
{
    if (!ServicePrevisionnelExiste(service))
        return;
    std::vector<uint32_t> voulus(liste.Elements, liste.Elements + liste.Nombre);
    std::sort(voulus.begin(), voulus.end());
    voulus.erase(std::unique(voulus.begin(), voulus.end()), voulus.end());
    const std::vector<uint32_t> actuels = PositionsProfesseursDuService(service);
    // An unchanged list leaves here, so confirming the same teachers does not create an alignment
    // for a service that had none.
    if (actuels == voulus)
        return;
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    const TServicePrevisionnel s = LireServicePrevisionnel(service);
    std::vector<uint32_t> sujets;
    if (s.AlignementMatierePrevisionnel != 0) {
        // With teachers at 3 and 5 now and 5 and 8 wanted, 3 is removed here, 5 is not touched,
        // and 8 is added by the last loop.
        for (uint32_t position : actuels)
            if (!std::binary_search(voulus.begin(), voulus.end(), position))
                if (ChercherRelationAlignementMatiere(s.AlignementMatierePrevisionnel,
                                                      ProfesseurALaPositionAlignement(position)))
                    SupprimerRelationAlignementMatiereCourante(true);
        sujets.push_back(uint32_t(s.AlignementMatierePrevisionnel));
    } else {
        // Aligned alone first, one alignment per kind of hours for a father.
        std::vector<uint8_t> genres;
        const double dedoublee = s.DureeDedoublee, classe = s.DureeClasse, reduite = s.DureeReduite;
        if (dedoublee > 0)
            genres.push_back(GenreDureePrevision::Dedoublee);
        if (classe > 0)
            genres.push_back(GenreDureePrevision::Classe);
        if (reduite > 0)
            genres.push_back(GenreDureePrevision::Reduite);
        // A father with split and class hours gets two rounds, split first, so two sons and two
        // alignments. A son is aligned as it stands, in one round whatever its hours, and a father
        // without hours gets one round of the class kind.
        if (genres.empty() || s.EstPere == 0)
            genres.resize(1, GenreDureePrevision::Classe);
        // A single kind keeps the service's own course for the alignment; it is read before a son is made,
        // since the son takes the father's course away.
        std::optional<TCoursPrevisionnel> garde;
        if (ChercherCoursPrevisionnel(service, 0)) {
            // With several kinds one course cannot serve them all: no copy is kept and each
            // alignment gets a new course made from its son.
            if (genres.size() == 1)
                garde = *CoursPrevisionnelCourant();
            SupprimerCoursPrevisionnelCourant(true);
        }
        for (uint8_t genre : genres) {
            // The previous round left a son or another record current, and hours can only be
            // detached from the father.
            if (!cadre::Chercher(TableServicePrevisionnel, service))
                break;
            DetacherDureeDuService(genre);
            // This is the new son when a father was split, and the service itself when it was
            // already a son.
            const uint32_t cible = NumeroServicePrevisionnelCourant();
            // A kind that could not be aligned adds no subject entry, so the last loop gives it no
            // teachers; the other kinds go on.
            if (!AlignerServiceSeul())
                continue;
            // Read after the alignment, since the subject alignment number was only written then.
            const TServicePrevisionnel aligne = LireServicePrevisionnel(cible);
            const uint32_t alignement = AlignementDuServiceWAPA(aligne);
            // The copied course is made again under the alignment, and its durations, numbers,
            // periods and kinds are put back. The division of the hours therefore survives the
            // change from service to alignment.
            if (garde && CreerCoursPrevisionnel(NiveauDeLAlignement(alignement), 0, alignement)) {
                std::array<double, NombreLignesCoursPrevisionnel> durees{};
                std::array<uint32_t, NombreLignesCoursPrevisionnel> nombres{};
                std::array<int32_t, NombreLignesCoursPrevisionnel> periodes{}, genresCours{};
                // The record is packed: its arrays are copied byte for byte.
                std::memcpy(durees.data(), reinterpret_cast<const char*>(&*garde) + offsetof(TCoursPrevisionnel, TableDureeCours), sizeof durees);
                std::memcpy(nombres.data(), reinterpret_cast<const char*>(&*garde) + offsetof(TCoursPrevisionnel, TableNombreCours), sizeof nombres);
                std::memcpy(periodes.data(), reinterpret_cast<const char*>(&*garde) + offsetof(TCoursPrevisionnel, TablePeriodeCours), sizeof periodes);
                std::memcpy(genresCours.data(), reinterpret_cast<const char*>(&*garde) + offsetof(TCoursPrevisionnel, TableGenreDureeCours), sizeof genresCours);
                ModifierTableDureeCours(durees);
                ModifierTableNombreCours(nombres);
                ModifierTablePeriodeCours(periodes);
                ModifierTableGenreDureeCours(genresCours);
            } else if (!garde) {
                CreerCoursPrevisionnelDeService(cible, alignement);
            }
            garde.reset();
            sujets.push_back(uint32_t(aligne.AlignementMatierePrevisionnel));
        }
        // A father's hours went to its sons, whose alignments hold the teachers now: it keeps no teacher of its
        // own, which would count its hours twice or keep a teacher the list leaves out.
        if (s.EstPere != 0 && s.Professeur != 0 && cadre::Chercher(TableServicePrevisionnel, service))
            ModifierProfesseurServicePrevisionnel(0);
    }
    // Each wanted teacher joins each subject entry. The search comes first so that a teacher kept
    // from before does not get a second relation.
    for (uint32_t position : voulus) {
        const uint32_t professeur = ProfesseurALaPositionAlignement(position);
        for (uint32_t sujet : sujets)
            if (!ChercherRelationAlignementMatiere(sujet, professeur))
                CreerRelationAlignementMatiere(professeur, sujet);
    }
}

// This list holds service records, unlike the teacher lists, which hold positions. The empty list
// passed on removes every teacher.
void EnleverProfesseursDesServices(const TListeCardinaux& services)
{
    const TListeCardinaux vide{};
    for (uint32_t i = 0; i < services.Nombre; ++i)
        AffecterProfesseursAuService(services.Elements[i], vide);
}

void EnleverProfesseursDuNiveau()
{
    const TListeCardinaux vide{};
    // The services are gathered from the grid before any change, since removing teachers can
    // create sons and alignments. A set takes each service once. Services hidden from the grid are
    // not reached.
    std::set<uint32_t> services;
    for (const TLigneMatiereAlignement& ligne : LignesWAPA)
        for (const auto& cellule : ligne.Cellules)
            services.insert(cellule.begin(), cellule.end());
    for (uint32_t service : services)
        AffecterProfesseursAuService(service, vide);
}

bool SupprimerAlignements(bool tousNiveaux, bool confirmer)
{
    if (confirmer && !DemanderOuiWAPA(TraduireCle(tousNiveaux ? "FicAffPreparationAlignementSuppressionAlignementTousNiveaux"
                                                             : "FicAffPreparationAlignementSuppressionAlignement")))
        return false;
    std::vector<uint32_t> classes;
    // Without a level set, the chosen classes are used even when all levels are asked for.
    if (tousNiveaux && NiveauAlignement != 0) {
        classes = cadre::NumerosDansIndex(TableClasse, IndexNomWAPA);
    } else {
        for (uint32_t i = 0; i < ClassesWAPA.Nombre; ++i)
            if (const uint32_t classe = ClasseALaPositionAlignement(ClassesWAPA.Elements[i]); classe != 0)
                classes.push_back(classe);
    }
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    // The alignments are gathered first: a dissolved one gives its services with teachers alignments of
    // their own, which are not to be dissolved again.
    std::vector<uint32_t> alignements;
    for (uint32_t classe : classes)
        for (uint32_t service : ServicesDeLaClasseWAPA(classe))
            if (const uint32_t a = AlignementDuServiceWAPA(LireServicePrevisionnel(service));
                a != 0 && std::find(alignements.begin(), alignements.end(), a) == alignements.end())
                alignements.push_back(a);
    // An alignment is passed on as a whole, so one shared with a class outside the selection is
    // dissolved for that class too.
    for (uint32_t alignement : alignements)
        if (AlignementPrevisionnelExiste(alignement))
            DissoudreAlignementPrevisionnel(alignement);
    return true;
}

// Lists the forecast courses to turn into real ones: all of them, or those of the current level.
// It changes nothing.
std::vector<uint32_t> CoursPrevisionnelsPourCreation(bool unNiveau)
{
    std::vector<uint32_t> pris;
    void* h = cadre::Handle(TableCoursPrevisionnel);
    if (h == nullptr)
        return pris;
    XiPositionGuard gardeServices(cadre::Handle(TableServicePrevisionnel));
    const uint32_t niveau = NiveauAlignement;
    std::vector<std::pair<uint32_t, TCoursPrevisionnel>> cours;
    // The records are copied out first because the level test below walks through services, which
    // is kept out of the walk over the courses.
    PourChaqueCoursPrevisionnel(IndexCoursPrevisionnel::AlignementService, [&] {
        return cours.emplace_back(XiNumeroCourant(h), *CoursPrevisionnelCourant()), false;
    });
    for (const auto& [numero, c] : cours) {
        // The level written on the course decides when there is one. Only a course of level 0 is
        // judged by its services: with level 4 asked for, an alignment with services of levels 3
        // and 4 is taken.
        bool pris1 = !unNiveau || c.Niveau == niveau;
        if (!pris1 && unNiveau && c.Niveau == 0) {
            if (c.AlignementPrevisionnel != 0)
                PourChaqueServiceDeLAlignementPrevisionnel(c.AlignementPrevisionnel, [&] {
                    // True stops the walk at the first service of the level, since one is enough
                    // and a later service must not overwrite the answer.
                    return pris1 = NiveauDuService(NumeroServicePrevisionnelCourant()) == niveau;
                });
            else
                pris1 = NiveauDuService(c.ServicePrevisionnel) == niveau;
        }
        if (pris1)
            pris.push_back(numero);
    }
    return pris;
}

namespace {

// Part 1 (0) or 2 (1) of the class's half-group partition, which is made with its two parts when it lacks.
uint32_t PartieDeDedoublementWAPA(uint32_t classe, int32_t partie)
{
    void* h = cadre::Handle(TablePartition);
    if (h == nullptr)
        return 0;
    XiPositionGuard garde(h);
    uint32_t partition = 0;
    // An existing partition is used again, so all the split courses of a class share the same two
    // halves.
    if (ChercherPartitionDeGeneration(classe, GenreGeneration::PourDedoublement)) {
        partition = XiNumeroCourant(h);
    } else {
        if (!CreerPartition("Dédoublement", classe, GenreGeneration::PourDedoublement))
            return 0;
        partition = XiNumeroCourant(h);
        const std::string nom = NomClasse(classe);
        // Class 6A gets the parts 6A1 and 6A2.
        CreerPartieDeClasse(nom + "1", classe, partition, false);
        CreerPartieDeClasse(nom + "2", classe, partition, false);
    }
    const std::vector<uint32_t> parties = PartiesDePartition(partition);
    // With fewer than two parts there is no half to choose, and the 0 tells the caller to add
    // none. The index asked for must be 0 or 1.
    return parties.size() < 2 ? 0 : parties[size_t(partie)];
}

// Turns the positions back into records, since course creation and relations work with teacher
// records.
std::vector<uint32_t> ProfesseursDuServiceWAPA(uint32_t service)
{
    std::vector<uint32_t> professeurs;
    for (uint32_t position : PositionsProfesseursDuService(service))
        if (const uint32_t p = ProfesseurALaPositionAlignement(position); p != 0)
            professeurs.push_back(p);
    return professeurs;
}

void AjouterElementWAPA(TContexteCreationCours& contexte, uint8_t genre, uint32_t ressource)
{
    // A class or teacher can come from several services of one alignment but must enter the course
    // once.
    for (const TElementContexteCreation& e : contexte.Elements)
        if (e.Genre == genre && e.Ressource == ressource)
            return;
    contexte.Elements.push_back({genre, ressource, 1, 0});
}

bool ElementPresentWAPA(const TContexteCreationCours& contexte, uint8_t genre, uint32_t ressource)
{
    return std::any_of(contexte.Elements.begin(), contexte.Elements.end(),
                       [&](const TElementContexteCreation& e) { return e.Genre == genre && e.Ressource == ressource; });
}

// What an alignment's course says of its teachers: each teacher's relation takes the subject of the teacher's own
// service when the services' subjects differ from the alignment's; for a whole-class course, a teacher that only
// one subject alignment has teaches the classes only that subject alignment's services have.
void PreciserCoursDAlignementWAPA(uint32_t alignement, uint32_t matiere, const std::vector<uint32_t>& services,
                                  uint32_t cours, bool dedoublee)
{
    // Relations number their kinds differently from the creation context: here a teacher is 0 and
    // a class 2, while CreerCoursDuCoursPrevisionnelWAPA uses 1 and 3. Swapping the two sets would
    // point at the wrong kind of resource.
    constexpr uint8_t RelationProfesseur = 0, RelationClasse = 2;
    const auto relationDe = [cours](uint32_t professeur) {
        // 0 means that the teacher is not in this course; both uses below then skip him.
        return ChercherRelationRessourceDuCours(cours, RelationProfesseur, professeur) ? RelationCourante() : 0;
    };
    const bool memeMatiere = std::all_of(services.begin(), services.end(),
                                         [&](uint32_t s) { return LireServicePrevisionnel(s).Matiere == matiere; });
    // The relation holds one subject: a teacher of two services with different subjects ends with
    // that of the last service in the list.
    if (!memeMatiere)
        for (uint32_t s : services)
            for (uint32_t p : ProfesseursDuServiceWAPA(s))
                if (const uint32_t r = relationDe(p); r != 0)
                    ModifierMatiereRelation(r, LireServicePrevisionnel(s).Matiere);
    // A split course holds parts of classes, so the precisions below, which name whole classes,
    // are for whole-class courses.
    if (dedoublee)
        return;
    struct Sujet {
        std::set<uint32_t> professeurs, classes;
    };
    std::vector<Sujet> sujets;
    std::vector<uint32_t> numeros;
    PourChaqueAlignementMatierePrevisionnelDeLAlignement(alignement, [&] {
        return numeros.push_back(NumeroAlignementMatierePrevisionnelCourant()), false;
    });
    // The entries are numbered first and visited afterwards, which keeps the walks over teachers
    // and services out of the first one.
    for (uint32_t am : numeros) {
        Sujet sujet;
        PourChaqueProfesseurDeLAlignementMatiere(am, [&] {
            return sujet.professeurs.insert(uint32_t(RelationAlignementMatiereCourante()->Professeur)), false;
        });
        PourChaqueServiceDeLAlignementMatiere(am, [&] {
            return sujet.classes.insert(uint32_t(ServicePrevisionnelCourant()->Classe)), false;
        });
        sujets.push_back(std::move(sujet));
    }
    // Tells whether an entry other than i holds the value. The member pointer lets the same search
    // serve teachers and classes.
    const auto ailleurs = [&](size_t i, uint32_t valeur, std::set<uint32_t> Sujet::*membre) {
        for (size_t j = 0; j < sujets.size(); ++j)
            if (j != i && (sujets[j].*membre).count(valeur) != 0)
                return true;
        return false;
    };
    // A class precision withdraws the class from the teacher: he is kept to his own classes by withdrawing from
    // him those that only another subject alignment's services have.
    for (size_t i = 0; i < sujets.size(); ++i)
        for (uint32_t p : sujets[i].professeurs) {
            // A teacher found in two entries belongs to the classes of both, so nothing is
            // withdrawn from him.
            if (ailleurs(i, p, &Sujet::professeurs))
                continue;
            const uint32_t r = relationDe(p);
            if (r == 0)
                continue;
            // With teacher P on classes 1 and 2 and teacher Q on 2 and 3, P loses 3, Q loses 1,
            // and both keep 2. A class that two other entries share is not withdrawn either.
            for (size_t j = 0; j < sujets.size(); ++j)
                if (j != i)
                    for (uint32_t c : sujets[j].classes)
                        if (sujets[i].classes.count(c) == 0 && !ailleurs(j, c, &Sujet::classes))
                            AjouterPrecision(r, cours, p, RelationClasse, c);
        }
}

// The courses of one forecast course, entry by entry; a course refused ends its entry.
void CreerCoursDuCoursPrevisionnelWAPA(const TCoursPrevisionnel& prevu, std::vector<uint32_t>& crees)
{
    constexpr uint8_t GenreMatiere = 0, GenreProfesseur = 1, GenreClasse = 3, GenrePartie = 4;
    std::vector<uint32_t> services;
    uint32_t matiere = 0;
    uint8_t modaliteDElection = 0;
    if (prevu.AlignementPrevisionnel != 0) {
        // An alignment or service that is gone makes no course and is not reported.
        if (!AlignementPrevisionnelExiste(prevu.AlignementPrevisionnel))
            return;
        matiere = LireAlignementPrevisionnel(prevu.AlignementPrevisionnel).Matiere;
        PourChaqueServiceDeLAlignementPrevisionnel(prevu.AlignementPrevisionnel, [&] {
            return services.push_back(NumeroServicePrevisionnelCourant()), false;
        });
        // The order matters below: the first service gives the weighting, and services of one
        // class take their halves in turn. Sorting keeps the result independent of the order of
        // the walk.
        std::sort(services.begin(), services.end());
    } else {
        if (!ServicePrevisionnelExiste(prevu.ServicePrevisionnel))
            return;
        const TServicePrevisionnel s = LireServicePrevisionnel(prevu.ServicePrevisionnel);
        if (s.Desactive != 0)
            return;
        matiere = s.Matiere;
        // Taken only for a course of a single service; for an alignment it stays 0.
        modaliteDElection = s.ModaliteDElection;
        services.push_back(prevu.ServicePrevisionnel);
    }
    if (services.empty())
        return;
    const uint32_t ponderation = LireServicePrevisionnel(services.front()).Ponderation;
    const double place = InfosBase().DureePlace;
    for (int32_t i = 0; i < NombreLignesCoursPrevisionnel; ++i) {
        const uint32_t nombre = prevu.TableNombreCours[i];
        const double duree = prevu.TableDureeCours[i];
        const bool dedoublee = prevu.TableGenreDureeCours[i] == 1;
        // The place length divides the duration below, so without a positive one no entry can be
        // converted.
        if (nombre == 0 || place <= 0)
            continue;
        // A split entry is made once for each half: 3 planned courses give 6 when none is refused.
        // The second round swaps the halves.
        for (int32_t passe = 0; passe < (dedoublee ? 2 : 1); ++passe) {
            TContexteCreationCours contexte;
            contexte.Elements.push_back({GenreMatiere, matiere, 1, modaliteDElection});
            for (size_t j = 0; j < services.size(); ++j) {
                const uint32_t classe = LireServicePrevisionnel(services[j]).Classe;
                if (!dedoublee) {
                    AjouterElementWAPA(contexte, GenreClasse, classe);
                } else {
                    uint32_t partie = PartieDeDedoublementWAPA(classe, passe);
                    // Two services of one class in the alignment must not both take the same half.
                    // In the first round the first service has half 1 and the second half 2; in
                    // the next round they change over, so each half meets both services.
                    if (j > 0 && ElementPresentWAPA(contexte, GenrePartie, partie))
                        partie = PartieDeDedoublementWAPA(classe, 1 - passe);
                    if (partie != 0)
                        AjouterElementWAPA(contexte, GenrePartie, partie);
                }
                for (uint32_t p : ProfesseursDuServiceWAPA(services[j]))
                    AjouterElementWAPA(contexte, GenreProfesseur, p);
            }
            // Converts the duration to a number of places: 1.5 with places of 0.5 gives 3.
            // Rounding matters because a quotient of 2.9999 would be cut to 2 by a plain
            // conversion.
            contexte.Duree = uint32_t(std::lround(duree / place));
            contexte.Frequence = uint8_t(prevu.TablePeriodeCours[i]);
            for (uint32_t k = 0; k < nombre; ++k) {
                if (CreerCoursDepuisContexte(contexte, TypeDomaineHebdomadaire::Toutes(), 0) == 0)
                    break;
                // The number is read while the new course is current, since the steps below look
                // up other records.
                const uint32_t cours = CoursCourant();
                // A weighting of 0 is not written, so the course keeps what its creation gave it.
                if (TCours* c = TableCoursCourante(); c != nullptr && ponderation != 0) {
                    c->Ponderation = ponderation;
                    XiModifier(c);
                }
                crees.push_back(cours);
                if (prevu.AlignementPrevisionnel != 0) {
                    PreciserCoursDAlignementWAPA(prevu.AlignementPrevisionnel, matiere, services, cours, dedoublee);
                    // A complex course is cut into its sessions from what was just said.
                    RepartirCoursComplexe(cours);
                }
            }
        }
    }
}

} // namespace

bool CreerCoursDesAlignements(bool unNiveau)
{
    // One level needs a level record: with classes chosen by hand the level filter would match nothing and the
    // classes' courses would go without new ones.
    if (unNiveau && (NiveauAlignement == 0 || NiveauAlignement == NiveauAlignementChoixManuel))
        return false;
    const std::string question =
        TraduireCle(unNiveau ? "WinAffPreparationAlignementAttentionSuppressionCoursNiveau"
                             : "WinAffPreparationAlignementAttentionSuppressionTousLesCours") +
        "\n\n" + TraduireCle("WinAffPreparationAlignementConfirmezVous");
    // Nothing has been deleted yet, so declining leaves the base as it is.
    if (!DemanderOuiWAPA(question))
        return false;
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    // a. The normal courses of the classes and of their parts, with their sons.
    std::vector<uint32_t> classes;
    // One level means the classes chosen in the grid, turned from positions into records;
    // otherwise every class is taken.
    if (unNiveau) {
        for (uint32_t i = 0; i < ClassesWAPA.Nombre; ++i)
            if (const uint32_t classe = ClasseALaPositionAlignement(ClassesWAPA.Elements[i]); classe != 0)
                classes.push_back(classe);
    } else {
        classes = cadre::NumerosDansIndex(TableClasse, IndexNomWAPA);
    }
    std::vector<uint32_t> anciens;
    for (uint32_t classe : classes) {
        TListeCardinaux cours;
        CoursDeClasseEtParties(classe, cours);
        // The numbers are copied before the list is released on the next line. A new list is used
        // for each class.
        anciens.insert(anciens.end(), cours.Elements, cours.Elements + cours.Nombre);
        LibererListeCardinaux(cours);
    }
    // A course shared by two classes is collected twice but must be deleted once.
    std::sort(anciens.begin(), anciens.end());
    anciens.erase(std::unique(anciens.begin(), anciens.end()), anciens.end());
    // The old courses go before the new ones are made, so the deletion cannot take any of the new
    // ones.
    SupprimerCoursDeListe(anciens);
    // b, c. The forecast courses taken make theirs.
    std::vector<uint32_t> crees;
    // Each forecast course is checked again just before use, since the list was drawn up before
    // the first real course was made.
    for (uint32_t numero : CoursPrevisionnelsPourCreation(unNiveau))
        if (CoursPrevisionnelExiste(numero))
            CreerCoursDuCoursPrevisionnelWAPA(LireCoursPrevisionnel(numero), crees);
    // d. The class-subject relations follow.
    MettreAJourRelationsClasseMatiereDesCours(crees, false, nullptr);
    // Marked even when no course was made, because the old ones may already have been deleted.
    MarkCurrentBaseModified();
    // The result is the answer to this last question and does not tell whether the creation took
    // place: false also comes back after the courses were made, when the user says no here.
    return DemanderOuiWAPA(TraduireCle("WinAffPreparationAlignementTermine") + "\n" +
                           TraduireCle("WinAffPreparationAlignementBasuleSurCours"));
}
