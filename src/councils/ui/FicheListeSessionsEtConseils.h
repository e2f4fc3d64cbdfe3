#pragma once

// The list window of the councils' displays: the council sessions in the order of their names, edited in place
// (a new one through the session editor, name, dates, period; the daily window, step and cap through the editor),
// deleted unless councils are placed in them, and the buttons that add councils, change and duplicate the
// session. The session chosen is the current session of the whole councils workgroup.

#include "councils/ui/WinAffSessionConseil.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QEvent;
class QObject;
class TAffichageListeConseils;
class TFicheListeConseilNonPlace;
class TListeConseilsSession;
class TQxbsSkinButton;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

class TFicheListeSessionsEtConseils : public TCustomFicheListeSessionsConseils {
public:
    explicit TFicheListeSessionsEtConseils(QWidget* parent = nullptr);
    ~TFicheListeSessionsEtConseils() override;

    TQxbsSkinButton* BtnCreer = nullptr;
    TQxbsSkinButton* BtnModifier = nullptr;
    TQxbsSkinButton* BtnDupliquer = nullptr;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    // Its own columns, laid out by Remplir and DimensionnerColonnes.
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool avecSelection) override;
    void Vider() override;

    // The list's selection made the sessions' selection and the current session (the planning set on it).
    void ListeSessionsSurSelection();
    // The session made current and its row the one selected.
    void SelectionnerSession(uint32_t session);
    // The entries of the cells, by column (1 to 8) and row of the list.
    void SaisirCellule(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                       TypeToucheDeValidation& finale, bool& continuer);
    // The values entered on a session's row; false (with its message) when refused.
    bool ValiderLibelle(uint32_t session, const std::string& texte);
    bool ValiderDebut(uint32_t session, double date);
    bool ValiderFin(uint32_t session, double date);
    // The current session deleted after the question, or refused while councils are placed in it.
    void SupprimerSessionCourante();
    void BtnCreerClick();
    void BtnModifierClick();
    void BtnDupliquerClick();
    void MettreAJourCommandes();
    // The councils of the current session under the sessions.
    TListeConseilsSession* ListeConseils() const { return FConseils.get(); }
    // The unplaced councils' list (made with flag 0x400), null before.
    TFicheListeConseilNonPlace* ListeNonPlaces() const { return FNonPlaces.get(); }
    // The step of a session may be entered: no council in it, outside consultation.
    static bool PasSaisissable(uint32_t session);

protected:
    void Disposer() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    uint32_t SessionDeLigne(int32_t ligne) const;
    void DeclarerColonnes();
    void PlacerBoutons();
    bool AppliquerDates(uint32_t session, double debut, double fin);
    void RendreAffichageConseils();

    QWidget* FPanelBoutons = nullptr;
    // The short button captions asked by the display's width class.
    bool FPetitsBoutons = false;
    TQxSkinPanel* FPanelParticipants = nullptr;
    TQxSkinPanelTitre* FTitreParticipants = nullptr;
    QWidget* FHoteParticipants = nullptr;
    // The displayed weeks before the sessions' took their place, given back when the window leaves.
    bool FSemainesGardees = false;
    std::unique_ptr<TListeConseilsSession> FConseils;
    // The council list's adapter while it is the councils' list display.
    TAffichageListeConseils* FAdaptateur = nullptr;
    // Over the participants' planning, the unplaced councils of the participant chosen, the councils' list
    // display there.
    std::shared_ptr<TFicheListeConseilNonPlace> FNonPlaces;
    QWidget* FHoteNonPlaces = nullptr;
    TypeDomaineHebdomadaire FSemainesAvant{};
};

// The editor on the current session with that focus (1 start, 2 length, 3 cap, 4 none); nothing in consultation.
bool OuvrirFicheSessionCourante(int32_t focus);
// The councils added to the current session for classes chosen in the selection window, with the teachers the
// composition dialog decides; false when nothing was added.
bool AjouterConseilsSessionCourante();

// Enters the list class and fills the members that wait for it.
void InscrireFicheListeSessionsEtConseils();
