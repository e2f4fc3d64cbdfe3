#pragma once

#include "controls/menus/QxHint.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <cstdint>
#include <memory>

// Drawing a new block on a grid by dragging over its cells: the grid feeds the mouse to the creation object,
// which decides when the drag becomes a block and shows why a start is refused in a hint after 300 ms. What a
// block is, and whether a creation may start or go on at a position, belongs to the descendants (the course
// editors' creations).

class TCustomGrille;

// The cursor the whole application shows, a program cursor number; 0 gives each control its own back.
void FixerCurseurEcran(int32_t numero);
int32_t CurseurEcran();

// Where the pointer is during a creation, in pixels of the drawing area and in cells.
struct TPositionCreation {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Ligne = 0;
    int32_t Colonne = 0;
    // Against the cell's middle across the day axis: 0 the drag crosses it, 1 it stays in the first half,
    // 2 in the second half.
    uint8_t Cote = 0;
    // The pointer lies in the second half of its cell along the day axis.
    uint8_t SecondeMoitie = 0;
};

class ICreationBlocManuelle {
public:
    virtual ~ICreationBlocManuelle() = default;
    virtual void Debut(int32_t x, int32_t y, int32_t colonne, int32_t ligne) = 0;
    virtual void Deplacer(int32_t x, int32_t y, int32_t colonne, int32_t ligne) = 0;
    virtual void Terminer(int32_t x, int32_t y, int32_t colonne, int32_t ligne) = 0;
    virtual bool PeutCreer() = 0;
    virtual bool AutoriserDebut(const TPositionCreation& position, QString& bulle) = 0;
    virtual bool AutoriserDemarrage(const TPositionCreation& position) = 0;
    virtual bool Demarrer(const TPositionCreation& position) = 0;
    virtual void Suivre(const TPositionCreation& position) = 0;
    virtual void Valider() = 0;
    virtual void ApresCreation() = 0;
    virtual void Annuler() = 0;
    // Starting, creating or finishing.
    virtual bool EnCreation() const = 0;
    // Any state but idle.
    virtual bool EstActive() const = 0;
    virtual void FixerClasseBulle(const TClasseBulle& classe) = 0;
};

class TCreationBlocManuelle : public ICreationBlocManuelle {
public:
    enum TEtat : uint8_t { ceRepos = 0, ceArme = 1, ceDemarrage = 2, ceCreation = 3, ceFin = 4 };

    // The refusal hint's timer: where the hint goes (pixels of the drawing area) and what it says.
    class TTimerHint : public QTimer {
    public:
        int32_t X = 0;
        int32_t Y = 0;
        QString Texte;
    };

    explicit TCreationBlocManuelle(TCustomGrille* grille);
    ~TCreationBlocManuelle() override;
    TCreationBlocManuelle(const TCreationBlocManuelle&) = delete;
    TCreationBlocManuelle& operator=(const TCreationBlocManuelle&) = delete;

    void Debut(int32_t x, int32_t y, int32_t colonne, int32_t ligne) override;
    void Deplacer(int32_t x, int32_t y, int32_t colonne, int32_t ligne) override;
    void Terminer(int32_t x, int32_t y, int32_t colonne, int32_t ligne) override;
    void Annuler() override;
    void ApresCreation() override {}
    bool EnCreation() const override { return FEtat >= ceDemarrage; }
    bool EstActive() const override { return FEtat != ceRepos; }
    void FixerClasseBulle(const TClasseBulle& classe) override { FClasseBulle = &classe; }

    // Cells covered from `de` to `a`: one more when the pointer is in the second half of its cell, or when
    // the span is not positive.
    static int32_t NombreCellules(const TPositionCreation& position, int32_t de, int32_t a);
    // The position of the pointer against the start point; false where no block may be drawn.
    bool Position(int32_t x, int32_t y, int32_t colonne, int32_t ligne, TPositionCreation& position) const;

    TEtat Etat() const { return FEtat; }
    TCustomGrille* Grille() const;
    TTimerHint& MinuterieBulle() { return FMinuterie; }
    // The hint shown, none when hidden.
    THintWindow* Bulle() const { return FBulle.get(); }
    // What the timer runs: shows the hint.
    void AfficherBulle();
    void ArreterBulle();

private:
    TEtat FEtat = ceRepos;
    int32_t FDebutX = 0;
    int32_t FDebutY = 0;
    int32_t FLigneDebut = 0;
    int32_t FColonneDebut = 0;
    QPointer<TCustomGrille> FGrille;
    TTimerHint FMinuterie;
    const TClasseBulle* FClasseBulle = &THintWindow::Classe();
    std::unique_ptr<THintWindow> FBulle;
    // This object put a cursor on the screen and has not taken it back.
    bool FCurseurPose = false;
};
