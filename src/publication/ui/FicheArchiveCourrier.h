#pragma once

// The display "LISTE" of the tab "LET" of the letters workgroup: the letters sent over a period to teachers,
// guardians or students, flat and sorted or under class and person rows counting them (folded and unfolded on
// their rows); the selected letter shown read-only, the selection printed again or deleted, one letter opened
// full screen to be changed and archived anew.

#include "absences/ui/FicheAvecPeriode.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class TFrameChoixDates;
class TFrameRichTextLettre;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;
struct TLigneArchiveCourrier;
struct TLettreArchivee;

// The kind of addressee shown (0 teachers, 1 guardians, 2 students) and the names of the two sort columns of
// each kind, kept while the program runs.
uint8_t ModeArchive();
const std::array<std::string, 2>& ColonnesTriArchive(uint8_t mode);

class TFicheArchiveCourrier : public TFormAffichageVOK, public IFicheAvecPeriode {
    Q_OBJECT

public:
    explicit TFicheArchiveCourrier(QWidget* parent = nullptr);
    ~TFicheArchiveCourrier() override;

    TQxSkinPanel* PanelArchiveCourrier = nullptr;
    TQxSkinPanelTitre* PanelTitre = nullptr;
    QComboBox* CBoxProfEleve = nullptr;
    QWidget* PanelDates = nullptr;
    TQxSkinListe* ListeArchive = nullptr;
    QWidget* PanelFondPage = nullptr;
    QLabel* LabelFondPage = nullptr;
    TFrameRichTextLettre* Apercu = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* BtnPleinEcran = nullptr;
    TQxbsSkinButton* BtnReImprimer = nullptr;
    TQxbsSkinButton* BtnSupprimer = nullptr;

    // The one window of its class, none when the display is not open.
    static TFicheArchiveCourrier* Instance();

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void ReinitialiserPeriode() override;

    // What the archive print reads: the period, its text, the level and the rows shown in their order.
    double DateDebut() const;
    double DateFin() const;
    std::string TextePeriode() const;
    uint32_t NombreLignesAffichees() const { return uint32_t(FAffichees.size()); }
    uint8_t NiveauStatistique() const { return FNiveau; }
    // The row record shown at a position from 1; 0 outside.
    uint32_t LigneAffichee(uint32_t position) const;
    const std::vector<uint32_t>& Selection() const { return FSelection; }
    TFrameChoixDates* ChoixDates() const { return FChoixDates; }

    void ChangerPeriode(double debut, double fin);
    void CBoxProfEleveChange();
    void BtnStatNivClick();
    void ListeArchiveSurTrierColonnes();
    // A class or person row (position from 1) folded or unfolded.
    void Basculer(uint32_t position);
    void ListeArchiveSurSelection();
    void BtnReImprimerClick();
    void BtnSupprimerClick();
    void BtnPleinEcranClick();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void PreparerColonnes();
    void CalculerClesTri();
    void AppliquerNiveau();
    void Remplir();
    void Reselectionner();
    void AfficherCourrier();
    void MontrerTexte(const std::string& texte);
    void SuivreSelection();
    void Disposer();
    const TLigneArchiveCourrier* LireLigne(int32_t ligneGrille) const;
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect, bool selectionnee);
    std::vector<uint32_t> LettresSelectionnees() const;
    TLettreArchivee LettreDeLigne(uint32_t numero) const;

    TFrameChoixDates* FChoixDates = nullptr;
    uint8_t FNiveau = 0;
    // The row records, sorted, of the selected rows.
    std::vector<uint32_t> FSelection;
    // Every row in outline order, and the rows shown in the list's order.
    std::vector<uint32_t> FOrdre, FAffichees;
    bool FRemplissage = false;
    bool FEntree = false;
};

// Enters the display class.
void InscrireFicheArchiveCourrier();
