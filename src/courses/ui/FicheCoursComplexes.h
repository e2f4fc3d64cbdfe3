#pragma once

// The complex courses window: for the selected complex courses, which teacher takes which groups, classes,
// parts and rooms under which subject, group name, alternation and weighting, then the distribution mode
// that makes their sessions, or its cancel. One course that has its sessions shows them in the complex
// course view, embedded. Modal; every change is written at once and the window built again from the base.

#include "controls/forms/QxFormArrondie.h"
#include "courses/ui/WinGComp.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class TFrameVisuCoursComplexe;
class TPrecisionsCoursComplexe;
class TQxbsSkinButton;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanelTitre;
class TVokPanel;
struct ContexteCours;

// A row of the precision or session list: its key, its cells in column order and, for the precision list,
// which cells differ among the courses ("+++").
struct TLigneCoursComplexes {
    std::string Cle;
    std::vector<std::string> Cellules;
    std::vector<bool> Differentes;
    // The items of the "Classe" cell: code ('e' whole, 'p' part, 'f' girls and boys, 'd' halves) and name.
    std::vector<std::pair<char, std::string>> ItemsClasse;
    // Per course of the context (several courses only): the precision group in the row, -1 none, -2 several.
    std::vector<int32_t> Groupes;
    // A session row: its course, and whether its rooms hold fewer places than its students.
    uint32_t Seance = 0;
    bool SallesInsuffisantes = false;
};

// An item of a "Classe" cell as it reads: a whole class by its name, a part "<name>", a generated part
// "<code> <name>".
std::string TexteItemClasse(char code, const std::string& nom);

// The columns of both lists, in order (the session list has the first eight).
namespace ColonneCoursComplexes {
constexpr int32_t Prof = 0, Matiere = 1, Groupe = 2, Classe = 3, Partie = 4, Salle = 5, Alt = 6, Pond = 7,
                  NomGroupe = 8, Nombre = 9;
}

class TFicheCoursComplexes : public TQxSkinFormArrondie, public INotifiableCoursComplexe {
    Q_OBJECT

public:
    explicit TFicheCoursComplexes(QWidget* parent = nullptr);
    ~TFicheCoursComplexes() override;

    // The context's courses are fathers or courses without sessions; it stays the caller's.
    void AffecterContexte(ContexteCours* contexte);
    void ActualiserFiche();

    void NotifierModification(QObject* emetteur, bool reconstruire) override;
    void NotifierSelectionSeance(QObject* emetteur, uint32_t seance) override;
    void RafraichirListeSeance() override {}

    // A mode box clicked (null: the cancel button).
    void CheckBoxRepartitionClick(TQxSkinCheckBox* emetteur);
    // Window mode 0 cancels the distribution, 1 to 4 distribute.
    void AppliquerModeRepartition(uint8_t mode);
    void ButtonFermerClick();
    void ButtonInitPrecDefautClick();
    // The preferred subject of each teacher given to its links, after the confirmation.
    void AppliquerMatieresPreferees();
    // The cell of a data row (from 0) edited; false when nothing was changed.
    bool ModifierCellulePrecision(int32_t colonne, int32_t ligne);
    bool ColonneNonModifiable(int32_t colonne) const;
    // The hint of a data row's cell (from 0) of either list: the cell's text, a "Classe" cell item by item.
    std::string ConseilCellule(bool precisions, int32_t colonne, int32_t ligne) const;
    // Where the pencil of the subject title was last drawn (empty until drawn).
    QRect RectangleCrayon() const { return FRectangleCrayon; }

    const std::vector<TLigneCoursComplexes>& LignesPrecisions() const { return FLignesPrecisions; }
    const std::vector<TLigneCoursComplexes>& LignesSeances() const { return FLignesSeances; }
    TFrameVisuCoursComplexe* Vue() const { return FVue; }
    const std::vector<std::unique_ptr<TPrecisionsCoursComplexe>>& Precisions() const { return FPrecisions; }
    // The mode box of a window mode (1 to 4).
    TQxSkinCheckBox* CaseMode(uint8_t mode) const { return FCases.at(size_t(mode - 1)); }

    // What the tests answer in place of the choosers: the subject, alternation or weighting chosen
    // (false: cancelled), and the group name typed.
    std::function<bool(int32_t colonne, uint32_t& choix)> ChoisirValeur;
    std::function<bool(const std::string& initial, std::string& saisi)> SaisirNomGroupe;

    // ---- Controls
    TVokPanel* PanelVisu = nullptr;
    QPlainTextEdit* MemoGrille = nullptr;
    TQxSkinPanelTitre* QxSkinPanelTitreListe = nullptr;
    TQxbsSkinButton* ButtonInitPrecDefaut = nullptr;
    TQxSkinPanelTitre* QxSkinPanelTitreRepartition = nullptr;
    TVokPanel* PanelRepartition = nullptr;
    QLabel* LabelPersonnalisees = nullptr;
    TQxbsSkinButton* ButtonReset = nullptr;
    TVokPanel* PanelCheck = nullptr;
    TQxSkinCheckBox* CheckBoxStd = nullptr;
    TQxSkinCheckBox* CheckBoxQuinzaine = nullptr;
    TQxSkinCheckBox* CheckBoxAlt = nullptr;
    TQxSkinCheckBox* CheckBoxAltQuinzaine = nullptr;
    TVokPanel* PanelListes = nullptr;
    QLabel* LabelExplicationPaslistes = nullptr;
    TQxSkinListe* ListePrecisions = nullptr;
    TQxSkinListe* ListeSeances = nullptr;
    TVokPanel* PanelBouton = nullptr;
    TQxbsSkinButton* ButtonFermer = nullptr;

private:
    void CreerControles();
    void PreparerColonnesPrecisions();
    void RemplirListePrecisions();
    void RemplirListeSeances();
    void DessinerCellule(bool precisions, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitre(bool precisions, int32_t colonne, QRect& rect);
    void ListePrecisionsMouseUp(int32_t x, int32_t y);
    void ListePrecisionsMouseMove(int32_t x, int32_t y);
    void ListeSeancesSurSelection();
    bool AucuneCaseCochee() const;
    // The precision groups of each course in a row: indexes per course, -1 for a course left out.
    std::vector<int32_t> GroupesDeLigne(const TLigneCoursComplexes& ligne) const;
    void EnregistrerEtActualiser();
    bool RessourcesIdentiques(uint8_t genre) const;

    ContexteCours* FContexte = nullptr;
    std::vector<std::unique_ptr<TPrecisionsCoursComplexe>> FPrecisions;
    TFrameVisuCoursComplexe* FVue = nullptr;
    std::array<TQxSkinCheckBox*, 4> FCases{};
    std::vector<TLigneCoursComplexes> FLignesPrecisions, FLignesSeances;
    bool FEnActualisation = false;
    QRect FRectangleCrayon;
};

// Opens the window modally on the context (nothing in consultation mode).
void OuvrirFicheCoursComplexes(ContexteCours& contexte);
// The selected courses, a session replaced by its father; the extracted complex courses that are not sessions.
std::vector<uint32_t> CoursComplexesConcernes(bool selection);
// The distribution cancelled on those courses (mode 0).
void DepersonnaliserCoursComplexes(bool selection);
// Edit > Préciser les cours complexes: the window on the selection.
void PreciserCoursComplexesSelection();

void InscrireFicheCoursComplexes();
