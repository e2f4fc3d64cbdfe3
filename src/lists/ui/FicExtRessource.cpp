/*
 * Runs a modal window in which a week grid is painted with marks and list rows are ticked, then
 * hands both to the resource extraction. DefinirExtractionRessources creates the single instance,
 * shows it and destroys it. Mouse events pass through SourisEnfoncee, SourisDeplacee and
 * SourisRelachee, which change FMarques, and DessinerCellule reads it back to colour the cells.
 * Extraire copies the marks and ticks into EtatExtraction(), calls AppliquerExtractionRessources
 * and closes the window. The brush and period live in PeintureExtraction(), a shared state that
 * the constructor saves and resets and the destructor restores, so two windows must not overlap in
 * time.
 */
#include "lists/ui/FicExtRessource.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "lists/ui/FicSelec.h"
#include "lists/WinAffFamille.h"
#include "lists/WinExtra.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/PiecesDialogues.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The bits of a cell that count as marks here; colouring and the paint-or-erase test mask with it
// first, so other bits held in a cell do not disturb the comparison.
constexpr uint32_t MasqueMarques = MarqueExtraction::ToutesRessources;

QString Texte(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

// Returns the owning pointer by reference, so that callers can replace or free the window through
// it. It is built empty on first use.
std::unique_ptr<TFicheExtractionRessource>& Instance()
{
    static std::unique_ptr<TFicheExtractionRessource> fiche;
    return fiche;
}

// Turns the display genre into the resource genre that drives the layout and the criteria.
// Everything other than teachers, groups and classes gives 4, which the rest of the class treats
// as rooms; 3 is not produced.
uint8_t GenreRessourceDeAffichage(uint8_t genreAffichage)
{
    switch (genreAffichage) {
    case GenreAffichage::Professeurs: return 0;
    case GenreAffichage::Groupes: return 1;
    case GenreAffichage::Classes: return 2;
    default: return 4;
    }
}

// The brushes: mark, label key, picture, grid cursor.
struct TPinceau {
    uint32_t Marque;
    const char* Cle;
    const char* Image;
    int32_t Curseur;
};
// The row order matters: the constructor fills FPinceaux and FLibelles in this order, and
// BoutonPinceau and LibellePinceau return index 0, 1 or 2 on the same assumption.
constexpr TPinceau Pinceaux[3] = {
    {MarqueExtraction::Occupe, "FicExtRessourceOccupe", "PinceauBleu", 17},
    {MarqueExtraction::Libre, "FicExtRessourceLibre", "PinceauBleuClair", 20},
    {MarqueExtraction::Indisponible, "FicExtRessourceIndisponible", "PinceauRouge", 22},
};

// The brush pictures are single pictures: the button gets a strip of its five states drawn around them.
constexpr int32_t CotePinceau = 24;

void ChargerPinceau(TQxFlatBoutonImage& bouton, const char* nom)
{
    TQxFlatBoutonImage::ChargerImageSeule(bouton, nom, CotePinceau);
}

void FixerCurseur(QWidget* controle, int32_t numero)
{
    // A program cursor may be unavailable, in which case the lookup gives null and the plain cross
    // is used.
    if (const QCursor* curseur = CurseurProgramme(numero))
        controle->setCursor(*curseur);
    else
        controle->setCursor(Qt::CrossCursor);
}

// Loaded once on first use and then kept, since rows ask for it at each repaint.
const QImage& CocheVerte()
{
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    return image;
}

// Adds the value if absent and removes it if present, keeping the vector sorted and free of
// duplicates. With {2, 5, 9}, toggling 5 gives {2, 9} and toggling 7 gives {2, 5, 7, 9}.
// DessinerLigne looks values up with binary_search, which needs this order.
void Basculer(std::vector<uint32_t>& triee, uint32_t valeur)
{
    const auto i = std::lower_bound(triee.begin(), triee.end(), valeur);
    if (i != triee.end() && *i == valeur)
        triee.erase(i);
    else
        triee.insert(i, valeur);
}

// A click on a row of a ticked list: the row's value ticked or unticked, the row repainted.
void BasculerLigne(TQxSkinListe* liste, const std::vector<uint32_t>& valeurs, std::vector<uint32_t>& choisies,
                   int32_t ligne)
{
    // A click outside the filled rows can give a negative or too large row; it is ignored.
    if (ligne < 0 || size_t(ligne) >= valeurs.size())
        return;
    Basculer(choisies, valeurs[size_t(ligne)]);
    // The row counts from the first data row, while the list counts its fixed rows too, hence the
    // shift.
    liste->RedessinerLigne(ligne + liste->Liste()->FixedRows());
}

} // namespace

// One state for the whole program, created with the default period (both weeks) and brush on the
// first call.
TPeintureExtraction& PeintureExtraction()
{
    static TPeintureExtraction peinture;
    return peinture;
}

// The shared painting state is copied into FPeintureSauvee in the initialiser list, before the
// body resets it; moving that copy after the reset would make the destructor restore the defaults
// instead of the earlier state.
TFicheExtractionRessource::TFicheExtractionRessource(uint8_t genreAffichage, QWidget* parent)
    : TQxSkinFormArrondie(parent, nullptr, SkinDesSaisies(), Texte("FicExtRessourceTitre")),
      FGenreAffichage(genreAffichage), FGenre(GenreRessourceDeAffichage(genreAffichage)),
      FPeintureSauvee(PeintureExtraction())
{
    setObjectName(QStringLiteral("FicheExtractionRessource"));
    setModal(true);
    PeintureExtraction() = TPeintureExtraction{};
    // Clears the criteria switches and the limit left by an earlier extraction. The limit must
    // start false because the check box starts unticked and writes the flag only when clicked.
    TEtatExtraction& etat = EtatExtraction();
    etat.CritereDisciplines = etat.CritereSites = etat.CritereRubriques = false;
    etat.LimiterAuxExtraits = false;

    const TypeInfosBase& infos = InfosBase();
    // At least one place per day, so that the division on the next line cannot be by zero. With 50
    // places a week and 10 a day there are 5 days, and each week half holds 50 cells.
    FPlacesParJour = uint32_t(std::max(1, infos.NombrePlacesParJour));
    FJours = std::max<uint32_t>(1, uint32_t(std::max(0, infos.NombrePlacesParSemaine)) / FPlacesParJour);
    for (auto& rangee : FMarques)
        rangee.assign(size_t(FPlacesParJour) * FJours, 0);
    // The snapshot gets the same size as the marks, because SourisDeplacee copies it back over
    // them whole.
    FInstantane = FMarques;

    // The layout by genre: the families and the disciplines or sites where they apply.
    const uint8_t sorteFamille = FamilleDeGenre(genreAffichage);
    // Only teachers and classes can be filtered by family, and only if at least one family exists
    // for that genre.
    const bool familles = (FGenre == 0 || FGenre == 2) && NombreFamillesDeGenre(sorteFamille) > 0;
    bool parametres = false;
    const char* caption = "FicExtRessourceExtSalles";
    const char* cle = "FicExtRessourceSalles";
    switch (FGenre) {
    case 0:
        caption = "FicExtRessourceExtProfesseurs";
        cle = "FicExtRessourceProfesseurs";
        // With a single discipline there is nothing to choose between, so the panel stays hidden;
        // sites follow the same rule below.
        parametres = NombreDeDisciplines() > 1;
        break;
    case 1:
        caption = "FicExtRessourceExtGroupes";
        cle = "FicExtRessourceGroupes";
        break;
    case 2:
        caption = "FicExtRessourceExtClasses";
        cle = "FicExtRessourceClasses";
        break;
    default: parametres = NombreDeSites() > 1; break;
    }
    SetCaption(Texte(caption));

    // The left column holds the brushes, the grid, the period, the limit box and the buttons; the panels
    // of disciplines or sites and of families stand on its right.
    constexpr int32_t Colonne = 420, Panneau = 173, Marge = 6, Hauteur = 500;
    constexpr int32_t Large = Colonne - 2 * Marge;
    QWidget* zone = ZoneClient();

    auto* occupation = new TQxSkinGroupBox(zone);
    occupation->setObjectName(QStringLiteral("PanelOccupation"));
    occupation->SetCaption(Texte("FicExtRessourceOccupation"));
    occupation->setGeometry(Marge, 4, Large, 48);
    ChargerCurseurs();
    // Each label 4 pixels right of its button, the next button 20 pixels right of the label.
    int32_t x = 10;
    for (int32_t i = 0; i < 3; ++i) {
        auto* bouton = new TQxFlatBoutonImage(occupation);
        bouton->setObjectName(QString::fromLatin1(Pinceaux[i].Image));
        ChargerPinceau(*bouton, Pinceaux[i].Image);
        bouton->move(x, 20);
        bouton->SetGroupIndex(1);
        // All three brushes may be up at once: BoutonPinceauClick takes a released button as the
        // order to clear the grid.
        bouton->SetAllowAllUp(true);
        const uint32_t marque = Pinceaux[i].Marque;
        // The mark is captured by value, since the local copy ends with this turn of the loop.
        bouton->OnClick = [this, marque](QObject*) { BoutonPinceauClick(marque); };
        auto* etiquette = new QLabel(Texte(Pinceaux[i].Cle), occupation);
        // This property is how eventFilter recognises a brush label and finds which brush it
        // belongs to.
        etiquette->setProperty("marque", uint32_t(marque));
        etiquette->setCursor(Qt::PointingHandCursor);
        etiquette->installEventFilter(this);
        etiquette->adjustSize();
        etiquette->move(x + bouton->width() + 4, 20 + (bouton->height() - etiquette->height()) / 2);
        x = etiquette->x() + etiquette->width() + 20;
        FPinceaux[i] = bouton;
        FLibelles[i] = etiquette;
    }

    // The week grid: one column per day, one row per place of the day, each cell in its two week halves.
    FGrille = new TQxCustomGrille(zone);
    FGrille->setObjectName(QStringLiteral("GrilleExtractionRessource"));
    ConfigurerGrilleHoraire(*FGrille, 0);
    FGrille->SetColor(CouleurGrilleGrise);
    FGrille->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                       : TCadreAdjust::caBarre);
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    // Only the left button starts a stroke. Moves and releases are passed on unfiltered, and
    // SourisDeplacee ignores moves when no stroke is running.
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            SourisEnfoncee(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        SourisDeplacee(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        SourisRelachee();
    };
    FGrille->setGeometry(Marge, 56, Large, 328);

    auto* periode = new TQxSkinGroupBox(zone);
    periode->setObjectName(QStringLiteral("GroupeBoxPeriode"));
    periode->SetCaption(Texte("FicExtRessourcePeriode"));
    periode->setGeometry(Marge, 388, Large, 44);
    // Shown in the order both weeks, Q1, Q2, but stored in FPeriodes by tag, so the first radio
    // button on screen is FPeriodes[2].
    const std::pair<uint8_t, const char*> periodes[3] = {
        {2, "FicExtRessourceSAB"}, {0, "FicExtRessourceSA"}, {1, "FicExtRessourceSB"}};
    x = 10;
    for (const auto& [tag, cleBouton] : periodes) {
        auto* radio = new TQxSkinRadioButton(periode);
        radio->SetCaption(Texte(cleBouton));
        radio->setGeometry(x, 20, 128, 18);
        const uint8_t t = tag;
        radio->OnClick = [this, radio, t](QObject*) {
            // Only the button that ends up checked sets the period; a notification from one being
            // unchecked changes nothing.
            if (radio->Checked())
                BoutonPeriodeClick(t);
        };
        FPeriodes[tag] = radio;
        x += 132;
    }
    // Matches the default period 2 just put into the shared state, so the click handler need not
    // run.
    FPeriodes[2]->CocherSansNotification(true);

    FCaseLimiter = new TQxSkinCheckBox(zone);
    FCaseLimiter->setObjectName(QStringLiteral("CheckBoxDepuisListeCours"));
    FCaseLimiter->SetCaption(Texte(cle));
    FCaseLimiter->setGeometry(Marge + 2, 438, Large - 2, 20);
    // Unlike the other criteria, which Extraire copies at the end, the limit goes into the
    // extraction state as soon as the box is clicked.
    FCaseLimiter->OnClick = [this](QObject*) { EtatExtraction().LimiterAuxExtraits = FCaseLimiter->Checked(); };

    const char* clesBoutons[4] = {"FicExtRessourceExtraire", "FicExtRessourceAjouter", "FicExtRessourceEnlever",
                                  "FicExtRessourceAnnuler"};
    const char* nomsBoutons[4] = {"BtnExtraire", "BtnAjouter", "BtnEnlever", "BtnAnnuler"};
    for (uint8_t i = 0; i < 4; ++i) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nomsBoutons[i]));
        b->SetCaption(Texte(clesBoutons[i]));
        // The buttons stand at x = 6, 107, 208 and 312: a step of 101, with 3 more pixels setting
        // the cancel button apart.
        b->setGeometry(Marge + i * 101 + (i == 3 ? 3 : 0), 466, 98, 25);
        if (i < 3)
            b->OnClick = [this, i](QObject*) { Extraire(i); };
        FBoutons[i] = b;
    }
    DonnerRoleDialogue(*FBoutons[3], TBoutonDialogue::Annuler);
    // Cancelling ends with result 2, while Extraire ends with 1.
    FBoutons[3]->OnClick = [this](QObject*) { done(2); };

    // The panels in the order disciplines or sites, then families.
    x = Colonne;
    // Creates the panel even when it is not shown, so the accessors and the lists inside it are
    // never null. Only a shown panel moves x on: with families alone they stand at 420, with both
    // panels they stand at 593.
    const auto panneau = [&](const char* nom, const QString& titre, bool montre) {
        auto* p = new TQxSkinGroupBox(zone);
        p->setObjectName(QString::fromLatin1(nom));
        p->SetCaption(titre);
        p->setGeometry(x, 4, Panneau - Marge, Hauteur - 8);
        p->setVisible(montre);
        if (montre)
            x += Panneau;
        return p;
    };
    const int32_t interieur = Panneau - Marge - 16;

    // Disciplines (teachers) or sites (rooms).
    FPanneauParametres =
        panneau("PanelParametres", Texte(FGenre == 0 ? "FicExtRessourceDisciplines" : "FicExtRessourceSites"), parametres);
    auto* etiquette = new QLabel(Texte("FicExtRessourceActiverRecherche") + " " +
                                     Texte(FGenre == 0 ? "FicExtRessourceParDisciplines" : "FicExtRessourceParSites") +
                                     " " + Texte("FicExtRessourceEnLesCochant"),
                                 FPanneauParametres);
    etiquette->setObjectName(QStringLiteral("LabelAvecParametres"));
    etiquette->setWordWrap(true);
    etiquette->setGeometry(8, 20, interieur, 44);
    FListeParametres = ListeNommee(FPanneauParametres, QStringLiteral("ListeParametres"));
    FListeParametres->setGeometry(8, 68, interieur, Hauteur - 8 - 76);
    // The position in FParametres is the row number in the list, for drawing and for clicks alike.
    // If the panel is hidden the vector stays empty and the list has no rows.
    if (parametres && FGenre == 0) {
        for (uint32_t n : cadre::NumerosDansIndex(TableDiscipline, 3))
            if (cadre::Existe(TableDiscipline, n))
                FParametres.push_back(n);
    } else if (parametres) {
        for (uint32_t n : cadre::NumerosDansIndex(HandleSites(), 3))
            FParametres.push_back(n);
    }
    Remplir(FListeParametres, NombreParametres());

    // The families and their rubrics.
    FPanneauFamilles = panneau("PanelFamilles", Texte("FicExtRessourceFamilles"), familles);
    auto* choixFamille = new QLabel(Texte("FicExtRessourceChoixFamille"), FPanneauFamilles);
    choixFamille->setObjectName(QStringLiteral("LChoixFamille"));
    choixFamille->setGeometry(8, 20, interieur, 16);
    FComboFamilles = new TQxbsSkinComboBox(FPanneauFamilles);
    FComboFamilles->setObjectName(QStringLiteral("ComboBoxFamilles"));
    FComboFamilles->setGeometry(8, 38, interieur, 22);
    auto* choixRubriques = new QLabel(Texte("FicExtRessourceChoixRubriques"), FPanneauFamilles);
    choixRubriques->setObjectName(QStringLiteral("LChoixRubriques"));
    choixRubriques->setGeometry(8, 66, interieur, 16);
    FListeRubriques = ListeNommee(FPanneauFamilles, QStringLiteral("ListeRubriques"));
    FListeRubriques->setGeometry(8, 84, interieur, Hauteur - 8 - 92);
    Remplir(FListeRubriques, 0);
    if (familles)
        ParcourirFamillesDeGenre(sorteFamille, [this] {
            FFamilles.push_back(FamilleCourante());
            FComboFamilles->addItem(QString::fromStdString(NomFamilleCourante()));
            return false;
        });
    // Qt selects the first item added to an empty combo box, so the selection is removed to start
    // with no family. The signal is connected only afterwards, otherwise filling the box would
    // already call FamilleChoisie.
    FComboFamilles->setCurrentIndex(-1);
    connect(FComboFamilles, &QComboBox::currentIndexChanged, this, [this](int entree) { FamilleChoisie(entree); });

    // 765 with both panels, 593 with one, 420 without.
    SetClientWidth(familles && parametres ? 765 : (familles || parametres ? 593 : Colonne));
    SetClientHeight(Hauteur);

    // The button must be down before the call, because BoutonPinceauClick reads its state; if it
    // were up, the call would clear the grid and leave the brush and cursor unset.
    FPinceaux[1]->AffecterEnfonce(true);
    BoutonPinceauClick(MarqueExtraction::Libre);
}

// Puts back the period and brush that were in force before this window opened.
TFicheExtractionRessource::~TFicheExtractionRessource()
{
    PeintureExtraction() = FPeintureSauvee;
}

// Any mark other than occupied or free gives the third button, so the result is never out of
// range.
TQxFlatBoutonImage* TFicheExtractionRessource::BoutonPinceau(uint32_t marque) const
{
    return FPinceaux[marque == MarqueExtraction::Occupe ? 0 : marque == MarqueExtraction::Libre ? 1 : 2];
}

QLabel* TFicheExtractionRessource::LibellePinceau(uint32_t marque) const
{
    return FLibelles[marque == MarqueExtraction::Occupe ? 0 : marque == MarqueExtraction::Libre ? 1 : 2];
}

TQxSkinRadioButton* TFicheExtractionRessource::BoutonPeriode(uint8_t periode) const
{
    return FPeriodes[std::min<uint8_t>(periode, 2)];
}

// Expects one mark at most in a half cell: no mark, or several together, gives the grey of the
// empty grid. Colour-blind mode uses a darker value for occupied.
QColor TFicheExtractionRessource::CouleurMarque(uint32_t marque)
{
    switch (marque & MasqueMarques) {
    case MarqueExtraction::Indisponible: return QCouleur(clRed);
    case MarqueExtraction::Libre: return QCouleur(clAqua);
    case MarqueExtraction::Occupe: return QCouleur(ModeDaltonien() != 0 ? 0x660000 : 0xFF0000);
    default: return QCouleur(CouleurGrilleGrise);
    }
}

void TFicheExtractionRessource::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    // Cells are stored day after day: with 10 places a day, column 2 and row 3 give index 23. The
    // negative test comes after this line but before the index is used.
    const uint32_t i = uint32_t(ligne) + uint32_t(colonne) * FPlacesParJour;
    if (colonne < 0 || ligne < 0 || i >= FMarques[0].size())
        return;
    // The left half shows week Q1 and the right half Q2. The right one takes the odd pixel, so a
    // width of 41 is split into 20 and 21 with no gap.
    const QRect gauche(rect.left(), rect.top(), rect.width() / 2, rect.height());
    const QRect droite(rect.left() + rect.width() / 2, rect.top(), rect.width() - rect.width() / 2, rect.height());
    peintre.fillRect(gauche, CouleurMarque(FMarques[0][i]));
    peintre.fillRect(droite, CouleurMarque(FMarques[1][i]));
}

void TFicheExtractionRessource::InvaliderCellules(const QRect& cellules)
{
    FGrille->InvaliderCellules(cellules);
}

// The first call on a list installs its column and its mouse handler; later calls only set the row
// count and repaint. The row contents are not stored in the list but read from the vectors at
// drawing time, so these must be filled before the call.
void TFicheExtractionRessource::Remplir(TQxSkinListe* liste, int32_t lignes)
{
    // Tells the two lists apart by pointer, so FListeRubriques must be assigned before its first
    // call. While the parameter list is being set up that member is still null, which correctly
    // gives false.
    const bool rubriques = liste == FListeRubriques;
    if (liste->NombreColonnes() == 0) {
        liste->Liste()->SetFixedRows(0);
        liste->Liste()->SetVokOptions(SansSelection);
        liste->AjouterColonne(
            "Nom", 150, nullptr, nullptr,
            [this, rubriques](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerLigne(l, ligne, rect, rubriques);
            },
            nullptr, std::string());
        liste->OnMouseUp = [this, liste, rubriques](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x,
                                                    int32_t y) {
            if (b != Qt::LeftButton)
                return;
            // May fall outside the data rows; BasculerLigne rejects such a row.
            const int32_t ligne = liste->Liste()->CelluleAuPoint(x, y).Y - liste->Liste()->FixedRows();
            rubriques ? RubriqueClick(ligne) : ParametreClick(ligne);
        };
    }
    liste->InitialiserLignes(std::max(lignes, 0), 0, 0);
    liste->Liste()->update();
}

void TFicheExtractionRessource::DessinerLigne(TVokStringList* liste, int32_t ligne, QRect& rect, bool rubriques)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const size_t l = size_t(std::max(ligne - liste->FixedRows(), 0));
    p->save();
    p->fillRect(rect, Qt::white);
    p->setPen(Qt::black);
    std::string nom;
    bool choisi = false;
    if (rubriques && l < FRubriques.size()) {
        // A rubric of another family stays blank.
        if (FamilleDeSousFamille(FRubriques[l]) == FFamille)
            nom = NomSousFamille(FRubriques[l]);
        choisi = std::binary_search(FRubriquesChoisies.begin(), FRubriquesChoisies.end(), FRubriques[l]);
    } else if (!rubriques && l < FParametres.size()) {
        if (FGenre == 0) {
            nom = NomDeDiscipline(FParametres[l]);
            // A discipline with an empty name still needs a visible row, so a translated label
            // stands in for it.
            if (nom.empty())
                nom = TraduireCle("FicExtRessourceAucune");
        } else {
            nom = NomDuSite(FParametres[l]);
        }
        choisi = std::binary_search(FParametresChoisis.begin(), FParametresChoisis.end(), FParametres[l]);
    }
    constexpr int32_t Marge = 4, Coche = 20;
    if (choisi) {
        const QImage& coche = CocheVerte();
        p->drawImage(rect.left() + Marge, rect.top() + (rect.height() - coche.height()) / 2, coche);
    }
    QRect texte = rect;
    // The text is indented whether or not the row is ticked, so that names stay aligned when a
    // tick appears.
    texte.setLeft(rect.left() + Coche);
    DessinerTexteCellule(*p, texte, 0, 2, QString::fromStdString(nom), DT_LEFT | DT_SINGLELINE);
    p->restore();
}

void TFicheExtractionRessource::BoutonPeriodeClick(uint8_t periode)
{
    PeintureExtraction().Periode = periode;
    // Keeps the radio button in step when the period is set by code rather than by a click.
    FPeriodes[std::min<uint8_t>(periode, 2)]->SetChecked(true);
}

// Acts on the state the button has already taken, so a caller must press or release it first.
// Pressed, the mark becomes the shared brush and the other buttons come up. Released, both weeks
// are emptied, but the shared brush and the cursor stay, so painting can go on with the last
// brush.
void TFicheExtractionRessource::BoutonPinceauClick(uint32_t marque)
{
    TQxFlatBoutonImage* bouton = BoutonPinceau(marque);
    if (bouton->EstEnfonce()) {
        PeintureExtraction().Pinceau = marque;
        for (TQxFlatBoutonImage* autre : FPinceaux)
            if (autre != bouton)
                autre->AffecterEnfonce(false);
        for (const TPinceau& p : Pinceaux)
            if (p.Marque == marque)
                FixerCurseur(FGrille, p.Curseur);
    } else {
        for (auto& rangee : FMarques)
            std::fill(rangee.begin(), rangee.end(), 0);
        FGrille->RafraichirGrille();
    }
}

bool TFicheExtractionRessource::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click on a brush's label toggles its button.
    if (evenement->type() == QEvent::MouseButtonRelease && objet->property("marque").isValid()) {
        const uint32_t marque = objet->property("marque").toUInt();
        TQxFlatBoutonImage* bouton = BoutonPinceau(marque);
        // Clicking the label has not moved the button, so it is flipped here before the common
        // handler reads it.
        bouton->AffecterEnfonce(!bouton->EstEnfonce());
        BoutonPinceauClick(marque);
        return true;
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

// Has a side effect beyond the question it answers: a visible selection window is hidden even if
// the result is false.
bool TFicheExtractionRessource::PeutFermer()
{
    if (TFicheSelection* selection = FicheSelection(); selection != nullptr && selection->isVisible())
        selection->hide();
    return !EntreeEnCours();
}

void TFicheExtractionRessource::closeEvent(QCloseEvent* evenement)
{
    if (!PeutFermer()) {
        evenement->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(evenement);
}

// Changes one half cell. A brush of 0 means that this week is not being painted, and an index past
// the end is ignored. Erasing removes only the brush's bits; painting keeps the
// CaseAnnuelle::Valeur bits and replaces the rest with the brush.
void TFicheExtractionRessource::Peindre(std::vector<uint32_t>& rangee, uint32_t index, uint32_t pinceau)
{
    if (pinceau == 0 || index >= rangee.size())
        return;
    uint32_t& c = rangee[index];
    c = FEffacer ? (c & ~pinceau) : (pinceau | (c & CaseAnnuelle::Valeur));
}

// Starts a stroke and fixes for its whole length which weeks it touches and whether it paints or
// erases. The first cell decides: if it already holds the brush's mark, the stroke erases. With
// both weeks selected, both halves must hold it, so a cell free in Q1 but empty in Q2 is painted,
// not erased.
void TFicheExtractionRessource::SourisEnfoncee(int32_t colonne, int32_t rangee)
{
    FDepart = FDernier = QRect(colonne, rangee, 1, 1);
    FGlisse = FPremierMouvement = true;
    const uint32_t pinceau = PeintureExtraction().Pinceau;
    FPinceauA = FPinceauB = pinceau;
    FEffacer = false;
    const uint32_t i = uint32_t(rangee) + uint32_t(colonne) * FPlacesParJour;
    const auto tient = [&](int32_t moitie) {
        return i < FMarques[size_t(moitie)].size() && (FMarques[size_t(moitie)][i] & MasqueMarques) == pinceau;
    };
    switch (PeintureExtraction().Periode) {
    case 0:
        // Period 0 works on Q1 only; a zero brush makes Peindre leave the other week alone. Period
        // 1 mirrors this.
        FPinceauB = 0;
        FEffacer = tient(0);
        break;
    case 1:
        FPinceauA = 0;
        FEffacer = tient(1);
        break;
    default: FEffacer = tient(0) && tient(1); break;
    }
    // Taken before the first cell is painted, because SourisDeplacee starts from this snapshot
    // each time. The call that follows makes a simple click paint its cell.
    FInstantane = FMarques;
    SourisDeplacee(colonne, rangee);
}

// Repaints the whole rectangle between the starting cell and the current one, from the snapshot
// rather than from the last result. Cells therefore recover their former marks when the rectangle
// shrinks: from column 1, row 2 to column 3, row 4 it covers 9 cells, and moving back to column 2,
// row 2 leaves 2 painted and 7 restored.
void TFicheExtractionRessource::SourisDeplacee(int32_t colonne, int32_t rangee)
{
    if (!FGlisse)
        return;
    // Moves inside the same cell are skipped. FPremierMouvement lets the first call through, since
    // SourisEnfoncee has already set FDernier to that cell.
    if (!FPremierMouvement && FDernier == QRect(colonne, rangee, 1, 1))
        return;
    FPremierMouvement = false;
    FDernier = QRect(colonne, rangee, 1, 1);
    FMarques = FInstantane;
    // FDepart serves as a point, its left being the column and its top the row. The minimum and
    // maximum allow dragging in any direction.
    const int32_t c0 = std::min(FDepart.left(), colonne), c1 = std::max(FDepart.left(), colonne);
    const int32_t r0 = std::min(FDepart.top(), rangee), r1 = std::max(FDepart.top(), rangee);
    for (int32_t c = c0; c <= c1; ++c)
        for (int32_t r = r0; r <= r1; ++r) {
            const uint32_t i = uint32_t(r) + uint32_t(c) * FPlacesParJour;
            Peindre(FMarques[0], i, FPinceauA);
            Peindre(FMarques[1], i, FPinceauB);
        }
    FGrille->RafraichirGrille();
}

void TFicheExtractionRessource::SourisRelachee()
{
    // The marks are already in FMarques, so ending the stroke only stops later moves from
    // painting.
    FGlisse = false;
}

void TFicheExtractionRessource::ParametreClick(int32_t ligne)
{
    BasculerLigne(FListeParametres, FParametres, FParametresChoisis, ligne);
}

void TFicheExtractionRessource::FamilleChoisie(int32_t entree)
{
    // An entry of -1, meaning no selection in the combo box, is ignored and the current family
    // stays.
    if (entree < 0 || size_t(entree) >= FFamilles.size())
        return;
    FFamille = FFamilles[size_t(entree)];
    // Ticks belong to the rubrics of one family, so they are dropped with the old list; otherwise
    // rows no longer shown would still count in Extraire.
    FRubriquesChoisies.clear();
    FRubriques.clear();
    ParcourirSousFamillesDeFamille(FFamille, [this] {
        FRubriques.push_back(SousFamilleCourante());
        return false;
    });
    Remplir(FListeRubriques, NombreRubriques());
}

void TFicheExtractionRessource::RubriqueClick(int32_t ligne)
{
    BasculerLigne(FListeRubriques, FRubriques, FRubriquesChoisies, ligne);
}

// Fills the extraction state from the window, runs the extraction, closes the window and then has
// the list refreshed. A criterion is switched on only if it applies to the genre and something is
// ticked, so an empty list means no filtering.
void TFicheExtractionRessource::Extraire(uint8_t mode)
{
    // The three action buttons are disabled first and stay so, since the window closes at the end;
    // this keeps a second extraction from being started.
    for (uint8_t i = 0; i < 3; ++i)
        FBoutons[i]->setEnabled(false);
    TEtatExtraction& e = EtatExtraction();
    e.Mode = mode;
    e.CritereRubriques = (FGenre == 0 || FGenre == 2) && !FRubriquesChoisies.empty();
    e.FamilleRubriques = FFamille;
    e.Rubriques = FRubriquesChoisies;
    e.CritereDisciplines = FGenre == 0 && !FParametresChoisis.empty();
    e.CritereSites = FGenre == 4 && !FParametresChoisis.empty();
    // The ticked rows are disciplines or sites depending on the genre; the vector that does not
    // apply is emptied so that no numbers from an earlier window remain.
    e.Disciplines = FGenre == 0 ? FParametresChoisis : std::vector<uint32_t>{};
    e.Sites = FGenre == 4 ? FParametresChoisis : std::vector<uint32_t>{};
    e.GrilleQ1 = FMarques[0];
    e.GrilleQ2 = FMarques[1];
    // Copied to a local so that the task captures a plain value and not the window.
    const uint8_t genre = FGenre;
    ExecuterSousPatience(TraduireCle("FicExtRessourceExtractionEnCours"), [genre] { AppliquerExtractionRessources(genre); });
    // The window's marks belong to it alone.
    e.GrilleQ1.clear();
    e.GrilleQ2.clear();
    // Closes the window but does not destroy it: the instance belongs to
    // DefinirExtractionRessources, so FGenreAffichage can still be read below.
    done(1);
    // The refresh hook may be unset, so it is tested before the call.
    if (const auto& a = CrochetsDuTriListes().ActualiserListe)
        a(FGenreAffichage);
    // In consultation mode the base is not marked as modified.
    if (!cadre::ModeConsultation())
        MarquerBaseModifiee();
}

TFicheExtractionRessource* FicheExtractionRessource()
{
    return Instance().get();
}

void DefinirExtractionRessources()
{
    TSelectionRessources* s = CrochetsDeAffRessource().Selection;
    // Without a current selection the genre is 0, which the next test turns away, so no window
    // opens.
    const uint8_t genre = s != nullptr ? s->GenreCourant() : 0;
    if (genre != GenreAffichage::Professeurs && genre != GenreAffichage::Groupes && genre != GenreAffichage::Classes &&
        genre != GenreAffichage::Salles)
        return;
    // The old window must go before the new one is built. If the assignment below freed it
    // instead, its destructor would run after the new constructor and overwrite the freshly reset
    // painting state with its own saved copy.
    Instance().reset();
    Instance() = CreerFicheHabillee<TFicheExtractionRessource>(genre);
    // The instance is stored before it is shown, so FicheExtractionRessource() can find it while
    // the modal window runs. Freeing it afterwards restores the painting state and makes that
    // function return null again.
    Instance()->AfficherModal();
    Instance().reset();
}

void InscrireFenetreExtractionRessources(std::function<void()>& definirExtraction)
{
    VOK_UNITE_INSCRITE();
    definirExtraction = DefinirExtractionRessources;
}
