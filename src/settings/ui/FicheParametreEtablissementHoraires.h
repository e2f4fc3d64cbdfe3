#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/services/UtilitairesCouleur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class TCustomGrille;
class TQxSkinCheckBox;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxbsSkinButton;

// The hours page of the parameters window (tab HORAIRES of ETAB): the clock time of every place of the day,
// typed in place, and which starts, ends and sequence labels the screen grids and the printed timetables
// show. One panel at a time: the screen hours or the printed hours (HorairesPourImpression). Every accepted
// change goes straight into the current base and marks it modified.

// Mode of a panel: the screen hours, or the printed ones (the display flag of the hour entries it edits).
namespace ModeHoraires {
constexpr int32_t Ecran = 0;
constexpr int32_t Impression = 1;
} // namespace ModeHoraires

// Set while the page sets its boxes itself: their handlers then do nothing.
extern bool MiseAJourHorairesEnCours;
// The height of one place in the print previews: 24 with one place per hour, else 12.
extern int32_t HauteurLigneHoraires;
// The last in-place entry ended with its key: the entry moves on to the next field.
extern bool SaisieHoraireContinue;

// A box of a row: a time or a sequence label, drawn as a white panel with its text; it takes the focus,
// which opens its entry.
class TCaseHoraire : public QWidget {
    Q_OBJECT

public:
    explicit TCaseHoraire(QWidget* parent);
    QString Texte;
    TColor Couleur = clWhite;
    int32_t Tag = 0;
    bool Gras = true;
    int32_t TaillePolice = 8;
    // Bound only outside consultation mode.
    std::function<void(TCaseHoraire*)> SurEntree;
    std::function<void(TCaseHoraire*)> SurEnfoncement;
    void FixerTexte(const QString& texte);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// One row of an entry grid: one place of the day.
struct TLigneHoraire {
    QWidget* Separateur = nullptr;
    TCaseHoraire* Debut = nullptr;
    TCaseHoraire* Fin = nullptr;
    TQxSkinCheckBox* AfficherDebut = nullptr;
    TQxSkinCheckBox* AfficherFin = nullptr;
    // On the last place of each grid hour only.
    TQxSkinCheckBox* AfficherSequence = nullptr;
    TCaseHoraire* Sequence = nullptr;
};

// The entry grid of a panel: three columns, one 48-pixel row per place; the rows' controls lie on it.
class TGrilleSaisieHoraires : public QWidget {
    Q_OBJECT

public:
    explicit TGrilleSaisieHoraires(QWidget* parent);
    TColor CouleurColonnes = clBtnFace;
    TColor CouleurGrille = clWhite;
    int32_t Lignes = 0;
    static constexpr int32_t HauteurRangee = 48;
    static constexpr std::array<int32_t, 4> Colonnes{0, 110, 220, 300};

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A preview list of the print panel: one row per grid hour, its first column drawn from the lines given,
// its second column the yellow sample courses.
class TApercuHoraires : public QWidget {
    Q_OBJECT

public:
    explicit TApercuHoraires(QWidget* parent);
    // Per row, the texts of its first column from top to bottom (an empty text leaves its line blank).
    std::vector<std::vector<QString>> Lignes;
    int32_t HauteurRangee = 24;
    void Actualiser(std::vector<std::vector<QString>> lignes, int32_t hauteurRangee);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TFicheParametreEtablissementHoraires : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreEtablissementHoraires(QWidget* owner = nullptr);
    ~TFicheParametreEtablissementHoraires() override;

    // Both modes' rows, built once when the page is made and reused by every refresh.
    std::array<std::vector<TLigneHoraire>, 2> Lignes;
    int32_t NombreLignes = 0;
    TColor CouleurColonnes = clBtnFace;

    QWidget* PanelTitre = nullptr;
    TQxSkinRadioButton* CmdHorairesAffichees = nullptr;
    TQxSkinRadioButton* CmdHorairesImprimees = nullptr;
    QWidget* PanelHoraires = nullptr;
    QWidget* PanelHorairesImprimees = nullptr;
    TCustomGrille* GrilleExemple = nullptr;
    QLabel* LabelPreVisualisation = nullptr;
    QWidget* VokPanel2 = nullptr;
    TQxSkinRadioButton* RadioAfficherHoraires = nullptr;
    TQxSkinRadioButton* RadioAfficherSequences = nullptr;
    TQxSkinCheckBox* CheckRepartir = nullptr;
    TQxbsSkinButton* ReinitialiserHoraires = nullptr;
    QWidget* VokPanel8 = nullptr;
    TQxSkinCheckBox* CBModifHorairesImprimees = nullptr;
    TQxbsSkinButton* BtnReinitHoraireImp = nullptr;
    std::array<QScrollArea*, 2> Defilement{};
    std::array<TGrilleSaisieHoraires*, 2> GrilleSaisie{};
    // The end check box under the last row of the screen grid: the end of the day is always shown.
    TQxSkinCheckBox* FinJourneeEcran = nullptr;
    // The black bars at the first place of the afternoon.
    std::array<QWidget*, 2> BarreApresMidi{};
    TApercuHoraires* ListeImpression = nullptr;
    TApercuHoraires* ListeSequences = nullptr;
    std::array<QScrollArea*, 2> DefilementApercus{};
    std::string IdentifiantAide;

    // Handlers of the page's own controls.
    void CmdHorairesAfficheesClick();
    void RadioAfficherHorairesClick();
    void CheckRepartirClick(TQxSkinCheckBox* boite);
    void ReinitialiserHorairesClick();
    void ModifierVisibiliteHeureDebut(int32_t mode, int32_t place);
    void ModifierVisibiliteHeureFin(int32_t mode, int32_t place);
    void ModifierVisibiliteSequence(int32_t mode, int32_t sequence);

    void MettreAJourPanelAffichageHoraire();
    void MettreAJourLesObjetsDeLaGrille(int32_t mode);
    void MettreAJourCheckBoxHoraire();
    void AfficherTextesHoraires(int32_t mode);
    void ActualiserApercus();
    void ActualiserGrilleExemple();

    // The entries, from a box of the shown mode.
    void EntrerSaisieHoraire(TCaseHoraire* caseHoraire);
    void SaisirSequence(TCaseHoraire* caseSequence);

    // What the previews show: per grid hour, the lines of the first column.
    static std::vector<std::vector<QString>> LignesApercuGrille();
    static std::vector<std::vector<QString>> LignesApercuSequences();

protected:
    void ConstruireControles() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The panels follow the page's height (the window gives the page its panel's size).
    void Disposer();
    void ConstruireLignes(int32_t mode);
    void LibererLignes(int32_t mode);
    void SaisirHoraire(TCaseHoraire* caseHoraire, int32_t genre, int32_t place);
    void SortieSiEnSaisie();
    void PlacerBarreApresMidi(int32_t mode);
    // The next box to enter once an entry ended with its key; null when none.
    void PasserA(TCaseHoraire* suivante);
    int32_t ModeAffiche() const;
};

// Enters the page's class among the parameters window's pages.
void InscrireFicheParametreEtablissementHoraires();
