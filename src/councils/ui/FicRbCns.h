#pragma once

// The council sheet: the floating window that shows the composition of the councils selected in the councils
// lists and the planning, in eight stacked lists (president, principal teacher, teachers, class, student and parent
// delegates, other participants, room) under a title with their number and the state of a single one, and the
// duration and date of the council (or the total of several). While a council's block is moved in the planning
// each person takes the colour of what keeps him busy at the block's place, which a legend explains. Clicks run
// the composition commands. One sheet lives from its first use to the end of the program, shown and hidden.

#include "controls/forms/QxSkinForm.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TBloc;
class TBlocShape;
class TQxFlatBoutonImage;
class TQxMultiListes;
class TQxPanelArrondi;
struct TypeOccupationConseils;
struct TypeParticipantOccupation;

// The sheet's letters and SMS, through the mail merge above this folder: its selected councils' recipients, for
// letters (0) or SMS (1); true when the mail merge went through.
struct CrochetsPublipostageFicheConseils {
    std::function<bool(uint8_t support)> Envoyer;
};
VOK_CROCHETS(CrochetsPublipostageFicheConseils, Envoyer);
CrochetsPublipostageFicheConseils& CrochetsDuPublipostageFicheConseils();

// The colour of an item's name from the place bits (OccupationConseil) at the moved block's place; 0 for the
// ordinary text. Indispensable items go red where they cannot be, others orange where they are taken.
TColor CouleurElementFicheConseils(bool indispensable, uint8_t bits);
// The state picture of a council's course state (EtatCours).
std::string ImageEtatFicheConseils(uint8_t etat);

class TFicheConseils : public TQxFicheRubrique {
    Q_OBJECT

public:
    explicit TFicheConseils(QWidget* parent = nullptr);
    ~TFicheConseils() override;

    QLabel* LabelTitre = nullptr;
    QLabel* ImageEtatConseils = nullptr;
    TQxFlatBoutonImage* BoutonFermer = nullptr;
    TQxFlatBoutonImage* BtnLegende = nullptr;
    TQxFlatBoutonImage* EnvoiCourrier = nullptr;
    TQxFlatBoutonImage* EnvoiSMS = nullptr;
    TQxMultiListes* MultiListes = nullptr;
    QWidget* PanelLegende = nullptr;
    TQxPanelArrondi* PanelInfos = nullptr;
    QLabel* LabelDureeEtDate = nullptr;
    QLabel* LabelMaxDepasse = nullptr;

    // Hidden, the lists' selections emptied; with councils (or unless `cacherSiVide`), the lists sized to the
    // sections, the texts written and the sheet shown; the remembered selection taken back.
    void Rafraichir(const TypeOccupationConseils& occupation, bool cacherSiVide);
    // The lists and the texts redrawn, the row counts kept.
    void ActualiserListes();
    // The sheet shows these councils in lists of the sections' row counts: only a redraw is needed.
    bool MontreLesLignesDe(const TypeOccupationConseils& occupation) const;
    void AfficherInfosConseils();
    bool LegendeMontree() const { return FLegende; }
    void BasculerLegende();
    int32_t LargeurLegende() const { return FLargeurLegende; }
    int32_t LargeurNecessaire() const { return FLargeurNecessaire; }
    int32_t HauteurNecessaire() const { return FHauteurNecessaire; }
    const std::string& NomImageEtat() const { return FImageEtat; }

    // The planning's moved block the colours follow (null: none).
    void FixerBloc(TBloc* bloc);
    TBloc* Bloc() const;

    // A click on a list's row (lists 1 to 8, row 0 the title), in a column (0 the indispensable point); a deletion.
    void ClicSurLigne(int32_t liste, int32_t ligne, int32_t colonne);
    void SupprimerLigne(int32_t liste, int32_t ligne);
    // The occupation entry of a list's row; null for the title row or none.
    const TypeParticipantOccupation* EntreeDeLigne(int32_t liste, int32_t ligne) const;
    // The "+" picture drawn in the list's title.
    bool PlusDansTitre(int32_t liste) const;
    // The place bits of an entry at the block's place; 0 without block or colouring.
    uint8_t BitsDeEntree(const TypeParticipantOccupation& entree) const;
    std::string TexteEntree(const TypeParticipantOccupation& entree) const;

signals:
    void Rafraichie();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ConstruireLegende();
    void AjusterLargeur();
    void CalculerHauteur();
    void Disposer();
    void PlacerHorsDuBloc();
    void RestaurerSelection();

    QPointer<TBlocShape> FBloc;
    bool FLegende = false;
    bool FDisposition = false;
    int32_t FLargeurLegende = 0;
    int32_t FHauteurLegende = 0;
    int32_t FLargeurElement = 88;
    int32_t FLargeurNecessaire = 260;
    int32_t FHauteurNecessaire = 250;
    std::string FImageEtat;
    std::vector<uint32_t> FConseilsMontres;
    // The remembered selection: the item and section, and the row.
    uint32_t FElementSelectionne = 0;
    int32_t FSectionSelectionnee = -1;
    int32_t FLigneSelectionnee = -1;
};

// Where the sheet first shows (its frame's size): at the top right of the council planning when it shows, else at
// the right of the active window halfway down, kept on the desktop.
QPoint PremierePositionFicheConseils(const QSize& fiche);

// The program's sheet, made on first use; null before.
TFicheConseils* FicheConseilsCreee();
TFicheConseils& FicheConseils();
void RafraichirFicheConseils(const TypeOccupationConseils& occupation, bool cacherSiVide);
void CacherFicheConseils();
// The sheet freed (the windows' tests, between two tests).
void LibererFicheConseils();

void InscrireFicRbCns();
