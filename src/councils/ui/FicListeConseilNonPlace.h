#pragma once

// The unplaced councils of one participant in one session, on a page that folds under the sessions list of the
// participants' planning: class, state, duration, president and room, the row chosen selected in the planning.
// "Tout placer" runs the council placement on the listed councils alone, the extraction given back afterwards.

#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "lists/ui/WinCustomFicheListe.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IPatience;
class TQxbsSkinButton;
class TQxbsSkinPageControlPopup;
class TQxbsSkinTabSheet;
class TQxSkinListe;

// Its session is given by the sessions list that holds it; the participant comes through IFiltreParticipantConseil,
// which the participants list asks of the councils' list display.
class TFicheListeConseilNonPlace : public TCustomFicheListe, public IFiltreParticipantConseil {
public:
    explicit TFicheListeConseilNonPlace(QWidget* parent = nullptr);
    ~TFicheListeConseilNonPlace() override;

    // ---- The list window
    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    TQxSkinListe* Liste() override { return FListe; }
    void Remplir() override;
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}
    // The councils selected in the planning.
    void LireSelection(TListeCardinaux& selection) override;
    // The rows of the councils given, those only, selected.
    void EcrireSelection(const TListeCardinaux& selection) override;
    void Actualiser(bool argument) override;
    // The councils listed again at the next refresh (now: at once).
    void Invalider(bool maintenant, bool argument) override;
    void Vider() override;

    // ---- Its interfaces
    int32_t QueryInterface(const TGUID& iid, void** out) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }
    void FixerSession(uint32_t session);
    uint32_t Session() const { return FSession; }
    void FixerFiltreParticipant(uint8_t genre, uint32_t participant) override;
    uint8_t GenreParticipant() const { return FGenreParticipant; }
    uint32_t Participant() const { return FParticipant; }
    // The page's height when unfolded; the height it asks, folded or not, and who lays it out again when it
    // changes.
    void FixerHauteurDepliee(int32_t hauteur);
    int32_t HauteurVoulue() const;
    std::function<void()> SurHauteurChangee;

    const std::vector<uint32_t>& Conseils() const { return FConseils; }
    // "&Tout placer" and "&Arrêter".
    void BtnCalculerClick();
    void BtnArreterClick();
    // The row's council made the planning's selection (none without a selected row).
    void ListeConseilsSurSelection();

    TQxbsSkinPageControlPopup* Page() const { return FPage; }
    TQxbsSkinTabSheet* Onglet() const { return FOnglet; }
    TQxbsSkinButton* BtnCalculer() const { return FCalculer; }
    TQxbsSkinButton* BtnArreter() const { return FArreter; }
    // The wait window of the run under way, null outside one.
    IPatience* Patience() const { return FPatience.get(); }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ConstruireListeConseilsNonPlaces();
    void AjusterHauteurPage();
    void Disposer();

    uint32_t FSession = 0;
    uint8_t FGenreParticipant = 0;
    uint32_t FParticipant = 0;
    std::vector<uint32_t> FConseils;
    std::shared_ptr<IPatience> FPatience;
    TQxbsSkinPageControlPopup* FPage = nullptr;
    TQxbsSkinTabSheet* FOnglet = nullptr;
    TQxSkinListe* FListe = nullptr;
    QWidget* FPanelBouton = nullptr;
    TQxbsSkinButton *FCalculer = nullptr, *FArreter = nullptr;
};

void InscrireFicListeConseilNonPlace();
