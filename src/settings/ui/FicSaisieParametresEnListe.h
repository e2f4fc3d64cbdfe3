#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
namespace cadre {
struct Table;
}
class TQxSkinListe;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinEdit;
class TServiceListeParametres;

// The page of the parameters in lists (week alternations, weightings, disciplines, levels, modalities,
// absence reasons, families, course labels, sites): it builds the list of its kind and routes the list's
// events to the kind's list service. The kind comes from the parameters window's current tab; the DEP
// statistics open the absence reasons alone with their DEP categories and threshold.
class TFicheSaisieParametresEnListe : public TQxSkinFrame {
    Q_OBJECT

public:
    // Without a kind given, the kind of the parameters window's current tab (none outside the window).
    explicit TFicheSaisieParametresEnListe(QWidget* owner, int32_t genreListe = -1, bool avecStatutDEP = false);
    ~TFicheSaisieParametresEnListe() override;

    // 0 to 8; -1 when no kind was found.
    int32_t GenreListe = -1;
    bool AvecStatutDEP = false;

    QWidget* PanelParamGeneraux = nullptr;
    QLabel* LabelNbSemaines = nullptr;
    TQxbsSkinEdit* EditNombreSemaine = nullptr;
    QLabel* LabelSeuilDEP = nullptr;
    QLabel* PanelSaisieSeuilDEP = nullptr;
    QWidget* PanelListePreferences = nullptr;
    TQxSkinPanelTitre* TitreListePreferences = nullptr;
    TQxSkinListe* ListePreferences = nullptr;
    QWidget* PanelListeComplementaire = nullptr;
    TQxSkinListe* ListeComplementaire = nullptr;
    TQxbsSkinButton* BtnSupprimer = nullptr;

    // The kind's list service; null for a kind not built.
    TServiceListeParametres* Service() const { return FService.get(); }
    // The sub-families' service of the families (kind 6); null for another kind.
    TServiceListeParametres* ServiceComplementaire() const { return FServiceComplementaire.get(); }

    // The list's events.
    void GererSelectionParamGeneraux();
    int32_t ListePreferencesSurParseur(const std::string& texte);
    void ListePreferencesSurSuppression();
    // The number of weeks typed and validated (Enter), and the edit left.
    void EditNombreSemaineValider();
    void EditNombreSemaineExit();
    void PanelSaisieSeuilDEPDblClick();
    // The disciplines selected that nothing uses deleted, once confirmed.
    void BtnSupprimerClick();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Construire();
    void Configurer();
    void Disposer();
    void AfficherNombreSemaines();
    void AfficherSeuilDEP();
    // The delete button counts the unused disciplines.
    void AfficherBoutonSupprimer();
    // The deletion of the selected records of a kind whose table reports its default and used records.
    struct TSuppression {
        const cadre::Table* Table;
        std::function<uint32_t()> Usage;
        const char* CleParDefaut;
        const char* CleUtilise;
        std::string Confirmation;
        std::function<bool()> Supprimer;
        // The title of the refusals; none when empty.
        const char* CleTitreRefus = "";
        // A refusal asked before the uses: its key, or null when none.
        std::function<const char*()> Refus = nullptr;
        // Makes the record current, for a table that is no `cadre::Table`.
        std::function<bool(uint32_t numero)> Chercher = nullptr;
    };
    void SupprimerSelection(const TSuppression& suppression);
    // An alternation is kept when it is a default one, tied to a closed period or to closed courses, assigned
    // to a period or held by a course; another one goes once confirmed.
    void SupprimerAlternancesSelectionnees();
    // A standard level is kept; another one goes once confirmed, its uses told first.
    void SupprimerNiveauxSelectionnes();

    // The family selected (or not) first deleted once confirmed; the workgroups that showed it show the first
    // family of its kind left, or none.
    void SupprimerFamilleSelectionnee();
    // The sub-family selected, once confirmed (without a question when confirmations are off).
    void SupprimerSousFamilleSelectionnee();
    // The sub-families of the family selected; one is created only while a family is selected.
    void RemplirSousFamilles();

    std::unique_ptr<TServiceListeParametres> FService;
    std::unique_ptr<TServiceListeParametres> FServiceComplementaire;
};

// The alternations' numerators brought to a year of `semaines` weeks, by their codes.
void RecalculerNumerateursAlternances(uint32_t semaines);

// The absence reasons with their DEP categories and the DEP threshold, in a dialog box: true when it was
// closed by its button.
bool SaisirStatutDEP();

// The page's class entered in the parameters window.
void InscrireFicheSaisieParametresEnListe();
