#pragma once

// The relaxation settings: whether the failure solver respects every constraint or may relax some, which
// constraints are unlocked, by how much each may be relaxed, and how many different constraints one
// resource may see relaxed. The form itself is never shown: the solver window takes its group box into
// its own area, and the parameter panels come into the group box one at a time.

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TAssouplissement;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinMemo;
class TQxSkinRadioButton;

class TFicheAssouplissements : public QWidget {
    Q_OBJECT

public:
    explicit TFicheAssouplissements(QWidget* owner);
    ~TFicheAssouplissements() override;

    // A row: a kind of constraint and a resource genre of the relaxation set.
    struct TLigne {
        uint8_t Diagnostic;
        uint8_t Genre;
        bool operator==(const TLigne&) const = default;
    };
    // The parameter panels.
    enum TPanneau : uint8_t {
        IncompMat, SuccMat, MaxHMat, MaxHProf, MaxHClasse, DJT, PLG, JEGProf, JEGClasse, PoidsPedag, DJTClasse,
        SansSelection, NombrePanneaux
    };

    const std::vector<TLigne>& Lignes() const { return FLignes; }
    void ConstruireLignes();
    void ActualiserAffichage();
    // The panel of the row (-1 for none), the choosers from the set.
    void AfficherParametres(int32_t ligne);
    // The subjects' window of a subject kind, modal; whether the kind has a subject ticked afterwards.
    // Any other kind opens nothing and answers true.
    bool OuvrirChoixMatieres(uint8_t diagnostic);

    // Handlers.
    void ActiverAssoupSurClick(bool avec);
    // A click in the lock column of a row (from 0).
    void CliquerVerrou(int32_t ligne);
    void ListeContraintesSurSelection();
    void ListeContraintesDblClick();
    void ComboValeurChange(TQxbsSkinComboBox* combo);
    void ButtonParMatiereClick(uint8_t diagnostic);
    void ComboMaxContraintesChange();
    void BtnValeursStandardsClick();
    void BoutonAideAssouplissementClick();

    // The text of column "2" of a row.
    QString TexteLigne(int32_t ligne) const;
    // The relaxation of a row; null when the set has none.
    TAssouplissement* Assouplissement(int32_t ligne) const;
    static TPanneau PanneauDe(uint8_t diagnostic, uint8_t genre);

    QWidget* GroupBoxViolContrainte() const;
    TQxSkinRadioButton* RadioButtonSansAssoup() const { return FSans; }
    TQxSkinRadioButton* RadioButtonAvecAssoup() const { return FAvec; }
    TQxbsSkinComboBox* ComboMaxContraintes() const { return FMaxContraintes; }
    TQxSkinListe* ListeContraintes() const { return FListe; }
    TQxSkinMemo* MemoSiAssoupsInactifs() const { return FMemo; }
    TQxbsSkinButton* BtnValeursStandards() const { return FValeursStandards; }
    QWidget* Panneau(TPanneau p) const { return FPanneaux[p].Panel; }
    // The chooser of a panel (the second of the worked half-days' with 1).
    TQxbsSkinComboBox* Choix(TPanneau p, int32_t i = 0) const { return FPanneaux[p].Choix[size_t(i)]; }
    QWidget* PanneauAffiche() const { return FAffiche; }
    int32_t LigneSelectionnee() const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct TDescriptionPanneau {
        QWidget* Panel = nullptr;
        QLabel* Titre = nullptr;
        std::array<TQxbsSkinComboBox*, 2> Choix{};
    };
    void Construire();
    void ConstruirePanneaux();
    void RemplirChoix();
    void ReconstruireMaxContraintes();
    void PlacerPanneau(QWidget* panneau, bool actif);
    void Repeindre();

    std::vector<TLigne> FLignes;
    std::array<TDescriptionPanneau, NombrePanneaux> FPanneaux{};
    QWidget* FAffiche = nullptr;
    bool FRemplissage = false;
    bool FSelectionEnAttente = false;
    TQxSkinGroupBox* FGroupe = nullptr;
    TQxSkinRadioButton *FSans = nullptr, *FAvec = nullptr;
    QLabel* FLabelMaxContraintes = nullptr;
    TQxbsSkinComboBox* FMaxContraintes = nullptr;
    TQxbsSkinButton* FValeursStandards = nullptr;
    TQxbsSkinButton* FAide = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinMemo* FMemo = nullptr;
    QWidget* FSeparateur = nullptr;
    // The list's viewport, compared without being called (it may be in its destruction).
    QObject* FVue = nullptr;
    QImage FVerrou;
};
