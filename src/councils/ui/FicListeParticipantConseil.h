#pragma once

// The participants list of the councils' displays: under the sessions list of the participants' grid and planning
// (the session's participants, no creation row there), or alone in the other participants' display (every
// president, delegate and other participant of the base). Its selection goes to the display beside it: the
// unavailability grid takes the selected participants, the planning and the unplaced councils the first one.

#include "councils/ui/WinAffParticipantConseil.h"
#include "framework/base/ObjetInterfacable.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstdint>
#include <string>
#include <vector>

// A list of councils filtered by one participant (the unplaced councils' list): its genre
// (GenreParticipantConseil) and record, 0 none.
class IFiltreParticipantConseil : public IInterface {
public:
    static constexpr TGUID IID{0x6D3A41F2, 0x8C1B, 0x4E57, {0x9A, 0x0E, 0x52, 0x7C, 0x13, 0xB8, 0x4D, 0x60}};
    virtual void FixerFiltreParticipant(uint8_t genre, uint32_t participant) = 0;

protected:
    ~IFiltreParticipantConseil() = default;
};

class TFicheListeParticipantConseil : public TCustomFicheListeParticipantsSessions {
public:
    explicit TFicheListeParticipantConseil(QWidget* parent = nullptr);
    ~TFicheListeParticipantConseil() override;

    // Into a display's panel, filled and refreshed at once.
    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    // The columns declared again, the sort column and the fixed rows for the current display.
    void Remplir() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    // The rows rebuilt when marked for it (else only sorted again), the participants' selection selected; with
    // `notifier`, the selection handed to the display beside.
    void Actualiser(bool notifier) override;
    void Vider() override;

    bool EnAffichagePlanning() const { return FEnAffichagePlanning; }
    bool EnAffichageIndisponibilites() const { return FEnAffichageIndisponibilites; }

    // The list's events.
    void ListeParticipantsSurTrierColonnes();
    int32_t ListeParticipantsSurParseur(const std::string& texte);
    void ListeParticipantsSurSelection();
    // The selection read into the participants' selection and handed to the display beside.
    void GererSelectionListeRessourcesConvoquees();
    void DiffuserSelectionParticipants();
    // A retry waits for the next turn of the event loop (the display beside was not made yet).
    bool RelancePostee() const { return FRelancePostee; }

protected:
    void Disposer() override;

private:
    std::vector<uint32_t> CodesSelectionnes();

    bool FEnAffichagePlanning = false;
    bool FEnAffichageIndisponibilites = false;
    // One retry at most until the selection changes again.
    bool FRelancePostee = false;
    // What makes the list follow its host's size, child of the list's panel.
    QPointer<QObject> FSuiviHote;
};

// True while the other participants' display is shown: the list then holds every participant of the base.
bool& ModeAutresParticipants();
// The participants list shown as the list of the participants' genre, null when none.
TFicheListeParticipantConseil* FicheListeParticipantConseil();
// A new list made the participants' genre's list display (the previous one emptied and freed) and integrated into
// the host panel, filled at once; then the genre given back its default display, the list emptied and freed.
TFicheListeParticipantConseil* InstallerListeParticipants(QWidget* hote);
void RetirerListeParticipants();

void InscrireFicListeParticipantConseil();
