/*
 * Runs the modal dialog that extracts meetings by duration, wishes, states, chosen minutes and
 * resources. The controls write straight into one extraction object, which BtnExtraireClick runs
 * with the mode of the button pressed. The minute grid, its brush button and the state boxes drive
 * one another, with a flag that stops them from answering in a loop. The five resource lists are
 * views on the extraction's single list of choices, so their row counts are refreshed after a
 * change to it. DefinirExtractionRencontres opens the dialog, one at a time, for the current
 * session.
 */
#include "meetings/ui/FicheExtractionRencontres.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheAffEleves.h"
#include "meetings/ColonnesRencontres.h"
#include "meetings/ExtractionRencontres.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <vector>

namespace fic_ext_rencontre {
namespace {

namespace G = GenreChoixRencontre;

// A plain pointer that owns nothing: it is set just before the dialog is shown and cleared by the
// dialog's destructor.
TFicheExtractionRencontres*& Instance()
{
    static TFicheExtractionRencontres* fiche = nullptr;
    return fiche;
}

// List n holds the kind n - 1, so the order of both title arrays must follow the kinds' numbering.
// List 3, for instance, is kind 2 and takes the third title.
constexpr int32_t NombreListes = 5;
constexpr const char* TitresListes[NombreListes] = {"FicExtRencontreMatiere", "FicExtRencontreProfesseurs",
                                                    "FicExtRencontreEleves", "FicExtRencontreResponsables",
                                                    "FicExtRencontreSalles"};
constexpr const char* TitresSelections[NombreListes] = {"FicExtRencontreMatieres", "FicExtRencontreProfesseurs",
                                                        "FicExtRencontreEleves", "FicExtRencontreResponsables",
                                                        "FicExtRencontreSalles"};
constexpr int32_t CotePinceau = 24;
constexpr uint32_t Choisie = PlaceRencontreChoisie;
// 0x00BBGGRR: a chosen minute blue on the grey grid.
constexpr TColor Bleu = 0xFF0000, Gris = 0x808080;

QFont Police(bool gras)
{
    QFont f(QStringLiteral("Arial"), PolicesAgrandies() ? 8 : 7);
    f.setBold(gras);
    return f;
}

bool AvecCodesMatieres()
{
    // An unset hook counts as no, and subjects are then shown by their label alone.
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    return codes && codes();
}

std::string TexteRessource(uint8_t genre, uint32_t r)
{
    // Rows without an entry resolve to resource 0, which is drawn as an empty text.
    if (r == 0)
        return {};
    switch (genre) {
    case G::Matiere: return AvecCodesMatieres() ? CodeMatiere(r) + " - " + LibelleMatiere(r) : LibelleMatiere(r);
    case G::Professeur: return NomCompletProfesseur(r, 2);
    case G::Eleve: {
        std::string texte = NomPrenomEleve(r);
        // The class is added in parentheses only when the student has one and it is not the
        // unnamed placeholder.
        if (const uint32_t classe = ClasseDeEleve(r); classe != 0 && classe != ClasseSansNom())
            texte += " (" + NomClasse(classe) + ")";
        return texte;
    }
    case G::Responsable: return NomCompletResponsable(r);
    case G::Salle: return NomSalle(r);
    default: return {};
    }
}

// The chooser's rows of a kind: its table's records in name order, the placeholders left out.
std::vector<uint32_t> RecordsAuChoix(uint8_t genre)
{
    std::vector<uint32_t> r;
    std::vector<uint32_t> exclus;
    switch (genre) {
    case G::Matiere:
        r = cadre::NumerosDansIndex(TableMatiere, 3);
        exclus = {MatiereSansNom()};
        break;
    case G::Professeur:
        r = cadre::NumerosDansIndex(TableProfesseur, 3);
        exclus = {ProfesseurSansNom(), ProfesseurNonDesigne()};
        break;
    case G::Eleve: r = cadre::NumerosDansIndex(TableEleve, 3); break;
    case G::Responsable: r = cadre::NumerosDansIndex(TableResponsable, 3); break;
    case G::Salle:
        r = cadre::NumerosDansIndex(TableSalle, 3);
        exclus = {SalleSansNom()};
        break;
    default: break;
    }
    // Number 0 is dropped along with the placeholders, since 0 means no resource everywhere in
    // this dialog.
    std::erase_if(r, [&](uint32_t n) {
        return n == 0 || std::find(exclus.begin(), exclus.end(), n) != exclus.end();
    });
    return r;
}

// The row shown in a list is its kind's n-th entry of the resource list.
uint32_t EntreeDeRang(const std::vector<TChoixRencontre>& choix, uint8_t genre, int32_t rang)
{
    if (rang < 0)
        return 0;
    // The counter advances only on entries of the wanted kind, because the comparison of kinds
    // comes first. With kinds 0, 2, 0, 2 and rank 1 of kind 2, the fourth entry is returned.
    int32_t k = 0;
    for (const TChoixRencontre& c : choix)
        if (c.Genre == genre && k++ == rang)
            return c.Ressource;
    return 0;
}

// The lowest selected row of a list; -1 without selection.
int32_t LigneSelectionneeBasse(const TQxSkinListe* liste)
{
    // Lowest means furthest down the list, hence the maximum: with rows 2 and 5 selected the
    // result is 5. Without selection, -1 becomes a negative rank in EntreeDeRang and ends as
    // resource 0.
    int32_t bas = -1;
    if (liste != nullptr)
        for (int32_t k = 1; k <= liste->NombreLignesSelectionnees(); ++k)
            bas = std::max(bas, int32_t(liste->LigneSelectionnee(k)));
    return bas;
}

} // namespace
} // namespace fic_ext_rencontre
namespace fxr = fic_ext_rencontre;

// The extraction is built on *FSource, and the start and duration on FSession, so the class must
// declare FSource and FSession before the members that use them. The body then builds the columns
// from left to right and fills the grid and lists last.
TFicheExtractionRencontres::TFicheExtractionRencontres(QWidget* parent)
    : TQxSkinFormArrondie(parent, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FicExtRencontreTitreFiche")),
      FSource(std::make_unique<TSourceRencontresSession>(SessionRencontreCourante())),
      FExtraction(std::make_unique<TExtractionRencontre>(*FSource, SessionRencontreCourante())),
      FSession(SessionRencontreCourante()), FDebutSession(DebutDeSession(FSession)), FDureeSession(DureeSession(FSession))
{
    setObjectName(QStringLiteral("FicheExtractionRencontres"));
    setModal(true);

    constexpr int32_t Marge = 6, Gauche = 230, Milieu = 330, Droite = 250, Hauteur = 470;
    QWidget* zone = ZoneClient();
    const auto boite = [](QWidget* parent, const char* nom, const QString& titre, const QRect& r) {
        auto* b = new TQxSkinGroupBox(parent);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(titre);
        b->setGeometry(r);
        return b;
    };
    // Label and box share a row: the label takes 84 pixels from 8, the box starts at 94 and ends 8
    // before the given width.
    const auto combo = [](QWidget* parent, const char* nom, const QString& libelle, int32_t y, int32_t largeur) {
        auto* l = new QLabel(libelle, parent);
        l->setGeometry(8, y, 84, 22);
        auto* c = new TQxbsSkinComboBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        c->setMaxVisibleItems(16);
        c->setGeometry(94, y, largeur - 102, 22);
        return c;
    };

    // Left: the characteristics, the wishes and the states.
    const int32_t xG = Marge;
    auto* caracteristiques = boite(zone, "GroupDuree", TexteTraduit("FicExtRencontreCaracteriques"),
                                   QRect(xG, 4, Gauche, 52));
    FDuree = combo(caracteristiques, "ComboBoxDuree", QStringLiteral(" Durée :"), 22, Gauche);
    auto* desiderata = boite(zone, "panelDesiderata", QStringLiteral("Desiderata"), QRect(xG, 62, Gauche, 80));
    FVoeuProfesseur = combo(desiderata, "ComboBoxProfesseur", QStringLiteral("Professeur :"), 22, Gauche);
    FVoeuResponsable = combo(desiderata, "ComboBoxResponsable", QStringLiteral("Responsable :"), 50, Gauche);
    FDuree->addItem(TexteTraduit("FicExtRencontreToutes"));
    for (int32_t n = 3; n <= 30; ++n)
        FDuree->addItem(QString::number(n) + QStringLiteral(" ") + TexteTraduit("FicExtRencontreMinutes"));
    for (TQxbsSkinComboBox* c : {FVoeuProfesseur, FVoeuResponsable})
        for (const char* cle : {"FicExtRencontreTous", "FicExtRencontreFacultatif", "FicExtRencontreSouhaite",
                                "FicExtRencontreIndispensable"})
            c->addItem(TexteTraduit(cle));
    // The first line is selected before the signals are connected, so filling the boxes sends
    // nothing to the extraction.
    for (TQxbsSkinComboBox* c : {FDuree, FVoeuProfesseur, FVoeuResponsable})
        c->setCurrentIndex(0);
    // Duration: 3 to 30 minutes from line 1; a wish: line 1 optional (wish 0) to line 3 indispensable.
    connect(FDuree, &QComboBox::currentIndexChanged, this, [this](int i) {
        FExtraction->ActiverDuree(i > 0);
        FExtraction->ValeurDuree(i > 0 ? uint32_t(i + 2) : 0);
    });
    connect(FVoeuProfesseur, &QComboBox::currentIndexChanged, this, [this](int i) {
        FExtraction->ActiverDesiderataProfesseur(i > 0);
        // The line number is passed as it is, so the third line, index 2, gives 2. Qt reports -1
        // when nothing is current; without the maximum it would turn into a huge unsigned value.
        FExtraction->ValeurDesiderataProfesseur(uint32_t(std::max(i, 0)));
    });
    connect(FVoeuResponsable, &QComboBox::currentIndexChanged, this, [this](int i) {
        FExtraction->ActiverDesiderataResponsable(i > 0);
        FExtraction->ValeurDesiderataResponsable(uint32_t(std::max(i, 0)));
    });

    auto* etats = boite(zone, "PanelEtatRencontre", TexteTraduit("FicExtRencontreEtatDesRencontres"),
                        QRect(xG, 148, Gauche, 74));
    const char* nomsEtats[4] = {"CheckBoxVerrouilles", "CheckBoxPlaces", "CheckBoxNonPlaces", "CheckBoxEchec"};
    const char* clesEtats[4] = {"FicExtRencontreVerrouillees", "FicExtRencontrePlacees", "FicExtRencontreNonPlacees",
                                "FicExtRencontreEnEchec"};
    for (int32_t i = 0; i < 4; ++i) {
        auto* c = new TQxSkinCheckBox(etats);
        c->setObjectName(QString::fromLatin1(nomsEtats[i]));
        c->SetCaption(TexteTraduit(clesEtats[i]));
        // The boxes fill two columns downwards: box 1 lands under box 0, and box 2 opens the
        // second column at x 125. Their index is also the one EtatClick switches on.
        c->setGeometry(10 + (i / 2) * (Gauche / 2), 22 + (i % 2) * 24, Gauche / 2 - 14, 18);
        c->OnClick = [this, i](QObject*) { EtatClick(i); };
        FCasesEtats[i] = c;
    }

    // Middle: the minute grid and its brush.
    const int32_t xM = xG + Gauche + Marge;
    auto* places = boite(zone, "VokPanel1", TexteTraduit("FicExtRencontreOccupation"), QRect(xM, 4, Milieu, 400));
    ChargerCurseurs();
    FBtnPlaces = new TQxFlatBoutonImage(places);
    FBtnPlaces->setObjectName(QStringLiteral("BtnPlaces"));
    TQxFlatBoutonImage::ChargerImageSeule(*FBtnPlaces, "PinceauBleu", fxr::CotePinceau);
    FBtnPlaces->move(10, 20);
    FBtnPlaces->SetGroupIndex(1);
    // A group of one button that may be all up makes the brush a toggle; its pressed state is what
    // SourisEnfoncee tests before painting.
    FBtnPlaces->SetAllowAllUp(true);
    FBtnPlaces->OnClick = [this](QObject*) { BtnPlacesClick(); };
    FLabelPlaces = new QLabel(TexteTraduit("FicExtRencontrePlacees"), places);
    FLabelPlaces->setObjectName(QStringLiteral("LabelPlaces"));
    FLabelPlaces->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so the dialog watches the label's events itself.
    FLabelPlaces->installEventFilter(this);
    FLabelPlaces->adjustSize();
    FLabelPlaces->move(10 + FBtnPlaces->width() + 4, 20 + (FBtnPlaces->height() - FLabelPlaces->height()) / 2);
    CreerGrillePlaces(places, QRect(8, 52, Milieu - 16, 400 - 60));

    // Right: the subject and the resources, then one or every resource.
    const int32_t xD = xM + Milieu + Marge;
    auto* ressources =
        boite(zone, "PanelMatiereEtRessources", TexteTraduit("FicExtRencontreRessources"), QRect(xD, 4, Droite, 400));
    FListes = new TQxMultiListes(ressources);
    FListes->setObjectName(QStringLiteral("MultiListesExtractionRencontre"));
    FListes->setGeometry(8, 20, Droite - 16, 400 - 20 - 54);
    FPanelNbRessources = new QWidget(ressources);
    FPanelNbRessources->setObjectName(QStringLiteral("PanelNbRessources"));
    FPanelNbRessources->setGeometry(8, 400 - 50, Droite - 16, 44);
    FAuMoinsUne = new TQxSkinRadioButton(FPanelNbRessources);
    FAuMoinsUne->setObjectName(QStringLiteral("BtnRadioAuMoinsUneRessource"));
    FAuMoinsUne->SetCaption(TexteTraduit("FicExtRencontreAuMoinsRessource"));
    FAuMoinsUne->setGeometry(0, 2, Droite - 16, 18);
    FToutes = new TQxSkinRadioButton(FPanelNbRessources);
    FToutes->setObjectName(QStringLiteral("BtnRadioToutesLesRessources"));
    FToutes->SetCaption(TexteTraduit("FicExtRencontreToutesLesRessources"));
    FToutes->setGeometry(0, 22, Droite - 16, 18);
    // Both buttons share one handler that reads FToutes, so whichever is clicked, the field and
    // the extraction receive the same value.
    for (TQxSkinRadioButton* r : {FAuMoinsUne, FToutes})
        r->OnClick = [this](QObject*) {
            FToutesRessources = FToutes->Checked();
            FExtraction->SetToutesLesRessources(FToutesRessources);
        };
    // The initial state is shown without notification, as it comes from the field the handler
    // would write.
    FToutes->CocherSansNotification(FToutesRessources);
    FAuMoinsUne->CocherSansNotification(!FToutesRessources);
    ConstruireListes();

    // Bottom: the limit box and the buttons.
    const int32_t largeur = xD + Droite + Marge;
    FDepuisListe = new TQxSkinCheckBox(zone);
    FDepuisListe->setObjectName(QStringLiteral("CheckBoxDepuisListeRencontre"));
    FDepuisListe->SetCaption(TexteTraduit("FicExtRencontreExtraireListeCourante"));
    FDepuisListe->setGeometry(Marge + 2, 412, largeur - 2 * Marge, 20);
    FDepuisListe->OnClick = [this](QObject*) { FExtraction->SetLimiterAuxExtraits(FDepuisListe->Checked()); };
    const char* clesBoutons[4] = {"FicExtRencontreExtraire", "FicExtRencontreAjouter", "FicExtRencontreEnlever",
                                  "FicExtRencontreAnnuler"};
    const char* nomsBoutons[4] = {"BtnExtraire", "BtnAjouter", "BtnEnlever", "BtnAnnuler"};
    for (uint8_t i = 0; i < 4; ++i) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nomsBoutons[i]));
        b->SetCaption(TexteTraduit(clesBoutons[i]));
        // Buttons are 98 wide on a step of 101. The last is moved 3 further right so that it ends
        // at 828 in a width of 834, exactly on the margin.
        b->setGeometry(largeur - Marge - (4 - i) * 101 + (i == 3 ? 3 : 0), 438, 98, 25);
        // The index is passed as the tag: 0 to 2 become the extraction mode and 3 cancels, so the
        // order of the buttons is part of their meaning.
        b->OnClick = [this, i](QObject*) { BtnExtraireClick(i); };
        FBoutons[i] = b;
    }
    DonnerRoleDialogue(*FBoutons[3], TBoutonDialogue::Annuler);
    FBoutons[0]->SetDefault(true);

    SetClientWidth(largeur);
    SetClientHeight(Hauteur);
    // These two calls come last because they need the grid, the five lists and the radio buttons
    // to exist.
    EffacerPlaces();
    ActualiserListesCriteres();
}

TFicheExtractionRencontres::~TFicheExtractionRencontres()
{
    FLabelPlaces->removeEventFilter(this);
    // The test keeps a dialog that was never registered from clearing the pointer to another one.
    if (fxr::Instance() == this)
        fxr::Instance() = nullptr;
}

// ---- The minute grid ----

void TFicheExtractionRencontres::CreerGrillePlaces(QWidget* parent, const QRect& zone)
{
    const int32_t n = NombreHeuresSession(FSession);
    auto* g = new TGrilleRencontre(parent, TDispositionRencontres::Heures);
    g->setObjectName(QStringLiteral("GrilleExtractionRencontre"));
    // The grid stays hidden until its columns, colour and place are set.
    g->hide();
    g->SetGrilleBevelWidth(0);
    g->SetEpaisseurTitreColonnes(22);
    g->SetEpaisseurTitreLignes(45);
    g->SetMargeDroite(2);
    g->SetMargeBasse(8);
    g->SurRequeteSeparateurGrille = [g](QObject*, TDirectionStyle direction, TCoordonneeGrille cellule) {
        return SeparateurGrilleRencontre(*g, direction, cellule, 0);
    };
    // The handlers only forward cells to the dialog's methods, which hold the choice of minutes;
    // the grid itself stores none of it.
    g->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    g->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            SourisEnfoncee(c.Colonne, c.Ligne);
    };
    g->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        SourisDeplacee(c.Colonne, c.Ligne);
    };
    g->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        SourisRelachee();
    };
    // One or two hours take the width of three columns; beyond four hours the grid scrolls.
    DisposerGrilleRencontreHeures(*g, n, FDebutSession, std::min(std::max(n, 3), 4));
    g->SetColor(fxr::Gris);
    g->setGeometry(zone);
    g->show();
    FGrille = g;
}

int32_t TFicheExtractionRencontres::MinuteDuJour(int32_t colonne, int32_t ligne) const
{
    // Columns are hours and rows are minutes, so column 1, row 20 is offset 80 from the start of
    // the first hour shown. A cell off the grid, or a minute outside the place table, gives -1,
    // which callers must test before indexing.
    if (colonne < 0 || ligne < 0 || ligne >= 60)
        return -1;
    const int32_t m = MinuteAbsolueRencontre(TDispositionRencontres::Heures, colonne * 60 + ligne, FDebutSession);
    return m >= 0 && m < int32_t(PlacesGrilleRencontres) ? m : -1;
}

bool TFicheExtractionRencontres::MinuteChoisie(int32_t colonne, int32_t ligne) const
{
    const int32_t m = MinuteDuJour(colonne, ligne);
    return m >= 0 && (FExtraction->Grille()[size_t(m)] & fxr::Choisie) != 0;
}

void TFicheExtractionRencontres::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    peintre.fillRect(rect, QCouleur(MinuteChoisie(colonne, ligne) ? fxr::Bleu : fxr::Gris));
}

void TFicheExtractionRencontres::EffacerPlaces()
{
    // The whole words are zeroed, not just the chosen bit. The grid may still be missing when this
    // runs, hence the test before redrawing.
    FExtraction->Grille().fill(0);
    if (FGrille != nullptr)
        FGrille->RafraichirGrille();
}

void TFicheExtractionRencontres::SourisEnfoncee(int32_t colonne, int32_t ligne)
{
    if (!FBtnPlaces->EstEnfonce() || colonne < 0 || ligne < 0 || colonne >= FGrille->ColCount() || ligne >= 60)
        return;
    // The anchor stays put for the whole stroke while the current cell follows the pointer;
    // together they span the painted rectangle.
    FRectangleAncre = FRectangleCourant = QRect(colonne, ligne, 1, 1);
    const int32_t m = colonne * 60 + ligne;
    FDerniereMinute = m;
    // Only the session's own minutes start a stroke.
    const int32_t s = FDebutSession % 60;
    if (m < s || m >= s + FDureeSession)
        return;
    // FDerniereMinute already holds this cell, so FPremierPas is needed for the call below to
    // paint it instead of seeing no movement.
    FTraceEnCours = FPremierPas = true;
    // The first cell sets the mode for the whole stroke: pressing on a chosen minute erases,
    // pressing on a free one chooses.
    FModeTrace = !MinuteChoisie(colonne, ligne);
    SourisDeplacee(colonne, ligne);
}

void TFicheExtractionRencontres::SourisDeplacee(int32_t colonne, int32_t ligne)
{
    if (!FTraceEnCours)
        return;
    // A pointer dragged off the grid is brought back to the nearest edge, so the stroke goes on
    // along the border.
    colonne = std::clamp(colonne, 0, std::max(FGrille->ColCount() - 1, 0));
    ligne = std::clamp(ligne, 0, 59);
    const int32_t m = colonne * 60 + ligne;
    // Moves inside one cell arrive in numbers; without this test each would repaint the rectangle.
    if (m == FDerniereMinute && !FPremierPas)
        return;
    FPremierPas = false;
    const QRect ancien = FRectangleAncre.united(FRectangleCourant);
    FRectangleCourant = QRect(colonne, ligne, 1, 1);
    // The stroke is a rectangle of cells, not a span of time: from column 0, row 10 to column 1,
    // row 20 it covers rows 10 to 20 of both hours.
    const QRect trait = FRectangleAncre.united(FRectangleCourant);
    auto& grille = FExtraction->Grille();
    for (int32_t c = trait.left(); c <= trait.right(); ++c)
        for (int32_t r = trait.top(); r <= trait.bottom(); ++r)
            if (const int32_t minute = MinuteDuJour(c, r); minute >= 0) {
                uint32_t& mot = grille[size_t(minute)];
                // Only the chosen bit changes; the other bits of the word are kept.
                mot = FModeTrace ? (mot | fxr::Choisie) : (mot & ~fxr::Choisie);
            }
    FDerniereMinute = m;
    // The former rectangle is redrawn with the new one, as the stroke may have shrunk since the
    // last move.
    FGrille->InvaliderCellules(ancien.united(trait));
}

void TFicheExtractionRencontres::SourisRelachee()
{
    FTraceEnCours = false;
}

// ---- The places button and the states ----

void TFicheExtractionRencontres::BtnPlacesClick(bool depuisLibelle)
{
    // A click on the button has already changed its state, but one on the label has not, so only
    // the label toggles it here. The rest of the method reads the new state.
    if (depuisLibelle)
        FBtnPlaces->AffecterEnfonce(!FBtnPlaces->EstEnfonce());
    // The chosen minutes are lost whichever way the button goes, so EnfoncerPlaces avoids coming
    // here when nothing changes.
    EffacerPlaces();
    if (FBtnPlaces->EstEnfonce()) {
        FGrille->SetGrilleCursor(17);
        // When a state box caused the change, EtatClick is already setting the boxes and the mask;
        // doing it here too would overwrite its work.
        if (!FDansCaseACocher) {
            for (int32_t i = 0; i < 4; ++i) {
                FCasesEtats[i]->setEnabled(true);
                FCasesEtats[i]->CocherSansNotification(i < 2);
            }
            // 14 is 0x0E, the bits of the two boxes just checked: 0x06 for the locked meetings and
            // 0x08 for the placed ones.
            FEtats = 14;
            AppliquerEtats();
        }
    } else {
        FGrille->SetGrilleCursor(0);
        if (!FDansCaseACocher) {
            FCasesEtats[0]->CocherSansNotification(false);
            FCasesEtats[1]->CocherSansNotification(false);
            // 0xF1 removes those same three bits and leaves 0x10 and 0x01, which belong to the
            // unplaced and failed boxes.
            FEtats &= 0xF1;
            AppliquerEtats();
        }
    }
}

void TFicheExtractionRencontres::EnfoncerPlaces(bool enfonce)
{
    // Without this return, a second state box checked while the brush is down would wipe the
    // minutes already chosen.
    if (FBtnPlaces->EstEnfonce() == enfonce)
        return;
    // The state is set first and the click then handled as the button's own, so BtnPlacesClick
    // does not toggle it again.
    FBtnPlaces->AffecterEnfonce(enfonce);
    BtnPlacesClick();
}

void TFicheExtractionRencontres::AppliquerEtats()
{
    // An empty mask switches the state criterion off instead of asking for meetings in no state.
    FFiltreEtats = FEtats != 0;
    FExtraction->SetEtats(FEtats);
    FExtraction->SetAvecCritereEtats(FFiltreEtats);
}

void TFicheExtractionRencontres::EtatClick(int32_t indice)
{
    if (indice < 0 || indice > 3 || FDansCaseACocher)
        return;
    // Held until the end, since EnfoncerPlaces calls BtnPlacesClick, which must leave the boxes
    // and the mask to this method.
    FDansCaseACocher = true;
    TQxSkinCheckBox *verrouilles = FCasesEtats[0], *places = FCasesEtats[1], *nonPlaces = FCasesEtats[2],
                    *echec = FCasesEtats[3];
    const bool coche = FCasesEtats[indice]->Checked();
    // The locked and placed boxes exclude the unplaced and failed ones. The mask is kept in step
    // by hand: 0x06, 0x08, 0x10 and 0x01 in the order of the boxes.
    switch (indice) {
    case 0:
        if (coche) {
            nonPlaces->CocherSansNotification(false);
            echec->CocherSansNotification(false);
            // 0xE8 drops the bits of the unplaced and failed boxes but keeps 0x08. A mask of 0x11
            // becomes 0x06, and 0x08 becomes 0x0E.
            FEtats = uint8_t((FEtats & 0xE8) | 0x06);
            EnfoncerPlaces(true);
        } else {
            FEtats &= 0xF9;
            // The brush is released only when neither of the two boxes that go with it remains
            // checked.
            if (!places->Checked())
                EnfoncerPlaces(false);
        }
        break;
    case 1:
        if (coche) {
            // Placed meetings bring the locked ones with them, so the mask takes 0x0E at once; the
            // locked box can then be unchecked alone, leaving 0x08.
            verrouilles->CocherSansNotification(true);
            nonPlaces->CocherSansNotification(false);
            echec->CocherSansNotification(false);
            FEtats = uint8_t((FEtats & 0xE0) | 0x0E);
            EnfoncerPlaces(true);
        } else {
            FEtats &= 0xF7;
            if (!verrouilles->Checked())
                EnfoncerPlaces(false);
        }
        break;
    case 2:
        if (coche) {
            verrouilles->CocherSansNotification(false);
            places->CocherSansNotification(false);
            // If the brush was down, releasing it also erases the chosen minutes, which mean
            // nothing for unplaced meetings.
            EnfoncerPlaces(false);
            // Failed meetings are checked along with the unplaced ones, giving 0x11. Unchecking
            // the unplaced box later removes just 0x10, so the failed box stays on.
            echec->CocherSansNotification(true);
            FEtats = uint8_t((FEtats & 0xE0) | 0x11);
        } else {
            FEtats &= 0xEF;
        }
        break;
    default:
        if (coche) {
            verrouilles->CocherSansNotification(false);
            places->CocherSansNotification(false);
            EnfoncerPlaces(false);
            // 0xF0 keeps 0x10, so an unplaced box still checked stays in the mask: 0x10 becomes
            // 0x11, while 0x0E becomes 0x01.
            FEtats = uint8_t((FEtats & 0xF0) | 0x01);
        } else {
            FEtats &= 0xFE;
        }
        break;
    }
    // The extraction receives the mask once, when the boxes and the brush agree, and the guard is
    // lifted after that.
    AppliquerEtats();
    FDansCaseACocher = false;
}

bool TFicheExtractionRencontres::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click on the places label toggles its button.
    if (objet == FLabelPlaces && evenement->type() == QEvent::MouseButtonRelease) {
        // The release is handled as the click, and returning true stops the label from processing
        // it further.
        BtnPlacesClick(true);
        return true;
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

// ---- The five lists ----

void TFicheExtractionRencontres::ConstruireListes()
{
    constexpr int32_t Entete = 20;
    FListes->SetListCount(fxr::NombreListes);
    FListes->SetOptions(goFixedVertLine | goFixedHorzLine | goRangeSelect);
    // Creation, deletion and modification are left to the lists; their callbacks below translate
    // them into changes of the extraction's choices.
    FListes->SetVokOptions(AvecCreation | AvecSuppression | AvecModification);
    FListes->SupprimerColonnes();
    // The same routine is passed twice to the column. The list number is found from the parent
    // widget, as one routine draws the titles of the five lists.
    const auto titre = [this](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = FListes->NumeroListe(liste->parentWidget());
        QPainter* p = liste->Canvas();
        if (n < 1 || n > fxr::NombreListes || p == nullptr || colonne != 0)
            return;
        const QImage ajout = ImageAjoutItemListes(FListes);
        p->drawImage(QPoint(r.left() + 1, r.top() + (r.height() - ajout.height()) / 2), ajout);
        p->setFont(fxr::Police(false));
        p->setPen(Qt::black);
        p->drawText(r.adjusted(1 + ajout.width() + 2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    TexteTraduit(fxr::TitresListes[n - 1]));
    };
    FListes->AjouterColonne(
        "1", FListes->width() - Entete - 1, titre, titre,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = FListes->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            if (p == nullptr || n < 1)
                return;
            p->setFont(fxr::Police(true));
            p->setPen(Qt::black);
            p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(p->font()).elidedText(QString::fromStdString(TexteLigne(n, ligne)),
                                                           Qt::ElideRight, std::max(r.width() - 5, 0)));
        },
        [this](TVokStringList* liste, int32_t, int32_t, TypeToucheDeValidation&, bool& continuer) {
            // One choice per edit: the chooser does not open again after it.
            continuer = false;
            const int32_t n = FListes->NumeroListe(liste->parentWidget());
            if (n >= 1 && n <= fxr::NombreListes)
                SelectionnerGenre(uint8_t(n - 1));
            // The rows are recounted even when the chooser was cancelled, which costs a redraw but
            // keeps the lists equal to the choices.
            ActualiserListesCriteres();
        });
    FListes->AjouterColonne("2", Entete, nullptr, nullptr, nullptr, nullptr);
    FListes->SurSelection = [this](QObject* objet) { ListeSurSelection(FListes->NumeroListe(qobject_cast<QWidget*>(objet))); };
    FListes->SurSuppression = [this](QObject* objet) {
        ListeSurSuppression(FListes->NumeroListe(qobject_cast<QWidget*>(objet)));
    };
}

uint32_t TFicheExtractionRencontres::RessourceDeLigne(int32_t liste, int32_t ligne) const
{
    if (liste < 1 || liste > fxr::NombreListes)
        return 0;
    // Row 0, the title, is the creation row; the entries follow.
    return fxr::EntreeDeRang(FExtraction->Choix(), uint8_t(liste - 1), ligne - 1);
}

std::string TFicheExtractionRencontres::TexteLigne(int32_t liste, int32_t ligne) const
{
    return fxr::TexteRessource(uint8_t(liste - 1), RessourceDeLigne(liste, ligne));
}

void TFicheExtractionRencontres::ActualiserListesCriteres()
{
    std::vector<TChoixRencontre>& choix = FExtraction->Choix();
    FListes->setUpdatesEnabled(false);
    for (int32_t n = 1; n <= fxr::NombreListes; ++n)
        FListes->ChangerNombreLignes(n, int32_t(NombreChoixRencontre(choix, uint8_t(n - 1))) + 1);
    FListes->setUpdatesEnabled(true);
    FListes->RafraichirListes();
    const TChoixToutesRessources t = ChoixToutesRessources(choix);
    // When the choices no longer allow every resource to be required, the buttons, the field and
    // the extraction must all go back to at least one. They are set here directly, since the
    // buttons are checked without notification.
    if (!t.Possible) {
        FAuMoinsUne->CocherSansNotification(true);
        FToutes->CocherSansNotification(false);
        FToutesRessources = false;
        FExtraction->SetToutesLesRessources(false);
    }
    // Whether the option is offered is a separate answer from whether it is possible, and it only
    // enables the controls.
    FPanelNbRessources->setEnabled(t.Offert);
    FAuMoinsUne->setEnabled(t.Offert);
    FToutes->setEnabled(t.Offert);
}

void TFicheExtractionRencontres::ListeSurSelection(int32_t liste)
{
    // Subjects are never replaced.
    if (liste < 2 || liste > fxr::NombreListes)
        return;
    const TQxSkinListe* l = FListes->Liste(liste);
    // Losing the selection also forgets the entry to replace, so the next choice is a plain
    // addition.
    if (l == nullptr || l->NombreLignesSelectionnees() == 0) {
        FGenreARemplacer = 0;
        FElementARemplacer = 0;
        return;
    }
    FGenreARemplacer = uint8_t(liste - 1);
    // With several rows selected, only the one furthest down will be replaced.
    FElementARemplacer = RessourceDeLigne(liste, fxr::LigneSelectionneeBasse(l));
}

void TFicheExtractionRencontres::ListeSurSuppression(int32_t liste)
{
    if (liste < 1 || liste > fxr::NombreListes)
        return;
    // Deletion borrows the replacement fields: the entry is marked, then removed by the same
    // method that ends a replacement. An empty selection marks resource 0, and nothing is removed.
    FGenreARemplacer = uint8_t(liste - 1);
    FElementARemplacer = RessourceDeLigne(liste, fxr::LigneSelectionneeBasse(FListes->Liste(liste)));
    RetirerElementARemplacer();
    ActualiserListesCriteres();
}

void TFicheExtractionRencontres::AjouterCritere(uint8_t genre, uint32_t ressource)
{
    // The entry being replaced chosen again stays as it is.
    if (genre == FGenreARemplacer && ressource == FElementARemplacer) {
        FGenreARemplacer = 0;
        FElementARemplacer = 0;
        return;
    }
    AjouterChoixRencontre(FExtraction->Choix(), genre, ressource);
}

void TFicheExtractionRencontres::RetirerElementARemplacer()
{
    if (FElementARemplacer != 0)
        RetirerChoixRencontre(FExtraction->Choix(), FGenreARemplacer, FElementARemplacer);
    // The mark is cleared even when nothing was removed, so it cannot apply to a later choice.
    FGenreARemplacer = 0;
    FElementARemplacer = 0;
}

void TFicheExtractionRencontres::SelectionnerGenre(uint8_t genre)
{
    TFicheSelection* fs = FicheSelection();
    if (fs == nullptr || genre >= fxr::NombreListes)
        return;
    TFicheSelection& f = *fs;
    // The chooser is shared, so a use still open is cancelled before its columns and texts are
    // replaced.
    if (f.isVisible())
        f.Annuler();
    const std::vector<uint32_t> records = fxr::RecordsAuChoix(genre);
    if (records.empty())
        return;
    std::vector<std::string> textes;
    textes.reserve(records.size());
    for (const uint32_t r : records)
        textes.push_back(genre == GenreChoixRencontre::Matiere ? LibelleMatiere(r) : fxr::TexteRessource(genre, r));
    f.Contexte = {};
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(TexteTraduit(fxr::TitresSelections[genre]));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 120, nullptr, nullptr,
        [textes](TVokStringList* l, int32_t, int32_t rang, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            const int32_t i = rang - l->FixedRows();
            if (p != nullptr && i >= 0 && size_t(i) < textes.size())
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(textes[size_t(i)]), DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecMultiSelec | AvecModification);
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine);
    // A typed text goes to the first row whose name does not sort before it, the end when none.
    const auto recherche = [textes](const std::string& texte) {
        const QString cherche = QString::fromStdString(texte);
        // Only as many letters as were typed are compared, without regard to case, and rows count
        // from 1. Among Bernard, Dupont and Martin, "du" gives 2 and "z" gives 3.
        for (size_t i = 0; i < textes.size(); ++i)
            if (QString::fromStdString(textes[i]).left(cherche.size()).compare(cherche, Qt::CaseInsensitive) >= 0)
                return int32_t(i) + 1;
        return int32_t(textes.size());
    };
    const QRect ecran(FListes->mapToGlobal(QPoint(0, 0)), FListes->size());
    // Any result but 1, or an empty selection, leaves the choices and the entry marked for
    // replacement as they were.
    if (f.Executer(ecran, int32_t(records.size()), {}, recherche) != 1 || f.ListeSelection->NombreLignesSelectionnees() == 0)
        return;
    std::vector<uint32_t> lignes;
    for (int32_t k = 1; k <= f.ListeSelection->NombreLignesSelectionnees(); ++k)
        lignes.push_back(f.ListeSelection->LigneSelectionnee(k));
    // The rows are sorted so that the choices are added in the chooser's order, whatever order
    // they were selected in. Row 1 is records[0].
    std::sort(lignes.begin(), lignes.end());
    for (const uint32_t ligne : lignes)
        if (ligne >= 1 && ligne <= records.size())
            AjouterCritere(genre, records[ligne - 1]);
    // The old entry goes only after the new ones are in, because AjouterCritere compares each with
    // it. A mark on another kind is left pending.
    if (FGenreARemplacer == genre)
        RetirerElementARemplacer();
}

// ---- Applying ----

void TFicheExtractionRencontres::BtnExtraireClick(uint8_t tag)
{
    // Cancelling closes with 2 and never runs the extraction, so the criteria entered have no
    // effect. The other buttons set their mode first, run, then close with 1.
    if (tag >= 3) {
        done(2);
        return;
    }
    FExtraction->SetMode(tag);
    FExtraction->Executer();
    done(1);
}

// ---- Opening ----

TFicheExtractionRencontres* FicheExtractionRencontres()
{
    return fxr::Instance();
}

void DefinirExtractionRencontres()
{
    // The constructor reads the current session, so there must be one. The second test refuses a
    // further dialog while one is registered.
    if (SessionRencontreCourante() == 0 || fxr::Instance() != nullptr)
        return;
    std::unique_ptr<TFicheExtractionRencontres> fiche = CreerFicheHabillee<TFicheExtractionRencontres>();
    // Registered before it is shown, so FicheExtractionRencontres can return it while it is open.
    // The local pointer owns the dialog, whose destructor resets the instance when this function
    // ends.
    fxr::Instance() = fiche.get();
    fiche->AfficherModal();
    // The shared chooser may still stand beside the lists.
    if (TFicheSelection* s = FicheSelection(); s != nullptr && s->isVisible())
        s->Annuler();
}

void InscrireFicheExtractionRencontres(std::function<void()>& definirExtraction)
{
    VOK_UNITE_INSCRITE();
    // The caller's hook receives the opening function, so the dialog can be started without
    // including this class.
    definirExtraction = DefinirExtractionRencontres;
}
