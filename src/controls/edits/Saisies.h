#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/Qt>
#include <QtGui/QValidator>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>
#include <string>

// The key that ended an in-place entry.
enum class TypeToucheDeValidation : uint8_t {
    tvAucune,
    tvRetour,
    tvTabulationAvant,
    tvTabulationArriere,
    tvFlecheHaut,
    tvFlecheBas,
    tvDebut,
    tvFin,
    tvPageHaut,
    tvPageBas,
    tvFlecheGauche,
    tvFlecheDroite,
};

// What the field holds; every kind is typed freely for now, the callers only say what they expect.
enum class TypeDonnee : uint8_t { Texte, Entier, Reel, Code };

// Whether a key ends the entry (then sets the final key). The caret flags hold only without a selection.
using TFonctionTouche = bool (*)(int touche, Qt::KeyboardModifiers etat, bool caretAuDebut, bool caretALaFin,
                                 TypeToucheDeValidation& toucheFinale);
bool ToucheValidationRetour(int touche, Qt::KeyboardModifiers etat, bool caretAuDebut, bool caretALaFin,
                            TypeToucheDeValidation& toucheFinale);
bool ToucheValidationRetourTabulation(int touche, Qt::KeyboardModifiers etat, bool caretAuDebut,
                                      bool caretALaFin, TypeToucheDeValidation& toucheFinale);

// End flags of the entry in progress (zero while it runs).
namespace FinSaisie {
constexpr uint8_t Validee = 1;
constexpr uint8_t Annulee = 2; // wins over Validee
constexpr uint8_t Erreur = 4;
constexpr uint8_t ParTouche = 8;
constexpr uint8_t DeLExterieur = 16;
} // namespace FinSaisie
uint8_t FinsSaisie();

// The borderless field of a text entry.
class TChampsSaisieSimple : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
    bool Obligatoire = false;
    TFonctionTouche FonctionTouche = ToucheValidationRetour;
    TypeToucheDeValidation ToucheFinale = TypeToucheDeValidation::tvAucune;
    // The entry as the user leaves it: false cancels; true validates unless required and empty.
    void TerminerSaisie(bool valider);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Whether a character may be typed (the number field filters).
    virtual bool FiltrerCaractere(QKeyEvent* e);
    bool Vide() const { return text().trimmed().isEmpty(); }
};

// What a number field takes, from its picture mask: each "9" (or "#", "0") a digit, one "." or "," the
// decimal separator with the digits after it as decimals; an empty mask takes any count of digits and
// decimals. "-" leads only when negatives are allowed. Blanks take no place: they are dropped from what is
// typed or pasted. The separator may be typed as "," or "." and reads as the one of the settings. A text
// the mask does not allow is refused whole, so the field keeps what it held.
class TValidateurMasque : public QValidator {
public:
    TValidateurMasque(const std::string& masque, bool negatifAutorise, QObject* parent = nullptr);
    State validate(QString& texte, int& position) const override;
    // A text the caller gave (a value out of the mask's reach) stands until it is edited.
    QString Tolere;

private:
    int32_t FEntiers = -1;  // -1: no limit
    int32_t FDecimales = -1; // -1: no limit, 0: no separator
    bool FNegatifAutorise = false;
};

// The field of a number entry: takes only what its mask allows, typed or pasted; a refusal beeps.
class TChampsSaisieNumerique : public TChampsSaisieSimple {
    Q_OBJECT

public:
    explicit TChampsSaisieNumerique(QWidget* parent = nullptr);
    bool NegatifAutorise = false;
    // The mask and the sign, with the text the field starts from.
    void FixerMasque(const std::string& masque, bool negatifAutorise, const QString& texte);
    // Whether the mask allows the text (blanks dropped).
    bool Accepte(const QString& texte) const;

private:
    TValidateurMasque* FValidateur = nullptr;
};

// The spinner beside a number field: its upper half adds one, its lower half takes one away, within the
// field's length and sign; the field keeps the keyboard.
class TCompteurSaisie : public QWidget {
    Q_OBJECT

public:
    TCompteurSaisie(TChampsSaisieNumerique* champ, QWidget* parent);
    void Pas(int sens);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPointer<TChampsSaisieNumerique> FChamp;
};

// The entries: a field over the spot, a local loop until it ends; true with the typed text (trimmed)
// when validated. Texte is kept otherwise. Without a key function, Enter ends the entry.
// Over a list's cell (SaisirTexteDansListe, VclListe.h): the cell's rectangle and font, the text in black.
bool SaisirTexteDansCellule(QWidget* zone, const QRect& cellule, const QFont& police, TypeDonnee type,
                            int32_t longueurMax, bool selectionAuto, bool obligatoire, TFonctionTouche fonctionTouche,
                            TypeToucheDeValidation& toucheFinale, std::string& texte);
// Ends the open entry and answers false when one is open.
bool SaisirTexte(QWidget* controle, TypeDonnee type, const QRect& rectangle, int32_t longueurMax, bool selectionAuto,
                 bool obligatoire, bool avecBordure, TFonctionTouche fonctionTouche,
                 TypeToucheDeValidation& toucheFinale, std::string& texte);
bool SaisirTexteMasque(QWidget* controle, TypeDonnee type, const QRect& rectangle, int32_t longueurMax,
                       bool obligatoire, bool avecBordure, TFonctionTouche fonctionTouche,
                       TypeToucheDeValidation& toucheFinale, std::string& texte);
// Masque: one character a digit ("99", "999"); the text comes back with the decimal separator of the
// settings.
bool SaisirNombre(QWidget* controle, TypeDonnee type, const QRect& rectangle, const std::string& masque,
                  bool avecCompteur, bool selectionAuto, bool obligatoire, TFonctionTouche fonctionTouche,
                  TypeToucheDeValidation& toucheFinale, std::string& texte, bool negatifAutorise);

// The open fields, null when none.
TChampsSaisieSimple* ChampTexteOuvert();
TChampsSaisieNumerique* ChampNombreOuvert();
TCompteurSaisie* CompteurOuvert();

// Whether any in-place entry of the program is open: the fields here and the tests registered by other
// entries (the duration entry, the date field of the dialogs).
bool EntreeEnCours();
using TTestEntreeEnCours = std::function<bool()>;
void InscrireTestEntreeEnCours(TTestEntreeEnCours test);
// How an entry with a loop of its own is ended from outside (cancelled or validated); true when it was open.
using TFinEntreeEnCours = std::function<bool(bool annuler)>;
void InscrireFinEntreeEnCours(TFinEntreeEnCours fin);
// Ends the open entry from outside, cancelled or validated; whether one was open.
bool TerminerSaisieEnCours(bool annuler);
// The entry state flags: 1 the open entry was ended from outside, 2 ended so with validation (raised too
// when a change of page is refused because an entry is open), 8 and 16 ended so by cancelling.
namespace EtatSaisie {
constexpr uint8_t FinieDehors = 1, ValideeDehors = 2, AnnuleeDehors = 8, AnnuleeDehorsBis = 16;
}
extern uint8_t EtatsSaisieEnPlace;
