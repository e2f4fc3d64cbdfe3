#pragma once

// The unavailabilities of the participants selected in the participants list, for the current council session:
// a grid of the session's open days and places, red where every selected participant is unavailable, hatched
// red where some are; a drag marks or clears them for all at once. Under it, for one teacher or one student
// delegate, the weekly timetable of the teacher or of the delegate's class on the session's days.

#include "controls/lists/FormAffichageVOK.h"
#include "councils/ui/WinAffParticipantConseil.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class TGrilleZoomAvecLabel;
class TQxCustomGrille;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichageIndispoProf : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageIndispoProf(QWidget* parent = nullptr);
    ~TFicheAffichageIndispoProf() override;

    TQxSkinPanel* PanelAffichageIndispoProf = nullptr;
    TQxSkinPanelTitre* TitreAffichageIndispoProf = nullptr;
    TQxSkinPanel* PanelMessageAffichageIndispoProf = nullptr;
    QLabel* LabelMessage = nullptr;
    TQxSkinPanel* PanelIndisponibilites = nullptr;
    TQxCustomGrille* GrilleIndispoProf = nullptr;
    TQxSkinPanel* PanelEmploiDuTemps = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The selected participants (their codes, CoderParticipant, in ascending order); nothing when unchanged.
    void FixerParticipantsIndispo(const std::vector<uint32_t>& participants);
    const std::vector<uint32_t>& Participants() const { return FParticipants; }
    // The session shown (0 none); the grids are rebuilt only when it or one of its six layout values changed.
    void FixerSessionIndispo(uint32_t session);
    uint32_t Session() const { return FSession; }

    // Every selected participant unavailable at the place; at least one.
    bool TousIndisponibles(int32_t place) const { return Bit(FTous, place); }
    bool CertainsIndisponibles(int32_t place) const { return Bit(FCertains, place); }
    // The timetable pane (null before the base's grid is defined) and its resource.
    TGrilleZoomAvecLabel* Volet() const;
    uint8_t TypeVolet() const { return FTypeVolet; }
    uint32_t RessourceVolet() const { return FRessourceVolet; }
    // How many times the grids were rebuilt (the session or its layout changed).
    int32_t Reconstructions() const { return FReconstructions; }
    // The first date of the session shown in each column.
    const std::vector<double>& DatesColonnes() const { return FDates; }
    // The pane's label text.
    std::string LibelleVolet() const;

    // The mouse on the grid, by cell.
    void AppuiCellule(int32_t colonne, int32_t ligne);
    void DeplacementCellule(int32_t colonne, int32_t ligne);
    void RelachementCellule();
    bool GlisserEnCours() const { return FGlisser; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    static bool Bit(const std::vector<uint32_t>& bits, int32_t place);
    static void FixerBit(std::vector<uint32_t>& bits, int32_t place, bool valeur);
    int32_t PlaceDeCellule(int32_t colonne, int32_t ligne) const { return colonne * FDureeParJour + ligne; }
    void CalculerIndisponibilites();
    void ConstruireGrilleIndisponibilites();
    void ConstruireVolet();
    void PlacerJourneesVolet(bool depuisPremierJour);
    void MettreAJourTitre();
    void Disposer();
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void MarquerRectangle(const QRect& cellules);

    uint32_t FSession = 0;
    int32_t FDureeParJour = 0, FPlacesDansSession = 0, FPlacesParSequence = 0, FPlaceRelativeAVok = 0;
    double FDateDebut = 0, FDateFin = 0;
    bool FSessionFixee = false;
    std::vector<uint32_t> FParticipants;
    std::vector<TArticleParticipant> FArticles;
    uint8_t FTypeVolet = 0;
    uint32_t FRessourceVolet = 0;
    // One bit a place, in whole 32-bit words; empty without a session.
    std::vector<uint32_t> FTous, FCertains;
    std::vector<double> FDates;
    QRect FCelluleDepart, FCelluleCourante;
    int32_t FPlaceDepart = 0, FPlaceCourante = 0;
    bool FGlisser = false, FPremierMouvement = false, FAjout = false;
    int32_t FReconstructions = 0;
    QPointer<TGrilleZoomAvecLabel> FVolet;
};

// The display, null when none; true between its entry and its exit.
TFicheAffichageIndispoProf* FicheAffichageIndispoProf();
bool IndispoProfAffiche();

void InscrireFicheAffichageIndispoProf();
