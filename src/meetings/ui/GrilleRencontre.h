#pragma once

// The meetings grids: minute by minute, one column an hour of the session for one resource (the meetings grid
// window), or one column a teacher over the whole session (the meetings planning). Each column shows its
// resource's meetings as blocks; the user selects a meeting by a click on its block, drags the selection block to
// another place (a double click places the meeting there), or stretches and shortens it at its ends; the grid
// follows each placing through the calculator's listener and rebuilds only the blocks of the meeting. Every grid
// knows its layout; the operations on meetings reach every grid of a display shown.

#include "framework/base/Crochets.h"
#include "grid/Blocs.h"
#include "grid/QxGrille.h"
#include "meetings/ColonnesRencontres.h"
#include "meetings/WinCalculRencontres.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class TBlocRencontre;
class TCustomGrilleRencontre;
class TGrilleRencontre;
class TSelectionRencontres;
class TVokJourneeRencontre;

// The kinds of a meeting block's shape.
enum class TGenreBlocRencontre : uint8_t { gbrRencontre, gbrSelection, gbrRetaillage, gbrMeilleurePlace };

// What the grids ask of the meeting sheet and of the unplaced meetings.
struct CrochetsGrilleRencontre {
    // The meeting sheet reloaded, and shown when the selection holds meetings; rebuilt for the current meeting;
    // its lists refreshed (when it shows one meeting); hidden.
    std::function<void()> RafraichirFicheRencontre;
    std::function<void()> AfficherFicheRencontre;
    std::function<void()> RafraichirListesFiche;
    std::function<void()> CacherFicheRencontre;
    // The selection block the sheet follows (null: none).
    std::function<void(TBlocRencontre* bloc)> BlocDeLaFiche;
    // The meetings workgroup shows the grid display of its tab "PROF" or "PARELE".
    std::function<void(const std::string& onglet)> AfficherGrilleDeLOnglet;
    // The tab of the unplaced meetings refreshed.
    std::function<void()> RafraichirRencontresNonPlacees;
    VOK_PAR_INTERFACE(RafraichirRencontresNonPlacees, "meetings/ui/FicheListeRencontre", "les rencontres non placées");
};
VOK_CROCHETS(CrochetsGrilleRencontre, RafraichirFicheRencontre, AfficherFicheRencontre, RafraichirListesFiche,
             CacherFicheRencontre, BlocDeLaFiche, AfficherGrilleDeLOnglet, RafraichirRencontresNonPlacees);
CrochetsGrilleRencontre& CrochetsDeLaGrilleRencontre();

// ---- Blocks

class TBlocShapeRencontre : public QWidget {
    Q_OBJECT

public:
    TBlocShapeRencontre(QWidget* zoneDessin, TBlocRencontre* bloc, TGenreBlocRencontre genre);
    ~TBlocShapeRencontre() override;

    TBlocRencontre* Bloc() const { return FBloc; }
    TGenreBlocRencontre Genre = TGenreBlocRencontre::gbrRencontre;
    bool EnDeplacement = false;
    int32_t EpaisseurCadre = 2;
    // The block's place when it was set up (1440 when its meeting is not placed), where it goes and its heights.
    int32_t DebutPlace = 1440;
    int32_t NouveauDebut = 0;
    int32_t HauteurInitiale = 0;
    int32_t NouvelleHauteur = 0;
    bool PeutAllongerHaut = false, PeutRaccourcirHaut = false, PeutAllongerBas = false, PeutRaccourcirBas = false;
    // The program cursor the shape shows (0 default, 3 down, 4 up, 5 both ways).
    int32_t Curseur = 0;

    void AffecterEnfonce(bool enfonce);
    // The outline of a drag, a widget of its own over the grid; null when none shows.
    QWidget* Contour() const { return FContour.data(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void PeindreRencontre(QPainter& p);
    void PlacerContour(const QRect& rect);
    void CommencerRetaillage(int32_t y);
    int32_t CurseurAuPoint(int32_t y) const;

    TBlocRencontre* FBloc;
    int32_t FDecalageClic = 0;
    uint8_t FBordRetaille = 0;
    int32_t FLimiteHaute = 0, FLimiteBasse = 0;
    QRect FRectangleDeplacement;
    QPointer<QWidget> FContour;
};

class TBlocRencontre : public TBlocCommun {
public:
    TBlocRencontre(TGenreBlocRencontre genre, TVokJourneeRencontre* journee, TCustomGrilleRencontre* grille);
    ~TBlocRencontre() override;
    TBlocRencontre(const TBlocRencontre&) = delete;
    TBlocRencontre& operator=(const TBlocRencontre&) = delete;

    TBlocShapeRencontre* Forme() const { return FForme.data(); }
    TCustomGrilleRencontre* Grille() const { return FGrille; }
    // The column the block belongs to (one of its grid's, null for a free block).
    TVokJourneeRencontre* Journee() const { return FJournee; }
    void FixerJournee(TVokJourneeRencontre* journee) { FJournee = journee; }

    int32_t Debut = 0;
    int32_t Hauteur = 0;
    std::vector<uint32_t> Rencontres;

    uint32_t NombreRencontres() const { return uint32_t(Rencontres.size()); }
    uint32_t PremiereRencontre() const { return Rencontres.empty() ? 0 : Rencontres.front(); }
    bool Contient(uint32_t rencontre) const;
    void AjouterRencontre(uint32_t rencontre);
    void ViderRencontres() { Rencontres.clear(); }
    void AffecterDebut(int32_t debut);
    void AffecterHauteur(int32_t hauteur);
    bool EstVisible() const;
    // The start and height from the meetings: from the first one's place to the last end, or its best place when
    // it is not placed; then placed on the grid.
    void Recalculer();
    // Placed over its cells, clamped to its column's usable rows.
    void Positionner();
    void Montrer(bool montrer);

private:
    QPointer<TBlocShapeRencontre> FForme;
    TCustomGrilleRencontre* FGrille;
    TVokJourneeRencontre* FJournee;
};

// ---- Columns

class TVokJourneeRencontre : public TObject {
public:
    explicit TVokJourneeRencontre(TCustomGrilleRencontre* grille);
    ~TVokJourneeRencontre() override;

    // Column k (from 1) of n with its rows, in its grid's layout.
    void Initialiser(int32_t k, int32_t lignes, int32_t n);
    const TColonneRencontres& Modele() const { return FModele; }
    int32_t Debut() const { return FModele.Debut(); }
    int32_t PremiereLigne() const { return FModele.PremiereLigne(); }
    int32_t DerniereLigne() const { return FModele.DerniereLigne(); }
    int32_t NombreLignes() const { return FModele.NombreLignes(); }

    // 0 none, 2 teacher, 3 guardian (a change clears both resources).
    uint8_t Genre() const { return FGenre; }
    void AffecterGenre(uint8_t genre);
    uint32_t Ressource1() const { return FRessource1; }
    uint32_t Ressource2() const { return FRessource2; }
    // A change rebuilds the column.
    void AffecterRessource1(uint32_t r);
    void AffecterRessource2(uint32_t r);
    // The column shows a resource of the meeting.
    bool MontreRessourceDe(uint32_t rencontre) const;

    // Every block built again from the resources' meetings of the session.
    void Recalculer();
    // One meeting's blocks built again.
    void AjouterRencontre(uint32_t rencontre);
    void RetirerRencontre(uint32_t rencontre);
    const std::vector<std::unique_ptr<TBlocRencontre>>& Blocs() const { return FBlocs; }
    // The block holding the meeting; null when none.
    TBlocRencontre* BlocDe(uint32_t rencontre) const;
    void Invalider() const;

private:
    void Appliquer(const TChangementBlocs& changement);
    std::unique_ptr<TBlocRencontre> CreerBloc(const TBlocColonneRencontres& modele);
    void Lacher(std::unique_ptr<TBlocRencontre> bloc);

    TCustomGrilleRencontre* FGrille;
    TColonneRencontres FModele;
    uint8_t FGenre = 0;
    uint32_t FRessource1 = 0, FRessource2 = 0;
    std::vector<std::unique_ptr<TBlocRencontre>> FBlocs;
};

// ---- Grids

class TCustomGrilleRencontre : public TQxCustomGrille {
    Q_OBJECT

public:
    TCustomGrilleRencontre(QWidget* parent, TDispositionRencontres disposition);
    ~TCustomGrilleRencontre() override;

    TDispositionRencontres Disposition() const { return FDisposition; }
    TBlocRencontre* BlocSelection() const { return FBlocSelection.get(); }
    TSelectionRencontres& ContexteSelection() const;
    bool SelectionDevant() const { return FSelectionDevant; }
    void SelectionAuPremierPlan(bool devant);
    bool EnDestruction() const { return FEnDestruction; }
    // The pop-up menu of the blocks holding a selected meeting; none by default.
    QPointer<QMenu> MenuRencontres;

    void CreerJournees(int32_t n);
    int32_t NombreJournees() const { return int32_t(FJournees.size()); }
    TVokJourneeRencontre* Journee(int32_t i) const;
    int32_t IndiceJournee(const TVokJourneeRencontre* journee) const;
    uint8_t GenreJournees() const;
    void ChangerGenreJournees(uint8_t genre);
    uint32_t Ressource1Journees() const;
    uint32_t Ressource2Journees() const;
    void AffecterRessource1(int32_t i, uint32_t r);
    void AffecterRessource2(int32_t i, uint32_t r);
    void AffecterRessource1Journees(uint32_t r);
    void AffecterRessource2Journees(uint32_t r);
    void RecalculerJournees();

    virtual void CacherSelection();
    virtual void SelectionnerRencontre(TBlocRencontre* bloc, uint32_t rencontre, Qt::KeyboardModifiers touches);
    virtual void PlacerSelection() {}
    virtual void ModifierDureeSelection() {}
    virtual void MontrerBloc(TBlocRencontre* bloc);

    void MontrerBlocsRencontre(uint32_t rencontre, bool montrer);
    void AjouterRencontre(uint32_t rencontre);
    void RetirerRencontre(uint32_t rencontre);
    void InvaliderJourneesRencontre(uint32_t rencontre);
    TVokJourneeRencontre* JourneeDeSelection(bool& exact) const;
    bool PositionnerSelection(TBlocRencontre* bloc);
    void RafraichirRencontres(const std::vector<uint32_t>& rencontres);
    void AnnulerSelection();
    // Every block placed again over its cells (after a change of the cells' sizes).
    void RepositionnerBlocs();

    // The relative minute of an absolute one in this grid's layout, and back.
    int32_t MinuteRelative(int32_t absolue) const;
    int32_t MinuteAbsolue(int32_t relative) const;

protected:
    void ColCountChanged() override;
    void RowCountChanged() override;
    void DoPreResize() override;
    void DoPostResize() override;
    void ApresMiseEnPage() override;

    bool FEnDestruction = false;

private:
    TDispositionRencontres FDisposition;
    std::vector<std::unique_ptr<TVokJourneeRencontre>> FJournees;
    std::unique_ptr<TBlocRencontre> FBlocSelection;
    bool FSelectionDevant = false;
    bool FSelectionVisibleAvantRetaille = false;
};

class TGrilleRencontre : public TCustomGrilleRencontre, public IEcouteurPlacementRencontre {
    Q_OBJECT

public:
    TGrilleRencontre(QWidget* parent, TDispositionRencontres disposition);
    ~TGrilleRencontre() override;

    TBlocRencontre* BlocMeilleurePlace() const { return FBlocMeilleurePlace.get(); }

    void CacherSelection() override;
    void SelectionnerRencontre(TBlocRencontre* bloc, uint32_t rencontre, Qt::KeyboardModifiers touches) override;
    void PlacerSelection() override;
    void ModifierDureeSelection() override;
    bool PositionnerMeilleurePlace();

    void AvantPlacement(TCalculateurRencontres& calculateur, uint32_t rencontre, uint32_t drapeaux) override;
    void ApresPlacement(TCalculateurRencontres& calculateur, uint32_t rencontre, uint32_t drapeaux) override;

    // The cells of the hour layout painted from the availabilities and, with the selection shown, the
    // calculator's diagnostics for the selected meeting (the grid window's painter).
    bool PeindreMinutes = false;

protected:
    void DoDrawCell(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) override;

private:
    void PeindreMinute(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    std::unique_ptr<TBlocRencontre> FBlocMeilleurePlace;
};

// The style of the line between rows: a strong line every `cellulesParLigne` rows, a medium one every five, light
// ones else (only light ones with one cell a line); strong lines in the other direction.
TSeparateurGrille SeparateurGrilleRencontre(const TCustomGrille& grille, TDirectionStyle direction,
                                            TCoordonneeGrille cellule, int32_t decalage);
// The default layout of a meetings grid: 60 rows, 3 columns, all visible, 15 cells a line.
// The text lines of a meeting's block in the planning of that column kind (GenreElementRencontre), in the legend's
// order, the room only when the teacher has one in the session.
std::vector<std::string> LignesBlocRencontre(uint32_t rencontre, uint8_t genre, uint32_t responsableColonne,
                                             uint32_t session);
void InitialiserGrilleRencontre(TCustomGrille& grille);
// The hour layout of a session's minutes: 60 rows titled every five minutes, one column an hour from the full hour
// holding the session's start, `visibles` of them shown, 15 cells a line, titles centred.
void DisposerGrilleRencontreHeures(TCustomGrille& grille, int32_t heures, int32_t debutSession, int32_t visibles);

// The grids of the meeting displays shown: each display enters its grid while it is shown.
void InscrireGrilleRencontreActive(TCustomGrilleRencontre* grille);
void RetirerGrilleRencontreActive(TCustomGrilleRencontre* grille);
std::vector<TCustomGrilleRencontre*> GrillesRencontresActives();
void CacherSelections();
// On every active grid: the meeting's blocks hidden, the meeting added (placed) or removed, its blocks shown.
void MettreAJourRencontreDansLesGrilles(uint32_t rencontre, bool placee);
void RafraichirRencontresDansLesGrilles(const std::vector<uint32_t>& rencontres);
