#pragma once

// The values of the problem that the wizard lets the user change in place, written at once into the base so
// that the next re-check sees them: here the worked half-days and the guaranteed free days and half-days of
// the one or two resources of the failure (a teacher, a class, or one of each), and the unavailabilities of
// its resources or courses painted on a small grid. The window is never shown: the wizard moves its group
// boxes into its own panel, side by side.

#include "coherence/ui/FicIndisponibilites.h"
#include "framework/base/Crochets.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinListe;
class TQxLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;

// The hours a week that maxima per day, morning and afternoon (places, 0 for none) allow over the base's
// days: the closed half-days, the lunch services and the mid-day bounds cut what each day allows.
uint32_t TotalSemaineCoherence(uint32_t jour, uint32_t matin, uint32_t apresMidi);

// What the values window asks of the course editors, not built yet.
struct CrochetsVariablesCoherence {
    // The course's duration changed as the course editors change it (its sons and its place following).
    std::function<void(uint32_t cours, uint32_t duree)> ChangerDureeCours;
    // The courses deleted as the course list deletes them (put in a course context, then deleted).
    std::function<void(const std::vector<uint32_t>& cours)> SupprimerCours;
    // The course's frequency or week choice chosen and applied as the course editors do it.
    std::function<void(uint32_t cours)> ChoisirFrequenceCours;
};
VOK_CROCHETS(CrochetsVariablesCoherence, ChangerDureeCours, SupprimerCours, ChoisirFrequenceCours);
CrochetsVariablesCoherence& CrochetsDesVariablesCoherence();

class TFormCoherenceVariable : public QWidget, public IOptionsEditionIndisponibilites {
    Q_OBJECT

public:
    // The combos are filled from the base's grid parameters.
    explicit TFormCoherenceVariable(QWidget* owner = nullptr);
    ~TFormCoherenceVariable() override;

    // The failure's values, replacing those of the previous one. Genres 0 teacher, 1 course, 2 class;
    // resource 2 is 0 when there is none. The unavailability editor: none for index 0 (neither course nor
    // resource unavailabilities), else on resource 1 (its genre `genreEchec`, the checker's) with resource 2,
    // or with the partner list when there is no single partner. The courses of the problem are those of the
    // failure that still exist, as their fathers.
    void Preparer(uint8_t genreIndisponibilite, uint8_t genreEchec, const TypeDomaineHebdomadaire& semaines,
                  const std::vector<uint32_t>& cours, const std::vector<uint32_t>& partenaires, uint8_t genre2,
                  uint32_t ressource2, uint8_t genre1, uint32_t ressource1);
    TFormIndisponibilites* Indisponibilites() const { return FIndisponibilites.get(); }
    // Each box goes into `hote` right of `precedente` (at 0 without one), full height; it is returned.
    // Without an editor the unavailabilities place nothing and answer `precedente`.
    QWidget* PlacerIndisponibilites(QWidget* hote, QWidget* precedente);
    QWidget* PlacerDemiJourneesTravaillees(QWidget* hote, QWidget* precedente);
    QWidget* PlacerPlagesLibres(QWidget* hote, QWidget* precedente);
    QWidget* PlacerMaximaHoraires(QWidget* hote, QWidget* precedente);
    QWidget* PlacerHorairesAmenages(QWidget* hote, QWidget* precedente);
    // The pedagogical weights of the class of the failure (resource 1, else resource 2), with the
    // establishment's limits per morning, afternoon and day.
    QWidget* PlacerPoids(QWidget* hote, QWidget* precedente);
    // The subject constraints of the class for the pairs the failure's constraints name (a forbidden
    // succession and a pair given the other way round left out).
    QWidget* PlacerContraintesMatieres(QWidget* hote, QWidget* precedente, const std::vector<uint32_t>& contraintes);
    // A click in a constraint's column of a pair's row (from 0): "3" to "5" add or remove the incompatibility
    // by half-day, day or two days; "7" and "8" ask the maximum by half-day or day ("-" removes it).
    void CliquerContrainte(int32_t ligne, const std::string& colonne);
    // The pairs (subject A, subject B), and what a pair's cell shows ("X" for a constraint held, the maximum's
    // duration, a subject's label).
    int32_t NombrePairesMatieres() const { return int32_t(FPaires.size()); }
    std::string TexteContrainte(int32_t ligne, const std::string& colonne) const;
    // A maximum set (0 removes the constraint); false when refused.
    bool FixerMaxHoraire(int32_t ligne, uint8_t type, uint32_t places);
    bool BasculerIncompatibilite(int32_t ligne, uint8_t type);
    // A subject's row of the weights: the weight written to the class's relation; false when refused.
    bool ModifierPoidsMatiere(int32_t ligne, uint32_t poids);
    // Column 0 the subject, 1 its weight, 2 the class's courses of it; rows from 0.
    std::string TexteListePoids(int32_t ligne, int32_t colonne) const;
    int32_t NombreLignesListePoids() const { return int32_t(FLignesPoids.size()); }
    // Only when resource 1 is a course: its duration and its breaks; otherwise `precedente`.
    QWidget* PlacerCours(QWidget* hote, QWidget* precedente);
    // The courses of the problem, last: beside the other boxes when more than 400 pixels remain right of
    // `derniere`, otherwise behind a button at the bottom of the host, right of `premiere`. Returns what it
    // placed (the box or the button).
    QWidget* PlacerListeCours(QWidget* hote, QWidget* derniere, QWidget* premiere);
    // The course list in a rounded window of its own, until it closes.
    void SkinButtonListeCoursClick();
    void SkinButtonSupprimerCoursClick();
    // An edit of a row's duration (column 0: the duration chooser, then the course editors) or frequency
    // (column 1, not for courses of kinds 1 to 3).
    void EditerCelluleCours(int32_t ligne, int32_t colonne);
    QWidget* FenetreListeCours() const;
    // The text of a column (0 duration, 1 frequency, 2 subject, 3 teachers, 4 classes and parts, 5 rooms)
    // of a row (from 0) of the course list.
    std::string TexteListeCours(int32_t ligne, int32_t colonne) const;
    int32_t NombreLignesListeCours() const { return int32_t(FLignesCours.size()); }
    // Every other row (the second, the fourth...) draws the cells that cannot be edited in the list's
    // alternate colour: all but the duration, and the frequency too for a course of kinds 1 to 3.
    bool CelluleAlterneeListeCours(int32_t ligne, int32_t colonne) const;
    bool FrequenceFixeeListeCours(int32_t ligne) const
    {
        return ligne >= 0 && size_t(ligne) < FLignesCours.size() && FLignesCours[size_t(ligne)].FrequenceFixee;
    }
    // Every box back into this window.
    void ReprendreBoites();

    TQxSkinGroupBox* SkinGroupBoxDJT = nullptr;
    TQxSkinGroupBox* SkinGroupBoxPLG = nullptr;
    // Columns 1 and 2 of the worked half-days: mornings, afternoons, one half-day a day, the name.
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxDJTm{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxDJTs{};
    std::array<TQxSkinCheckBox*, 2> SkinCheckBoxUneDJParJour{};
    std::array<TQxLabel*, 2> LabelNomDJT{};
    TQxbsSkinComboBox* SkinComboBoxPLGj = nullptr;
    TQxbsSkinComboBox* SkinComboBoxPLGdj = nullptr;
    TQxLabel* LabelNomPLG = nullptr;
    // The maximum hours of resource 1 (column 1) and resource 2 (column 2): day, morning, afternoon, the
    // week's total they allow, the name.
    TQxSkinGroupBox* SkinGroupBoxMaxHRess = nullptr;
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxMaxHj{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxMaxHm{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxMaxHs{};
    std::array<TQxLabel*, 2> LabelTotalSemaine{};
    std::array<TQxLabel*, 2> LabelNomMaxH{};
    // The course of the failure: its duration (a son's is its father's, which cannot shrink here) and breaks.
    TQxSkinGroupBox* SkinGroupBoxModifCours = nullptr;
    TQxLabel* LabelDureeCours = nullptr;
    TQxbsSkinComboBox* SkinComboBoxDureeCours = nullptr;
    TQxSkinCheckBox* SkinCheckBoxRecreation = nullptr;
    uint32_t CoursModifie() const { return FCours; }
    // The shortened days of columns 1 and 2: mornings starting at the earliest at, on so many days a week,
    // and afternoons ending at the latest at, on so many days.
    TQxSkinGroupBox* SkinGroupBoxJEG = nullptr;
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxHeuresEcourteesMatin{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxJoursEcourtesGarantisMatin{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxHeuresEcourteesApresMidi{};
    std::array<TQxbsSkinComboBox*, 2> SkinComboBoxJoursEcourtesGarantisApresMidi{};
    std::array<TQxLabel*, 2> LabelNomJEG{};
    // The resource that column 1 or 2 of the shortened days shows.
    std::pair<uint8_t, uint32_t> RessourceDeColonneJEG(int32_t colonne) const;
    TQxSkinGroupBox* SkinGroupBoxContraintesMat = nullptr;
    TQxSkinListe* SkinListeContraintesMat = nullptr;
    TQxSkinGroupBox* SkinGroupBoxPoidsPeda = nullptr;
    TQxSkinListe* SkinListePoids = nullptr;
    TQxbsSkinComboBox* SkinComboBoxPPmatin = nullptr;
    TQxbsSkinComboBox* SkinComboBoxPPsoir = nullptr;
    TQxbsSkinComboBox* SkinComboBoxPPjour = nullptr;
    // The courses of the problem, with the button that deletes the selected ones.
    TQxSkinGroupBox* SkinGroupBoxCours = nullptr;
    TQxSkinListe* SkinListeCours = nullptr;
    TQxbsSkinButton* SkinButtonSupprimerCours = nullptr;
    TQxbsSkinButton* SkinButtonListeCours = nullptr;

    // The resource that column 1 or 2 of the worked half-days shows (genre, record; record 0 for none).
    std::pair<uint8_t, uint32_t> RessourceDeColonne(int32_t colonne) const;

    // The options of the unavailability editor, kept across failures (brush and weeks 2 at first).
    uint8_t LireModeEdition() override { return FModeEdition; }
    void FixerModeEdition(uint8_t mode) override { FModeEdition = mode; }
    uint8_t LireFrequenceEdition() override { return FFrequenceEdition; }
    void FixerFrequenceEdition(uint8_t frequence) override { FFrequenceEdition = frequence; }
    uint8_t LireGenreIndisponibilite() override { return FGenreIndisponibilite; }
    bool CoursDuProblemeSuivant(int32_t& curseur, uint32_t& cours) override;
    int32_t NombreCoursDuProbleme() override { return int32_t(FCoursProbleme.size()); }

private:
    struct TValeurs {
        uint32_t Matins = 8, ApresMidis = 8, JoursLibres = 0, DemiJoursLibres = 0;
        bool UneDemiJournee = false;
        // Shortened mornings and afternoons: days a week and the steps cut.
        uint32_t JoursMatin = 0, PasMatin = 0, JoursApresMidi = 0, PasApresMidi = 0;
    };
    static TValeurs Lire(uint8_t genre, uint32_t ressource);
    struct TMaxima {
        uint32_t Jour = 0, Matin = 0, ApresMidi = 0;
    };
    static TMaxima LireMaxima(uint8_t genre, uint32_t ressource);
    void RemplirMaximaHoraires();
    void PreparerIndisponibilites(uint8_t genreIndisponibilite, uint8_t genreEchec, uint32_t echec,
                                  const TypeDomaineHebdomadaire& semaines, const std::vector<uint32_t>& cours,
                                  uint8_t genrePartenaire, const std::vector<uint32_t>& partenaires);
    void PreparerCours(uint32_t cours);
    void ChangerDureeCours();
    void Remplir();
    void Ecrire(QObject* controle);
    void Placer(QWidget* boite, QWidget* hote, QWidget* precedente);

    std::array<uint8_t, 2> FGenres{};
    std::array<uint32_t, 2> FRessources{};
    // Column 1 of the worked half-days shows resource 2 (a class without a limit of its own beside a teacher).
    bool FEchangeDJT = false;
    bool FDeuxColonnes = false;
    bool FEchangeJEG = false;
    bool FDeuxColonnesJEG = false;
    // The free ranges are a teacher's: the one of the failure.
    uint8_t FGenrePLG = 0;
    uint32_t FRessourcePLG = 0;
    bool FRemplissage = false;
    uint8_t FModeEdition = 2, FFrequenceEdition = 2, FGenreIndisponibilite = 0;
    std::vector<uint32_t> FCoursProbleme;
    uint32_t FCours = 0;
    void RemplirListeCours();
    void ActualiserBoutonSupprimer();
    void ReprendreListeCours();
    // One row a course of the problem: the course and its six texts.
    struct TLigneCours {
        uint32_t Cours = 0;
        std::array<std::string, 6> Textes;
        // The week choice fixes the frequency: its text is underlined.
        bool FrequenceFixee = false;
        // Courses of kinds 1 to 3 keep their frequency.
        bool FrequenceModifiable = true;
    };
    std::vector<TLigneCours> FLignesCours;
    struct TLignePoids {
        uint32_t Matiere = 0;
        std::string Libelle;
        uint32_t Poids = 1, Cours = 0;
    };
    std::vector<TLignePoids> FLignesPoids;
    uint32_t FClassePoids = 0;
    // Each pair as subject A in the high 32 bits and subject B in the low ones: sorted by A then B.
    std::vector<uint64_t> FPaires;
    void ListeContraintesClic();
    void RemplirPoids();
    void EcrireLimitePoids(TQxbsSkinComboBox* combo);
    void ListePoidsSurModification();
    QPointer<QWidget> FFenetreListe;
    std::unique_ptr<TFormIndisponibilites> FIndisponibilites;
};
