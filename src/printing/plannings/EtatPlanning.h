#pragma once

#include <cstdint>

class TCanvas;

// The shared state of the planning prints: the engine fills it from the planning options before each print, and
// every routine of the planning drawing reads it. Lengths are printer pixels once ConvertirEnUnitesImprimante
// has run; before, the margins, the names column and the font sizes hold the options' values. One process-wide
// object, EtatPlanning().
struct TEtatPlanning {
    // ---- document and preview ----
    bool ApercuPageParPage = true;
    bool ApercuRedessiner = false;
    bool ApercuImprimer = false;
    int32_t ApercuZoom = 100;
    bool ApercuSansZoom = false;
    int32_t OngletDialogue = 0;
    int32_t ParametrePeripherique = 0;
    // 3 the plannings of resources, 4 the special plannings.
    uint8_t FamillePlanning = 0;
    bool TitreSpecialDeFiche = true;
    bool MarqueDebordement = false;

    // ---- page ----
    int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
    int32_t DecalageGauche = 0;
    int32_t MultiplicateurDecalage = 1;
    int32_t NombrePlanningsParPage = 0;
    int32_t PlanningsEnLargeur = 0, PlanningsEnHauteur = 0;
    int32_t DernierePageNumerotee = 0;
    int32_t LargeurUtile = 0, HauteurUtile = 0;
    int32_t HauteurTitre = 0;
    // 0 portrait, hours down; 1 portrait, hours across; 2 landscape, hours down; 3 landscape, hours across.
    uint8_t Disposition = 0;
    bool JoursEnUneGrille = false;

    // ---- days and hours ----
    int32_t PremierJour = 0, DernierJour = 0;
    int32_t PremiereHeure = 0, FinHeures = 0, NombreHeures = 0;

    // ---- grid geometry ----
    int32_t OrigineX = 0, OrigineY = 0;
    int32_t LargeurUnite = 0, HauteurUnite = 0;
    int32_t BordDroit = 0, BordBas = 0;
    int32_t YBandeHeures = 0, YTexteHeures = 0, XColonneNoms = 0;
    int32_t HauteurLigneTitre = 0;
    int32_t YEntete = 0, XLimite = 0;
    int32_t OrigineXInitiale = 0, OrigineYInitiale = 0, BordDroitInitial = 0, BordBasInitial = 0;
    int32_t YBandeHeuresInitiale = 0, YEnteteInitiale = 0, XLimiteInitiale = 0;

    // ---- fonts and thresholds ----
    int32_t HauteurPolice = 0, HauteurPoliceMin = 0;
    int32_t LargeurColonneNoms = 0;
    int32_t HauteurPoliceNoms = 0, HauteurPoliceNomsMin = 0;
    // "Vitesse": the fitting halves the gap to the smallest font at each step; "Qualité" takes 2 off.
    bool ReductionRapide = true;
    int32_t SeuilBloc = 10;
    int32_t MaxCoursParGroupe = 0;
    int32_t NumeroRenvoi = 0;

    // ---- contents of the blocks ----
    bool SansMatiere = false, SansPonderation = false, SansSite = false, SansLibelle = false, SansAlternance = false;
    bool SansProfesseurs = false, SansClasses = false, SansGroupes = false, SansSalles = false;
    bool MatiereSeule = false, BlocsVides = false, NomDesGroupes = false, PartiesAuLieuDesGroupes = false;
    bool AvecCivilite = true, AvecPrenom = false, InitialePrenom = false, PartieAvecClasse = false;
    bool HorairesDansLesCours = false, HorairesSurLaGrille = false;
    // The room kept for a course's single hour text doubled (byte 132 of the engine's reduced record).
    bool HoraireDouble = false;
    bool UnPlanningParPeriode = false, SeulsCoursAnnuels = true;
    int32_t NumeroPeriodeCourante = 2;

    // ---- colours and header ----
    bool FondCouleurBloc = false, FondClair = false, TexteCouleurBloc = false;
    bool EnteteDate = false, EntetePage = false, EnteteFichier = false;

    // ---- the engine's own copies of options ----
    bool TousLesJoursSurUnePage = false, SansCouleur = false, Indisponibilites = false, PeriodeDansTitre = false;
    bool TailleTroisieme = false;
    uint8_t OptionsSpeciales[3] = {0, 0, 0};

    // ---- the resource being drawn ----
    int32_t GenreImprime = 0;
    uint32_t RessourceImprimee = 0;
    bool TraitementClasseDePartie = false;
};

TEtatPlanning& EtatPlanning();

// The margins and font sizes (and the names column with `avecNoms`) from option units to printer pixels, for a
// printer page of `largeur` × `hauteur` pixels whose canvas font counts `pixelsParPouce` per inch. Each call
// converts the values as they are: the engine reloads the options before calling it again.
void ConvertirEnUnitesImprimante(TEtatPlanning& etat, bool avecNoms, bool paysage, int32_t largeur, int32_t hauteur,
                                 int32_t pixelsParPouce);
// On VokPrinter(), whose fonts count the screen's 96 pixels per inch.
void ConvertirEnUnitesImprimante(bool avecNoms);
