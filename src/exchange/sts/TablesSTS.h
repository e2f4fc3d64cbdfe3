#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange/sts/ArticlesSTS.h"
#include "framework/base/NomsDeClasse.h"

namespace cadre {
struct Table;
}

// The tables of the STS-Web exchange, one class per kind, in the driver's registry order. On import a table
// transfers its articles into the base; on export it builds them from the base; for the writer it lists the
// children of a parent article.

// What the transfer of one table keeps while it walks its articles: the driver, the error that ended the walk
// and whether a warning went unshown.
class TTransfertArticleSTS {
public:
    explicit TTransfertArticleSTS(TImportExport& echange) : Echange(echange) {}
    // False when the article's integration failed with an error (then kept in Erreur).
    bool Traiter(TArticleEchangeSTS& article);

    TImportExport& Echange;
    std::unique_ptr<TErreurStatut> Erreur;
    bool AvertissementsNonMontres = false;
};

// A transient article of the table's class tied to the driver, and a transient copy of article n to change and
// write back (EcrireEtRendreSTS); null when the article model refuses.
TArticleSTSWeb* TransitoireSTS(TTableImportExport& table, TImportExport* echange);
TArticleSTSWeb* CopieSTS(TTableImportExport& table, int32_t numero, TImportExport* echange);
TErreurStatut* EcrireEtRendreSTS(TArticleSTSWeb* copie);
// "TErreurStatutErreurDepuisSystemeBaseDeDonnees", status 4.
TErreurStatut* ErreurSystemeSTS();

// The article numbers of a table in the order of one of its indexes.
std::vector<int32_t> NumerosDansLOrdre(TTable& table, int32_t index);

// Adds a transient article to its table and gives it back: the new number, or PositionAucune and the error
// "TErreurStatutErreurDepuisSystemeBaseDeDonnees" (status 4).
int32_t AjouterArticleSTS(TTable& table, TArticle& article, TErreurStatut*& erreur);

// Children by the leading field of a key index: every article from the parent's number while that field equals
// it, each accepted by the filter (all without one).
void ListerParCle(TTableImportExport& table, int32_t index, int32_t champ, uint32_t parent,
                  std::vector<int32_t>& fils, const std::function<bool(TArticleSTSWeb&)>& filtre = {});

// The courses of the services of a service table, in the order of its second index: a service without co-teaching,
// or co-taught by several teachers, makes its own; co-taught services of at most one teacher that share group flag,
// structure, modality and hours, each of another subject than the first, make one set of co-taught courses.
// Warnings are reported and dropped; the first error ends the generation.
TErreurStatut* GenererCoursDesServicesSTS(TTableImportExport& services, TImportExport& echange);

// A new article of the table, filled by `remplir`, added and associated with the base record `enregistrement`
// (none when PositionAucune): its number, or PositionAucune with `erreur` (the system error) when the article
// model or the table refuses it.
int32_t AjouterNouvelArticleSTS(TTableImportExport& table, TImportExport* echange,
                                const std::function<void(TArticleSTSWeb&)>& remplir, TErreurStatut*& erreur,
                                int32_t enregistrement = PositionAucune);

// Each record of a base table in the order of its first index, read (current) when `traiter` takes it, the
// table's position kept; the first error ends the walk. Nothing to walk without the table.
TErreurStatut* ParcourirTableDeBaseSTS(const cadre::Table& table, const std::function<TErreurStatut*(uint32_t)>& traiter);

// The table of a kind: its class name, the base table its import fills, its import and export steps and, for
// articles that hang on a parent article, the field of their key index holding the parent's number, all read
// from one description per kind (TablesSTS.cpp). The kinds with a state or routines of their own derive from it.
class TTableSTS : public TTableImportExport {
public:
    explicit TTableSTS(TGenreArticle genre);
    std::string ClassName() const override;
    void* TableDeBase() override;
    TErreurStatut* PreparerImport(TImportExport& echange) override;
    TErreurStatut* ConstruireExport(TImportExport& echange) override;
    TErreurStatut* CompleterExport(TImportExport& echange) override;
    bool ListerFils(TArticleEchangeSTS& parent, std::vector<int32_t>& fils) override;
};

// The establishment's table has nothing of its own.
using TTableImportExportUAJ = TTableSTS;

#define VOK_TABLE_STS(Nom, genre)                                                                                   \
    class Nom : public TTableSTS {                                                                                  \
    public:                                                                                                         \
        Nom() : TTableSTS(genre) {}

#define VOK_FIN_TABLE_STS                                                                                           \
    }                                                                                                               \
    ;

VOK_TABLE_STS(TTableImportExportIndividu, AR_INDIVIDU)
// The teachers of the courses exported, under their GEP teacher's identifier, with their AREs; in mode 9 a teacher
// without GEP teacher stops the export.
TErreurStatut* ConstruireExport(TImportExport& echange) override;
// Mode 4: each individual updates its teacher; errors are reported and dropped.
void MettreAJourProfesseurs(TImportExport& echange);
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportDivision, AR_DIVISION)
// The establishment's classes of the courses exported, under their GEP division's name; in mode 9 a class without
// GEP division stops the export.
TErreurStatut* ConstruireExport(TImportExport& echange) override;
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportGroupe, AR_GROUPE)
// The groups of the courses exported that have components, under their STS-Web code, with their memberships.
TErreurStatut* ConstruireExport(TImportExport& echange) override;
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportService, AR_SERVICE)
// One service per structure, subject and modality of the courses exported, with their teachers and courses; a
// course that cannot be exported is told through the anomalies, never stops the export.
TErreurStatut* ConstruireExport(TImportExport& echange) override;
bool ListerFils(TArticleEchangeSTS& parent, std::vector<int32_t>& fils) override;
// Modes 1 and 2: the courses of the services (see GenererCoursDesServicesSTS).
TErreurStatut* GenererCoursDesServices(TImportExport& echange) { return GenererCoursDesServicesSTS(*this, echange); }
// The rate of a weighting in a service: 1 for the default weighting, a ratio of 1 and a weighting not found.
static double TauxDePonderation(uint32_t ponderation);
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportDisciplineProfesseur, AR_PROF_DISC)
// The main discipline: of an individual's disciplines, those of the most hours get the total, the others -1.
TErreurStatut* PreparerImport(TImportExport& echange) override;
// Mode 4: each discipline updates its teacher; errors are reported and dropped.
void MettreAJourDisciplines(TImportExport& echange);
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportEnseignant, AR_ENSEIGNANT)
struct TDureePonderee {
    double Duree = 0;
    double Taux = 0;
};
// The weighting rate of a teacher of a service that takes one more course of the duration (in days) at the
// rate: the average of its courses' rates weighted by their durations when that is the rate of a weighting from
// STS-Web (or 1), else the rate of its longest duration (the larger on equal durations).
double TauxPondere(TArticleEnseignant& enseignant, double duree, double taux);
// By the teacher article's number in decimal.
std::map<std::string, std::vector<TDureePonderee>> DureesPonderees;
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportDivisionAppartenance, AR_DIVISION_APPARTENANCE)
// The membership of the division in the group: added with the head count, or the head count added to it.
TErreurStatut* Ajouter(uint32_t groupe, uint32_t division, uint32_t effectif);
VOK_FIN_TABLE_STS

VOK_TABLE_STS(TTableImportExportARE, AR_ARE)
// Hours in days.
TErreurStatut* Ajouter(uint32_t individu, uint32_t typeAHE, double heures);
VOK_FIN_TABLE_STS

#undef VOK_TABLE_STS
#undef VOK_FIN_TABLE_STS

// For the export, the current base course taken by a service article: the ENSEIGNANT article of each of its teachers
// that has an individual (created or completed) with a COURS article when the course is placed; `total` the
// duration (days) the course adds to the service: its own once, however many teachers share it.
TErreurStatut* ExporterCoursSTS(TArticleSTSWeb& service, double& total);
// One teacher of a course in a service: `duree` (days, prorated over the weeks) added to its hours, its weighting
// rate combined; the COURS article of the placed course `cours` of `dureeCours` days.
TErreurStatut* ExporterEnseignantDuCoursSTS(TArticleSTSWeb& service, uint32_t individu, double duree, uint32_t cours,
                                          double dureeCours, double taux);

// The day hours of one grid day of the current base: "hhmm" of the start and end of its courses; false for a day
// that gives no article (not worked, or closed morning and afternoon). Days 1 to 7.
bool HorairesDuJourSTS(int32_t jour, std::string& debut, std::string& fin);

// The table makers of the driver (start-up).
void InscrireTablesSTS();
