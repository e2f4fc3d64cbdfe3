#pragma once

// The course creation and merge window: a subject and resources in six lists, a duration, a frequency, the
// periods of the course's calendar and the course's own place marks painted on a small grid, then one to ten
// copies made from that context, or the selected courses merged into one new course.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <QtCore/QRect>
#include <QtGui/QColor>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QImage;
class QLabel;
class QComboBox;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxMultiListes;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinRadioButton;
class TQxbsSkinButton;
struct ContexteCours;
struct TNoeudContexte;

// Place marks of the course being created (mask 0x7F000000; the low 24 bits hold a value).
namespace MarqueCreation {
constexpr uint32_t Indisponible = 0x40000000, Optionnelle = 0x02000000, Voeu = 0x20000000,
                   HorsQuinzaine = 0x01000000, Hachuree = 0x10000000, Trait = 0x04000000, Masque = 0x7F000000;
} // namespace MarqueCreation

// What the window asks of units it cannot reach itself; every member may be empty.
struct CrochetsFicheCreation {
    // The shell: the current display is that tab of that workgroup; the timetable display of the current
    // tab shown in the timetable workgroup (false when the shell keeps the current one).
    std::function<bool(const std::string& groupe, const std::string& onglet)> EstAffichageCourant;
    std::function<bool()> AfficherEmploiDuTemps;
};
VOK_CROCHETS(CrochetsFicheCreation, EstAffichageCourant, AfficherEmploiDuTemps);
CrochetsFicheCreation& CrochetsDeLaFicheCreation();

// The unit's process-wide state, kept from one opening to the next.
struct TEtatCreation {
    uint8_t Frequence = 2;
    uint8_t ChoixSemaine = 3;
    std::vector<uint32_t> Valeurs[2]; // the marks of week 1 and of week 2, one per place
    bool PlaceVariable = false;
    bool RecreationMemorisee = false;
    uint32_t CalendrierCoursCree = 0;
    std::vector<uint32_t> PeriodesChoisies; // sorted period records
};
TEtatCreation& EtatCreation();

// "Créer" is allowed: exactly one subject and at least one other resource.
bool CreationPermise(const ContexteCours& contexte);
// The frequency code (0 Q1, 1 Q2, 2 H, 3 Q) applied to the marks: the other week's half marked out.
void AppliquerFrequenceCreation(uint8_t code);

// The two halves of a cell: their colours (invalid: the grid's background) and whether each is hatched.
struct TCouleursCelluleCreation {
    QColor Gauche, Droite;
    bool HachureGauche = false, HachureDroite = false;
};
TCouleursCelluleCreation CouleursCelluleCreation(uint32_t semaine1, uint32_t semaine2, uint8_t mode);

// A painting stroke over the two week arrays: a rectangle from the pressed cell to the current cell,
// recomputed from the arrays as they were at the press.
class TTraitCreation {
public:
    // `drapeau`: the brush's mark; the stroke erases when the week-1 value of the cell already holds it.
    void Appuyer(int32_t jour, int32_t place, uint32_t drapeau, int32_t placesParJour);
    // The cells to repaint (grid coordinates: column = day, row = place); empty when nothing changed.
    QRect Deplacer(int32_t jour, int32_t place);
    void Relacher();
    bool EnCours() const { return FEnCours; }
    bool Efface() const { return FEfface; }

private:
    void Appliquer();

    bool FEnCours = false, FPremier = false, FEfface = false;
    uint32_t FDrapeau = 0;
    int32_t FPlacesParJour = 1;
    QPoint FDepart, FCourant;
    QRect FCouvert;
    std::vector<uint32_t> FSauve[2];
};

// A period list's rows: the period record and whether it is closed.
struct TPeriodeCreation {
    uint32_t Periode = 0;
    bool Cloturee = false;
    int32_t Couleur = 0; // red in the low byte
};
// A click on a row of a period list (-1: its title) on the choice; `anneeComplete` the full-year period.
void CliquerPeriodeCreation(const std::vector<TPeriodeCreation>& periodes, int32_t ligne, uint32_t anneeComplete,
                            std::vector<uint32_t>& choisies);

// A subject's row: its code and " - " cut to 9 characters, then the label, the whole cut to 39.
std::string TexteMatiereCreation(const std::string& code, const std::string& libelle);
// A name and the suffix of a mode 1 to 4 (" (S) " .. " (N) "): characters taken off the end of the name
// until both fit the width (`largeur` measures a text).
std::string TexteAvecSuffixeCreation(std::string nom, uint8_t mode, int32_t largeurCellule,
                                     const std::function<int32_t(const std::string&)>& largeur);

// A period row's hint: its label and its first and last days, "Label (1er septembre 25 - 4 juillet 26) ".
std::string ConseilPeriodeCreation(uint32_t periode);
// The text of a frequency item (0 "H", 1 "Q", 2 "Q1", 3 "Q2") after its code: " - " and the words.
std::string TexteFrequenceCreation(int32_t item);

// A row of list 1 to 6 of the creation context edited: the subject or resource chooser opened beside the
// rectangle (only extracted subjects when asked), its choice added to the context; false outside the lists.
bool EditerLigneContexteCreation(int32_t liste, int32_t ligne, const QRect& rectangle, bool matieresExtraites);

// The prefill from the selection of the current list; false when the window must not open (the reason
// shown).
bool PreremplirCreation();
// The validation of the window: the copies created (creation), or the merge; the number of new courses.
int32_t ValiderCreation(const TypeDomaineHebdomadaire& semaines, int32_t exemplaires, uint32_t site);

class TFicheCreation : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheCreation(QWidget* owner = nullptr);
    ~TFicheCreation() override;

    void PreparerCreation();
    void PreparerFusion();
    void MettreAJourListes();
    void BtnValiderClick();
    void ChoisirPinceau(uint8_t pinceau);
    void ComboBoxFrequenceChange(int32_t item);
    void ListePeriodesMouseDown(int32_t calendrier, int32_t ligne);
    void ControlerCalendrierCours();
    // A row of list 1 to 6 (from 1; the creation row or beyond adds) edited through the subject chooser or
    // the free resource chooser, on the shared creation context.
    void EditerLigneCreation(int32_t liste, int32_t ligne);
    // A selection in list 2 to 6 (from 1): the entry of its first selected row is kept with its position in
    // the chain; none otherwise.
    void ListeSelectionChange(int32_t liste);
    // The hint of a row of list 1 to 6 (from 1): the subject's label, or the resource's displayable name.
    std::string ConseilLigne(int32_t liste, int32_t ligne) const;
    void BoutonAideClick();

    TQxCustomGrille* GrilleCreation() const { return FGrille; }
    TQxMultiListes* MultiListesCreation() const { return FListes; }
    TQxSkinListe* ListePeriodes(int32_t calendrier) const { return FPeriodes[calendrier == 2 ? 1 : 0]; }
    TQxbsSkinButton* BtnValider() const { return FBtnValider; }
    TQxbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    QComboBox* ComboBoxExemplaire() const { return FExemplaires; }
    QComboBox* ComboBoxDuree() const { return FDurees; }
    QComboBox* ComboBoxFrequence() const { return FFrequences; }
    QComboBox* ComboBoxSite() const { return FSites; }
    TQxSkinRadioButton* RadioButtonPlaceVariable() const { return FPlaceVariable; }
    TQxFlatBoutonImage* BoutonPinceau(uint8_t pinceau) const { return FBoutons[pinceau > 2 ? 2 : pinceau]; }
    TQxFlatBoutonImage* BoutonAide() const { return FAide; }
    const TNoeudContexte* EntreeSelectionnee() const { return FEntreeSelectionnee; }
    uint32_t PositionEntreeSelectionnee() const { return FPositionSelectionnee; }
    // The site records of the site box's items after "Aucun".
    const std::vector<uint32_t>& SitesProposes() const { return FNumerosSites; }
    const std::vector<TPeriodeCreation>& Periodes(int32_t calendrier) const { return FLignesPeriodes[calendrier == 2 ? 1 : 0]; }
    // The cells the last move repainted.
    QRect DerniereZoneRepeinte() const { return FZoneRepeinte; }
    // The brush, shared with the timetable-data display: 0 wish, 1 optional unavailability, 2 unavailability.
    static uint8_t& Pinceau();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ConstruireListes();
    void ConstruirePeriodes();
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    void DessinerPeriode(int32_t n, QPainter& peintre, int32_t ligne, const QRect& r);
    void DessinerTitrePeriodes(int32_t n, QPainter& peintre, const QRect& r);
    void ChoisirSiteCommun();
    void GrilleMouseDown(int32_t jour, int32_t place);
    void GrilleMouseMove(int32_t jour, int32_t place);
    uint32_t CalendrierDeListe(int32_t n) const;

    TQxCustomGrille* FGrille = nullptr;
    TQxMultiListes* FListes = nullptr;
    TQxSkinListe* FPeriodes[2] = {nullptr, nullptr};
    std::vector<TPeriodeCreation> FLignesPeriodes[2];
    TQxbsSkinButton *FBtnValider = nullptr, *FBtnAnnuler = nullptr;
    QComboBox *FExemplaires = nullptr, *FDurees = nullptr, *FFrequences = nullptr, *FSites = nullptr;
    TQxSkinRadioButton *FPlaceFixe = nullptr, *FPlaceVariable = nullptr;
    TQxSkinCheckBox* FRecreation = nullptr;
    TQxFlatBoutonImage* FBoutons[3] = {nullptr, nullptr, nullptr};
    TQxFlatBoutonImage* FAide = nullptr;
    std::vector<uint32_t> FNumerosSites;
    const TNoeudContexte* FEntreeSelectionnee = nullptr;
    uint32_t FPositionSelectionnee = 0;
    TTraitCreation FTrait;
    QRect FZoneRepeinte;
};

// The Edit menu's commands: the window in creation mode, prefilled from the current list, or in merge mode
// on the selected courses; modal.
void OuvrirCreationCours();
void OuvrirFusionCours();
// The window of the moment, while it is open.
TFicheCreation* FicheCreation();

// The unit's start-up: its hooks entered.
void InscrireFicheCreation();
