#pragma once

// The entry of a new guardian for a student: every text field proposes the values the guardians of the base
// already use, and once the name is typed the guardians that could be the same person are listed in the
// identification window, one box each with its address and students, so that the user takes one of them or
// confirms that the guardian is new. The entry gives an existing guardian, one made from the typed data, or
// nothing.

#include "controls/forms/QxFormArrondie.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class TQxbsSkinButton;
class TQxbsSkinComboBox;

// What the user typed; texts cut to their field's length, telephones bare digits.
struct SaisieResponsable {
    std::string Nom;        // 20
    std::string Prenoms;    // 25
    std::string Adresse1, Adresse2, Adresse3, Adresse4; // 32 each
    std::string CodePostal; // 5
    std::string EMail;      // 50
    std::string Telephone, TelephonePortable, AutreTelephone; // 20 each
    uint32_t Ville = 0, Civilite = 0, Pays = 0;
    uint8_t Destinataire = 0; // stored by the caller on the student's link
    uint8_t SMS = 0;
};

// The telephone field's mask: six pairs of digits, blanks between them, "-" for a place not typed.
void PreparerChampTelephone(QLineEdit& champ);

// The upper case the correspondence compares: only the letters a to z are raised.
std::string MajusculesAZ(std::string_view texte);

// The guardians' names upper-cased once, in order, so that the guardians whose name starts with a typed text
// are found by a binary search and a walk of those alone.
class TIndexNomsResponsables {
public:
    // Every guardian of the base.
    void Construire();
    // The guardians that can be the person typed, in identity order; none without a name.
    std::vector<uint32_t> Correspondants(const SaisieResponsable& saisie) const;

private:
    struct Entree {
        std::string Nom; // upper-cased a-z
        uint32_t Rang;   // position in the identity order
        uint32_t Responsable;
    };
    std::vector<Entree> FEntrees;
};

// Whether the guardian can be the person typed (the prefix test of name, first names and civility).
bool ResponsableCorrespond(const SaisieResponsable& saisie, uint32_t responsable);

// One candidate of the identification window.
class TBoiteInfosResponsable : public QFrame {
public:
    TBoiteInfosResponsable(QWidget* parent, int32_t numero, uint32_t responsable);

    int32_t Numero() const { return FNumero; }
    uint32_t Responsable() const { return FResponsable; }
    // Lays the box out at this width; its height follows its lines.
    void Disposer(int32_t largeur);

    QRadioButton* RadioBouton = nullptr;
    QLabel *LabelAdresse1, *LabelAdresse2, *LabelVille, *LabelTitreEleves, *LabelEleve1, *LabelEleve2, *LabelEleve3;

private:
    int32_t FNumero;
    uint32_t FResponsable;
    std::vector<uint32_t> FEleves; // the guardian's children, in name order
};

class TFicheIdentificationResponsable : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheIdentificationResponsable(const SaisieResponsable& saisie,
                                             const std::vector<uint32_t>& candidats);
    ~TFicheIdentificationResponsable() override;

    uint32_t Choisi() const { return FChoisi; }
    const std::vector<std::unique_ptr<TBoiteInfosResponsable>>& Boites() const { return FBoites; }
    void Choisir(uint32_t responsable);

    QLabel* PanelHaut = nullptr;
    QScrollArea* ScrollBoxInfos = nullptr;
    QWidget* PanelBas = nullptr;
    QRadioButton* RdNouveauResponsable = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Disposer();

    uint32_t FChoisi = 0;
    std::vector<std::unique_ptr<TBoiteInfosResponsable>> FBoites;
    QWidget* FContenu = nullptr;
};

// The identification window run on the candidates: the guardian chosen, 0 for a new one or a cancel.
uint32_t IdentifierResponsable(const SaisieResponsable& saisie, const std::vector<uint32_t>& candidats);

class TFicheSaisieInfosResponsable : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSaisieInfosResponsable(SaisieResponsable& saisie);
    ~TFicheSaisieInfosResponsable() override;

    // The existing guardian chosen in the identification window; 0 until one is.
    uint32_t ResponsableChoisi() const { return FChoisi; }
    void PreparerSaisieResponsable();

    TQxbsSkinComboBox* CBCivilite = nullptr;
    TQxbsSkinComboBox *ComboBoxNom, *ComboBoxPrenoms, *ComboBoxAdresse1, *ComboBoxAdresse2, *ComboBoxAdresse3,
        *ComboBoxAdresse4, *ComboBoxCodePostal, *ComboBoxVille, *ComboBoxPays, *ComboBoxEMail;
    QLineEdit *MaskTel, *MaskPortable, *MaskAutreTelephone;
    QCheckBox *CheckBoxDestinataire, *CheckBoxSMS;
    QLabel* LabelSaisieObligatoire = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;

    // Handlers reached by the tests.
    void ComboBoxSaisieResponsableExit(int32_t tag);
    void ComboBoxVilleExit();
    void ComboBoxPaysExit();
    void CBCiviliteClick(int32_t item);
    void MaskTelExit(int32_t tag);
    void ToucheEntree(QWidget* champ);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Sortie(QWidget* champ);

    SaisieResponsable& FSaisie;
    uint32_t FChoisi = 0;
    bool FPreparation = false;
    bool FIdentification = false;
    TIndexNomsResponsables FIndex;
    std::vector<QWidget*> FOrdre; // the fields in the order Enter walks
};

// The guardian that results from the entry: the one chosen, the one created (extracted, every typed field
// set), the existing one of the same identity (taken unchanged, which a message says when other data were
// typed), or 0 when cancelled or refused.
uint32_t SaisirResponsable(SaisieResponsable& saisie);
