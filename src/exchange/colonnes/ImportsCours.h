#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange/colonnes/ImportationEnColonnes.h"
#include "framework/time/Semaines.h"

// One course per line: its length, frequency, teachers, subject, classes, parts and groups, rooms and the rest;
// placed at the line's day and hour when that place is free for it.
struct TEtatImportCours {
    // The potential weeks of every course made, and the weeks its resources are attached for.
    TypeDomaineHebdomadaire Semaines;
};
using TImportEnColonnesCours = TImportDeGenre<TEtatImportCours>;
template <>
void TImportEnColonnesCours::Commencer();
// A preview's line also checks that the line names a resource.
template <>
void TImportEnColonnesCours::ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance);

// The shared steps of the course and planning imports, on the current course.
namespace creation_cours_importes {
// A new extracted, unplaced, simple teaching course every week over the weeks, its own father, with the next
// course identifier and the first calendar; false when the course table refuses it.
bool CreerCoursImporte(uint32_t matiere, uint32_t ponderation, uint32_t duree, uint8_t periode,
                       const TypeDomaineHebdomadaire& semaines);
// Placed there when it has a place, is not fortnightly and the place is free for it; else left unplaced.
void PlacerOuDeplacer(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines);
} // namespace creation_cours_importes

class TEssaiBase;

// A cell of a teacher's planning: the classes the teacher has at one hour of one day.
class TChampGrilleVOK : public TChampStringListe {
public:
    using TChampStringListe::TChampStringListe;
    // The bits of `Drapeaux`.
    static constexpr uint8_t DansPause = 1, PremiereHeurePause = 2, DerniereHeurePause = 4;

    std::string NomCourtJour() const;
    std::string NomLongJour() const;

    int32_t Jour = 0;           // the day's rank in the week, 0 the base's first day
    int32_t PremierCreneau = 0; // the hour's first slot within the day
    uint8_t Drapeaux = 0;
};

// One teacher of a course in preparation: its subject and its classes (record numbers, sorted).
struct TPlanningProfesseur {
    uint32_t Professeur = 0;
    uint32_t Matiere = 0;
    std::vector<uint32_t> Classes;

    void CopierDe(const TPlanningProfesseur& autre);
    bool operator==(const TPlanningProfesseur& autre) const;
};

// A course in preparation: its teachers by record number, its length in time steps and its place.
struct TPlanningCours {
    std::map<uint32_t, TPlanningProfesseur> Professeurs;
    uint32_t Duree = 0;
    uint32_t Place = 0;

    std::vector<uint32_t> Classes() const;
};

// Teachers' plannings: a line gives a subject, a teacher and, per hour of the week, the classes the teacher
// has then; after the last line, teachers sharing classes at one hour become one course, consecutive identical
// hours one longer course. The whole run is one trial of the base, undone when it fails.
class TImportEnColonnesPlanning : public TImportationEnColonnes {
public:
    TImportEnColonnesPlanning();
    ~TImportEnColonnesPlanning() override;
    TClasseVisualisationImport ClasseVisualisation() const override { return TClasseVisualisationImport::Planning; }
    void Commencer() override;
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;
    void Finaliser(TCorrespondanceImport& correspondance) override;
    void CorrespondanceParDefaut(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                 TSourceImportTxt& source) override;

    // The grid fields, counted from `PremierChampGrille`; null out of range.
    int32_t NombreChampsGrille() const { return NombreChamps() - PremierChampGrille; }
    TChampGrilleVOK* ChampGrille(int32_t index) const;
    int32_t IndiceChamp(const TChampImportExport* champ) const;
    // The indexes of the first and last grid fields of the field's day.
    void BornesJour(const TChampGrilleVOK& champ, int32_t& premier, int32_t& dernier) const;

    TypeDomaineHebdomadaire Semaines;
    int32_t PremierChampGrille = 2;

    // An entry of a place: a course it owns, or a link to the course an earlier hour absorbed.
    struct TEntree {
        std::unique_ptr<TPlanningCours> Cours;
        TPlanningCours* Lien = nullptr;
        TPlanningCours* Vise() const { return Cours ? Cours.get() : Lien; }
    };
    std::map<uint32_t, std::vector<TEntree>> CoursParPlace;

private:
    void GrouperMemeHeure();
    void GrouperHeuresConsecutives();
    bool CreerCoursPlanning(const TPlanningCours& cours);
    std::unique_ptr<TEssaiBase> FEssai;
};
