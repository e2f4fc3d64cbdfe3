#pragma once

// The display in which the user paints, five minutes by five, the time of the current meeting session where no
// meeting may be placed: the session's own pauses (beside the sessions list), the unavailabilities of the selected
// teachers or of the selected students' guardians; one column per clock hour, a drag adding or removing the
// painted minutes for every selected element at once. Beside the sessions list it also sets the session's gaps
// between two meetings of a teacher or of a guardian.

#include "controls/lists/FormAffichageVOK.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QPainter;
class TQxbsSkinComboBox;
class TQxCustomGrille;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// What the grid shows: the session's pauses, teachers, guardians (the owners' kind of the availabilities).
namespace ModeIndisponibiliteRencontre {
constexpr uint8_t Session = 1, Professeurs = 2, Responsables = 3;
} // namespace ModeIndisponibiliteRencontre

class TFicheAffIndisponibiliteRencontre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffIndisponibiliteRencontre(QWidget* parent = nullptr);
    ~TFicheAffIndisponibiliteRencontre() override;

    TQxSkinPanel* PanelIndispoRencontre = nullptr;
    TQxSkinPanelTitre* PanelTitreGrille = nullptr;
    QLabel* LabelMessage = nullptr;
    TQxCustomGrille* GrilleDisponibilite = nullptr;
    TQxSkinPanel* PanelDureeInterRencontres = nullptr;
    TQxSkinGroupBox* GBDureeInterRencontres = nullptr;
    QLabel* LabelCommentaireInterRencontres = nullptr;
    QLabel* LabelProfesseurs = nullptr;
    QLabel* LabelResponsables = nullptr;
    TQxbsSkinComboBox* ComboDureeInterRencontreProfesseurs = nullptr;
    TQxbsSkinComboBox* ComboDureeInterRencontreResponsables = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    bool VisibleEnEntrant() override { return true; }
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The display's panel put into a host panel, filling it (the guardian tabs).
    void IntegrerDans(QWidget* hote);

    uint8_t Mode() const { return FMode; }
    const std::vector<uint32_t>& Elements() const { return FElements; }
    // The flags of a minute of the day (DrapeauMinute) as the last fill left them.
    uint32_t EtatMinute(int32_t minute) const;
    // The minute of the day a cell stands for (its first of five).
    int32_t MinuteDeCellule(int32_t colonne, int32_t ligne) const;
    // The colour a cell is painted in, and whether it is hatched over (some selected elements only).
    TColor CouleurCellule(int32_t colonne, int32_t ligne, bool& hachuree) const;

    // The mouse on the grid, by cell.
    void AppuiCellule(Qt::MouseButton bouton, int32_t colonne, int32_t ligne);
    void DeplacementCellule(int32_t colonne, int32_t ligne);
    void RelachementCellule(int32_t colonne, int32_t ligne);
    bool GlisserEnCours() const { return FGlisserEnCours; }
    // The gap between meetings chosen in a box: 0 teachers, 1 guardians.
    void ComboDureeInterRencontresChange(int32_t tag);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RemplirElements();
    std::string Message() const;
    std::string TitreGrille() const;
    void RemplirEtatMinutes();
    void PreparerGrille();
    void PreparerDureesInterRencontres();
    void CalculerTaillePanelDureeInterRencontres();
    void Disposer();
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    // The minutes of the day the drag rectangle covers inside the session.
    std::vector<int32_t> MinutesCouvertes() const;
    bool DansGlisser(int32_t colonne, int32_t ligne) const;
    int32_t MinuteGrille(int32_t colonne, int32_t ligne) const { return colonne * 60 + ligne * 5; }

    uint8_t FMode = ModeIndisponibiliteRencontre::Session;
    std::vector<uint32_t> FElements;
    std::array<uint32_t, 1440> FEtatMinutes{};
    int32_t FMinuteAppui = 0;
    int32_t FMinuteCourante = 0;
    bool FGlisserEnCours = false;
    TColor FCouleurGlisser = 0;
    QRect FRectangleAppui;
    QRect FRectangleCourant;
    // The session the grid's columns were laid for (its start and length).
    int32_t FDebut = -1, FDuree = -1;
    bool FRemplissageCombos = false;
};

// The form shown, null otherwise.
TFicheAffIndisponibiliteRencontre* FicheAffIndisponibiliteRencontre();
// Between Entrer and Sortir.
bool IndisponibiliteRencontreAffichee();

void InscrireFicheAffIndisponibiliteRencontre();
