#pragma once

// The course list window of the displays: a titled panel over the course list, with its header counters,
// its two sort cursors, the expand button of the son courses, the column customisation, the hints of the
// clipped cells, the ghost that tells why a course failed and the in-place edits and deletions.

#include "courses/ui/CustomFicheListeCours.h"
#include "framework/base/Crochets.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTimer;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TTableElargissementsColonnes;

// The translation key of a failure reason (1 to 10); null for another value. Reason 9 is written after a
// space.
const char* CleRaisonEchec(uint8_t raison);
// The ghost's text of a failed course's reason, translated.
std::string TexteRaisonEchec(uint8_t raison);

// The columns of the two sort cursors (indices of the course column catalogue), given the stored sort
// columns and which columns the list shows.
struct TCurseursTriCours {
    uint8_t Premier = 0, Second = 0;
};
TCurseursTriCours CurseursTriCours(uint8_t tri1, uint8_t tri2, const std::function<bool(uint8_t colonne)>& montree);

// The header's two labels. The short form gives the selected rows and the shown courses over all of them;
// the long one adds the selection's duration and the durations of the shown and of every course of the
// displayed weeks.
struct TEnteteListeCours {
    std::string Selection, Extraction;
};
struct TDonneesEnteteCours {
    int32_t Selectionnes = 0, Affiches = 0, Total = 0;
    std::string DureeSelection, DureeAffiches, DureeDomaine;
};
TEnteteListeCours TexteEnteteListeCours(const TDonneesEnteteCours& d, bool court);
// Whether the header takes its short form: the period table does not hold exactly one period with the whole
// year active, or the grid window beside the list is split while the list was sized narrow.
bool EnteteCourte(bool unePeriode, bool anneeActive, bool grilleDecoupee, uint8_t optionAffichage);

// The edit and delete requests of a cell (catalogue column). `echec`: the course failed with a reason, which
// the ghost shows.
bool RequeteEditionCours(int32_t colonne, bool consultation, bool explicationOuverte);
bool RequeteSuppressionCours(int32_t colonne, bool echec, bool consultation, bool explicationOuverte,
                             bool evaluation, bool tousNonTraitables);
// Where an edit goes on after a row (catalogue column): the number of following rows to skip to the next
// course whose cell is still empty and that is not blocked on the period; every following row when the
// column is not one that goes on. `vide(ligne)` and `bloque(ligne)` read the data rows after the current
// one, from 1.
int32_t LignesASauterEdition(int32_t colonne, int32_t restantes, const std::function<bool(int32_t)>& vide,
                             const std::function<bool(int32_t)>& bloque);

// What the window reaches of units built after it.
struct CrochetsFicheListeCours {
    // The column customisation window on a list (variant 0), then the definitions applied again.
    std::function<void(TQxSkinListe& liste, const std::function<void()>& appliquer)> PersonnaliserColonnes;
    // Delays of the window (the explanation's 10 ms, the STS box's 500 ms), on a clock tests replace: runs
    // the routine once after the delay unless the returned stop is called first.
    std::function<std::function<void()>(QObject* porteur, int32_t ms, std::function<void()> routine)> Programmer;
};
VOK_CROCHETS(CrochetsFicheListeCours, PersonnaliserColonnes, Programmer);
CrochetsFicheListeCours& CrochetsDeLaFicheListeCours();

class TFicheListeCours : public TCustomFicheListeCours {
public:
    explicit TFicheListeCours(QWidget* parent = nullptr);
    ~TFicheListeCours() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool changementSelection) override;
    void Vider() override;

    void MettreAJourBoutonCoursFils();
    void BoutonDeploiementClick();
    void AfficherEntete();
    // The sort service run on the cursors that changed (2 first, 4 second).
    void TrierColonnes(uint8_t drapeaux);
    // The keys of the flags (2 primary, 4 secondary) taken in the other order.
    void InverserTri(uint8_t drapeaux);

    // The refresh of the list held (complex courses changing), then resumed with a refresh.
    void Suspendre() { ++FSuspensions; }
    void Reprendre();

    bool ExplicationOuverte() const { return FExplication != nullptr; }
    bool FantomeRaison() const { return FFantomeRaison; }
    QWidget* BoiteSTS() const { return FBoiteSTS.data(); }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Relier();
    void PlacerPanneaux();
    void SourisEnfoncee(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t x, int32_t y);
    void SourisRelachee(Qt::MouseButton bouton, int32_t x, int32_t y);
    void ConstruireExplication(uint32_t cours);
    void FermerExplication();
    void FermerBoiteSTS();
    void FinirFantome();
    std::string InfoFantome(int32_t colonne, int32_t ligne);
    std::string Hint(uint32_t ligne, int32_t colonneAffichee, std::string& nomColonne);

    std::unique_ptr<TTableElargissementsColonnes> FElargissement;
    QPointer<QWidget> FExplication;
    bool FPasEnPreparation = true;
    bool FRelacheTot = false;
    std::function<void()> FArreterExplication;
    QPointer<QWidget> FBoiteSTS;
    std::function<void()> FArreterSTS;
    int32_t FColonneSTS = -1, FLigneSTS = -1;
    // The data cell pressed with the left button alone, {-1, -1} otherwise: its release there is a click.
    int32_t FColonneAppui = -1, FLigneAppui = -1;
    bool FFantomeRaison = false;
    bool FCouleursFantome = true;
    bool FActualisationEnAttente = false;
    int32_t FSuspensions = 0;
    uint16_t FDrapeauxIntegration = 0;
};

// The course list window shown, null otherwise.
TFicheListeCours* FicheListeCours();

// The course list refreshed, its refresh held and resumed (the shell's commands).
void ActualiserFicheListeCours();
void SuspendreFicheListeCours();
void ReprendreFicheListeCours();

// The window's class entered for the displays, and the members of the layers below that it fills.
void InscrireFicheListeCours();
