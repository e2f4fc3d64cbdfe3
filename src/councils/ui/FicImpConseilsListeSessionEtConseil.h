#pragma once

// The print window of the current session's councils (CONS > CONS > LISTE): the council list with its chosen
// columns, the table of the councils by president and slot (fitted to one page when it can) and the convocations,
// each kind keeping its panel and options in a set of its own. What decides the rows is built without the window
// from the councils printed, the options and the page's capacity.

#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TChoixColonnesQx;
class TGestionnaireListeConseilEtSession;
class TQRVCLBande;
class TQxSkinCheckBox;
class TQxbsSkinComboBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
struct TEtatLigne;

namespace GenreImpressionConseil {
constexpr int32_t Liste = 0, Tableau = 1, Convocation = 2;
}

struct TOptionsImpConseils {
    bool UneListeParProf = false;
    int32_t NbrePresidentParPage = 6;
    bool ImprimerMatiereProf = true;
    int32_t ChampsDuTri = 1;
    bool DateChiffree = true;
    bool DateAvecLibelleDuJour = false;
    int32_t LibelleProfesseur = 9;
};

// Texts are measured in tenths of a millimetre.
using TMesureTexteConseils = std::function<double(const std::string& texte)>;

// The councils of the current session in rank order: the extracted ones first, each group by sort value.
std::vector<uint32_t> ConseilsDeSessionParRang();
// The councils printed for the panel's choice (0 selection, 1 extraction, 2 all); the selected ones (council
// records) in rank order.
std::vector<uint32_t> ConseilsImprimes(int32_t choix, const std::vector<uint32_t>& selection);

// The date format of a list column for the current council: the options' format, made shorter while its text
// framed by "X" does not fit the column's width (pixels × `echelle`).
std::string FormatDateAjuste(const std::string& nomColonne, double date, const TOptionsImpConseils& options,
                             const TMesureTexteConseils& mesure, double echelle);

// ---- The list ----
namespace GenreLigneConseil {
constexpr uint8_t Seule = 0, Premiere = 1, Seconde = 2;
}
struct TLigneListeConseil {
    uint32_t Professeur = 0; // one list per teacher
    uint8_t Genre = GenreLigneConseil::Seule;
    uint32_t Couleur = 0;
    std::string Classes;
    uint8_t Etat = 0;
    std::string Date, Heure, Duree, Cloture, President, Salles, ProfPrincipal;
    bool Remplie = false;
};
// The text of a row for a column index (none for the colour and state columns).
const std::string& TexteLigneListeConseil(const TLigneListeConseil& ligne, size_t colonne);
std::vector<TLigneListeConseil> ConstruireListeConseils(const std::vector<uint32_t>& conseils,
                                                        const TOptionsImpConseils& options, uint32_t capacite,
                                                        const TMesureTexteConseils& mesure, double echelle);

// ---- The table by president and slot ----
namespace GenreLigneTableau {
constexpr uint8_t Vide = 0, Creneau = 1, EnTete = 4;
}
struct TCelluleTableauConseil {
    bool HorsTableau = false;
    // Header: the president's name; slot: one piece per council.
    std::vector<std::string> Morceaux;
};
struct TLigneTableauConseil {
    uint8_t Genre = GenreLigneTableau::Vide;
    std::string DateCourte, DateLongue, Heure;
    std::vector<TCelluleTableauConseil> Cellules;
    uint32_t LignesAuDessus = 0;
    uint32_t LignesEnPlus = 0;
};
// What the table shows, read once from the base: the slots with their pieces per president.
struct TDonneesTableauConseils;
std::shared_ptr<const TDonneesTableauConseils> LireDonneesTableauConseils(const std::vector<uint32_t>& conseils,
                                                                         const TOptionsImpConseils& options);
// The president columns of a page: the smaller of the option and the presidents; 0 without a placed council.
uint32_t NombreColonnesPresidents(const TDonneesTableauConseils& donnees, const TOptionsImpConseils& options);
std::vector<TLigneTableauConseil> ConstruireTableauConseils(const TDonneesTableauConseils& donnees,
                                                            const TOptionsImpConseils& options, uint32_t capacite);
struct TLargeursTableauConseils {
    double Date = 0, Heure = 0, President = 0;
};
// False when there is no president column. Widths in tenths of a millimetre of the printable width.
bool CalculerLargeursTableau(const TDonneesTableauConseils& donnees, const std::vector<TLigneTableauConseil>& lignes,
                             const TOptionsImpConseils& options, const TMesureTexteConseils& mesure,
                             double largeurImprimable, TLargeursTableauConseils& largeurs);
// The rows at a line-height coefficient of 1.8, or smaller down to 1.0 when that brings two pages to one;
// `capacite` gives the page's rows at a coefficient. The coefficient kept.
std::vector<TLigneTableauConseil> PreparerTableauConseils(const TDonneesTableauConseils& donnees,
                                                          const TOptionsImpConseils& options,
                                                          const std::function<uint32_t(double)>& capacite,
                                                          double& coefficient);

// ---- The convocations ----
namespace GenreLigneConvocation {
constexpr uint8_t Vide = 0, Element = 1, Titre = 2, SousTitre = 3, PremierElement = 4;
}
struct TLigneConvocationConseil {
    std::string Libelle, Texte, Complement;
    uint8_t Genre = GenreLigneConvocation::Vide;
};
std::vector<TLigneConvocationConseil> ConstruireConvocations(const std::vector<uint32_t>& conseils,
                                                             const TOptionsImpConseils& options, uint32_t capacite);

// ---- The window ----
class TFicheImpConseilsListeSessionEtConseil : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpConseilsListeSessionEtConseil(QWidget* owner = nullptr);
    ~TFicheImpConseilsListeSessionEtConseil() override;

    int32_t Genre() const { return Mode(); }
    void ChoisirGenre(int32_t genre);
    TOptionsImpConseils& OptionsImpression() { return FOptions; }
    TGestionnaireListeConseilEtSession* GestionnaireConseils() const { return FGestionnaireConseils.get(); }
    const std::vector<TLigneListeConseil>& LignesListe() const { return FLignesListe; }
    const std::vector<TLigneTableauConseil>& LignesTableau() const { return FLignesTableau; }
    const std::vector<TLigneConvocationConseil>& LignesConvocation() const { return FLignesConvocation; }
    // The table's coefficient kept by the last print.
    double CoefficientTableau() const { return FCoefficient; }
    // Rows are kept after a print when asked (the tests read them).
    bool GarderLignes = false;

    TQxSkinRadioButton* RBChoixImpListe = nullptr;
    TQxSkinRadioButton* RBChoixImpTableau = nullptr;
    TQxSkinRadioButton* RBChoixImpConvoc = nullptr;
    TQxSkinCheckBox* CheckBoxUneListeParProf = nullptr;
    TQxbsSkinComboBox* ComboBoxNbrePresidentParPage = nullptr;
    TQxSkinCheckBox* CheckBoxImprimerMatiereProf = nullptr;
    TQxSkinRadioButton* RBCivNomInitial = nullptr;
    TQxSkinRadioButton* RBCivNom = nullptr;
    TQxSkinRadioButton* RBCivPrenomNom = nullptr;
    TQxSkinRadioButton* RadioButtonDateChiffree = nullptr;
    TQxSkinRadioButton* RadioButtonDateLettree = nullptr;
    TQxSkinCheckBox* CheckBoxDateAvecLibelleDuJour = nullptr;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void EnregistrerOptionsFiche(TProprietes& proprietes) override;
    void PreparerImpression() override;
    uint32_t PreparerLignes() override;
    bool LignesRefusees() const override { return FRefusees; }
    void LibererLignes() override;
    void LireLigne(uint32_t numero) override { FLigneCourante = numero; }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;
    QWidget* CadreContenu() const override { return FCadre; }
    void ReglerColonnes() override;

private:
    void Disposer();
    void MontrerOptions();
    double MesurerTexte(const std::string& texte);
    double EchelleChoix() const;
    uint32_t CapaciteA(double coefficient);
    void DessinerListe(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas, QRect& rect,
                       size_t colonne);
    void DessinerTableau(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas, QRect& rect,
                         int32_t colonne);
    void DessinerConvocation(TQRVCLBande& bande, const TEtatLigne& etat, QPainter& canevas, QRect& rect);

    TOptionsImpConseils FOptions;
    QWidget* FCadre = nullptr;
    TQxSkinGroupBox* FGroupeListe = nullptr;
    TQxSkinGroupBox* FGroupeTableau = nullptr;
    TQxSkinGroupBox* FGroupeConvocation = nullptr;
    TQxSkinGroupBox* FGroupeNom = nullptr;
    TQxSkinGroupBox* FGroupeDate = nullptr;
    std::unique_ptr<class TTransfertColonnesConseils> FTransfert;
    std::unique_ptr<TChoixColonnesQx> FChoix;
    std::unique_ptr<TGestionnaireListeConseilEtSession> FGestionnaireConseils;
    std::vector<TLigneListeConseil> FLignesListe;
    std::vector<TLigneTableauConseil> FLignesTableau;
    std::vector<TLigneConvocationConseil> FLignesConvocation;
    std::shared_ptr<const TDonneesTableauConseils> FDonneesTableau;
    TLargeursTableauConseils FLargeurs;
    double FCoefficient = 1.8;
    uint32_t FLigneCourante = 0;
    size_t FPremiereColonneListe = 0;
    bool FRefusees = false;
    bool FNoirEtBlanc = false;
};

void InscrireFicImpConseilsListeSessionEtConseil();
