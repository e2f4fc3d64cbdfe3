#pragma once

// The wishes display of the teachers' and the parents' tabs of the meetings workgroup: the meetings of the
// selected teachers (or of the selected students' guardians) in the current session, with the wish the teachers
// (or the families) give each one, by a click on its level column, or for many meetings at once by the
// quick-entry row above them; levels 0 facultative, 1 wished, 2 indispensable, 3 no meeting. A meeting that stops
// being held leaves its place. Nothing changes in consultation mode.

#include "controls/lists/FormAffichageVOK.h"

#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffDesideratasRencontre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffDesideratasRencontre(QWidget* parent = nullptr);
    ~TFicheAffDesideratasRencontre() override;

    TQxSkinPanel* PanelDesideratas = nullptr;
    QLabel* LabelMessage = nullptr;
    QWidget* PanelFenetreDesiderata = nullptr;
    TQxSkinPanelTitre* PanelTitreDesiderata = nullptr;
    QWidget* PanelProfesseurPrincipal = nullptr;
    QLabel* LabelProfPrincipal = nullptr;
    QWidget* PanelBoutonBas = nullptr;
    TQxbsSkinButton* BtnAjouterRencontre = nullptr;
    TQxSkinListe* ListeDesiderata = nullptr;
    bool VueMultiEleves = false;
    bool VueMultiProfesseurs = false;
    uint8_t ClasseLargeur = 4;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    void Afficher();
    void DeclarerColonnes();
    void AjusterColonnes();
    void RafraichirDesideratas();
    // The level given to the selected rows' meetings, or to every row's, as the user chooses.
    void BtnSaisieRapide(uint8_t niveau);
    // A click on a data cell of a level column, or on the quick-entry row over it.
    void ListeDesiderataMouseDown(int32_t colonneGrille, int32_t ligne);
    void ListeDesiderataSurSelection();
    void ListeDesiderataSurTrierColonnes();

    // ---- Reached by the tests ----
    bool Professeurs() const { return FProfesseurs; }
    // The texts of the title rows over a column (empty for a row the column leaves to its neighbour's title).
    std::vector<std::string> TitresColonne(const std::string& colonne) const;

private:
    void DessinerTitre(uint8_t colonne, int32_t ligne, QRect rect);
    void DessinerNiveau(uint8_t colonne, int32_t ligne, QRect rect, uint8_t etat);
    void Disposer();
    std::vector<uint32_t> Ressources() const;
    int32_t LignesTitre() const;

    bool FProfesseurs = true;
    bool FColonnesProfesseurs = false;
    bool FColonnesDeclarees = false;
    bool FConsultationDeclaree = false;
    QImage FImageCrayon;
};

// The display shown, null otherwise; whether it is entered.
TFicheAffDesideratasRencontre* FicheAffDesideratasRencontre();
bool DesideratasRencontresActif();
// The width the display needs at a width class (1 to 7), in the teachers' tab or the parents'.
int32_t LargeurNecessaireDesideratasRencontre(uint8_t classe, bool professeurs);
// The display class, and the menus' questions whether it is shown and whether one of its rows is selected.
void InscrireFicheAffDesideratasRencontre(std::function<bool()>& desideratasAffiches,
                                          std::function<bool()>& ligneSelectionnee);
