#pragma once

// The subject-pair constraints seen from a subject: with one subject A selected in the subject list, the
// subjects B linked to it for the establishment, which the user adds (a not-in-the-same-day constraint for
// the establishment and every class) and removes; beside them, for the selected B, every class with the
// constraint of each kind it holds for the pair, toggled per class, given maxima, or applied to a whole
// column. Every change is written at once and the violations of the changed classes re-evaluated.

#include "controls/lists/FormAffichageVOK.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// One class row: the record of each of the seven columns (kinds 0, 1, 2, the succession A then B, the
// succession B then A, the maxima per half-day and per day), 0 when absent.
struct TLigneContrainteMatiereClasse {
    uint32_t Classe = 0;
    std::array<uint32_t, 7> Contraintes{};
    int64_t Cle = 0;
};

// The class panel of a pair of subjects: a form whose panel the subject window embeds.
class TFicheContrainteMatiereClasse : public QWidget {
    Q_OBJECT

public:
    explicit TFicheContrainteMatiereClasse(QWidget* parent = nullptr);
    ~TFicheContrainteMatiereClasse() override;

    // The rows for the pair (none when a subject is 0), the title after the pair's labels.
    void Actualiser(uint32_t a, uint32_t b, const std::string& titreAffichage);
    void Vider();

    TQxSkinPanel* PanelContrainteMatiereClasse() const { return FPanel; }
    TQxSkinPanelTitre* TitreListeContrainteMatiereClasse() const { return FTitre; }
    TQxSkinListe* Liste() const { return FListe; }
    const std::vector<TLigneContrainteMatiereClasse>& Lignes() const { return FLignes; }
    // The row of a class; -1 when none.
    int32_t LigneDeClasse(uint32_t classe) const;
    std::vector<uint32_t> ClassesSelectionnees() const;
    // A maximum cell: "-" for none or 0, else the duration.
    std::string TexteMaximum(int32_t ligne, int32_t colonne) const;

    // Column 1 to 5 (the check columns): the record deleted, or made for the class.
    void Basculer(int32_t ligne, int32_t colonne);
    // Column 6 or 7: v > 0 the maximum, 0 deletes it, below 0 nothing (a cancelled choice).
    void FixerMaximum(int32_t ligne, int32_t colonne, int32_t valeur);
    // The pen row's entry on a column (1 to 7): the quick-entry dialog or the duration chooser.
    void SaisieGenerale(int32_t colonne);
    // What the duration chooser of a maximum column gives: for the selected classes or every class.
    void AppliquerMaximumColonne(int32_t colonne, int32_t valeur, bool selectionSeule);
    void ListeContrainteMatiereClasseSurTrierColonnes();
    // The list's sort column: 0 the class name, 1 to 7 a rule column.
    int32_t ColonneTri() const;
    // The rows of a pair, one per named class, in the order of a sort column.
    static std::vector<TLigneContrainteMatiereClasse> LignesDuCouple(uint32_t a, uint32_t b, int32_t colonneTri);

    // The pair's subjects, (B, A) for the succession B then A.
    static constexpr uint8_t TypeDeColonne[8] = {0, 0, 1, 2, 3, 3, 4, 5};

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Remplir();
    void Reevaluer(const std::vector<uint32_t>& classes);
    void Rafraichir();
    void CliquerCellule(int32_t colonne, int32_t ligne);
    void EntrerMaximum(int32_t ligne, int32_t colonne);
    int32_t NumeroColonne(int32_t colonneVisible) const;
    void DessinerTitre(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);
    void Disposer();

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinListe* FListe = nullptr;
    uint32_t FA = 0, FB = 0;
    std::string FTitreAffichage;
    std::vector<TLigneContrainteMatiereClasse> FLignes;
    bool FConsultation = false;
};

class TFicheContraintesMatiere : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheContraintesMatiere(QWidget* parent = nullptr);
    ~TFicheContraintesMatiere() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinListe* ListeContraintesMatiere() const { return FListe; }
    TQxSkinPanel* PanelMessage() const { return FPanelMessage; }
    QLabel* Message() const { return FMessage; }
    TQxSkinPanel* PanelFenetreContraintesMatiere() const { return FPanelFenetre; }
    // The class panel while one subject is selected; null otherwise.
    TFicheContrainteMatiereClasse* PanelClasses() const { return FClasses; }

    // A and B, the subjects linked to A in list order.
    static uint32_t MatiereA();
    static uint32_t MatiereB();
    const std::vector<uint32_t>& MatieresLiees() const { return FMatieres; }
    // The subjects linked to a subject for the establishment, in label order.
    static std::vector<uint32_t> MatieresLieesA(uint32_t a);

    // Each subject linked to A (not in the same day, for the establishment and every class); the last
    // becomes B.
    void AjouterMatieresLiees(const std::vector<uint32_t>& matieres);
    // After the user's confirmation, every constraint between A and the subjects of the selected rows.
    void ListeContraintesMatiereSurSuppression();
    void ListeContraintesMatiereSurSelection();
    // The selection window of subjects, placed at the creation row (left for the list windows).
    void ChoisirMatieresAAjouter();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RemplirListe();
    void IntegrerPanelClasses();
    void RendrePanelClasses();
    void Disposer();
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitre(int32_t colonne, int32_t ligne, QRect& rect);

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QLabel* FSousTitre = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelMessage = nullptr;
    QLabel* FMessage = nullptr;
    TFicheContrainteMatiereClasse* FClasses = nullptr;
    std::vector<uint32_t> FMatieres;
    bool FConsultation = false;
};

TFicheContraintesMatiere* FicheContraintesMatiere();
