#pragma once

#include "printing/grids/ImpressionOptionsGrilleVOK.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPermanence;

// Every option of a printed timetable over the program's grid options: which grids and how many a page, the
// titles, the extra information printed with a grid, how teacher names are written, the timetable of one
// week, and the study-hall computation of the study-hall timetable.

enum TypeGrilleImprimer : uint8_t {
    impUneGrillePourDomaine = 0,    // one grid for the chosen weeks
    impUneGrilleParPeriode = 1,     // one grid per period
    impUneGrilleParJourDisseque = 2 // one grid per day
};

enum TypeOptionContenuTitreEmploi : uint8_t { impTitreAvecNom = 0, impTitreAvecPeriode = 1, impTitreAvecDate = 2 };
using TypeOptionsContenuTitreEmploi = uint8_t;

enum TypeOptionComplementTitreEmploi : uint8_t {
    impTitreAvecPrenom = 0,
    impTitreAvecCivilite = 1,
    impTitreAvecCapacite = 2,
    impTitreAvecDiscipline = 3,
};
using TypeOptionsComplementTitreEmploi = uint8_t;

enum TypeSubstitutionFichierPublie : uint8_t { pubRemplacerPeriodeParAnnee = 0, pubRemplacerAnneeParPeriode = 1 };
using TypeSubstitutionFichiersPublies = uint8_t;

// The bits of the extra information printed with a grid.
namespace InfosEmploiImp {
constexpr uint16_t ProfesseurPrincipalDe = 1u << 0;     // a teacher: the classes of which it is main teacher
constexpr uint16_t Duree = 1u << 1;                     // the hours of the resource
constexpr uint16_t AHE = 1u << 2;
constexpr uint16_t HSA = 1u << 3;
constexpr uint16_t ProfesseurPrincipal = 1u << 4;       // a class: its main teacher
constexpr uint16_t Infos = 1u << 5;                     // the information text of the teacher or class
constexpr uint16_t ComposantesGroupes = 1u << 6;        // components of the groups shown
constexpr uint16_t EffectifComposantes = 1u << 7;       // their head counts
constexpr uint16_t EquipePedagogique = 1u << 8;         // the teaching-team comment
constexpr uint16_t EquipeDesCoursAffiches = 1u << 9;    // the team of the grid's courses; cleared: the whole team
constexpr uint16_t MatiereEnseignee = 1u << 10;
constexpr uint16_t HeuresEnseignees = 1u << 11;
constexpr int32_t NombreBits = 12;
} // namespace InfosEmploiImp

// The label of an information bit as the print window lists it (bit 9 set); empty beyond bit 11.
std::string LibelleInfoEmploi(int32_t bit);
// The label of bit 9 cleared.
std::string LibelleEquipeComplete();

// The bits of the teacher-name format, for the extra information and the grid cells.
namespace FormatNomProfImp {
constexpr uint8_t Abreviation = 1; // the teacher's code
constexpr uint8_t Civilite = 2;
constexpr uint8_t Nom = 4;
constexpr uint8_t Prenom = 8;
constexpr uint8_t Initiale = 16; // the first name reduced to its initial
} // namespace FormatNomProfImp

class TOptionsImprimableEmploi : public TOptionsImprimableGrilleVOK {
public:
    TOptionsImprimableEmploi();
    ~TOptionsImprimableEmploi() override;

    void Lire(const TProprietes& proprietes) override;
    void Ecrire(TProprietes& proprietes) const override;

    // The class study halls of one week: the range options `p`, the reasons `q` and the class choice `r`
    // handed to the computation unchanged, then computed. Replaces the computation held before.
    void CreerPermanence(int32_t semaine, uint8_t p, uint8_t q, uint8_t r);
    // The student study halls of one week, for the board regimes `ressources`.
    void CreerPermanenceSemaines(int32_t semaine, uint8_t p, uint8_t q, const std::vector<uint32_t>& ressources);
    TPermanence* Permanence() const { return FPermanence.get(); }

    TypeGrilleImprimer GrilleAImprimer = impUneGrillePourDomaine;
    int32_t NombreGrilleX = 1;
    int32_t NombreGrilleY = 1;
    TypeOptionsContenuTitreEmploi ContenuTitre =
        static_cast<uint8_t>(BitImp(impTitreAvecNom) | BitImp(impTitreAvecPeriode));
    TypeOptionsComplementTitreEmploi ComplementTitre = BitImp(impTitreAvecCivilite);
    std::string CommentaireTitre;
    uint16_t Infos = 0;
    uint8_t FormatNomProf = static_cast<uint8_t>(FormatNomProfImp::Civilite | FormatNomProfImp::Nom);
    bool ImprimerEmploisModifies = false;
    // Set by the window that prints, never stored.
    bool EstVOKParSemaine = false;
    bool AvecCoursAnnules = false;
    int32_t NombreJoursParGrille = 10;
    bool AvecProfesseursLibres = false;
    // Set by the window that prints, never stored.
    bool EstPublicationHTML = false;
    TypeSubstitutionFichiersPublies SubstitutionFichiers = 0;

private:
    std::unique_ptr<TPermanence> FPermanence;
};
