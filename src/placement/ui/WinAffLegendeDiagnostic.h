#pragma once

// The small pictures that a course sheet draws in a list cell beside a resource or the course: a coloured
// square per group of reasons why the course may not go at the place looked at (between brackets when the
// reasons are only relaxed ones), locks, unavailability marks, the missing-session and capacity marks, and
// a strip of period colours. Each picture's hint names every reason, the last described first.

#include "framework/services/UtilitairesCouleur.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/TypesDiagnostics.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TAffichageDiagnostic;

// What the row stands for: one more than the resource genre.
namespace GenreLegendeDiagnostic {
constexpr uint8_t Aucun = 0, Professeur = 1, Groupe = 2, Classe = 3, Partie = 4, Salle = 5;
}

// One picture of the legend, with its hint.
class TImageDiagnostic : public QWidget {
    Q_OBJECT

public:
    // `causes`: the control whose cause tables the subject constraints read; may be null.
    explicit TImageDiagnostic(QWidget* parent, const TAffichageDiagnostic* causes = nullptr);

    TypeDiagnostics Diagnostics() const { return FDiagnostics; }
    TypeDiagnostics DiagnosticsAssouplis() const { return FDiagnosticsAssouplis; }
    bool CapaciteSalleInsuffisante() const { return FCapaciteSalleInsuffisante; }
    bool AucuneSeance() const { return FAucuneSeance; }
    bool SeanceMalPrecisee() const { return FSeanceMalPrecisee; }
    uint8_t GenreLegende = GenreLegendeDiagnostic::Aucun;

    // Each does nothing when the value does not change.
    void FixerCapaciteSalle(bool flag);
    void FixerAucuneSeance(bool flag);
    void FixerSeanceMalPrecisee(bool flag);
    void FixerDiagnostics(TypeDiagnostics types);
    void FixerDiagnosticsAssouplis(TypeDiagnostics types);
    // Describes the relaxed set, then the forbidding one, again.
    void Actualiser();

    // The hint (lines separated by "\n"); whether it shows; the picture's resource name; the brackets.
    const std::string& Conseil() const { return FConseil; }
    bool ConseilActif() const { return FConseilActif; }
    const std::string& NomImage() const { return FNomImage; }
    bool AvecCrochets() const { return FCrochets; }
    const QImage& Image() const { return FImage; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Whether at least one kind of the set was described.
    bool Decrire(TypeDiagnostics types, bool assouplis);
    void TexteCauses(int32_t type, std::string& texte, bool maxAB, bool assouplis) const;
    void MontrerImage(const std::string& nom);
    void Vider();

    const TAffichageDiagnostic* FCauses;
    TypeDiagnostics FDiagnostics, FDiagnosticsAssouplis;
    bool FCapaciteSalleInsuffisante = false, FAucuneSeance = false, FSeanceMalPrecisee = false;
    std::string FConseil;
    bool FConseilActif = true;
    std::string FNomImage;
    bool FCrochets = false;
    QImage FImage;
};

// The legend control: white, drawn in one list cell, its sections switched by the course sheet when its
// layout changes, its sets fed on every redraw of the cell.
class TAffichageDiagnostic : public QWidget {
    Q_OBJECT

public:
    explicit TAffichageDiagnostic(QWidget* owner = nullptr);
    ~TAffichageDiagnostic() override;

    // The sections, each off at creation; each switch re-sizes the control.
    bool AvecCouleurs() const { return FAvecCouleurs; }
    bool AvecAucuneSeance() const { return FAvecAucuneSeance; }
    bool AvecSeanceMalPrecisee() const { return FAvecSeanceMalPrecisee; }
    bool AvecCapaciteSalle() const { return FAvecCapaciteSalle; }
    bool AvecVerrous() const { return FAvecVerrous; }
    bool AvecIndisponibilitesCours() const { return FAvecIndisponibilitesCours; }
    bool AvecDiagnosticsRessource() const { return FAvecDiagnosticsRessource; }
    bool AligneADroite = false;

    void AfficherCouleurs(bool flag);
    void AfficherAucuneSeance(bool flag);
    void AfficherSeanceMalPrecisee(bool flag);
    void AfficherCapaciteSalle(bool flag);
    void AfficherVerrous(bool flag);
    void AfficherIndisponibilitesCours(bool flag);
    void AfficherDiagnosticsRessource(bool flag);

    void FixerNombreGroupes(int32_t n);
    int32_t NombreGroupes() const { return int32_t(FGroupes.size()); }
    void FixerGenre(uint8_t genre);
    uint8_t GenreLegende() const { return FGenre; }
    // The value plays no part in the drawing.
    void FixerCouleurs(int32_t valeur, const std::vector<TColor>& couleurs);
    const std::vector<TColor>& Couleurs() const { return FCouleurs; }
    void FixerDiagnostics(TypeDiagnostics types);
    void FixerDiagnosticsAssouplis(TypeDiagnostics types);
    TypeDiagnostics Diagnostics() const { return FDiagnostics; }
    void FixerVerrous(TypeDiagnostics types);
    // Index 0, 1 or 2 (both slots).
    void FixerIndisponibilitesCours(int32_t index, TypeDiagnostics types);
    void FixerDiagnosticsRessource(int32_t index, TypeDiagnostics types);
    // The causes the subject constraints name, of the forbidding and of the relaxed set.
    void FixerCauses(bool assouplies, const TCausesPlace& causes);
    const TCausesPlace& Causes(bool assouplies) const { return assouplies ? FCausesAssouplies : FCausesInterdites; }

    // Group k is fed its kinds: 0 {12, 20, 55, 61}, 1 {3, 13}, ...
    static TypeDiagnostics GroupeDiagnostics(int32_t groupe);
    static constexpr int32_t NombreGroupesDiagnostics = 8;
    // The width a list column needs for the legend: 0 unless kind is 2.
    static int32_t LargeurLegende(int32_t genre, int32_t nombre);
    // The strip's width for a number of periods.
    static int32_t LargeurCouleursPour(int32_t periodes);
    int32_t LargeurCouleurs() const { return FLargeurCouleurs; }
    static int32_t LargeurPointDExclamation();
    static int32_t LargeurSeanceMalPrecisee();

    // The pieces, for the course sheets and the tests.
    TImageDiagnostic* Groupe(int32_t k) const { return FGroupes[size_t(k)]; }
    const std::vector<TImageDiagnostic*>& ImagesSeance() const { return FSeances; }
    TImageDiagnostic* ImageCapacite() const { return FCapacite; }
    TImageDiagnostic* ImageVerrous() const { return FVerrou; }
    const std::vector<TImageDiagnostic*>& ImagesIndisponibilites() const { return FIndispos; }
    const std::vector<TImageDiagnostic*>& ImagesRessource() const { return FRessource; }
    QWidget* Bande() const { return FBande; }
    const std::string& ConseilBande() const { return FConseilBande; }

    void Redimensionner();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Disposer();
    void AlimenterGroupes(TypeDiagnostics types, bool assouplis);
    TImageDiagnostic* NouvelleImage();

    bool FAvecCouleurs = false, FAvecAucuneSeance = false, FAvecSeanceMalPrecisee = false,
         FAvecCapaciteSalle = false, FAvecVerrous = false, FAvecIndisponibilitesCours = false,
         FAvecDiagnosticsRessource = false;
    uint8_t FGenre = GenreLegendeDiagnostic::Aucun;
    int32_t FLargeurCouleurs = 0;
    std::vector<TColor> FCouleurs;
    TypeDiagnostics FDiagnostics, FDiagnosticsAssouplis;
    std::array<TypeDiagnostics, 2> FIndisponibilites{}, FDiagnosticsRessource{};
    TCausesPlace FCausesInterdites{}, FCausesAssouplies{};
    std::vector<TImageDiagnostic*> FSeances; // the missing-session and ill-defined-session pictures
    TImageDiagnostic* FCapacite = nullptr;
    TImageDiagnostic* FVerrou = nullptr;
    std::vector<TImageDiagnostic*> FIndispos, FRessource;
    std::vector<TImageDiagnostic*> FGroupes;
    QWidget* FBande = nullptr;
    std::string FConseilBande;
};
