#pragma once

#include "controls/edits/VokEdit.h"
#include "framework/time/Temps.h"

#include <cstdint>

// The field of a duration typed in place: two fixed digits after the separator, minutes when shown in
// hours and minutes, hundredths of an hour when shown in hours and hundredths.
class TChampsSaisieDuree : public TVokEdit {
    Q_OBJECT

public:
    TChampsSaisieDuree(QWidget* parent, int32_t bordure, int32_t minimum, int32_t maximum, bool valeurEnCentiemes);
    bool ValeurEnCentiemes = false;
    bool AffichageEnCentiemes = false;
    int32_t LargeurMin = 0, LargeurMax = 0;

    // The text read in the value's unit; EConvertError when it is not a duration.
    int32_t ValeurLue() const;
    void AfficherValeur(int32_t valeur);
    // Ends the entry from outside as its keys do: validated (the text checked) or cancelled.
    void Terminer(bool annuler);

protected:
    void SupprimerCaractere(int touche) override;
    bool TaperCaractere(QChar c) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void VerifierSortie();
    void MessagePlage();
};

// Ends of a duration entry.
namespace FinDuree {
constexpr uint8_t Validee = 1;
constexpr uint8_t Annulee = 2;
constexpr uint8_t Erreur = 4;
constexpr uint8_t ParTouche = 8;
} // namespace FinDuree

// Types a duration over the rectangle; true with the new value when validated. A maximum above
// 30,000,000 counts as that; false at once when a duration entry is already open.
bool SaisirDuree(QWidget* parent, const QRect& rectangle, bool autoSelection, bool valeurEnCentiemes,
                 bool affichageEnCentiemes, int32_t bordure, int32_t minimum, int32_t maximum, int32_t& valeur);
// The same for durations in days, typed in minutes.
bool SaisirDureeJours(QWidget* parent, const QRect& rectangle, bool autoSelection, bool affichageEnCentiemes,
                      int32_t bordure, TypeDuree minimum, TypeDuree maximum, TypeDuree& valeur);
bool EstSaisieDureeEnCours();
TChampsSaisieDuree* ChampDureeOuvert();
// Ends the open duration entry from outside, validated or cancelled; false when none is open.
bool TerminerSaisieDuree(bool annuler);
