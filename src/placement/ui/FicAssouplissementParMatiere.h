#pragma once

// The window in which the timetable manager ticks, class by class, the subjects for which a subject-based
// relaxation applies (subject incompatibilities, forbidden successions or subject maxima). Each click
// writes the relaxations by subject of the selected classes at once.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanelTitre;

class TFicheAssouplissementParMatiere : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // The subject-pair constraint types, as bits: 0 same half-day, 1 same day, 2 two days, 3 forbidden
    // succession, 4 maximum per half-day, 5 maximum per day.
    TFicheAssouplissementParMatiere(QWidget* owner, uint8_t masque);
    ~TFicheAssouplissementParMatiere() override;

    // The state of a subject: bit 0 a selected class does not relax it, bit 1 one does.
    static constexpr uint8_t NonAssoupli = 1, Assoupli = 2;

    struct TClasse {
        uint32_t Classe = 0;
        std::string Nom;
    };
    struct TMatiere {
        uint32_t Matiere = 0;
        std::string Code;
        std::string Libelle;
        bool Affichee = false;
        uint8_t Etat = 0;
    };

    const std::vector<uint8_t>& Diagnostics() const { return FDiagnostics; }
    const std::vector<TClasse>& Classes() const { return FClasses; }
    // The subjects shown, in the order of the current sort.
    std::vector<TMatiere> MatieresAffichees() const;
    const std::vector<TMatiere>& Matieres() const { return FMatieres; }
    int32_t Compteur() const { return FCompteur; }
    QString TitreMatieres() const;
    TQxSkinListe* ListeClasses() const { return FListeClasses; }
    TQxSkinListe* ListeMatieres() const { return FListeMatieres; }
    TQxbsSkinButton* ButtonValider() const { return FValider; }

    // Handlers.
    void ListeClassesSurSelection();
    // The sort column: "libelle", "code" or "coche".
    void ListeMatieresSurTrierColonnes(const std::string& colonne);
    // A click in the "coche" cell of a shown subject (row from 0 in the current sort).
    void CliquerCoche(int32_t rang);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Construire();
    void Remplir();
    bool Concerne(uint32_t matiere, uint32_t classe) const;
    uint8_t EtatMatiere(uint32_t matiere) const;
    std::vector<uint32_t> ClassesSelectionnees() const;
    void Trier();
    void DessinerCellule(TQxSkinListe* liste, int32_t colonne, int32_t ligne, QRect& rect);

    uint8_t FMasque;
    std::vector<uint8_t> FDiagnostics;
    std::vector<TClasse> FClasses;
    std::vector<TMatiere> FMatieres;
    // The kept constraints: class, first and second subject.
    struct TContrainte {
        uint32_t Classe, Matiere1, Matiere2;
    };
    std::vector<TContrainte> FContraintes;
    std::vector<size_t> FOrdre; // the shown subjects in the sort's order
    std::string FTri = "libelle";
    int32_t FCompteur = 0;
    // The list's viewport, compared without being called (it may be in its destruction).
    QObject* FVue = nullptr;
    QImage FCocheVerte, FCocheGrise;
    QLabel* FCochez = nullptr;
    TQxSkinPanelTitre *FTitreClasses = nullptr, *FTitreMatieres = nullptr;
    TQxSkinListe* FListeClasses = nullptr;
    TQxSkinListe* FListeMatieres = nullptr;
    TQxbsSkinButton* FValider = nullptr;
};
