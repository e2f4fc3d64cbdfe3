#pragma once

// The small modal window in which one number of the forecast and service windows is typed: a teacher's
// contribution or discharge, a head count, a salary step, a meeting's or a course's duration.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinPanelEdit;

// The kinds of value, with their display and entry rules.
namespace GenreValeurNumerique {
constexpr uint8_t Apport = 0, Effectif = 1, Echelon = 2, Decharge = 3, DureeRencontre = 4, Duree = 5,
                  EffectifParGroupe = 6, EffectifParClasse = 7;
}

// The modal results.
constexpr int32_t ResultatSaisieValidee = 1, ResultatSaisieAnnulee = 2;

class TFicheFenetreSaisie : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheFenetreSaisie(QWidget* owner = nullptr);

    void Configurer(uint8_t genre, int32_t valeur);
    int32_t Valeur() const { return FValeur; }
    uint8_t Genre() const { return FGenre; }
    // The text the value panel shows for the kind.
    QString TexteValeur() const;
    // Opens the kind's entry over the value panel; true when a value was accepted.
    bool PanelApportClick();
    // The rules of a typed text for the integer kinds: false (with the message shown) when refused.
    bool AccepterTexte(const std::string& texte);

    QLabel* LabelAffecter = nullptr;
    TQxbsSkinPanelEdit* PanelApport = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Afficher();

    uint8_t FGenre = 0;
    int32_t FValeur = 0;
    bool FPremiereActivation = true;
};

// Shows the window on the kind and the value; the value always receives the window's (the last accepted one).
int32_t SaisirValeurNumerique(uint8_t genre, int32_t& valeur);

// The entries that wait for this window: the resource lists' head count and salary step, and the Edit menu's
// contribution of the selected teachers and students per group of the selected subjects.
struct TSaisiesNumeriquesAttendues {
    std::function<bool(int32_t& valeur)>& EffectifRessources;
    std::function<bool(int32_t& valeur)>& EchelonRessources;
    std::function<void()>& AffecterApport;
    std::function<void()>& ModifierElevesParGroupeMatiere;
};
void InscrireFicSaisieNumerique(const TSaisiesNumeriquesAttendues& attendues);
