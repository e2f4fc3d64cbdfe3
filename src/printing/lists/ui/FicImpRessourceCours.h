#pragma once

// The prints of the courses of teachers, classes and groups (COURS > PROF, CLA, GROUPE): for each chosen
// resource the rows its courses-of-a-resource display shows at its level (total, subtotals per subject, one row
// per course), one page per resource on request, the periods band and its legend, the durations and the
// weekly and annual occupations; the teacher print adds the weighting. One form serves the three genres.

#include "printing/lists/ui/WinImpRessourceCours.h"
#include "printing/ui/FicImpListeBase.h"

#include "courses/WinAffCoursDeRessource.h"
#include "printing/lists/GestionnaireEmailProfCours.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TQxSkinCheckBox;

// The columns of the course-list prints, in declaration order.
enum class TColonneImpRessourceCours : uint8_t {
    Legende,
    Ressource,
    Matiere,
    Modalite,
    Autres,
    Periodes,
    Duree,
    Alternance,
    Hebdo,
    Annuel,
    Ponderation,
    PondereHebdo,
    PondereAnnuel,
};
struct TColonneDeclareeCours {
    TColonneImpRessourceCours Colonne;
    double Largeur; // tenths of a millimetre, before the scale
    bool operator==(const TColonneDeclareeCours&) const = default;
};

// The printed resources' kind: 0 teachers, 1 groups, 2 classes (resource genres).
class TFicheImpRessourceCours : public TFicheImpListe {
    Q_OBJECT

public:
    TFicheImpRessourceCours(uint8_t genre, QWidget* owner = nullptr);
    ~TFicheImpRessourceCours() override;

    uint8_t Genre() const { return FGenre; }
    // Rows for N rows a page; 0, after the refusal, when the page is too small for a row (and the legend).
    uint32_t ConstruireLignes(uint32_t N);
    const TLignesRessourceCours& Lignes() const { return FLignes; }
    void LibererLignes() override;

    bool UnePageParRessource() const { return FUnePageParRessource; }
    void SetUnePageParRessource(bool valeur);
    TQxSkinCheckBox* CheckBoxUnePageParRessource() const { return FCheckUnePage; }
    // The page title kept when the form closes (80 characters at most for classes and groups).
    const std::string& TitreSauve() const { return FTitreSauve; }
    bool CliquerBouton(uint32_t bouton) override;

    // The columns for the base's periods, the legend flag and the e-mail layout.
    std::vector<TColonneDeclareeCours> ColonnesDeclarees() const;
    // The title of a column on title line `ligne` of two (0 or 1; one title line: 0); empty where none.
    std::string TitreColonne(TColonneImpRessourceCours colonne, uint32_t ligne) const;
    bool DeuxLignesTitre() const { return FDeuxLignesTitre; }
    // The e-mail layout: two more title lines, the teacher's name on the first, no resource column.
    void SetEnvoiEmail(bool envoi) { FEnvoi = envoi; }
    bool EnvoiEmail() const { return FEnvoi; }
    // The e-mail run of the teacher form: each teacher with an address gets his pages as pictures (and the
    // other recipients too), after the paper print that the mode asks for. True when messages were prepared.
    bool ImprimerEtEnvoyerListesCours(const TOptionsEmailProfCours& options);
    TOptionsEmailProfCours& OptionsEmail() { return FOptionsEmail; }
    // The teacher form's mail button: the e-mail window on the form's options; 4 (mail) when confirmed, else 0.
    uint8_t EnvoyerParEmail();

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void EnregistrerOptions() override;
    void PreparerImpression() override;
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override { FCourante = FLignes.Lignes().Ligne(numero); }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

    // The resources of a print: each set is printed as one resource (the first element names it). Teachers
    // only with an address (true), without (false), or all.
    std::vector<std::vector<TElementCoursDeRessource>> RessourcesImprimees(std::optional<bool> avecAdresse) const;
    // The rows of the sets; for the e-mail run, each teacher's last page noted.
    void AjouterRessources(const std::vector<std::vector<TElementCoursDeRessource>>& ensembles,
                           const std::function<void(uint32_t ressource, uint32_t pages)>& apresRessource = {});
    bool AnneeEntiereActive() const;

private:
    TDessinColonne Routine(TColonneImpRessourceCours colonne, int32_t position);
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, QRect rect, TColonneImpRessourceCours colonne,
                       int32_t position, uint32_t ligne);
    void DessinerLigneLegende(TQRVCLBande& bande, QPainter& canevas, QRect rect);
    const TJeuxCouleurs& Couleurs() const;

    uint8_t FGenre;
    TOptionsEmailProfCours FOptionsEmail;
    // The teachers of the next rows: with an address only (true), without (false); after each one's rows.
    std::optional<bool> FFiltreAdresse;
    std::function<void(uint32_t ressource, uint32_t pages)> FApresRessource;
    TLignesRessourceCours FLignes;
    const TLigneImpRessourceCours* FCourante = nullptr;
    TQxSkinCheckBox* FCheckUnePage = nullptr;
    bool FUnePageParRessource = true;
    bool FDeuxLignesTitre = false;
    bool FEnvoi = false;
    std::string FTitreSauve;
    // What a print changes in the courses-of-a-resource rows, put back after it.
    TSelectionCoursDeRessource FSelectionAffichage;
    bool FPartiesDesClasses = false, FClassesDesParties = false;
    bool FEnImpression = false;
    int32_t FNombreColonnes = 0, FPositionHebdo = 0, FPositionPondereHebdo = 0;
};

class TFicheImpRessourceProfesseurCours : public TFicheImpRessourceCours {
    Q_OBJECT
public:
    explicit TFicheImpRessourceProfesseurCours(QWidget* owner = nullptr);
};

class TFicheImpRessourceClasseCours : public TFicheImpRessourceCours {
    Q_OBJECT
public:
    explicit TFicheImpRessourceClasseCours(QWidget* owner = nullptr);
};

class TFicheImpRessourceGroupeCours : public TFicheImpRessourceCours {
    Q_OBJECT
public:
    explicit TFicheImpRessourceGroupeCours(QWidget* owner = nullptr);
};
